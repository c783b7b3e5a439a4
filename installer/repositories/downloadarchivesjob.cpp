/*
 * Works through a queue of archives as a chain of steps driven by downloader signals: fetch the
 * checksum of the first entry, fetch the archive, compare the digests, register the file, then
 * begin again with the next entry. An entry stays at the head of the queue until its file is
 * registered, so a retry just starts the head over from its checksum. One downloader at a time is
 * held in m_downloader, and the steps check on entry whether the job has already ended, because a
 * queued signal can arrive after that. The archives and the expected size have to be set before
 * the start.
 */
#include "downloadarchivesjob.h"

#include "binaryformatenginehandler.h"
#include "filedownloader.h"
#include "filedownloaderfactory.h"
#include "fileutils.h"
#include "globals.h"
#include "repositoryhost.h"
#include "repositoryjobs.h"
#include "transferstatus.h"

#include <QFile>
#include <QFileInfo>
#include <QTimerEvent>

using ZelUpdater::FileDownloader;
using ZelUpdater::FileDownloaderFactory;

namespace Ombrix {

namespace {

// Has to agree with the initial value of m_retryCount, which serves the first archive;
// registerFile() sets the counter to this value for the next ones.
constexpr int MaximumAttempts = 5;

// "installer://<component>/<archive>": the component is the last directory element.
QPair<QString, QString> componentAndArchive(const QString &resourceName)
{
    QString path = resourceName;
    const int schemeEnd = path.indexOf(QLatin1String("://"));
    if (schemeEnd >= 0)
        path.remove(0, schemeEnd + 3);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString archive = path.mid(slash + 1);
    const QString directory = slash < 0 ? QString() : path.left(slash);
    return {directory.section(QLatin1Char('/'), -1), archive};
}

} // namespace

DownloadArchivesJob::DownloadArchivesJob(RepositoryHost *host, QObject *parent)
    : Job(parent)
    , m_host(host)
{
    setCapabilities(Cancelable);
}

DownloadArchivesJob::~DownloadArchivesJob()
{
    if (m_downloader)
        m_downloader->deleteLater();
}

// The count is kept apart from the list because the list shrinks with each registered archive,
// while overallProgress() needs the original number to divide by.
void DownloadArchivesJob::setArchivesToDownload(const QList<ArchiveDownload> &archives)
{
    m_archivesToDownload = archives;
    m_archivesToDownloadCount = archives.count();
}

void DownloadArchivesJob::setExpectedTotalSize(quint64 total)
{
    m_totalSizeToDownload = total;
}

void DownloadArchivesJob::doStart()
{
    m_settings = m_host->repositorySettings();
    m_totalDownloadSpeedTimer.start();
    m_archivesDownloaded = 0;
    m_reportedProgress = 0;
    m_finished = false;
    // With an empty list the job finishes successfully inside this call.
    fetchNextArchiveHash();
}

void DownloadArchivesJob::doCancel()
{
    // Both flags are set before the downloader is told to stop: its downloadCanceled signal may
    // arrive during that call, and isOver() then keeps downloadCanceled() from ending the job a
    // second time.
    m_canceled = true;
    m_finished = true; // Job::cancel() emits the finish
    if (m_downloader)
        m_downloader->cancelDownload();
}

void DownloadArchivesJob::finishJob(int error, const QString &text)
{
    // The first ending wins. The flag is set before the signal goes out, so a slot that calls back
    // into the job already finds it finished.
    if (m_finished)
        return;
    m_finished = true;
    if (error == NoError && text.isEmpty())
        emitFinished();
    else
        emitFinishedWithError(error, text);
}

// Entry point for both the next archive and a retry. A retry fetches the checksum again too, so an
// archive and checksum replaced together on the server are compared with each other.
void DownloadArchivesJob::fetchNextArchiveHash()
{
    if (m_finished)
        return;
    if (m_archivesToDownload.isEmpty()) {
        finishJob(NoError, QString());
        return;
    }
    if (m_canceled) {
        finishWithError(tr("Canceled"));
        return;
    }
    // Forgets the previous archive's digest, so that it is not held against this one when no
    // checksum file turns up.
    m_currentHash.clear();
    m_hashKnown = false;
    const ArchiveDownload &item = m_archivesToDownload.first();
    FileDownloader *downloader = setupDownloader(QStringLiteral(".sha1"));
    if (!downloader)
        return;
    replaceDownloader(downloader);
    // Queued, so that the next step, which replaces the downloader, runs from the event loop and
    // not inside the downloader's own emission.
    connect(downloader, &FileDownloader::downloadCompleted, this, &DownloadArchivesJob::finishedHashDownload,
            Qt::QueuedConnection);
    if (!item.checkSha1) {
        // Without the index's check a missing checksum file is accepted, but one that exists is used.
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral(
                   "The repository switches off the checksum check of archive \"%1\" of component %2.")
                   .arg(componentAndArchive(item.resourceName).second,
                        componentAndArchive(item.resourceName).first);
        // setupDownloader() has connected the abort to downloadFailed(), which would ask about a
        // retry. Here a missing checksum file must lead on to the archive instead.
        disconnect(downloader, &FileDownloader::downloadAborted, this, &DownloadArchivesJob::downloadFailed);
        connect(downloader, &FileDownloader::downloadAborted, this, &DownloadArchivesJob::hashDownloadFailed,
                Qt::QueuedConnection);
    }
    downloader->download();
}

void DownloadArchivesJob::finishedHashDownload()
{
    if (isOver() || !m_downloader)
        return;
    QFile file(m_downloader->downloadedFileName());
    if (!file.open(QIODevice::ReadOnly)) {
        finishWithError(tr("Downloading hash signature failed."));
        return;
    }
    emit hashDownloadReady(file.fileName());
    // Kept byte for byte. registerFile() compares it exactly with 40 lowercase hex digits, so the
    // checksum file has to hold just those.
    m_currentHash = file.readAll();
    m_hashKnown = true;
    fetchNextArchive();
}

// Connected only for archives whose index check is off. With the hash marked unknown,
// registerFile() skips the comparison.
void DownloadArchivesJob::hashDownloadFailed()
{
    if (isOver())
        return;
    m_hashKnown = false;
    fetchNextArchive();
}

void DownloadArchivesJob::fetchNextArchive()
{
    if (m_finished)
        return;
    if (m_canceled) {
        finishWithError(tr("Canceled"));
        return;
    }
    if (m_archivesToDownload.isEmpty()) {
        finishJob(NoError, QString());
        return;
    }
    // The query string goes with the archive request only; the checksum was requested without it.
    FileDownloader *downloader = setupDownloader(QString(), m_settings.urlQueryString);
    if (!downloader)
        return;
    replaceDownloader(downloader);
    emit progressChanged(overallProgress(false));
    connect(downloader, QOverload<double>::of(&FileDownloader::downloadProgress), this,
            &DownloadArchivesJob::emitDownloadProgress);
    // An abort needs no connection here: the one to downloadFailed() from setupDownloader() stays
    // in force, even where the checksum was optional.
    connect(downloader, &FileDownloader::downloadCompleted, this, &DownloadArchivesJob::registerFile,
            Qt::QueuedConnection);
    downloader->download();
}

// Prepares a downloader for the head of the queue but does not start it. A null return means that
// the job has already been finished with an error, so callers simply return.
FileDownloader *DownloadArchivesJob::setupDownloader(const QString &suffix, const QString &queryString)
{
    const ArchiveDownload &item = m_archivesToDownload.first();
    const QPair<QString, QString> names = componentAndArchive(item.resourceName);
    const QString &componentName = names.first;
    const QString &archive = names.second;

    // Both names become parts of a local path below, so each has to be a plain segment. The
    // component is tested before the host is asked for it.
    const RepositoryHost::DownloadComponent component = isPlainPathSegment(componentName)
        ? m_host->downloadComponent(componentName)
        : RepositoryHost::DownloadComponent();
    if (!component.found || !isPlainPathSegment(archive)) {
        const QString text = tr("Cannot find component for %1.").arg(componentName);
        emit outputTextChanged(text);
        finishJob(DownloadFailed, text);
        return nullptr;
    }

    // The suffix comes before the query: "data.7z" becomes "data.7z.sha1", or "data.7z?k=v" with
    // the query string "k=v".
    QString source = item.sourceUrl.toString() + suffix;
    if (!queryString.isEmpty())
        source += QLatin1Char('?') + queryString;
    const QUrl url(source);
    const QString scheme = url.scheme();
    FileDownloader *downloader = FileDownloaderFactory::instance().create(scheme, this);
    if (!downloader) {
        const QString text = tr("Scheme %1 not supported (URL: %2).").arg(scheme, url.toString());
        emit outputTextChanged(text);
        finishJob(DownloadFailed, text);
        return nullptr;
    }
    downloader->setUrl(url);
    // The file has to outlive its downloader, which is replaced soon after, while the registered
    // resource still refers to the file.
    downloader->setAutoRemoveDownloadedFile(false);
    QAuthenticator authenticator;
    authenticator.setUser(item.userName);
    authenticator.setPassword(item.password);
    downloader->setAuthenticator(authenticator);

    connect(downloader, &FileDownloader::downloadCanceled, this, &DownloadArchivesJob::downloadCanceled);
    connect(downloader, &FileDownloader::downloadAborted, this, &DownloadArchivesJob::downloadFailed,
            Qt::QueuedConnection);
    connect(downloader, &FileDownloader::downloadStatus, this, &DownloadArchivesJob::onDownloadStatusChanged);

    // For these schemes the file goes to, say, "<temp>/org.demo/data.7z.sha1". Otherwise no name
    // is set here, which is why later steps ask the downloader for it.
    if (FileDownloaderFactory::isSupportedScheme(scheme)) {
        downloader->setDownloadedFileName(component.localTempPath + QLatin1Char('/') + componentName
                                          + QLatin1Char('/') + archive + suffix);
    }
    emit outputTextChanged(
        tr("Downloading archive \"%1\" for component %2.").arg(archive + suffix, component.displayName));
    return downloader;
}

void DownloadArchivesJob::replaceDownloader(FileDownloader *downloader)
{
    // Deferred deletion keeps the old downloader alive until control is back in the event loop, as
    // the step running now may have been started by its signal.
    if (m_downloader)
        m_downloader->deleteLater();
    m_downloader = downloader;
}

void DownloadArchivesJob::registerFile()
{
    if (isOver() || !m_downloader)
        return;
    const ArchiveDownload &item = m_archivesToDownload.first();
    const QByteArray received = m_downloader->sha1Sum().toHex();
    // With the index check on, the digests must match. With it off they are compared only if a
    // checksum file was found.
    if ((item.checkSha1 || m_hashKnown) && m_currentHash != received) {
        // Not a passing fault: the same bytes come again until the server's file is mended.
        const QString mismatch
            = tr("Hash verification while downloading failed: the archive %1 does not match its "
                 "checksum (expected %2, received %3). The file on the server is damaged or does not "
                 "belong to this repository.")
                  .arg(item.sourceUrl.toString(QUrl::RemoveUserInfo),
                       QString::fromLatin1(m_currentHash).trimmed(), QString::fromLatin1(received));
        // So a run without a user fails at once, with the mismatch as its one message; a user may
        // have the file mended and try again.
        const bool retry = !m_settings.commandLineInstance
            && m_host->askToRetryDownload(QStringLiteral("DownloadError"), tr("Download Error"), mismatch);
        if (!retry) {
            finishWithError(mismatch);
            return;
        }
        retryArchive();
        return;
    }

    const QString fileName = m_downloader->downloadedFileName();
    ++m_archivesDownloaded;
    m_lastFileProgress = 0.0;
    m_retryCount = MaximumAttempts;
    // From here on the archive counts with its size on disk and no longer through the downloader.
    m_totalSizeDownloaded += quint64(QFileInfo(fileName).size());
    // A report is still pending, so it is made now. The finished downloader is still the current
    // one, and counting its bytes as well would add this archive twice.
    if (m_progressChangedTimerId) {
        killTimer(m_progressChangedTimerId);
        m_progressChangedTimerId = 0;
        emit progressChanged(overallProgress(false));
    }
    // Removing the head ends the life of the "item" reference above; the copy keeps the name for
    // the calls below. Registration comes before the signals, so that their receivers can already
    // open the resource.
    const ArchiveDownload registered = m_archivesToDownload.takeFirst();
    BinaryFormatEngineHandler::instance()->registerResource(registered.resourceName, fileName);
    emit fileDownloadReady(fileName);
    emit archiveRegistered(registered.resourceName);
    fetchNextArchiveHash();
}

// Also reached when a checksum file that the index requires cannot be fetched.
void DownloadArchivesJob::downloadFailed(const QString &error)
{
    if (isOver())
        return;
    const QString message
        = tr("Cannot download archive %1: %2").arg(m_archivesToDownload.first().sourceUrl.toString(), error);
    const bool retry
        = m_host->askToRetryDownload(QStringLiteral("archiveDownloadError"), tr("Download Error"), message);
    if (!retry) {
        // Given up rather than retried: the job ends canceled, with the failure as its text.
        finishJob(Canceled, message);
        return;
    }
    retryArchive();
}

// In a command-line run the first four failures leave 4, 3, 2 and 1 and allow another try; the
// fifth leaves 0 and ends the job. Otherwise there is no limit, as the host's question decides
// each time.
bool DownloadArchivesJob::retryAllowed()
{
    if (!m_settings.commandLineInstance)
        return true;
    --m_retryCount;
    return m_retryCount > 0;
}

void DownloadArchivesJob::retryArchive()
{
    if (!retryAllowed()) {
        finishWithError(tr("Retry count (%1) exceeded").arg(MaximumAttempts));
        return;
    }
    // Called by name, so the method has to remain a slot or be otherwise invokable. Queued, so
    // that the current slot returns before the downloader is replaced.
    QMetaObject::invokeMethod(this, "fetchNextArchiveHash", Qt::QueuedConnection);
}

void DownloadArchivesJob::downloadCanceled()
{
    if (isOver())
        return; // a cancel of the job is finished by the job itself
    // The download was canceled although the job was not, so the job ends as canceled with the
    // downloader's text.
    finishJob(Canceled, m_downloader ? m_downloader->errorString() : QString());
}

void DownloadArchivesJob::finishWithError(const QString &error)
{
    // Names the URL of the downloader whose signal led here, or of the current one when no
    // downloader is the sender.
    const auto *downloader = qobject_cast<const FileDownloader *>(sender());
    if (!downloader)
        downloader = m_downloader;
    const QString url = downloader ? downloader->url().toString() : QString();
    finishJob(DownloadFailed, tr("Cannot fetch archives: %1\nError while loading %2").arg(error, url));
}

void DownloadArchivesJob::emitDownloadProgress(double progress)
{
    m_lastFileProgress = progress;
    // Gathers bursts of signals: while a timer is pending only the latest fraction is stored, and
    // the timer then sends one report.
    if (!m_progressChangedTimerId)
        m_progressChangedTimerId = startTimer(5, Qt::CoarseTimer);
}

void DownloadArchivesJob::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_progressChangedTimerId)
        return;
    // Qt timers repeat, so it is stopped here to fire once per report.
    killTimer(m_progressChangedTimerId);
    m_progressChangedTimerId = 0;
    emit progressChanged(overallProgress());
}

// Moves with the bytes when their total is known, so that one large archive among small ones is not
// a single step; never goes back, not even when an archive is fetched again. The current download's
// bytes count while it runs; once registered they are among the finished ones.
double DownloadArchivesJob::overallProgress(bool withCurrent)
{
    // Stays at 1.0 when all archives are registered or there were none.
    double progress = 1.0;
    if (m_archivesDownloaded < m_archivesToDownloadCount) {
        if (m_totalSizeToDownload > 0) {
            const quint64 current = withCurrent && m_downloader
                ? quint64(qMax<qint64>(m_downloader->getBytesReceived(), 0))
                : 0;
            // With 1000 bytes expected, 400 registered and 100 received, this gives 0.5. The cap
            // keeps 1.0 for the real end, even if the files are larger than announced.
            progress = qMin(0.999, double(m_totalSizeDownloaded + current) / double(m_totalSizeToDownload));
        } else {
            // Without a total, archives count equally: one of four registered and the next half
            // done gives (1 + 0.5) / 4 = 0.375.
            progress = (m_archivesDownloaded + (withCurrent ? m_lastFileProgress : 0.0))
                / m_archivesToDownloadCount;
        }
    }
    m_reportedProgress = qMax(m_reportedProgress, progress);
    return m_reportedProgress;
}

void DownloadArchivesJob::onDownloadStatusChanged(const QString &status)
{
    // statusText() uses the downloader without a check, so without one the status is passed on
    // unchanged.
    if (!m_downloader || m_canceled) {
        emit downloadStatusChanged(status);
        return;
    }
    emit downloadStatusChanged(tr("Archive: ") + status + QLatin1String("<br>") + tr("Total: ")
                               + statusText());
}

QString DownloadArchivesJob::statusText() const
{
    const qint64 bytesSoFar = qint64(m_totalSizeDownloaded) + m_downloader->getBytesReceived();
    const qint64 total = qint64(m_totalSizeToDownload);
    // The speed is the average since the job started, in whole seconds: 3000000 bytes after 2.9 s
    // count as 1500000 per second. During the first second it is 0, which avoids a division by
    // zero.
    const qint64 seconds = m_totalDownloadSpeedTimer.elapsed() / 1000;
    const qint64 speed = seconds > 0 ? bytesSoFar / seconds : 0;
    return transferAmountText("Ombrix::DownloadArchivesJob", "%1 downloaded.", bytesSoFar, total)
        + transferTimeText("Ombrix::DownloadArchivesJob", bytesSoFar, total, speed);
}

} // namespace Ombrix
