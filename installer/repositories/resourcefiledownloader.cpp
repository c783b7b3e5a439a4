/*
 * Reads an embedded resource to its end in small steps, feeding the bytes to the base class for
 * checksum, speed samples and progress. doDownload() opens the resource and starts a zero-interval
 * timer, timerEvent() hands its ticks to readStep(), and the end of the data, a read error or a
 * cancel stops the timer. The timer id doubles as the running flag: -1 means that no read is in
 * progress.
 */
#include "resourcefiledownloader.h"

#include "fileutils.h"

#include <QFile>
#include <QFileInfo>
#include <QTimerEvent>

namespace ZelUpdater {

namespace {

constexpr int StepSize = 32768;

} // namespace

struct ResourceFileDownloader::Private
{
    int stepTimerId = -1;
    QFile resourceFile;
    bool downloaded = false;
};

ResourceFileDownloader::ResourceFileDownloader(QObject *parent)
    : FileDownloader(QStringLiteral("resource"), parent)
    , p(new Private)
{ }

ResourceFileDownloader::~ResourceFileDownloader() = default;

bool ResourceFileDownloader::canDownload() const
{
    const QFileInfo info(Ombrix::pathFromUrl(url()));
    return info.exists() && info.isReadable();
}

bool ResourceFileDownloader::isDownloaded() const
{
    return p->downloaded;
}

QString ResourceFileDownloader::downloadedFileName() const
{
    return p->resourceFile.fileName();
}

void ResourceFileDownloader::setDownloadedFileName(const QString &name)
{
    Q_UNUSED(name)
}

ResourceFileDownloader *ResourceFileDownloader::clone(QObject *parent) const
{
    return new ResourceFileDownloader(parent);
}

void ResourceFileDownloader::doDownload()
{
    // A second start during a run would overwrite the id of the first timer, which could then no
    // longer be stopped.
    if (p->downloaded || p->stepTimerId != -1)
        return;
    QUrl fileUrl = url();
    // toLocalFile() gives an empty string for a scheme other than file, so the scheme is swapped
    // first; the path /a/b.xml then becomes ":/a/b.xml".
    fileUrl.setScheme(QStringLiteral("file"));
    p->resourceFile.setFileName(QLatin1Char(':') + fileUrl.toLocalFile());

    emit downloadStarted();
    emit downloadProgress(0.0);
    p->resourceFile.open(QIODevice::ReadOnly); // a failure shows at the first step
    p->stepTimerId = startTimer(0, Qt::CoarseTimer);
}

void ResourceFileDownloader::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == p->stepTimerId)
        readStep();
}

void ResourceFileDownloader::readStep()
{
    if (!p->resourceFile.isOpen()) {
        failRead();
        return;
    }
    QByteArray buffer(StepSize, Qt::Uninitialized);
    const qint64 read = p->resourceFile.read(buffer.data(), StepSize);
    if (read < 0) {
        failRead();
        return;
    }
    // Only a read of 0 bytes ends the download. A resource of 70000 bytes takes steps of 32768,
    // 32768 and 4464 bytes and completes in a fourth; an empty one completes in its first.
    if (read == 0) {
        stopStepTimer();
        setDownloadCompleted();
        return;
    }
    addSample(read);
    addCheckSumData(buffer.constData(), int(read));
    const qint64 size = p->resourceFile.size();
    setProgress(p->resourceFile.pos(), size);
    emit downloadProgress(size == 0 ? 0.0 : double(p->resourceFile.pos()) / double(size));
}

void ResourceFileDownloader::failRead()
{
    stopStepTimer();
    emit downloadProgress(1.0);
    // The message needs the file's name and error text, so it is built before onError() closes the
    // file and clears the name.
    setDownloadAborted(
        tr("Cannot read resource file \"%1\": %2").arg(downloadedFileName(), p->resourceFile.errorString()));
    onError();
}

void ResourceFileDownloader::stopStepTimer()
{
    if (p->stepTimerId != -1)
        killTimer(p->stepTimerId);
    p->stepTimerId = -1;
}

void ResourceFileDownloader::cancelDownload()
{
    if (p->stepTimerId == -1)
        return;
    stopStepTimer();
    setDownloadCanceled();
}

void ResourceFileDownloader::onSuccess()
{
    p->resourceFile.close();
    p->downloaded = true;
    stopDownloadSpeedTimer();
}

void ResourceFileDownloader::onError()
{
    p->resourceFile.close();
    p->downloaded = false;
    stopDownloadSpeedTimer();
    p->resourceFile.setFileName(QString());
}

} // namespace ZelUpdater
