// The saved operation form reads without a core: the targets give every operation a null core, so
// none of these is ever called. They stand in for the core's sources, which would pull in the
// whole program.
#include "filedownloaderfactory.h"
#include "packagemanagercore.h"

#include <cstdlib>

namespace Ombrix {

// Enough of a meta object for registering the pointer type; nothing casts through it.
const QMetaObject PackageManagerCore::staticMetaObject = QObject::staticMetaObject;

PackageManagerCore::Status PackageManagerCore::status() const
{
    std::abort();
}

QString PackageManagerCore::value(const QString &, const QString &, int) const
{
    std::abort();
}

QString PackageManagerCore::key(const QString &) const
{
    std::abort();
}

bool PackageManagerCore::containsValue(const QString &) const
{
    std::abort();
}

QString PackageManagerCore::replaceVariables(const QString &) const
{
    std::abort();
}

void PackageManagerCore::addFilesForDelayedDeletion(const QStringList &)
{
    std::abort();
}

} // namespace Ombrix

namespace ZelUpdater {

// The schemes the downloader factory registers; its downloaders would pull in the network code.
QStringList FileDownloaderFactory::supportedSchemes()
{
    return {QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("http"), QStringLiteral("resource"),
            QStringLiteral("https")};
}

} // namespace ZelUpdater
