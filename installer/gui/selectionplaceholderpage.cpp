/*
 * Shows a single label whose wording follows the core's mode: the constructor creates it empty and
 * entering() fills it, so each visit shows the mode of that moment.
 */
#include "selectionplaceholderpage.h"

#include "packagemanagercore.h"

#include <QLabel>
#include <QVBoxLayout>

namespace Ombrix {

SelectionPlaceholderPage::SelectionPlaceholderPage(PackageManagerCore *core)
    : PackageManagerPage(core)
{
    setObjectName(QStringLiteral("ComponentSelectionPage"));
    setColoredTitle(tr("Select Components"));
    setPageListTitle(tr("Select Components"));
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("ComponentSelectionLabel"));
    label->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addStretch();
}

void SelectionPlaceholderPage::entering()
{
    // Finds the label by the object name given in the constructor. Both strings must change
    // together, or the lookup returns null.
    auto *label = findChild<QLabel *>(QStringLiteral("ComponentSelectionLabel"));
    if (packageManagerCore()->isUninstaller()) {
        label->setText(tr("All components will be removed."));
        return;
    }
    label->setText(packageManagerCore()->isUpdater()
                       ? tr("The components with updates will be updated.")
                       : tr("The recommended components of %1 will be installed.").arg(productName()));
}

} // namespace Ombrix
