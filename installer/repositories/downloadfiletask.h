#ifndef OMBRIX_DOWNLOADFILETASK_H
#define OMBRIX_DOWNLOADFILETASK_H

#include "abstractfiletask.h"

#include <QAuthenticator>

#include <memory>

namespace ZelUpdater {
class FileDownloaderProxyFactory;
}

namespace Ombrix {

// Fetches a batch of files on a pool thread, all transfers of the batch at once from one event loop:
// one FileTaskResult per finished transfer (in the order they end), progress, and the first failure as
// a TaskException or AuthenticationRequiredException through the future. Redirects are followed by the
// task itself: only to http, https or ftp, never from https to anything else, at most 20 in a chain,
// and a loop is an error. Stored credentials answer one challenge of their own origin only. Network
// errors of sources naming Updates.xml are logged and still give a result. Owns its proxy factory.
class DownloadFileTask : public AbstractFileTask
{
public:
    explicit DownloadFileTask(const QList<FileTaskItem> &items);
    explicit DownloadFileTask(const FileTaskItem &item);
    ~DownloadFileTask() override;

    // Given to every order that has no Authenticator of its own.
    void setAuthenticator(const QAuthenticator &authenticator);
    // Takes ownership; the previous factory is deleted.
    void setProxyFactory(ZelUpdater::FileDownloaderProxyFactory *factory);

    void doTask(QFutureInterface<FileTaskResult> &future) override;

private:
    QAuthenticator m_authenticator;
    std::unique_ptr<ZelUpdater::FileDownloaderProxyFactory> m_proxyFactory;
};

} // namespace Ombrix

#endif // OMBRIX_DOWNLOADFILETASK_H
