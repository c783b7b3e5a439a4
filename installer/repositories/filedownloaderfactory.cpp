#include "filedownloaderfactory.h"

#include "globals.h"

#include <QSslSocket>

namespace ZelUpdater {

namespace {

QStringList registeredSchemes()
{
    QStringList schemes {QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("http"),
                         QStringLiteral("resource")};
    if (QSslSocket::supportsSsl()) {
        schemes.append(QStringLiteral("https"));
    } else {
        qCWarning(Ombrix::lcInstallerInstallLog)
            << "Cannot register file downloader for https protocol: QSslSocket::supportsSsl() returns false";
    }
    return schemes;
}

} // namespace

QStringList FileDownloaderFactory::supportedSchemes()
{
    static const QStringList schemes = registeredSchemes();
    return schemes;
}

} // namespace ZelUpdater
