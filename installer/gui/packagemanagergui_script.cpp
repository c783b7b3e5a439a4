// The wizard's side of the control script: page-change callbacks and the calls scripts make through
// the "gui" object.
#include "packagemanagergui.h"

#include "dynamicinstallerpage.h"
#include "errors.h"
#include "globals.h"
#include "packagemanagergui_p.h"
#include "packagemanagerpage.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>

namespace Ombrix {

namespace {

// QWizard's button ids as warnings name them.
QString buttonName(int wizardButton)
{
    // Indexed by QWizard::WizardButton, from BackButton at 0 to Stretch at 9, so the order must
    // follow that enum.
    static const char *const names[] = {
        "QWizard::BackButton",    "QWizard::NextButton", "QWizard::CommitButton",  "QWizard::FinishButton",
        "QWizard::CancelButton",  "QWizard::HelpButton", "QWizard::CustomButton1", "QWizard::CustomButton2",
        "QWizard::CustomButton3", "QWizard::Stretch"};
    if (wizardButton < 0 || wizardButton >= int(sizeof(names) / sizeof(names[0])))
        return QStringLiteral("unknown button");
    return QLatin1String(names[wizardButton]);
}

} // namespace

void PackageManagerGui::loadControlScript(const QString &scriptPath)
{
    d->controlScript.load(scriptPath);
}

void PackageManagerGui::callControlScriptMethod(const QString &methodName)
{
    d->controlScript.call(methodName);
}

// Calls the script method named after the page: a page called "Foo" gets "FooCallback". Ids
// without a PackageManagerPage, such as -1, call nothing.
void PackageManagerGui::executeControlScript(int pageId)
{
    if (auto *page = qobject_cast<PackageManagerPage *>(this->page(pageId)))
        callControlScriptMethod(page->objectName() + QLatin1String("Callback"));
}

void PackageManagerGui::currentPageChanged(int newId)
{
    // Connected to QWizard's signal: what a page hook throws must not leave this slot.
    try {
        // QWizard has already moved on when it sends this signal; d->currentId still holds the
        // page being left.
        if (auto *oldPage = qobject_cast<PackageManagerPage *>(page(d->currentId))) {
            oldPage->leaving();
            emit oldPage->left();
        }
        // Must be set before the list is refreshed below, because updatePageListWidget() reads it
        // to find the current page.
        d->currentId = newId;
        if (auto *newPage = qobject_cast<PackageManagerPage *>(page(newId))) {
            newPage->entering();
            emit newPage->entered();
            updatePageListWidget();
        }
    } catch (const Error &error) {
        qCritical().noquote() << error.messageText();
    }
    // Runs after entering(), so the callback meets a page that is already prepared. It stands
    // outside the try block and therefore also runs after a logged error.
    executeControlScript(newId);
}

// On the finished page of a run that is neither installer nor uninstaller, a request for Finish is
// turned into Cancel. Other buttons and pages keep the id given, so scripts can ask for Finish in
// every kind of run.
int PackageManagerGui::resolvedButton(int wizardButton) const
{
    if (currentId() == PackageManagerCore::InstallationFinished && wizardButton == QWizard::FinishButton
        && !m_core->isInstaller() && !m_core->isUninstaller()) {
        return QWizard::CancelButton;
    }
    return wizardButton;
}

void PackageManagerGui::warnButtonNotFound(int wizardButton) const
{
    qCWarning(lcDeveloperBuild) << "Button with type: " << buttonName(wizardButton) << "not found!";
}

void PackageManagerGui::clickButton(int wizardButton, int delayInMs)
{
    const int which = resolvedButton(wizardButton);
    // QWizard makes a button for every id from Back to CustomButton3 on first request.
    QAbstractButton *target = which >= QWizard::BackButton && which <= QWizard::CustomButton3
        ? button(QWizard::WizardButton(which))
        : nullptr;
    // The button is the timer's context object: if it is destroyed before the delay ends, the
    // click is dropped.
    if (target)
        QTimer::singleShot(delayInMs, target, &QAbstractButton::click);
    else
        warnButtonNotFound(which);
}

// Searches all descendants of the wizard, not just its own button row, so buttons inside pages can
// be clicked by name as well.
void PackageManagerGui::clickButton(const QString &objectName, int delayInMs) const
{
    if (QPushButton *target = findChild<QPushButton *>(objectName))
        QTimer::singleShot(delayInMs, target, &QAbstractButton::click);
    else
        qCWarning(lcDeveloperBuild) << "Button with objectname: " << objectName << "not found!";
}

// Ids outside Back to CustomButton3 are logged and read as disabled; they must not reach button(),
// whose result is used unchecked.
bool PackageManagerGui::isButtonEnabled(int wizardButton)
{
    const int which = resolvedButton(wizardButton);
    if (which >= QWizard::BackButton && which <= QWizard::CustomButton3)
        return button(QWizard::WizardButton(which))->isEnabled();
    warnButtonNotFound(which);
    return false;
}

// Gives the page itself, which for a component's page is the wrapper; pageWidgetByObjectName()
// gives the widget inside. Unknown and hidden ids give null.
QWidget *PackageManagerGui::pageById(int id) const
{
    return page(id);
}

QWidget *PackageManagerGui::currentPageWidget() const
{
    return currentPage();
}

// Looks only at pages registered now, in id order, and returns the first exact match. A hidden
// page is not found until it is shown again.
QWidget *PackageManagerGui::pageByObjectName(const QString &name) const
{
    const QList<int> ids = pageIds();
    for (int id : ids) {
        auto *page = qobject_cast<PackageManagerPage *>(this->page(id));
        if (page && page->objectName() == name)
            return page;
    }
    qCDebug(lcDeveloperBuild) << "No page found for object name" << name;
    return nullptr;
}

QWidget *PackageManagerGui::pageWidgetByObjectName(const QString &name) const
{
    QWidget *page = pageByObjectName(name);
    if (auto *dynamic = qobject_cast<DynamicInstallerPage *>(page))
        return dynamic->widget();
    if (!page)
        qCDebug(lcDeveloperBuild) << "No page found for object name" << name;
    return page;
}

// Replaces the object's whole model with the given strings. It works for combo boxes and item
// views; anything else, null included, is only logged.
void PackageManagerGui::setTextItems(QObject *object, const QStringList &items)
{
    if (auto *comboBox = qobject_cast<QComboBox *>(object)) {
        // setModel() takes no ownership, so the model is made a child of the widget and goes with
        // it. The same holds for the view below.
        comboBox->setModel(new QStringListModel(items, comboBox));
        return;
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(object)) {
        view->setModel(new QStringListModel(items, view));
        return;
    }
    qCWarning(lcDeveloperBuild) << "Cannot set text items on object of type"
                                << (object ? object->metaObject()->className() : "null") << ".";
}

} // namespace Ombrix
