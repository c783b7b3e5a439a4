// The update road of a maintenance tool: undo the stored operations of components that go or are
// replaced, install the selected components, and keep the stored operations in step; and the
// headless update command.

#include "component.h"
#include "componentkeys.h"
#include "componentmodel.h"
#include "errors.h"
#include "globals.h"
#include "installercalculator.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "sysinfo.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>

namespace Ombrix {

QList<Operation *> PackageManagerCorePrivate::storedOperationsInOrder()
{
    if (q_ptr->value(QStringLiteral("installedOperationAreSorted")) == QLatin1String("true"))
        return m_performedOperationsOld;
    return sortOperationsBasedOnComponentDependencies(m_performedOperationsOld);
}

bool PackageManagerCorePrivate::keepStoredOperation(Component *component, const QString &name,
                                                    const QList<Component *> &components) const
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

// Undoes and deletes the operations; those undone before an error are gone from the stored list
// too, so the stored list never holds a deleted operation.
void PackageManagerCorePrivate::undoAndForget(const QList<Operation *> &undoOperations, double progressSize,
                                              bool adminRightsGained)
{
    try {
        runUndoOperations(undoOperations, progressSize, adminRightsGained, true);
    } catch (const Error &) {
        const QList<Operation *> undone = undoOperations.mid(0, m_undoneOperationCount);
        for (Operation *operation : undone)
            m_performedOperationsOld.removeAll(operation);
        throw;
    }
    for (Operation *operation : undoOperations)
        m_performedOperationsOld.removeAll(operation);
}

bool PackageManagerCorePrivate::runPackageUpdater()
{
    if (m_completeUninstall)
        return runUninstaller();

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    bool adminRightsGained = false;
    try {
        setStatus(PackageManagerCore::Running);
        emit installationStarted();
        coordinator->addReservePercentagePoints(1);

        if (!directoryWritable(targetDir()))
            adminRightsGained = q_ptr->gainAdminRights();

        const QList<Component *> components = q_ptr->orderedComponentsToInstall();
        qCDebug(lcInstallerInstallLog()) << "Install size:" << components.count() << "components";
        callBeginInstallation(components);
        stopProcessesForUpdates(components);

        if (m_dependsOnLocalInstallerBinary
            && !ZelUpdater::pathIsOnLocalDevice(QCoreApplication::applicationFilePath())) {
            throw Error(tr("It is not possible to run that operation from a network location"));
        }

        bool authorizationWish = false;
        if (!adminRightsGained) {
            for (Component *component : components) {
                if (component->value(ComponentKey::RequiresAdminRights, QStringLiteral("false"))
                    != QLatin1String("false")) {
                    authorizationWish = true;
                    break;
                }
            }
        }

        QList<Operation *> undoOperations;
        QList<Operation *> keptOperations;
        QHash<QString, Component *> componentsByName;
        for (Operation *operation : storedOperationsInOrder()) {
            const QString name = operation->value(QStringLiteral("component")).toString();
            Component *component = componentsByName.value(name);
            if (!component) {
                component = q_ptr->componentByName(PackageManagerCore::checkableName(name));
                if (component)
                    componentsByName.insert(name, component);
            }
            if (keepStoredOperation(component, name, components)
                || operation->value(QStringLiteral("uninstall-only")).toBool() || name.isEmpty()) {
                keptOperations.append(operation);
                continue;
            }
            undoOperations.prepend(operation);
            if (operation->value(QStringLiteral("admin")).toBool())
                authorizationWish = true;
        }

        if (!adminRightsGained && authorizationWish) {
            q_ptr->gainAdminRights();
            q_ptr->dropAdminRights();
        }

        const int undoCount = countProgressOperations(undoOperations);
        const double undoShare = undoOperations.isEmpty() ? 0.0 : 0.2 / qMax(1, undoCount);
        const double installShare = undoOperations.isEmpty() ? 0.6 : 0.4;

        coordinator->emitLabelAndDetailTextChanged(tr("Preparing the installation..."));
        q_ptr->downloadNeededArchives(0.4);

        if (!undoOperations.isEmpty()) {
            coordinator->emitLabelAndDetailTextChanged(tr("Removing deselected components..."));
            keepProtectedDirectories(undoOperations);
            undoAndForget(undoOperations, undoShare, adminRightsGained);
        }
        m_performedOperationsOld = keptOperations;

        unpackAndInstallComponents(components, installShare / qMax(1, countProgressOperations(components)),
                                   adminRightsGained);

        emit q_ptr->titleMessageChanged(tr("Creating Maintenance Tool"));
        m_performedOperationsOld.append(m_performedOperationsCurrentSession);
        m_performedOperationsCurrentSession.clear();
        m_needToWriteMaintenanceTool = true;

        const int missing = 100 - coordinator->progressInPercentage();
        if (missing > 0)
            coordinator->addManualPercentagePoints(missing);
        coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Update finished!"));

        if (adminRightsGained)
            q_ptr->dropAdminRights();
        setStatus(m_foundEssentialUpdate ? PackageManagerCore::EssentialUpdated
                                         : PackageManagerCore::Success);
        emit installationFinished();
        return true;
    } catch (const Error &error) {
        if (m_status != PackageManagerCore::Canceled) {
            setStatus(PackageManagerCore::Failure, error.messageText());
            q_ptr->askUser(PackageManagerCore::BoxKind::Critical, QStringLiteral("installationError"),
                           tr("Error"), error.messageText(), QMessageBox::Ok, QMessageBox::Ok);
            qCDebug(lcInstallerInstallLog())
                << "ROLLING BACK operations=" << m_performedOperationsCurrentSession.count();
        }
        q_ptr->rollBackInstallation();
        // The stored operations lost those undone above: the data file must say so, like the record.
        m_needToWriteMaintenanceTool = true;
        coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Update aborted!"));
        if (adminRightsGained)
            q_ptr->dropAdminRights();
        emit installationFinished();
        return false;
    }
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
