/*
 * Groups repositories under a display name, keeping them as variants under one key of a
 * multi-hash. Adding puts entries beside the older ones without comparing them, and repositories()
 * collapses equal ones when it builds its set. The stream operators write the name and then the
 * whole table, so the repositories travel as variants. Equality and hash both use the display name
 * alone.
 */
#include "repositorycategory.h"

#include <QDataStream>

namespace Ombrix {

namespace {

// Part of the stream form, since the table is written with its keys: after a change,
// repositories() would no longer find entries saved earlier.
const QString scRepositories = QStringLiteral("Repositories");

} // namespace

RepositoryCategory::RepositoryCategory()
    : m_enabled(false)
{
    // Once per process: every category, copies included, starts here.
    static const bool registered = (registerMetaType(), true);
    Q_UNUSED(registered)
}

void RepositoryCategory::registerMetaType()
{
    // Streaming a category also needs Repository::registerMetaType() to have run, because the
    // table holds Repository variants.
    qRegisterMetaType<RepositoryCategory>("RepositoryCategory");
    qRegisterMetaTypeStreamOperators<RepositoryCategory>("RepositoryCategory");
}

QString RepositoryCategory::displayname() const
{
    return m_displayname;
}

void RepositoryCategory::setDisplayName(const QString &displayname)
{
    m_displayname = displayname;
}

QString RepositoryCategory::tooltip() const
{
    return m_tooltip;
}

void RepositoryCategory::setTooltip(const QString &tooltip)
{
    m_tooltip = tooltip;
}

bool RepositoryCategory::isEnabled() const
{
    return m_enabled;
}

void RepositoryCategory::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

QSet<Repository> RepositoryCategory::repositories() const
{
    QSet<Repository> set;
    // The newest entry comes first, and inserting an equal one later leaves it in place.
    const QVariantList values = m_data.values(scRepositories);
    for (const QVariant &value : values)
        set.insert(value.value<Repository>());
    return set;
}

void RepositoryCategory::setRepositories(const QSet<Repository> &repositories, bool replace)
{
    if (replace)
        m_data.remove(scRepositories);
    for (const Repository &repository : repositories)
        addRepository(repository);
}

void RepositoryCategory::addRepository(const Repository &repository)
{
    m_data.insert(scRepositories, QVariant::fromValue(repository));
}

bool RepositoryCategory::operator==(const RepositoryCategory &other) const
{
    return m_displayname == other.m_displayname;
}

bool RepositoryCategory::operator!=(const RepositoryCategory &other) const
{
    return !(*this == other);
}

QDataStream &operator<<(QDataStream &stream, const RepositoryCategory &category)
{
    QByteArray name = category.m_displayname.toUtf8().toBase64();
    // A null array would be written as the null marker instead of a zero length.
    if (name.isNull())
        name = QByteArray("", 0);
    // The hash form writes the entries last to first, so reading them back keeps their order.
    stream << name << category.m_data;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, RepositoryCategory &category)
{
    QByteArray name;
    stream >> name >> category.m_data;
    category.m_displayname = QString::fromUtf8(QByteArray::fromBase64(name));
    return stream;
}

uint qHash(const RepositoryCategory &category, uint seed)
{
    return qHash(category.displayname(), seed);
}

} // namespace Ombrix
