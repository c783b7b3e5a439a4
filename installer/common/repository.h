#ifndef OMBRIX_REPOSITORY_H
#define OMBRIX_REPOSITORY_H

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDataStream;

namespace Ombrix {

// One repository: the URL of a directory tree holding an Updates.xml index (or of a compressed
// repository archive) with its flags, credentials, display name, category name and index checksum.
// A plain value; nothing here fails or throws.
class Repository
{
public:
    Repository();
    Repository(const QUrl &url, bool isDefault, bool compressed = false);

    // Builds a repository from a location typed by the user. Credentials in the URL move into the
    // repository's user name and password; the result is never a default repository.
    static Repository fromUserInput(const QString &repositoryUrl, bool compressed = false);
    // The URL schemes that have a downloader; the downloader registry names them when it is made.
    static void registerSupportedSchemes(const QStringList &schemes);

    // Registers the type under the alias "Repository" together with its stream operators, so that
    // variants holding repositories can be saved and loaded.
    static void registerMetaType();

    bool isValid() const;
    bool isDefault() const;
    bool isCompressed() const;

    QUrl url() const;
    void setUrl(const QUrl &url);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    QString username() const;
    void setUsername(const QString &username);

    QString password() const;
    void setPassword(const QString &password);

    // The stored display name, or the URL as text when none is stored.
    QString displayname() const;
    void setDisplayName(const QString &displayname);

    QString categoryname() const;
    void setCategoryName(const QString &categoryname);

    QByteArray xmlChecksum() const;
    void setXmlChecksum(const QByteArray &checksum);

    // The category name and the compressed flag take no part.
    bool operator==(const Repository &other) const;
    bool operator!=(const Repository &other) const;

    // Stream form: the URL, the user name, the password, the stored display name, the category name
    // and the checksum each as Base64 inside a byte array, the two flags as booleans between URL and
    // user name. The compressed flag is not stored; reading keeps the target's.
    friend QDataStream &operator<<(QDataStream &stream, const Repository &repository);
    friend QDataStream &operator>>(QDataStream &stream, Repository &repository);

private:
    QUrl m_url;
    bool m_default;
    bool m_enabled;
    QString m_username;
    QString m_password;
    QString m_displayname;
    QString m_categoryname;
    bool m_compressed;
    QByteArray m_xmlChecksum;
};

uint qHash(const Repository &repository, uint seed = 0);

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::Repository)

#endif // OMBRIX_REPOSITORY_H
