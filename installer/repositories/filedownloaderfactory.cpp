#include "filedownloaderfactory.h"

#include "filedownloaderproxyfactory.h"
#include "globals.h"
#include "httpdownloader.h"
#include "localfiledownloader.h"
#include "repository.h"
#include "resourcefiledownloader.h"

#include <QSslSocket>

namespace ZelUpdater {

FileDownloaderFactory::FileDownloaderFactory()
{
    registerProduct<LocalFileDownloader>(QStringLiteral("file"));
    m_supportedSchemes.append(QStringLiteral("file"));
    registerProduct<HttpDownloader>(QStringLiteral("ftp"));
    m_supportedSchemes.append(QStringLiteral("ftp"));
    registerProduct<HttpDownloader>(QStringLiteral("http"));
    m_supportedSchemes.append(QStringLiteral("http"));
    registerProduct<ResourceFileDownloader>(QStringLiteral("resource"));
    m_supportedSchemes.append(QStringLiteral("resource"));

    if (QSslSocket::supportsSsl()) {
        registerProduct<HttpDownloader>(QStringLiteral("https"));
        m_supportedSchemes.append(QStringLiteral("https"));
    } else {
        qCWarning(Ombrix::lcInstallerInstallLog)
            << "Cannot register file downloader for https protocol: QSslSocket::supportsSsl() returns false";
    }
    m_followRedirects = false;
    Ombrix::Repository::registerSupportedSchemes(m_supportedSchemes);
}

FileDownloaderFactory::~FileDownloaderFactory() = default;

FileDownloaderFactory &FileDownloaderFactory::instance()
{
    static FileDownloaderFactory factory;
    return factory;
}

bool FileDownloaderFactory::followRedirects()
{
    return instance().m_followRedirects;
}

void FileDownloaderFactory::setFollowRedirects(bool follow)
{
    instance().m_followRedirects = follow;
}

void FileDownloaderFactory::setProxyFactory(FileDownloaderProxyFactory *factory)
{
    instance().m_proxyFactory.reset(factory);
}

QStringList FileDownloaderFactory::supportedSchemes()
{
    return instance().m_supportedSchemes;
}

bool FileDownloaderFactory::isSupportedScheme(const QString &scheme)
{
    return instance().m_supportedSchemes.contains(scheme, Qt::CaseInsensitive);
}

FileDownloader *FileDownloaderFactory::create(const QString &scheme, QObject *parent) const
{
    FileDownloader *downloader = GenericFactory::create(scheme, parent);
    if (!downloader)
        return nullptr;
    downloader->setFollowRedirects(m_followRedirects);
    if (m_proxyFactory)
        downloader->setProxyFactory(m_proxyFactory->clone());
    return downloader;
}

} // namespace ZelUpdater
