/*
 * Keeps the state behind a PackageManagerCore: the mode marker, the status, the paths of the
 * installation and the lists of operations. Paths are worked out on request from the mode, the
 * settings and the core's TargetDir value. Stored operations are read when first asked for and
 * turned into objects, which the engine owns and deletes at its end. Single steps go through
 * performOperationThreaded(), which runs them in a pool thread while the calling thread keeps
 * handling events. Status changes, road signals and metadata progress reach the outside as signals
 * of the core, through q_ptr.
 */
#include "packagemanagercore_p.h"

#include "interruptionpoint.h"

#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "componentmodel.h"
#include "filedownloaderfactory.h"
#include "globals.h"
#include "operationtracer.h"
#include "packagemanagerproxyfactory.h"
#include "remotefileengine.h"
#include "scriptengine.h"
#include "settings.h"
#include "updatefinder.h"
#include "updateoperationfactory.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QSettings>
#include <QTemporaryFile>
#include <QtConcurrent>

namespace Ombrix {

namespace {

// The engine keeps its metadata job for every fetch of the run; it knows its core from the start, so
// a core that is never initialised fetches too.
std::unique_ptr<MetadataJob> newMetadataJob(PackageManagerCore *core)
{
    // The unique_ptr owns the job, so the job must not delete itself after a fetch: the next fetch
    // would use a dangling pointer.
    auto job = std::make_unique<MetadataJob>();
    job->setAutoDelete(false);
    job->setPackageManagerCore(core);
    return job;
}

} // namespace

// Sets no reader for stored operations and connects no road signals; storedOperations() then
// simply returns the list in memory.
PackageManagerCorePrivate::PackageManagerCorePrivate(PackageManagerCore *core)
    : q_ptr(core)
    , m_localPackageHub(std::make_shared<ZelUpdater::LocalPackageHub>())
    , m_metadataJob(newMetadataJob(core))
    , m_remoteFileEngineHandler(std::make_unique<RemoteFileEngineHandler>())
{ }

// The reader is only kept here, not called, so constructing the engine reads no stored operations.
// An empty datFileName is allowed: the name is then derived from the settings when needed. Admin
// rights are noted once, as they are at the start.
PackageManagerCorePrivate::PackageManagerCorePrivate(PackageManagerCore *core, qint64 magicInstallerMaker,
                                                     const StoredOperationsReader &readOperations,
                                                     const QString &datFileName)
    : q_ptr(core)
    , m_magicBinaryMarker(magicInstallerMaker)
    , m_hasAdminRightsAtStart(AdminRightsProvider::instance()->hasAdminRights())
    , m_datFileName(datFileName)
    , m_localPackageHub(std::make_shared<ZelUpdater::LocalPackageHub>())
    , m_metadataJob(newMetadataJob(core))
    , m_remoteFileEngineHandler(std::make_unique<RemoteFileEngineHandler>())
{
    m_storedOperationsReader = readOperations;
    connectRoadSignals();
}

PackageManagerCorePrivate::~PackageManagerCorePrivate()
{
    clearAllComponentLists();
    clearUpdaterComponentLists();
    clearInstallerCalculator();
    clearUninstallerCalculator();
    // An operation must be in only one of these three lists, or it is deleted twice;
    // takeOwnedOperation() is what moves one out of the first.
    qDeleteAll(m_ownedOperations);
    qDeleteAll(m_performedOperationsOld);
    qDeleteAll(m_performedOperationsCurrentSession);
    delete m_updateFinder;
    // Children of the core, but they may call it while they go: they go while the engine exists.
    delete m_defaultModel;
    // Deleting a child also takes it out of its parent's list, so the core does not delete it
    // again.
    delete m_updaterModel;
    delete m_controlScriptEngine;
}

PackageManagerCorePrivate *PackageManagerCorePrivate::get(PackageManagerCore *core)
{
    return core->d_func();
}

// Reads on the first call and returns the live list, so callers can change it. If A and B were
// stored and C was committed before the read, the list becomes A, B, C. An exception from the
// reader passes through with the reader and the list unchanged.
QList<Operation *> &PackageManagerCorePrivate::storedOperations()
{
    if (!m_storedOperationsReader)
        return m_performedOperationsOld;
    // The reader stays until it succeeds: a failed read must not look like an empty installation.
    const QList<OperationBlob> blobs = m_storedOperationsReader();
    m_storedOperationsReader = nullptr;
    // Operations committed before the read came after the stored ones.
    m_performedOperationsOld = restoreStoredOperations(blobs) + m_performedOperationsOld;
    // Comes last, when the reader is cleared and the list is filled, so a request for the stored
    // operations made from here would get the finished list and not start another read.
    q_ptr->logOperationsSanityCheck();
    return m_performedOperationsOld;
}

// Operations that cannot be restored are logged and left out, the others keep their order: of
// three blobs with an unknown second name, the first and third come back. The result can thus be
// shorter than the input, and the caller owns its operations.
QList<Operation *> PackageManagerCorePrivate::restoreStoredOperations(const QList<OperationBlob> &operations)
{
    QList<Operation *> restored;
    restored.reserve(operations.size());
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    for (const OperationBlob &blob : operations) {
        Operation *operation
            = factory.containsProduct(blob.name) ? factory.create(blob.name, q_ptr) : nullptr;
        if (!operation) {
            qCWarning(lcInstallerInstallLog) << "Failed to load unknown operation" << blob.name;
            continue;
        }
        if (!operation->fromXml(blob.xmlText)) {
            qCWarning(lcInstallerInstallLog) << "Failed to load XML for operation" << blob.name;
            // Not in any list yet, so nothing else would delete it.
            delete operation;
            continue;
        }
        restored.append(operation);
    }
    return restored;
}

// Signals are connected to signals: the engine emits its own, and listeners need to know only the
// core.
void PackageManagerCorePrivate::connectRoadSignals()
{
    connect(this, &PackageManagerCorePrivate::installationStarted, q_ptr,
            &PackageManagerCore::installationStarted);
    connect(this, &PackageManagerCorePrivate::installationFinished, q_ptr,
            &PackageManagerCore::installationFinished);
    connect(this, &PackageManagerCorePrivate::uninstallationStarted, q_ptr,
            &PackageManagerCore::uninstallationStarted);
    connect(this, &PackageManagerCorePrivate::uninstallationFinished, q_ptr,
            &PackageManagerCore::uninstallationFinished);
    connect(this, &PackageManagerCorePrivate::offlineGenerationStarted, q_ptr,
            &PackageManagerCore::offlineGenerationStarted);
    connect(this, &PackageManagerCorePrivate::offlineGenerationFinished, q_ptr,
            &PackageManagerCore::offlineGenerationFinished);
}

// Mode and status

bool PackageManagerCorePrivate::isInstaller() const
{
    return m_magicBinaryMarker == InstallerMarker;
}

bool PackageManagerCorePrivate::isUninstaller() const
{
    return m_magicBinaryMarker == UninstallerMarker;
}

bool PackageManagerCorePrivate::isUpdater() const
{
    return m_magicBinaryMarker == UpdaterMarker;
}

bool PackageManagerCorePrivate::isPackageManager() const
{
    return m_magicBinaryMarker == PackageManagerMarker;
}

// This and isPackageViewer() look at the supplement, not the marker, so either can be true along
// with one of the four modes above, but never both at once.
bool PackageManagerCorePrivate::isOfflineGenerator() const
{
    return m_magicMarkerSupplement == 1;
}

bool PackageManagerCorePrivate::isPackageViewer() const
{
    return m_magicMarkerSupplement == 2;
}

// One file with offlineOnly set to true is enough; the second is consulted if the first does not
// say so.
bool PackageManagerCorePrivate::isOfflineOnly() const
{
    if (!isInstaller())
        return false;
    // Generated installers carry the file in their metadata tree; the old place is still read.
    for (const char *path : {":/metadata/config/config-internal.ini", ":/config/config-internal.ini"}) {
        // A file that does not exist reads as empty settings, so the default of false applies.
        const QSettings internal(QLatin1String(path), QSettings::IniFormat);
        if (internal.value(QStringLiteral("offlineOnly"), false).toBool())
            return true;
    }
    return false;
}

// The error text is replaced and logged even if the status stays the same, while statusChanged is
// emitted only for a real change. Failure with "a" followed by Failure with "b" logs both, leaves
// "b" as the error and emits once. An empty error clears the previous text.
void PackageManagerCorePrivate::setStatus(int status, const QString &error)
{
    m_error = error;
    // A failure ends the run: it is said as an error.
    if (!error.isEmpty() && status == PackageManagerCore::Failure)
        qCCritical(lcInstallerInstallLog).noquote() << error;
    else if (!error.isEmpty())
        qCWarning(lcInstallerInstallLog).noquote() << error;
    if (m_status == status)
        return;
    // Stored before the signal goes out, so that a listener asking for the status gets the new
    // one.
    m_status = PackageManagerCore::Status(status);
    emit q_ptr->statusChanged(m_status);
}

bool PackageManagerCorePrivate::statusCanceledOrFailed() const
{
    return m_status == PackageManagerCore::Canceled || m_status == PackageManagerCore::Failure;
}

QString PackageManagerCorePrivate::replaceVariables(const QString &str) const
{
    return m_data.replaceVariables(str);
}

QByteArray PackageManagerCorePrivate::replaceVariables(const QByteArray &str) const
{
    return m_data.replaceVariables(str);
}

// Paths

QString PackageManagerCorePrivate::targetDir() const
{
    return q_ptr->value(QStringLiteral("TargetDir"));
}

QString PackageManagerCorePrivate::configurationFileName() const
{
    return q_ptr->value(QStringLiteral("TargetConfigurationFile"), QStringLiteral("components.xml"));
}

QString PackageManagerCorePrivate::componentsXmlPath() const
{
    return toolFiles().record();
}

QString PackageManagerCorePrivate::installerBinaryPath() const
{
    return QCoreApplication::applicationFilePath();
}

// A running installer is not the tool itself, so the name comes from the settings; in the other
// modes the running program is the tool. The result is a full path: "/opt/demo" and "tool" give
// "/opt/demo/tool".
QString PackageManagerCorePrivate::maintenanceToolName() const
{
    const QString name
        = isInstaller() ? m_data.settings().maintenanceToolName() : QCoreApplication::applicationName();
    // Both values go in with one arg() call, so a "%2" inside the target directory is not taken
    // for a placeholder.
    return QStringLiteral("%1/%2").arg(targetDir(), name);
}

MaintenanceToolFiles PackageManagerCorePrivate::toolFiles() const
{
    // datFileName() as it would answer now, without fixing its name this early (the record's path
    // is asked for before the target directory is settled).
    const QString dataFile = m_datFileName.isEmpty()
        ? MaintenanceToolFiles::configuredDataFile(targetDir(), m_data.settings().maintenanceToolName())
        : m_datFileName;
    return MaintenanceToolFiles(maintenanceToolName(), configurationFileName(),
                                m_data.settings().maintenanceToolIniFile(), {dataFile});
}

// Without an OfflineBinaryName value, a program called setup gives "setup_offline-" followed by
// the current date as year-month-day, in the target directory.
QString PackageManagerCorePrivate::offlineBinaryName() const
{
    const QString defaultName = QCoreApplication::applicationName() + QLatin1String("_offline-")
        + QDate::currentDate().toString(Qt::ISODate);
    return QStringLiteral("%1/%2").arg(targetDir(),
                                       q_ptr->value(QStringLiteral("OfflineBinaryName"), defaultName));
}

// The first call fixes the name for the rest of the run, and a later change of the target
// directory no longer alters it. Call it only once that directory is settled; toolFiles() works
// out the name without storing it.
QString PackageManagerCorePrivate::datFileName()
{
    if (m_datFileName.isEmpty())
        m_datFileName
            = MaintenanceToolFiles::configuredDataFile(targetDir(), m_data.settings().maintenanceToolName());
    return m_datFileName;
}

// Tries it out by creating a file instead of reading permissions. The temporary file is removed
// when the object goes out of scope, and a missing directory counts as not writable.
bool PackageManagerCorePrivate::directoryWritable(const QString &path)
{
    QTemporaryFile tempFile(path + QLatin1String("/tempFile.XXXXXX"));
    return tempFile.open() && tempFile.isWritable();
}

void PackageManagerCorePrivate::handOutProxyFactory()
{
    ZelUpdater::FileDownloaderFactory::setProxyFactory(q_ptr->proxyFactory());
}

// Both script engines are made on first use, as children of the core.

ScriptEngine *PackageManagerCorePrivate::componentScriptEngine() const
{
    if (!m_componentScriptEngine)
        m_componentScriptEngine = new ScriptEngine(q_ptr);
    return m_componentScriptEngine;
}

ScriptEngine *PackageManagerCorePrivate::controlScriptEngine() const
{
    if (!m_controlScriptEngine)
        m_controlScriptEngine = new ScriptEngine(q_ptr);
    return m_controlScriptEngine;
}

// Process services

bool PackageManagerCorePrivate::isProcessRunning(const QString &name,
                                                 const QList<ZelUpdater::ProcessInfo> &processes)
{
    for (const ZelUpdater::ProcessInfo &process : processes) {
        // Without this, an empty name would match a process whose own name is empty.
        if (process.name.isEmpty())
            continue;
        const QFileInfo info(process.name);
        // A process "/opt/demo/tool.exe" is found by that path, by "tool.exe" and by "tool". The
        // base name ends at the first dot, so "my.tool.exe" is found by "my" but not by "my.tool".
        if (process.name == name || info.fileName() == name || info.baseName() == name)
            return true;
    }
    return false;
}

// Metadata job relays

void PackageManagerCorePrivate::infoMessage(Job *job, const QString &message)
{
    Q_UNUSED(job)
    emit q_ptr->metaJobInfoMessage(message);
}

void PackageManagerCorePrivate::infoProgress(Job *job, quint64 progress, quint64 total)
{
    // The total is not needed here, as totalProgress() passes one on in a signal of its own.
    Q_UNUSED(job)
    Q_UNUSED(total)
    emit q_ptr->metaJobProgress(int(progress));
}

void PackageManagerCorePrivate::totalProgress(quint64 total)
{
    emit q_ptr->metaJobTotalProgress(int(total));
}

// Operations run one by one

bool PackageManagerCorePrivate::performOperationThreaded(Operation *operation, Operation::OperationType type)
{
    // The automatic progress step does no work of its own: a hop to a pool thread would cost more
    // than the step, thousands of times over in a product of many components.
    if (operation->name() == QLatin1String("MinimumProgress"))
        return runOperation(operation, type);

    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    // Connected before the future is set, so that the finish cannot be missed. The queued quit()
    // lines up behind events already posted to this thread, which are therefore handled before the
    // loop ends.
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const QFuture<bool> future = QtConcurrent::run(&runOperation, operation, type);
    watcher.setFuture(future);
    // Also for a step that has already finished: its progress reports, queued before the finish,
    // are handled here while the operation still exists (the undo pass may delete it next).
    loop.exec();
    // The step has finished by now, so this does not wait; an exception thrown in the pool thread
    // is raised again here, in the caller's thread.
    return future.result();
}

// Runs one step in whichever thread calls it. A backup reports no result and counts as successful
// unless it throws; perform and undo pass on what the operation returns.
bool runOperation(Operation *operation, Operation::OperationType type)
{
    OperationTracer tracer(operation);
    switch (type) {
    case Operation::Backup:
        tracer.trace(QStringLiteral("backup"));
        operation->backup();
        return true;
    case Operation::Perform:
        tracer.trace(QStringLiteral("perform"));
        return operation->performOperation();
    case Operation::Undo:
        tracer.trace(QStringLiteral("undo"));
        // The result is held so that the interruption point is reached after the undo and before
        // the caller learns of it. A case added below would jump past this initialisation, which
        // C++ rejects, so this one would then need braces.
        const bool undone = operation->undoOperation();
        interruptionPoint("undone");
        return undone;
    }
    // Reached only for a type without a case above, which thus counts as a failed step.
    return false;
}

} // namespace Ombrix
