// Undoing operations: the rollback of a failed run and the undo pass of the uninstall and update
// roads, keeping the record of installed components in step.

#include "component.h"
#include "errors.h"
#include "globals.h"
#include "localpackagehub.h"
#include "operationsequencerunner.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scopedadminrights.h"
#include "undotrash.h"

#include <QFile>
#include <QMessageBox>

#include <exception>

namespace Ombrix {

bool valueIsTrue(const QString &text)
{
    return !text.isEmpty() && text != QLatin1String("0")
        && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

void PackageManagerCorePrivate::updateRecordForUndoneOperation(Operation *operation)
{
    const QString name = operation->value(QStringLiteral("component")).toString();
    if (name.isEmpty())
        return;
    Component *component = q_ptr->componentByName(PackageManagerCore::checkableName(name));
    if (!component) {
        const auto replaced = componentsToReplace().value(name);
        component = replaced.second;
    }
    if (!component)
        return;
    component->setUninstalled();
    m_localPackageHub->removePackage(component->name());
}

void PackageManagerCore::rollBackInstallation()
{
    Q_D(PackageManagerCore);
    emit titleMessageChanged(tr("Canceling the Installer"));
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->setUndoMode();

    QList<Operation *> &operations = d->m_performedOperationsCurrentSession;
    const int progressCount = PackageManagerCorePrivate::countProgressOperations(operations);
    for (Operation *operation : qAsConst(operations)) {
        QObject *object = dynamic_cast<QObject *>(operation);
        if (object && progressCount > 0
            && object->metaObject()->indexOfSignal("progressChanged(double)") >= 0)
            coordinator->registerPartProgress(object, SIGNAL(progressChanged(double)), 1.0 / progressCount);
    }

    // Operations of components whose installation did not finish still belong to their component.
    QSet<Operation *> componentOwned;
    for (Component *component : qAsConst(d->m_componentsInRun)) {
        if (d->m_performedComponents.contains(component))
            continue;
        const QList<Operation *> owned = component->operations();
        componentOwned.unite(QSet<Operation *>(owned.cbegin(), owned.cend()));
    }

    const bool removeTargetDir = valueIsTrue(value(QStringLiteral("RemoveTargetDir")));
    while (!operations.isEmpty()) {
        Operation *operation = operations.takeLast();
        if (!componentOwned.contains(operation))
            d->m_ownedOperations.append(operation);
        try {
            ScopedAdminRights rights(this, operation->value(QStringLiteral("admin")).toBool());
            if (operation->value(QStringLiteral("uninstall-only")).toBool() && removeTargetDir
                && operation->name() == QLatin1String("Mkdir")) {
                operation->setValue(QStringLiteral("forceremoval"), false);
            }
            PackageManagerCorePrivate::performOperationThreaded(operation, Operation::Undo);
            d->updateRecordForUndoneOperation(operation);
        } catch (const Error &error) {
            askUser(
                BoxKind::Critical, QStringLiteral("ElevationError"), tr("Authentication Error"),
                tr("Some components could not be removed completely because administrative rights could not "
                   "be acquired: %1.")
                    .arg(error.messageText()),
                QMessageBox::Ok, QMessageBox::Ok);
        } catch (...) {
            askUser(BoxKind::Critical, QStringLiteral("unknown"), tr("Unknown error."),
                    tr("Some components could not be removed completely because an unknown error happened."),
                    QMessageBox::Ok, QMessageBox::Ok);
        }
    }
    d->removeEmptyInstallerRecord();
}

// The record on disk changed only at a commit, so an installer has none to remove unless an
// interrupted run committed one.
void PackageManagerCorePrivate::removeEmptyInstallerRecord()
{
    const QString recordFile = m_localPackageHub->fileName();
    if (isInstaller() && m_localPackageHub->packageInfoCount() == 0 && !recordFile.isEmpty()
        && QFile::exists(recordFile)) {
        QFile::remove(recordFile);
    }
}

// Operations that want the same rights are undone as one run on one pool thread, one after the
// other; a run stops at a component's operation that failed, whose question is answered before the
// next one is undone. Each operation is connected to the progress once, before its run.
void PackageManagerCorePrivate::runUndoOperations(const QList<Operation *> &undoOperations,
                                                  double progressSize, bool deleteOperation)
{
    m_undoneOperationCount = 0;
    try {
        int next = 0;
        int connected = 0;
        while (next < undoOperations.count()) {
            if (statusCanceledOrFailed())
                throw Error(tr("Installation canceled by user"));
            const bool wantsRights = undoWantsRights(undoOperations.at(next));
            int end = next + 1;
            while (end < undoOperations.count() && undoWantsRights(undoOperations.at(end)) == wantsRights)
                ++end;
            for (; connected < end; ++connected)
                connectOperationToInstaller(undoOperations.at(connected), progressSize);
            ScopedAdminRights rights(q_ptr, wantsRights);
            next += undoRun(undoOperations.mid(next, end - next), undoOperations.count(), deleteOperation);
            rights.release();
        }
        ProgressCoordinator::instance()->emitAdditionalProgressStatus(tr("Rollbacks complete."));
    } catch (const Error &error) {
        throw Error(error.messageText());
    } catch (...) {
        throw Error(tr("Unknown error"));
    }
}

bool PackageManagerCorePrivate::undoWantsRights(Operation *operation) const
{
    return !roadHoldsRights() && operation->value(QStringLiteral("admin")).toBool();
}

namespace {

bool belongsToComponent(Operation *operation)
{
    return !operation->value(QStringLiteral("component")).toString().isEmpty();
}

} // namespace

// Undoes the operations in their order until one of a component fails; returns how many were
// settled (a failed one once its question is answered). total counts the operations of the whole
// undo pass for the progress text. Throws what a step threw, after settling those before it. While
// the road's undo trash is open, a step after which it could not keep a file (left where it was)
// ends the run too, and the road fails with the trash's text instead of asking: going on past it
// would leave a file of the old version that a rollback could not account for.
int PackageManagerCorePrivate::undoRun(const QList<Operation *> &operations, int total, bool deleteOperation)
{
    UndoTrash *trash = UndoTrash::instance();
    OperationSequenceRunner runner(
        [](Operation *operation) {
            qCDebug(lcInstallerInstallLog()) << "undo operation=" << operation->name();
            return runOperation(operation, Operation::Undo);
        },
        [trash](Operation *operation, bool undone) {
            return (!undone && belongsToComponent(operation))
                || (trash->isOpen() && !trash->errorString().isEmpty());
        });
    connect(q_ptr, &PackageManagerCore::statusChanged, &runner, [this, &runner] {
        if (statusCanceledOrFailed())
            runner.cancel();
    });
    // A failed step of a component counts once its question is answered.
    connect(&runner, &OperationSequenceRunner::stepFinished, &runner,
            [this, &operations, total](int index, bool undone) {
                if (undone || !belongsToComponent(operations.at(index)))
                    reportUndone(total);
            });
    const OperationSequenceRunner::Outcome outcome = runner.run(operations);
    const QString notKept = trash->isOpen() ? trash->errorString() : QString();

    for (int i = 0; i < outcome.results.count(); ++i) {
        Operation *operation = operations.at(i);
        // The step that left a file the trash could not keep is not undone: the rollback takes it.
        if (!notKept.isEmpty() && i == outcome.results.count() - 1)
            break;
        if (belongsToComponent(operation)) {
            if (!outcome.results.at(i)) {
                askUntilUndoneOrIgnored(operation);
                reportUndone(total);
            }
            updateRecordForUndoneOperation(operation);
        }
        if (deleteOperation)
            delete operation;
    }
    if (outcome.exception)
        std::rethrow_exception(outcome.exception);
    if (!notKept.isEmpty())
        throw Error(notKept);
    return outcome.results.count();
}

void PackageManagerCorePrivate::askUntilUndoneOrIgnored(Operation *operation)
{
    bool ok = false;
    while (!ok && m_status != PackageManagerCore::Canceled) {
        const int button = q_ptr->askUser(
            PackageManagerCore::BoxKind::Warning, QStringLiteral("installationErrorWithIgnore"),
            tr("Installer Error"), tr("Error during removal process:\n%1").arg(operation->errorString()),
            QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Ignore);
        if (button == QMessageBox::Retry)
            ok = performOperationThreaded(operation, Operation::Undo);
        else if (button == QMessageBox::Ignore)
            break;
    }
}

void PackageManagerCorePrivate::reportUndone(int total)
{
    ++m_undoneOperationCount;
    ProgressCoordinator::instance()->emitAdditionalProgressStatus(
        tr("%1 of %2 operations rolled back.").arg(m_undoneOperationCount).arg(total));
}

} // namespace Ombrix
