/*
 * Gives wizard pages their shared look and decides when a page may be left and which page follows
 * it. The constructor takes images and the title colour from the core, and connects the page to
 * the wizard's page list if the core already knows the wizard. On Next, validatePage() hands the
 * decision to a component if one was set, while nextId() checks the pending components to see
 * whether the license page is needed. Custom widgets are only recorded here by position; the
 * wizard lays them out.
 */
#include "packagemanagerpage.h"

#include "component.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "packagemanagercore.h"
#include "packagemanagergui.h"
#include "settings.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QImage>
#include <QLayout>
#include <QWizard>

namespace Ombrix {

PackageManagerPage::PackageManagerPage(PackageManagerCore *core)
    : m_core(core)
{
    const QString titleColor = m_core->settings().titleColor();
    if (!titleColor.isEmpty())
        m_titleColor = titleColor;

    // QWizard draws the watermark on its left side, so it is left out when the page list is
    // configured. These calls run in the constructor, so an override of wizardPixmap() in a
    // derived page is not used for them.
    if (!m_core->settings().wizardShowPageList())
        setPixmap(QWizard::WatermarkPixmap, wizardPixmap(QStringLiteral("Watermark")));
    setPixmap(QWizard::BannerPixmap, wizardPixmap(QStringLiteral("Banner")));
    setPixmap(QWizard::LogoPixmap, wizardPixmap(QStringLiteral("Logo")));

    // A page made before the wizard registered itself with the core is not wired to the list.
    if (auto *wizard = qobject_cast<PackageManagerGui *>(m_core->guiObject())) {
        connect(this, &PackageManagerPage::showOnPageListChanged, wizard,
                &PackageManagerGui::updatePageListWidget);
    }
}

PackageManagerCore *PackageManagerPage::packageManagerCore() const
{
    return m_core;
}

PackageManagerGui *PackageManagerPage::gui() const
{
    return qobject_cast<PackageManagerGui *>(wizard());
}

bool PackageManagerPage::validatePage()
{
    // The component is held through a QPointer: once it is destroyed, the page validates as if
    // none had been set.
    if (!m_validatorComponent)
        return true;
    // QWizard calls this from the Next button's click: nothing may be thrown through it.
    try {
        return m_validatorComponent->validatePage();
    } catch (const Error &error) {
        qCritical().noquote() << error.messageText();
    }
    return false;
}

bool PackageManagerPage::isComplete() const
{
    return m_complete;
}

void PackageManagerPage::setComplete(bool complete)
{
    m_complete = complete;
    // Null until the page has been added to a wizard; completeness can still be set before that.
    if (QWizard *w = wizard()) {
        if (QAbstractButton *next = w->button(QWizard::NextButton))
            next->setFocus(Qt::OtherFocusReason);
    }
    // Makes QWizard ask isComplete() again and update its buttons.
    emit completeChanged();
}

// Keeps QWizardPage's answer unless it is the license page. That page is kept only if a component
// about to be installed brings a license; otherwise the page after it is returned. QWizard also
// calls this while updating its buttons, so it can run many times on one page.
int PackageManagerPage::nextId() const
{
    const int next = QWizardPage::nextId();
    if (next != PackageManagerCore::LicenseCheck)
        return next;

    const QList<int> ids = wizard()->pageIds();
    const int licenseIndex = ids.indexOf(PackageManagerCore::LicenseCheck);
    // With the license page last there is no page after it, and -1 tells QWizard that the current
    // page is the final one.
    const int following = licenseIndex + 1 < ids.size() ? ids.at(licenseIndex + 1) : -1;
    if (m_core->isUninstaller())
        return following;

    try {
        // The install list read below depends on this calculation. An error is logged and the list
        // is used as it stands.
        m_core->recalculateAllComponents();
    } catch (const Error &error) {
        qCritical().noquote() << error.messageText();
    }
    const bool maintainer = m_core->isMaintainer();
    const QList<Component *> components = m_core->orderedComponentsToInstall();
    for (const Component *component : components) {
        // In a maintenance run, licenses of installed components do not count: an installed
        // component with a license plus a new one without still skips the page.
        if (maintainer && component->isInstalled())
            continue;
        if (!component->licenses().isEmpty())
            return PackageManagerCore::LicenseCheck;
    }
    return following;
}

QString PackageManagerPage::productName() const
{
    return m_core->value(QStringLiteral("ProductName"));
}

QPixmap PackageManagerPage::wizardPixmap(const QString &pixmapType) const
{
    QString path = m_core->value(pixmapType);
    replaceHighDpiImage(path);
    QPixmap pixmap(path);
    // Only the banner is scaled, keeping its proportions: 1000 by 100 at a width of 500 becomes
    // 500 by 50. A missing image stays a null pixmap.
    if (pixmapType == QLatin1String("Banner") && !pixmap.isNull()) {
        const Settings &settings = m_core->settings();
        const int width = settings.containsValue(QStringLiteral("WizardDefaultWidth"))
            ? settings.wizardDefaultWidth()
            : size().width();
        pixmap = pixmap.scaledToWidth(width, Qt::SmoothTransformation);
    }
    return pixmap;
}

bool PackageManagerPage::isInterruptible() const
{
    return false;
}

QString PackageManagerPage::coloredText(const QString &text) const
{
    // Both values go in with one arg() call, so a "%1" inside the text is left alone. The text
    // becomes part of rich text, and markup in it takes effect.
    return QStringLiteral("<center><font color=\"%1\">%2</font></center>").arg(m_titleColor, text);
}

void PackageManagerPage::setColoredTitle(const QString &title)
{
    setTitle(coloredText(title));
}

void PackageManagerPage::setColoredSubTitle(const QString &subTitle)
{
    setSubTitle(coloredText(subTitle));
}

void PackageManagerPage::setPageListTitle(const QString &title)
{
    m_pageListTitle = title;
}

QString PackageManagerPage::pageListTitle() const
{
    return m_pageListTitle;
}

void PackageManagerPage::setShowOnPageList(bool show)
{
    // An unchanged value sends no signal, which spares the wizard a rebuild of its page list.
    if (m_showOnPageList == show)
        return;
    m_showOnPageList = show;
    emit showOnPageListChanged();
}

bool PackageManagerPage::showOnPageList() const
{
    return m_showOnPageList;
}

bool PackageManagerPage::settingsButtonRequested() const
{
    return m_settingsButtonRequested;
}

void PackageManagerPage::setSettingsButtonRequested(bool request)
{
    m_settingsButtonRequested = request;
}

void PackageManagerPage::setValidatePageComponent(Component *component)
{
    m_validatorComponent = component;
}

void PackageManagerPage::insertWidget(QWidget *widget, const QString &siblingName, int offset)
{
    QWidget *sibling = findChild<QWidget *>(siblingName);
    QWidget *parent = sibling ? sibling->parentWidget() : nullptr;
    auto *layout = parent ? qobject_cast<QBoxLayout *>(parent->layout()) : nullptr;
    // With the sibling at index 2, offset 0 puts the widget at 2, just before it, and offset 1 at
    // 3, just after it. Without a sibling in a box layout nothing is inserted.
    if (layout)
        layout->insertWidget(layout->indexOf(sibling) + offset, widget);
}

QWidget *PackageManagerPage::findWidget(const QString &objectName) const
{
    return findChild<QWidget *>(objectName);
}

QList<QWidget *> PackageManagerPage::customWidgets() const
{
    return m_customWidgets.values();
}

void PackageManagerPage::addCustomWidget(QWidget *widget, int position)
{
    m_customWidgets.insert(position, widget);
}

void PackageManagerPage::removeCustomWidget(const QWidget *widget)
{
    // Removes every entry for the widget, whatever its position, and neither deletes nor reparents
    // it.
    for (auto it = m_customWidgets.begin(); it != m_customWidgets.end();) {
        if (it.value() == widget)
            it = m_customWidgets.erase(it);
        else
            ++it;
    }
}

// Empty by default, so a page overrides only the hook it needs. On a page change the wizard calls
// leaving() on the old page before entering() on the new one.
void PackageManagerPage::entering() { }

void PackageManagerPage::leaving() { }

} // namespace Ombrix
