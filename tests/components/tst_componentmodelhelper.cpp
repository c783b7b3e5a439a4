/*
 * Tests the values and flags that a component keeps as a tree item, without any model around it:
 * defaults, flag changes, shared roles, fallbacks for unusable values and the listing of children.
 * Each test makes a core first and its components after it, so the components are destroyed before
 * the core they refer to. Visibility of virtual children is a static setting that is switched back
 * after each test.
 */
#include "component.h"
#include "componentfixture.h"
#include "componentmodelhelper.h"
#include "packagemanagercore.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;

class tst_ComponentModelHelper : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void freshItem();
    void flagSetters_data();
    void flagSetters();
    void roleAliases();
    void unconvertibleValues();
    void setCheckable();
    void childItems();
    void virtualChildren();
};

void tst_ComponentModelHelper::cleanup()
{
    PackageManagerCore::setVirtualComponentsVisible(false);
}

void tst_ComponentModelHelper::freshItem()
{
    PackageManagerCore core;
    Component component(&core);
    // 0x31 is enabled (0x20), user checkable (0x10) and selectable (0x01).
    QCOMPARE(int(component.flags()), 0x31);
    QVERIFY(component.isCheckable());
    QVERIFY(component.isEnabled());
    QVERIFY(!component.isTristate());
    QCOMPARE(component.checkState(), Qt::Unchecked);
    // Nothing is stored yet, as the last check shows by the invalid role value; Install is only
    // the fallback of the getter.
    QCOMPARE(component.installAction(), ComponentModelHelper::Install);
    QVERIFY(!component.isExpandedByDefault());
    QVERIFY(!component.data(ComponentModelHelper::InstallActionRole).isValid());
}

// Each row makes one change to the initial 0x31: dropping 0x20 gives 0x11, dropping 0x01 gives
// 0x30, adding 0x40 gives 0x71, and enabling an enabled item changes nothing.
void tst_ComponentModelHelper::flagSetters_data()
{
    QTest::addColumn<int>("change"); // 0 enabled, 1 selectable, 2 tristate
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("flags");
    QTest::newRow("disabled") << 0 << false << 0x11;
    QTest::newRow("not selectable") << 1 << false << 0x30;
    QTest::newRow("tristate") << 2 << true << 0x71;
    QTest::newRow("enabled again") << 0 << true << 0x31;
}

void tst_ComponentModelHelper::flagSetters()
{
    QFETCH(int, change);
    QFETCH(bool, on);
    QFETCH(int, flags);
    PackageManagerCore core;
    Component component(&core);
    if (change == 0)
        component.setEnabled(on);
    else if (change == 1)
        component.setSelectable(on);
    else
        component.setTristate(on);
    QCOMPARE(int(component.flags()), flags);
    // The flags can also be read as a role, and the enabled bit as a property; all must agree
    // after a change.
    QCOMPARE(component.data(ComponentModelHelper::ItemFlagsRole).toInt(), flags);
    QCOMPARE(component.property("enabled").toBool(), component.isEnabled());
}

// Display and edit role share one stored value, so a write to either is seen through both. The
// tool tip role is separate.
void tst_ComponentModelHelper::roleAliases()
{
    PackageManagerCore core;
    Component component(&core);
    component.setData(QStringLiteral("edited"), Qt::EditRole);
    QCOMPARE(component.data(Qt::DisplayRole).toString(), QStringLiteral("edited"));
    component.setData(QStringLiteral("shown"), Qt::DisplayRole);
    QCOMPARE(component.data(Qt::EditRole).toString(), QStringLiteral("shown"));
    QVERIFY(!component.data(Qt::ToolTipRole).isValid());

    component.setInstallAction(ComponentModelHelper::KeepInstalled);
    const QVariant action = component.data(ComponentModelHelper::InstallActionRole);
    // The action is stored as its enum type and not as a plain number.
    QCOMPARE(QByteArray(action.typeName()), QByteArray("Ombrix::ComponentModelHelper::InstallAction"));
    QCOMPARE(component.installAction(), ComponentModelHelper::KeepInstalled);
}

// Values that do not convert give the default: the text "checked" is no number, and a size is no
// action.
void tst_ComponentModelHelper::unconvertibleValues()
{
    PackageManagerCore core;
    Component component(&core);
    component.setData(QStringLiteral("checked"), Qt::CheckStateRole);
    QCOMPARE(component.checkState(), Qt::Unchecked);
    component.setData(QVariant::fromValue(QSize(1, 2)), ComponentModelHelper::InstallActionRole);
    QCOMPARE(component.installAction(), ComponentModelHelper::Install);
}

void tst_ComponentModelHelper::setCheckable()
{
    PackageManagerCore core;
    Component component(&core);
    component.setCheckState(Qt::Checked);
    component.setCheckable(false);
    QCOMPARE(component.checkState(), Qt::Checked);
    component.setCheckable(true);
    QCOMPARE(component.checkState(), Qt::Checked); // a stored state is kept

    // Here the stored state has been wiped, so making the item checkable must supply "unchecked".
    Component other(&core);
    other.setCheckable(false);
    other.setData(QVariant(), Qt::CheckStateRole);
    other.setCheckable(true);
    QCOMPARE(other.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void tst_ComponentModelHelper::childItems()
{
    PackageManagerCore core;
    std::unique_ptr<Component> a(makeComponent(&core, "A"));
    Component *b = makeChild(a.get(), "B", {{"SortingPriority", "2"}});
    makeChild(b, "C");
    makeChild(a.get(), "D", {{"SortingPriority", "1"}});

    // The list goes depth first: B, its child C, then D. B precedes D because its priority 2 is
    // higher than 1. childCount() counts direct children only.
    QCOMPARE(names(a->childItems()), QStringList({"B", "C", "D"}));
    QCOMPARE(a->childCount(), 2);
    QCOMPARE(a->childAt(0), b);
    // Positions before the first and after the last child give null.
    QCOMPARE(a->childAt(-1), nullptr);
    QCOMPARE(a->childAt(a->childCount()), nullptr);
    QVERIFY(a->isTristate());
    QVERIFY(!a->childAt(1)->isTristate());
}

// Hidden virtual children do not count, are not listed and do not make the parent tristate. The
// value "true" is accepted in either case.
void tst_ComponentModelHelper::virtualChildren()
{
    PackageManagerCore core;
    std::unique_ptr<Component> parent(makeComponent(&core, "P"));
    makeChild(parent.get(), "V1", {{"Virtual", "true"}});
    makeChild(parent.get(), "V2", {{"Virtual", "TRUE"}});
    QVERIFY(!parent->isTristate());
    QCOMPARE(parent->childCount(), 0);
    QVERIFY(parent->childItems().isEmpty());

    makeChild(parent.get(), "N");
    QVERIFY(parent->isTristate());
    PackageManagerCore::setVirtualComponentsVisible(true);
    QCOMPARE(parent->childCount(), 3);
    // N was added last but is listed first, so the order is not that of insertion.
    QCOMPARE(names(parent->childItems()), QStringList({"N", "V1", "V2"}));
}

QTEST_GUILESS_MAIN(tst_ComponentModelHelper)

#include "tst_componentmodelhelper.moc"
