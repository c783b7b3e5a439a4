#ifndef OMBRIX_FILEDOWNLOADERPROXYFACTORY_H
#define OMBRIX_FILEDOWNLOADERPROXYFACTORY_H

#include <QNetworkProxyFactory>

namespace ZelUpdater {

// The network proxy factory that downloaders hold. Every network transfer gets its own copy made by
// clone(), so implementations must be cheap to copy and independent of each other once cloned.
class FileDownloaderProxyFactory : public QNetworkProxyFactory
{
public:
    ~FileDownloaderProxyFactory() override = default;
    // A new copy owned by the caller.
    virtual FileDownloaderProxyFactory *clone() const = 0;
};

} // namespace ZelUpdater

#endif // OMBRIX_FILEDOWNLOADERPROXYFACTORY_H
