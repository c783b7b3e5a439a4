#ifndef OMBRIX_FILEDOWNLOADERFACTORY_H
#define OMBRIX_FILEDOWNLOADERFACTORY_H

#include "genericfactory.h"

#include <QStringList>

class QObject;

namespace ZelUpdater {

class FileDownloader;
class FileDownloaderProxyFactory;

// The process-wide registry of file downloaders by URL scheme: "file", "ftp", "http", "resource",
// and "https" when secure sockets are available. New downloaders get the process-wide follow-redirects
// setting and a copy of the process-wide proxy factory. Built on first use (thread-safe), destroyed at
// exit; the settings are changed and read in the main thread only, and changing them does not build
// the registry (its "https" check loads the TLS library). Never throws.
class FileDownloaderFactory : public GenericFactory<FileDownloader, QString, QObject *>
{
public:
    static FileDownloaderFactory &instance();

    static bool followRedirects();
    static void setFollowRedirects(bool follow);

    // Takes ownership; the previous factory is deleted. Downloaders created before keep their copies.
    static void setProxyFactory(FileDownloaderProxyFactory *factory);

    // The registered schemes in registration order; computed once per process.
    static QStringList supportedSchemes();
    // Ignores letter case, unlike create().
    static bool isSupportedScheme(const QString &scheme);

    // A new downloader owned through parent, or null for a scheme that is not registered (exact match).
    FileDownloader *create(const QString &scheme, QObject *parent = nullptr) const;

    ~FileDownloaderFactory() override;

private:
    FileDownloaderFactory();
    Q_DISABLE_COPY(FileDownloaderFactory)

    QStringList m_supportedSchemes;
};

} // namespace ZelUpdater

#endif // OMBRIX_FILEDOWNLOADERFACTORY_H
