// Drives the installer or maintenance wizard as a user would, without a display: Next on every page,
// the values below decide the rest.
//   GuiTarget     the target directory typed on the target directory page
//   GuiSelect     a component chosen on the component selection page
//   GuiDeselect   a component unchecked there (the maintenance tool removes it)
//   GuiCancel     "perform": Cancel (answered Yes) as soon as the installation starts
function Controller()
{
    installer.setMessageBoxAutomaticAnswer("OverwriteTargetDirectory", QMessageBox.Yes);
    // A download that keeps failing is given up, as a user would after a retry or two.
    installer.setMessageBoxAutomaticAnswer("DownloadError", QMessageBox.Cancel);
    // The error that ends a failed installation is read and closed; the finished page follows.
    installer.setMessageBoxAutomaticAnswer("installationError", QMessageBox.Ok);
    // A step that fails during the installation is not retried or ignored: the run is taken back.
    installer.setMessageBoxAutomaticAnswer("installationErrorWithCancel", QMessageBox.Cancel);
    // Administrator rights that pkexec refuses are given up rather than asked for again.
    installer.setMessageBoxAutomaticAnswer("AdminRightsError", QMessageBox.Ok);
    installer.setMessageBoxAutomaticAnswer("AuthorizationError", QMessageBox.Abort);
    if (installer.value("GuiCancel") === "perform") {
        installer.setMessageBoxAutomaticAnswer("cancelInstallation", QMessageBox.Yes);
        var cancel = function() { gui.clickButton(buttons.CancelButton); };
        installer.installationStarted.connect(cancel);
        installer.uninstallationStarted.connect(cancel);
    }
}

function log(text) { console.log("guirun: " + text); }

Controller.prototype.IntroductionPageCallback = function() {
    log("introduction");
    gui.clickButton(buttons.NextButton);
}

Controller.prototype.TargetDirectoryPageCallback = function() {
    log("target directory");
    if (installer.value("GuiTarget") !== "")
        gui.currentPageWidget().TargetDirectoryLineEdit.setText(installer.value("GuiTarget"));
    gui.clickButton(buttons.NextButton);
}

Controller.prototype.ComponentSelectionPageCallback = function() {
    log("component selection");
    if (installer.value("GuiSelect") !== "")
        installer.selectComponent(installer.value("GuiSelect"));
    if (installer.value("GuiDeselect") !== "")
        installer.deselectComponent(installer.value("GuiDeselect"));
    gui.clickButton(buttons.NextButton);
}

Controller.prototype.LicenseAgreementPageCallback = function() {
    log("license agreement");
    gui.currentPageWidget().AcceptLicenseCheckBox.setChecked(true);
    gui.clickButton(buttons.NextButton);
}

Controller.prototype.ReadyForInstallationPageCallback = function() {
    log("ready for installation: " + gui.currentPageWidget().findChild("MessageLabel").text);
    gui.clickButton(buttons.CommitButton);
}

Controller.prototype.PerformInstallationPageCallback = function() {
    log("perform installation");
    // A verbose run opens the details, which hold the page when the work is done: close them.
    var page = gui.currentPageWidget();
    if (page.DetailsBrowser.visible)
        page.DetailsButton.click();
}

Controller.prototype.FinishedPageCallback = function() {
    log("finished, status " + installer.status);
    // A maintenance tool that adds, removes or updates finishes through the button that stands where
    // Cancel was; an installer and an uninstaller through Finish.
    var finishing = installer.isInstaller() || installer.isUninstaller();
    gui.clickButton(finishing ? buttons.FinishButton : buttons.CancelButton);
}
