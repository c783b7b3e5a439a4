#ifndef OMBRIX_HTTPDOWNLOADER_H
#define OMBRIX_HTTPDOWNLOADER_H

#include "filedownloader.h"

#include <QNetworkReply>
#include <QSslError>

#include <memory>

namespace ZelUpdater {

// Downloads an http, https or ftp URL into a named or a temporary file with its own network access
// manager. A transfer without progress for downloadDeadline() is continued by a ranged request (at most
// maximumResumeAttempts() times in a row; the answer must be a matching partial response, a full one
// starts the file over); redirects are followed by the downloader itself, only to http, https or ftp,
// never from https to anything else, and at most maximumRedirects() times. Stored credentials are
// offered only to the scheme, host and port of url(). Server credentials and certificate errors are
// asked from an interactive user (a widget application); elsewhere they fail the download.
// Lives in its creator's thread; never throws.
class HttpDownloader : public FileDownloader
{
    Q_OBJECT
    Q_DISABLE_COPY(HttpDownloader)

public:
    explicit HttpDownloader(QObject *parent = nullptr);
    ~HttpDownloader() override; // removes the downloaded file when auto-remove is on

    bool canDownload() const override;
    bool isDownloaded() const override;
    QString downloadedFileName() const override;
    void setDownloadedFileName(const QString &name) override;
    HttpDownloader *clone(QObject *parent = nullptr) const override;

    static constexpr int maximumRedirects() { return 20; }
    static constexpr int maximumResumeAttempts() { return 5; }

public slots:
    void cancelDownload() override;

protected:
    void onError() override;
    void onSuccess() override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void doDownload() override;
    void httpReadyRead();
    void httpReadProgress(qint64 done, qint64 total);
    void httpError(QNetworkReply::NetworkError error);
    void httpDone(bool error);
    void httpReqFinished();
    // -1 undetermined, 0 not accessible, 1 accessible
    void onNetworkAccessibleChanged(int accessible);
    void onAuthenticationRequired(QNetworkReply *reply, QAuthenticator *authenticator);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    void startDownload(const QUrl &url);
    void resumeDownload();
    bool openDestination();
    void connectReply();
    void releaseReply();
    void releaseDestination();
    void failDownload(const QString &message);
    void finishDownload();
    bool writeAvailableData();
    bool acceptResumedAnswer();
    bool isResumeFinished() const;
    QString redirectRefusal(const QUrl &target) const;
    void logHostDiagnostic() const;

    struct Private;
    const std::unique_ptr<Private> p;
};

} // namespace ZelUpdater

#endif // OMBRIX_HTTPDOWNLOADER_H
