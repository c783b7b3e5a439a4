#ifndef OMBRIX_REPOSITORYCATEGORY_H
#define OMBRIX_REPOSITORYCATEGORY_H

#include "repository.h"

#include <QMetaType>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QVariant>

class QDataStream;

namespace Ombrix {

// A named group of repositories that the user switches on or off as a whole. The display name is the
// identity of the category. A plain value; nothing here fails or throws.
class RepositoryCategory
{
public:
    // Registers the type with its stream operators on first use.
    RepositoryCategory();

    // Registers the type under the alias "RepositoryCategory" together with its stream operators.
    static void registerMetaType();

    QString displayname() const;
    void setDisplayName(const QString &displayname);

    QString tooltip() const;
    void setTooltip(const QString &tooltip);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    // Each distinct repository once, whatever was added more than once.
    QSet<Repository> repositories() const;
    // With replace the category holds exactly the given set afterwards; else the set is added.
    void setRepositories(const QSet<Repository> &repositories, bool replace = false);
    void addRepository(const Repository &repository);

    // Only the display names are compared.
    bool operator==(const RepositoryCategory &other) const;
    bool operator!=(const RepositoryCategory &other) const;

    // Stream form: the display name as Base64 inside a byte array, then the table of repository
    // variants. Tooltip and enabled flag are not stored; reading keeps the target's.
    friend QDataStream &operator<<(QDataStream &stream, const RepositoryCategory &category);
    friend QDataStream &operator>>(QDataStream &stream, RepositoryCategory &category);

private:
    QMultiHash<QString, QVariant> m_data;
    QString m_displayname;
    QString m_tooltip;
    bool m_enabled;
};

uint qHash(const RepositoryCategory &category, uint seed = 0);

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::RepositoryCategory)

#endif // OMBRIX_REPOSITORYCATEGORY_H
