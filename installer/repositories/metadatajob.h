#ifndef OMBRIX_METADATAJOB_H
#define OMBRIX_METADATAJOB_H

#include "abstractfiletask.h"
#include "fileutils.h"
#include "job.h"
#include "metadatacache.h"
#include "repositoryjobs.h"
#include "repositorysettings.h"
#include "settings.h"
#include "updatesinfo.h"

#include <QFutureWatcher>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace Ombrix {

class AuthenticationRequiredException;
class CredentialPrompter;
class RepositoryHost;
class UnzipArchiveTask;

// Brings the component metadata of every repository onto the local disk: fetches each index,
// reuses the cached set of an unchanged index, downloads the packages' metadata archives in batches
// of OBX_METADATA_SIZE (default 1000), unpacks them below each package's own directory and moves the
// new sets into the metadata cache. Repository actions in an index change the settings and restart
// the fetch (at most ten times). A proxy or server that asks for credentials is answered through the
// registered CredentialPrompter (at most three times per fetch) and the fetch starts over with the
// new credentials; without one (a console run) the fetch fails instead. The job reads its host's
// settings as a snapshot taken at each start. A Compressed fetch unpacks the compressed temporary
// repositories (archive files) into temporary directories, tests each one as a repository and
// fetches the good ones like any other. Runs on its owner's thread; downloads, unpacking and the
// cache update run on the global pool. Owns its fetched sets, tasks and temporary directories; the
// sets metadata() returns belong to the cache. A cache that another process holds is waited for (a
// while, see waitForCacheLock) and then replaced by a private one for the run. Ends with 0, 1 (canceled),
// DownloadFailed, ExtractionFailed or CacheFailed and a text; never shows a dialog for an error.
class MetadataJob : public Job
{
    Q_OBJECT
    Q_DISABLE_COPY(MetadataJob)

public:
    enum UpdatesXmlStatus { Restart = 0, Failed = 1, Done = 2 };

    explicit MetadataJob(QObject *parent = nullptr);
    ~MetadataJob() override;

    // The core the job fetches for; not owned.
    void setPackageManagerCore(RepositoryHost *core) { m_host = core; }
    void setDownloadType(DownloadType type) { m_downloadType = type; }
    QStringList shaMismatchPackages() const { return m_shaMismatchPackages; }
    int chunkSize() const { return m_chunkSize; }

    QList<Metadata *> metadata() const;
    Repository repositoryForCacheDirectory(const QString &path) const;

    void reset();
    bool resetCache(bool init = false);
    void resetCacheRepositories();
    bool clearCache();

    // The most restarts repository actions may cause in one fetch.
    static const int MaxRestarts = 10;
    // The most credential questions one fetch asks.
    static const int MaxCredentialPrompts = 3;

private slots:
    void doStart() override;
    void doCancel() override;
    void xmlTaskFinished();
    void unzipTaskFinished();
    void metadataTaskFinished();
    void updateCacheTaskFinished();
    void progressChanged(int progress);
    void setProgressTotalAmount(int maximum);
    void unzipRepositoryTaskFinished();
    void startXMLTask(const QList<Ombrix::FileTaskItem> &items);
    void repositoryTestFinished(Job *test);

private:
    enum class CacheLock { Free, HeldElsewhere, Canceled };
    CacheLock waitForCacheLock(const QString &path);
    void usePrivateCache(const QString &sharedPath);
    QSet<Repository> repositories();
    UpdatesXmlStatus findCachedUpdatesFile(const Repository &repository, const QString &url);
    UpdatesXmlStatus refreshCacheItem(const FileTaskResult &result, const QByteArray &checksum,
                                      const ZelUpdater::UpdatesInfo &index, bool *refreshed);
    UpdatesXmlStatus parseUpdatesXml(const QList<FileTaskResult> &results);
    UpdatesXmlStatus parseOneUpdatesXml(const FileTaskResult &result);
    void addMetadataArchives(const ZelUpdater::UpdatesInfo &index, Metadata *metadata);
    void addFileTaskItem(const QString &source, const QString &target, Metadata *metadata,
                         const QString &sha1, const QString &packageName);
    UpdatesXmlStatus parseRepositoryUpdates(const QList<ZelUpdater::RepositoryAction> &records,
                                            const FileTaskResult &result, Metadata *metadata);
    UpdatesXmlStatus setAdditionalRepositories(const Settings::RepositoryUpdates &actions,
                                               const FileTaskResult &result, Metadata *metadata);
    bool fetchMetaDataPackages();
    void startUnzipTasks();
    void startUpdateCacheTask();
    void startUnzipRepositoryTask(const Repository &repository);
    void startCompressedFetch();
    void startRepositoryTest(const QString &archive, const QString &directory);
    void continueCompressedFetch(const QString &testError);
    void failCompressedFetch(int error, const QString &text);
    void abandonRepositoryTests();
    void resetCompressedFetch();
    void handleAuthenticationRequired(const AuthenticationRequiredException &error);
    bool askForProxyCredentials(CredentialPrompter *prompter, const AuthenticationRequiredException &error);
    bool askForServerCredentials(CredentialPrompter *prompter, const AuthenticationRequiredException &error);
    void storeServerCredentials(const Repository &repository, const Repository &changed);
    void restart();
    void finishWithError(int error, const QString &text);
    QString createTemporaryDirectory();
    void discardFetchedMetadata();
    // The job keeps each download or cache task until its run has ended.
    template<typename T>
    void deleteWhenFinished(QObject *task, const QFuture<T> &future);

    RepositoryHost *m_host = nullptr;
    RepositorySettings m_settings; // taken at each start
    QList<FileTaskItem> m_packages;
    TempPathDeleter m_tempDirDeleter;
    QFutureWatcher<FileTaskResult> m_xmlTask;
    QFutureWatcher<FileTaskResult> m_metadataTask;
    QFutureWatcher<void> m_updateCacheTask;
    QHash<QFutureWatcher<void> *, UnzipArchiveTask *> m_unzipTasks;
    QHash<QFutureWatcher<void> *, UnzipArchiveTask *> m_unzipRepositoryTasks;
    DownloadType m_downloadType = Regular;
    QList<FileTaskItem> m_unzipRepositoryItems;
    QList<FileTaskResult> m_downloadedArchives;
    int m_chunkSize = 1000;
    int m_taskNumber = 0;
    int m_totalTaskCount = 0;
    QStringList m_shaMismatchPackages;
    bool m_repositoriesFetched = false;
    QSet<Repository> m_fetchedCategoryRepositories;
    QHash<QString, Metadata *> m_fetchedMetadata;
    // Outlives the cache, which writes its index there when it goes.
    std::unique_ptr<QTemporaryDir> m_privateCacheDirectory;
    MetadataCache m_cache;
    int m_restarts = 0;
    bool m_restarting = false;
    QStringList m_failedRepositories;
    int m_usableIndexes = 0;
    // An unpacked compressed repository under test: its archive and its directory.
    struct RepositoryTest
    {
        QString archive;
        QString directory;
    };
    QHash<Job *, RepositoryTest> m_repositoryTests;
    bool m_compressedFetchRunning = false;
    int m_credentialPrompts = 0;
    QSet<QObject *> m_runningTasks;
};

} // namespace Ombrix

#endif // OMBRIX_METADATAJOB_H
