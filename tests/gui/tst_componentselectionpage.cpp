/*
 * Drives the real component selection page inside a test wizard and checks what users and scripts
 * get from it. SelectionFixture fills the core with components, lets a test prepare further state,
 * and then creates the wizard and puts the page into it; the tests call enter() before they look
 * at the page's state. They act through page methods or through child widgets found by object
 * name, and read the outcome back from the core, the tree or the widgets. Where a warning or an
 * error is expected, a MessageLog created before the action is searched for its text.
 */
#include "../components/componentfixture.h"
#include "componentmodel.h"
#include "componentselectionpage.h"
#include "componentsortfilterproxymodel.h"
#include "repositorycategory.h"
#include "translationresources.h"
#include "update.h"
#include "updatesinfo.h"
#include "wizardfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// Gives the platform's screen the geometry, all of it available, as a screen without panels.
void setScreenGeometry(QScreen *screen, const QRect &geometry)
{
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    // The geometry change may only be queued as a window system event; flushing delivers it, so
    // the caller sees the new screen size as soon as this function returns.
    QWindowSystemInterface::flushWindowSystemEvents();
}

// A wizard whose selection page is the real one, over components in CoreFixture's compact form; the
// components go into the core before the page takes its models.
struct SelectionFixture
{
    // The order of the steps matters: prepare can look up the listed components because they have
    // been added already, and what it changes in the core is in place before the wizard and the
    // page exist. The wizard is shown last, when the real page has taken its place.
    SelectionFixture(const QString &mode, const QStringList &components,
                     const std::function<void(Fixture &)> &prepare = {})
        : fixture(mode)
    {
        fixture.components.addAll(components);
        if (prepare)
            prepare(fixture);
        wizard = fixture.createWizard();
        page = wizard->replacePage<ComponentSelectionPage>(PackageManagerCore::ComponentSelection);
        wizard->show();
    }

    // Kept out of the constructor so that a test can still attach signal spies or check settings
    // before the page is entered, as actionEntries() and categories() do.
    bool enter() { return wizard->goTo(PackageManagerCore::ComponentSelection); }

    QComboBox *actionBox() const
    {
        return page->findChild<QComboBox *>(QStringLiteral("CheckStateComboBox"));
    }
    QTreeView *tree() const { return page->findChild<QTreeView *>(QStringLiteral("ComponentsTreeView")); }
    QLineEdit *search() const { return page->findChild<QLineEdit *>(QStringLiteral("SearchLineEdit")); }
    QString sizeText() const
    {
        return page->findChild<QLabel *>(QStringLiteral("ComponentSizeLabel"))->text();
    }
    // Whether the entries Default/Reset, Select All and Deselect All can be chosen.
    QList<bool> entriesEnabled() const
    {
        // Whether an entry can be chosen is a property of the item in the box's model, not of the
        // box. The cast relies on the box using a QStandardItemModel, which is what QComboBox
        // creates by default.
        auto *model = qobject_cast<QStandardItemModel *>(actionBox()->model());
        return {model->item(0)->isEnabled(), model->item(1)->isEnabled(), model->item(2)->isEnabled()};
    }
    QStringList checked() const
    {
        // Only fully checked components are listed; a partially checked parent is left out.
        // Sorting makes the comparison independent of the order in which the core returns them.
        QStringList result;
        const QList<Component *> all = fixture.core.components(PackageManagerCore::All);
        for (const Component *component : all) {
            if (component->checkState() == Qt::Checked)
                result.append(component->name());
        }
        result.sort();
        return result;
    }
    // The proxy row whose component has the name, or an invalid index.
    QModelIndex row(const QString &name) const
    {
        // The search runs on the tree's own model and compares display texts, so a row that is
        // filtered out is not found, and a component with a DisplayName has to be looked up by
        // that. It stops at the first hit.
        const QAbstractItemModel *model = tree()->model();
        const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, name, 1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        // For an empty list value(0) returns a default-constructed index, which is invalid;
        // first() would not allow an empty list.
        return found.value(0);
    }

    // Initialized before the constructor's body runs, which needs it for the components and the
    // wizard. The two pointers below are not deleted by this struct.
    Fixture fixture;
    TestWizard *wizard = nullptr;
    ComponentSelectionPage *page = nullptr;
};

} // namespace

class tst_ComponentSelectionPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void actionBox_data();
    void actionBox();
    void actionEntries_data();
    void actionEntries();
    void completeness_data();
    void completeness();
    void subtitleAndTexts_data();
    void subtitleAndTexts();
    void sizeLine_data();
    void sizeLine();
    void searchExpandsToMatches();
    void scriptFailureOnLeaveKeepsPage();
    void virtualComponentToUninstall();
    void categories();
    void categoriesHiddenForUpdater();
    void columnsFitAtDefaultSize_data();
    void columnsFitAtDefaultSize();
};

void tst_ComponentSelectionPage::initTestCase()
{
    // A message box that no test has registered an answer for is rejected instead of waiting for a
    // user. A test that expects a box sets its answer with answer() beforehand.
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoReject);
}

void tst_ComponentSelectionPage::actionBox_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<bool>("warned");

    // Everything is checked before the action; "a" is the only default.
    QTest::newRow("default") << 0 << QStringList {"a"} << false;
    QTest::newRow("select all") << 1 << QStringList {"a", "b", "c"} << false;
    QTest::newRow("deselect all") << 2 << QStringList() << false;
    // Index 3 lies behind the three built-in entries. Choosing it leaves all three components
    // checked and logs a warning.
    QTest::newRow("entry a script added") << 3 << QStringList {"a", "b", "c"} << true;
}

// The box works as a menu: each entry acts on the tree, and the box shows its placeholder again.
void tst_ComponentSelectionPage::actionBox()
{
    QFETCH(int, which);
    QFETCH(QStringList, checked);
    QFETCH(bool, warned);

    SelectionFixture selection(QStringLiteral("installer"), {"a[Checked=true]", "b", "c"});
    QVERIFY(selection.enter());
    QComboBox *box = selection.actionBox();
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(box->placeholderText(), QStringLiteral("Select"));
    QCOMPARE(box->itemText(0), QStringLiteral("Default"));
    // In the default state "a" alone is checked already, so a Default entry without effect would
    // go unnoticed. With all three checked, entry 0 has to uncheck "b" and "c".
    selection.page->selectAll();
    QCOMPARE(selection.checked(), QStringList({"a", "b", "c"}));

    // The box starts with three entries, so only the row with index 3 adds one. Without it,
    // setCurrentIndex(3) would find no such entry and the box would stay at -1 without acting.
    if (which >= box->count())
        box->addItem(QStringLiteral("Other"));
    MessageLog log;
    box->setCurrentIndex(which);
    QCOMPARE(selection.checked(), checked);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(MessageLog::contains(QStringLiteral("Invalid index for check state selection!")), warned);
}

void tst_ComponentSelectionPage::actionEntries_data()
{
    QTest::addColumn<QStringList>("components");
    // The method is called by its name through the meta-object system, so renaming it on the page
    // breaks this test at run time and not at compile time.
    QTest::addColumn<QString>("action"); // page call before the check
    // The order is that of entriesEnabled(): Default/Reset, Select All, Deselect All. An entry is
    // expected to be off when choosing it would change nothing: with "a" checked by default and
    // "b" not, Default is off and the other two are on.
    QTest::addColumn<QList<bool>>("enabled");

    QTest::newRow("default state") << QStringList {"a[Checked=true]", "b"} << QString()
                                   << QList<bool> {false, true, true};
    QTest::newRow("all checked") << QStringList {"a[Checked=true]", "b"} << "selectAll"
                                 << QList<bool> {true, false, true};
    QTest::newRow("none checked") << QStringList {"a[Checked=true]", "b"} << "deselectAll"
                                  << QList<bool> {true, true, false};
    // Only forced components stay checked: there is nothing Deselect All could do.
    QTest::newRow("only forced checked")
        << QStringList {"f[ForcedInstallation=true]", "b"} << QString() << QList<bool> {false, true, false};
    QTest::newRow("no components") << QStringList() << QString() << QList<bool> {false, false, false};
}

void tst_ComponentSelectionPage::actionEntries()
{
    QFETCH(QStringList, components);
    QFETCH(QString, action);
    QFETCH(QList<bool>, enabled);

    SelectionFixture selection(QStringLiteral("installer"), components);
    if (components.isEmpty()) // as a fetch that found nothing leaves it
        selection.fixture.core.defaultComponentModel()->reset(QList<Component *>());
    // The spy has to exist before the page is entered, otherwise a recalculation during entering
    // would be missed and a count of 0 would prove nothing.
    QSignalSpy recalculated(&selection.fixture.core, &PackageManagerCore::componentsRecalculated);
    QVERIFY(selection.enter());
    if (!action.isEmpty())
        QVERIFY(QMetaObject::invokeMethod(selection.page, action.toLatin1().constData()));
    QCOMPARE(selection.entriesEnabled(), enabled);
    // A model without components does not recalculate and the page stays incomplete.
    if (components.isEmpty()) {
        QCOMPARE(recalculated.count(), 0);
        QVERIFY(!selection.page->isComplete());
    }
}

void tst_ComponentSelectionPage::completeness_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QString>("change"); // a component to check; "-name" to uncheck
    QTest::addColumn<bool>("complete");

    // In an installer the page is complete once something is checked for installation, whether by
    // the user or by default.
    QTest::newRow("installer, nothing checked")
        << "installer" << QStringList {"a", "b"} << QString() << false;
    QTest::newRow("installer, one checked") << "installer" << QStringList {"a", "b"} << "a" << true;
    QTest::newRow("installer, default checked")
        << "installer" << QStringList {"a[Checked=true]", "b"} << QString() << true;
    QTest::newRow("updater, update checked")
        << "updater" << QStringList {"a[CurrentState=Installed;InstalledVersion=1.0;Version=2.0]"} << "a"
        << true;
    // In a maintenance tool a check mark means "installed afterwards", so what counts is the
    // difference from the present state. Here "a" is installed and stays checked, "b" is neither,
    // and so there is nothing to do.
    QTest::newRow("package manager, as it was")
        << "packagemanager" << QStringList {"a[CurrentState=Installed;Checked=true]", "b"} << QString()
        << false;
    QTest::newRow("package manager, one more")
        << "packagemanager" << QStringList {"a[CurrentState=Installed;Checked=true]", "b"} << "b" << true;
    QTest::newRow("package manager, one less")
        << "packagemanager" << QStringList {"a[CurrentState=Installed;Checked=true]", "b"} << "-a" << true;
    // The forced component is not installed yet, so there is work to do although the user has
    // changed nothing.
    QTest::newRow("package manager, forced and missing")
        << "packagemanager" << QStringList {"f[ForcedInstallation=true]", "b"} << QString() << true;
    QTest::newRow("uninstaller, as it was")
        << "uninstaller" << QStringList {"a[CurrentState=Installed;Checked=true]"} << QString() << false;
    // Unchecking an installed component is what selects it for removal, so "-a" makes the page
    // complete.
    QTest::newRow("uninstaller, one removed")
        << "uninstaller" << QStringList {"a[CurrentState=Installed;Checked=true]"} << "-a" << true;
}

void tst_ComponentSelectionPage::completeness()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, components);
    QFETCH(QString, change);
    QFETCH(bool, complete);

    SelectionFixture selection(mode, components);
    QVERIFY(selection.enter());
    // Created after entering, so that the signals counted below come from the change and not from
    // the page being set up.
    QSignalSpy completeChanged(selection.page, &QWizardPage::completeChanged);
    if (change.startsWith(QLatin1Char('-')))
        selection.page->deselectComponent(change.mid(1));
    else if (!change.isEmpty())
        selection.page->selectComponent(change);
    QCOMPARE(selection.page->isComplete(), complete);
    // QWizard asks a page for its completeness again when completeChanged is emitted, so a page
    // that changed its answer silently would leave the Next button in its old state.
    QCOMPARE(selection.wizard->button(QWizard::NextButton)->isEnabled(), complete);
    if (!change.isEmpty())
        QVERIFY(completeChanged.count() > 0);
}

void tst_ComponentSelectionPage::subtitleAndTexts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("essential");
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<QString>("firstEntry");
    // Says whether "a" is checked again after deselectAll() followed by selectDefault().
    QTest::addColumn<bool>("selectDefaultActs");

    QTest::newRow("installer") << "installer" << false << "Please select the components you want to install."
                               << "Default" << true;
    QTest::newRow("package manager") << "packagemanager" << false
                                     << "Select the components to install. Deselect installed components to "
                                        "uninstall them. Any components "
                                        "already installed will not be updated."
                                     << "Reset" << false;
    QTest::newRow("uninstaller") << "uninstaller" << false
                                 << "Please select the components you want to uninstall."
                                 << "Reset" << false;
    QTest::newRow("updater") << "updater" << false << "Please select the components you want to update."
                             << "Reset" << false;
    QTest::newRow("updater with essential update")
        << "updater" << true
        << "Mandatory components need to be updated first before you can select other components to update."
        << "Reset" << false;
}

void tst_ComponentSelectionPage::subtitleAndTexts()
{
    QFETCH(QString, mode);
    QFETCH(bool, essential);
    QFETCH(QString, subtitle);
    QFETCH(QString, firstEntry);
    QFETCH(bool, selectDefaultActs);

    // The same two components serve all modes: "a" is installed with an update from 1.0 to 2.0,
    // "b" is new. The flag for the essential update goes into the core through prepare, before the
    // page exists.
    SelectionFixture selection(
        mode, {"a[CurrentState=Installed;InstalledVersion=1.0;Version=2.0;Checked=true]", "b[Version=1.0]"},
        [essential](Fixture &fixture) { fixture.core.setFoundEssentialUpdate(essential); });
    QVERIFY(selection.enter());
    QCOMPARE(selection.page->objectName(), QStringLiteral("ComponentSelectionPage"));
    // Title and subtitle are searched for the expected text and not compared whole, so additional
    // text or markup around it does not matter.
    QVERIFY(selection.page->title().contains(QLatin1String("Select Components")));
    QVERIFY2(selection.page->subTitle().contains(subtitle), qPrintable(selection.page->subTitle()));
    QCOMPARE(selection.actionBox()->itemText(0), firstEntry);

    // Entry 0 is offered out of the default state only; the script's selectDefault acts only in an
    // installer.
    QVERIFY(!selection.entriesEnabled().at(0));
    selection.page->deselectAll();
    QVERIFY(selection.entriesEnabled().at(0));
    // deselectAll() has just unchecked "a", so finding it checked again means that this call
    // acted; in the other modes it has to stay unchecked.
    selection.page->selectDefault();
    QCOMPARE(selection.checked().contains(QLatin1String("a")), selectDefaultActs);
}

void tst_ComponentSelectionPage::sizeLine_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("text");

    // The size 1572864 is 1.5 * 1024 * 1024 bytes, so the text counts in units of 1024 and shows
    // two decimals.
    const QString line
        = QStringLiteral("This component will occupy approximately 1.50 MB on your hard disk drive.");
    QTest::newRow("selected") << "installer"
                              << "a[Checked=true;UncompressedSize=1572864;Description=About a]" << line;
    QTest::newRow("not selected") << "installer"
                                  << "a[UncompressedSize=1572864;Description=About a]" << QString();
    QTest::newRow("empty") << "installer"
                           << "a[Checked=true;UncompressedSize=0;Description=About a]" << QString();
    // The component is checked and has a size, but it is installed already and an uninstaller
    // installs nothing, so the line stays empty.
    QTest::newRow("uninstaller")
        << "uninstaller"
        << "a[CurrentState=Installed;Checked=true;UncompressedSize=1572864;Description=About a]" << QString();
}

// The current component's description, and its size only when it is to be installed and has one.
void tst_ComponentSelectionPage::sizeLine()
{
    QFETCH(QString, mode);
    QFETCH(QString, component);
    QFETCH(QString, text);

    SelectionFixture selection(mode, {component});
    QVERIFY(selection.enter());
    // Nothing has been clicked: entering the page makes the first row current, and the two labels
    // are filled from that row.
    QCOMPARE(selection.tree()->currentIndex().row(), 0);
    QCOMPARE(selection.page->findChild<QLabel *>(QStringLiteral("ComponentDescriptionLabel"))->text(),
             QStringLiteral("<html><body>About a</body></html>"));
    QCOMPARE(selection.sizeText(), text);
}

// A search shows the matches with their paths and expands down to them; clearing it brings the
// default expansion back.
void tst_ComponentSelectionPage::searchExpandsToMatches()
{
    SelectionFixture selection(
        QStringLiteral("installer"), {"first[DisplayName=First]", "root[DisplayName=Root]"},
        [](Fixture &fixture) {
            // Builds Root with the children Group and Other, and Needle and Hay below Group; First
            // stands beside Root without children. The display names differ from the component
            // names, and the searches below go by the display names.
            Component *root = fixture.components.component(QStringLiteral("root"));
            Component *group = makeChild(root, QStringLiteral("root.group"), {{"DisplayName", "Group"}});
            makeChild(group, QStringLiteral("root.group.needle"), {{"DisplayName", "Needle"}});
            makeChild(group, QStringLiteral("root.group.hay"), {{"DisplayName", "Hay"}});
            makeChild(root, QStringLiteral("root.other"), {{"DisplayName", "Other"}});
        });
    QVERIFY(selection.enter());
    QTreeView *tree = selection.tree();
    QVERIFY(tree->rootIsDecorated());
    // Root starts collapsed, so the expansion found after the search is the work of the search.
    QVERIFY(!tree->isExpanded(selection.row(QStringLiteral("Root"))));
    QCOMPARE(selection.search()->placeholderText(), QStringLiteral("Search"));
    QVERIFY(selection.search()->isClearButtonEnabled());
    // The clear button fades with an animation that has no parent: one still running when the
    // program ends is reported as a leak.
    selection.search()->setClearButtonEnabled(false);

    // Part of a name is enough and case does not count: "NEED" finds Needle. Root and Group stay
    // as the path to it, while Hay, Other and First disappear.
    selection.search()->setText(QStringLiteral("NEED"));
    QVERIFY(selection.row(QStringLiteral("Needle")).isValid());
    QVERIFY(!selection.row(QStringLiteral("Hay")).isValid());
    QVERIFY(!selection.row(QStringLiteral("Other")).isValid());
    QVERIFY(!selection.row(QStringLiteral("First")).isValid());
    QVERIFY(tree->isExpanded(selection.row(QStringLiteral("Root"))));
    QVERIFY(tree->isExpanded(selection.row(QStringLiteral("Group"))));
    // Root is the one top-level row left, since First neither matches nor leads to a match.
    QCOMPARE(tree->model()->rowCount(), 1);

    // A matching group keeps its whole subtree and is expanded down to itself only.
    selection.search()->setText(QStringLiteral("group"));
    QVERIFY(selection.row(QStringLiteral("Hay")).isValid());
    QVERIFY(tree->isExpanded(selection.row(QStringLiteral("Root"))));
    QVERIFY(!tree->isExpanded(selection.row(QStringLiteral("Group"))));

    // Cleared, the tree shows all again with the current row's path expanded.
    tree->setCurrentIndex(selection.row(QStringLiteral("Hay")));
    // The current row was set while the filter was still active. Clearing has to carry it over to
    // the full tree and open Root and Group above it, although the search for "group" had left
    // Group collapsed.
    selection.search()->clear();
    QVERIFY(selection.row(QStringLiteral("Other")).isValid());
    QVERIFY(selection.row(QStringLiteral("First")).isValid());
    QVERIFY(tree->isExpanded(selection.row(QStringLiteral("Root"))));
    QVERIFY(tree->isExpanded(selection.row(QStringLiteral("Group"))));
    // The index is looked up anew, because a plain QModelIndex must not be kept across a change of
    // the filter.
    QCOMPARE(tree->currentIndex(), selection.row(QStringLiteral("Hay")));

    // Entering the page again clears the search.
    selection.search()->setText(QStringLiteral("hay"));
    selection.wizard->back();
    selection.wizard->next();
    QVERIFY(selection.search()->text().isEmpty());
    QVERIFY(selection.row(QStringLiteral("Other")).isValid());
}

// A post-load script that does not load keeps the user on the page with the error in a box.
void tst_ComponentSelectionPage::scriptFailureOnLeaveKeepsPage()
{
    QTemporaryDir temp;
    // The script is written to a directory named like the component, below the path that
    // setLocalTempPath() gets further down.
    QVERIFY(QDir().mkpath(temp.filePath(QStringLiteral("a"))));
    QVERIFY(
        writeFixture(temp.filePath(QStringLiteral("a/post.qs")), "function Component() { this is not js"));
    SelectionFixture selection(QStringLiteral("installer"), {"a"}, [&temp](Fixture &fixture) {
        Component *component = fixture.components.component(QStringLiteral("a"));
        // A minimal package description: the name, and a script listed under postLoadScript.
        // Entering the page still succeeds with it; the broken script is noticed when the page is
        // left.
        ZelUpdater::UpdateInfo info;
        info.data.insert(QStringLiteral("Name"), QStringLiteral("a"));
        info.data.insert(
            QStringLiteral("Script"),
            QHash<QString, QVariant> {{QStringLiteral("postLoadScript"), QStringLiteral("post.qs")}});
        component->loadDataFromPackage(ZelUpdater::Update(PackageSource(), info));
        component->setLocalTempPath(temp.path());
        // Checking the component makes the page complete, so that an incomplete page cannot be the
        // reason why the wizard stays where it is.
        component->setCheckState(Qt::Checked);
    });
    QVERIFY(selection.enter());
    QVERIFY(selection.page->isComplete());

    MessageLog log;
    // The box opens while next() is still running, so its answer has to be registered before that
    // call.
    answer(QStringLiteral("Error"), QMessageBox::Ok);
    selection.wizard->next();
    QCOMPARE(selection.wizard->currentId(), int(PackageManagerCore::ComponentSelection));
    QVERIFY2(MessageLog::contains(QStringLiteral("Error : Error :")),
             qPrintable(MessageLog::lines().join('\n')));
}

void tst_ComponentSelectionPage::virtualComponentToUninstall()
{
    // The components cover the conditions one by one: "v" is installed and virtual, "plain" is
    // installed but not virtual, "absent" is virtual but not installed. Only "v" may be accepted,
    // and the name "nothing" belongs to no component at all.
    SelectionFixture selection(QStringLiteral("packagemanager"),
                               {"v[CurrentState=Installed;Virtual=true;Checked=true]",
                                "plain[CurrentState=Installed;Checked=true]", "absent[Virtual=true]"});
    QVERIFY(selection.enter());
    MessageLog log;
    QVERIFY(!selection.page->addVirtualComponentToUninstall(QStringLiteral("plain")));
    QVERIFY(!selection.page->addVirtualComponentToUninstall(QStringLiteral("absent")));
    QVERIFY(!selection.page->addVirtualComponentToUninstall(QStringLiteral("nothing")));
    QVERIFY(selection.page->addVirtualComponentToUninstall(QStringLiteral("v")));
    // An accepted component is unchecked and also appears in the core's list for removal; one
    // without the other would leave the tree and the planned work in disagreement.
    QCOMPARE(selection.fixture.components.component(QStringLiteral("v"))->checkState(), Qt::Unchecked);
    QVERIFY(selection.fixture.core.componentsToUninstall().contains(
        selection.fixture.components.component(QStringLiteral("v"))));
    QVERIFY(
        MessageLog::contains(QStringLiteral("Virtual component v was selected for uninstall by script.")));
}

namespace {

void addCategories(Fixture &fixture)
{
    QSet<RepositoryCategory> categories;
    for (const char *name : {"Preview", "Archive"}) {
        RepositoryCategory category;
        category.setDisplayName(QString::fromLatin1(name));
        category.setTooltip(QStringLiteral("Tip"));
        // Both categories start disabled, so their boxes start unchecked and the test can watch
        // Filter switch a single one on.
        category.setEnabled(false);
        // Inserted last, when all fields are set, since the elements of a QSet cannot be modified
        // in place.
        categories.insert(category);
    }
    fixture.core.settings().setRepositoryCategories(categories);
}

} // namespace

// The categories tab: one check box per category by name; Filter switches the checked ones on (each
// category stored once) and fetches again, whose failure is shown; the selection view comes back.
void tst_ComponentSelectionPage::categories()
{
    SelectionFixture selection(QStringLiteral("installer"), {"a[Checked=true]"}, &addCategories);
    // The setting is off before the page is entered and on afterwards: showing the categories is
    // what turns it on. The updater test below expects it to stay off.
    QVERIFY(!selection.fixture.core.settings().allowUnstableComponents());
    QVERIFY(selection.enter());
    auto *tabs = selection.page->findChild<QTabWidget *>(QStringLiteral("ComponentSelectionTabWidget"));
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Information"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Categories"));
    QVERIFY(selection.fixture.core.settings().allowUnstableComponents());
    // The check box carries the display name of its category as its object name, which makes it
    // possible to find it here.
    auto *preview = selection.page->findChild<QCheckBox *>(QStringLiteral("Preview"));
    QVERIFY(preview);
    QVERIFY(!preview->isChecked());
    QCOMPARE(preview->toolTip(), QStringLiteral("Tip"));

    preview->setChecked(true);
    // Checking the box alone leaves the settings untouched; they change when the Filter button is
    // clicked.
    QVERIFY(!selection.fixture.core.settings().organizedRepositoryCategories().value("Preview").isEnabled());
    MessageLog log;
    selection.page->findChild<QPushButton *>(QStringLiteral("FetchCategoryButton"))->click();
    QVERIFY2(MessageLog::contains(QStringLiteral("FailToFetchPackages : Error :")),
             qPrintable(MessageLog::lines().join('\n')));
    // Still two: the enabled Preview has to replace the disabled one. Added beside it, it would
    // make three.
    QCOMPARE(selection.fixture.core.settings().repositoryCategories().size(), 2);
    QVERIFY(selection.fixture.core.settings().organizedRepositoryCategories().value("Preview").isEnabled());
    QVERIFY(!selection.fixture.core.settings().organizedRepositoryCategories().value("Archive").isEnabled());
    // The tree has to be back even though the fetch failed, so the user can go on with the
    // components already there.
    QVERIFY(selection.tree()->isVisible());

    // Entering again builds nothing twice.
    selection.wizard->back();
    selection.wizard->next();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(selection.page->findChildren<QCheckBox *>(QStringLiteral("Preview")).size(), 1);
}

void tst_ComponentSelectionPage::categoriesHiddenForUpdater()
{
    SelectionFixture selection(QStringLiteral("updater"),
                               {"a[CurrentState=Installed;InstalledVersion=1.0;Version=2.0]"},
                               &addCategories);
    QVERIFY(selection.enter());
    // The tab widget exists in an updater too but stays hidden, and the description is visible
    // without it. isVisible() can only tell this because the fixture has shown the wizard and the
    // page has been entered.
    QVERIFY(
        !selection.page->findChild<QTabWidget *>(QStringLiteral("ComponentSelectionTabWidget"))->isVisible());
    QVERIFY(selection.page->findChild<QWidget *>(QStringLiteral("DescriptionBaseWidget"))->isVisible());
    QVERIFY(!selection.fixture.core.settings().allowUnstableComponents());
}

void tst_ComponentSelectionPage::columnsFitAtDefaultSize_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("language"); // empty: the texts as written
    QTest::newRow("package manager") << "packagemanager" << QString();
    QTest::newRow("updater") << "updater" << QString();
    QTest::newRow("package manager, German") << "packagemanager"
                                             << "de";
    QTest::newRow("updater, German") << "updater"
                                     << "de";
}

// At the wizard's default size no column of a maintenance tool's tree hides behind a scroll bar: the
// wizard widens for them as far as its screen allows. On a roomy screen every column shows whole; on
// a 1024x768 screen the wizard stays on the screen, the columns share the tree and the description
// beside it keeps the width it has on the roomy one.
void tst_ComponentSelectionPage::columnsFitAtDefaultSize()
{
    QFETCH(QString, mode);
    QFETCH(QString, language);
    // Both translators live until the end of this function, and a QTranslator removes itself from
    // the application when destroyed, so the next row starts with untranslated texts. Being
    // declared before the wizards, they also outlive them.
    QTranslator program;
    QTranslator qt;
    if (!language.isEmpty()) {
        // The translation files are loaded from resource paths, so the resource has to be
        // registered before load() is called.
        TranslationResources::registerResource();
        QVERIFY(program.load(QStringLiteral(":/translations/obx_%1.qm").arg(language)));
        QVERIFY(qt.load(QStringLiteral(":/translations/qt_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&qt);
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect original = screen->geometry();
    // QVERIFY and QCOMPARE return from the function when they fail; the guard restores the screen
    // in that case too, so that later tests do not run on a changed one.
    const auto restore = qScopeGuard([screen, original] { setScreenGeometry(screen, original); });

    int roomyDescription = 0;
    // The roomy screen has to come first: its pass stores the width of the description, and the
    // pass on the small screen compares with it.
    for (const QSize &size : {QSize(1920, 1080), QSize(1024, 768)}) {
        // Set before the wizard is created, so the wizard meets a screen that already has this
        // size.
        setScreenGeometry(screen, QRect(QPoint(0, 0), size));
        const bool roomy = size.width() > 1024;
        // The long name, the versions, the date and the size give the columns something to show,
        // so that they compete for the width.
        SelectionFixture selection(
            mode,
            {"com.example.documentation[CurrentState=Installed;InstalledVersion=1.0.0;"
             "Version=1.1.0;ReleaseDate=2026-12-01;UncompressedSize=1536;Checked=true]",
             "b[Version=1.0]"});
        QVERIFY(QTest::qWaitForWindowExposed(selection.wizard));
        // As users meet it: the wizard has taken its screen's limits before the page comes.
        QTRY_COMPARE(selection.wizard->maximumWidth(), size.width());
        QVERIFY(selection.enter());
        // Layout changes are partly delivered as posted events; without processing them the widths
        // below could be measured too early.
        QCoreApplication::processEvents();

        // The frame includes the window's decoration, so the whole window has to fit on the screen
        // and not just its contents.
        const QRect frame = selection.wizard->frameGeometry();
        QVERIFY2(screen->availableGeometry().contains(frame),
                 qPrintable(QStringLiteral("%1 px wide at %2").arg(frame.width()).arg(frame.left())));
        QTreeView *tree = selection.tree();
        QHeaderView *header = tree->header();
        // The header's length is the sum of its section widths. As long as it does not exceed the
        // viewport, no column reaches beyond the visible part.
        QVERIFY2(header->length() <= tree->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(tree->viewport()->width())));
        QVERIFY(!tree->horizontalScrollBar()->isVisible());
        // The small screen is exempt from this check: there a column may be narrower than its
        // hint, as long as all of them fit together.
        for (int column = 0; column < header->count(); ++column) {
            if (roomy && !header->isSectionHidden(column)) {
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                         qPrintable(header->model()->headerData(column, Qt::Horizontal).toString()));
            }
        }
        const int description
            = selection.page->findChild<QWidget *>(QStringLiteral("DescriptionBaseWidget"))->width();
        if (roomy)
            roomyDescription = description;
        else
            QVERIFY2(description >= roomyDescription,
                     qPrintable(QStringLiteral("%1 < %2").arg(description).arg(roomyDescription)));
    }
}

QTEST_MAIN(tst_ComponentSelectionPage)

#include "tst_componentselectionpage.moc"
