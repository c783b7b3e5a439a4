// The installation road: target directory, component hooks, downloads, unpacking, local repository
// and maintenance tool, with a rollback of this run's operations on any error.

#include "component.h"
#include "componentkeys.h"
#include "errors.h"
#include "globals.h"
#include "localpackagehub.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "repository.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <algorithm>

namespace Ombrix {

namespace {

// Performs once, and once more with administrator rights when the first try fails.
void performWithRightsOnFailure(PackageManagerCore *core, Operation *operation, bool &adminRightsGained)
{
    if (PackageManagerCorePrivate::performOperationThreaded(operation))
        return;
    adminRightsGained = core->gainAdminRights();
    if (!PackageManagerCorePrivate::performOperationThreaded(operation))
        throw Error(operation->errorString());
}

} // namespace

bool PackageManagerCorePrivate::runInstaller()
{
    bool adminRightsGained = false;
    bool errorShown = false;
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    try {
        setStatus(PackageManagerCore::Running);
        emit installationStarted();
        coordinator->addReservePercentagePoints(1);

        const QString target = QDir::cleanPath(targetDir().replace(QLatin1Char('\\'), QLatin1Char('/')));
        if (target.isEmpty())
            throw Error(tr("Variable 'TargetDir' not set."));
        prepareTargetDirectory(target, adminRightsGained);

        coordinator->addManualPercentagePoints(1);
        coordinator->emitLabelAndDetailTextChanged(tr("Preparing the installation..."));

        const QList<Component *> components = q_ptr->orderedComponentsToInstall();
        qCDebug(lcInstallerInstallLog()) << "Install size:" << components.size() << "components";
        callBeginInstallation(components);
        stopProcessesForUpdates(components);

        if (m_dependsOnLocalInstallerBinary
            && !ZelUpdater::pathIsOnLocalDevice(QCoreApplication::applicationFilePath())) {
            throw Error(tr("It is not possible to install from network location"));
        }
        if (!adminRightsGained) {
            for (Component *component : components) {
                if (component->value(ComponentKey::RequiresAdminRights, QStringLiteral("false"))
                    != QLatin1String("false")) {
                    q_ptr->gainAdminRights();
                    q_ptr->dropAdminRights();
                    break;
                }
            }
        }

        const int downloaded = q_ptr->downloadNeededArchives(double(1) / 3);

        m_localPackageHub->setFileName(componentsXmlPath());
        m_localPackageHub->clearPackageInfos();
        m_localPackageHub->setApplicationName(
            q_ptr->value(QStringLiteral("ProductName"), q_ptr->settings().applicationName()));
        m_localPackageHub->setApplicationVersion(QStringLiteral("1.0.0"));

        const int operationCount = countProgressOperations(components)
            + (PackageManagerCore::createLocalRepositoryFromBinary() ? 1 : 0);
        const double progressOperationSize = (downloaded > 0 ? double(2) / 3 : 1.0) / qMax(1, operationCount);

        unpackAndInstallComponents(components, progressOperationSize, adminRightsGained);

        if (isOfflineOnly() && PackageManagerCore::createLocalRepositoryFromBinary())
            createLocalRepository(target, progressOperationSize, adminRightsGained);

        emit q_ptr->titleMessageChanged(tr("Creating Maintenance Tool"));
        m_needToWriteMaintenanceTool = true;
        q_ptr->writeMaintenanceTool();
        // Without its maintenance tool the installation could not be removed again: it is taken
        // back like any other failure, the error having been shown already.
        if (m_status == PackageManagerCore::Failure) {
            errorShown = true;
            throw Error(m_error);
        }

        const int missing = 100 - coordinator->progressInPercentage();
        if (missing > 0)
            coordinator->addManualPercentagePoints(missing);
        coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Installation finished!"));

        if (adminRightsGained)
            q_ptr->dropAdminRights();
        setStatus(PackageManagerCore::Success);
        emit installationFinished();
        return true;
    } catch (const Error &error) {
        if (m_status != PackageManagerCore::Canceled) {
            setStatus(PackageManagerCore::Failure);
            if (!errorShown) {
                q_ptr->askUser(PackageManagerCore::BoxKind::Critical, QStringLiteral("installationError"),
                               tr("Error"), error.messageText(), QMessageBox::Ok, QMessageBox::Ok);
            }
            qCDebug(lcInstallerInstallLog())
                << "ROLLING BACK operations=" << m_performedOperationsCurrentSession.count();
        }
        m_error = error.messageText();
        q_ptr->rollBackInstallation();
        coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Installation aborted!"));
        if (adminRightsGained)
            q_ptr->dropAdminRights();
        emit installationFinished();
        return false;
    }
}

void PackageManagerCorePrivate::prepareTargetDirectory(const QString &target, bool &adminRightsGained)
{
    if (QFileInfo::exists(target)) {
        if (!directoryWritable(targetDir()))
            adminRightsGained = q_ptr->gainAdminRights();
    } else {
        const QString parent = target.left(target.lastIndexOf(QLatin1Char('/')));
        if (!parent.isEmpty() && !QFileInfo::exists(parent)) {
            // Never recorded: nothing ever removes a parent made here.
            Operation *mkdir = createOwnedOperation(QStringLiteral("Mkdir"));
            mkdir->setArguments({parent});
            performWithRightsOnFailure(q_ptr, mkdir, adminRightsGained);
        }
    }

    Operation *mkdir = createOwnedOperation(QStringLiteral("Mkdir"));
    mkdir->setArguments({target});
    mkdir->setValue(QStringLiteral("forceremoval"), true);
    mkdir->setValue(QStringLiteral("uninstall-only"), true);
    performOperationThreaded(mkdir, Operation::Backup);
    performWithRightsOnFailure(q_ptr, mkdir, adminRightsGained);

    setDefaultFilePermissions(target, Executable);
    if (valueIsTrue(q_ptr->value(QStringLiteral("RemoveTargetDir"))))
        m_performedOperationsCurrentSession.append(takeOwnedOperation(mkdir));
}

void PackageManagerCorePrivate::createLocalRepository(const QString &target, double progressOperationSize,
                                                      bool &adminRightsGained)
{
    emit q_ptr->titleMessageChanged(tr("Creating local repository"));
    ProgressCoordinator::instance()->emitLabelAndDetailTextChanged(QString());
    ProgressCoordinator::instance()->emitLabelAndDetailTextChanged(tr("Creating local repository"));

    Operation *operation = createOwnedOperation(QStringLiteral("CreateLocalRepository"));
    if (!operation)
        return;
    operation->setValue(QStringLiteral("uninstall-only"), true);
    operation->setArguments({QCoreApplication::applicationFilePath(), target + QLatin1String("/repository")});
    connectOperationToInstaller(operation, progressOperationSize);
    try {
        performWithRightsOnFailure(q_ptr, operation, adminRightsGained);
    } catch (const Error &) {
        q_ptr->askUser(PackageManagerCore::BoxKind::Critical, QStringLiteral("installationError"),
                       tr("Error"), operation->errorString(), QMessageBox::Ok, QMessageBox::Ok);
        operation->undoOperation();
        return;
    }

    QSet<Repository> repositories;
    const QSet<Repository> current = q_ptr->settings().defaultRepositories();
    for (Repository repository : current) {
        repository.setEnabled(false);
        repositories.insert(repository);
    }
    repositories.insert(
        Repository(QUrl::fromUserInput(operation->value(QStringLiteral("local-repo")).toString()), true));
    q_ptr->settings().setDefaultRepositories(repositories);
    m_performedOperationsCurrentSession.append(takeOwnedOperation(operation));
}

void PackageManagerCorePrivate::callBeginInstallation(const QList<Component *> &components)
{
    for (Component *component : components)
        component->beginInstallation();
}

void PackageManagerCorePrivate::stopProcessesForUpdates(const QList<Component *> &components)
{
    QStringList names;
    for (Component *component : components)
        names += q_ptr->replaceVariables(component->stopProcessForUpdateRequests());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.isEmpty())
        return;

    int retries = 5;
    forever {
        const QList<ZelUpdater::ProcessInfo> processes = ZelUpdater::runningProcesses();
        QStringList blocking;
        for (const QString &name : qAsConst(names)) {
            if (!name.isEmpty() && isProcessRunning(name, processes))
                blocking.append(name);
        }
        if (blocking.isEmpty())
            return;
        const int button = q_ptr->askUser(
            PackageManagerCore::BoxKind::Warning, QStringLiteral("stopProcessesForUpdates"),
            tr("Stop Processes"),
            tr("These processes should be stopped to continue:\n\n%1")
                .arg(QDir::toNativeSeparators(blocking.join(QLatin1Char('\n')))),
            QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Cancel, QMessageBox::Cancel);
        if (button == QMessageBox::Ignore)
            return;
        if (button == QMessageBox::Cancel) {
            q_ptr->setCanceled();
            throw Error(tr("Installation canceled by user"));
        }
        if (q_ptr->isCommandLineInstance() && --retries == 0)
            throw Error(tr("Retry count exceeded"));
    }
}

} // namespace Ombrix
