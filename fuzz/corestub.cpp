// Stand-ins for parts of the program the readers link against but the targets never call: the
// network settings get no secret store. The real sources would pull in a session bus and the network
// code.
#include "filedownloaderfactory.h"
#include "secretstore.h"

#include <cstdlib>

namespace Ombrix {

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
