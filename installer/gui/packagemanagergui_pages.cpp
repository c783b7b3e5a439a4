// The wizard's page list and its handling of the pages and widgets that components insert, remove,
// hide and show through the core.
#include "packagemanagergui.h"

#include "component.h"
#include "dynamicinstallerpage.h"
#include "globals.h"
#include "packagemanagergui_p.h"
#include "pagelistwidget.h"
#include "scriptengine.h"
#include "settings.h"
#include "targetdirectorypage.h"

#include <QBoxLayout>
#include <QVBoxLayout>

namespace Ombrix {

namespace {

// Gives the page back as a dynamic page when it wraps exactly this widget, and null otherwise. A
// null page is fine too, because qobject_cast passes null through.
DynamicInstallerPage *wrapperOf(QWizardPage *page, const QWidget *widget)
{
    auto *dynamic = qobject_cast<DynamicInstallerPage *>(page);
    return dynamic && dynamic->widget() == widget ? dynamic : nullptr;
}

} // namespace

QListWidget *PackageManagerGui::pageListWidget() const
{
    return m_pageListWidget;
}

void PackageManagerGui::updatePageListWidget()
{
    // Null when there is no page list, so the check below also covers a wizard without one.
    auto *list = qobject_cast<PageListWidget *>(m_pageListWidget);
    if (!m_core->settings().wizardShowPageList() || !list)
        return;
    QList<PackageManagerPage *> pages;
    // Hidden pages have been taken out of the wizard, so they are missing from these ids and drop
    // off the list.
    const QList<int> ids = pageIds();
    for (int id : ids) {
        auto *page = qobject_cast<PackageManagerPage *>(this->page(id));
        if (page && page->showOnPageList())
            pages.append(page);
    }
    // Before the first page change currentId is -1, so the list is rebuilt with a null current
    // page.
    list->rebuild(pages, qobject_cast<PackageManagerPage *>(page(d->currentId)));
}

void PackageManagerGui::publishPage(QWidget *page)
{
    m_core->controlScriptEngine()->addToGlobalObject(page);
    m_core->componentScriptEngine()->addToGlobalObject(page);
}

void PackageManagerGui::unpublishPage(QWidget *page)
{
    if (page->objectName().isEmpty())
        return;
    m_core->controlScriptEngine()->removeFromGlobalObject(page);
    m_core->componentScriptEngine()->removeFromGlobalObject(page);
}

// Puts a component's widget into a page of its own in front of the given page, on the nearest free
// id below it.
void PackageManagerGui::wizardPageInsertionRequested(QWidget *widget, PackageManagerCore::WizardPage page)
{
    if (!widget)
        return;
    // A widget inserted a second time moves: its earlier wrapper goes first, so two pages never
    // hold the same widget.
    wizardPageRemovalRequested(widget);

    // For page 10 with ids 9 and 8 taken, the loop stops at 7. If it runs below 0, no page is
    // added.
    int id = int(page) - 1;
    while (id >= 0 && this->page(id))
        --id;
    if (id < 0) {
        qCWarning(lcDeveloperBuild) << "No free page id below" << int(page) << "for" << widget->objectName();
        return;
    }
    setPage(id, new DynamicInstallerPage(widget, m_core));
    updatePageListWidget();
}

void PackageManagerGui::wizardPageRemovalRequested(QWidget *widget)
{
    // pageIds() returns its own list, so removing pages inside the loop does not disturb it.
    const QList<int> ids = pageIds();
    for (int id : ids) {
        DynamicInstallerPage *dynamic = wrapperOf(page(id), widget);
        if (!dynamic)
            continue;
        // QWizard::removePage() does not delete the page, so the wrapper must be deleted here.
        removePage(id);
        d->hiddenPages.remove(id);
        unpublishPage(dynamic);
        // Released before the wrapper goes, since a widget still parented to it would be destroyed
        // with it.
        dynamic->releaseWidget();
        dynamic->deleteLater();
    }
    // Hidden wrappers are not in pageIds() and need a pass of their own. erase() returns the next
    // entry, so the iterator moves on by hand only when nothing was erased.
    for (auto it = d->hiddenPages.begin(); it != d->hiddenPages.end();) {
        if (DynamicInstallerPage *dynamic = wrapperOf(it.value(), widget)) {
            it = d->hiddenPages.erase(it);
            unpublishPage(dynamic);
            dynamic->releaseWidget();
            dynamic->deleteLater();
        } else {
            ++it;
        }
    }
    updatePageListWidget();
}

void PackageManagerGui::wizardWidgetInsertionRequested(QWidget *widget, PackageManagerCore::WizardPage page,
                                                       int position)
{
    auto *target = qobject_cast<PackageManagerPage *>(this->page(int(page)));
    if (!target || !widget)
        return;
    target->addCustomWidget(widget, position);
    QLayout *layout = target->layout();
    if (!layout)
        layout = new QVBoxLayout(target);
    const QList<QWidget *> widgets = target->customWidgets();
    if (widgets.size() == 1) {
        layout->addWidget(widget);
    } else {
        // Puts the widgets back in position order at the end of the layout. With A at 10 and B at
        // 20 present, adding C at 15 gives A, C, B; simply appending C would put it last.
        for (QWidget *custom : widgets)
            layout->removeWidget(custom);
        for (QWidget *custom : widgets)
            layout->addWidget(custom);
    }
    publishPage(target);
}

void PackageManagerGui::wizardWidgetRemovalRequested(QWidget *widget)
{
    if (!widget)
        return;
    const QList<int> ids = pageIds();
    for (int id : ids) {
        // This only drops the page's record of the widget. Clearing the parent below takes it off
        // the page and leaves it undeleted.
        if (auto *page = qobject_cast<PackageManagerPage *>(this->page(id)))
            page->removeCustomWidget(widget);
    }
    for (const QPointer<QWizardPage> &hidden : qAsConst(d->hiddenPages)) {
        if (auto *page = qobject_cast<PackageManagerPage *>(hidden.data()))
            page->removeCustomWidget(widget);
    }
    widget->setParent(nullptr);
    unpublishPage(widget);
}

// Hiding takes the page out of the wizard and keeps it under its id; showing registers it under
// that id again. Hiding a hidden page or showing a visible one only refreshes the list.
void PackageManagerGui::wizardPageVisibilityChangeRequested(bool visible, int page)
{
    if (!visible) {
        if (QWizardPage *registered = this->page(page)) {
            d->hiddenPages.insert(page, registered);
            removePage(page);
            // Still the wizard's: it goes with the wizard unless it is shown again.
            registered->setParent(this);
            registered->hide();
        }
    } else if (!this->page(page)) {
        // take() also clears the entry. It yields null for an id that was never hidden, or whose
        // page has been destroyed since.
        if (QWizardPage *hidden = d->hiddenPages.take(page))
            setPage(page, hidden);
    }
    updatePageListWidget();
}

bool PackageManagerGui::validateCurrentPage()
{
    if (!QWizard::validateCurrentPage())
        return false;
    // A control script may hide the target directory page and set the directory itself: it is still
    // checked before anything is installed, as the page and the headless road check it.
    if (nextId() != PackageManagerCore::PerformInstallation || !m_core->isInstaller()
        || page(PackageManagerCore::TargetDirectory)) {
        return true;
    }
    return TargetDirectoryPage::acceptTargetDirectory(m_core, m_core->value(QStringLiteral("TargetDir")));
}

// Stores the callback name on the component, then ties the component to the first registered page
// with the matching name. For the name "Foo" that is the page "DynamicFoo".
void PackageManagerGui::setValidatorForCustomPageRequested(Component *component, const QString &name,
                                                           const QString &callbackName)
{
    if (!component)
        return;
    component->setValidatorCallbackName(callbackName);
    const QString pageName = QLatin1String("Dynamic") + name;
    const QList<int> ids = pageIds();
    for (int id : ids) {
        auto *page = qobject_cast<PackageManagerPage *>(this->page(id));
        if (page && page->objectName() == pageName) {
            page->setValidatePageComponent(component);
            return;
        }
    }
}

} // namespace Ombrix
