/*
 * Holds the state that downloads share and turns it into signals, while the transfer itself is
 * left to the subclass behind doDownload(). A subclass feeds received bytes to the checksum, the
 * speed sample and the progress separately, then finishes through one of the three setDownload...
 * endings. Both timers deliver their events to this object, and the subclass tells them apart by
 * timer id. emitDownloadSpeed() computes the speed that emitDownloadStatus() and
 * emitEstimatedDownloadTime() read, so it has to run before them for current figures.
 */
#include "filedownloader.h"

#include "filedownloaderproxyfactory.h"
#include "sha1hash.h"
#include "transferstatus.h"

#include <QBasicTimer>

#include <array>

namespace ZelUpdater {

namespace {

constexpr int SpeedInterval = 100;
// With a tick of 100 ms, 50 samples make the reported speed the mean of the last 5 seconds.
constexpr int SampleCount = 50;
int s_downloadDeadline = 30000;

} // namespace

class FileDownloader::Private
{
public:
    explicit Private(const QString &kindScheme)
        : scheme(kindScheme)
    { }

    QUrl url;
    QString scheme;
    Sha1Hash hash;
    QByteArray assumedSha1;
    QString errorString;
    bool autoRemove = true;
    bool followRedirects = false;

    QBasicTimer speedTimer;
    int speedInterval = SpeedInterval;
    QBasicTimer deadlineTimer;
    int deadlineInterval = s_downloadDeadline;

    bool paused = false;
    bool resumed = false;
    qint64 bytesReceived = 0;
    qint64 bytesToReceive = 0;
    qint64 bytesWritten = 0;
    // Snapshot of bytesWritten, taken by updateTotalBytesDownloadedBeforeResume(); it stays put
    // while bytesWritten grows.
    qint64 resumeOffset = 0;

    std::array<qint64, SampleCount> samples {};
    qint64 currentSample = 0;
    quint32 sampleCount = 0;
    qint64 speed = 0;

    QAuthenticator authenticator;
    std::unique_ptr<FileDownloaderProxyFactory> proxyFactory;
};

FileDownloader::FileDownloader(const QString &scheme, QObject *parent)
    : QObject(parent)
    , d(new Private(scheme))
{
    // Lets queued connections carry the argument of authenticatorChanged().
    qRegisterMetaType<QAuthenticator>("QAuthenticator");
}

// Defaulted here because unique_ptr needs the full type of Private to delete it, and the header
// just declares the name.
FileDownloader::~FileDownloader() = default;

int FileDownloader::downloadDeadline()
{
    return s_downloadDeadline;
}

void FileDownloader::setDownloadDeadline(int msecs)
{
    s_downloadDeadline = msecs;
}

QUrl FileDownloader::url() const
{
    return d->url;
}

void FileDownloader::setUrl(const QUrl &url)
{
    d->url = url;
}

QString FileDownloader::scheme() const
{
    return d->scheme;
}

void FileDownloader::setScheme(const QString &scheme)
{
    d->scheme = scheme;
}

QByteArray FileDownloader::sha1Sum() const
{
    return d->hash.result();
}

QByteArray FileDownloader::assumedSha1Sum() const
{
    return d->assumedSha1;
}

void FileDownloader::setAssumedSha1Sum(const QByteArray &sha1)
{
    d->assumedSha1 = sha1;
}

QString FileDownloader::errorString() const
{
    return d->errorString;
}

bool FileDownloader::isAutoRemoveDownloadedFile() const
{
    return d->autoRemove;
}

void FileDownloader::setAutoRemoveDownloadedFile(bool autoRemove)
{
    d->autoRemove = autoRemove;
}

bool FileDownloader::followRedirects() const
{
    return d->followRedirects;
}

void FileDownloader::setFollowRedirects(bool follow)
{
    d->followRedirects = follow;
}

FileDownloaderProxyFactory *FileDownloader::proxyFactory() const
{
    return d->proxyFactory ? d->proxyFactory->clone() : nullptr;
}

void FileDownloader::setProxyFactory(FileDownloaderProxyFactory *factory)
{
    d->proxyFactory.reset(factory);
}

QAuthenticator FileDownloader::authenticator() const
{
    return d->authenticator;
}

void FileDownloader::setAuthenticator(const QAuthenticator &authenticator)
{
    // Setting equal credentials again emits nothing, which ends a loop between this setter and a
    // slot of authenticatorChanged(). While the stored ones are null, the signal goes out even for
    // a null argument.
    if (!d->authenticator.isNull() && d->authenticator == authenticator)
        return;
    d->authenticator = authenticator;
    emit authenticatorChanged(authenticator);
}

qint64 FileDownloader::getBytesReceived() const
{
    return d->bytesReceived;
}

void FileDownloader::download()
{
    // Invoked by name, so doDownload() must remain a slot. Queuing gives the caller time to
    // connect signals after download() has returned.
    QMetaObject::invokeMethod(this, "doDownload", Qt::QueuedConnection);
}

void FileDownloader::cancelDownload() { }

void FileDownloader::setDownloadCompleted()
{
    // Raw bytes are compared, so the right digest written as hex would still fail. onError() runs
    // before the abort is signalled, and onSuccess() before downloadCompleted(), so that listeners
    // find the subclass's own closing work done.
    if (!d->assumedSha1.isEmpty() && d->assumedSha1 != sha1Sum()) {
        onError();
        setDownloadAborted(tr("Cryptographic hashes do not match."));
        return;
    }
    onSuccess();
    emit downloadCompleted();
    emit downloadStatus(tr("Download finished."));
}

void FileDownloader::setDownloadAborted(const QString &error)
{
    d->errorString = error;
    emit downloadStatus(error);
    emit downloadAborted(error);
}

void FileDownloader::setDownloadCanceled()
{
    emit downloadCanceled();
    emit downloadStatus(tr("Download canceled."));
}

void FileDownloader::runDownloadSpeedTimer()
{
    // A running timer is left alone; restarting it on frequent calls would keep postponing the
    // tick.
    if (!d->speedTimer.isActive())
        d->speedTimer.start(d->speedInterval, this);
}

void FileDownloader::stopDownloadSpeedTimer()
{
    d->speedTimer.stop();
}

void FileDownloader::runDownloadDeadlineTimer()
{
    // Unlike the speed timer, this one starts over at each call: a transfer that calls it on
    // progress meets the deadline after a full interval of silence.
    d->deadlineTimer.stop();
    d->deadlineTimer.start(d->deadlineInterval, this);
}

void FileDownloader::stopDownloadDeadlineTimer()
{
    d->deadlineTimer.stop();
}

int FileDownloader::downloadSpeedTimerId() const
{
    return d->speedTimer.timerId();
}

int FileDownloader::downloadDeadlineTimerId() const
{
    return d->deadlineTimer.timerId();
}

void FileDownloader::setDownloadPaused(bool paused)
{
    d->paused = paused;
}

bool FileDownloader::isDownloadPaused() const
{
    return d->paused;
}

void FileDownloader::setDownloadResumed(bool resumed)
{
    d->resumed = resumed;
}

bool FileDownloader::isDownloadResumed() const
{
    return d->resumed;
}

qint64 FileDownloader::bytesDownloadedBeforeResume() const
{
    return d->bytesWritten;
}

qint64 FileDownloader::totalBytesDownloadedBeforeResume() const
{
    return d->resumeOffset;
}

void FileDownloader::clearBytesDownloadedBeforeResume()
{
    d->bytesWritten = 0;
    d->resumeOffset = 0;
}

void FileDownloader::updateBytesDownloadedBeforeResume(qint64 bytes)
{
    d->bytesWritten += bytes;
}

void FileDownloader::updateTotalBytesDownloadedBeforeResume()
{
    d->resumeOffset = d->bytesWritten;
}

void FileDownloader::addSample(qint64 sample)
{
    d->currentSample += sample;
}

void FileDownloader::setProgress(qint64 bytesReceived, qint64 bytesToReceive)
{
    d->bytesReceived = bytesReceived;
    d->bytesToReceive = bytesToReceive;
}

void FileDownloader::emitDownloadSpeed()
{
    // The slot index wraps, so the newest sample replaces the oldest once 50 are stored. Two ticks
    // of 1000 and 3000 bytes give a mean of 2000 and, at ten ticks a second, 20000 bytes per
    // second.
    d->samples[d->sampleCount % SampleCount] = d->currentSample;
    d->currentSample = 0;
    ++d->sampleCount;

    const quint32 count = qMin<quint32>(d->sampleCount, SampleCount);
    qint64 sum = 0;
    for (quint32 i = 0; i < count; ++i)
        sum += d->samples[i];
    const double mean = count == 0 ? 0.0 : double(sum / qint64(count));
    d->speed = qint64((1000.0 / d->speedInterval) * mean);
    emit downloadSpeed(d->speed);
}

void FileDownloader::emitDownloadStatus()
{
    emit downloadStatus(Ombrix::transferStatusText("ZelUpdater::FileDownloader", "%1 downloaded.",
                                                   d->bytesReceived, d->bytesToReceive, d->speed, true));
}

void FileDownloader::emitDownloadProgress()
{
    emit downloadProgress(d->bytesReceived, d->bytesToReceive);
}

void FileDownloader::emitEstimatedDownloadTime()
{
    // The value -1 stands for unknown: no total or no measured speed, which also keeps the
    // division from hitting zero. With 750000 bytes left at 50000 per second the result is 15.
    if (d->bytesToReceive > 0 && d->speed > 0)
        emit estimatedDownloadTime(int((d->bytesToReceive - d->bytesReceived) / d->speed));
    else
        emit estimatedDownloadTime(-1);
}

void FileDownloader::addCheckSumData(const QByteArray &data)
{
    d->hash.addData(data.constData(), data.size());
}

void FileDownloader::addCheckSumData(const char *data, int length)
{
    d->hash.addData(data, length);
}

void FileDownloader::resetCheckSumData()
{
    // Needed when a transfer begins again at byte zero, or the digest would cover the earlier
    // bytes too.
    d->hash.reset();
}

} // namespace ZelUpdater
