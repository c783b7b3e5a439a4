#ifndef OMBRIX_UPDATEFINDER_H
#define OMBRIX_UPDATEFINDER_H

#include "packagesource.h"
#include "task.h"

#include <QFuture>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

namespace ZelUpdater {

class FileDownloader;
class LocalPackageHub;
class ParseXmlFilesTask;
class Update;
class UpdatesInfo;
struct UpdateInfo;

// Finds the packages available to this application from a set of package sources: fetches the remote
// indexes with the scheme downloaders, parses every index on the global thread pool, drops the
// unreadable ones and those meant for other applications, and keeps one Update per package name (the
// higher version, then the higher source priority). run() computes synchronously in the caller's
// thread (processing its events while it waits); per-source failures are reported with error() and the
// source is dropped. Owns the updates it returns until the next run or its destruction. Use it with
// auto-delete off.
class UpdateFinder : public Task
{
    Q_OBJECT
    Q_DISABLE_COPY(UpdateFinder)

public:
    UpdateFinder();
    ~UpdateFinder() override;

    QList<Update *> updates() const;

    void setLocalPackageHub(std::weak_ptr<LocalPackageHub> hub);
    void setPackageSources(const QSet<Ombrix::PackageSource> &sources);

private:
    void doRun() override;
    bool doStop() override;
    bool doPause() override;
    bool doResume() override;

private slots:
    void slotDownloadDone();
    void parseUpdatesXmlTaskFinished();

private:
    struct Index
    {
        std::unique_ptr<UpdatesInfo> info;
        Ombrix::PackageSource source;
        std::unique_ptr<FileDownloader> downloader; // none for local sources
    };

    void computeUpdates();
    void cancelComputeUpdates();
    bool downloadUpdateXMLFiles();
    bool parseUpdateXMLFiles();
    bool removeInvalidObjects();
    bool computeApplicableUpdates();
    QList<UpdateInfo> applicableUpdates(const UpdatesInfo &info) const;
    void createUpdateObjects(const Ombrix::PackageSource &source, const QList<UpdateInfo> &updateInfoList);
    int checkPriorityAndVersion(const Ombrix::PackageSource &source, const QVariantHash &data) const;
    bool waitForJobToFinish(const int &finished, const int &started);
    void clear();

    QSet<Ombrix::PackageSource> m_packageSources;
    std::weak_ptr<LocalPackageHub> m_localPackageHub;
    std::shared_ptr<LocalPackageHub> m_lockedHub; // held while computing
    QHash<QString, Update *> m_updates;
    bool m_cancel = false;
    int m_downloadsFinished = 0;
    int m_downloadsStarted = 0;
    std::vector<Index> m_indexes;
    int m_parsesFinished = 0;
    int m_parsesStarted = 0;
    std::vector<std::unique_ptr<ParseXmlFilesTask>> m_parseTasks;
    QList<QFuture<void>> m_parseFutures;
};

} // namespace ZelUpdater

#endif // OMBRIX_UPDATEFINDER_H
