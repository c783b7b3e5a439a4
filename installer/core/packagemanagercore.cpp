/*
 * Drives an installation run as a front over the private object in d_ptr, which holds the state
 * and runs the roads. A marker gives the mode, a supplement refines it to offline generator or
 * package viewer, and run() picks the road from them. Operations of the current run are kept apart
 * from earlier ones until commitSessionOperations() joins the lists; writeMaintenanceTool() saves
 * both. Outside updater mode, setUpCore() prepares the client for elevated rights, which the
 * destructor shuts down only after the log is written and the private object is gone.
 */
#include "packagemanagercore.h"

#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "errors.h"
#include "globals.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "maintenancetoolfiles.h"
#include "messageboxhandler.h"
#include "packagemanagercore_p.h"
#include "packagemanagerproxyfactory.h"
#include "progresscoordinator.h"
#include "remoteclient.h"
#include "repository.h"
#include "scopedadminrights.h"
#include "settings.h"
#include "undotrash.h"
#include "updateoperationfactory.h"
#include "verbosewriteradminoutput.h"

#include <QDir>
#include <QFont>
#include <QSet>

namespace Ombrix {

namespace {

// Registration lets these types travel through queued signals and QVariant. The names are given in
// full because Qt looks the types up by text. Registering again is harmless, so each constructor
// path may call this.
void registerCoreMetaTypes()
{
    Repository::registerMetaType();
    qRegisterMetaType<Ombrix::PackageManagerCore::Status>("Ombrix::PackageManagerCore::Status");
    qRegisterMetaType<Ombrix::PackageManagerCore::WizardPage>("Ombrix::PackageManagerCore::WizardPage");
}

} // namespace

// Leaves out setUpCore(): no parameters are applied, and neither the authorization question nor
// the rights client is set up.
PackageManagerCore::PackageManagerCore()
    : d_ptr(new PackageManagerCorePrivate(this))
{
    registerCoreMetaTypes();
}

// The lambda holds its own copy of the list, so the reader stays valid after the caller's argument
// is gone.
PackageManagerCore::PackageManagerCore(qint64 magicmaker, const QList<OperationBlob> &ops,
                                       const QString &datFileName, const QString &socketName,
                                       const QString &key, Protocol::Mode mode,
                                       const QHash<QString, QString> &params, bool commandLineInstance)
    : d_ptr(new PackageManagerCorePrivate(
        this, magicmaker, [ops] { return ops; }, datFileName))
{
    setUpCore(params, socketName, key, mode, commandLineInstance);
    // The result is not used here. The call makes the operations be asked for during construction,
    // whereas the constructor that takes a reader leaves that to later callers such as
    // writeMaintenanceTool().
    d_func()->storedOperations();
}

PackageManagerCore::PackageManagerCore(qint64 magicmaker, const StoredOperationsReader &readOperations,
                                       const QString &datFileName, const QString &socketName,
                                       const QString &key, Protocol::Mode mode,
                                       const QHash<QString, QString> &params, bool commandLineInstance)
    : d_ptr(new PackageManagerCorePrivate(this, magicmaker, readOperations, datFileName))
{
    setUpCore(params, socketName, key, mode, commandLineInstance);
}

void PackageManagerCore::setUpCore(const QHash<QString, QString> &params, const QString &socketName,
                                   const QString &key, Protocol::Mode mode, bool commandLineInstance)
{
    // Set ahead of initialize(), so that the flag is already in place while the private object
    // sets itself up.
    setCommandLineInstance(commandLineInstance);
    registerCoreMetaTypes();

    Q_D(PackageManagerCore);
    d->initialize(params);

    // Lets the client ask the user without knowing the message box types: buttons go in and the
    // answer comes back as plain integers. The lambda captures nothing, so it does not depend on
    // the lifetime of this core.
    RemoteClient::setAuthorizationQuestion([](const QString &identifier, const QString &title,
                                              const QString &text, int buttons, int defaultButton) {
        return int(MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(), identifier, title,
                                               text, QMessageBox::StandardButtons(buttons),
                                               QMessageBox::StandardButton(defaultButton)));
    });
    // The mode is tested here once, so it has to be known by now; switching the mode later does
    // not initialize the client.
    if (!isUpdater()) {
        AdminRightsProvider *rights = AdminRightsProvider::instance();
        rights->init(socketName, key, mode, Protocol::StartAs::SuperUser);
        rights->setAuthorizationFallbackDisabled(settings().disableAuthorizationFallback());
    }

    connect(this, &PackageManagerCore::metaJobProgress, ProgressCoordinator::instance(),
            &ProgressCoordinator::printProgressPercentage);
    connect(this, &PackageManagerCore::metaJobInfoMessage, ProgressCoordinator::instance(),
            &ProgressCoordinator::printProgressMessage);
}

PackageManagerCore::~PackageManagerCore()
{
    Q_D(PackageManagerCore);
    // Read while the private object still exists, since both the mode and the status come from it.
    const bool canceledInstaller = isInstaller() && status() == Canceled;
    VerboseWriter *log = VerboseWriter::instance();
    // Without a target directory there is no place for the log: never the working directory.
    const QString targetDir = value(QStringLiteral("TargetDir"));
    if (log && !isUninstaller() && !canceledInstaller && d->m_magicBinaryMarker != 0
        && !targetDir.isEmpty()) {
        // With TargetDir "/opt/app" and no LogFileName the log goes to
        // "/opt/app/InstallationLog.txt". A relative name is resolved against the target
        // directory, while an absolute one is taken as it is.
        const QString logName = value(QStringLiteral("LogFileName"), QStringLiteral("InstallationLog.txt"));
        log->setFileName(QDir(targetDir).absoluteFilePath(logName));
        // Where the user cannot write into the target directory, the helper writes the log of a run
        // that changed the installation; the engine is still whole, for the rights are gained on this
        // core. A run that changed nothing, or was refused the rights already, never asks for them
        // on its way out: its log is written only where the user may write.
        const AdminRightsProvider *rights = AdminRightsProvider::instance();
        const bool mayUseRights
            = rights->isActive() || (d->m_installationChanged && !d->m_adminRightsRefused);
        // No exception may leave a destructor, as that would end the program, and the teardown
        // below has to run even when the log cannot be written.
        try {
            PlainVerboseWriterOutput output;
            if (!log->flush(&output) && mayUseRights) {
                VerboseWriterAdminOutput adminOutput(this);
                log->flush(&adminOutput);
            }
        } catch (...) {
            // The log is best effort at the end of a run.
        }
    }
    // Components ask the core to drop their wizard pages as they go, so they go while it is whole.
    d->clearAllComponentLists();
    d->clearUpdaterComponentLists();
    d->releaseMetadataJob();
    // The engine goes before the helper client, which may still serve its clean-up.
    d_ptr.reset();
    if (AdminRightsProvider *rights = AdminRightsProvider::instance()) {
        rights->setActive(false);
        rights->shutdown();
    }
    // d_ptr is empty by now, so whatever runs from here on has to do without the private object.
    resetVirtualComponentsFont();
}

// Compares the installed packages with the components named by the recorded operations and only
// logs the result. With packages A and B installed and operations for B and C, A is missing its
// operations and those of C are orphaned. Operations of the current run count only after
// commitSessionOperations() has moved them to the old list.
void PackageManagerCore::logOperationsSanityCheck()
{
    Q_D(PackageManagerCore);
    const QStringList installed = d->m_localPackageHub->packageNames();
    const QSet<QString> installedSet(installed.cbegin(), installed.cend());
    QSet<QString> operationComponents;
    for (Operation *operation : qAsConst(d->m_performedOperationsOld)) {
        // Operations that name no component belong to no package and stay out of the comparison.
        if (operation->hasValue(QStringLiteral("component")))
            operationComponents.insert(operation->value(QStringLiteral("component")).toString());
    }
    // subtract() changes the set it is called on, so each difference works on a copy and the two
    // originals remain usable for the other one.
    const QSet<QString> missing = QSet<QString>(installedSet).subtract(operationComponents);
    const QSet<QString> orphaned = QSet<QString>(operationComponents).subtract(installedSet);
    if (missing.isEmpty() && orphaned.isEmpty()) {
        qCDebug(lcInstallerInstallLog) << "Operations sanity check succeeded.";
        return;
    }
    qCritical() << "Operations missing for installed packages" << missing.values();
    qCritical() << "Orphaned operations" << orphaned.values();
    qCritical() << "Your installation seems to be corrupted. Please consider re-installing from scratch, "
                   "remove the packages from components.xml which operations are missing, "
                   "or reinstall the packages.";
}

// Modes

void PackageManagerCore::setInstaller()
{
    Q_D(PackageManagerCore);
    d->m_magicBinaryMarker = InstallerMarker;
    emit installerBinaryMarkerChanged(d->m_magicBinaryMarker);
}

void PackageManagerCore::setUninstaller()
{
    Q_D(PackageManagerCore);
    d->m_magicBinaryMarker = UninstallerMarker;
    emit installerBinaryMarkerChanged(d->m_magicBinaryMarker);
}

void PackageManagerCore::setUpdater()
{
    Q_D(PackageManagerCore);
    d->m_magicBinaryMarker = UpdaterMarker;
    // Cleared before the signal goes out, so that a directly connected slot asking for names does
    // not meet entries cached under the former mode.
    d->clearNameCache();
    emit installerBinaryMarkerChanged(d->m_magicBinaryMarker);
}

void PackageManagerCore::setPackageManager()
{
    Q_D(PackageManagerCore);
    d->m_magicBinaryMarker = PackageManagerMarker;
    d->clearNameCache();
    emit installerBinaryMarkerChanged(d->m_magicBinaryMarker);
}

// Takes the marker as given and also records that it was chosen explicitly. The other mode setters
// change the marker but leave that record alone.
void PackageManagerCore::setUserSetBinaryMarker(qint64 magicMarker)
{
    Q_D(PackageManagerCore);
    d->m_magicBinaryMarker = magicMarker;
    d->m_userSetBinaryMarker = true;
    emit installerBinaryMarkerChanged(d->m_magicBinaryMarker);
}

// The supplement is 1 for the offline generator and 2 for the package viewer, and the mode marker
// itself stays as it is. Switching off clears only the value 1, so calling this with false on a
// package viewer leaves its 2 in place.
void PackageManagerCore::setOfflineGenerator(bool offlineGenerator)
{
    Q_D(PackageManagerCore);
    if (offlineGenerator)
        d->m_magicMarkerSupplement = 1;
    else if (d->m_magicMarkerSupplement == 1)
        d->m_magicMarkerSupplement = 0;
}

void PackageManagerCore::setPackageViewer()
{
    Q_D(PackageManagerCore);
    d->m_magicMarkerSupplement = 2;
}

void PackageManagerCore::setCommandLineInstance(bool commandLineInstance)
{
    Q_D(PackageManagerCore);
    d->m_commandLineInstance = commandLineInstance;
}

bool PackageManagerCore::isInstaller() const
{
    return d_func()->isInstaller();
}

bool PackageManagerCore::isUninstaller() const
{
    return d_func()->isUninstaller();
}

bool PackageManagerCore::isUpdater() const
{
    return d_func()->isUpdater();
}

bool PackageManagerCore::isPackageManager() const
{
    return d_func()->isPackageManager();
}

bool PackageManagerCore::isOfflineGenerator() const
{
    return d_func()->isOfflineGenerator();
}

bool PackageManagerCore::isPackageViewer() const
{
    return d_func()->isPackageViewer();
}

bool PackageManagerCore::isUserSetBinaryMarker() const
{
    return d_func()->m_userSetBinaryMarker;
}

bool PackageManagerCore::isCommandLineInstance() const
{
    return d_func()->m_commandLineInstance;
}

bool PackageManagerCore::isCommandLineDefaultInstall() const
{
    return d_func()->m_defaultInstall;
}

// The uninstaller is not included, so code guarded by this, such as the saving of the
// configuration in networkSettingsChanged(), does not run in that mode.
bool PackageManagerCore::isMaintainer() const
{
    return isPackageManager() || isUpdater();
}

bool PackageManagerCore::isOfflineOnly() const
{
    return d_func()->isOfflineOnly();
}

// Status

PackageManagerCore::Status PackageManagerCore::status() const
{
    return d_func()->m_status;
}

QString PackageManagerCore::error() const
{
    return d_func()->m_error;
}

bool PackageManagerCore::finishedWithSuccess() const
{
    // A pending maintenance tool says nothing about whether the run succeeded.
    return status() == Success;
}

// Takes back the outcome of the last run and values cached for it. The mode marker and the
// operation lists are kept, so the core goes on in the same mode with the same history.
void PackageManagerCore::reset()
{
    Q_D(PackageManagerCore);
    d->m_completeUninstall = false;
    d->m_needsHardRestart = false;
    d->m_status = Unfinished;
    d->m_ombrixBaseBinaryUnreplaced.clear();
    d->m_coreCheckedHash.clear();
}

void PackageManagerCore::setCanceled()
{
    Q_D(PackageManagerCore);
    // Until the metadata has been fetched, a job may still be running for it, and it is told to
    // stop before the status changes.
    if (!d->m_repoMetaInfoFetched)
        cancelMetaInfoJob();
    d->setStatus(Canceled);
}

void PackageManagerCore::interrupt()
{
    // The status is set before the signal, so directly connected slots already find the run
    // canceled.
    setCanceled();
    emit installationInterrupted();
}

PackageManagerCore::RoadPhase PackageManagerCore::roadPhase() const
{
    return d_func()->m_roadPhase;
}

void PackageManagerCore::cancelRun()
{
    // Set before interrupt(), so that slots of its signal can tell by isRunCanceled() that the run
    // was canceled this way. A plain interrupt() or setCanceled() does not set the flag.
    d_func()->m_runCanceled = true;
    interrupt();
}

bool PackageManagerCore::isRunCanceled() const
{
    return d_func()->m_runCanceled;
}

// Roads

bool PackageManagerCore::runInstaller()
{
    return d_func()->runInstaller();
}

bool PackageManagerCore::runUninstaller()
{
    return d_func()->runUninstaller();
}

bool PackageManagerCore::runPackageUpdater()
{
    return d_func()->runPackageUpdater();
}

bool PackageManagerCore::runOfflineGenerator()
{
    return d_func()->runOfflineGenerator();
}

bool PackageManagerCore::run()
{
    // Asked first because the offline generator is a supplement to a mode: the marker below it may
    // still name an ordinary mode, whose road would otherwise be taken. A marker that fits none of
    // the tests gives false and runs nothing.
    if (isOfflineGenerator())
        return runOfflineGenerator();
    if (isInstaller())
        return runInstaller();
    if (isUninstaller())
        return runUninstaller();
    if (isMaintainer())
        return runPackageUpdater();
    return false;
}

// Operations

bool PackageManagerCore::performOperation(const QString &name, const QStringList &arguments)
{
    // Runs a single operation by name, outside the recorded lists: it is destroyed on return and
    // not added to the session's operations, so a later rollback of the session does not include
    // it.
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    if (!factory.containsProduct(name))
        return false;
    const std::unique_ptr<Operation> operation(factory.create(name, this));
    if (!operation)
        return false;

    operation->setArguments(replaceVariables(arguments));
    // The backup has to come before the operation changes anything, as an undo may need the state
    // saved here.
    operation->backup();
    if (!PackageManagerCorePrivate::performOperationThreaded(operation.get())) {
        // A failed operation may have done part of its work, so it is undone at once. The caller
        // gets false whether or not the undo succeeds.
        PackageManagerCorePrivate::performOperationThreaded(operation.get(), Operation::Undo);
        return false;
    }
    return true;
}

bool PackageManagerCore::operationExists(const QString &name)
{
    return ZelUpdater::UpdateOperationFactory::instance().containsProduct(name);
}

// Maintenance tool

void PackageManagerCore::writeMaintenanceTool()
{
    Q_D(PackageManagerCore);
    if (d->m_disableWriteMaintenanceTool) {
        qCDebug(lcInstallerInstallLog()) << "Maintenance tool writing disabled.";
        // Without a tool the record alone is the installation's state.
        ScopedAdminRights rights(this, !directoryWritable(d->targetDir()));
        if (!d->m_localPackageHub->writeToDisk())
            qCritical() << "Error writing Maintenance Tool: " << d->m_localPackageHub->errorString();
        UndoTrash::discard(MaintenanceToolFiles::trash(d->maintenanceToolName()));
        return;
    }
    if (!d->m_needToWriteMaintenanceTool)
        return;
    try {
        // Writes the record with the tool and its data, in one commit.
        d->writeMaintenanceTool(d->storedOperations() + d->m_performedOperationsCurrentSession);
        // Reached only when the write did not throw. After a failure or a cancel the flag stays
        // set, so a later call tries again.
        d->m_needToWriteMaintenanceTool = false;
    } catch (const Error &error) {
        // Canceled before its commit point: nothing was written, and the road is taken back.
        if (d->m_status == Canceled)
            return;
        // A run whose maintenance tool or record could not be written did not succeed. The line with
        // what failed comes first: the status and the box then say nothing new.
        qCritical().noquote() << QLatin1String("Error writing Maintenance Tool: ") + error.messageText();
        d->setStatus(Failure, error.messageText());
        showWriteError(error.messageText());
    }
}

void PackageManagerCore::writeMaintenanceConfigFiles()
{
    d_func()->writeMaintenanceConfigFiles();
}

void PackageManagerCore::disableWriteMaintenanceTool(bool disable)
{
    // With this set, writeMaintenanceTool() saves only the package record and leaves the tool
    // itself unwritten.
    d_func()->m_disableWriteMaintenanceTool = disable;
}

void PackageManagerCore::commitSessionOperations()
{
    Q_D(PackageManagerCore);
    // Appending keeps the order of execution. The session list must be emptied afterwards, or the
    // next call would add the same operations a second time.
    d->m_performedOperationsOld += d->m_performedOperationsCurrentSession;
    d->m_performedOperationsCurrentSession.clear();
}

void PackageManagerCore::networkSettingsChanged()
{
    Q_D(PackageManagerCore);
    // A running fetch still uses the former settings, so it is stopped before the flags are
    // cleared. With the flags down, repositories and metadata no longer count as fetched and are
    // obtained again.
    cancelMetaInfoJob();
    d->m_repoFetched = false;
    d->m_repoMetaInfoFetched = false;
    d->m_updateSourcesAdded = false;

    if (isMaintainer()) {
        ScopedAdminRights rights(this, !directoryWritable(d->targetDir()));
        writeMaintenanceConfigFiles();
    }
    // The new proxies are handed out before the signal, so slots that start a download from it
    // already get them.
    d->handOutProxyFactory();
    emit coreNetworkSettingsChanged();
}

// Script engines, GUI object and proxies

ScriptEngine *PackageManagerCore::componentScriptEngine() const
{
    return d_func()->componentScriptEngine();
}

bool PackageManagerCore::hasComponentScriptEngine() const
{
    // Looks at the pointer alone instead of calling componentScriptEngine(), so the question has
    // no side effects.
    return d_func()->m_componentScriptEngine != nullptr;
}

ScriptEngine *PackageManagerCore::controlScriptEngine() const
{
    return d_func()->controlScriptEngine();
}

void PackageManagerCore::setGuiObject(QObject *gui)
{
    Q_D(PackageManagerCore);
    // Setting the same object again is silent. Any change is stored before the signal, so slots
    // calling guiObject() get the new object; passing null tells them that there is none.
    if (gui == d->m_guiObject)
        return;
    d->m_guiObject = gui;
    emit guiObjectChanged(gui);
}

QObject *PackageManagerCore::guiObject() const
{
    return d_func()->m_guiObject;
}

// The slot is called for later changes only, so a caller that also needs the present object has to
// read guiObject(). The connection ends when the context object is destroyed.
QMetaObject::Connection
PackageManagerCore::connectGuiObjectChanged(QObject *context, const std::function<void(QObject *)> &slot)
{
    return connect(this, &PackageManagerCore::guiObjectChanged, context, slot);
}

// The core serves as its own host for operations, which is why performOperation() passes itself to
// the factory. This and the next two accessors return the same object under different types.
OperationHost *PackageManagerCore::operationHost()
{
    return this;
}

PackageManagerCore *PackageManagerCore::packageManagerCore()
{
    return this;
}

QObject *PackageManagerCore::hostObject()
{
    return this;
}

// The factory in use is not handed out itself: callers get a clone of it, or a new default factory
// on each call when none is set.
PackageManagerProxyFactory *PackageManagerCore::proxyFactory() const
{
    Q_D(const PackageManagerCore);
    if (d->m_proxyFactory)
        return d->m_proxyFactory->clone();
    return new PackageManagerProxyFactory(this);
}

void PackageManagerCore::setProxyFactory(PackageManagerProxyFactory *factory)
{
    Q_D(PackageManagerCore);
    // Takes ownership and destroys the factory held before, so the caller must not delete the
    // argument. Passing null brings back the default factory of proxyFactory().
    d->m_proxyFactory.reset(factory);
    d->handOutProxyFactory();
}

void PackageManagerCore::cancelMetaInfoJob()
{
    d_func()->cancelMetaInfoJob();
}

bool PackageManagerCore::clearLocalCache(QString *error)
{
    return d_func()->clearLocalCache(error);
}

bool PackageManagerCore::resetLocalCache(bool init)
{
    return d_func()->resetLocalCache(init);
}

} // namespace Ombrix
