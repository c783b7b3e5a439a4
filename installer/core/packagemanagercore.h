#ifndef OMBRIX_PACKAGEMANAGERCORE_H
#define OMBRIX_PACKAGEMANAGERCORE_H

#include "archivedownload.h"
#include "componenthost.h"
#include "operationhost.h"
#include "protocol.h"
#include "repositoryhost.h"
#include "settingssource.h"

#include <QByteArray>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

class QFont;
class QWidget;

namespace ZelUpdater {
class LocalPackage;
class Update;
} // namespace ZelUpdater

namespace Ombrix {

class Component;
class ComponentModel;
class PackageManagerCorePrivate;
class PackageManagerProxyFactory;
class ScriptEngine;
class Settings;
struct OperationBlob;

// Reads an installation's stored operations; throws Ombrix::Error when they cannot be read.
using StoredOperationsReader = std::function<QList<OperationBlob>()>;

// The one central object of a run: its mode and status, its variables, the component tree and the
// roads that install, update and remove. A facade: all state lives in its engine, which it owns
// (with the engine's components, models and script engines). Lives on the application thread;
// scripts see it as "installer". The full constructor throws Ombrix::Error when the configuration
// cannot be read; roads report through status() and error().
class PackageManagerCore
    : public QObject
    , public SettingsSource
    , public OperationHost
    , public ComponentHost
    , public RepositoryHost
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(PackageManagerCore)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum Status {
        Success = 0,
        Failure = 1,
        Running = 2,
        Canceled = 3,
        Unfinished = 4,
        ForceUpdate = 5,
        EssentialUpdated = 6
    };
    Q_ENUM(Status)

    enum WizardPage {
        Introduction = 0x1000,
        TargetDirectory = 0x2000,
        ComponentSelection = 0x3000,
        LicenseCheck = 0x4000,
        StartMenuSelection = 0x5000,
        ReadyForInstallation = 0x6000,
        PerformInstallation = 0x7000,
        InstallationFinished = 0x8000,
        End = 0xffff
    };
    Q_ENUM(WizardPage)

    enum ComponentType {
        Root = 0x1,
        Descendants = 0x2,
        Dependencies = 0x4,
        Replacements = 0x8,
        AllNoReplacements = (Root | Descendants | Dependencies),
        All = (Root | Descendants | Dependencies | Replacements)
    };
    Q_DECLARE_FLAGS(ComponentTypes, ComponentType)
    Q_FLAG(ComponentTypes)

    // One component archive to download (see ArchiveDownload).
    using DownloadItem = ArchiveDownload;

    // An empty engine: no configuration read, no variables, no privileged-helper client.
    PackageManagerCore();
    PackageManagerCore(qint64 magicmaker, const QList<OperationBlob> &ops,
                       const QString &datFileName = QString(), const QString &socketName = QString(),
                       const QString &key = QString(), Protocol::Mode mode = Protocol::Mode::Production,
                       const QHash<QString, QString> &params = QHash<QString, QString>(),
                       bool commandLineInstance = false);
    // As above, but the stored operations are read only when a road first needs them: listing and
    // searching never read them, and their sanity check is logged when they are read.
    PackageManagerCore(qint64 magicmaker, const StoredOperationsReader &readOperations,
                       const QString &datFileName, const QString &socketName, const QString &key,
                       Protocol::Mode mode, const QHash<QString, QString> &params, bool commandLineInstance);
    ~PackageManagerCore() override;

    // Modes
    void setInstaller();
    void setUninstaller();
    void setUpdater();
    void setPackageManager();
    void setUserSetBinaryMarker(qint64 magicMarker);
    void setOfflineGenerator(bool offlineGenerator = true);
    void setPackageViewer();
    void setCommandLineInstance(bool commandLineInstance);
    Q_INVOKABLE bool isInstaller() const override;
    Q_INVOKABLE bool isUninstaller() const;
    Q_INVOKABLE bool isUpdater() const override;
    Q_INVOKABLE bool isPackageManager() const;
    Q_INVOKABLE bool isOfflineGenerator() const;
    Q_INVOKABLE bool isPackageViewer() const override;
    Q_INVOKABLE bool isUserSetBinaryMarker() const;
    Q_INVOKABLE bool isCommandLineInstance() const override;
    Q_INVOKABLE bool isCommandLineDefaultInstall() const;
    bool isMaintainer() const override;
    Q_INVOKABLE bool isOfflineOnly() const override;

    // Status
    Status status() const;
    QString error() const;
    bool finishedWithSuccess() const;
    void reset();

    // Where the road of the run is. Until its commit point a cancel takes the road back; from the
    // commit point on (for a removal of everything: from its start, as it cannot be taken back) the
    // road runs to its end.
    enum class RoadPhase { None, Running, Committed, Ended };
    RoadPhase roadPhase() const;
    // Cancels the whole run, as a signal asks: a road before its commit point is interrupted and
    // rolled back, no road starts any more and console questions get no answer. Main thread.
    void cancelRun();
    bool isRunCanceled() const;

    // Values and variables
    Q_INVOKABLE QString value(const QString &key, const QString &defaultValue = QString(),
                              int format = 0) const override;
    Q_INVOKABLE QStringList values(const QString &key, const QStringList &defaultValue = QStringList()) const;
    Q_INVOKABLE QString key(const QString &value) const override;
    Q_INVOKABLE bool containsValue(const QString &key) const override;
    // Stores value with its placeholders replaced; emits valueChanged only on a change.
    Q_INVOKABLE void setValue(const QString &key, const QString &value) override;
    // The names of the run's variables (configuration keys not included).
    QStringList variableKeys() const override;

    QString replaceVariables(const QString &str) const override;
    QByteArray replaceVariables(const QByteArray &str) const;
    QStringList replaceVariables(const QStringList &str) const override;

    const Settings &settings() const override;
    Settings &settings() override;

    // Script services
    Q_INVOKABLE QString environmentVariable(const QString &name) const;
    Q_INVOKABLE static bool versionMatches(const QString &version, const QString &requirement);
    Q_INVOKABLE static QString findLibrary(const QString &name, const QStringList &paths = QStringList());
    Q_INVOKABLE static QString findPath(const QString &name, const QStringList &paths = QStringList());
    Q_INVOKABLE bool executeDetached(const QString &program, const QStringList &arguments = QStringList(),
                                     const QString &workingDirectory = QString()) const;
    Q_INVOKABLE bool isProcessRunning(const QString &name) const override;
    Q_INVOKABLE bool fileExists(const QString &filePath) const;
    Q_INVOKABLE bool directoryWritable(const QString &path) const;
    Q_INVOKABLE QString toNativeSeparators(const QString &path) const;
    Q_INVOKABLE QString fromNativeSeparators(const QString &path) const;

    // Process and file services
    Q_INVOKABLE QList<QVariant> execute(const QString &program, const QStringList &arguments = QStringList(),
                                        const QString &stdIn = QString(),
                                        const QString &stdInCodec = QLatin1String("latin1"),
                                        const QString &stdOutCodec = QLatin1String("latin1")) const;
    Q_INVOKABLE bool killProcess(const QString &absoluteFilePath) const;
    Q_INVOKABLE QString readFile(const QString &filePath, const QString &codecName) const;
    Q_INVOKABLE QString readConsoleLine(const QString &title = QString(), qint64 maxlen = 0) const;
    Q_INVOKABLE bool isFileExtensionRegistered(const QString &extension) const;
    bool checkAvailableSpace(QString &message) const;

    // Automatic answers
    Q_INVOKABLE void autoAcceptMessageBoxes();
    Q_INVOKABLE void autoRejectMessageBoxes();
    Q_INVOKABLE void acceptMessageBoxDefaultButton();
    Q_INVOKABLE void setMessageBoxAutomaticAnswer(const QString &identifier, int button);
    Q_INVOKABLE void setFileDialogAutomaticAnswer(const QString &identifier, const QString &value);
    Q_INVOKABLE void removeFileDialogAutomaticAnswer(const QString &identifier);
    Q_INVOKABLE bool containsFileDialogAutomaticAnswer(const QString &identifier) const;
    QHash<QString, QString> fileDialogAutomaticAnswers() const override;
    Q_INVOKABLE void setAutoAcceptLicenses();
    void setAutoConfirmCommand();

    // Process-wide options
    static bool virtualComponentsVisible();
    static void setVirtualComponentsVisible(bool visible);
    static QFont virtualComponentsFont();
    static void setVirtualComponentsFont(const QFont &font);
    static bool noForceInstallation();
    static void setNoForceInstallation(bool value);
    static bool noDefaultInstallation();
    static void setNoDefaultInstallation(bool value);
    static bool createLocalRepositoryFromBinary();
    static void setCreateLocalRepositoryFromBinary(bool create);
    static int maxConcurrentOperations();
    static void setMaxConcurrentOperations(int count);

    // Per-run options
    void setCheckAvailableSpace(bool check);
    bool needsHardRestart() const;
    void setNeedsHardRestart(bool needsHardRestart = true);
    bool foundEssentialUpdate() const override;
    void setFoundEssentialUpdate(bool foundEssentialUpdate = true);
    Q_INVOKABLE void setDependsOnLocalInstallerBinary();
    Q_INVOKABLE bool localInstallerBinaryUsed();
    bool isVerbose() const;
    void setVerbose(bool on);

    // Paths and lists of the run
    Q_INVOKABLE void setOmbrixBaseBinary(const QString &path);
    QString ombrixBaseBinary() const override;
    void setOfflineBaseBinary(const QString &path);
    QString installerBinaryPath() const;
    QString maintenanceToolName() const;
    void setOfflineBinaryName(const QString &name);
    QString offlineBinaryName() const;
    QMap<QString, ZelUpdater::LocalPackage> localInstalledPackages() override;
    QList<ZelUpdater::Update *> remotePackages();
    // Files to delete when the maintenance tool next starts.
    void addFilesForDelayedDeletion(const QStringList &files) override;
    QStringList filesForDelayedDeletion() const;
    Q_INVOKABLE void setAllowedRunningProcesses(const QStringList &processes);
    Q_INVOKABLE QStringList allowedRunningProcesses() const;
    void addResourcesForOfflineGeneration(const QString &rcPath);

    // Credentials of component downloads, kept out of the values scripts can read.
    void setDownloadCredentials(const QString &component, const QString &userName, const QString &password);
    QPair<QString, QString> downloadCredentials(const QString &component) const;

    // Component queries
    QList<Component *> components(ComponentTypes mask, const QString &regexp = QString()) const;
    Component *componentByName(const QString &identifier) const override;
    static Component *componentByName(const QString &identifier, const QList<Component *> &components);
    static void parseNameAndVersion(const QString &requirement, QString *name, QString *version);
    static QStringList parseNames(const QStringList &requirements);
    static QString checkableName(const QString &name);
    void appendRootComponent(Component *component);
    void appendUpdaterComponent(Component *component);
    QList<Component *> dependees(const Component *component) const override;
    QStringList localDependenciesToComponent(const Component *component) const override;
    bool isDependencyForRequestedComponent(const Component *component) const override;
    QList<Component *> componentsMarkedForInstallation() const;

    // Calculation
    Q_INVOKABLE bool calculateComponentsToInstall() const;
    Q_INVOKABLE bool calculateComponentsToUninstall() const;
    Q_INVOKABLE bool recalculateAllComponents();
    QList<Component *> orderedComponentsToInstall() const override;
    QList<Component *> componentsToUninstall() const;
    QString componentsToInstallError() const;
    QString componentsToUninstallError() const;
    QString installReason(Component *component) const;
    QString uninstallReason(Component *component) const;
    QString componentResolveReasons() const;
    Q_INVOKABLE void selectComponent(const QString &id);
    Q_INVOKABLE void deselectComponent(const QString &id);
    void restoreCheckState();
    void createLocalDependencyHash(const QString &component, const QString &dependencies) const override;
    void createAutoDependencyHash(const QString &component, const QString &oldDependencies,
                                  const QString &newDependencies) const override;
    ComponentModel *componentModel(PackageManagerCore *core, const QString &objectName) const;
    ComponentModel *defaultComponentModel() const;
    ComponentModel *updaterComponentModel() const;
    quint64 size(Component *component, const QString &key) const;
    Q_INVOKABLE quint64 requiredDiskSpace() const;
    Q_INVOKABLE quint64 requiredTemporaryDiskSpace() const;

    // Licenses
    void addLicenseItem(const QHash<QString, QVariantMap> &licenses);
    QHash<QString, QMap<QString, QString>> sortedLicenses();
    // The collected licenses as (name, text) in the order they are shown: priorities compared as
    // text, the greatest first; names within a priority without regard to case.
    QList<QPair<QString, QString>> orderedLicenses();
    void clearLicenses();

    // The record of one tree fetch, handed to the assembly steps below. Holds no ownership.
    struct Data
    {
        ZelUpdater::Update *currentUpdate = nullptr;
        QHash<QString, Component *> *componentTable = nullptr;
        const QMap<QString, ZelUpdater::LocalPackage> *installedTable = nullptr;
        QHash<Component *, QStringList> replacesByComponent;
    };

    // Fetching the component tree and the headless commands
    bool fetchPackagesTree(const QList<ZelUpdater::Update *> &remotes,
                           const QMap<QString, ZelUpdater::LocalPackage> installed);
    bool fetchAllPackages(const QList<ZelUpdater::Update *> &remotes,
                          const QMap<QString, ZelUpdater::LocalPackage> &installed);
    bool fetchUpdaterPackages(const QList<ZelUpdater::Update *> &remotes,
                              const QMap<QString, ZelUpdater::LocalPackage> &installed);
    // Tree assembly steps of a fetch
    bool updateComponentData(Data &data, Component *component);
    void storeReplacedComponents(QHash<QString, Component *> &components, const Data &data,
                                 QMap<QString, QString> *treeNames = nullptr);
    void createAutoTreeNames(QHash<QString, Component *> &components,
                             const QMap<QString, QString> &treeNames);
    void updateDisplayVersions(const QString &displayKey);
    static QString findDisplayVersion(const QString &componentName,
                                      const QHash<QString, Component *> &components,
                                      const QString &versionKey, QSet<QString> &visited);
    bool fetchLocalPackagesTree();
    bool fetchRemotePackagesTree(const QStringList &components = QStringList());
    bool fetchCompressedPackagesTree();
    bool loadComponentScripts(const QList<Component *> &components, bool loadPostLoadScript = false);
    void listInstalledPackages(const QString &regexp = QString());
    bool listAvailablePackages(const QString &regexp = QString(),
                               const QHash<QString, QString> &filters = QHash<QString, QString>());
    Status updateComponentsSilently(const QStringList &componentsToUpdate);
    Status installSelectedComponentsSilently(const QStringList &components);
    Status installDefaultComponentsSilently();
    Status uninstallComponentsSilently(const QStringList &components);
    Status removeInstallationSilently();
    Status createOfflineInstaller(const QStringList &componentsToAdd);
    Status clearLocalCacheSilently();

    // Page requests
    Q_INVOKABLE bool addWizardPage(Ombrix::Component *component, const QString &name, int page);
    Q_INVOKABLE bool removeWizardPage(Ombrix::Component *component, const QString &name) override;
    Q_INVOKABLE bool addWizardPageItem(Ombrix::Component *component, const QString &name, int page,
                                       int position = 100);
    Q_INVOKABLE bool removeWizardPageItem(Ombrix::Component *component, const QString &name) override;
    Q_INVOKABLE bool setDefaultPageVisible(int page, bool visible);
    Q_INVOKABLE void setValidatorForCustomPage(Ombrix::Component *component, const QString &name,
                                               const QString &callbackName);

    // Repositories from the command line
    Q_INVOKABLE void setTemporaryRepositories(const QStringList &repositories, bool replace = false,
                                              bool compressed = false);
    Q_INVOKABLE void addUserRepositories(const QStringList &repositories);

    // Access rights and target directory
    Q_INVOKABLE bool gainAdminRights() override;
    Q_INVOKABLE void dropAdminRights() override;
    QString targetDirWarning(const QString &targetDirectory) const;
    bool installationAllowedToDirectory(const QString &targetDirectory);

    // Operations
    // Backs up, performs and, when performing fails, undoes one operation at once; nothing recorded.
    Q_INVOKABLE bool performOperation(const QString &name, const QStringList &arguments);
    Q_INVOKABLE bool operationExists(const QString &name);
    // The run as its operations see it (see OperationHost).
    bool isFailedOrCanceled() const override;
    QMetaObject::Connection connectFailedOrCanceled(QObject *context, std::function<void()> stopped) override;
    QVariant installerValue() const override;
    // Undoes this run's operations, last first, whatever each undo returns; never throws.
    void rollBackInstallation();
    // Fetches the archives that are not in the payload; the number fetched. Throws Ombrix::Error.
    int downloadNeededArchives(double partProgressSize);

    // Maintenance tool
    void writeMaintenanceTool();
    void writeMaintenanceConfigFiles();
    void disableWriteMaintenanceTool(bool disable = true);
    void commitSessionOperations();

    // Script engines, GUI object and proxies
    ScriptEngine *componentScriptEngine() const override;
    bool hasComponentScriptEngine() const override;
    ScriptEngine *controlScriptEngine() const;
    void setGuiObject(QObject *gui);
    QObject *guiObject() const override;
    PackageManagerProxyFactory *proxyFactory() const override;
    void setProxyFactory(PackageManagerProxyFactory *factory) override;
    bool clearLocalCache(QString *error = nullptr);
    bool resetLocalCache(bool init = false);

    // What the components ask of their run beyond the calls above (see ComponentHost).
    PackageManagerCore *packageManagerCore() override;
    OperationHost *operationHost() override;
    QObject *hostObject() override;
    QList<Component *> rootComponents() const override;
    QList<Component *> allComponents(const QString &regexp) const override;
    void announceUnstableComponent(const QString &type, const QString &errorMessage,
                                   const QString &component) override;
    QMetaObject::Connection connectGuiObjectChanged(QObject *context,
                                                    const std::function<void(QObject *)> &slot) override;

    // What the repository jobs ask of the run (RepositoryHost)
    RepositorySettings repositorySettings() const override;
    void storeChangedRepositories(bool mayGainAdminRights) override;
    DownloadComponent downloadComponent(const QString &name) const override;
    bool askToRetryDownload(const QString &identifier, const QString &title, const QString &text) override;

public slots:
    bool runInstaller();
    bool runUninstaller();
    bool runPackageUpdater();
    bool runOfflineGenerator();
    bool run();
    void setCanceled();
    void interrupt();
    void languageChanged();
    void cancelMetaInfoJob();
    void setCompleteUninstallation(bool complete);
    void componentsToInstallNeedsRecalculation();
    void clearComponentsToInstallCalculated();
    void networkSettingsChanged();

signals:
    void aboutCalculateComponentsToInstall() const;
    void finishedCalculateComponentsToInstall() const;
    void aboutCalculateComponentsToUninstall() const;
    void finishedCalculateComponentsToUninstall() const;
    void componentAdded(Ombrix::Component *comp);
    void rootComponentsAdded(QList<Ombrix::Component *> components);
    void updaterComponentsAdded(QList<Ombrix::Component *> components);
    void valueChanged(const QString &key, const QString &value);
    void statusChanged(Ombrix::PackageManagerCore::Status status);
    void defaultTranslationsLoadedForLanguage(QLocale::Language lang);
    void currentPageChanged(int page);
    void finishButtonClicked();
    void setAutomatedPageSwitchEnabled(bool request);
    void metaJobProgress(int progress);
    void metaJobTotalProgress(int progress);
    void metaJobInfoMessage(const QString &message);
    void startAllComponentsReset();
    void finishAllComponentsReset(const QList<Ombrix::Component *> &rootComponents);
    void startUpdaterComponentsReset();
    void finishUpdaterComponentsReset(const QList<Ombrix::Component *> &componentsWithUpdates);
    void componentsRecalculated();
    void installationStarted();
    void installationInterrupted();
    // Every road's last signal, after its own finished signal.
    void roadEnded();
    void installationFinished();
    void updateFinished();
    void uninstallationStarted();
    void uninstallationFinished();
    void offlineGenerationStarted();
    void offlineGenerationFinished();
    void titleMessageChanged(const QString &title);
    void downloadArchivesFinished();
    void wizardPageInsertionRequested(QWidget *widget, Ombrix::PackageManagerCore::WizardPage page);
    void wizardPageRemovalRequested(QWidget *widget);
    void wizardWidgetInsertionRequested(QWidget *widget, Ombrix::PackageManagerCore::WizardPage page,
                                        int position);
    void wizardWidgetRemovalRequested(QWidget *widget);
    void wizardPageVisibilityChangeRequested(bool visible, int page);
    void setValidatorForCustomPageRequested(Ombrix::Component *component, const QString &name,
                                            const QString &callbackName);
    void coreNetworkSettingsChanged();
    void guiObjectChanged(QObject *gui);
    void unstableComponentFound(const QString &type, const QString &errorMessage, const QString &component);
    void installerBinaryMarkerChanged(qint64 magicMarker);

private:
    Q_DISABLE_COPY(PackageManagerCore)
    friend class PackageManagerCorePrivate;

    void logOperationsSanityCheck();
    // Waits, running the events, until standard input can be read; false when the run was canceled.
    bool waitForConsoleInput() const;
    void setUpCore(const QHash<QString, QString> &params, const QString &socketName, const QString &key,
                   Protocol::Mode mode, bool commandLineInstance);
    void showWriteError(const QString &text);
    Status failedFetchStatus();
    enum class BoxKind { Critical, Warning };
    // Asks through the message-box handler; returns the chosen standard button.
    int askUser(BoxKind kind, const QString &identifier, const QString &title, const QString &text,
                int buttons, int defaultButton) const;
    static void resetVirtualComponentsFont();
    void addInstalledComponent(QHash<QString, Component *> &components,
                               const QMap<QString, QString> &remoteTreeNames,
                               QMap<QString, QString> &treeNames, const ZelUpdater::LocalPackage &package);
    QWidget *userInterfaceWidget(Component *component, const QString &name) const;

    // Not const: the destructor ends the engine before the privileged-helper client.
    std::unique_ptr<PackageManagerCorePrivate> d_ptr;
    QHash<QString, QString> m_fileDialogAutomaticAnswers;
};

} // namespace Ombrix

Q_DECLARE_OPERATORS_FOR_FLAGS(Ombrix::PackageManagerCore::ComponentTypes)

#endif // OMBRIX_PACKAGEMANAGERCORE_H
