// The installation road: target directory, component hooks, downloads, unpacking, local repository
// and maintenance tool, with a rollback of this run's operations on any error.

#include "component.h"
#include "componentkeys.h"
#include "downloadarchivesjob.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "installmark.h"
#include "localpackagehub.h"
#include "maintenancetoolfiles.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "repository.h"
#include "savedoperationwriter.h"
#include "scopedadminrights.h"
#include "settings.h"
#include "updateoperationfactory.h"
#include "writeaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace Ombrix {

// Performs once, and once more with administrator rights when the first try fails.
void PackageManagerCorePrivate::performWithRightsOnFailure(Operation *operation)
{
    if (performOperationThreaded(operation))
        return;
    roadRights().gainToWrite(operation->arguments().value(0));
    if (!performOperationThreaded(operation))
        throw Error(operation->errorString());
}

bool PackageManagerCorePrivate::runInstaller()
{
    Road road {&PackageManagerCorePrivate::installationStarted,
               &PackageManagerCorePrivate::installationFinished, QT_TR_NOOP("Installation finished!"),
               QT_TR_NOOP("Installation aborted!")};
    road.keepsErrorWhenCanceled = true;
    return runRoad(
        road, [this] { installationBody(); },
        [this] {
            // Rolled back: nothing of the run is left to recognise.
            if (!statusCanceledOrFailed())
                return;
            // The mark kept the directory from going with the rollback when this run created it.
            m_installMark.clear();
            if (QFile::remove(MaintenanceToolFiles::installMark(maintenanceToolName()))
                && m_createdTargetDirectory && valueIsTrue(q_ptr->value(QStringLiteral("RemoveTargetDir")))) {
                QDir().rmdir(targetDir());
            }
        });
}

void PackageManagerCorePrivate::installationBody()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    const QString target = QDir::cleanPath(targetDir().replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (target.isEmpty())
        throw Error(tr("Variable 'TargetDir' not set."));
    m_createdTargetDirectory = !QFileInfo::exists(target);
    const bool freshTarget = m_createdTargetDirectory
        || QDir(target)
               .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               .isEmpty();
    prepareTargetDirectory(target);
    if (freshTarget)
        markInstallationInProgress();

    coordinator->addManualPercentagePoints(1);
    coordinator->emitLabelAndDetailTextChanged(tr("Preparing the installation..."));

    const QList<Component *> components
        = startComponentInstallation(QT_TR_NOOP("It is not possible to install from network location"));
    authorizeAheadIf(componentsRequireRights(components));

    // The components unpack while the later ones download.
    const std::unique_ptr<DownloadArchivesJob> downloads = startArchiveDownloads(double(1) / 3);

    m_localPackageHub->setFileName(componentsXmlPath());
    m_localPackageHub->clearPackageInfos();
    m_localPackageHub->setApplicationName(
        q_ptr->value(QStringLiteral("ProductName"), q_ptr->settings().applicationName()));
    m_localPackageHub->setApplicationVersion(QStringLiteral("1.0.0"));

    // Operations are created from the archives, so while downloading they are estimated: one
    // unpacking and one more per component.
    const int operationCount = (downloads ? 2 * components.count() : countProgressOperations(components))
        + (PackageManagerCore::createLocalRepositoryFromBinary() ? 1 : 0);
    const double progressOperationSize = (downloads ? double(2) / 3 : 1.0) / qMax(1, operationCount);

    unpackAndInstallComponents(components, progressOperationSize, downloads.get());

    if (isOfflineOnly() && PackageManagerCore::createLocalRepositoryFromBinary())
        createLocalRepository(target, progressOperationSize);

    commitRoad();

    m_installMark.clear();
    QFile::remove(MaintenanceToolFiles::installMark(maintenanceToolName()));
    fillProgress();
    setStatus(PackageManagerCore::Success);
}

// Everything in a target that was empty is this run's: the mark lets the next run take it back.
void PackageManagerCorePrivate::markInstallationInProgress()
{
    const QString mark = MaintenanceToolFiles::installMark(maintenanceToolName());
    QString errorText;
    if (!InstallMark::create(mark, &errorText))
        throw Error(tr("Cannot create \"%1\": %2").arg(mark, errorText));
    m_installMark = mark;
    m_journalsExtractions = false;
    m_journaledOperations.clear();
}

// A road of the maintenance tool notes what it performs, so that a start after a kill can take it
// back; the commit removes the journal with the files it replaces. The journal comes with the first
// operation noted: a road that performs nothing leaves none, also where it could not remove one (a
// privileged helper that died, say). A road whose first change is not an operation it notes (the
// undo steps that move the old version into the trash) begins its journal before that change: a
// start without the rights of a killed road then finds it, and leaves the road to a start with them.
void PackageManagerCorePrivate::startRoadJournal(bool beforeFirstChange)
{
    const QString journal = MaintenanceToolFiles::roadJournal(maintenanceToolName());
    QString errorText;
    if ((beforeFirstChange || QFileInfo::exists(journal)) && !InstallMark::create(journal, &errorText))
        throw Error(tr("Cannot create \"%1\": %2").arg(journal, errorText));
    m_installMark = journal;
    m_journalsExtractions = true;
    m_journaledOperations.clear();
}

void PackageManagerCorePrivate::endRoadJournal()
{
    if (m_installMark.isEmpty() || !m_journalsExtractions)
        return;
    QFile::remove(m_installMark);
    m_installMark.clear();
    m_journaledOperations.clear();
}

bool PackageManagerCorePrivate::journals(const Operation *operation) const
{
    return !m_installMark.isEmpty()
        && (m_journalsExtractions ? InstallMark::roadJournals(operation->name())
                                  : InstallMark::journals(operation->name()));
}

// Called once before an operation is performed and once after: what it writes outside the target
// must be found by the next run even when this one is killed in between. False, with the reason,
// when the journal cannot take the note: the step must then not change anything. Any thread: the
// unpacking notes the extractions from the threads that perform them.
bool PackageManagerCorePrivate::journalOutsideEffects(Operation *operation, QString *errorText)
{
    if (!journals(operation))
        return true;
    const QMutexLocker locker(&m_journalMutex);
    int &number = m_journaledOperations[operation];
    if (number == 0)
        number = m_journaledOperations.count();
    ZelUpdater::SavedOperationWriter writer;
    QString reason;
    if (InstallMark::append(m_installMark, number, operation->name(), writer.text(*operation), &reason))
        return true;
    *errorText = tr("Cannot note the operation \"%1\" in \"%2\": %3")
                     .arg(operation->name(), QDir::toNativeSeparators(m_installMark), reason);
    return false;
}

void PackageManagerCorePrivate::journalOutsideEffectsOrThrow(Operation *operation)
{
    QString errorText;
    if (!journalOutsideEffects(operation, &errorText))
        throw Error(errorText);
}

// Desktop entries, icons and shortcuts also note their state from inside their backup and perform,
// before each file they change, so that a kill between two of their files loses none.
void PackageManagerCorePrivate::watchOutsideEffects(Operation *operation)
{
    if (!journals(operation))
        return;
    operation->setStateObserver([this](Operation *changing, QString *errorText) {
        return journalOutsideEffects(changing, errorText);
    });
}

// Last first, as a rollback would: the desktop entries, icons and shortcuts of a killed run. Their
// paths below the target are read back below it, not below this program's own directory.
void PackageManagerCorePrivate::undoJournaledOperations(const QString &mark, const QString &target)
{
    InstallMark::undoOperations(mark, target, q_ptr);
}

void PackageManagerCorePrivate::settleInterruptedInstallation(const QDir &target)
{
    const QString tool = target.absoluteFilePath(m_data.settings().maintenanceToolName());
    const QString mark = MaintenanceToolFiles::installMark(tool);
    // Only a mark this user's installer can have left empties a directory.
    if (!isOwnRegularFile(mark) || isProtectedDirectory(target.absolutePath())) {
        return;
    }
    // The run never reported success, even when it got as far as its commit: everything goes, also
    // what it wrote into the user's directories, and this run installs afresh.
    undoJournaledOperations(mark, target.absolutePath());
    removeDirectoryEntries(target, {mark});
    QFile::remove(mark);
    qCWarning(lcInstallerInstallLog()).noquote()
        << "Rolled back the leftovers of an interrupted installation in" << target.absolutePath();
}

void PackageManagerCorePrivate::prepareTargetDirectory(const QString &target)
{
    if (QFileInfo::exists(target)) {
        if (!directoryWritable(targetDir()))
            roadRights().gainToWrite(target);
    } else {
        const QString parent = target.left(target.lastIndexOf(QLatin1Char('/')));
        if (!parent.isEmpty() && !QFileInfo::exists(parent)) {
            // Never recorded: nothing ever removes a parent made here.
            Operation *mkdir = createOwnedOperation(QStringLiteral("Mkdir"));
            mkdir->setArguments({parent});
            performWithRightsOnFailure(mkdir);
        }
    }

    Operation *mkdir = createOwnedOperation(QStringLiteral("Mkdir"));
    mkdir->setArguments({target});
    mkdir->setValue(QStringLiteral("forceremoval"), true);
    mkdir->setValue(QStringLiteral("uninstall-only"), true);
    performOperationThreaded(mkdir, Operation::Backup);
    performWithRightsOnFailure(mkdir);

    setDefaultFilePermissions(target, Executable);
    if (valueIsTrue(q_ptr->value(QStringLiteral("RemoveTargetDir"))))
        m_performedOperationsCurrentSession.append(takeOwnedOperation(mkdir));
}

void PackageManagerCorePrivate::createLocalRepository(const QString &target, double progressOperationSize)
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
        performWithRightsOnFailure(operation);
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
