// Walks the installer's wizard page by page for scripts/screenshots.sh: on each page a detached
// helper photographs the window after it has been painted, then Next is pressed a moment later.
// ShotCommand is the helper (it takes the file name); the license is accepted, the defaults kept.
function Controller()
{
    installer.setMessageBoxAutomaticAnswer("OverwriteTargetDirectory", QMessageBox.Yes);
}

function shoot(name, delay)
{
    installer.executeDetached(installer.value("ShotCommand"), [name, delay || "1"]);
}

function onward(name, button)
{
    shoot(name);
    gui.clickButton(button, 2500);
}

Controller.prototype.IntroductionPageCallback = function() { onward("1-introduction", buttons.NextButton); }
Controller.prototype.TargetDirectoryPageCallback = function() {
    gui.currentPageWidget().TargetDirectoryLineEdit.setText(installer.value("ShotTarget"));
    onward("2-target-directory", buttons.NextButton);
}
Controller.prototype.ComponentSelectionPageCallback = function() { onward("3-components", buttons.NextButton); }
Controller.prototype.LicenseAgreementPageCallback = function() {
    gui.currentPageWidget().AcceptLicenseCheckBox.setChecked(true);
    onward("4-license", buttons.NextButton);
}
Controller.prototype.ReadyForInstallationPageCallback = function() { onward("5-ready", buttons.CommitButton); }
Controller.prototype.PerformInstallationPageCallback = function() { shoot("6-progress", "0.2"); }
Controller.prototype.FinishedPageCallback = function() { onward("7-finished", buttons.FinishButton); }
