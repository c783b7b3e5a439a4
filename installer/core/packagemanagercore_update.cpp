// The update road of a maintenance tool: undo the stored operations of components that go or are
// replaced, install the selected components, and keep the stored operations in step; and the
// headless update command.

#include "component.h"
#include "componentkeys.h"
#include "componentmodel.h"
#include "errors.h"
#include "globals.h"
#include "installercalculator.h"
#include "maintenancetoolfiles.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scopedadminrights.h"
#include "sysinfo.h"
#include "undotrash.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>

namespace Ombrix {

QList<Operation *> PackageManagerCorePrivate::storedOperationsInOrder()
{
    if (q_ptr->value(QStringLiteral("installedOperationAreSorted")) == QLatin1String("true"))
        return storedOperations();
    return sortOperationsBasedOnComponentDependencies(storedOperations());
}

bool PackageManagerCorePrivate::keepStoredOperation(Component *component, const QString &name,
                                                    const QSet<Component *> &components) const
{
    PackageManagerCorePrivate *self = const_cast<PackageManagerCorePrivate *>(this);
    const QHash<QString, QPair<Component *, Component *>> &replacements = self->componentsToReplace();
    if (isUpdater()) {
        if (component && !component->updateRequested() && !components.contains(component)
            && !replacements.contains(name)) {
            return true;
        }
        return replacements.contains(name)
            && !installerCalculator()->resolvedComponents().contains(replacements.value(name).first);
    }
    if (isPackageManager()) {
        if (component && component->installAction() == ComponentModelHelper::KeepInstalled
            && !components.contains(component)) {
            return true;
        }
        if (replacements.contains(name)) {
            Component *replacing = replacements.value(name).first;
            return !replacing || !replacing->isSelectedForInstallation();
        }
    }
    return false;
}

// Undoes the operations and takes them out of the stored list. They are deleted once the road has
// committed; until then a failure puts them back, with the files their undo moved to the trash.
void PackageManagerCorePrivate::undoAndForget(const QList<Operation *> &undoOperations, double progressSize)
{
    runUndoOperations(undoOperations, progressSize, false);
    const QSet<Operation *> undone(undoOperations.cbegin(), undoOperations.cend());
    m_performedOperationsOld.erase(
        std::remove_if(m_performedOperationsOld.begin(), m_performedOperationsOld.end(),
                       [&undone](Operation *operation) { return undone.contains(operation); }),
        m_performedOperationsOld.end());
}

bool PackageManagerCorePrivate::runPackageUpdater()
{
    if (m_completeUninstall)
        return runUninstaller();

    Road road {&PackageManagerCorePrivate::installationStarted,
               &PackageManagerCorePrivate::installationFinished, QT_TR_NOOP("Update finished!"),
               QT_TR_NOOP("Update aborted!")};
    // A maintenance tool that only adds or only removes components ends with the words of that road.
    if (q_ptr->isPackageManager()) {
        const bool adds = !q_ptr->orderedComponentsToInstall().isEmpty();
        const bool removes = !q_ptr->componentsToUninstall().isEmpty();
        if (adds && !removes) {
            road.finishedText = QT_TR_NOOP("Installation finished!");
            road.abortedText = QT_TR_NOOP("Installation aborted!");
        } else if (removes && !adds) {
            road.finishedText = QT_TR_NOOP("Removal completed successfully.");
            road.abortedText = QT_TR_NOOP("Removal aborted.");
        }
    }
    road.warnOnFailure = true;
    const bool succeeded = runRoad(
        road,
        [this] {
            m_storedOperationsBeforeRoad = storedOperations();
            updateBody();
        },
        [this] {
            // Rolled back in this run, or committed: the journal has nothing left to take back.
            endRoadJournal();
            if (statusCanceledOrFailed())
                restoreOldVersion();
        });
    if (succeeded)
        forgetReplacedOperations();
    m_storedOperationsBeforeRoad.clear();
    return succeeded;
}

// After the rollback of this run's operations: the old version's files, stored operations and record
// entries come back, as they still are on disk.
void PackageManagerCorePrivate::restoreOldVersion()
{
    UndoTrash::instance()->close();
    const int restored = UndoTrash::restore(MaintenanceToolFiles::trash(maintenanceToolName()));
    if (restored > 0)
        qCDebug(lcInstallerInstallLog()) << "Restored" << restored << "files of the previous version.";
    m_performedOperationsOld = m_storedOperationsBeforeRoad;
    m_localPackageHub->refresh();
    m_needToWriteMaintenanceTool = false;
}

void PackageManagerCorePrivate::forgetReplacedOperations()
{
    const QSet<Operation *> kept(m_performedOperationsOld.cbegin(), m_performedOperationsOld.cend());
    for (Operation *operation : qAsConst(m_storedOperationsBeforeRoad)) {
        if (!kept.contains(operation))
            delete operation;
    }
}

// Splits the stored operations into those the update keeps and those it undoes (last first); the
// result tells whether an undone operation wants administrator rights.
bool PackageManagerCorePrivate::classifyStoredOperations(const QList<Component *> &components,
                                                         QList<Operation *> *kept, QList<Operation *> *undo)
{
    bool needsRights = false;
    const QSet<Component *> installing(components.cbegin(), components.cend());
    QHash<QString, Component *> componentsByName;
    for (Operation *operation : storedOperationsInOrder()) {
        const QString name = operation->value(QStringLiteral("component")).toString();
        Component *component = componentsByName.value(name);
        if (!component) {
            component = q_ptr->componentByName(PackageManagerCore::checkableName(name));
            if (component)
                componentsByName.insert(name, component);
        }
        if (keepStoredOperation(component, name, installing)
            || operation->value(QStringLiteral("uninstall-only")).toBool() || name.isEmpty()) {
            kept->append(operation);
            continue;
        }
        undo->prepend(operation);
        if (operation->value(QStringLiteral("admin")).toBool())
            needsRights = true;
    }
    return needsRights;
}

void PackageManagerCorePrivate::updateBody()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    if (!directoryWritable(targetDir()))
        roadRights().gain();

    const QList<Component *> components = startComponentInstallation(
        QT_TR_NOOP("It is not possible to run that operation from a network location"));

    QList<Operation *> undoOperations;
    QList<Operation *> keptOperations;
    const bool undoNeedsRights = classifyStoredOperations(components, &keptOperations, &undoOperations);
    authorizeAheadIf(componentsRequireRights(components) || undoNeedsRights);

    const int undoCount = countProgressOperations(undoOperations);
    const double undoShare = undoOperations.isEmpty() ? 0.0 : 0.2 / qMax(1, undoCount);
    const double installShare = undoOperations.isEmpty() ? 0.6 : 0.4;

    // What the rollback of an earlier road could not put back is in the trash alone, which this
    // road's commit would discard: it goes back first, or the road does not begin.
    QStringList kept;
    UndoTrash::restore(MaintenanceToolFiles::trash(maintenanceToolName()), &kept);
    if (!kept.isEmpty())
        throw Error(kept.join(QLatin1Char('\n')));

    coordinator->emitLabelAndDetailTextChanged(tr("Preparing the installation..."));
    q_ptr->downloadNeededArchives(0.4);

    // Begun before the undo steps move the old version into the trash, the road's first change.
    startRoadJournal(!undoOperations.isEmpty());
    if (!undoOperations.isEmpty()) {
        coordinator->emitLabelAndDetailTextChanged(tr("Removing deselected components..."));
        keepProtectedDirectories(undoOperations);
        // Nothing is undone without the trash: a rollback could not give the removed files back.
        UndoTrash *trash = UndoTrash::instance();
        if (!trash->open(MaintenanceToolFiles::trash(maintenanceToolName()))) {
            throw Error(tr("The removed files cannot be kept until the end of the update: %1")
                            .arg(trash->errorString()));
        }
        undoAndForget(undoOperations, undoShare);
        trash->close();
        // Directories the undo pass left empty are taken at the close.
        if (!trash->errorString().isEmpty())
            throw Error(trash->errorString());
    }
    m_performedOperationsOld = keptOperations;

    unpackAndInstallComponents(components, installShare / qMax(1, countProgressOperations(components)));

    commitRoad();

    fillProgress();
    setStatus(m_foundEssentialUpdate ? PackageManagerCore::EssentialUpdated : PackageManagerCore::Success);
}

PackageManagerCore::Status PackageManagerCore::updateComponentsSilently(const QStringList &componentsToUpdate)
{
    Q_D(PackageManagerCore);
    setUpdater();
    ComponentModel *model = updaterComponentModel();
    if (!fetchRemotePackagesTree())
        return failedFetchStatus();

    const QList<Component *> candidates = componentsMarkedForInstallation();
    if (candidates.isEmpty()) {
        qCDebug(lcInstallerInstallLog()) << "No updates available.";
        setCanceled();
        return status();
    }
    const bool essentialUpdate
        = std::any_of(candidates.cbegin(), candidates.cend(), [](Component *component) {
              return component->isEssential() || component->isForcedUpdate();
          });

    if (!essentialUpdate) {
        QList<Component *> chosen;
        for (Component *component : candidates) {
            if (componentsToUpdate.isEmpty() || componentsToUpdate.contains(component->name()))
                chosen.append(component);
            else
                model->setData(model->indexFromComponentName(component->treeName()), Qt::Unchecked,
                               Qt::CheckStateRole);
        }
        if (chosen.isEmpty()) {
            qCDebug(lcInstallerInstallLog()) << "No updates available for selected components.";
            return Canceled;
        }
        for (Component *component : qAsConst(chosen))
            model->setData(model->indexFromComponentName(component->treeName()), Qt::Checked,
                           Qt::CheckStateRole);
    }

    if (d->calculateComponentsAndRun()) {
        if (essentialUpdate) {
            qCDebug(lcInstallerInstallLog()) << "Essential components updated successfully. Please restart "
                                                "maintenancetool to update other components.";
        } else {
            qCDebug(lcInstallerInstallLog()) << "Components updated successfully.";
        }
    } else if (d->m_needToWriteMaintenanceTool && d->m_status == Failure) {
        writeMaintenanceTool();
    }
    return status();
}

} // namespace Ombrix
