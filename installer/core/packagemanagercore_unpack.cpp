// Unpacking and installing the components of the installation and update roads.

#include "component.h"
#include "componentkeys.h"
#include "concurrentoperationrunner.h"
#include "downloadarchivesjob.h"
#include "errors.h"
#include "globals.h"
#include "localpackagehub.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scopedadminrights.h"
#include "updateoperationfactory.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>

namespace Ombrix {

namespace {

QString operationFailureText(Operation *operation)
{
    return QStringLiteral("\"%1\" with arguments \"%2\" failed: %3")
        .arg(operation->name(), operation->arguments().join(QLatin1String("; ")), operation->errorString());
}

bool isRecordable(const Operation *operation)
{
    return operation->error() > Operation::InvalidArguments;
}

// The unpacked operations stop telling the journal their state once the unpacking has ended.
void stopWatching(const QList<Operation *> &operations)
{
    for (Operation *operation : operations)
        operation->setStateObserver({});
}

} // namespace

void PackageManagerCorePrivate::unpackAndInstallComponents(const QList<Component *> &components,
                                                           double progressOperationSize,
                                                           DownloadArchivesJob *downloads)
{
    m_componentsInRun = components;
    if (downloads)
        unpackComponentsWhileDownloading(components, progressOperationSize, downloads);
    else
        unpackComponents(components, progressOperationSize);
    // What was recorded before the components install; each adds its own while it installs.
    const QSet<Operation *> recorded(m_performedOperationsCurrentSession.cbegin(),
                                     m_performedOperationsCurrentSession.cend());
    int installed = 0;
    for (Component *component : components) {
        installComponent(component, progressOperationSize, &recorded);
        ++installed;
        ProgressCoordinator::instance()->emitAdditionalProgressStatus(
            tr("%1 of %2 components installed.").arg(installed).arg(components.count()));
    }
    ProgressCoordinator::instance()->emitAdditionalProgressStatus(tr("All components installed."));
}

void PackageManagerCorePrivate::unpackComponents(const QList<Component *> &components,
                                                 double progressOperationSize)
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Preparing to unpack components..."));
    ScopedAdminRights rights(q_ptr);
    const bool roadRightsHeld = roadHoldsRights();
    auto gainIfNeeded = [&](Operation *operation) {
        if (!roadRightsHeld && operation->value(QStringLiteral("admin")).toBool())
            rights.gain();
    };

    QList<Operation *> unpackOperations;
    quint64 totalSize = 0;
    for (Component *component : components) {
        const QList<Operation *> operations = component->operations(Operation::Unpack);
        if (!component->operationsCreatedSuccessfully())
            throw uncreatedOperationsError(component);
        for (Operation *operation : operations) {
            if (statusCanceledOrFailed())
                throw Error(tr("Installation canceled by user"));
            unpackOperations.append(operation);
            totalSize += operation->sizeHint();
            gainIfNeeded(operation);
        }
    }

    // Each extraction notes in the road's journal what it may write before it writes it, from its
    // own thread: a start after a kill finds what every extraction in flight wrote.
    const auto unwatch = qScopeGuard([&unpackOperations] { stopWatching(unpackOperations); });
    for (Operation *operation : qAsConst(unpackOperations)) {
        const double share = totalSize == 0 ? progressOperationSize
                                            : double(operation->sizeHint()) / double(totalSize)
                * unpackOperations.count() * progressOperationSize;
        connectOperationToInstaller(operation, share);
        connectOperationCallMethodRequest(operation);
        watchOutsideEffects(operation);
    }

    ConcurrentOperationRunner runner(&unpackOperations, Operation::Backup);
    runner.setMaxThreadCount(PackageManagerCore::maxConcurrentOperations());
    connect(q_ptr, &PackageManagerCore::installationInterrupted, &runner, &ConcurrentOperationRunner::cancel);
    // After a cancel the runner reports every operation as failed, also one that ran to its end. One
    // whose backup began may have moved files aside, also when a cancel kept its extraction from
    // starting, and one whose extraction began may have written files: the rollback must see each.
    QSet<Operation *> started;
    connect(&runner, &ConcurrentOperationRunner::operationStarted, this,
            [&started](Operation *operation) { started.insert(operation); });
    connect(
        &runner, &ConcurrentOperationRunner::progressChanged, coordinator,
        [coordinator](int completed, int total) {
            coordinator->emitAdditionalProgressStatus(
                tr("%1 of %2 operations completed.").arg(completed).arg(total));
        },
        Qt::DirectConnection);
    connect(
        &runner, &ConcurrentOperationRunner::finished, coordinator,
        [coordinator] { coordinator->emitAdditionalProgressStatus(QString()); }, Qt::DirectConnection);

    const QHash<Operation *, bool> backupResults = runner.run();
    for (auto it = backupResults.cbegin(); it != backupResults.cend(); ++it) {
        if (m_status == PackageManagerCore::Canceled)
            break;
        // Told, not warned of: the extraction that follows meets the same archive and reports its
        // failure as the error it is.
        if (!it.value() || it.key()->error() != Operation::NoError)
            qCDebug(lcInstallerInstallLog()).noquote()
                << "Backup of operation" << operationFailureText(it.key());
        else
            gainIfNeeded(it.key());
    }
    if (statusCanceledOrFailed()) {
        for (Operation *operation : qAsConst(unpackOperations)) {
            if (started.contains(operation))
                m_performedOperationsCurrentSession.append(operation);
        }
        throw Error(tr("Installation canceled by user"));
    }

    std::stable_sort(unpackOperations.begin(), unpackOperations.end(),
                     [](Operation *a, Operation *b) { return a->sizeHint() > b->sizeHint(); });

    coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Unpacking components..."));
    runner.setType(Operation::Perform);
    const QString error = settleUnpackResults(runner.run(), started);
    rights.release();
    if (!error.isEmpty())
        throw Error(error);
    coordinator->emitDetailTextChanged(tr("Done"));
}

// Performed operations join the run's; failed ones are asked about. The error of the first one
// that ends the run, if any.
QString PackageManagerCorePrivate::settleUnpackResults(const QHash<Operation *, bool> &results,
                                                       const QSet<Operation *> &started)
{
    QString error;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        Operation *operation = it.key();
        const QString componentName = operation->value(QStringLiteral("component")).toString();
        if (it.value()) {
            m_performedOperationsCurrentSession.append(operation);
            // With its record written: a start after a kill of this road can take its files back.
            // The state noted before it wrote takes them back too, but the road does not go on with
            // a journal that fails.
            QString noteError;
            if (!journalOutsideEffects(operation, &noteError) && error.isEmpty())
                error = noteError;
            continue;
        }
        if (settleFailedOperation(operation, componentName, &started) == FailedOperation::Canceled
            && error.isEmpty()) {
            error = operation->errorString();
        }
    }
    return error;
}

// A script asked for an operation that does not exist and the user chose to abort: the run failed,
// and the user has been told why.
Error PackageManagerCorePrivate::uncreatedOperationsError(Component *component)
{
    m_roadErrorShown = true;
    return Error(component->operationsError());
}

// The pipeline of an online installation: while the archives of the next components download, the
// components whose archives are in are unpacked on the pool, each operation backed up right before
// it is performed. Operations are created only once their component's archives are in, as their
// creation reads them. As in unpackComponents(), a road's journal hears of each extraction from the
// thread that performs it, before it writes anything. A failed download or a cancel stops new
// unpacking; what started runs to its end and joins the run's operations, so that the rollback sees
// it.
void PackageManagerCorePrivate::unpackComponentsWhileDownloading(const QList<Component *> &components,
                                                                 double progressOperationSize,
                                                                 DownloadArchivesJob *downloads)
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Unpacking components..."));
    ScopedAdminRights rights(q_ptr);
    const bool roadRightsHeld = roadHoldsRights();
    // Declared before the runner, which waits for its threads when it goes.
    QList<Operation *> added;
    const auto unwatch = qScopeGuard([&added] { stopWatching(added); });

    ConcurrentOperationRunner runner;
    runner.setType(Operation::Perform);
    runner.setBackupFirst(true);
    runner.setMaxThreadCount(PackageManagerCore::maxConcurrentOperations());
    connect(q_ptr, &PackageManagerCore::installationInterrupted, &runner, &ConcurrentOperationRunner::cancel);
    QSet<Operation *> started;
    connect(&runner, &ConcurrentOperationRunner::operationStarted, this,
            [&started](Operation *operation) { started.insert(operation); });

    // In the order the archives come in: the unpacking runs concurrently in any order.
    QList<Component *> pending = components;
    Component *uncreated = nullptr;
    while (!pending.isEmpty() && !statusCanceledOrFailed()) {
        Component *component = nextComponentWithArchives(&pending);
        if (!component)
            break;
        const QList<Operation *> operations = component->operations(Operation::Unpack);
        if (!component->operationsCreatedSuccessfully()) {
            uncreated = component;
            break;
        }
        for (Operation *operation : operations) {
            if (!roadRightsHeld && operation->value(QStringLiteral("admin")).toBool())
                rights.gain();
            connectOperationToInstaller(operation, progressOperationSize);
            connectOperationCallMethodRequest(operation);
            watchOutsideEffects(operation);
            added.append(operation);
            runner.add(operation);
        }
    }

    QString error = settleUnpackResults(runner.waitForAll(), started);
    rights.release();
    if (!error.isEmpty())
        throw Error(error);
    if (uncreated)
        throw uncreatedOperationsError(uncreated);
    finishArchiveDownloads(downloads);
    if (statusCanceledOrFailed())
        throw Error(tr("Installation canceled by user"));
    coordinator->emitDetailTextChanged(tr("Done"));
}

// Runs the event loop, and so the downloads, until every archive of one of the pending components is
// in, and takes that component from the list; null when the downloads ended first (failed or
// canceled).
Component *PackageManagerCorePrivate::nextComponentWithArchives(QList<Component *> *pending)
{
    const auto allIn = [this](Component *component) {
        const QStringList archives = component->downloadableArchives();
        return std::all_of(archives.cbegin(), archives.cend(), [&](const QString &archive) {
            return m_registeredArchives.contains(
                QStringLiteral("installer://%1/%2").arg(component->name(), archive));
        });
    };
    forever {
        const auto ready = std::find_if(pending->begin(), pending->end(), allIn);
        if (ready != pending->end()) {
            Component *component = *ready;
            pending->erase(ready);
            return component;
        }
        if (m_downloadsFinished)
            return nullptr;
        QEventLoop loop;
        const QMetaObject::Connection arrived
            = connect(this, &PackageManagerCorePrivate::archiveArrived, &loop, &QEventLoop::quit);
        loop.exec();
        disconnect(arrived);
    }
}

// Asks the user about a failed operation until a retry succeeds, it is ignored or the run is canceled.
// A succeeded or ignored recordable operation joins the run's operations; so, after a cancel, does
// one that may have written files: recordable, or among started and without an error of its own.
PackageManagerCorePrivate::FailedOperation
PackageManagerCorePrivate::settleFailedOperation(Operation *operation, const QString &componentName,
                                                 const QSet<Operation *> *started)
{
    forever {
        if (m_status == PackageManagerCore::Canceled) {
            if (isRecordable(operation)
                || (started && started->contains(operation) && operation->error() == Operation::NoError)) {
                m_performedOperationsCurrentSession.append(operation);
            }
            return FailedOperation::Canceled;
        }
        // The question below says the failure; the operation's arguments are for developers.
        qCDebug(lcDeveloperBuild()).noquote() << "Operation" << operationFailureText(operation);
        const QString failure
            = tr("Error during installation process (%1):\n%2").arg(componentName, operation->errorString());
        // An error box: without a window its text is said once as the error, whatever the answer.
        const int button = q_ptr->askUser(
            PackageManagerCore::BoxKind::Critical, QStringLiteral("installationErrorWithCancel"),
            tr("Installer Error"), failure, QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Cancel,
            QMessageBox::Cancel);
        if (button == QMessageBox::Retry && performOperationThreaded(operation)) {
            m_performedOperationsCurrentSession.append(operation);
            return FailedOperation::Succeeded;
        }
        if (button == QMessageBox::Ignore) {
            if (isRecordable(operation))
                m_performedOperationsCurrentSession.append(operation);
            return FailedOperation::Ignored;
        }
        // Given up rather than retried or ignored: the run stops and ends failed by this failure.
        if (button == QMessageBox::Cancel)
            giveUpRoad(failure);
    }
}

void PackageManagerCorePrivate::installComponent(Component *component, double progressOperationSize,
                                                 const QSet<Operation *> *recordedBefore)
{
    const int firstRecordedHere = m_performedOperationsCurrentSession.size();
    const QList<Operation *> operations = component->operations(Operation::Install);
    if (!component->operationsCreatedSuccessfully())
        throw uncreatedOperationsError(component);

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    const bool showProgress = !operations.isEmpty()
        && !(operations.count() == 1 && operations.first()->name() == QLatin1String("MinimumProgress"));
    if (showProgress) {
        coordinator->emitLabelAndDetailTextChanged(
            QLatin1Char('\n') + tr("Installing component %1").arg(component->displayName()));
    }

    for (Operation *operation : operations) {
        if (statusCanceledOrFailed())
            throw Error(tr("Installation canceled by user"));
        const bool needsRights = !roadHoldsRights() && operation->value(QStringLiteral("admin")).toBool();
        ScopedAdminRights rights(q_ptr, needsRights);
        if (needsRights)
            qCDebug(lcInstallerInstallLog()) << operation->name() << "as admin:" << rights.isGained();
        connectOperationToInstaller(operation, progressOperationSize);
        connectOperationCallMethodRequest(operation);

        watchOutsideEffects(operation);
        const auto unwatch = qScopeGuard([operation] { operation->setStateObserver({}); });
        performOperationThreaded(operation, Operation::Backup);
        journalOutsideEffectsOrThrow(operation);
        FailedOperation outcome = FailedOperation::Succeeded;
        if (performOperationThreaded(operation))
            m_performedOperationsCurrentSession.append(operation);
        else
            outcome = settleFailedOperation(operation, component->name(), nullptr);
        journalOutsideEffectsOrThrow(operation);
        rights.release();
        if (outcome == FailedOperation::Canceled)
            throw Error(operation->errorString());
    }

    const bool essential = component->isEssential();
    const bool forced = component->boolValue(ComponentKey::ForcedUpdate);
    if (!q_ptr->isCommandLineInstance() && ((essential && !isInstaller()) || (forced && isUpdater())))
        m_needsHardRestart = true;

    registerPathsForUninstallation(component->pathsForUninstallation(), component->name());

    const QStringList stopRequests = component->stopProcessForUpdateRequests();
    if (!stopRequests.isEmpty()) {
        Operation *stop = ZelUpdater::UpdateOperationFactory::instance().create(
            QStringLiteral("FakeStopProcessForUpdate"), q_ptr);
        if (stop) {
            stop->setArguments({stopRequests.join(QLatin1Char(','))});
            stop->setValue(QStringLiteral("component"), component->name());
            m_performedOperationsCurrentSession.append(stop);
        }
    }

    m_localPackageHub->addPackage(component->localPackage());
    // The record goes to disk once, with the stored operations, when the road commits.

    component->setInstalled();
    component->markAsPerformedInstallation();
    // From here the engine owns the component's operations; those not recorded stay owned.
    const QList<Operation *> all = component->operations();
    const QSet<Operation *> recordedHere(m_performedOperationsCurrentSession.cbegin()
                                             + (recordedBefore ? firstRecordedHere : 0),
                                         m_performedOperationsCurrentSession.cend());
    for (Operation *operation : all) {
        if (!recordedHere.contains(operation) && !(recordedBefore && recordedBefore->contains(operation)))
            m_ownedOperations.append(operation);
    }
    m_performedComponents.insert(component);
    if (showProgress)
        coordinator->emitDetailTextChanged(tr("Done"));
}

} // namespace Ombrix
