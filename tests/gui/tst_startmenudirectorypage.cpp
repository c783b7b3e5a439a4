/*
 * Tests the start menu page inside a wizard that holds it between the introduction and the
 * finished page. The fixture creates folders on disk and sets the paths as core values; a test
 * then adds its own values and only afterwards calls createPage(), so the page is built from a
 * prepared core. The tests look at what the page shows after construction, at the path the core
 * holds once the wizard has moved on, and at access from control scripts. The core is the shared
 * state: values go in before the page exists, and StartMenuDir is read back from it after next().
 */
#include "startmenudirectorypage.h"
#include "wizardfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A core whose user and all-users start menus hold a few folders each ("Shared" in both, and a
// file that is no folder), and a wizard that has the page under the start-menu id.
struct StartMenuFixture
{
    StartMenuFixture()
    {
        fixture.core.setValue(QStringLiteral("ProductName"), QStringLiteral("My Product"));
        fixture.core.setValue(QStringLiteral("UserStartMenuProgramsPath"), userPath);
        fixture.core.setValue(QStringLiteral("AllUsersStartMenuProgramsPath"), allUsersPath);
        for (const QString &folder : {QStringLiteral("Games"), QStringLiteral("Shared")})
            QDir().mkpath(userPath + QLatin1Char('/') + folder);
        for (const QString &folder : {QStringLiteral("Office"), QStringLiteral("Shared")})
            QDir().mkpath(allUsersPath + QLatin1Char('/') + folder);
        // Sits beside Games and Shared in the user's menu. The folder lists are compared as a
        // whole, so a page that listed plain files would show a third entry and fail.
        fixture.writeFile(QStringLiteral("user/notes.desktop"), "not a folder");
    }

    // Must run before field(), list() or folders(), which go through the page pointer that is null
    // until then. Publishing the page to the engine is what lets a script address it by its object
    // name.
    StartMenuDirectoryPage *createPage()
    {
        wizard
            = fixture.createWizard({PackageManagerCore::Introduction, PackageManagerCore::StartMenuSelection,
                                    PackageManagerCore::InstallationFinished});
        page = wizard->replacePage<StartMenuDirectoryPage>(PackageManagerCore::StartMenuSelection);
        fixture.core.controlScriptEngine()->addToGlobalObject(page);
        return page;
    }

    QLineEdit *field() const { return page->findChild<QLineEdit *>(QStringLiteral("StartMenuPathLineEdit")); }
    // Looked up by type alone, so this relies on the page having a single list widget.
    QListWidget *list() const { return page->findChild<QListWidget *>(); }
    QStringList folders() const
    {
        QStringList names;
        for (int row = 0; row < list()->count(); ++row)
            names.append(list()->item(row)->text());
        return names;
    }

    // Stays ahead of the two paths: members are initialised in declaration order, and both paths
    // are computed from fixture.dir before the constructor body uses them.
    Fixture fixture;
    const QString userPath = fixture.dir.filePath(QStringLiteral("user"));
    const QString allUsersPath = fixture.dir.filePath(QStringLiteral("all users"));
    TestWizard *wizard = nullptr;
    StartMenuDirectoryPage *page = nullptr;
};

} // namespace

class tst_StartMenuDirectoryPage : public QObject
{
    Q_OBJECT

private slots:
    void construction_data();
    void construction();
    void chosenFolderStoredOnLeaving_data();
    void chosenFolderStoredOnLeaving();
    void reachableFromControlScript();
};

void tst_StartMenuDirectoryPage::construction_data()
{
    QTest::addColumn<QString>("allUsers"); // the value AllUsers; null: unset
    QTest::addColumn<QString>("startMenuDir"); // the value StartMenuDir; null: unset
    QTest::addColumn<QStringList>("folders"); // sorted
    QTest::addColumn<QString>("field");

    const QStringList user {QStringLiteral("Games"), QStringLiteral("Shared")};
    const QStringList both {QStringLiteral("Games"), QStringLiteral("Office"), QStringLiteral("Shared")};
    QTest::newRow("defaults") << QString() << QString() << user << "My Product";
    // Games and Shared plus Office and Shared make four folders on disk but three rows, as Shared
    // is shown once.
    QTest::newRow("all users, duplicates once") << "true" << QString() << both << "My Product";
    QTest::newRow("all users false") << "false" << QString() << user << "My Product";
    // Tools exists in neither menu: the stored name goes to the field, while the list keeps
    // showing just the folders on disk.
    QTest::newRow("stored folder") << QString() << "Tools" << user << "Tools";
}

void tst_StartMenuDirectoryPage::construction()
{
    QFETCH(QString, allUsers);
    QFETCH(QString, startMenuDir);
    QFETCH(QStringList, folders);
    QFETCH(QString, field);
    StartMenuFixture menu;
    // A null column leaves the value unset, which keeps the defaults row distinct from the row
    // that sets "false".
    if (!allUsers.isNull())
        menu.fixture.core.setValue(QStringLiteral("AllUsers"), allUsers);
    if (!startMenuDir.isNull())
        menu.fixture.core.setValue(QStringLiteral("StartMenuDir"), startMenuDir);
    menu.createPage();

    QCOMPARE(menu.page->objectName(), QStringLiteral("StartMenuDirectoryPage"));
    // The angle brackets make sure the text fills a markup element by itself, with nothing before
    // or after it.
    QVERIFY2(menu.page->title().contains(QLatin1String(">Start Menu shortcuts<")),
             qPrintable(menu.page->title()));
    QVERIFY(menu.page->subTitle().contains(
        QLatin1String("Select the Start Menu in which you would like to create the program's shortcuts. "
                      "You can also enter a name to create a new directory.")));
    QCOMPARE(menu.field()->text(), field);
    QStringList shown = menu.folders();
    // Row order is not part of the test, so the names are sorted to match the expected lists.
    shown.sort();
    QCOMPARE(shown, folders);
    // The field above the list.
    menu.wizard->show();
    // The layout gives the widgets their final positions once the page is the visible one; the
    // geometries compared next mean little before that.
    QVERIFY(menu.wizard->goTo(PackageManagerCore::StartMenuSelection));
    QVERIFY(menu.field()->geometry().bottom() < menu.list()->geometry().top());
}

void tst_StartMenuDirectoryPage::chosenFolderStoredOnLeaving_data()
{
    QTest::addColumn<QString>("allUsers");
    QTest::addColumn<QString>("choice"); // a folder of the list; empty: typed text instead
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inAllUsers"); // the stored folder is below the all users' path
    QTest::addColumn<QString>("stored"); // the folder's name

    QTest::newRow("listed folder") << "false"
                                   << "Games"
                                   << "" << false << "Games";
    // The blanks and the tab around the name go, the inner space stays: the stored path ends in
    // "/New Folder".
    QTest::newRow("typed folder, trimmed") << "false"
                                           << ""
                                           << "  New Folder \t" << false << "New Folder";
    QTest::newRow("all users") << "true"
                               << "Office"
                               << "" << true << "Office";
}

void tst_StartMenuDirectoryPage::chosenFolderStoredOnLeaving()
{
    QFETCH(QString, allUsers);
    QFETCH(QString, choice);
    QFETCH(QString, typed);
    QFETCH(bool, inAllUsers);
    QFETCH(QString, stored);
    StartMenuFixture menu;
    menu.fixture.core.setValue(QStringLiteral("AllUsers"), allUsers);
    menu.createPage();
    QVERIFY(menu.wizard->goTo(PackageManagerCore::StartMenuSelection));

    if (choice.isEmpty()) {
        menu.field()->setText(typed);
    } else {
        // The size check also protects first(), which must not be called on an empty list.
        const QList<QListWidgetItem *> items = menu.list()->findItems(choice, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        menu.list()->setCurrentItem(items.first());
        // Selecting a row copies its name to the field, so both branches leave the page with the
        // choice in the field.
        QCOMPARE(menu.field()->text(), choice);
    }
    menu.wizard->next();
    QCOMPARE(menu.wizard->currentId(), int(PackageManagerCore::InstallationFinished));
    // The core receives a full path, not the bare name shown in the field: Office with AllUsers
    // "true" becomes the all-users path plus "/Office".
    QCOMPARE(menu.fixture.core.value(QStringLiteral("StartMenuDir")),
             (inAllUsers ? menu.allUsersPath : menu.userPath) + QLatin1Char('/') + stored);
}

void tst_StartMenuDirectoryPage::reachableFromControlScript()
{
    StartMenuFixture menu;
    menu.createPage();
    ScriptEngine *engine = menu.fixture.core.controlScriptEngine();
    // The script uses the plain number, so this also ties 0x5000 to the id StartMenuSelection that
    // createPage() registers the page under.
    QCOMPARE(engine->evaluate(QStringLiteral("gui.pageById(0x5000).objectName")).toString(),
             QStringLiteral("StartMenuDirectoryPage"));
    engine->evaluate(QStringLiteral("gui.pageById(0x5000).StartMenuPathLineEdit.text = \"Scripted\""));
    QCOMPARE(menu.page->startMenuDir(), QStringLiteral("Scripted"));
    // The second route, by the page's global name, has to reach the same line edit that was
    // changed through pageById().
    QCOMPARE(engine->evaluate(QStringLiteral("StartMenuDirectoryPage.StartMenuPathLineEdit.text")).toString(),
             QStringLiteral("Scripted"));
}

QTEST_MAIN(tst_StartMenuDirectoryPage)

#include "tst_startmenudirectorypage.moc"
