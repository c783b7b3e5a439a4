/*
 * Turns a set of package sources into one Update per package name, in steps that computeUpdates()
 * chains: fetch the remote indexes, parse them, drop the unusable ones, pick the packages.
 * m_indexes carries the reader and downloader of a source from step to step. Fetching and parsing
 * start asynchronous work and then block in waitForJobToFinish(), whose event processing lets the
 * completion slots raise the counters it compares. doStop() only sets m_cancel, which is checked
 * between the steps and in that loop. A run that fails or is cancelled leaves no updates behind.
 */
#include "updatefinder.h"

#include "compareversion.h"
#include "componentkeys.h"
#include "filedownloader.h"
#include "filedownloaderfactory.h"
#include "fileutils.h"
#include "globals.h"
#include "localpackagehub.h"
#include "parsexmlfilestask.h"
#include "update.h"
#include "updatesinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace ZelUpdater {

namespace {

// Verdict of checkPriorityAndVersion() on a candidate package, acted on by createUpdateObjects().
enum Decision { Add = 0, Keep = 1, Replace = 2 };

// Used for log messages only. toLocalFile() is empty for a URL that is not a local file, so remote
// sources are logged without a name.
QString sourceFileName(const Ombrix::PackageSource &source)
{
    return QFileInfo(source.url.toLocalFile()).fileName();
}

} // namespace

UpdateFinder::UpdateFinder()
    : Task(QStringLiteral("UpdateFinder"), Stoppable)
{ }

UpdateFinder::~UpdateFinder()
{
    clear();
}

// The hash gives no particular order. The pointers stay owned by the finder and dangle after
// clear().
QList<Update *> UpdateFinder::updates() const
{
    return m_updates.values();
}

void UpdateFinder::setLocalPackageHub(std::weak_ptr<LocalPackageHub> hub)
{
    m_localPackageHub = std::move(hub);
}

void UpdateFinder::setPackageSources(const QSet<Ombrix::PackageSource> &sources)
{
    m_packageSources = sources;
}

void UpdateFinder::doRun()
{
    computeUpdates();
}

// Returns before the run has ended: the flag is noticed between steps, or when the next event
// wakes the waiting loop.
bool UpdateFinder::doStop()
{
    cancelComputeUpdates();
    return true;
}

// Pausing is refused, in line with the Stoppable capability passed to Task.
bool UpdateFinder::doPause()
{
    return false;
}

bool UpdateFinder::doResume()
{
    return false;
}

void UpdateFinder::cancelComputeUpdates()
{
    m_cancel = true;
}

void UpdateFinder::computeUpdates()
{
    clear();
    // Reset here so that a cancelled run does not stop the next one.
    m_cancel = false;

    // The shared pointer keeps the hub alive for the whole run, and applicableUpdates() reads it.
    // Each way out below releases it again.
    m_lockedHub = m_localPackageHub.lock();
    if (!m_lockedHub) {
        reportError(tr("Cannot access the package information of this application."));
        return;
    }
    if (!m_lockedHub->isValid()) {
        reportError(m_lockedHub->errorString());
        m_lockedHub.reset();
        return;
    }
    if (m_packageSources.isEmpty()) {
        reportError(tr("No package sources set for this application."));
        m_lockedHub.reset();
        return;
    }

    // The short-circuit evaluation makes the order binding: a step runs only if the one before it
    // succeeded and no cancel came in. A cancel during the last step still discards the result.
    const bool computed = downloadUpdateXMLFiles() && !m_cancel && parseUpdateXMLFiles() && !m_cancel
        && removeInvalidObjects() && !m_cancel && computeApplicableUpdates() && !m_cancel;
    m_lockedHub.reset();
    if (!computed) {
        clear();
        return;
    }
    reportProgress(100, tr("%n update(s) found.", "", m_updates.count()));
    reportDone();
}

bool UpdateFinder::downloadUpdateXMLFiles()
{
    for (const Ombrix::PackageSource &source : qAsConst(m_packageSources)) {
        const QUrl url(QStringLiteral("%1/Updates.xml").arg(source.url.toString()));
        Index index;
        index.info = std::make_unique<UpdatesInfo>();
        index.source = source;
        // Local indexes need no download, so their file name is known now. The others get theirs
        // in parseUpdateXMLFiles().
        if (url.scheme() == QLatin1String("resource") || url.scheme() == QLatin1String("file")) {
            index.info->setFileName(Ombrix::pathFromUrl(url));
        } else {
            // A scheme for which no downloader is created leaves its source out of the run, as
            // nothing is added to m_indexes.
            FileDownloader *downloader = FileDownloaderFactory::instance().create(url.scheme(), this);
            if (!downloader)
                continue;
            downloader->setUrl(url);
            downloader->setAutoRemoveDownloadedFile(true);
            // Success, cancel and abort all end in the same slot, so a failed download is counted
            // too and cannot keep the wait from ending. Which of them succeeded is asked later
            // with isDownloaded().
            connect(downloader, &FileDownloader::downloadCompleted, this, &UpdateFinder::slotDownloadDone);
            connect(downloader, &FileDownloader::downloadCanceled, this, &UpdateFinder::slotDownloadDone);
            connect(downloader, &FileDownloader::downloadAborted, this, &UpdateFinder::slotDownloadDone);
            index.downloader.reset(downloader);
        }
        m_indexes.push_back(std::move(index));
    }

    // The counters are zeroed before the first download starts, because a downloader may signal
    // its end at any time from then on.
    m_downloadsFinished = 0;
    m_downloadsStarted = 0;
    for (const Index &index : m_indexes) {
        if (index.downloader) {
            index.downloader->download();
            ++m_downloadsStarted;
        }
    }
    return waitForJobToFinish(m_downloadsFinished, m_downloadsStarted);
}

void UpdateFinder::slotDownloadDone()
{
    ++m_downloadsFinished;
    // The started count is raised only after download() returns, so it can still be 0 if the first
    // downloader signals from within that call. Downloads fill the range up to 45: with 1 of 4
    // finished, 25 percent becomes 25 * 45 / 100 = 11.
    const int percent = m_downloadsStarted == 0 ? 0 : m_downloadsFinished * 100 / m_downloadsStarted;
    reportProgress(percent * 45 / 100, tr("Downloading Updates.xml from update sources."));
}

bool UpdateFinder::parseUpdateXMLFiles()
{
    m_parsesFinished = 0;
    m_parsesStarted = 0;
    for (const Index &index : m_indexes) {
        if (!index.downloader)
            continue;
        // A failed download leaves the reader without a file name. The loop below then skips it
        // and removeInvalidObjects() drops it.
        if (index.downloader->isDownloaded()) {
            index.info->setFileName(index.downloader->downloadedFileName());
        } else {
            reportError(
                tr("Cannot download package source %1 from \"%2\".")
                    .arg(index.downloader->url().fileName(QUrl::FullyDecoded), index.source.url.toString()));
        }
    }

    for (const Index &index : m_indexes) {
        if (index.info->fileName().isEmpty())
            continue;
        // Tasks are held by pointer because pool threads use them while this vector still grows;
        // moving the pointers leaves the tasks where they are. The same holds for the readers in
        // m_indexes.
        m_parseTasks.push_back(std::make_unique<ParseXmlFilesTask>(index.info.get()));
        ++m_parsesStarted;
        auto *watcher = new QFutureWatcher<void>(this);
        // Connected before the future is set, so that a parse that finishes at once is still
        // counted.
        connect(watcher, &QFutureWatcher<void>::finished, this, &UpdateFinder::parseUpdatesXmlTaskFinished);
        const QFuture<void> future = QtConcurrent::run(&ParseXmlFilesTask::doTask, m_parseTasks.back().get());
        // Kept so that clear() can wait for the parse before it destroys the reader.
        m_parseFutures.append(future);
        watcher->setFuture(future);
    }
    return waitForJobToFinish(m_parsesFinished, m_parsesStarted);
}

void UpdateFinder::parseUpdatesXmlTaskFinished()
{
    ++m_parsesFinished;
    const int percent = m_parsesStarted == 0 ? 0 : m_parsesFinished * 100 / m_parsesStarted;
    reportProgress(percent * 45 / 100, tr("Downloading Updates.xml from update sources."));
    if (auto *watcher = static_cast<QFutureWatcher<void> *>(sender())) {
        watcher->waitForFinished();
        // The watcher is the sender of the signal being handled, so it must not be deleted
        // directly here.
        watcher->deleteLater();
    }
}

// Takes references because the members change while it waits: the slots that run inside
// processEvents() raise them, and copies would never become equal. With nothing started, 0 equals
// 0 and it returns true before the division by started.
bool UpdateFinder::waitForJobToFinish(const int &finished, const int &started)
{
    forever {
        if (m_cancel)
            return false;
        if (finished == started)
            return true;
        reportProgress(finished * 100 / started, tr("Downloading Updates.xml from update sources."));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool UpdateFinder::removeInvalidObjects()
{
    for (auto it = m_indexes.begin(); it != m_indexes.end();) {
        if (it->info->isValid()) {
            ++it;
            continue;
        }
        // A source whose download failed was never read; its download error has been reported.
        if (!it->info->errorString().isEmpty())
            reportError(it->info->errorString());
        it = m_indexes.erase(it);
    }
    // With no usable index left, computeUpdates() ends without reportDone().
    if (m_indexes.empty())
        return false;
    reportProgress(49, tr("Updates.xml file(s) downloaded from update sources."));
    return true;
}

bool UpdateFinder::computeApplicableUpdates()
{
    const int count = int(m_indexes.size());
    int processed = 0;
    for (const Index &index : m_indexes) {
        // Sources without applicable packages are passed over and do not count as processed.
        const QList<UpdateInfo> applicable = applicableUpdates(*index.info);
        if (applicable.isEmpty())
            continue;
        if (m_cancel)
            return false;
        createUpdateObjects(index.source, applicable);
        if (m_cancel)
            return false;
        // Maps the loop to the range from 51 up. With two matching sources the first reports 51
        // and the second 51 + 50 * 49 / 100 = 75.
        const int percent = count == 0 ? 0 : processed * 100 / count;
        reportProgress(51 + percent * 49 / 100, tr("Computing applicable updates."));
        ++processed;
    }
    reportProgress(99, tr("Application updates computed."));
    return true;
}

QList<UpdateInfo> UpdateFinder::applicableUpdates(const UpdatesInfo &info) const
{
    if (info.updateInfoCount() == 0)
        return QList<UpdateInfo>();
    // An index applies as a whole or not at all: to everyone with the wildcard name, otherwise
    // only if the hub's application name is in its list.
    QString applicationName = info.applicationName();
    if (applicationName == QLatin1String("{AnyApplication}"))
        return info.updatesInfo();

    // Drops a blank beside a comma so that the names compare exactly: "A, B ,C" becomes "A,B ,C"
    // and then "A,B,C".
    applicationName.replace(QLatin1String(", "), QLatin1String(","));
    applicationName.replace(QLatin1String(" ,"), QLatin1String(","));
    const QStringList names = applicationName.split(Ombrix::commaRegExp(), Qt::SkipEmptyParts);
    if (m_lockedHub && names.contains(m_lockedHub->applicationName()))
        return info.updatesInfo();
    return QList<UpdateInfo>();
}

void UpdateFinder::createUpdateObjects(const Ombrix::PackageSource &source,
                                       const QList<UpdateInfo> &updateInfoList)
{
    for (const UpdateInfo &info : updateInfoList) {
        const int decision = checkPriorityAndVersion(source, info.data);
        if (decision == Keep)
            continue;
        const QString name = info.data.value(Ombrix::ComponentKey::Name).toString();
        // insert() would overwrite the stored pointer without deleting the object, so the old
        // Update is taken out and deleted first.
        if (decision == Replace)
            delete m_updates.take(name);
        m_updates.insert(name, new Update(source, info));
    }
}

// Version outranks priority: 1.2 from a source of priority 0 replaces 1.1 from one of priority 5.
// Priority decides only between equal versions, and on a tie in both the stored package stays.
int UpdateFinder::checkPriorityAndVersion(const Ombrix::PackageSource &source, const QVariantHash &data) const
{
    const QString name = data.value(Ombrix::ComponentKey::Name).toString();
    // value() yields a null pointer for a name not seen yet.
    const Update *stored = m_updates.value(name);
    if (!stored)
        return Add;

    const QString version = data.value(Ombrix::ComponentKey::Version).toString();
    const QString storedVersion = stored->data(Ombrix::ComponentKey::Version).toString();
    const int comparison = compareVersion(version, storedVersion);
    if (comparison > 0) {
        qCDebug(Ombrix::lcDeveloperBuild).noquote().nospace()
            << "Remove Package 'Name: " << name << ", Version: " << storedVersion
            << ", Source: " << sourceFileName(stored->packageSource())
            << "' found a package with higher version 'Name: " << name << ", Version: " << version
            << ", Source: " << sourceFileName(source) << "'";
        return Replace;
    }
    if (comparison == 0 && source.priority > stored->packageSource().priority) {
        qCDebug(Ombrix::lcDeveloperBuild).noquote().nospace()
            << "Remove Package 'Name: " << name << ", Priority: " << stored->packageSource().priority
            << ", Source: " << sourceFileName(stored->packageSource())
            << "' found a package with higher priority 'Name: " << name << ", Priority: " << source.priority
            << ", Source: " << sourceFileName(source) << "'";
        return Replace;
    }
    return Keep;
}

void UpdateFinder::clear()
{
    qDeleteAll(m_updates);
    m_updates.clear();

    // No pool thread may still work on a reader that is about to go.
    for (QFuture<void> &future : m_parseFutures)
        future.cancel();
    // cancel() does not stop a function started with QtConcurrent::run, so it is this wait that
    // ends the use of the readers. It has to come before m_indexes and m_parseTasks are cleared.
    for (QFuture<void> &future : m_parseFutures)
        future.waitForFinished();
    m_parseFutures.clear();

    m_indexes.clear(); // readers and downloaders; downloaded indexes are removed with their downloaders
    m_downloadsFinished = 0;
    m_downloadsStarted = 0;
    m_parseTasks.clear();
}

} // namespace ZelUpdater
