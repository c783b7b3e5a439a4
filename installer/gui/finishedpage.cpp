/*
 * Sets up the closing page each time it is entered and starts the configured program when the user
 * finishes. entering() first picks the wizard button that acts as Finish, then chooses text and
 * run option from the core's status. In a maintenance tool it also rewires the Cancel button;
 * cleanupChangedConnects() reverses those connections on a commit click, and leaving() restores
 * the button texts. The check box carries the user's choice to handleFinishClicked().
 */
#include "finishedpage.h"

#include "globals.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace Ombrix {

FinishedPage::FinishedPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setObjectName(QStringLiteral("FinishedPage"));
    setColoredTitle(tr("Completing the %1 Setup").arg(productName()));
    setPageListTitle(tr("Finished"));

    m_msgLabel = new QLabel(this);
    m_msgLabel->setWordWrap(true);
    m_msgLabel->setObjectName(QStringLiteral("MessageLabel"));

    m_runItCheckBox = new QCheckBox(this);
    m_runItCheckBox->setObjectName(QStringLiteral("RunItCheckBox"));
    m_runItCheckBox->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_msgLabel);
    layout->addWidget(m_runItCheckBox);
    setCommitPage(true);
}

FinishedPage::~FinishedPage() = default;

void FinishedPage::entering()
{
    PackageManagerGui *wizard = gui();
    PackageManagerCore *core = packageManagerCore();
    const QString finishText = wizard ? wizard->defaultButtonText(QWizard::FinishButton) : QString();
    // Button texts mark their shortcut key with an ampersand, so "&Finish" is shown in the
    // sentence as "Finish".
    m_msgLabel->setText(tr("Click %1 to exit the %2 Wizard.")
                            .arg(QString(finishText).remove(QLatin1Char('&')), productName()));

    // The page can be entered more than once, so the button from the last visit is let go before a
    // new one is chosen.
    if (m_finishButton) {
        disconnect(m_finishButton, &QAbstractButton::clicked, this, &FinishedPage::handleFinishClicked);
        m_finishButton = nullptr;
    }
    if (wizard) {
        if (core->isMaintainer()) {
            takeCancelButtonAsFinish();
        } else {
            // A run that is neither a maintainer nor an installer leaves m_finishButton null, so
            // no click handler is connected for it.
            if (core->isInstaller()) {
                m_finishButton = wizard->button(QWizard::FinishButton);
                if (auto *push = qobject_cast<QPushButton *>(m_finishButton.data()))
                    push->setDefault(true);
            }
            wizard->setOption(QWizard::NoCancelButton, true);
            if (QAbstractButton *cancel = wizard->button(QWizard::CancelButton))
                cancel->setVisible(false);
        }
        wizard->updateButtonLayout();
    }
    if (m_finishButton) {
        // Disconnecting first leaves exactly one connection; with two, a single click would start
        // the program twice.
        disconnect(m_finishButton, &QAbstractButton::clicked, this, &FinishedPage::handleFinishClicked);
        connect(m_finishButton, &QAbstractButton::clicked, this, &FinishedPage::handleFinishClicked);
    }

    // Any other status counts as failure: the configured closing text is skipped and the program
    // is not offered.
    if (core->status() != PackageManagerCore::Success
        && core->status() != PackageManagerCore::EssentialUpdated) {
        setColoredTitle(tr("The %1 Setup failed.").arg(productName()));
        showRunOption(false);
        return;
    }
    const QString finishedText = core->value(QStringLiteral("FinishedText"));
    if (!finishedText.isEmpty())
        m_msgLabel->setText(finishedText);
    const bool offerRun = !core->isUninstaller() && !core->value(QStringLiteral("RunProgram")).isEmpty();
    if (offerRun) {
        // A %1 in the configured description is replaced by the product name, as in the default
        // text.
        m_runItCheckBox->setText(
            core->value(QStringLiteral("RunProgramDescription"), tr("Run %1 now.")).arg(productName()));
    }
    showRunOption(offerRun);
}

// A maintenance tool finishes through its Cancel button; its commit button restarts the tool.
void FinishedPage::takeCancelButtonAsFinish()
{
    PackageManagerGui *wizard = gui();
    PackageManagerCore *core = packageManagerCore();
    if (QAbstractButton *cancel = wizard->button(QWizard::CancelButton)) {
        m_finishButton = cancel;
        cancel->setEnabled(true);
        cancel->setVisible(true);
        // Unique connections keep repeated visits from stacking up handlers on the same button.
        connect(cancel, &QAbstractButton::clicked, wizard, &PackageManagerGui::finishButtonClicked,
                Qt::UniqueConnection);
        connect(cancel, &QAbstractButton::clicked, core, &PackageManagerCore::finishButtonClicked,
                Qt::UniqueConnection);
        // Cancel still rejects the dialog, so with this connection in place finishing would also
        // mark the run as cancelled.
        disconnect(wizard, &QDialog::rejected, core, &PackageManagerCore::setCanceled);
        m_commitButton = wizard->button(QWizard::CommitButton);
        // The commit button starts another round, in which Cancel must mean cancel again, so its
        // click undoes the rewiring.
        connect(m_commitButton, &QAbstractButton::clicked, this, &FinishedPage::cleanupChangedConnects,
                Qt::UniqueConnection);
    }
    setButtonText(QWizard::CommitButton, tr("Restart"));
    setButtonText(QWizard::CancelButton, wizard->defaultButtonText(QWizard::FinishButton));
}

void FinishedPage::showRunOption(bool show)
{
    m_runItCheckBox->setVisible(show);
    // handleFinishClicked() looks only at the check mark, not at visibility, so a hidden box must
    // be unchecked or the program would still start.
    if (!show)
        m_runItCheckBox->setChecked(false);
}

void FinishedPage::leaving()
{
    PackageManagerGui *wizard = gui();
    if (!wizard)
        return;
    if (QAbstractButton *cancel = wizard->button(QWizard::CancelButton))
        cancel->setVisible(false);
    wizard->updateButtonLayout();
    // Both texts were replaced in takeCancelButtonAsFinish(); for other kinds of run this sets the
    // defaults again.
    setButtonText(QWizard::CommitButton, wizard->defaultButtonText(QWizard::CommitButton));
    setButtonText(QWizard::CancelButton, wizard->defaultButtonText(QWizard::CancelButton));
}

void FinishedPage::handleFinishClicked()
{
    PackageManagerCore *core = packageManagerCore();
    // Variables are expanded at the click, so the program and its arguments use the values the
    // core holds at that moment.
    const QString program = core->replaceVariables(core->value(QStringLiteral("RunProgram")));
    const QStringList arguments = core->replaceVariables(core->values(QStringLiteral("RunProgramArguments")));
    if (!m_runItCheckBox->isChecked() || program.isEmpty())
        return;
    qCDebug(lcInstallerInstallLog) << "starting" << program << arguments;
    // An argument list, never a command line: nothing in the values reaches a shell.
    if (QProcess::startDetached(program, arguments))
        return;
    qCWarning(lcInstallerInstallLog).noquote() << "Cannot start" << program;
    m_msgLabel->setText(tr("The program %1 could not be started.").arg(program));
}

void FinishedPage::cleanupChangedConnects()
{
    PackageManagerGui *wizard = gui();
    PackageManagerCore *core = packageManagerCore();
    if (!wizard)
        return;
    if (QAbstractButton *cancel = wizard->button(QWizard::CancelButton)) {
        disconnect(cancel, &QAbstractButton::clicked, wizard, &PackageManagerGui::finishButtonClicked);
        disconnect(cancel, &QAbstractButton::clicked, core, &PackageManagerCore::finishButtonClicked);
        // Restores the link that takeCancelButtonAsFinish() removed, so rejecting the wizard marks
        // the run as cancelled again.
        connect(wizard, &QDialog::rejected, core, &PackageManagerCore::setCanceled, Qt::UniqueConnection);
    }
    // The slot removes its own connection too; the next visit to the page in a maintenance tool
    // makes it anew.
    if (m_commitButton)
        disconnect(m_commitButton, &QAbstractButton::clicked, this, &FinishedPage::cleanupChangedConnects);
}

} // namespace Ombrix
