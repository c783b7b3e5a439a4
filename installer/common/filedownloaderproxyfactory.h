#ifndef OMBRIX_FILEDOWNLOADERPROXYFACTORY_H
#define OMBRIX_FILEDOWNLOADERPROXYFACTORY_H

#include <QNetworkProxyFactory>

namespace ZelUpdater {

// A network proxy factory that each downloader can own a copy of. clone() returns a new factory
// that the caller owns.
class FileDownloaderProxyFactory : public QNetworkProxyFactory
{
public:
    FileDownloaderProxyFactory() = default;
    ~FileDownloaderProxyFactory() override = default;

    virtual FileDownloaderProxyFactory *clone() const = 0;

private:
    Q_DISABLE_COPY(FileDownloaderProxyFactory)
};

} // namespace ZelUpdater

#endif // OMBRIX_FILEDOWNLOADERPROXYFACTORY_H
