// Undoing operations: the rollback of a failed run and the undo pass of the uninstall and update
// roads, keeping the record of installed components in step.

#include "component.h"
#include "errors.h"
#include "globals.h"
#include "localpackagehub.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scopedadminrights.h"

#include <QFile>
#include <QMessageBox>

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

void PackageManagerCorePrivate::runUndoOperations(const QList<Operation *> &undoOperations,
                                                  double progressSize, bool deleteOperation)
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    m_undoneOperationCount = 0;
    try {
        int &undone = m_undoneOperationCount;
        for (Operation *operation : undoOperations) {
            if (statusCanceledOrFailed())
                throw Error(tr("Installation canceled by user"));
            ScopedAdminRights rights(
                q_ptr, !roadHoldsRights() && operation->value(QStringLiteral("admin")).toBool());
            connectOperationToInstaller(operation, progressSize);
            qCDebug(lcInstallerInstallLog()) << "undo operation=" << operation->name();
            bool ok = performOperationThreaded(operation, Operation::Undo);
            if (!operation->value(QStringLiteral("component")).toString().isEmpty()) {
                while (!ok && m_status != PackageManagerCore::Canceled) {
                    const int button = q_ptr->askUser(
                        PackageManagerCore::BoxKind::Warning, QStringLiteral("installationErrorWithIgnore"),
                        tr("Installer Error"),
                        tr("Error during removal process:\n%1").arg(operation->errorString()),
                        QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Ignore);
                    if (button == QMessageBox::Retry)
                        ok = performOperationThreaded(operation, Operation::Undo);
                    else if (button == QMessageBox::Ignore)
                        break;
                }
                updateRecordForUndoneOperation(operation);
            }
            ++undone;
            coordinator->emitAdditionalProgressStatus(
                tr("%1 of %2 operations rolled back.").arg(undone).arg(undoOperations.count()));
            rights.release();
            if (deleteOperation)
                delete operation;
        }
        coordinator->emitAdditionalProgressStatus(tr("Rollbacks complete."));
    } catch (const Error &error) {
        throw Error(error.messageText());
    } catch (...) {
        throw Error(tr("Unknown error"));
    }
}

} // namespace Ombrix
