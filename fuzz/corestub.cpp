// Stand-ins for parts of the program the readers link against but the targets never call: the
// saved operations get a null core, the network settings no secret store. The real sources would pull
// in the whole program, a session bus and the network code.
#include "filedownloaderfactory.h"
#include "packagemanagercore.h"
#include "secretstore.h"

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

// The network settings are read and written without a secret store, which would need a session bus.
QString SecretStore::proxyKey(const QString &, const QString &, int, const QString &)
{
    std::abort();
}

QString SecretStore::repositoryKey(const QString &, const QString &)
{
    std::abort();
}

QString SecretStore::readPassword(const QString &)
{
    std::abort();
}

bool SecretStore::writePassword(const QString &, const QString &)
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
