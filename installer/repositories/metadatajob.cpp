/*
 * Brings the indexes and package meta files of the configured repositories into the local cache
 * through a chain of tasks. doStart() reuses cached indexes and downloads the others;
 * xmlTaskFinished() parses them and queues the archives, which are fetched in chunks, unpacked and
 * passed to the cache update. Downloads, unpacking and the cache update run in worker threads, and
 * each finished signal starts the next stage from the job itself. The stages share member
 * containers and temporary directories, so reset() waits for running tasks before it deletes them.
 * Repository actions in an index can end a pass early and restart it.
 */
#include "metadatajob.h"

#include "downloadfiletask.h"
#include "fileutils.h"
#include "globals.h"
#include "lockfile.h"
#include "metadatatasks.h"
#include "packagemanagerproxyfactory.h"
#include "repositorycategory.h"
#include "repositoryhost.h"
#include "taskexception.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QUnhandledException>
#include <QtConcurrent/QtConcurrentFilter>

namespace Ombrix {

namespace {

const QString &updateFilePath()
{
    // Ends in "?" so that doStart() can append the query directly.
    static const QString path = QStringLiteral("/Updates.xml?");
    return path;
}

const QString &randomQueryString()
{
    // Drawn once per process: all index requests of a run share the number, while another run
    // almost surely has a different one and is not served an HTTP cache's old copy.
    static const QString query = QString::number(QRandomGenerator::global()->generate());
    return query;
}

Repository repositoryOf(const FileTaskResult &result)
{
    // Works only for results of index downloads. Archive items made by addFileTaskItem() keep a
    // directory path under the same RepositoryRole, which would give an empty Repository here.
    return result.value(TaskItem).value<FileTaskItem>().value(RepositoryRole).value<Repository>();
}

QString repositoryName(const Repository &repository)
{
    return repository.displayname().isEmpty() ? repository.url().toString() : repository.displayname();
}

// Reads a fetched index with the one index reader.
ZelUpdater::UpdatesInfo readIndex(const QString &path)
{
    ZelUpdater::UpdatesInfo index;
    index.setFileName(path);
    index.parseFile();
    return index;
}

int chunkSizeFromEnvironment()
{
    const QByteArray value = qgetenv("OBX_METADATA_SIZE");
    bool ok = false;
    const int size = QString::fromLocal8Bit(value).toInt(&ok, 10);
    // Unset, non-numeric, zero and negative values all give 1000. Zero must not get through,
    // because parseUpdatesXml() divides by this size.
    return ok && size > 0 ? size : 1000;
}

// How long a start waits for another process to release the metadata cache: OBX_CACHE_LOCK_WAIT
// seconds (default 60).
int cacheLockWaitFromEnvironment()
{
    bool ok = false;
    const int seconds = QString::fromLocal8Bit(qgetenv("OBX_CACHE_LOCK_WAIT")).toInt(&ok, 10);
    // Zero is accepted here, unlike for the chunk size, and means not waiting at all; "30" gives
    // 30000 milliseconds.
    return (ok && seconds >= 0 ? seconds : 60) * 1000;
}

template<typename Watcher>
void waitForExceptions(Watcher &watcher)
{
    // Waiting on the watcher alone is not relied on to bring a worker's exception into this
    // thread; the callers' catch blocks depend on the rethrow.
    watcher.waitForFinished();
    watcher.future().waitForFinished(); // rethrows a reported exception
}

// Waits for a task that may have failed; its failure was handled, or no longer matters.
void waitQuietly(QFutureWatcherBase &watcher)
{
    try {
        watcher.waitForFinished();
    } catch (...) { }
}

} // namespace

MetadataJob::MetadataJob(QObject *parent)
    : Job(parent)
    , m_chunkSize(chunkSizeFromEnvironment())
{
    setCapabilities(Cancelable);
    connect(&m_xmlTask, &QFutureWatcherBase::finished, this, &MetadataJob::xmlTaskFinished);
    connect(&m_metadataTask, &QFutureWatcherBase::finished, this, &MetadataJob::metadataTaskFinished);
    connect(&m_metadataTask, &QFutureWatcherBase::progressValueChanged, this, &MetadataJob::progressChanged);
    connect(&m_updateCacheTask, &QFutureWatcherBase::finished, this, &MetadataJob::updateCacheTaskFinished);
}

MetadataJob::~MetadataJob()
{
    // The order matters: running tasks use the temporary directories, the fetched sets and the
    // cache, so they are ended first. Only then are the task objects deleted and a cache that is
    // not persistent cleared.
    resetCompressedFetch();
    reset();
    qDeleteAll(m_runningTasks); // every future has finished by now
    if (m_host && m_cache.isValid() && !m_host->repositorySettings().persistentLocalCache)
        m_cache.clear();
}

QList<Metadata *> MetadataJob::metadata() const
{
    if (!m_host)
        return QList<Metadata *>();
    const RepositorySettings settings = m_host->repositorySettings();
    QHash<RepositoryCategory, QSet<Repository>> categories;
    for (const RepositoryCategory &category : settings.repositoryCategories)
        categories.insert(category, category.repositories());
    const bool updater = settings.updater;
    // The filter runs in several threads at once while this call blocks. It works on its own
    // copies of the categories and the updater flag, so it does not touch the job's members.
    return QtConcurrent::blockingFiltered(m_cache.items(), [categories, updater](Metadata *item) {
        if (!item->isActive())
            return false;
        if (item->isAvailableFromDefaultRepository())
            return true;
        for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
            // For an updater the first category settles it, whatever its state or contents.
            // Otherwise the set's repository must belong to a category that is enabled.
            if (updater || (it.key().isEnabled() && it.value().contains(item->repository())))
                return true;
        }
        return false;
    });
}

Repository MetadataJob::repositoryForCacheDirectory(const QString &path) const
{
    const QString directory = QDir::fromNativeSeparators(path);
    const QString cachePath = QDir::fromNativeSeparators(m_cache.path());
    if (cachePath.isEmpty() || !directory.startsWith(cachePath))
        return Repository();
    // The last part of the path is taken as the checksum that keys the cache: with the cache in
    // "/cache", the directory "/cache/ab12" is looked up as "ab12".
    const Metadata *item = m_cache.itemByChecksum(QFileInfo(directory).fileName().toUtf8());
    return item ? item->repository() : Repository();
}

void MetadataJob::reset()
{
    m_packages.clear();
    m_repositoriesFetched = false;
    m_fetchedCategoryRepositories.clear();
    // Since the error is cleared here, callers set or report their own error after reset(), not
    // before.
    setError(NoError);
    setErrorString(QString());
    setCapabilities(Cancelable);
    m_xmlTask.cancel();
    waitQuietly(m_xmlTask);
    m_metadataTask.cancel();
    waitQuietly(m_metadataTask);
    // Unpacking and cache-update tasks work inside the temporary directories: let them end first.
    for (QFutureWatcher<void> *watcher : m_unzipTasks.keys() + m_unzipRepositoryTasks.keys()) {
        watcher->cancel();
        waitQuietly(*watcher);
    }
    m_compressedFetchRunning = false;
    abandonRepositoryTests();
    // The cache update is not canceled, only waited for. It works on m_fetchedMetadata through a
    // pointer, so the sets below must not be deleted while it runs.
    waitQuietly(m_updateCacheTask);
    qDeleteAll(m_fetchedMetadata);
    m_fetchedMetadata.clear();
    m_tempDirDeleter.releaseAndDeleteAll();
    m_downloadedArchives.clear();
    m_taskNumber = 0;
}

// Points the cache at the configured directory. With init false it stops there, without locking or
// loading anything, which is what doCancel() needs; with init true it may wait for another process
// and then loads the items.
bool MetadataJob::resetCache(bool init)
{
    if (!m_host) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot reset metadata cache: missing package manager core engine.";
        return false;
    }
    const RepositorySettings settings = m_host->repositorySettings();
    // Must come before setPath(): it is the directory used so far that has to be emptied.
    if (m_cache.isValid() && !settings.persistentLocalCache)
        m_cache.clear();
    m_cache.setPath(settings.localCachePath);
    if (!init)
        return true;
    const CacheLock lock = waitForCacheLock(settings.localCachePath);
    if (lock == CacheLock::Canceled)
        return false;
    // Changes the cache's path, so initialize() below works on the private directory.
    if (lock == CacheLock::HeldElsewhere)
        usePrivateCache(settings.localCachePath);
    const bool success = m_cache.initialize();
    if (success) {
        qCDebug(lcInstallerInstallLog) << "Using metadata cache from" << m_cache.path();
        qCDebug(lcInstallerInstallLog) << "Found" << m_cache.items().count() << "cached items.";
    }
    return success;
}

// Another process (the tool of another installation of the same product, or its installer) holds the
// cache for as long as it runs: wait for it a while, saying so once, rather than fail at once.
MetadataJob::CacheLock MetadataJob::waitForCacheLock(const QString &path)
{
    ZelUpdater::LockFile probe(path + QLatin1String("/cache.lock"));
    if (!QDir().mkpath(path) || probe.lock() || !probe.isHeldElsewhere())
        return CacheLock::Free; // taken and let go again, or an error that initializing reports
    qCWarning(lcInstallerInstallLog).noquote()
        << QStringLiteral("Waiting for another installer or maintenance tool to release the metadata cache "
                          "in \"%1\"...")
               .arg(QDir::toNativeSeparators(path));
    // The lambda writes to this local variable, so the connection has to be cut before the
    // function returns.
    bool canceled = false;
    const QMetaObject::Connection cancel
        = connect(this, &Job::finished, this, [&canceled] { canceled = true; });
    QElapsedTimer waited;
    waited.start();
    const int limit = cacheLockWaitFromEnvironment();
    bool held = true;
    while (!canceled && held && waited.elapsed() < limit) {
        // A nested event loop keeps the application responsive, so that a cancel can arrive. The
        // lock is tried about every 200 milliseconds, which makes some 300 tries in the default 60
        // seconds; the job's finished signal ends a round early.
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        connect(this, &Job::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // An error other than a lock held elsewhere also ends the wait. The result is then Free,
        // and initializing the cache runs into the error and reports it.
        held = !probe.lock() && probe.isHeldElsewhere();
    }
    disconnect(cancel);
    // A cancel counts even when the lock came free in the same round.
    if (canceled)
        return CacheLock::Canceled;
    return held ? CacheLock::HeldElsewhere : CacheLock::Free;
}

// The shared cache stayed in use: this run fetches into a cache of its own, gone when the job goes.
void MetadataJob::usePrivateCache(const QString &sharedPath)
{
    m_privateCacheDirectory = std::make_unique<QTemporaryDir>();
    if (!m_privateCacheDirectory->isValid())
        return; // initializing fails on the shared cache and says why
    qCWarning(lcInstallerInstallLog).noquote()
        << QStringLiteral("The metadata cache in \"%1\" is still in use; this run uses a cache of its own.")
               .arg(QDir::toNativeSeparators(sharedPath));
    m_cache.setPath(m_privateCacheDirectory->path());
}

void MetadataJob::resetCacheRepositories()
{
    // Leaves each cached set without a repository and so inactive; metadata() does not return it
    // until a later pass assigns one again.
    for (Metadata *item : m_cache.items())
        item->setRepository(Repository());
}

bool MetadataJob::clearCache()
{
    const bool success = m_cache.clear();
    if (!success) {
        setError(CacheFailed);
        setErrorString(m_cache.errorString());
    }
    return success;
}

void MetadataJob::doCancel()
{
    // reset() clears the error, so Canceled is set last. The cache is not initialized again, since
    // that could wait for a lock in the middle of a cancel.
    reset();
    resetCache(false);
    setError(Canceled);
    setErrorString(tr("Metadata download canceled."));
}

void MetadataJob::finishWithError(int error, const QString &text)
{
    emitFinishedWithError(error, text);
}

void MetadataJob::progressChanged(int progress)
{
    // A negative value would wrap to a huge unsigned number: -1 would become 18446744073709551615.
    setProcessedAmount(quint64(qMax(0, progress)));
}

void MetadataJob::setProgressTotalAmount(int maximum)
{
    setTotalAmount(quint64(qMax(0, maximum)));
}

void MetadataJob::restart()
{
    // Counts before comparing, so exactly MaxRestarts restarts are carried out and the next
    // request fails the job. This bounds repositories whose actions keep asking for another pass.
    if (++m_restarts > MaxRestarts) {
        reset();
        finishWithError(DownloadFailed,
                        tr("Repository actions restarted the metadata download more than %1 times. "
                           "Giving up.")
                            .arg(MaxRestarts));
        return;
    }
    // Tells doStart() to keep the restart and credential prompt counters; if they were zeroed on
    // each pass, the limit would never be reached.
    m_restarting = true;
    // Queued, so that the calling handler returns before the next pass starts replacing its
    // futures and containers.
    QMetaObject::invokeMethod(this, "doStart", Qt::QueuedConnection);
}

QString MetadataJob::createTemporaryDirectory()
{
    QTemporaryDir directory(QDir::tempPath() + QLatin1String("/remoterepo-XXXXXX"));
    if (!directory.isValid()) {
        qCWarning(lcInstallerInstallLog) << "Cannot create unique temporary directory.";
        return QString();
    }
    // Otherwise the directory would vanish when this function returns. From here m_tempDirDeleter
    // owns it, and reset() removes it.
    directory.setAutoRemove(false);
    m_tempDirDeleter.add(directory.path());
    return directory.path();
}

template<typename T>
void MetadataJob::deleteWhenFinished(QObject *task, const QFuture<T> &future)
{
    // The destructor deletes tasks still in this set, those whose finished signal was no longer
    // delivered.
    m_runningTasks.insert(task);
    auto *watcher = new QFutureWatcher<T>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, task, watcher] {
        m_runningTasks.remove(task);
        // Not earlier, because the worker runs a member function of this object until the future
        // has finished.
        delete task;
        watcher->deleteLater();
    });
    // Set after connecting, so that the signal of a future that finishes quickly is not missed.
    watcher->setFuture(future);
}

void MetadataJob::discardFetchedMetadata()
{
    qDeleteAll(m_fetchedMetadata);
    m_fetchedMetadata.clear();
}

// -- index fetch

void MetadataJob::doStart()
{
    // Only a start from outside zeroes the counters; a pass requested by restart() continues them.
    if (!m_restarting) {
        m_restarts = 0;
        m_credentialPrompts = 0;
    }
    m_restarting = false;
    setError(NoError);
    setErrorString(QString());
    m_downloadedArchives.clear();
    m_failedRepositories.clear();
    m_usableIndexes = 0;
    setTotalAmount(100);
    if (!m_host) {
        finishWithError(Canceled, tr("Missing package manager core engine."));
        return;
    }
    m_settings = m_host->repositorySettings();
    if (!m_cache.isValid() && !resetCache(true)) {
        // The wait for the lock runs an event loop, so the job may have been canceled inside
        // resetCache(). Finishing it a second time here must be avoided.
        if (error() == Canceled)
            return; // canceled while waiting for the cache: finished already
        finishWithError(CacheFailed, m_cache.errorString());
        return;
    }
    if (m_downloadType == Compressed) {
        startCompressedFetch();
        return;
    }

    emit infoMessage(this, tr("Fetching latest update information..."));
    const QSet<Repository> set = repositories();
    if (set.isEmpty()) {
        emitFinished();
        return;
    }
    QList<FileTaskItem> items;
    int fromCache = 0;
    for (const Repository &repository : set) {
        // Checking cached sets can mean hashing many files, so pending events are handled between
        // repositories.
        QCoreApplication::processEvents();
        if (!repository.isEnabled() || repository.isCompressed())
            continue;
        QAuthenticator authenticator;
        authenticator.setUser(repository.username());
        authenticator.setPassword(repository.password());
        QString url = repository.url().toString() + updateFilePath();
        const QString &query = m_settings.urlQueryString;
        if (!query.isEmpty())
            url += query + QLatin1Char('&');
        // With the query string "a=1" and the number 42 the URL ends in "/Updates.xml?a=1&42",
        // without a query string in "/Updates.xml?42".
        url += randomQueryString();

        const UpdatesXmlStatus status = findCachedUpdatesFile(repository, url);
        if (status == Done) {
            // The cached set has been activated by the lookup, so nothing needs to be downloaded
            // for this repository.
            ++fromCache;
            continue;
        }
        if (status == Restart) {
            restart();
            return;
        }
        const QString directory = createTemporaryDirectory();
        if (directory.isEmpty())
            continue;
        FileTaskItem item(url, directory + QLatin1String("/Updates.xml"));
        item.insert(RepositoryRole, QVariant::fromValue(repository));
        item.insert(Authenticator, QVariant::fromValue(authenticator));
        items.append(item);
    }
    // Cached indexes count as usable, so failing downloads do not fail the job when at least one
    // repository came from the cache.
    m_usableIndexes = fromCache;
    if (fromCache > 0) {
        qCDebug(lcInstallerInstallLog).nospace()
            << "Loaded from cache " << fromCache << "/" << set.count() << ". Downloading remaining "
            << items.count() << "/" << set.count() << ".";
    }
    if (items.isEmpty()) {
        setProcessedAmount(100);
        emitFinished();
        return;
    }
    startXMLTask(items);
}

QSet<Repository> MetadataJob::repositories()
{
    QSet<Repository> set;
    if (!m_repositoriesFetched) {
        // The default repositories are handed out once until reset() clears the flag. A later call
        // gives only category repositories that are not fetched yet, such as those of a category
        // enabled in the meantime.
        set = m_settings.repositories;
        m_repositoriesFetched = true;
    }
    for (const RepositoryCategory &category : qAsConst(m_settings.repositoryCategories)) {
        // An updater also takes the repositories of disabled categories.
        if (!category.isEnabled() && !m_settings.updater)
            continue;
        for (const Repository &repository : category.repositories()) {
            if (!m_fetchedCategoryRepositories.contains(repository))
                set.insert(repository);
        }
    }
    return set;
}

MetadataJob::UpdatesXmlStatus MetadataJob::findCachedUpdatesFile(const Repository &repository,
                                                                 const QString &url)
{
    const QByteArray checksum = repository.xmlChecksum();
    // Without a checksum known beforehand there is nothing to look up, and Failed makes doStart()
    // download the index.
    if (checksum.isEmpty())
        return Failed;
    Metadata *item = m_cache.itemByChecksum(checksum);
    if (!item)
        return Failed;
    FileTaskItem taskItem(url, item->path() + QLatin1String("/Updates.xml"));
    taskItem.insert(RepositoryRole, QVariant::fromValue(repository));
    // Dresses up the cached file as a finished download, so that refreshCacheItem() serves both
    // cases. The index passed along is empty, and the cached set uses its own.
    const FileTaskResult result(taskItem.value(TargetFile).toString(), checksum, taskItem, false);
    bool refreshed = false;
    const UpdatesXmlStatus status = refreshCacheItem(result, checksum, ZelUpdater::UpdatesInfo(), &refreshed);
    // Done alone does not mean a hit, since refreshCacheItem() also returns it for a set that was
    // missing or has been dropped.
    if (refreshed)
        return Done;
    return status == Restart ? Restart : Failed;
}

// Tries to use the cached set with this checksum for the result's repository. Done with refreshed
// true means the set is now active; Done with refreshed false means there is none, or it was
// dropped, and the caller needs the downloaded one. Failed means an unusable set could not be
// removed, and Restart that repository actions call for a new pass.
MetadataJob::UpdatesXmlStatus MetadataJob::refreshCacheItem(const FileTaskResult &result,
                                                            const QByteArray &checksum,
                                                            const ZelUpdater::UpdatesInfo &index,
                                                            bool *refreshed)
{
    *refreshed = false;
    Metadata *item = m_cache.itemByChecksum(checksum);
    if (!item)
        return Done;
    const Repository repository = repositoryOf(result);
    // The fetched index has the checksum of the cached one: the same bytes, read once.
    if (index.isValid())
        item->setIndex(index);
    // A set with damaged or missing meta files is dropped so that a fresh one can take its
    // checksum. Sets of compressed repositories are dropped even when valid.
    if (!item->isValid() || repository.isCompressed()) {
        if (!m_cache.removeItem(checksum)) {
            qCWarning(lcInstallerInstallLog) << m_cache.errorString();
            return Failed;
        }
        return Done;
    }
    item->setRepository(repository);
    // A category repository is noted so that repositories() leaves it out next time; one without a
    // category is marked so that metadata() returns it regardless of categories.
    if (!repository.categoryname().isEmpty())
        m_fetchedCategoryRepositories.insert(repository);
    else
        item->setAvailableFromDefaultRepository(true);
    item->setPersistentRepositoryPath(repository.url());
    if (item->containsRepositoryUpdates()
        && parseRepositoryUpdates(item->index().repositoryActions(), result, item) == Restart) {
        resetCacheRepositories();
        return Restart;
    }
    *refreshed = true;
    return Done;
}

void MetadataJob::startXMLTask(const QList<FileTaskItem> &items)
{
    auto *task = new DownloadFileTask(items);
    task->setProxyFactory(m_host->proxyFactory());
    // The watcher is reused for every index download; without a unique connection each call would
    // add another one and progress would be reported several times.
    connect(&m_xmlTask, &QFutureWatcherBase::progressValueChanged, this, &MetadataJob::progressChanged,
            Qt::UniqueConnection);
    const QFuture<FileTaskResult> future = QtConcurrent::run(&DownloadFileTask::doTask, task);
    deleteWhenFinished(task, future);
    // Two watchers follow the same future: this one drives the next stage, the one in
    // deleteWhenFinished() deletes the task. The results live in the future, so it does not matter
    // which of them is notified first.
    m_xmlTask.setFuture(future);
}

void MetadataJob::xmlTaskFinished()
{
    UpdatesXmlStatus status = Failed;
    try {
        // Rethrows what the worker threw, so the handlers below cover the download as well as the
        // parsing.
        waitForExceptions(m_xmlTask);
        status = parseUpdatesXml(m_xmlTask.future().results());
    } catch (const AuthenticationRequiredException &error) {
        handleAuthenticationRequired(error);
        return;
    } catch (const TaskException &error) {
        reset();
        finishWithError(DownloadFailed, error.message());
        return;
    } catch (const QUnhandledException &error) {
        reset();
        finishWithError(DownloadFailed, QString::fromLatin1(error.what()));
        return;
    } catch (...) {
        reset();
        finishWithError(DownloadFailed, tr("Unknown exception during download."));
        return;
    }
    // Parsing can leave an error set without throwing; the chain then ends here.
    if (error() != NoError)
        return;
    if (status == Restart) {
        restart();
        return;
    }
    // Single failures are tolerated. With three repositories, two of them unreachable and one
    // cached, the job goes on and logs two warnings; with all three unreachable and none cached,
    // it fails with all the reasons.
    if (status == Done && m_usableIndexes == 0 && !m_failedRepositories.isEmpty())
        status = Failed;
    if (status == Failed) {
        const QString reasons = m_failedRepositories.join(QLatin1Char('\n'));
        reset();
        finishWithError(DownloadFailed,
                        reasons.isEmpty()
                            ? tr("Failure to fetch repositories.")
                            : tr("Failure to fetch repositories.") + QLatin1Char('\n') + reasons);
        return;
    }
    for (const QString &failure : qAsConst(m_failedRepositories))
        qCWarning(lcInstallerInstallLog).noquote() << failure;
    // Nothing is queued when every set came from the cache or has no meta files; the cache update
    // is then the next stage.
    if (!fetchMetaDataPackages())
        startUpdateCacheTask();
}

// -- index parsing

MetadataJob::UpdatesXmlStatus MetadataJob::parseUpdatesXml(const QList<FileTaskResult> &results)
{
    // The first result that is not Done ends the loop. An unreachable repository or an invalid
    // index still counts as Done, so the remaining results are parsed.
    for (const FileTaskResult &result : results) {
        if (error() != NoError)
            return Failed;
        const UpdatesXmlStatus status = parseOneUpdatesXml(result);
        if (status != Done)
            return status;
    }
    // Rounds up: 2500 archives in chunks of 1000 give (2500 + 999) / 1000 = 3 downloads, 1000 give
    // 1 and none gives 0.
    m_totalTaskCount = (m_packages.count() + m_chunkSize - 1) / m_chunkSize;
    m_taskNumber = 0;
    return Done;
}

MetadataJob::UpdatesXmlStatus MetadataJob::parseOneUpdatesXml(const FileTaskResult &result)
{
    const Repository repository = repositoryOf(result);
    const QString target = result.target();
    // An empty target marks a failed transfer. It is only noted here, and xmlTaskFinished()
    // decides whether the whole job fails.
    if (target.isEmpty()) {
        const QString reason = result.value(TransferError).toString();
        m_failedRepositories.append(
            reason.isEmpty()
                ? tr("Cannot fetch Updates.xml from repository %1.").arg(repositoryName(repository))
                : tr("Cannot fetch Updates.xml from repository %1: %2.")
                      .arg(repositoryName(repository), reason));
        return Done;
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcInstallerInstallLog) << "Cannot open Updates.xml for reading:" << file.errorString();
        m_failedRepositories.append(tr("Cannot open Updates.xml of repository %1: %2")
                                        .arg(repositoryName(repository), file.errorString()));
        return Failed;
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    file.close();
    const QByteArray checksum = hash.result().toHex();
    if (!repository.xmlChecksum().isEmpty() && repository.xmlChecksum() != checksum) {
        qCWarning(lcDeveloperBuild).noquote().nospace()
            << "The checksum for Updates.xml file downloaded from repository:\n"
            << repository.url().toString()
            << "\ndoes not match the expected value:\n\tActual SHA1: " << checksum
            << "\n\tExpected SHA1: " << repository.xmlChecksum() << Qt::endl;
    }
    // Parsed once and then handed to either the cached or the new set, so that neither reads the
    // file again.
    const ZelUpdater::UpdatesInfo index = readIndex(target);
    bool refreshed = false;
    const UpdatesXmlStatus cacheStatus = refreshCacheItem(result, checksum, index, &refreshed);
    if (cacheStatus != Done)
        return cacheStatus;
    // The same index is cached with intact files, so none of its archives are queued.
    if (refreshed) {
        ++m_usableIndexes;
        return Done;
    }
    if (!index.isValid()) {
        qCWarning(lcInstallerInstallLog).noquote()
            << "Cannot fetch a valid version of Updates.xml from repository " << repositoryName(repository)
            << ": " << index.errorString();
        m_failedRepositories.append(tr("Cannot fetch a valid version of Updates.xml from repository %1: %2")
                                        .arg(repositoryName(repository), index.errorString()));
        return Done;
    }
    ++m_usableIndexes;
    // The set lives in the temporary directory the index was downloaded to; archives are stored
    // and unpacked there too.
    auto metadata = std::make_unique<Metadata>(QFileInfo(target).absolutePath());
    metadata->setChecksum(checksum);
    metadata->setIndex(index);
    metadata->setRepository(repository);
    // Needs the repository to be set already, as the URLs and credentials are taken from the set.
    addMetadataArchives(index, metadata.get());
    if (!repository.categoryname().isEmpty())
        m_fetchedCategoryRepositories.insert(repository);
    else
        metadata->setAvailableFromDefaultRepository(true);
    const QString directory = metadata->path();
    Metadata *set = metadata.release();
    // m_fetchedMetadata owns its sets, so one already stored for this directory is deleted before
    // it is replaced; if there is none, this deletes a null pointer.
    delete m_fetchedMetadata.value(directory);
    m_fetchedMetadata.insert(directory, set);

    // Runs after the set has been stored, so that it already has an owner when a restart breaks
    // off the pass.
    if (parseRepositoryUpdates(index.repositoryActions(), result, set) == Restart) {
        resetCacheRepositories();
        return Restart;
    }
    return Done;
}

// One archive for the whole repository when the index names one, else one per package with meta files.
// Every name here passed the index reader's plain-name check.
void MetadataJob::addMetadataArchives(const ZelUpdater::UpdatesInfo &index, Metadata *metadata)
{
    const Repository repository = metadata->repository();
    const QString url = repository.url().toString();
    const QString directory = metadata->path();
    // Both the name and the checksum are needed; with only one of them the archives are fetched
    // per package.
    if (!index.metadataArchiveSha1().isEmpty() && !index.metadataArchiveName().isEmpty()) {
        const QString name = index.metadataArchiveName();
        addFileTaskItem(QStringLiteral("%1/%2").arg(url, name), directory + QStringLiteral("/%1").arg(name),
                        metadata, index.metadataArchiveSha1(), QString());
        return;
    }
    const bool online = !repository.url().scheme().isEmpty();
    const bool testCheckSum = index.isChecksumTested();
    for (const ZelUpdater::UpdateInfo &package : index.updatesInfo()) {
        const QString name = package.data.value(QLatin1String("Name")).toString();
        if (!ZelUpdater::UpdatesInfo::hasMetaFiles(package)) {
            // A package without meta files has no archive to create its directory, so it is made
            // here.
            QDir().mkpath(directory + QLatin1Char('/') + name);
            continue;
        }
        // The version is part of the name only when the URL has a scheme. Package "a" in version
        // "1.0" is fetched as "a/1.0meta.7z" and stored as "a-1.0-meta.7z"; without a scheme these
        // are "a/meta.7z" and "a--meta.7z".
        const QString version = online ? package.data.value(QLatin1String("Version")).toString() : QString();
        const QString sha1 = testCheckSum ? package.data.value(QLatin1String("SHA1")).toString() : QString();
        addFileTaskItem(QStringLiteral("%1/%2/%3meta.7z").arg(url, name, version),
                        directory + QStringLiteral("/%1-%2-meta.7z").arg(name, version), metadata, sha1,
                        name);
    }
}

void MetadataJob::addFileTaskItem(const QString &source, const QString &target, Metadata *metadata,
                                  const QString &sha1, const QString &packageName)
{
    FileTaskItem item(source, target);
    QAuthenticator authenticator;
    authenticator.setUser(metadata->repository().username());
    authenticator.setPassword(metadata->repository().password());
    // Here the role holds the set's directory, not a Repository as in doStart(); startUnzipTasks()
    // reads it back as the place to unpack to.
    item.insert(RepositoryRole, metadata->path());
    item.insert(Checksum, sha1.toLatin1());
    item.insert(Authenticator, QVariant::fromValue(authenticator));
    // Empty for an archive of the whole repository. startUnzipTasks() passes it on as the required
    // directory.
    item.insert(MetadataRole, packageName);
    m_packages.append(item);
}

// -- metadata archives and the cache update

bool MetadataJob::fetchMetaDataPackages()
{
    // Starts the download of the next chunk. False means the queue is empty, which tells the
    // callers to move on to the next stage.
    const int count = qMin(m_chunkSize, m_packages.count());
    if (count == 0)
        return false;
    const QList<FileTaskItem> batch = m_packages.mid(0, count);
    // Taken off the queue at the start, so each call continues after the previous chunk: 2500
    // archives go out as 1000, 1000 and 500.
    m_packages.erase(m_packages.begin(), m_packages.begin() + count);
    ++m_taskNumber;
    setProcessedAmount(0);

    auto *task = new DownloadFileTask(batch);
    task->setProxyFactory(m_host->proxyFactory());
    const QFuture<FileTaskResult> future = QtConcurrent::run(&DownloadFileTask::doTask, task);
    deleteWhenFinished(task, future);
    m_metadataTask.setFuture(future);
    if (m_totalTaskCount > 1) {
        emit infoMessage(this,
                         tr("Retrieving meta information from remote repository... %1/%2 ")
                             .arg(m_taskNumber)
                             .arg(m_totalTaskCount));
    } else {
        emit infoMessage(this, tr("Retrieving meta information from remote repository... "));
    }
    return true;
}

void MetadataJob::metadataTaskFinished()
{
    try {
        waitForExceptions(m_metadataTask);
        // Collects the results of all chunks, since unpacking begins only after the last one.
        m_downloadedArchives.append(m_metadataTask.future().results());
        if (fetchMetaDataPackages())
            return;
        // Every mismatch is settled before the first unpacking starts.
        for (const FileTaskResult &result : qAsConst(m_downloadedArchives)) {
            if (!result.value(ChecksumMismatch).toBool())
                continue;
            const FileTaskItem item = result.value(TaskItem).value<FileTaskItem>();
            const QString message
                = tr("Checksum mismatch detected for \"%1\".").arg(item.value(SourceFile).toString());
            // One mismatch fails the whole job unless unstable components are allowed.
            if (!m_settings.allowUnstableComponents)
                throw TaskException(message);
            m_shaMismatchPackages.append(item.value(MetadataRole).toString());
            qCWarning(lcInstallerInstallLog).noquote() << message;
            // Drops the repository's whole set, not just this package, so it does not reach the
            // cache. For a second mismatch in the same directory take() returns null, and the
            // delete does nothing.
            delete m_fetchedMetadata.take(QFileInfo(result.target()).absolutePath());
        }
        startUnzipTasks();
    } catch (const TaskException &error) {
        reset();
        finishWithError(DownloadFailed, error.message());
    } catch (const QUnhandledException &error) {
        reset();
        finishWithError(DownloadFailed, QString::fromLatin1(error.what()));
    } catch (...) {
        reset();
        finishWithError(DownloadFailed, tr("Unknown exception during download."));
    }
}

void MetadataJob::startUnzipTasks()
{
    if (!m_downloadedArchives.isEmpty())
        emit infoMessage(this, tr("Extracting meta information..."));
    for (const FileTaskResult &result : qAsConst(m_downloadedArchives)) {
        if (result.value(ChecksumMismatch).toBool())
            continue;
        const FileTaskItem item = result.value(TaskItem).value<FileTaskItem>();
        auto *task = new UnzipArchiveTask(result.target(), item.value(RepositoryRole).toString());
        task->setRemoveArchive(true);
        task->setStoreChecksums(true);
        task->setRequiredDirectory(item.value(MetadataRole).toString());
        auto *watcher = new QFutureWatcher<void>(this);
        m_unzipTasks.insert(watcher, task);
        connect(watcher, &QFutureWatcherBase::finished, this, &MetadataJob::unzipTaskFinished);
        // Each archive gets its own task. The finished signals arrive through the event loop, so
        // m_unzipTasks is complete before unzipTaskFinished() first checks whether it is empty.
        watcher->setFuture(QtConcurrent::run(&UnzipArchiveTask::doTask, task));
    }
    // With no archives to unpack no signal would arrive to continue the chain.
    if (m_unzipTasks.isEmpty())
        startUpdateCacheTask();
}

void MetadataJob::unzipTaskFinished()
{
    auto *watcher = static_cast<QFutureWatcher<void> *>(sender());
    try {
        waitForExceptions(*watcher);
    } catch (const UnzipArchiveException &error) {
        finishWithError(ExtractionFailed, error.message());
    } catch (const QUnhandledException &error) {
        finishWithError(DownloadFailed, QString::fromLatin1(error.what()));
    } catch (...) {
        finishWithError(DownloadFailed, tr("Unknown exception during extracting."));
    }
    // Once one archive has failed, the handlers of the others stop here too, and the cache update
    // is not started.
    if (error() != NoError)
        return;
    delete m_unzipTasks.take(watcher);
    watcher->deleteLater();
    // Only the last archive to finish gets past this; an earlier cache update could pick up sets
    // that are still being unpacked.
    if (m_unzipTasks.isEmpty())
        startUpdateCacheTask();
}

void MetadataJob::startUpdateCacheTask()
{
    const int count = m_fetchedMetadata.count();
    if (count > 0)
        emit infoMessage(this, tr("Updating local cache with %n new items...", nullptr, count));
    // The task works directly on these two members, so they must stay untouched until it finishes.
    // It is also started when nothing was fetched; only the message is left out then.
    auto *task = new UpdateCacheTask(&m_cache, &m_fetchedMetadata);
    const QFuture<void> future = QtConcurrent::run(&UpdateCacheTask::doTask, task);
    deleteWhenFinished(task, future);
    m_updateCacheTask.setFuture(future);
}

void MetadataJob::updateCacheTaskFinished()
{
    try {
        waitForExceptions(m_updateCacheTask);
    } catch (const CacheTaskException &error) {
        finishWithError(CacheFailed, error.message());
    } catch (const QUnhandledException &error) {
        finishWithError(CacheFailed, QString::fromLatin1(error.what()));
    } catch (...) {
        finishWithError(CacheFailed, tr("Unknown exception during updating cache."));
    }
    if (error() != NoError)
        return;
    setProcessedAmount(100);
    // Successful end of a pass that had to download at least one index; doStart() finishes by
    // itself when the cache covered everything.
    emitFinished();
}

} // namespace Ombrix
