#ifndef OMBRIX_PACKAGEMANAGERCORE_P_H
#define OMBRIX_PACKAGEMANAGERCORE_P_H

#include "binarycontent.h"
#include "fileutils.h"
#include "localpackagehub.h"
#include "maintenancetoolfiles.h"
#include "metadatajob.h"
#include "packagemanagercore.h"
#include "packagemanagercoredata.h"
#include "packagesource.h"
#include "sysinfo.h"
#include "updateoperation.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <memory>

class Job;
class QFile;
class QFileDevice;

namespace ZelUpdater {
class LocalPackageHub;
class UpdateFinder;
} // namespace ZelUpdater

namespace Ombrix {

class CalculatorBase;
class DownloadArchivesJob;
class Error;
class OfflineGenerator;
class RemoteFileEngineHandler;
struct ResolvedComponent;
class ScopedAdminRights;
class InstallerCalculator;
class UninstallerCalculator;

// The engine behind PackageManagerCore: all state of the run. Owned by the core; application
// thread, no locks. Its parts live in several files: state and lifecycle here and in
// packagemanagercore_p.cpp, initialisation, maintenance settings files, and the tree building and
// roads (packagemanagercore_selection.cpp and neighbours, packagemanagercore_roads.cpp). Only initialize()
// and writeMaintenanceConfigFiles() throw (Ombrix::Error).
class PackageManagerCorePrivate : public QObject
{
    Q_OBJECT
    Q_DECLARE_PUBLIC(PackageManagerCore)

public:
    explicit PackageManagerCorePrivate(PackageManagerCore *core);
    PackageManagerCorePrivate(PackageManagerCore *core, qint64 magicInstallerMaker,
                              const StoredOperationsReader &readOperations, const QString &datFileName);
    ~PackageManagerCorePrivate() override;

    static PackageManagerCorePrivate *get(PackageManagerCore *core);

    // Initialisation (packagemanagercore_init.cpp)
    void initialize(const QHash<QString, QString> &params);

    // Mode and status
    bool isInstaller() const;
    bool isUninstaller() const;
    bool isUpdater() const;
    bool isPackageManager() const;
    bool isOfflineGenerator() const;
    bool isPackageViewer() const;
    bool isOfflineOnly() const;
    // Replaces the error text (an empty one clears it); emits statusChanged only on a change.
    void setStatus(int status, const QString &error = QString());
    bool statusCanceledOrFailed() const;

    QString replaceVariables(const QString &str) const;
    QByteArray replaceVariables(const QByteArray &str) const;

    // Paths
    QString targetDir() const;
    QString configurationFileName() const;
    QString componentsXmlPath() const;
    QString installerBinaryPath() const;
    QString maintenanceToolName() const;
    QString offlineBinaryName() const;
    QString datFileName();
    // The maintenance tool's files under this installation's names, as its commit, its removal and
    // the recovery at its next start name them.
    MaintenanceToolFiles toolFiles() const;
    static bool directoryWritable(const QString &path);

    // Gives the downloader registry a fresh copy of the core's proxy factory.
    void handOutProxyFactory();

    ScriptEngine *componentScriptEngine() const;
    ScriptEngine *controlScriptEngine() const;

    // Maintenance settings files (packagemanagercore_settingsfiles.cpp)
    void writeMaintenanceConfigFiles();
    void readMaintenanceConfigFiles(const QString &targetDir);
    void processFilesForDelayedDeletion();

    // Process services
    static bool isProcessRunning(const QString &name, const QList<ZelUpdater::ProcessInfo> &processes);

    // Component lists (packagemanagercore_p.cpp)
    void clearNameCache();
    // A component whose "Dependencies" name a required component, with the version requirement.
    struct Dependant
    {
        Component *component;
        QString requirement;
    };
    // The dependants of the component called name, in component order, from an index by name.
    QList<Dependant> dependantsOf(const QString &name) const;

    // Tree building and selection state (packagemanagercore_selection.cpp and neighbours)
    void clearAllComponentLists();
    void clearUpdaterComponentLists();
    void cleanUpComponentEnvironment();
    void commitPendingUnstableComponents();
    bool buildComponentTree(QHash<QString, Component *> &components, bool loadScript);
    bool loadComponentScripts(const QList<Component *> &components, bool loadPostLoadScript = false);
    bool loadComponentScripts(const QHash<QString, Component *> &components, bool loadPostLoadScript = false);
    static bool packageNeedsUpdate(const ZelUpdater::LocalPackage &localPackage,
                                   const ZelUpdater::Update &update);
    QHash<QString, QStringList> &componentReplaces();
    bool fetchMetaInformationFromRepositories(DownloadType type = Regular);
    bool addUpdateResourcesFromRepositories(bool compressedRepository = false);
    bool addMetadataSources(const QList<Metadata *> &metadata, bool compressedOnly);
    Repository repositoryForCacheDirectory(const QString &path) const;
    QList<ZelUpdater::Update *> remotePackages();
    QMap<QString, ZelUpdater::LocalPackage> localInstalledPackages();
    InstallerCalculator *installerCalculator() const;
    UninstallerCalculator *uninstallerCalculator() const;
    void clearInstallerCalculator();
    void clearUninstallerCalculator();
    void updateComponentInstallActions();
    QHash<QString, QPair<Component *, Component *>> &componentsToReplace();
    QList<Component *> &replacementDependencyComponents();
    void createLocalDependencyHash(const QString &component, const QString &dependencies);
    void createAutoDependencyHash(const QString &component, const QString &oldDependencies,
                                  const QString &newDependencies);
    void storeCheckState();
    void restoreCheckState();
    void setComponentSelection(const QString &id, Qt::CheckState state);
    void cancelMetaInfoJob();
    bool clearLocalCache(QString *error);
    bool resetLocalCache(bool init);
    void releaseMetadataJob();
    void connectMetadataJob();

    // Roads (packagemanagercore_roads.cpp)
    bool runInstaller();
    bool runUninstaller();
    bool runPackageUpdater();
    bool runOfflineGenerator();
    void offlineGenerationBody(OfflineGenerator &generator);
    bool calculateComponentsAndRun();
    void failUnlessStatusSays(const QString &reason);
    Error uncreatedOperationsError(Component *component);
    void resolvedComponents(QList<ResolvedComponent> *toUninstall, QList<ResolvedComponent> *toInstall) const;
    QString componentResolveReasonsText() const;
    void writeMaintenanceTool(QList<Operation *> operations);
    QList<Operation *> sortOperationsBasedOnComponentDependencies(const QList<Operation *> &operationList);
    static bool performOperationThreaded(Operation *operation,
                                         Operation::OperationType type = Operation::Perform);

    // Road skeleton (packagemanagercore_roadskeleton.cpp). A road runs its body inside runRoad,
    // which sets the status, emits the start and end signals, holds the road's administrator
    // rights (roadRights()) and, on an Ombrix::Error, shows the error box and rolls back.
    struct Road
    {
        void (PackageManagerCorePrivate::*started)();
        void (PackageManagerCorePrivate::*finished)();
        const char *finishedText; // label after success, untranslated
        const char *abortedText; // label after a failure or cancel, untranslated
        bool announceFirst = false; // the start signal comes before the status changes
        bool reserveProgress = true; // one percentage point kept for the end
        bool rollBack = true; // a failure undoes this run's operations
        bool warnOnFailure = false; // the failure's message is also logged as a warning
        bool keepsErrorWhenCanceled = false; // error() tells the cancel's message too
        bool committedAtStart = false; // nothing of it can be taken back once it began
    };
    bool runRoad(const Road &road, const std::function<void()> &body,
                 const std::function<void()> &cleanup = {});
    // Stops the road as a cancel does, noting the failure it ends with (the first one noted).
    void giveUpRoad(const QString &failure);
    void failRoad(const Road &road, const Error &error);
    // The components to install, their installation begun and blocking programs stopped; throws the
    // error text given (untranslated) when the installer runs from a network location.
    QList<Component *> startComponentInstallation(const char *networkLocationError);
    // The road's commit point: the maintenance tool, its data and the record; throws on failure.
    void commitRoad();
    static void fillProgress();
    ScopedAdminRights &roadRights() const;
    bool roadHoldsRights() const;
    // Asks for authorization once, before the long steps, unless the road holds the rights.
    void authorizeAheadIf(bool wish);
    static bool componentsRequireRights(const QList<Component *> &components);
    ScopedAdminRights *m_roadRights = nullptr;
    bool m_roadErrorShown = false;
    // The failure whose question was answered Cancel: the road stops as for a cancel, but it failed.
    QString m_givenUpFailure;
    PackageManagerCore::RoadPhase m_roadPhase = PackageManagerCore::RoadPhase::None;
    bool m_runCanceled = false;

    // Installation road (packagemanagercore_install.cpp)
    void installationBody();
    void markInstallationInProgress();
    bool journalOutsideEffects(Operation *operation, QString *errorText);
    void journalOutsideEffectsOrThrow(Operation *operation);
    void watchOutsideEffects(Operation *operation);
    void undoJournaledOperations(const QString &mark, const QString &target);
    void startRoadJournal(bool beforeFirstChange = false);
    void endRoadJournal();
    bool journals(const Operation *operation) const;
    // The mark of this first installation, or the journal of this road of the maintenance tool,
    // while it runs; empty otherwise.
    QString m_installMark;
    bool m_journalsExtractions = false; // a maintenance road's journal
    QHash<Operation *, int> m_journaledOperations;
    QMutex m_journalMutex; // extractions note their state from the pool's threads
    bool m_createdTargetDirectory = false;
    // A target marked by an interrupted first installation: everything in it is the installer's own
    // leftovers and is removed, without asking.
    void settleInterruptedInstallation(const QDir &target);
    void prepareTargetDirectory(const QString &target);
    void performWithRightsOnFailure(Operation *operation);
    void createLocalRepository(const QString &target, double progressOperationSize);
    void callBeginInstallation(const QList<Component *> &components);
    void stopProcessesForUpdates(const QList<Component *> &components);

    // Unpacking and component installation (packagemanagercore_unpack.cpp)
    // With downloads running, each component unpacks as soon as its archives are in, while the
    // next ones download.
    void unpackAndInstallComponents(const QList<Component *> &components, double progressOperationSize,
                                    DownloadArchivesJob *downloads = nullptr);
    void unpackComponents(const QList<Component *> &components, double progressOperationSize);
    void unpackComponentsWhileDownloading(const QList<Component *> &components, double progressOperationSize,
                                          DownloadArchivesJob *downloads);
    Component *nextComponentWithArchives(QList<Component *> *pending);
    QString settleUnpackResults(const QHash<Operation *, bool> &results, const QSet<Operation *> &started);
    // Starts downloading the archives of the components to install; null when there are none.
    std::unique_ptr<DownloadArchivesJob> startArchiveDownloads(double partProgressSize);
    // Waits for the downloads to end; throws on a failure or cancel. The number of archives.
    int finishArchiveDownloads(DownloadArchivesJob *job);
    QSet<QString> m_registeredArchives;
    bool m_downloadsFinished = true;
    // recordedBefore: the operations recorded before this component's installation began; without
    // it the whole list of the run's operations is searched.
    void installComponent(Component *component, double progressOperationSize,
                          const QSet<Operation *> *recordedBefore = nullptr);
    enum class FailedOperation { Succeeded, Ignored, Canceled };
    FailedOperation settleFailedOperation(Operation *operation, const QString &componentName,
                                          const QSet<Operation *> *started);

    // Uninstall road (packagemanagercore_uninstall.cpp)
    void uninstallationBody();
    void deleteMaintenanceTool(bool removeTarget);
    bool keepTargetDirectoryForTool(const QList<Operation *> &operations);
    void removeTargetDirectoryContents(bool authorizationWish);
    // Removes everything in the directory but the paths to keep (absolute); links are not followed.
    static void removeDirectoryEntries(const QDir &directory, const QSet<QString> &keep);
    void removeTargetDirectory(bool authorizationWish);
    bool componentUninstallableFromCommandLine(const QString &componentName) const;
    // True for "/", the user's home and the top-level system directories, which are never
    // removed as a whole.
    static bool isProtectedDirectory(const QString &path);
    static void keepProtectedDirectories(const QList<Operation *> &operations);

    // Update road (packagemanagercore_update.cpp)
    QList<Operation *> storedOperationsInOrder();
    bool keepStoredOperation(Component *component, const QString &name,
                             const QSet<Component *> &components) const;
    void undoAndForget(const QList<Operation *> &undoOperations, double progressSize);
    bool classifyStoredOperations(const QList<Component *> &components, QList<Operation *> *kept,
                                  QList<Operation *> *undo);
    void updateBody();
    void restoreOldVersion();
    void forgetReplacedOperations();
    QList<Operation *> m_storedOperationsBeforeRoad;

    // Rollback (packagemanagercore_rollback.cpp)
    void runUndoOperations(const QList<Operation *> &undoOperations, double progressSize,
                           bool deleteOperation);
    bool undoWantsRights(Operation *operation) const;
    int undoRun(const QList<Operation *> &operations, int total, bool deleteOperation);
    void askUntilUndoneOrIgnored(Operation *operation);
    void reportUndone(int total);
    void updateRecordForUndoneOperation(Operation *operation);
    void removeEmptyInstallerRecord();
    // The number of operations the last runUndoOperations call undid, also when it threw.
    int m_undoneOperationCount = 0;

    // Operation services (packagemanagercore_operations.cpp)
    Operation *createOwnedOperation(const QString &type);
    Operation *takeOwnedOperation(Operation *operation);
    Operation *createPathOperation(const QFileInfo &fileInfo, const QString &componentName);
    void registerPathsForUninstallation(const QList<QPair<QString, bool>> &pathsForUninstallation,
                                        const QString &componentName);
    void connectOperationToInstaller(Operation *operation, double operationPartSize);
    void connectOperationCallMethodRequest(Operation *operation);
    static int countProgressOperations(const QList<Operation *> &operations);
    static int countProgressOperations(const QList<Component *> &components);

    // Maintenance tool (packagemanagercore_maintenancetool.cpp)
    quint64 maintenanceToolSpace() const;
    void writeMaintenanceToolFiles(QList<Operation *> operations);
    bool writeReplacementBinary(const QString &replacement);
    void writeSelfContainedTool(QFile *input, const QList<Operation *> &operations,
                                const BinaryLayout &layout, bool newBinaryWritten);
    void writeMaintenanceToolBinary(QFile *const input, qint64 size, bool writeBinaryLayout);
    void writeMaintenanceToolBinaryData(QFileDevice *output, QFile *const input,
                                        const QList<Operation *> &performed, const BinaryLayout &layout);

    // Headless confirmation (packagemanagercore_headless.cpp)
    bool acceptLicenseAgreements() const;
    bool askUserAcceptLicense(const QString &name, const QString &content) const;
    bool askUserConfirmCommand() const;
    bool checkComponentsForInstallation(const QStringList &components, QString &errorMessage);

    PackageManagerCore *const q_ptr;

    // Mode and status
    qint64 m_magicBinaryMarker = 0;
    int m_magicMarkerSupplement = 0;
    PackageManagerCore::Status m_status = PackageManagerCore::Unfinished;
    QString m_error;

    // Flags
    bool m_needsHardRestart = false;
    bool m_hasAdminRightsAtStart = false;
    bool m_commandLineInstance = false;
    bool m_defaultInstall = false;
    bool m_userSetBinaryMarker = false;
    bool m_checkAvailableSpace = true;
    bool m_completeUninstall = false;
    bool m_needToWriteMaintenanceTool = false;
    bool m_dependsOnLocalInstallerBinary = false;
    bool m_autoAcceptLicenses = false;
    bool m_disableWriteMaintenanceTool = false;
    bool m_autoConfirmCommand = false;
    bool m_foundEssentialUpdate = false;
    bool m_repoFetched = false;
    bool m_repoMetaInfoFetched = false;
    // A road of this run did work on the installation (committed or taken back).
    bool m_installationChanged = false;
    // Administrator rights were asked for in this run and not had: they are not asked for again at
    // the end, for the log.
    bool m_adminRightsRefused = false;
    bool m_updateSourcesAdded = false;

    // Paths, names and sources
    PackageManagerCoreData m_data;
    QString m_datFileName;
    QString m_ombrixBaseBinaryUnreplaced;
    QString m_offlineBaseBinaryUnreplaced;
    QStringList m_offlineGeneratorResourceCollections;
    QStringList m_filesForDelayedDeletion;
    QStringList m_allowedRunningProcesses;
    QSet<PackageSource> m_packageSources;
    QSet<PackageSource> m_compressedPackageSources;
    // The indexes the metadata job already read, by the source URL of their cached directory.
    QHash<QUrl, ZelUpdater::UpdatesInfo> m_sourceIndexes;
    std::shared_ptr<ZelUpdater::LocalPackageHub> m_localPackageHub;
    QHash<QString, QVariantMap> m_licenseItems;
    QHash<QString, QPair<QString, QString>> m_downloadCredentials;
    TempPathDeleter m_tmpPathDeleter;

    // Components and dependency maps
    QList<Component *> m_rootComponents;
    QList<Component *> m_rootDependencyReplacements;
    QList<Component *> m_updaterComponents;
    QList<Component *> m_updaterComponentsDeps;
    QList<Component *> m_updaterDependencyReplacements;
    QList<Component *> m_deletedReplacedComponents;
    QHash<QString, QPair<Component *, Component *>> m_componentsToReplaceAllMode;
    QHash<QString, QPair<Component *, Component *>> m_componentsToReplaceUpdaterMode;
    QHash<QString, QStringList> m_componentReplaces;
    QHash<QString, QPair<QString, QString>> m_pendingUnstableComponents;
    QHash<Component *, Qt::CheckState> m_coreCheckedHash;
    QHash<QString, QStringList> m_autoDependencyComponentHash;
    QHash<QString, QStringList> m_localDependencyComponentHash;
    QStringList m_localVirtualComponents;
    QStringList m_componentsWithMismatchedChecksum;
    mutable QHash<QString, Component *> m_componentByNameHash;
    // Name of a required component to the components whose "Dependencies" name it; rebuilt from
    // the component lists when they change, so that dependees() need not scan every component.
    mutable QHash<QString, QList<Dependant>> m_dependeesByName;
    mutable bool m_dependeesIndexValid = false;

    // Operations
    // The installation's stored operations, read on first use; throws Ombrix::Error when they cannot
    // be read, and the next call tries again. Roads reach m_performedOperationsOld only through it.
    QList<Operation *> &storedOperations();
    QList<Operation *> m_ownedOperations;
    QList<Operation *> m_performedOperationsOld;
    // Set until the stored operations are read.
    StoredOperationsReader m_storedOperationsReader;
    QList<Operation *> m_performedOperationsCurrentSession;
    // Components whose installation finished in this run: their operations belong to the run's list.
    QSet<const Component *> m_performedComponents;
    // The components this run unpacks and installs; until performed, they own their operations.
    QList<Component *> m_componentsInRun;

    // Owned objects
    ZelUpdater::UpdateFinder *m_updateFinder = nullptr;
    // The packages found in the package sources by the last search (see remotePackages()).
    QList<QSharedPointer<ZelUpdater::Update>> m_remoteUpdates;
    QString m_remoteUpdatesError;
    mutable InstallerCalculator *m_installerCalculator = nullptr;
    mutable UninstallerCalculator *m_uninstallerCalculator = nullptr;
    mutable ScriptEngine *m_componentScriptEngine = nullptr;
    mutable ScriptEngine *m_controlScriptEngine = nullptr;
    std::unique_ptr<PackageManagerProxyFactory> m_proxyFactory;
    mutable ComponentModel *m_defaultModel = nullptr;
    mutable ComponentModel *m_updaterModel = nullptr;
    QObject *m_guiObject = nullptr;
    // Fetches the repositories' metadata for the tree fetches; asks the core for settings while it
    // goes, so the facade destroys it before the engine (see releaseMetadataJob()).
    std::unique_ptr<MetadataJob> m_metadataJob;
    // Sends the run's file access to the privileged helper while helper mode is active.
    const std::unique_ptr<RemoteFileEngineHandler> m_remoteFileEngineHandler;

signals:
    // An archive was registered, or the downloads ended.
    void archiveArrived();
    void installationStarted();
    void installationFinished();
    void uninstallationStarted();
    void uninstallationFinished();
    void offlineGenerationStarted();
    void offlineGenerationFinished();

public slots:
    void handleMethodInvocationRequest(const QString &invokableMethodName);
    void addPathForDeletion(const QString &path);
    void infoMessage(Job *job, const QString &message);
    void infoProgress(Job *job, quint64 progress, quint64 total);
    void totalProgress(quint64 total);

private:
    Q_DISABLE_COPY(PackageManagerCorePrivate)

    void rebuildDependencyIndex() const;
    void componentValueChanged(const QString &key);

    QList<Operation *> restoreStoredOperations(const QList<OperationBlob> &operations);
    void connectRoadSignals();
};

// A core value read as a flag: empty, "0" and "false" in any case are false.
bool valueIsTrue(const QString &text);

// One step of an operation run on its own, traced in the installation log; false for an unknown type.
bool runOperation(Operation *operation, Operation::OperationType type);

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERCORE_P_H
