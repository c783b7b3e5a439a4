/*
 * Ends a run by closing the wizard or by starting another pass. nextId() names a real page instead
 * of -1, so QWizard does not take this page for a final one, while entering() picks between
 * accept() and the queued restart().
 */
#include "restartpage.h"

#include "packagemanagercore.h"

#include <QAbstractButton>
#include <QWizard>

namespace Ombrix {

RestartPage::RestartPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setObjectName(QStringLiteral("RestartPage"));
    setColoredTitle(tr("Completing the %1 Setup").arg(productName()));
    setShowOnPageList(false);
    setFinalPage(false);
}

int RestartPage::nextId() const
{
    return PackageManagerCore::Introduction;
}

void RestartPage::entering()
{
    QWizard *wizard = this->wizard();
    if (!wizard)
        return;
    // Returning here keeps restart() from being queued for a wizard that is closing.
    if (packageManagerCore()->needsHardRestart()) {
        wizard->accept();
        return;
    }
    if (QAbstractButton *finish = wizard->button(QWizard::FinishButton))
        finish->setVisible(false);
    // After the page change has completed: the new pass restarts the wizard.
    QMetaObject::invokeMethod(
        this, [this] { emit restart(); }, Qt::QueuedConnection);
}

void RestartPage::leaving() { }

} // namespace Ombrix
