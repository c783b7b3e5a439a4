/*
 * Tests the item model that shows a tree of Component objects: how a requested check state spreads
 * to parents and children, how the whole selection is summed up as a ModelState, and which data,
 * flags and headers a view gets. Most tests build components under a local core, pass raw root
 * pointers to reset, act through setData or setCheckedState, and read the components back, often
 * as a string of state letters. There a unique_ptr keeps the components while the model is a child
 * of the core. The visibility of virtual components is static and is put back after each test.
 */
#include "component.h"
#include "componentfixture.h"
#include "componentmodel.h"
#include "corefixture.h"
#include "packagemanagercore.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using namespace Ombrix;

namespace {

// Every parent stands before its children, because makeTree looks the parent up while it walks
// this list. The position is also the position of the component's letter in the state strings:
// root.a.x is letter 2. In root->childItems() it is one less, since the root itself is not in that
// list.
const QStringList fixtureNames {"root", "root.a", "root.a.x", "root.a.y", "root.a.z", "root.b", "root.b.f"};

// root
//   root.a: root.a.x, root.a.y, root.a.z
//   root.b: root.b.f
// attributes: "name:forced", "name:uncheckable" or "name:autodep".
std::unique_ptr<Component> makeTree(PackageManagerCore *core, const QStringList &attributes = {})
{
    QHash<QString, Component *> byName;
    std::unique_ptr<Component> root(makeComponent(core, "root", {{"DisplayName", "root"}}));
    byName.insert("root", root.get());
    // The root is made above without a parent, so an attribute such as "root:forced" would have no
    // effect.
    for (const QString &name : fixtureNames.mid(1)) {
        QHash<QString, QString> values {{"DisplayName", name}};
        for (const QString &attribute : attributes) {
            if (attribute == name + ":forced")
                values.insert("ForcedInstallation", "true");
            else if (attribute == name + ":uncheckable")
                values.insert("Checkable", "false");
            else if (attribute == name + ":autodep")
                values.insert("AutoDependOn", "elsewhere");
        }
        // Cuts at the last dot: "root.a.x" gives "root.a", which an earlier round has already put
        // into byName.
        const QString parentName = name.left(name.lastIndexOf('.'));
        byName.insert(name, makeChild(byName.value(parentName), name, values));
    }
    return root;
}

QString stateText(const QList<Component *> &components)
{
    QString text;
    for (const Component *component : components)
        text += QString("upc").at(int(component->checkState()));
    return text;
}

} // namespace

class tst_ComponentModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void propagation_data();
    void propagation();
    void modelState();
    void setCheckedState();
    void checkBoxVisibility();
    void columns();
    void headers();
    void structure();
    void emptyReset();
    void virtualRoots();
    void virtualStateChange();
    void modelTester();
};

// Runs after every test function and data row, also when a check has failed and left the function
// early, so virtualRoots cannot pass its setting on to later tests.
void tst_ComponentModel::cleanup()
{
    PackageManagerCore::setVirtualComponentsVisible(false);
}

// Each row lists fixture attributes, the requests made one after another, and the seven state
// letters expected at the end, in the order of fixtureNames.
void tst_ComponentModel::propagation_data()
{
    QTest::addColumn<QStringList>("attributes");
    // The number in a step is a Qt::CheckState value: 0 asks for unchecked, 1 for partially
    // checked, 2 for checked.
    QTest::addColumn<QStringList>("steps"); // tree name "=" requested check state
    QTest::addColumn<QString>("expected"); // per fixture component: u, p or c

    QTest::newRow("one leaf") << QStringList() << QStringList {"root.a.x=2"} << "ppcuuuu";
    // With x, y and z checked root.a becomes checked as well, but root stays partial because
    // root.b is still unchecked.
    QTest::newRow("all leaves") << QStringList() << QStringList {"root.a.x=2", "root.a.y=2", "root.a.z=2"}
                                << "pccccuu";
    QTest::newRow("whole tree") << QStringList() << QStringList {"root=2"} << "ccccccc";
    // The second step clears root.a and its three leaves. root.b and root.b.f keep their check, so
    // root drops to partial.
    QTest::newRow("uncheck a branch") << QStringList() << QStringList {"root=2", "root.a=0"} << "puuuucc";
    // A request for "partial" acts as a toggle: a checked branch is cleared, while an unchecked or
    // partial one, as in the next two rows, is checked in full.
    QTest::newRow("partial on checked unchecks")
        << QStringList() << QStringList {"root.a=2", "root.a=1"} << "uuuuuuu";
    QTest::newRow("partial on unchecked checks") << QStringList() << QStringList {"root.a=1"} << "pccccuu";
    QTest::newRow("partial on partial checks")
        << QStringList() << QStringList {"root.a.x=2", "root.a=1"} << "pccccuu";
    // No step is needed: the reset alone checks the forced component, at letter 3, and makes
    // root.a and root partial.
    QTest::newRow("forced child after reset")
        << QStringList {"root.a.y:forced"} << QStringList() << "ppucuuu";
    // Clearing the root passes over the forced leaf, so its parents end up partial and not
    // unchecked.
    QTest::newRow("forced child stays checked")
        << QStringList {"root.a.y:forced"} << QStringList {"root=2", "root=0"} << "ppucuuu";
    // root.b stays fully checked because its single child does; the same request on a branch with
    // other children, as in the row above, leaves it partial.
    QTest::newRow("forced only child keeps parent")
        << QStringList {"root.b.f:forced"} << QStringList {"root=0"} << "puuuucc";
    // "Checkable" set to false only stops the user from clicking the item; a change of the parent
    // still reaches it.
    QTest::newRow("uncheckable child follows")
        << QStringList {"root.a.x:uncheckable"} << QStringList {"root=2"} << "ccccccc";
    // After y and z are cleared, x is still checked from the first step, so root.a is partial: an
    // uncheckable child takes part in its parent's state.
    QTest::newRow("uncheckable child counts")
        << QStringList {"root.a.x:uncheckable"} << QStringList {"root=2", "root.a.y=0", "root.a.z=0"}
        << "ppcuucc";
    // Checking the root skips x, which leaves root.a and root partial although the other leaves
    // are checked.
    QTest::newRow("automatic dependant untouched")
        << QStringList {"root.a.x:autodep"} << QStringList {"root=2"} << "ppucccc";
}

// Replays the steps of a row through setData, as a view would, then compares both the components
// and the model's three sets.
void tst_ComponentModel::propagation()
{
    QFETCH(QStringList, attributes);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);

    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> root = makeTree(&core, attributes);
    // The model is not deleted here, since the core is its parent. The core is declared before the
    // tree and so is destroyed after it, which means the model outlives the components it was
    // given.
    auto *model = new ComponentModel(6, &core);
    model->reset({root.get()});

    for (const QString &step : qAsConst(steps)) {
        const QStringList parts = step.split('=');
        const QModelIndex index = model->indexFromComponentName(parts.at(0));
        QVERIFY2(index.isValid(), qPrintable(step));
        // True is expected even when the request cannot be met in full, as with "root=0" above a
        // forced child.
        QVERIFY(model->setData(index, parts.at(1).toInt(), Qt::CheckStateRole));
    }
    // childItems() lists all descendants but not the root, so the root is put in front to match
    // fixtureNames.
    const QList<Component *> components = QList<Component *>({root.get()}) + root->childItems();
    // The order is checked first, because the letters below only say which component is wrong if
    // the order is right.
    QCOMPARE(names(components), fixtureNames);
    QCOMPARE(stateText(components), expected);

    // The model's sets follow the components.
    for (Component *component : components) {
        // Comparing in both directions also catches a component that stayed in a set after its
        // state had changed.
        const Qt::CheckState state = component->checkState();
        QCOMPARE(model->checked().contains(component), state == Qt::Checked);
        QCOMPARE(model->partially().contains(component), state == Qt::PartiallyChecked);
        QCOMPARE(model->unchecked().contains(component), state == Qt::Unchecked);
    }
}

// Walks the selection from the default to partial, back, to fully checked and back again, and
// checks the summed-up state and the signals on the way.
void tst_ComponentModel::modelState()
{
    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> root = makeTree(&core);
    auto *model = new ComponentModel(6, &core);
    // Created before the reset, because the reset itself must announce the first state.
    QSignalSpy spy(model, &ComponentModel::checkStateChanged);

    model->reset({root.get()});
    // With nothing checked by default, the start is both the default and fully unchecked, so the
    // two flags are set together.
    QCOMPARE(model->checkedState(),
             ComponentModel::ModelState(ComponentModel::DefaultChecked | ComponentModel::AllUnchecked));
    QCOMPARE(spy.count(), 1);

    const QModelIndex leaf = model->indexFromComponentName("root.a.x");
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    model->setData(leaf, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model->checkedState(), ComponentModel::ModelState(ComponentModel::PartialSelection));
    QCOMPARE(dataChanged.count(), 3); // the leaf, root.a and root
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).value<ComponentModel::ModelState>(),
             ComponentModel::ModelState(ComponentModel::PartialSelection));

    // Clearing the only checked leaf restores the states found by the reset, so DefaultChecked
    // comes back along with AllUnchecked.
    model->setData(leaf, Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(model->checkedState(),
             ComponentModel::ModelState(ComponentModel::DefaultChecked | ComponentModel::AllUnchecked));

    model->setData(model->indexFromComponentName("root"), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model->checkedState(), ComponentModel::ModelState(ComponentModel::AllChecked));

    // A state reached again by another way counts as the initial one.
    model->setData(model->indexFromComponentName("root"), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(model->checkedState(),
             ComponentModel::ModelState(ComponentModel::DefaultChecked | ComponentModel::AllUnchecked));
}

// Switches the whole tree between all, none and default, starting from a default that is partly
// checked so that the three differ.
void tst_ComponentModel::setCheckedState()
{
    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> root = makeTree(&core);
    // Only the leaf is set by hand. After the reset its parents are partial too, and this picture
    // is what DefaultChecked later stands for.
    root->childItems().at(1)->setCheckState(Qt::Checked); // root.a.x checked before the reset
    auto *model = new ComponentModel(6, &core);
    model->reset({root.get()});
    const QList<Component *> components = QList<Component *>({root.get()}) + root->childItems();
    QCOMPARE(stateText(components), QString("ppcuuuu"));
    // Some but not all components are checked, so DefaultChecked stands alone here.
    QCOMPARE(model->checkedState(), ComponentModel::ModelState(ComponentModel::DefaultChecked));

    // Unlike setData, the bulk switch must send no dataChanged at all, so a view does not learn of
    // the new states through that signal.
    QSignalSpy dataChanged(model, &QAbstractItemModel::dataChanged);
    model->setCheckedState(ComponentModel::AllChecked);
    QCOMPARE(stateText(components), QString("ccccccc"));
    QCOMPARE(model->checkedState(), ComponentModel::ModelState(ComponentModel::AllChecked));
    model->setCheckedState(ComponentModel::AllUnchecked);
    QCOMPARE(stateText(components), QString("uuuuuuu"));
    // Brings back the states recorded by the reset, here "ppcuuuu", and not merely an unchecked
    // tree.
    model->setCheckedState(ComponentModel::DefaultChecked);
    QCOMPARE(stateText(components), QString("ppcuuuu"));
    QCOMPARE(model->checkedState(), ComponentModel::ModelState(ComponentModel::DefaultChecked));
    QCOMPARE(dataChanged.count(), 0);
}

// A view draws a check box only if the check state role yields a valid value, so an invalid
// variant is how the model hides it. Three reasons are covered: an automatic dependency, a
// component that is not checkable, and an unstable one.
void tst_ComponentModel::checkBoxVisibility()
{
    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> root = makeTree(&core, {"root.a.x:autodep", "root.a.y:uncheckable"});
    Component *z = root->childItems().at(3);
    z->setUnstable(Component::ShaMismatch, "broken");
    auto *model = new ComponentModel(6, &core);
    model->reset({root.get()});

    // Moves from the found index to the wanted column of the same row, as the box belongs to
    // column 0 only.
    const auto checkBox = [&](const QString &name, int column = 0) {
        const QModelIndex index = model->indexFromComponentName(name);
        return model->data(index.sibling(index.row(), column), Qt::CheckStateRole);
    };
    QVERIFY(checkBox("root.a").isValid());
    QVERIFY(!checkBox("root.a", 1).isValid());
    QVERIFY(!checkBox("root.a.x").isValid());
    QVERIFY(!checkBox("root.a.y").isValid());
    QVERIFY(!checkBox("root.a.z").isValid());
    const QModelIndex unstable = model->indexFromComponentName("root.a.z");
    QCOMPARE(model->data(unstable, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    // 0x21 is enabled (0x20) plus selectable (0x01); user checkable (0x10) is missing.
    QCOMPARE(int(model->flags(model->indexFromComponentName("root.a.y"))), 0x21);
    // Holds root.a.y alone. The other two items without a box have other reasons and are not
    // counted here.
    QCOMPARE(model->uncheckable(), QSet<Component *>({root->childItems().at(2)}));

    const QModelIndex branch = model->indexFromComponentName("root.a");
    // A request on another column is refused and must leave the component as it was.
    QVERIFY(!model->setData(branch.sibling(branch.row(), 1), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(root->childItems().at(0)->checkState(), Qt::Unchecked);

    // The mode of the core decides: in an updater a component with "AutoDependOn" does show a box
    // and can be checked by hand.
    PackageManagerCore updaterCore;
    updaterCore.setUpdater();
    std::unique_ptr<Component> update(makeComponent(&updaterCore, "update", {{"AutoDependOn", "other"}}));
    auto *updaterModel = new ComponentModel(6, &updaterCore);
    updaterModel->reset({update.get()});
    QVERIFY(updaterModel->data(updaterModel->index(0, 0), Qt::CheckStateRole).isValid());
    QVERIFY(updaterModel->setData(updaterModel->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(update->checkState(), Qt::Checked);
}

// Column 0 shows the component's own text, column 1 the install action, and columns 2 to 5 the
// installed version, new version, release date and size, each read from a role of the component.
// Display, edit and tool tip requests get the same value there.
void tst_ComponentModel::columns()
{
    PackageManagerCore core;
    std::unique_ptr<Component> component(makeComponent(&core, "c", {{"ExpandedByDefault", "TRUE"}}));
    component->setData("1.0", ComponentModelHelper::InstalledVersionRole);
    component->setData("2.0", ComponentModelHelper::NewVersionRole);
    component->setData("2024-01-01", ComponentModelHelper::ReleaseDateRole);
    component->setData("1.00 KB", ComponentModelHelper::SizeRole);
    component->setData("Shown", Qt::DisplayRole);
    auto *model = new ComponentModel(6, &core);
    model->reset({component.get()});

    QCOMPARE(model->data(model->index(0, 0)).toString(), QString("Shown"));
    QCOMPARE(model->data(model->index(0, 0), ComponentModelHelper::ExpandedByDefaultRole).toBool(), true);
    QCOMPARE(model->data(model->index(0, 2)).toString(), QString("1.0"));
    QCOMPARE(model->data(model->index(0, 3), Qt::ToolTipRole).toString(), QString("2.0"));
    QCOMPARE(model->data(model->index(0, 4), Qt::EditRole).toString(), QString("2024-01-01"));
    QCOMPARE(model->data(model->index(0, 5)).toString(), QString("1.00 KB"));
    // The action column has no text, only an icon and a tool tip.
    QVERIFY(!model->data(model->index(0, 1)).isValid());

    const QList<QPair<ComponentModelHelper::InstallAction, QString>> tips {
        {ComponentModelHelper::Install, "Component is marked for installation."},
        {ComponentModelHelper::Uninstall, "Component is marked for uninstallation."},
        {ComponentModelHelper::KeepInstalled, "Component is installed."},
        {ComponentModelHelper::KeepUninstalled, "Component is not installed."},
        {ComponentModelHelper::UninstallByAutoDependency, ""}};
    // The last action has no text of its own. For the icon just the type of the value is compared,
    // not whether it holds a picture.
    for (const auto &tip : tips) {
        component->setInstallAction(tip.first);
        QCOMPARE(model->data(model->index(0, 1), Qt::ToolTipRole).toString(), tip.second);
        QCOMPARE(model->data(model->index(0, 1), Qt::DecorationRole).userType(), int(QMetaType::QIcon));
    }

    // Any other role is stored under that role, whatever the column.
    QVERIFY(model->setData(model->index(0, 3), "Renamed", Qt::DisplayRole));
    // Reading column 3 takes the new version, but writing goes by the role, so this changes the
    // component's display text.
    QCOMPARE(component->data(Qt::DisplayRole).toString(), QString("Renamed"));
}

// Header texts are stored per column for the horizontal direction only; any other direction,
// section or role is refused without a signal.
void tst_ComponentModel::headers()
{
    PackageManagerCore core;
    auto *model = new ComponentModel(6, &core);
    // The spy can record the orientation argument only if its type is known to the meta-type
    // system.
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy spy(model, &QAbstractItemModel::headerDataChanged);
    QVERIFY(model->setHeaderData(1, Qt::Horizontal, "Action", Qt::EditRole));
    QVERIFY(model->setHeaderData(0, Qt::Horizontal, "Component Name"));
    QVERIFY(!model->setHeaderData(6, Qt::Horizontal, "Out"));
    QVERIFY(!model->setHeaderData(0, Qt::Vertical, "Vertical"));
    QVERIFY(!model->setHeaderData(0, Qt::Horizontal, "Tip", Qt::ToolTipRole));
    // Only the two accepted calls send the signal, the three refused ones do not.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0), QVariantList({int(Qt::Horizontal), 1, 1}));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Action"));
    QVERIFY(!model->headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QVERIFY(!model->headerData(6, Qt::Horizontal).isValid());
    QCOMPARE(model->columnCount(), 6);
    // The base class is named because the model's parent() takes an index. The parent set here is
    // why no test deletes its model.
    QCOMPARE(model->QObject::parent(), &core);
}

// Checks rows, parents and flags at valid positions and just past the end: one top-level row,
// three rows below root.a and six columns.
void tst_ComponentModel::structure()
{
    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> root = makeTree(&core);
    auto *model = new ComponentModel(6, &core);
    model->reset({root.get()});

    QCOMPARE(model->rowCount(), 1);
    const QModelIndex rootIndex = model->index(0, 0);
    QCOMPARE(model->componentFromIndex(rootIndex), root.get());
    QCOMPARE(model->rowCount(rootIndex), 2);
    const QModelIndex leaf = model->indexFromComponentName("root.a.z");
    QCOMPARE(leaf.row(), 2);
    QCOMPARE(model->parent(leaf), model->indexFromComponentName("root.a"));
    // An index in another column has the same parent as the one found by name.
    QCOMPARE(model->parent(leaf.sibling(2, 4)), model->indexFromComponentName("root.a"));
    QVERIFY(!model->parent(rootIndex).isValid());
    QVERIFY(!model->indexFromComponentName("missing").isValid());
    QVERIFY(!model->index(1, 0).isValid());
    QVERIFY(!model->index(3, 0, model->indexFromComponentName("root.a")).isValid());
    QVERIFY(!model->index(0, 6, rootIndex).isValid());
    QCOMPARE(model->componentFromIndex(QModelIndex()), nullptr);
    QCOMPARE(model->flags(QModelIndex()), Qt::NoItemFlags);
    // 0x71 is automatic tristate (0x40), enabled (0x20), user checkable (0x10) and selectable
    // (0x01). The tristate bit comes from having children.
    QCOMPARE(int(model->flags(rootIndex)), 0x71);
}

// A reset without roots empties the model silently: no check state signal is sent, and the state
// becomes -1 in place of a combination of flags.
void tst_ComponentModel::emptyReset()
{
    PackageManagerCore core;
    std::unique_ptr<Component> component(makeComponent(&core, "c"));
    auto *model = new ComponentModel(6, &core);
    model->reset({component.get()});
    QSignalSpy spy(model, &ComponentModel::checkStateChanged);
    model->reset();
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(int(model->checkedState()), -1);
    QCOMPARE(spy.count(), 0);
    // An invalid index is ignored, so it must not make an empty model announce a state.
    model->setData(QModelIndex(), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(spy.count(), 0);
}

// The same two roots are given twice. The virtual one is left out at first and gets its row once
// virtual components are made visible.
void tst_ComponentModel::virtualRoots()
{
    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> shown(makeComponent(&core, "shown"));
    std::unique_ptr<Component> hidden(makeComponent(&core, "hidden", {{"Virtual", "true"}}));
    auto *model = new ComponentModel(6, &core);
    model->reset({shown.get(), hidden.get()});
    QCOMPARE(model->rowCount(), 1);
    PackageManagerCore::setVirtualComponentsVisible(true);
    model->reset({shown.get(), hidden.get()});
    QCOMPARE(model->rowCount(), 2);
}

// A component that turns virtual while it is shown makes the model reset itself, and its row
// disappears.
void tst_ComponentModel::virtualStateChange()
{
    CoreFixture fixture("installer");
    Component *root = fixture.add("root");
    Component *child = makeChild(root, "root.child");
    auto *model = new ComponentModel(6, &fixture.core);
    model->reset(fixture.core.components(PackageManagerCore::Root));
    // The repeated reset matters: if each one connected to the components again, the change below
    // would cause two resets.
    model->reset(fixture.core.components(PackageManagerCore::Root));
    QCOMPARE(model->rowCount(model->index(0, 0)), 1);

    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    child->setValue("Virtual", "true");
    QCOMPARE(resets.count(), 1); // connected once, however often the model was reset
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
    // Only the unchecked root is left, so the state is again the default and fully unchecked.
    QCOMPARE(int(model->checkedState()), int(ComponentModel::DefaultChecked | ComponentModel::AllUnchecked));
}

// Has no comparisons of its own. The tester follows the model's signals, examines its structure
// after each change and reports a fault as a test failure.
void tst_ComponentModel::modelTester()
{
    PackageManagerCore core;
    core.setInstaller();
    std::unique_ptr<Component> root = makeTree(&core, {"root.a.y:forced"});
    std::unique_ptr<Component> second(makeComponent(&core, "second"));
    auto *model = new ComponentModel(6, &core);
    // Attached before the first reset to see every change, and declared after the components so
    // that it is destroyed before them.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model->reset({root.get(), second.get()});
    model->setData(model->indexFromComponentName("root.a.x"), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->indexFromComponentName("root"), Qt::Unchecked, Qt::CheckStateRole);
    model->setCheckedState(ComponentModel::AllChecked);
    model->reset();
    model->reset({second.get(), root.get()});
}

QTEST_MAIN(tst_ComponentModel)

#include "tst_componentmodel.moc"
