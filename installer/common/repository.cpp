/*
 * Holds what is known about one repository and moves it through a data stream. fromUserInput()
 * turns typed text into a URL, consults the process-wide scheme list that
 * registerSupportedSchemes() sets, and takes the credentials out of the URL. The two stream
 * operators keep one fixed field order and pass texts and bytes through a shared pair of Base64
 * helpers. Equality and hashing both rest on the URL, so repositories can be kept in sets.
 */
#include "repository.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace Ombrix {

namespace {

QStringList &supportedSchemes()
{
    // Created on first use and empty until registerSupportedSchemes() runs; until then no scheme
    // counts as supported.
    static QStringList schemes;
    return schemes;
}

void writeBase64(QDataStream &stream, const QByteArray &data)
{
    QByteArray encoded = data.toBase64();
    // A null array would go out as the "null" marker instead of a zero length.
    if (encoded.isNull())
        encoded = QByteArray("", 0);
    stream << encoded;
}

QByteArray readBase64(QDataStream &stream)
{
    QByteArray encoded;
    stream >> encoded;
    return QByteArray::fromBase64(encoded);
}

} // namespace

Repository::Repository()
    : m_default(false)
    , m_enabled(false)
    , m_compressed(false)
{ }

// Enabled from the start, unlike a default-constructed repository, which is disabled and has an
// invalid URL.
Repository::Repository(const QUrl &url, bool isDefault, bool compressed)
    : m_url(url)
    , m_default(isDefault)
    , m_enabled(true)
    , m_compressed(compressed)
{ }

void Repository::registerSupportedSchemes(const QStringList &schemes)
{
    // Replaces the earlier list instead of adding to it.
    supportedSchemes() = schemes;
}

Repository Repository::fromUserInput(const QString &repositoryUrl, bool compressed)
{
    QUrl url = QUrl::fromUserInput(repositoryUrl, QDir::currentPath());
    // A URL with an unsupported scheme is taken as a local path, provided that path exists;
    // otherwise it stays as parsed.
    if (!supportedSchemes().contains(url.scheme()) && QFileInfo::exists(url.toString()))
        url = QUrl(QLatin1String("file:///") + url.toString());

    // Read in decoded form, so "p%40ss" is stored as "p@ss", and read before the two calls below
    // clear them from the URL, whose text displayname() may return.
    const QString username = url.userName(QUrl::FullyDecoded);
    const QString password = url.password(QUrl::FullyDecoded);
    url.setUserName(QString());
    url.setPassword(QString());

    Repository repository(url, false, compressed);
    repository.setUsername(username);
    repository.setPassword(password);
    return repository;
}

void Repository::registerMetaType()
{
    qRegisterMetaType<Repository>("Repository");
    qRegisterMetaTypeStreamOperators<Repository>("Repository");
}

bool Repository::isValid() const
{
    return m_url.isValid();
}

bool Repository::isDefault() const
{
    return m_default;
}

bool Repository::isCompressed() const
{
    return m_compressed;
}

QUrl Repository::url() const
{
    return m_url;
}

void Repository::setUrl(const QUrl &url)
{
    m_url = url;
}

bool Repository::isEnabled() const
{
    return m_enabled;
}

void Repository::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

QString Repository::username() const
{
    return m_username;
}

void Repository::setUsername(const QString &username)
{
    m_username = username;
}

QString Repository::password() const
{
    return m_password;
}

void Repository::setPassword(const QString &password)
{
    m_password = password;
}

QString Repository::displayname() const
{
    return m_displayname.isEmpty() ? m_url.toString() : m_displayname;
}

void Repository::setDisplayName(const QString &displayname)
{
    m_displayname = displayname;
}

QString Repository::categoryname() const
{
    return m_categoryname;
}

void Repository::setCategoryName(const QString &categoryname)
{
    m_categoryname = categoryname;
}

QByteArray Repository::xmlChecksum() const
{
    return m_xmlChecksum;
}

void Repository::setXmlChecksum(const QByteArray &checksum)
{
    m_xmlChecksum = checksum;
}

bool Repository::operator==(const Repository &other) const
{
    return m_url == other.m_url && m_default == other.m_default && m_enabled == other.m_enabled
        && m_username == other.m_username && m_password == other.m_password
        && m_displayname == other.m_displayname && m_xmlChecksum == other.m_xmlChecksum;
}

bool Repository::operator!=(const Repository &other) const
{
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &stream, const Repository &repository)
{
    // The fields carry no tags, so operator>> must read them in exactly this order. A user name
    // "ab", for instance, goes out as the byte array "YWI=".
    writeBase64(stream, repository.m_url.toEncoded(QUrl::FullyEncoded));
    stream << repository.m_default << repository.m_enabled;
    writeBase64(stream, repository.m_username.toUtf8());
    writeBase64(stream, repository.m_password.toUtf8());
    writeBase64(stream, repository.m_displayname.toUtf8());
    writeBase64(stream, repository.m_categoryname.toUtf8());
    writeBase64(stream, repository.m_xmlChecksum);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, Repository &repository)
{
    repository.setUrl(QUrl::fromEncoded(readBase64(stream), QUrl::TolerantMode));
    stream >> repository.m_default >> repository.m_enabled;
    repository.m_username = QString::fromUtf8(readBase64(stream));
    repository.m_password = QString::fromUtf8(readBase64(stream));
    repository.m_displayname = QString::fromUtf8(readBase64(stream));
    repository.m_categoryname = QString::fromUtf8(readBase64(stream));
    repository.m_xmlChecksum = readBase64(stream);
    return stream;
}

uint qHash(const Repository &repository, uint seed)
{
    // Equal repositories have equal URLs and therefore equal hashes; those that share a URL but
    // differ in flags or credentials merely collide and stay separate in a set.
    return qHash(repository.url(), seed);
}

} // namespace Ombrix
