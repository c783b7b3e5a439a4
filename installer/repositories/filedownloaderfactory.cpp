/*
 * Creates downloaders by URL scheme and gives each new one the process-wide defaults. The
 * constructor fills the registry, and the first call of instance() runs it; supportedSchemes() and
 * isSupportedScheme() go through instance() too, whereas the functions for the settings touch a
 * separate static object. create() reads the settings at the moment of the call, so a change
 * reaches downloaders created later and not existing ones.
 */
#include "filedownloaderfactory.h"

#include "filedownloaderproxyfactory.h"
#include "globals.h"
#include "httpdownloader.h"
#include "localfiledownloader.h"
#include "repository.h"
#include "resourcefiledownloader.h"

#include <QSslSocket>

#include <memory>

namespace ZelUpdater {

namespace {

// What new downloaders get. Kept apart from the registry, so that setting them at start-up does not
// build it: asking whether secure sockets are available loads and initializes the TLS library, which
// a run that downloads nothing does without.
struct DownloaderSettings
{
    bool followRedirects = false;
    std::unique_ptr<FileDownloaderProxyFactory> proxyFactory;
};

DownloaderSettings &settings()
{
    static DownloaderSettings downloaderSettings;
    return downloaderSettings;
}

} // namespace

FileDownloaderFactory::FileDownloaderFactory()
{
    // Each scheme goes into both the registry and m_supportedSchemes, and the two must agree:
    // isSupportedScheme() reads the list, create() the registry.
    registerProduct<LocalFileDownloader>(QStringLiteral("file"));
    m_supportedSchemes.append(QStringLiteral("file"));
    registerProduct<HttpDownloader>(QStringLiteral("ftp"));
    m_supportedSchemes.append(QStringLiteral("ftp"));
    registerProduct<HttpDownloader>(QStringLiteral("http"));
    m_supportedSchemes.append(QStringLiteral("http"));
    registerProduct<ResourceFileDownloader>(QStringLiteral("resource"));
    m_supportedSchemes.append(QStringLiteral("resource"));

    // Without TLS support https stays out of both, so create() returns null for it rather than a
    // downloader that cannot connect.
    if (QSslSocket::supportsSsl()) {
        registerProduct<HttpDownloader>(QStringLiteral("https"));
        m_supportedSchemes.append(QStringLiteral("https"));
    } else {
        qCWarning(Ombrix::lcInstallerInstallLog)
            << "Cannot register file downloader for https protocol: QSslSocket::supportsSsl() returns false";
    }
    // Comes last so that the repository class receives the full list, with https if it was added.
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
    return settings().followRedirects;
}

void FileDownloaderFactory::setFollowRedirects(bool follow)
{
    settings().followRedirects = follow;
}

void FileDownloaderFactory::setProxyFactory(FileDownloaderProxyFactory *factory)
{
    // Null clears the stored factory; new downloaders are then given none.
    settings().proxyFactory.reset(factory);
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
    const DownloaderSettings &current = settings();
    downloader->setFollowRedirects(current.followRedirects);
    // A clone, because the downloader takes ownership; with a shared pointer the factory would be
    // deleted twice.
    if (current.proxyFactory)
        downloader->setProxyFactory(current.proxyFactory->clone());
    return downloader;
}

} // namespace ZelUpdater
