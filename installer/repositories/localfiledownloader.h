#ifndef OMBRIX_LOCALFILEDOWNLOADER_H
#define OMBRIX_LOCALFILEDOWNLOADER_H

#include "filedownloader.h"

#include <memory>

namespace ZelUpdater {

// Copies a local file (a file: URL) into a named or a temporary file, 32768 bytes per pass of the
// event loop, reporting progress, speed and status like a network download. A read error fails the
// copy. Lives in its creator's thread; never throws. Removes its result on destruction when
// auto-remove is on.
class LocalFileDownloader : public FileDownloader
{
    Q_OBJECT
    Q_DISABLE_COPY(LocalFileDownloader)

public:
    explicit LocalFileDownloader(QObject *parent = nullptr);
    ~LocalFileDownloader() override;

    bool canDownload() const override;
    bool isDownloaded() const override;
    QString downloadedFileName() const override;
    void setDownloadedFileName(const QString &name) override;
    LocalFileDownloader *clone(QObject *parent = nullptr) const override;

public slots:
    void cancelDownload() override;

protected:
    void onError() override;
    void onSuccess() override;
    void timerEvent(QTimerEvent *event) override;

private slots:
    void doDownload() override;

private:
    void copyStep();
    void stopStepTimer();

    struct Private;
    const std::unique_ptr<Private> p;
};

} // namespace ZelUpdater

#endif // OMBRIX_LOCALFILEDOWNLOADER_H
