/*
 * Assembles the maintenance wizard and chooses its pages by the core's state. An offline-only tool
 * without a usable repository gets no introduction, component or license page and is set to
 * complete removal. The restart page leads to gotRestarted, and its visibility follows the
 * uninstaller mode through updateRestartPage().
 */
#include "maintenancegui.h"

#include "componentselectionpage.h"
#include "finishedpage.h"
#include "introductionpage.h"
#include "licenseagreementpage.h"
#include "performinstallationpage.h"
#include "readyforinstallationpage.h"
#include "repository.h"
#include "restartpage.h"
#include "settings.h"
#include "wizardpublisher.h"

using Ombrix::PackageManagerCore;

MaintenanceGui::MaintenanceGui(PackageManagerCore *core)
    : Ombrix::PackageManagerGui(core)
{
    connect(core, &PackageManagerCore::installerBinaryMarkerChanged, this,
            &MaintenanceGui::updateRestartPage);

    if (!core->isOfflineOnly() || validRepositoriesAvailable()) {
        setPage(PackageManagerCore::Introduction, new Ombrix::IntroductionPage(core));
        setPage(PackageManagerCore::ComponentSelection, new Ombrix::ComponentSelectionPage(core));
        setPage(PackageManagerCore::LicenseCheck, new Ombrix::LicenseAgreementPage(core));
    } else {
        core->setUninstaller();
        core->setCompleteUninstallation(true);
    }
    setPage(PackageManagerCore::ReadyForInstallation, new Ombrix::ReadyForInstallationPage(core));
    setPage(PackageManagerCore::PerformInstallation, new Ombrix::PerformInstallationPage(core));
    setPage(PackageManagerCore::InstallationFinished, new Ombrix::FinishedPage(core));

    auto *restart = new Ombrix::RestartPage(core);
    connect(restart, &Ombrix::RestartPage::restart, this, &PackageManagerGui::gotRestarted);
    setPage(RestartPageId, restart);
    // The connected signal reports later changes only, so the mode the core already has is applied
    // here, once the page exists.
    if (core->isUninstaller())
        wizardPageVisibilityChangeRequested(false, RestartPageId);

    // Comes after the last setPage(), so that the full set of pages is in the wizard.
    Ombrix::WizardPublisher::publishPages(this, core);
}

MaintenanceGui::~MaintenanceGui() = default;

// The same test as in IntroductionPage; change the two together.
bool MaintenanceGui::validRepositoriesAvailable() const
{
    const QSet<Ombrix::Repository> repositories = packageManagerCore()->settings().repositories();
    for (const Ombrix::Repository &repository : repositories) {
        if (repository.isEnabled() && repository.isValid())
            return true;
    }
    return false;
}

void MaintenanceGui::updateRestartPage()
{
    wizardPageVisibilityChangeRequested(!packageManagerCore()->isUninstaller(), RestartPageId);
}
