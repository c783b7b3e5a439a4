#ifndef OMBRIX_DOWNLOADFILETASK_P_H
#define OMBRIX_DOWNLOADFILETASK_P_H

#include "abstractfiletask.h"
#include "filetaskobserver.h"

#include <QFile>
#include <QMultiHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>
#include <unordered_map>

namespace ZelUpdater {
class FileDownloaderProxyFactory;
}

namespace Ombrix {

class TaskException;

// One running transfer of the download task.
struct Data
{
    Data(const FileTaskItem &item, const QUrl &firstUrl)
        : taskItem(item)
        , origin(firstUrl)
        , observer(std::make_unique<FileTaskObserver>(QCryptographicHash::Sha1))
    { }

    FileTaskItem taskItem;
    QUrl origin; // the URL of the order before redirects; stored credentials belong to it
    std::unique_ptr<QFile> file;
    std::unique_ptr<FileTaskObserver> observer;
};

// The engine of the download task: lives on the task's pool thread and is driven by its local event
// loop; finished() ends that loop. Reports through the future only; never throws.
class Downloader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Downloader)

public:
    Downloader();
    ~Downloader() override;

    // Takes ownership of factory (may be null).
    void download(QFutureInterface<FileTaskResult> &future, const QList<FileTaskItem> &items,
                  ZelUpdater::FileDownloaderProxyFactory *factory);

signals:
    void finished();

private slots:
    void doDownload();
    void onReadyRead();
    void onFinished(QNetworkReply *reply);
    void onError(QNetworkReply::NetworkError error);
    void onSslErrors(const QList<QSslError> &errors);
    void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);
    void onTimeout();

private:
    QNetworkReply *startDownload(const FileTaskItem &item, const QUrl &origin = QUrl());
    bool openFile(Data &data);
    bool writeAvailable(QNetworkReply *reply, Data &data);
    void updateProgress(const Data &data);
    // Ends a transfer that the server or the network refused: no file, and the reason in the answer.
    void finishFailedTransfer(QNetworkReply *reply, Data &data);
    bool followRedirect(QNetworkReply *reply, Data &data, const QUrl &target);
    QString redirectRefusal(QNetworkReply *reply, const QUrl &target) const;
    void dropTransfer(QNetworkReply *reply);
    void reportFailure(const TaskException &exception);
    void endBatch();
    void endCanceledBatch();
    bool testCanceled();

    QFutureInterface<FileTaskResult> *m_future = nullptr;
    QTimer m_timer;
    int m_finished = 0;
    QNetworkAccessManager m_nam;
    QList<FileTaskItem> m_items;
    QMultiHash<QNetworkReply *, QUrl> m_redirects;
    std::unordered_map<QNetworkReply *, std::unique_ptr<Data>> m_downloads;
};

} // namespace Ombrix

#endif // OMBRIX_DOWNLOADFILETASK_P_H
