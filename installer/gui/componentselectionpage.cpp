/*
 * Carries the wizard's side of component selection: it reacts to being shown, entered, validated
 * and left, and offers the calls for control scripts. Widgets, the current model and the
 * completeness rule live in the private part, while check states go through that model or the
 * core. On entry the subtitle is chosen first, then the tree is filled, the check state evaluated
 * and the category view switched.
 */
#include "componentselectionpage.h"

#include "component.h"
#include "componentselectionpage_p.h"
#include "errors.h"
#include "globals.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "settings.h"

#include <QPushButton>
#include <QShowEvent>
#include <QWizard>

namespace Ombrix {

ComponentSelectionPage::ComponentSelectionPage(PackageManagerCore *core)
    : PackageManagerPage(core)
    , d(std::make_unique<ComponentSelectionPagePrivate>(this, core))
{
    setPixmap(QWizard::WatermarkPixmap, QPixmap());
    setObjectName(QStringLiteral("ComponentSelectionPage"));
    setColoredTitle(tr("Select Components"));
}

ComponentSelectionPage::~ComponentSelectionPage() = default;

void ComponentSelectionPage::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example when a minimized window
    // returns; the check states are restored only when the program itself shows the page.
    if (!event->spontaneous())
        packageManagerCore()->restoreCheckState();
    PackageManagerPage::showEvent(event);
}

void ComponentSelectionPage::entering()
{
    PackageManagerCore *core = packageManagerCore();
    // Tested first, because an updater with an essential update would otherwise fall through to
    // the general update text at the end.
    if (core->foundEssentialUpdate() && core->isUpdater()) {
        setColoredSubTitle(tr("Mandatory components need to be updated first before you can select other "
                              "components to update."));
    } else if (core->isPackageManager()) {
        setColoredSubTitle(tr("Select the components to install. Deselect installed components to uninstall "
                              "them. Any components already installed will not be updated."));
    } else if (core->isUninstaller()) {
        setColoredSubTitle(tr("Please select the components you want to uninstall."));
    } else if (core->isInstaller()) {
        setColoredSubTitle(tr("Please select the components you want to install."));
    } else {
        setColoredSubTitle(tr("Please select the components you want to update."));
    }

    // This picks the current model, so it has to run before that model's state is read in the next
    // call.
    d->updateTreeView();
    d->onModelStateChanged(d->m_currentModel->checkedState());
    // The call above only reports whether the state differs from the default. This applies the
    // full rule, so an installer with untouched defaults is complete as long as something is
    // checked.
    setModified(isComplete());

    if (!core->settings().repositoryCategories().isEmpty() && !core->isOfflineOnly() && !core->isUpdater()) {
        d->showCategoryLayout(true);
        core->settings().setAllowUnstableComponents(true);
    } else {
        d->showCategoryLayout(false);
    }
    d->m_browseButton->setVisible(d->m_allowCompressedRepositoryInstall);
}

void ComponentSelectionPage::leaving()
{
    d->m_browseButton->hide();
}

bool ComponentSelectionPage::validatePage()
{
    PackageManagerCore *core = packageManagerCore();
    // QWizard calls this from the Next button's click: nothing may be thrown through it.
    try {
        core->loadComponentScripts(core->orderedComponentsToInstall(), true);
        return true;
    } catch (const Error &error) {
        // After a failed load the components to install are calculated again, and returning false
        // keeps the wizard on this page.
        core->calculateComponentsToInstall();
        MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(), QStringLiteral("Error"),
                                    tr("Error"), error.messageText());
    }
    return false;
}

bool ComponentSelectionPage::isComplete() const
{
    return d->isComplete();
}

void ComponentSelectionPage::selectAll()
{
    d->m_currentModel->setCheckedState(ComponentModel::AllChecked);
}

void ComponentSelectionPage::deselectAll()
{
    d->m_currentModel->setCheckedState(ComponentModel::AllUnchecked);
}

void ComponentSelectionPage::selectDefault()
{
    // Outside an installer this does nothing, whereas the action box's first entry works in other
    // runs too.
    if (packageManagerCore()->isInstaller())
        d->m_currentModel->setCheckedState(ComponentModel::DefaultChecked);
}

void ComponentSelectionPage::selectComponent(const QString &id)
{
    packageManagerCore()->selectComponent(id);
}

void ComponentSelectionPage::deselectComponent(const QString &id)
{
    packageManagerCore()->deselectComponent(id);
}

void ComponentSelectionPage::allowCompressedRepositoryInstall()
{
    // Only sets a flag; entering() turns it into a visible button.
    d->m_allowCompressedRepositoryInstall = true;
}

bool ComponentSelectionPage::addVirtualComponentToUninstall(const QString &name)
{
    PackageManagerCore *core = packageManagerCore();
    Component *component
        = PackageManagerCore::componentByName(name, core->components(PackageManagerCore::All));
    // An unknown name, a component that is not installed and one that is not virtual are all
    // refused before anything changes.
    if (!component || !component->isInstalled() || !component->isVirtual())
        return false;
    component->setCheckState(Qt::Unchecked);
    core->recalculateAllComponents();
    qCDebug(lcDeveloperBuild).noquote() << QLatin1String("Virtual component ") + name
            + QLatin1String(" was selected for uninstall by script.");
    return true;
}

void ComponentSelectionPage::setModified(bool modified)
{
    setComplete(modified);
}

} // namespace Ombrix
