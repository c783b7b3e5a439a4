// The offline-generation road: an online installer resolves and downloads the selected components
// and assembles a stand-alone offline installer of them from its own executable; and the headless
// command that starts it.

#include "component.h"
#include "errors.h"
#include "globals.h"
#include "offlinegenerator.h"
#include "offlineinstallerwriter.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scopedadminrights.h"

#include <QDir>

namespace Ombrix {

namespace {

// The ":/" prefix names a Qt resource, so the configuration comes from the resources registered in
// the running installer, not from a file on disk.
const QString scConfigurationResource = QStringLiteral(":/metadata/installer-config/config.xml");

// Creates the target directory, or gains administrator rights where it cannot be written.
void prepareOfflineTargetDirectory(ScopedAdminRights &rights, const QString &target)
{
    if (QFileInfo::exists(target)) {
        if (!PackageManagerCorePrivate::directoryWritable(target))
            rights.gainToWrite(target);
    } else if (!QDir().mkpath(target)) {
        // Creation is first tried with the rights at hand. Rights are asked for only after that
        // failed, and a second failure ends the road with an Error.
        rights.gainToWrite(target);
        if (!QDir().mkpath(target))
            throw Error(PackageManagerCorePrivate::tr("Cannot create target directory for installer."));
    }
    setDefaultFilePermissions(target, Executable);
}

// The base executable: a replacement that a script named, when it exists, else the executable part
// of the running installer.
void prepareBaseBinary(const OfflineGenerator &generator, const QString &replacement,
                       const QString &installerBinary)
{
    // A directory of that name counts as no replacement, and the fallback raises no error.
    if (replacement.isEmpty() || !QFileInfo(replacement).isFile())
        generator.writeBaseBinary(installerBinary);
    else
        generator.copyBaseBinary(replacement);
}

// Builds the offline installer from the trimmed configuration and the components' repositories;
// throws when the assembly fails.
void assembleOfflineInstaller(OfflineGenerator &generator, const QList<Component *> &components,
                              const QStringList &resourceFiles, const QString &installerBinary)
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->emitLabelAndDetailTextChanged(
        PackageManagerCorePrivate::tr("Preparing installer configuration..."));
    generator.writeConfiguration(scConfigurationResource);

    coordinator->emitLabelAndDetailTextChanged(PackageManagerCorePrivate::tr("Creating the installer..."));
    const QStringList repositories = generator.repositoryDirectories(components, installerBinary);
    const OfflineInstallerRequest request
        = generator.installerRequest(repositories, components, resourceFiles);
    // The writer reports failure by its return value; turning it into an Error lets runRoad() set
    // the status and show the text.
    QString errorText;
    if (!OfflineInstallerWriter::writeInstaller(request, &errorText))
        throw Error(PackageManagerCorePrivate::tr("Failed to create offline installer. %1").arg(errorText));
}

} // namespace

// The generator lives on this stack frame and both callbacks capture it by reference, which holds
// because runRoad() calls them before it returns. remove() runs after success and after a caught
// Error alike, but not when the run was canceled before the road began.
bool PackageManagerCorePrivate::runOfflineGenerator()
{
    OfflineGenerator generator(offlineBinaryName());
    // The texts are only marked for translation here; runRoad() passes one of them through tr()
    // when the road ends.
    Road road {&PackageManagerCorePrivate::offlineGenerationStarted,
               &PackageManagerCorePrivate::offlineGenerationFinished,
               QT_TR_NOOP("Offline generation completed successfully."),
               QT_TR_NOOP("Offline generation aborted!")};
    road.rollBack = false;
    return runRoad(
        road, [this, &generator] { offlineGenerationBody(generator); }, [&generator] { generator.remove(); });
}

void PackageManagerCorePrivate::offlineGenerationBody(OfflineGenerator &generator)
{
    // This road does not go through commitRoad(), which would set the flag and write the tool.
    m_needToWriteMaintenanceTool = false;
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    // Backslashes are turned before cleanPath() folds the path: "C:\out\..\gen" becomes
    // "C:/out/../gen" and then "C:/gen". An empty value stays empty, which the next check relies
    // on.
    const QString target = QDir::cleanPath(targetDir().replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (target.isEmpty())
        throw Error(tr("Variable 'TargetDir' not set."));
    generator.checkPaths();
    prepareOfflineTargetDirectory(roadRights(), target);
    coordinator->addManualPercentagePoints(1);
    coordinator->emitLabelAndDetailTextChanged(tr("Preparing offline generation..."));

    const QList<Component *> components = q_ptr->orderedComponentsToInstall();
    qCDebug(lcInstallerInstallLog()) << "Included components:" << components.size();
    q_ptr->downloadNeededArchives(1.0);
    // A download can end with only the status changed, so the status is turned into an Error here;
    // otherwise the installer would be assembled from incomplete archives.
    if (statusCanceledOrFailed())
        throw Error(m_error);

    prepareBaseBinary(generator, replaceVariables(m_offlineBaseBinaryUnreplaced), installerBinaryPath());
    assembleOfflineInstaller(generator, components, m_offlineGeneratorResourceCollections,
                             installerBinaryPath());

    // runRoad() sets Running at the start but never Success, so the body does it once the
    // installer is written.
    setStatus(PackageManagerCore::Success);
    fillProgress();
}

PackageManagerCore::Status PackageManagerCore::createOfflineInstaller(const QStringList &componentsToAdd)
{
    Q_D(PackageManagerCore);
    setOfflineGenerator();
    // Called for its side effect: the model exists and is connected to the reset signals before
    // the tree is fetched.
    defaultComponentModel();
    if (!fetchRemotePackagesTree())
        return failedFetchStatus();

    QString errorMessage;
    if (d->checkComponentsForInstallation(componentsToAdd, errorMessage)) {
        if (d->calculateComponentsAndRun())
            qCDebug(lcInstallerInstallLog()) << "Created installer to:" << offlineBinaryName();
    } else {
        qCDebug(lcInstallerInstallLog()).noquote().nospace()
            << errorMessage << "\nNo components available with the current selection.";
    }
    return status();
}

} // namespace Ombrix
