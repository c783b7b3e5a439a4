/*
 * Writes small form files, has a component load them, and checks how the wizard turns them into
 * pages of their own or places them inside existing pages. The core is asked by form name; the
 * wizard registers the page under "Dynamic" plus that name, and scripts reach form and page by
 * those names. Tests that add pages create the wizard first and then look at page ids, the page
 * list, the buttons and the script engines. Forms move between component and page, so several
 * tests follow their parent widget.
 */
#include "component.h"
#include "dynamicinstallerpage.h"
#include "pagelistwidget.h"
#include "wizardfixture.h"

#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// Builds a form whose root widget has the given name and holds one line edit called "Field". Name
// and title go into the XML unescaped, so they must not contain characters such as "<" or "&".
// With an empty title the property is left out, which gives an untitled form.
QByteArray uiFile(const QByteArray &name, const QByteArray &title = QByteArray())
{
    QByteArray titleProperty;
    if (!title.isEmpty())
        titleProperty = "<property name=\"windowTitle\"><string>" + title + "</string></property>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n<class>Form</class>\n"
           "<widget class=\"QWidget\" name=\""
        + name + "\">" + titleProperty
        + "<layout class=\"QVBoxLayout\" name=\"layout\"><item><widget class=\"QLineEdit\" "
          "name=\"Field\"/></item></layout></widget>\n</ui>\n";
}

// A component "A" whose UI files (file name to content) are loaded as a real component's are.
Component *componentWithForms(Fixture &fixture, const QMap<QString, QByteArray> &forms)
{
    for (auto it = forms.cbegin(); it != forms.cend(); ++it)
        fixture.writeFile(QStringLiteral("A/") + it.key(), it.value());
    Component *component = fixture.components.add(QStringLiteral("A"));
    // Reads the folder, so the files must be written before this call. Forms are later found by
    // the name of their root widget, not by file name: "first.ui" is asked for as "MyFirstPage".
    component->loadUserInterfaces(QDir(fixture.dir.filePath(QStringLiteral("A"))), {QStringLiteral("*.ui")});
    return component;
}

// Keeps row order and empty texts, so callers can compare positions as well as contents.
QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Runs in the engine of the component scripts. The control script has a separate engine, which
// tests address directly.
QJSValue evaluate(PackageManagerCore &core, const QString &program)
{
    return core.componentScriptEngine()->evaluate(program);
}

} // namespace

// Many slots request a page at 0x3000 and then look for it at 0x2FFF, because a component page is
// placed just below the requested id.
class tst_DynamicInstallerPage : public QObject
{
    Q_OBJECT

private slots:
    void insertionIds();
    void reinsertionMoves();
    void removalGivesTheWidgetBack();
    void hideAndShow();
    void pageListTexts_data();
    void pageListTexts();
    void pageListMarksCurrentPage();
    void widgetPropertiesDriveButtons();
    void windowTitleIsPageTitle();
    void customWidgets();
    void validatorForCustomPage();
    void hostileObjectName();
};

// A page takes the next free id below the requested one: the first request for 0x3000 gets 0x2FFF,
// the second finds that taken and gets 0x2FFE. In the page list they fill the rows after the
// introduction and target directory, which is why the text comparison starts at row 2.
void tst_DynamicInstallerPage::insertionIds()
{
    Fixture fixture;
    Component *component = componentWithForms(
        fixture, {{"first.ui", uiFile("MyFirstPage", "First")}, {"second.ui", uiFile("MySecondPage")}});
    TestWizard *wizard = fixture.createWizard();
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x3000));
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MySecondPage"), 0x3000));
    // A form name the component does not know is refused with false.
    QVERIFY(!fixture.core.addWizardPage(component, QStringLiteral("NoSuchForm"), 0x3000));

    QCOMPARE(wizard->page(0x2FFF)->objectName(), QStringLiteral("DynamicMyFirstPage"));
    QCOMPARE(wizard->page(0x2FFE)->objectName(), QStringLiteral("DynamicMySecondPage"));
    // Ascending ids: the page inserted later comes first.
    QVERIFY(wizard->goTo(0x2FFE));
    wizard->next();
    QCOMPARE(wizard->currentId(), 0x2FFF);
    // The lookup takes the page's name, with its prefix, but returns the component's form and not
    // the page around it.
    QCOMPARE(wizard->pageWidgetByObjectName(QStringLiteral("DynamicMyFirstPage")),
             component->userInterface(QStringLiteral("MyFirstPage")));
    // The untitled form's page has an empty title frame, so an empty text.
    QCOMPARE(listTexts(wizard->pageListWidget()).mid(2, 3).join(QLatin1Char('|')),
             QStringLiteral("|First|Component Selection"));
}

// Adding a form that already has a page moves it: the request for 0x6000 ends at 0x5FFF and the
// old id 0x2FFF is released.
void tst_DynamicInstallerPage::reinsertionMoves()
{
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"first.ui", uiFile("MyFirstPage")}});
    TestWizard *wizard = fixture.createWizard();
    // Fetched before the first insertion, so the later comparison proves that the same widget was
    // moved and not a second copy loaded.
    QWidget *form = component->userInterface(QStringLiteral("MyFirstPage"));
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x3000));
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x6000));
    QCOMPARE(wizard->page(0x2FFF), nullptr);
    auto *page = qobject_cast<DynamicInstallerPage *>(wizard->page(0x5FFF));
    QVERIFY(page);
    QCOMPARE(page->widget(), form);
    QCOMPARE(form->parentWidget(), page);
    // Seven pages from the fixture plus one for the form; a leftover at the old id would make
    // nine.
    QCOMPARE(wizard->pageIds().count(), 8);
}

// Removing a page must not destroy the form, which goes back to the component without a parent.
// The script name of the page disappears as well.
void tst_DynamicInstallerPage::removalGivesTheWidgetBack()
{
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"first.ui", uiFile("MyFirstPage")}});
    TestWizard *wizard = fixture.createWizard();
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x3000));
    QVERIFY(!evaluate(fixture.core, QStringLiteral("DynamicMyFirstPage")).isUndefined());

    // Removal goes by the form's name, without the "Dynamic" prefix and without an id.
    QVERIFY(fixture.core.removeWizardPage(component, QStringLiteral("MyFirstPage")));
    QCOMPARE(wizard->page(0x2FFF), nullptr);
    QWidget *form = component->userInterface(QStringLiteral("MyFirstPage"));
    QVERIFY(form);
    // A QWidget deletes its children, so the form has to be detached before its page goes.
    QCOMPARE(form->parentWidget(), nullptr);
    // typeof answers "undefined" for a name that does not exist, where reading the name directly
    // would throw.
    QVERIFY(evaluate(fixture.core, QStringLiteral("typeof DynamicMyFirstPage")).toString()
            == QLatin1String("undefined"));

    // A component that goes takes its pages with it.
    auto *other = makeComponent(&fixture.core, QStringLiteral("B"));
    // Loads the same folder again, which gives the second component its own form of the same name.
    // Id 0x2FFF is free for it after the removal above.
    other->loadUserInterfaces(QDir(fixture.dir.filePath(QStringLiteral("A"))), {QStringLiteral("*.ui")});
    QVERIFY(fixture.core.addWizardPage(other, QStringLiteral("MyFirstPage"), 0x3000));
    QVERIFY(wizard->page(0x2FFF));
    delete other;
    QCOMPARE(wizard->page(0x2FFF), nullptr);
}

// Hiding takes a page out of the wizard but keeps the object, so showing it again registers the
// same page under the same id.
void tst_DynamicInstallerPage::hideAndShow()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    // Kept to prove later that the page that comes back is this one and not a new one.
    QWizardPage *license = wizard->page(PackageManagerCore::LicenseCheck);
    wizard->updatePageListWidget();
    QVERIFY(listTexts(wizard->pageListWidget()).contains(QStringLiteral("License Agreement")));

    QVERIFY(fixture.core.setDefaultPageVisible(PackageManagerCore::LicenseCheck, false));
    QCOMPARE(wizard->page(PackageManagerCore::LicenseCheck), license); // queued
    // The request is carried out in the event loop, so the page disappears only while this waits.
    QTRY_COMPARE(wizard->page(PackageManagerCore::LicenseCheck), nullptr);
    QVERIFY(!listTexts(wizard->pageListWidget()).contains(QStringLiteral("License Agreement")));
    QVERIFY(!wizard->pageIds().contains(PackageManagerCore::LicenseCheck));

    fixture.core.setDefaultPageVisible(PackageManagerCore::LicenseCheck, true);
    QTRY_COMPARE(wizard->page(PackageManagerCore::LicenseCheck), license);
    QVERIFY(listTexts(wizard->pageListWidget()).contains(QStringLiteral("License Agreement")));

    // Showing an id with nothing hidden under it registers nothing.
    fixture.core.setDefaultPageVisible(0x5000, true);
    QTRY_COMPARE(wizard->pageIds().count(), 7);
}

// The rows pin the order of choice: the page list title wins, then the title without markup, and
// last the object name, split before capitals and without its "Page" ending.
void tst_DynamicInstallerPage::pageListTexts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("listTitle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("object name") << "DynamicMyFirstPage"
                                 << ""
                                 << ""
                                 << "Dynamic My First";
    // The ending is cut whatever its case: "DynamicOptionspage" loses "page" and splits into
    // "Dynamic Options".
    QTest::newRow("object name, any case") << "DynamicOptionspage"
                                           << ""
                                           << ""
                                           << "Dynamic Options";
    QTest::newRow("standard page") << "ReadyForInstallationPage"
                                   << ""
                                   << ""
                                   << "Ready For Installation";
    // Tags are dropped and the outer spaces trimmed, leaving "Choose now".
    QTest::newRow("title as plain text") << "SomePage"
                                         << ""
                                         << "  <b>Choose</b> now "
                                         << "Choose now";
    QTest::newRow("list title first") << "SomePage"
                                      << "Ready to Install"
                                      << "Title"
                                      << "Ready to Install";
}

void tst_DynamicInstallerPage::pageListTexts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, listTitle);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Fixture fixture;
    // Needs no wizard, since itemText() works from the page alone. Declared after the fixture, the
    // page is destroyed before the core it points to.
    PlaceholderPage page(&fixture.core, PackageManagerCore::Introduction);
    page.setObjectName(objectName);
    page.setPageListTitle(listTitle);
    page.setTitle(title);
    QCOMPARE(PageListWidget::itemText(&page), text);
}

// The form's page has a title made of markup around nothing. That is not an empty string, so the
// list does not fall back to the object name.
void tst_DynamicInstallerPage::pageListMarksCurrentPage()
{
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"untitled.ui", uiFile("UntitledForm")}});
    TestWizard *wizard = fixture.createWizard(
        {PackageManagerCore::Introduction, PackageManagerCore::TargetDirectory, 0x8001});
    // A request for 0x2000 gives id 0x1FFF, which sorts between the introduction and the target
    // directory, so the form takes row 1 and the current page is row 2.
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("UntitledForm"), 0x2000));
    QVERIFY(wizard->goTo(PackageManagerCore::TargetDirectory));

    const QListWidget *list = wizard->pageListWidget();
    // The restart page is never listed; a component page without a window title has an empty text.
    QCOMPARE(listTexts(list), QStringList({"Introduction", "", "Target Directory"}));
    QCOMPARE(list->item(2)->font().weight(), 75);
    // Only the row of the current page is compared as enabled; the page already passed must be
    // disabled.
    QVERIFY(list->item(2)->flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(!list->item(0)->flags().testFlag(Qt::ItemIsEnabled));
    QCOMPARE(list->item(0)->sizeHint().height(), 30);
}

// Follows the properties complete, final and commit from a script through the form to the page and
// its buttons. Either script engine can set them, because both act on the same widget.
void tst_DynamicInstallerPage::widgetPropertiesDriveButtons()
{
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"first.ui", uiFile("MyFirstPage")}});
    TestWizard *wizard = fixture.createWizard();
    // isVisible() is true only inside a shown window, so the check of the Finish button further
    // down depends on this.
    wizard->show();
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x3000));
    QVERIFY(wizard->goTo(0x2FFF));
    auto *page = qobject_cast<DynamicInstallerPage *>(wizard->currentPage());
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    QVERIFY(next->isEnabled());

    // No event loop runs before the next check, so the button has to follow the property at once.
    evaluate(fixture.core, QStringLiteral("MyFirstPage.complete = false"));
    QVERIFY(!next->isEnabled());
    QCOMPARE(evaluate(fixture.core, QStringLiteral("MyFirstPage.complete")).toBool(), false);
    // The control script sees the same properties.
    fixture.core.controlScriptEngine()->evaluate(QStringLiteral("MyFirstPage.complete = true"));
    QVERIFY(next->isEnabled());

    evaluate(fixture.core, QStringLiteral("MyFirstPage.final = true"));
    QVERIFY(page->isFinalPage());
    QTRY_VERIFY(wizard->button(QWizard::FinishButton)->isVisible());
    evaluate(fixture.core, QStringLiteral("MyFirstPage.final = false; MyFirstPage.commit = true"));
    QVERIFY(!page->isFinalPage());
    QVERIFY(page->isCommitPage());
    QCOMPARE(component->userInterface(QStringLiteral("MyFirstPage"))->property("commit").toBool(), true);
}

// The page title is the form's window title inside fixed markup. It is not just copied on
// insertion: changing the window title later updates the page.
void tst_DynamicInstallerPage::windowTitleIsPageTitle()
{
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"first.ui", uiFile("MyFirstPage", "Options")}});
    TestWizard *wizard = fixture.createWizard();
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x3000));
    QWizardPage *page = wizard->page(0x2FFF);
    QCOMPARE(page->title(), QStringLiteral("<center><font color=\"\">Options</font></center>"));
    component->userInterface(QStringLiteral("MyFirstPage"))->setWindowTitle(QStringLiteral("Extras"));
    QCOMPARE(page->title(), QStringLiteral("<center><font color=\"\">Extras</font></center>"));
}

// Items in a page are sorted by ascending position, and among equal positions the later one comes
// first. Positions 100, 100 and 10, added in that order, give low, late, early.
void tst_DynamicInstallerPage::customWidgets()
{
    Fixture fixture;
    Component *component = componentWithForms(
        fixture,
        {{"early.ui", uiFile("EarlyItem")}, {"late.ui", uiFile("LateItem")}, {"low.ui", uiFile("LowItem")}});
    TestWizard *wizard = fixture.createWizard();
    auto *page = qobject_cast<PackageManagerPage *>(wizard->page(PackageManagerCore::TargetDirectory));
    QVERIFY(fixture.core.addWizardPageItem(component, QStringLiteral("EarlyItem"), 0x2000, 100));
    QVERIFY(fixture.core.addWizardPageItem(component, QStringLiteral("LateItem"), 0x2000, 100));
    QVERIFY(fixture.core.addWizardPageItem(component, QStringLiteral("LowItem"), 0x2000, 10));
    QWidget *early = component->userInterface(QStringLiteral("EarlyItem"));
    QWidget *late = component->userInterface(QStringLiteral("LateItem"));
    QWidget *low = component->userInterface(QStringLiteral("LowItem"));
    QCOMPARE(page->customWidgets(), QList<QWidget *>({low, late, early}));
    // The layout has to show the same order as the list of custom widgets.
    QLayout *layout = page->layout();
    QVERIFY(layout->indexOf(low) < layout->indexOf(late));
    QVERIFY(layout->indexOf(late) < layout->indexOf(early));
    // The page is published again with its new children.
    QVERIFY(!evaluate(fixture.core, QStringLiteral("TargetDirectoryPage.EarlyItem")).isUndefined());

    // Takes no page id: the form is found by name. It leaves both the list and the layout and ends
    // without a parent, ready to be inserted again.
    QVERIFY(fixture.core.removeWizardPageItem(component, QStringLiteral("LateItem")));
    QCOMPARE(page->customWidgets(), QList<QWidget *>({low, early}));
    QCOMPARE(late->parentWidget(), nullptr);
    QCOMPARE(layout->indexOf(late), -1);

    // A page id without a page ignores the request.
    QVERIFY(fixture.core.addWizardPageItem(component, QStringLiteral("LateItem"), 0x5000, 1));
    // The call above returns true even though nothing was placed, so its result does not tell
    // whether the page exists.
    QCOMPARE(late->parentWidget(), nullptr);
}

// Ties a page's validation to a function of the component's script, which is looked up by name
// when the page is validated.
void tst_DynamicInstallerPage::validatorForCustomPage()
{
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"first.ui", uiFile("MyFirstPage")}});
    // The check reads the line edit through the published form name, so it can work only after the
    // page has been added.
    const QString script = fixture.writeFile(
        QStringLiteral("A/installscript.qs"),
        "function Component() {}\n"
        "Component.prototype.check = function() { return MyFirstPage.Field.text == \"ok\"; }\n");
    component->evaluateComponentScript(script);
    TestWizard *wizard = fixture.createWizard();
    QVERIFY(fixture.core.addWizardPage(component, QStringLiteral("MyFirstPage"), 0x3000));
    fixture.core.setValidatorForCustomPage(component, QStringLiteral("MyFirstPage"), QStringLiteral("check"));
    QWizardPage *page = wizard->page(0x2FFF);
    // "Field" is still empty here, so the script's comparison with "ok" is false and the page
    // refuses.
    QVERIFY(!page->validatePage());
    // The form is a child of the page, so the edit is found from there. The script reads the text
    // anew on each validation.
    page->findChild<QLineEdit *>(QStringLiteral("Field"))->setText(QStringLiteral("ok"));
    QVERIFY(page->validatePage());

    // No page of that name: only the component learns the callback name, which the page then calls
    // (no such function: no true answer).
    fixture.core.setValidatorForCustomPage(component, QStringLiteral("Nothing"), QStringLiteral("none"));
    QVERIFY(!page->validatePage());
}

// A form whose name is no valid identifier gets a working page but is not published to the
// scripts. The name holds "=" and ",", which would be read as code if pasted into a program text.
void tst_DynamicInstallerPage::hostileObjectName()
{
    // Pasted into "Object.defineProperty(%1, ...", this name would run "pwned = 1".
    const QByteArray hostile = "pwned=1,x";
    Fixture fixture;
    Component *component = componentWithForms(fixture, {{"hostile.ui", uiFile(hostile, "Hostile")}});
    QWidget *form = component->userInterface(QString::fromLatin1(hostile));
    QVERIFY(form);
    TestWizard *wizard = fixture.createWizard();
    wizard->show();

    MessageLog log;
    QVERIFY(fixture.core.addWizardPage(component, QString::fromLatin1(hostile), 0x3000));
    QVERIFY(MessageLog::contains(QStringLiteral("is not a script identifier")));
    // Both engines are checked because each has its own global object.
    QCOMPARE(evaluate(fixture.core, QStringLiteral("typeof pwned")).toString(), QStringLiteral("undefined"));
    QCOMPARE(fixture.core.controlScriptEngine()->evaluate(QStringLiteral("typeof pwned")).toString(),
             QStringLiteral("undefined"));

    // The page still works.
    QVERIFY(wizard->goTo(0x2FFF));
    QCOMPARE(wizard->currentPage()->objectName(), QLatin1String("Dynamic") + QString::fromLatin1(hostile));
    QVERIFY(wizard->button(QWizard::NextButton)->isEnabled());
    // Set from C++, since no script name exists for this form. The page reacts to the widget's
    // property and so treats this like a script's assignment.
    form->setProperty("complete", false);
    QVERIFY(!wizard->button(QWizard::NextButton)->isEnabled());
    QVERIFY(listTexts(wizard->pageListWidget()).contains(QStringLiteral("Hostile")));
}

QTEST_MAIN(tst_DynamicInstallerPage)

#include "tst_dynamicinstallerpage.moc"
