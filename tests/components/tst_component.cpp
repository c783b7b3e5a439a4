/*
 * Exercises Component by building small component trees on a PackageManagerCore, setting text
 * values or state on them and comparing what the getters, signals and child lists then report.
 * Functions ending in _data fill a table, and Qt Test runs the slot of the same base name once per
 * row, reading the columns with QFETCH. The installer, updater or package manager mode is chosen
 * on the core and changes many of the expected results. Two switches are static on
 * PackageManagerCore and therefore shared between tests, so they are put back after each run.
 */
#include "component.h"
#include "componentfixture.h"
#include "corefixture.h"
#include "errors.h"
#include "packagemanagercore.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;

class tst_Component : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void sortingOrder_data();
    void sortingOrder();
    void sortingAfterChange();
    void setValueAfterReplacement();
    void checkable_data();
    void checkable();
    void forcedInstallation_data();
    void forcedInstallation();
    void boolValue_data();
    void boolValue();
    void noDefaultInstallation();
    void treeName();
    void appendMovesComponent();
    void appendToSameParent();
    void appendInUpdaterMode();
    void virtualChildGoesLast();
    void descendantComponents();
    void deletion();

    void dependencyLists_data();
    void dependencyLists();
    void addDependency_data();
    void addDependency();
    void currentDependencies();
    void statePredicates();
    void isAutoDependOn_data();
    void isAutoDependOn();
    void setUnstable_data();
    void setUnstable();
};

// Qt Test calls this slot after each test function and after each data row. A failed QCOMPARE or
// QVERIFY returns from the test at once, so a reset written at the end of a test would be skipped
// and the static flags would leak into the next one.
void tst_Component::cleanup()
{
    PackageManagerCore::setNoDefaultInstallation(false);
    PackageManagerCore::setNoForceInstallation(false);
}

// The three lists are read by index: entry i of the first two columns describes child i, in the
// order of adding. Priorities are kept as text so that a row can hold something that is not a
// number.
void tst_Component::sortingOrder_data()
{
    QTest::addColumn<QStringList>("priorities"); // "-" leaves the value out
    QTest::addColumn<QStringList>("displayNames");
    QTest::addColumn<QStringList>("expected");
    // A and C tie at 10 and are ordered by name, then B follows with 5, so higher priorities come
    // first.
    QTest::newRow("priority then name")
        << QStringList {"5", "10", "10"} << QStringList {"B", "C", "A"} << QStringList {"A", "C", "B"};
    // Y has no value and lands between 1 and -1, which only a priority of zero explains.
    QTest::newRow("missing counts as zero")
        << QStringList {"-1", "-", "1"} << QStringList {"X", "Y", "Z"} << QStringList {"Z", "Y", "X"};
    QTest::newRow("not a number counts as zero")
        << QStringList {"abc", "-1", "1"} << QStringList {"X", "Y", "Z"} << QStringList {"Z", "X", "Y"};
    // With equal priorities the names decide, and the upper case "C" sorts before the lower case
    // "a".
    QTest::newRow("names compare by case")
        << QStringList {"-", "-", "-"} << QStringList {"b", "a", "C"} << QStringList {"C", "a", "b"};
}

void tst_Component::sortingOrder()
{
    QFETCH(QStringList, priorities);
    QFETCH(QStringList, displayNames);
    QFETCH(QStringList, expected);

    PackageManagerCore core;
    // Only the root is held by a smart pointer, since deleting a parent deletes its children too.
    // It is declared after the core, so the tree goes away while the core still exists.
    std::unique_ptr<Component> parent(makeComponent(&core, "parent"));
    for (int i = 0; i < priorities.count(); ++i) {
        QHash<QString, QString> values {{"DisplayName", displayNames.at(i)}};
        if (priorities.at(i) != "-")
            values.insert("SortingPriority", priorities.at(i));
        makeChild(parent.get(), displayNames.at(i), values);
    }
    // No sort was requested here: adding a child is enough to put the list in order.
    QCOMPARE(names(parent->childItems()), expected);
    // The list form, as the root components are sorted, from any starting order.
    QList<Component *> list = parent->childItems();
    // Reversing three distinct entries guarantees a starting order that differs from the expected
    // one, so a sort that did nothing would fail.
    std::reverse(list.begin(), list.end());
    Component::sortBySortingPriority(list);
    QCOMPARE(names(list), expected);
}

// A child whose sorting value changed after it was added takes its new place once another child comes.
void tst_Component::sortingAfterChange()
{
    PackageManagerCore core;
    std::unique_ptr<Component> parent(makeComponent(&core, "parent"));
    Component *a = makeChild(parent.get(), "a", {{"DisplayName", "a"}, {"SortingPriority", "1"}});
    makeChild(parent.get(), "b", {{"DisplayName", "b"}, {"SortingPriority", "2"}});
    QCOMPARE(names(parent->childItems()), QStringList({"b", "a"}));

    // Changing the value alone is not expected to move anything. Adding "c", which counts as 0,
    // triggers the new order: a has 3, b has 2, c has 0.
    a->setValue("SortingPriority", "3");
    makeChild(parent.get(), "c", {{"DisplayName", "c"}});
    QCOMPARE(names(parent->childItems()), QStringList({"a", "b", "c"}));

    // Without its value "a" falls back to 0 and ties with "c", so the name puts it first. The
    // order is b with 2, a and c with 0, d with -1.
    a->removeValue("SortingPriority");
    makeChild(parent.get(), "d", {{"DisplayName", "d"}, {"SortingPriority", "-1"}});
    QCOMPARE(names(parent->childItems()), QStringList({"b", "a", "c", "d"}));
    // The new display name moves "a" behind "c" and "e" among the zeros, while names() still lists
    // it under the name it was created with.
    a->setValue("DisplayName", "z");
    makeChild(parent.get(), "e", {{"DisplayName", "e"}});
    QCOMPARE(names(parent->childItems()), QStringList({"b", "c", "e", "a", "d"}));
}

// Placeholders such as @TargetDir@ are replaced before the value is stored, and the result is what
// gets compared with the old value. The signal is therefore sent once for three assignments that
// all come to "/opt/app/bin".
void tst_Component::setValueAfterReplacement()
{
    PackageManagerCore core;
    core.setValue("TargetDir", "/opt/app");
    Component component(&core);
    QSignalSpy changed(&component, &Component::valueChanged);

    component.setValue("Path", "@TargetDir@/bin");
    QCOMPARE(component.value("Path"), QString("/opt/app/bin"));
    component.setValue("Path", "/opt/app/bin");
    component.setValue("Path", "@TargetDir@/bin");
    component.setValue("Empty", "");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0), QVariantList({"Path", "/opt/app/bin"}));
    QVERIFY(!component.variables().contains("Empty"));

    // Removing a value makes the getter fall back to its default argument, but sends no
    // valueChanged.
    component.removeValue("Path");
    QCOMPARE(component.value("Path", "gone"), QString("gone"));
    QCOMPARE(changed.count(), 1);
}

// Text other than "true", such as "no", switches checking off. In updater mode the value has no
// effect, so "false" leaves the component checkable.
void tst_Component::checkable_data()
{
    QTest::addColumn<bool>("updater");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("empty leaves it") << false << "" << true;
    QTest::newRow("false") << false << "false" << false;
    QTest::newRow("other text") << false << "no" << false;
    QTest::newRow("TRUE") << false << "TRUE" << true;
    QTest::newRow("updater false") << true << "false" << true;
}

void tst_Component::checkable()
{
    QFETCH(bool, updater);
    QFETCH(QString, value);
    QFETCH(bool, checkable);
    PackageManagerCore core;
    if (updater)
        core.setUpdater();
    Component component(&core);
    // Starting from "false" means the "TRUE" row passes only if the second assignment really
    // switches checking back on.
    component.setValue("Checkable", "false");
    component.setValue("Checkable", value);
    // The first component was already switched off above, so the empty value is tried on an
    // untouched one, which has to stay checkable.
    if (value.isEmpty()) {
        Component fresh(&core);
        fresh.setValue("Checkable", value);
        QCOMPARE(fresh.isCheckable(), checkable);
        return;
    }
    QCOMPARE(component.isCheckable(), checkable);
}

void tst_Component::boolValue_data()
{
    QTest::addColumn<QString>("value"); // null: the key has no value
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("result");
    QTest::newRow("true") << "true" << false << true;
    QTest::newRow("upper case") << "TRUE" << false << true;
    QTest::newRow("mixed case") << "True" << false << true;
    // The default here is the opposite of the stored value, which shows that a stored value wins
    // over the default.
    QTest::newRow("false") << "false" << true << false;
    QTest::newRow("other text") << "yes" << false << false;
    QTest::newRow("unset, default false") << QString() << false << false;
    QTest::newRow("unset, default true") << QString() << true << true;
}

// The flags the core reads, such as "Essential" and "ForcedUpdate", are "true" in any case.
void tst_Component::boolValue()
{
    QFETCH(QString, value);
    QFETCH(bool, defaultValue);
    QFETCH(bool, result);
    PackageManagerCore core;
    Component component(&core);
    if (!value.isNull())
        component.setValue("Essential", value);
    QCOMPARE(component.boolValue("Essential", defaultValue), result);
    // isEssential() takes no default, so an unset key means false even in the row where
    // boolValue() is given true and returns it.
    QCOMPARE(component.isEssential(), value.isNull() ? false : result);
}

// Two separate effects are checked: "locked" means the component is checked and cannot be
// unchecked by the user, "forced" is what forcedInstallation() returns. The lock needs exactly
// "true" in lower case, while forcedInstallation() accepts any case.
void tst_Component::forcedInstallation_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("mode"); // 0 installer, 1 updater, 2 no-force flag
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("forced");
    QTest::newRow("true locks") << "true" << 0 << true << true;
    QTest::newRow("True is stored, not locking") << "True" << 0 << false << true;
    QTest::newRow("false") << "false" << 0 << false << false;
    QTest::newRow("updater does not lock") << "true" << 1 << false << true;
    QTest::newRow("no-force flag does not lock") << "true" << 2 << false << true;
}

void tst_Component::forcedInstallation()
{
    QFETCH(QString, value);
    QFETCH(int, mode);
    QFETCH(bool, locked);
    QFETCH(bool, forced);
    PackageManagerCore core;
    core.setInstaller();
    if (mode == 1)
        core.setUpdater();
    // The mode and the flag have to be in place before the value is set, because the lock is
    // applied while setting it. The stored text and forcedInstallation() do not depend on them.
    PackageManagerCore::setNoForceInstallation(mode == 2);

    Component component(&core);
    component.setValue("ForcedInstallation", value);
    QCOMPARE(component.value("ForcedInstallation"), value);
    QCOMPARE(component.forcedInstallation(), forced);
    QCOMPARE(!component.isCheckable() && component.checkState() == Qt::Checked, locked);
    // A false "locked" would also fit a component that is only half locked, so both parts are
    // checked separately.
    if (!locked) {
        QVERIFY(component.isCheckable());
        QCOMPARE(component.checkState(), Qt::Unchecked);
    }
}

void tst_Component::noDefaultInstallation()
{
    PackageManagerCore core;
    Component component(&core);
    component.setValue("Default", "TRUE");
    QVERIFY(component.isDefault());
    // The getter returns the normalised "true" instead of the "TRUE" that was set, and the given
    // default plays no part.
    QCOMPARE(component.value("Default", "ignored"), QString("true"));

    PackageManagerCore::setNoDefaultInstallation(true);
    Component other(&core);
    other.setValue("Default", "true");
    // With the flag on, "false" is what ends up among the stored variables, so turning the flag
    // off later does not bring the "true" back.
    QCOMPARE(other.variables().value("Default"), QString("false"));
    QVERIFY(!other.isDefault());
    QCOMPARE(other.value("Default"), QString("false"));

    Component virtualComponent(&core);
    virtualComponent.setValue("Virtual", "true");
    // The flag is cleared first, so that the false result below can come only from the component
    // being virtual.
    PackageManagerCore::setNoDefaultInstallation(false);
    virtualComponent.setValue("Default", "true");
    QVERIFY(!virtualComponent.isDefault());
}

// TreeName wins over AutoTreeName, which wins over Name. The values are set from weakest to
// strongest, so each new one has to displace the result before it.
void tst_Component::treeName()
{
    PackageManagerCore core;
    Component component(&core);
    component.setValue("Name", "name");
    QCOMPARE(component.treeName(), QString("name"));
    component.setValue("AutoTreeName", "auto");
    QCOMPARE(component.treeName(), QString("auto"));
    component.setValue("TreeName", "tree");
    QCOMPARE(component.treeName(), QString("tree"));
    QCOMPARE(component.property("treeName").toString(), QString("tree"));
}

// Appending a component that already has a parent moves it: it must leave the old parent's list,
// or two parents would both treat it as their child.
void tst_Component::appendMovesComponent()
{
    PackageManagerCore core;
    std::unique_ptr<Component> first(makeComponent(&core, "first"));
    std::unique_ptr<Component> second(makeComponent(&core, "second"));
    Component *child = makeChild(first.get(), "child");
    second->appendComponent(child);
    QCOMPARE(child->parentComponent(), second.get());
    QVERIFY(first->descendantComponents().isEmpty());
    QCOMPARE(second->descendantComponents(), QList<Component *>({child}));
}

// Appending to the present parent must leave a single entry in the lists, not a duplicate.
void tst_Component::appendToSameParent()
{
    PackageManagerCore core;
    std::unique_ptr<Component> parent(makeComponent(&core, "parent"));
    Component *child = makeChild(parent.get(), "child");
    parent->appendComponent(child);
    QCOMPARE(child->parentComponent(), parent.get());
    QCOMPARE(parent->childItems(), QList<Component *>({child}));
    QCOMPARE(parent->descendantComponents(), QList<Component *>({child}));
}

void tst_Component::appendInUpdaterMode()
{
    PackageManagerCore core;
    core.setUpdater();
    std::unique_ptr<Component> parent(makeComponent(&core, "parent"));
    // The child needs its own owner here, because the refused append never hands it to the parent.
    std::unique_ptr<Component> child(makeComponent(&core, "child"));
    QVERIFY_EXCEPTION_THROWN(parent->appendComponent(child.get()), Error);
    // The macro above checks only the type of the exception, so the call is repeated to read its
    // message.
    try {
        parent->appendComponent(child.get());
    } catch (const Error &error) {
        QCOMPARE(error.messageText(), QString("Components cannot have children in updater mode."));
    }
    // The refusal has to come before any change: no link in either direction, and the parent has
    // not become tristate.
    QCOMPARE(child->parentComponent(), nullptr);
    QCOMPARE(parent->childCount(), 0);
    QVERIFY(!parent->isTristate());
}

// Being virtual outweighs the priority: 100 still goes behind two children without one. The
// virtual child is added first, so the later ones must be inserted before it.
void tst_Component::virtualChildGoesLast()
{
    PackageManagerCore core;
    std::unique_ptr<Component> parent(makeComponent(&core, "parent"));
    makeChild(parent.get(), "virtual", {{"Virtual", "true"}, {"SortingPriority", "100"}});
    makeChild(parent.get(), "b", {{"DisplayName", "b"}});
    makeChild(parent.get(), "a", {{"DisplayName", "a"}});
    QCOMPARE(names(parent->descendantComponents()), QStringList({"a", "b", "virtual"}));
}

void tst_Component::descendantComponents()
{
    PackageManagerCore core;
    std::unique_ptr<Component> a(makeComponent(&core, "A"));
    Component *b = makeChild(a.get(), "B", {{"SortingPriority", "2"}});
    makeChild(b, "C");
    makeChild(a.get(), "D", {{"SortingPriority", "1"}});
    // The walk goes level by level: B with 2 and D with 1 come first, then C from below B. A
    // depth-first walk would give B, C, D.
    QCOMPARE(names(a->descendantComponents()), QStringList({"B", "D", "C"}));

    // The mode is looked at when the list is asked for, so a tree built earlier reports no
    // descendants after the switch.
    core.setUpdater();
    QVERIFY(a->descendantComponents().isEmpty());
}

namespace {

// Does no real work and only counts its living instances, so a test can see whether a component
// deleted its operations. The counter belongs to the test and must outlive each instance, since
// the destructor writes to it.
class CountedOperation : public Operation
{
public:
    explicit CountedOperation(int *alive)
        : Operation(nullptr)
        , m_alive(alive)
    {
        ++*m_alive;
    }
    ~CountedOperation() override { --*m_alive; }
    void backup() override { }
    bool performOperation() override { return true; }
    bool undoOperation() override { return true; }
    bool testOperation() override { return true; }

private:
    int *m_alive;
};

} // namespace

// Deleting a component takes its descendants and its unperformed operations with it, but leaves
// performed operations to others.
void tst_Component::deletion()
{
    PackageManagerCore core;
    int alive = 0;
    auto *root = makeComponent(&core, "root");
    // QPointer becomes null when its object is destroyed, so the test can ask about deleted
    // components without touching freed memory.
    QPointer<Component> child = makeChild(root, "child");
    QPointer<Component> grandChild = makeChild(child, "grandChild");
    QPointer<Component> virtualChild = makeChild(root, "virtual", {{"Virtual", "true"}});
    child->addOperation(new CountedOperation(&alive));
    auto *performed = new CountedOperation(&alive);
    grandChild->addOperation(performed);
    // Marking grandChild as performed is what makes its operation survive. The count goes from 2
    // to 1 below, and the one left is this operation.
    grandChild->markAsPerformedInstallation();

    delete child;
    QVERIFY(grandChild.isNull());
    QCOMPARE(alive, 1);
    // The deleted child has removed itself from its parent. The virtual child is not included in
    // childCount(), yet it has to go when the root is deleted.
    QCOMPARE(root->childCount(), 0);
    delete root;
    QVERIFY(virtualChild.isNull());
    // No component owns the performed operation any more, so the test frees it.
    delete performed;
}

// Lists are split at commas, blanks around the parts are dropped and empty parts are skipped. A
// version suffix such as "->=1.0" or ":2" stays part of the entry.
void tst_Component::dependencyLists_data()
{
    QTest::addColumn<QString>("value"); // null: absent
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("blank after comma") << "A, B,C" << QStringList {"A", "B", "C"};
    QTest::newRow("empty part") << "A,,B" << QStringList {"A", "B"};
    QTest::newRow("with versions") << "A->=1.0, B:2" << QStringList {"A->=1.0", "B:2"};
    QTest::newRow("absent") << QString() << QStringList();
}

void tst_Component::dependencyLists()
{
    QFETCH(QString, value);
    QFETCH(QStringList, expected);
    PackageManagerCore core;
    Component component(&core);
    component.setValue("Name", "self");
    // The same text goes under three keys, as the three getters must split it alike.
    if (!value.isNull()) {
        component.setValue("Dependencies", value);
        component.setValue("AutoDependOn", value);
        component.setValue("LocalDependencies", value);
    }
    QCOMPARE(component.dependencies(), expected);
    QCOMPARE(component.autoDependencies(), expected);
    QCOMPARE(component.localDependencies(), expected);
    QCOMPARE(component.property("dependencies").toStringList(), expected);
}

// New entries are joined with a comma and a blank, without a leading separator when the list was
// absent. Duplicates are not filtered out.
void tst_Component::addDependency_data()
{
    QTest::addColumn<QString>("value"); // null: absent
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("expected");
    QTest::newRow("appended") << "A, B"
                              << "C"
                              << "A, B, C";
    QTest::newRow("first") << QString() << "C"
                           << "C";
    QTest::newRow("duplicate kept") << "A, B, C"
                                    << "A"
                                    << "A, B, C, A";
}

void tst_Component::addDependency()
{
    QFETCH(QString, value);
    QFETCH(QString, added);
    QFETCH(QString, expected);
    PackageManagerCore core;
    Component component(&core);
    component.setValue("Name", "self");
    if (!value.isNull()) {
        component.setValue("Dependencies", value);
        component.setValue("AutoDependOn", value);
    }
    component.addDependency(added);
    component.addAutoDependOn(added);
    QCOMPARE(component.value("Dependencies"), expected);
    QCOMPARE(component.value("AutoDependOn"), expected);
}

// An installed component is judged by LocalDependencies, the others by Dependencies. Once an
// update is requested, Dependencies counts again.
void tst_Component::currentDependencies()
{
    PackageManagerCore core;
    core.setPackageManager();
    Component component(&core);
    component.setValue("Name", "self");
    component.setValue("Dependencies", "Y");
    QCOMPARE(component.currentDependencies(), QStringList {"Y"});

    component.setValue("LocalDependencies", "X");
    component.setInstalled();
    QCOMPARE(component.currentDependencies(), QStringList {"X"});
    // An available update alone is not a request: the component is checked as well before
    // updateRequested() is expected to be true.
    component.setUpdateAvailable(true);
    component.setCheckState(Qt::Checked);
    QVERIFY(component.updateRequested());
    QCOMPARE(component.currentDependencies(), QStringList {"Y"});
}

void tst_Component::statePredicates()
{
    PackageManagerCore core;
    core.setPackageManager();
    Component component(&core);
    // A component with no state recorded is neither installed nor uninstalled, so the two
    // predicates are not opposites.
    QVERIFY(!component.isInstalled());
    QVERIFY(!component.isUninstalled());

    component.setValue("InstalledVersion", "1.1");
    component.setInstalled();
    QVERIFY(component.isInstalled());
    QVERIFY(component.property("installed").toBool());
    // With an argument, isInstalled() also compares the version with "InstalledVersion".
    QVERIFY(!component.isInstalled("1.0"));
    QVERIFY(component.isInstalled("1.1"));
    // Installed but unchecked means removal in package manager mode, and that counts as a change.
    QVERIFY(component.uninstallationRequested());
    QVERIFY(component.componentChangeRequested());

    // Partly checked counts as selected, which cancels the removal. It is no selection for
    // installation while the component is already installed.
    component.setCheckState(Qt::PartiallyChecked);
    QVERIFY(component.isSelected());
    QVERIFY(!component.isSelectedForInstallation());
    QVERIFY(!component.uninstallationRequested());

    component.setValue("ForcedUpdate", "TRUE");
    QVERIFY(component.isForcedUpdate());
    // The value "ForcedUpdate" is still set, but it takes effect only on an installed component.
    // The partial check now does count as a selection for installation.
    component.setUninstalled();
    QVERIFY(component.isUninstalled());
    QVERIFY(!component.isForcedUpdate());
    QVERIFY(component.isSelectedForInstallation());

    // Being selected is not enough for installationRequested(): the install action has to agree.
    component.setInstallAction(ComponentModelHelper::KeepInstalled);
    QVERIFY(!component.installationRequested());
    component.setInstallAction(ComponentModelHelper::Install);
    QVERIFY(component.installationRequested());

    // Same installed and unchecked state as above, but in updater mode it does not ask for
    // removal.
    PackageManagerCore updaterCore;
    updaterCore.setUpdater();
    Component updaterComponent(&updaterCore);
    updaterComponent.setInstalled();
    QVERIFY(!updaterComponent.uninstallationRequested());
}

// Normally each name in "AutoDependOn" must be about to be installed or be installed already.
// During an essential update, being installed is not enough: the named component must be in the
// set to install and be essential or a forced update. Brackets after a name hold its values,
// separated by semicolons.
void tst_Component::isAutoDependOn_data()
{
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<bool>("essentialUpdate");
    QTest::addColumn<QString>("autoDependOn");
    QTest::addColumn<QStringList>("toInstall");
    QTest::addColumn<bool>("expected");

    const QString installed = QStringLiteral("CurrentState=Installed");
    QTest::newRow("none") << QStringList() << false << "" << QStringList {"A"} << false;
    QTest::newRow("one of two") << QStringList {"A", "B"} << false << "A, B" << QStringList {"A"} << false;
    QTest::newRow("other one installed")
        << QStringList {"A", "B[" + installed + "]"} << false << "A, B" << QStringList {"A"} << true;
    // Nothing new is needed for a match: installed components alone satisfy the list.
    QTest::newRow("all installed, none new") << QStringList {"A[" + installed + "]", "B[" + installed + "]"}
                                             << false << "A, B" << QStringList() << true;
    QTest::newRow("names compare by case") << QStringList {"A"} << false << "a" << QStringList {"A"} << false;
    QTest::newRow("essential update, plain dependency")
        << QStringList {"A"} << true << "A" << QStringList {"A"} << false;
    QTest::newRow("essential update, essential dependency")
        << QStringList {"A[Essential=True]"} << true << "A" << QStringList {"A"} << true;
    // The installed state is part of this row because a forced update applies only to installed
    // components.
    QTest::newRow("essential update, forced update")
        << QStringList {"A[ForcedUpdate=true;" + installed + "]"} << true << "A" << QStringList {"A"} << true;
    // A passes, but B is merely installed. Without the essential update the same lists would give
    // true.
    QTest::newRow("essential update, installed but not new")
        << QStringList {"A[Essential=true;" + installed + "]", "B[" + installed + "]"} << true << "A, B"
        << QStringList {"A"} << false;
    // The name is in the set to install, but no component stands behind it that could be
    // essential.
    QTest::newRow("essential update, unknown name")
        << QStringList() << true << "Ghost" << QStringList {"Ghost"} << false;
}

void tst_Component::isAutoDependOn()
{
    QFETCH(QStringList, components);
    QFETCH(bool, essentialUpdate);
    QFETCH(QString, autoDependOn);
    QFETCH(QStringList, toInstall);
    QFETCH(bool, expected);

    CoreFixture fixture("packagemanager");
    fixture.addAll(components);
    fixture.core.setFoundEssentialUpdate(essentialUpdate);
    Component *component = fixture.add("auto[AutoDependOn=" + autoDependOn + "]");
    QCOMPARE(component->isAutoDependOn(QSet<QString>(toInstall.cbegin(), toInstall.cend())), expected);
}

void tst_Component::setUnstable_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("checkStates"); // of C, P, Q, D after the marking: u or c

    QTest::newRow("installer unchecks") << "installer"
                                        << "uuuu";
    // C and D are installed and keep their check mark, P and Q are not and lose it.
    QTest::newRow("package manager keeps installed") << "packagemanager"
                                                     << "cuuc";
    // Here even the installed C is unchecked. Only the first two letters are read in this mode, as
    // Q and D are not marked.
    QTest::newRow("updater unchecks") << "updater"
                                      << "uuuu";
}

void tst_Component::setUnstable()
{
    QFETCH(QString, mode);
    QFETCH(QString, checkStates);

    // C has the child D; P depends on C and has the child Q; R depends on P only.
    CoreFixture fixture(mode);
    Component *c = fixture.add("C[Default=true;CurrentState=Installed]");
    Component *p = fixture.add("P[Dependencies=C]");
    Component *r = fixture.add("R[Dependencies=P]");
    Component *d = nullptr;
    Component *q = nullptr;
    // Components cannot have children in updater mode, so D and Q stand alone and the marking must
    // not reach them.
    if (mode == "updater") {
        d = fixture.add("D");
        q = fixture.add("Q");
    } else {
        d = makeChild(c, "D", {{"CurrentState", "Installed"}});
        q = makeChild(p, "Q");
    }
    // The order matches the expected signals below, so one index serves the components, the
    // signals and the letters of checkStates.
    const QList<Component *> marked {c, p, q, d};
    for (Component *component : marked)
        component->setCheckState(Qt::Checked);
    r->setCheckState(Qt::Checked);

    QSignalSpy found(&fixture.core, &PackageManagerCore::unstableComponentFound);
    c->setUnstable(Component::ScriptLoadingFailed, "cannot load");

    // Dependents come before descendants: C reports itself, then P, which passes the mark on to
    // its child Q, and only then C's own child D. The first argument is the reason as text and
    // must match the spelling used by the signal.
    QList<QVariantList> expected {{"ScriptLoadingFailed", "cannot load", "C"},
                                  {"DepencyToUnstable", "Dependent on unstable component", "P"},
                                  {"DescendantOfUnstable", "Descendant of unstable component", "Q"},
                                  {"DescendantOfUnstable", "Descendant of unstable component", "D"}};
    if (mode == "updater")
        expected = expected.mid(0, 2); // no descendants in updater mode
    QCOMPARE(found.count(), expected.count());
    for (int i = 0; i < expected.count(); ++i)
        QCOMPARE(found.at(i), expected.at(i));

    for (int i = 0; i < expected.count(); ++i) {
        Component *component = marked.at(i);
        QVERIFY(component->isUnstable());
        // C was created with "Default" as true, so the marking has to overwrite it.
        QCOMPARE(component->value("Default"), QString("false"));
        // Anything but fully checked counts as "u", a partial check included.
        QCOMPARE(component->checkState() == Qt::Checked ? 'c' : 'u', checkStates.at(i).toLatin1());
    }
    // The mark travels one step along dependencies: R depends on P, which was itself marked only
    // as a dependent, so R stays stable and checked.
    QVERIFY(!r->isUnstable());
    QCOMPARE(r->checkState(), Qt::Checked);

    // An unstable component refuses to be offered as an update, even where C is still installed
    // and checked.
    c->setUpdateAvailable(true);
    QVERIFY(!c->isUpdateAvailable());
    QVERIFY(!c->updateRequested());
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(tst_Component)

#include "tst_component.moc"
