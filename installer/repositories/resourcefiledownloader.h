#ifndef OMBRIX_RESOURCEFILEDOWNLOADER_H
#define OMBRIX_RESOURCEFILEDOWNLOADER_H

#include "filedownloader.h"

#include <memory>

namespace ZelUpdater {

// Reads an embedded resource (a resource: URL) through, 32768 bytes per pass of the event loop, for
// the checksum and the progress reports; no copy is written: the result is the resource path itself
// (":/..."). A missing or unreadable resource fails the download. Lives in its creator's thread;
// never throws; removes nothing.
class ResourceFileDownloader : public FileDownloader
{
    Q_OBJECT
    Q_DISABLE_COPY(ResourceFileDownloader)

public:
    explicit ResourceFileDownloader(QObject *parent = nullptr);
    ~ResourceFileDownloader() override;

    bool canDownload() const override;
    bool isDownloaded() const override;
    QString downloadedFileName() const override;
    // Has no effect: the result is the resource itself.
    void setDownloadedFileName(const QString &name) override;
    ResourceFileDownloader *clone(QObject *parent = nullptr) const override;

public slots:
    void cancelDownload() override;

protected:
    void onError() override;
    void onSuccess() override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void doDownload() override;

private:
    void readStep();
    void stopStepTimer();
    void failRead();

    struct Private;
    const std::unique_ptr<Private> p;
};

} // namespace ZelUpdater

#endif // OMBRIX_RESOURCEFILEDOWNLOADER_H
