/*
 * Builds the wizard for an installation by registering one page for each step, from introduction
 * to finish, under the core's page identifiers. The wizard takes ownership of the pages, so they
 * are created here without being stored or deleted.
 */
#include "installergui.h"

#include "componentselectionpage.h"
#include "finishedpage.h"
#include "introductionpage.h"
#include "licenseagreementpage.h"
#include "performinstallationpage.h"
#include "readyforinstallationpage.h"
#include "targetdirectorypage.h"
#include "wizardpublisher.h"

using Ombrix::PackageManagerCore;

InstallerGui::InstallerGui(PackageManagerCore *core)
    : Ombrix::PackageManagerGui(core)
{
    setPage(PackageManagerCore::Introduction, new Ombrix::IntroductionPage(core));
    setPage(PackageManagerCore::TargetDirectory, new Ombrix::TargetDirectoryPage(core));
    setPage(PackageManagerCore::ComponentSelection, new Ombrix::ComponentSelectionPage(core));
    setPage(PackageManagerCore::LicenseCheck, new Ombrix::LicenseAgreementPage(core));
    setPage(PackageManagerCore::ReadyForInstallation, new Ombrix::ReadyForInstallationPage(core));
    setPage(PackageManagerCore::PerformInstallation, new Ombrix::PerformInstallationPage(core));
    setPage(PackageManagerCore::InstallationFinished, new Ombrix::FinishedPage(core));
    // Publishing comes last, so the publisher is handed a wizard that already holds all its pages;
    // a page added above belongs before this call.
    Ombrix::WizardPublisher::publishPages(this, core);
}

InstallerGui::~InstallerGui() = default;
