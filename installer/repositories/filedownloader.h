#ifndef OMBRIX_FILEDOWNLOADER_H
#define OMBRIX_FILEDOWNLOADER_H

#include "networkmetatypes.h"

#include <QAuthenticator>
#include <QObject>
#include <QUrl>

#include <memory>

namespace ZelUpdater {

class FileDownloaderProxyFactory;

// Downloads one URL into one local file. The base holds what every kind shares: URL and scheme, the
// expected and running SHA-1 checksum, credentials and proxy factory for network transfers, pause and
// resume bookkeeping, speed sampling, the status line, and the three endings (completed, aborted,
// canceled). A downloader lives in its creator's thread and needs that thread's event loop: download()
// only queues the start. Never throws; failures are reported through downloadAborted(). Owns its
// proxy factory; with auto-remove on (the default) the kinds delete the downloaded file on destruction.
class FileDownloader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(FileDownloader)
    Q_PROPERTY(
        bool autoRemoveDownloadedFile READ isAutoRemoveDownloadedFile WRITE setAutoRemoveDownloadedFile)
    Q_PROPERTY(QUrl url READ url WRITE setUrl)
    Q_PROPERTY(QString scheme READ scheme WRITE setScheme)

public:
    explicit FileDownloader(const QString &scheme, QObject *parent = nullptr);
    ~FileDownloader() override;

    QUrl url() const;
    void setUrl(const QUrl &url);
    QString scheme() const;
    void setScheme(const QString &scheme);

    // The raw SHA-1 digest of all bytes read so far.
    QByteArray sha1Sum() const;
    // The expected digest as 20 raw bytes; empty means no check.
    QByteArray assumedSha1Sum() const;
    void setAssumedSha1Sum(const QByteArray &sha1);

    QString errorString() const;

    bool isAutoRemoveDownloadedFile() const;
    void setAutoRemoveDownloadedFile(bool autoRemove);

    bool followRedirects() const;
    void setFollowRedirects(bool follow);

    // A new copy of the stored factory owned by the caller, or null.
    FileDownloaderProxyFactory *proxyFactory() const;
    // Takes ownership; the previous factory is deleted.
    void setProxyFactory(FileDownloaderProxyFactory *factory);

    QAuthenticator authenticator() const;
    void setAuthenticator(const QAuthenticator &authenticator);

    qint64 getBytesReceived() const;

    virtual bool canDownload() const = 0;
    virtual bool isDownloaded() const = 0;
    virtual QString downloadedFileName() const = 0;
    virtual void setDownloadedFileName(const QString &name) = 0;
    virtual FileDownloader *clone(QObject *parent = nullptr) const = 0;

    // Queues the start in the owning thread and returns at once.
    void download();

    // The interval after which a transfer without progress counts as stalled (30 s unless changed);
    // applies to downloaders created afterwards.
    static int downloadDeadline();
    static void setDownloadDeadline(int msecs);

public slots:
    virtual void cancelDownload();

signals:
    void downloadStarted();
    void downloadCanceled();
    void downloadProgress(double progress);
    void estimatedDownloadTime(int seconds);
    void downloadSpeed(qint64 bytesPerSecond);
    void downloadStatus(const QString &status);
    void downloadProgress(qint64 bytesReceived, qint64 bytesToReceive);
    void authenticatorChanged(const QAuthenticator &authenticator);
    void downloadCompleted();
    void downloadAborted(const QString &errorMessage);

protected:
    virtual void onError() = 0;
    virtual void onSuccess() = 0;

    void setDownloadCompleted();
    void setDownloadAborted(const QString &error);
    void setDownloadCanceled();

    void runDownloadSpeedTimer();
    void stopDownloadSpeedTimer();
    void runDownloadDeadlineTimer();
    void stopDownloadDeadlineTimer();
    int downloadSpeedTimerId() const;
    int downloadDeadlineTimerId() const;

    void setDownloadPaused(bool paused);
    bool isDownloadPaused() const;
    void setDownloadResumed(bool resumed);
    bool isDownloadResumed() const;

    qint64 bytesDownloadedBeforeResume() const;
    qint64 totalBytesDownloadedBeforeResume() const;
    void clearBytesDownloadedBeforeResume();
    void updateBytesDownloadedBeforeResume(qint64 bytes);
    void updateTotalBytesDownloadedBeforeResume();

    void addSample(qint64 sample);
    void setProgress(qint64 bytesReceived, qint64 bytesToReceive);

    void emitDownloadSpeed();
    void emitDownloadStatus();
    void emitDownloadProgress();
    void emitEstimatedDownloadTime();

    void addCheckSumData(const QByteArray &data);
    void addCheckSumData(const char *data, int length);
    void resetCheckSumData();

private slots:
    virtual void doDownload() = 0;

private:
    class Private;
    const std::unique_ptr<Private> d;
};

} // namespace ZelUpdater

#endif // OMBRIX_FILEDOWNLOADER_H
