/*
 * Maps file names to archive handlers through a list of backends and their suffixes. The
 * constructor fills it for the libarchive backend; create() and isSupportedType() reduce a name to
 * its complete suffix and look that up in the list.
 */
#include "archivefactory.h"

#include "libarchivewrapper.h"

namespace Ombrix {

Q_GLOBAL_STATIC(ArchiveFactory, globalArchiveFactory)

ArchiveFactory::ArchiveFactory()
{
    registerArchive<LibArchiveWrapper>(QStringLiteral("LibArchive"),
                                       {QStringLiteral("tar"), QStringLiteral("tar.gz"),
                                        QStringLiteral("tar.bz2"), QStringLiteral("tar.xz"),
                                        QStringLiteral("zip"), QStringLiteral("7z"), QStringLiteral("vaxo")});
}

ArchiveFactory &ArchiveFactory::instance()
{
    return *globalArchiveFactory();
}

void ArchiveFactory::setSupportedTypes(const QString &name, const QStringList &types)
{
    // A known name keeps its position in the list, and with it its precedence in create().
    for (auto &backend : m_supportedTypes) {
        if (backend.first == name) {
            backend.second = types;
            return;
        }
    }
    m_supportedTypes.append(qMakePair(name, types));
}

QString ArchiveFactory::completeSuffix(const QString &filename)
{
    // Without a slash lastIndexOf() gives -1, so the whole name is taken. "dir.d/app-1.2.tar.gz"
    // gives "2.tar.gz".
    const QString name = filename.mid(filename.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

namespace {

bool handles(const QStringList &types, const QString &suffix)
{
    for (const QString &type : types) {
        // Compares the end, since a version number in the name lengthens the suffix: "2.tar.gz"
        // still matches "tar.gz".
        if (suffix.endsWith(type, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

AbstractArchive *ArchiveFactory::create(const QString &filename, QObject *parent) const
{
    const QString suffix = completeSuffix(filename);
    if (suffix.isEmpty())
        return nullptr;
    QString chosen;
    // Runs on after a match, so the backend registered last wins where several handle the suffix.
    for (const auto &backend : m_supportedTypes) {
        if (handles(backend.second, suffix))
            chosen = backend.first;
    }
    if (chosen.isEmpty())
        return nullptr;
    return GenericFactory::create(chosen, filename, parent);
}

QStringList ArchiveFactory::supportedTypes()
{
    QStringList types;
    for (const auto &backend : instance().m_supportedTypes)
        types += backend.second;
    return types;
}

bool ArchiveFactory::isSupportedType(const QString &filename)
{
    const QString suffix = completeSuffix(filename);
    if (suffix.isEmpty())
        return false;
    for (const auto &backend : instance().m_supportedTypes) {
        if (handles(backend.second, suffix))
            return true;
    }
    return false;
}

} // namespace Ombrix
