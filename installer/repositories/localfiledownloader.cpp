/*
 * Copies the file behind a local URL piece by piece on a zero-interval timer, so that the event
 * loop keeps running during a long copy. doDownload() opens both ends and starts the timer, each
 * timer event moves one block through copyStep(), and onSuccess() or onError() closes the files.
 * The timer's id doubles as the mark of a running copy, so the paths that end a copy stop the
 * timer before they report the outcome.
 */
#include "localfiledownloader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTimerEvent>

namespace ZelUpdater {

namespace {

// Bytes moved per timer event. A file of 100000 bytes takes three full steps, a fourth of 1696
// bytes, and a fifth that reads nothing and completes the copy.
constexpr int StepSize = 32768;

} // namespace

struct LocalFileDownloader::Private
{
    QFile *source = nullptr;
    QFile *destination = nullptr;
    // Empty asks for a temporary file; after a successful copy it holds the real name of the
    // result.
    QString destinationName;
    bool downloaded = false;
    // -1 while no copy is running.
    int stepTimerId = -1;
};

LocalFileDownloader::LocalFileDownloader(QObject *parent)
    : FileDownloader(QStringLiteral("file"), parent)
    , p(new Private)
{ }

LocalFileDownloader::~LocalFileDownloader()
{
    if (isAutoRemoveDownloadedFile() && !p->destinationName.isEmpty())
        QFile::remove(p->destinationName);
}

bool LocalFileDownloader::canDownload() const
{
    const QFileInfo info(url().toLocalFile());
    return info.exists() && info.isReadable();
}

bool LocalFileDownloader::isDownloaded() const
{
    return p->downloaded;
}

QString LocalFileDownloader::downloadedFileName() const
{
    return p->destinationName;
}

void LocalFileDownloader::setDownloadedFileName(const QString &name)
{
    p->destinationName = name;
}

LocalFileDownloader *LocalFileDownloader::clone(QObject *parent) const
{
    return new LocalFileDownloader(parent);
}

void LocalFileDownloader::doDownload()
{
    // A running or completed copy is not started again. After a failure a new attempt is possible,
    // but onError() has cleared the destination name by then.
    if (p->downloaded || p->stepTimerId != -1)
        return;

    p->source = new QFile(url().toLocalFile(), this);
    if (!p->source->open(QIODevice::ReadOnly)) {
        setDownloadAborted(tr("Cannot open file \"%1\" for reading: %2")
                               .arg(QFileInfo(p->source->fileName()).fileName(), p->source->errorString()));
        onError();
        return;
    }

    if (p->destinationName.isEmpty()) {
        auto *temporary = new QTemporaryFile(this);
        temporary->open();
        p->destination = temporary;
    } else {
        p->destination = new QFile(p->destinationName, this);
        p->destination->open(QIODevice::ReadWrite | QIODevice::Truncate);
    }
    // Covers both branches above, whose open() results are not looked at there.
    if (!p->destination->isOpen()) {
        setDownloadAborted(
            tr("Cannot open file \"%1\" for writing: %2")
                .arg(QFileInfo(p->destination->fileName()).fileName(), p->destination->errorString()));
        onError();
        return;
    }

    runDownloadSpeedTimer();
    p->stepTimerId = startTimer(0, Qt::CoarseTimer);
    emit downloadStarted();
    emit downloadProgress(0.0);
}

void LocalFileDownloader::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == p->stepTimerId) {
        if (p->source && p->destination)
            copyStep();
    } else if (event->timerId() == downloadSpeedTimerId()) {
        emitDownloadSpeed();
        emitDownloadStatus();
        emitDownloadProgress();
        emitEstimatedDownloadTime();
    }
}

void LocalFileDownloader::copyStep()
{
    QByteArray buffer(StepSize, Qt::Uninitialized);
    const qint64 read = p->source->read(buffer.data(), StepSize);
    if (read < 0) {
        stopStepTimer();
        setDownloadAborted(
            tr("Cannot read file \"%1\": %2")
                .arg(QDir::toNativeSeparators(p->source->fileName()), p->source->errorString()));
        onError();
        return;
    }
    // End of the source; an empty file gets here on its first step and completes as an empty copy.
    if (read == 0) {
        stopStepTimer();
        // QFile buffers writes, so a full disk may show up only here; completion must wait for the
        // flush.
        if (!p->destination->flush()) {
            setDownloadAborted(tr("Writing to file \"%1\" failed: %2")
                                   .arg(QDir::toNativeSeparators(p->destination->fileName()),
                                        p->destination->errorString()));
            onError();
            return;
        }
        setDownloadCompleted();
        return;
    }

    // write() may take fewer bytes than offered, so the rest is offered again. A result of 0
    // counts as a failure, or the loop would never end.
    qint64 written = 0;
    while (written < read) {
        const qint64 result = p->destination->write(buffer.constData() + written, read - written);
        if (result <= 0) {
            stopStepTimer();
            setDownloadAborted(tr("Writing to file \"%1\" failed: %2")
                                   .arg(QDir::toNativeSeparators(p->destination->fileName()),
                                        p->destination->errorString()));
            onError();
            return;
        }
        written += result;
    }
    addSample(read);
    addCheckSumData(buffer.constData(), int(read));
    const qint64 size = p->source->size();
    setProgress(p->source->pos(), size);
    // A source that reports size 0 can still deliver data, hence the guard against dividing by
    // zero.
    emit downloadProgress(size == 0 ? 0.0 : double(p->source->pos()) / double(size));
}

void LocalFileDownloader::stopStepTimer()
{
    if (p->stepTimerId != -1)
        killTimer(p->stepTimerId);
    p->stepTimerId = -1;
}

void LocalFileDownloader::cancelDownload()
{
    if (p->stepTimerId == -1)
        return;
    stopStepTimer();
    onError();
    setDownloadCanceled();
}

void LocalFileDownloader::onSuccess()
{
    p->downloaded = true;
    // The name must be read before the file object goes, and auto-removal switched off before the
    // delete, which would otherwise take the result with it.
    p->destinationName = p->destination->fileName();
    if (auto *temporary = qobject_cast<QTemporaryFile *>(p->destination))
        temporary->setAutoRemove(false);
    delete p->destination;
    p->destination = nullptr;
    delete p->source;
    p->source = nullptr;
    stopDownloadSpeedTimer();
}

void LocalFileDownloader::onError()
{
    p->downloaded = false;
    p->destinationName.clear();
    delete p->destination; // a temporary destination is removed with it
    p->destination = nullptr;
    delete p->source;
    p->source = nullptr;
    stopDownloadSpeedTimer();
}

} // namespace ZelUpdater
