/*
 * Builds small component trees from data rows and compares the warnings the checker returns for
 * one of them, named "c", with the texts the row expects by number. A row supplies the core mode,
 * the values of "c" and switches for a child, a dependent component and an archive. The checks()
 * method turns these into a fixture and maps the expected numbers to texts through warning(), so
 * both order and repetition of warnings count. The binary resource registry is shared by the whole
 * process, so it is emptied after each row.
 */
#include "binaryformatenginehandler.h"
#include "component.h"
#include "componentchecker.h"
#include "corefixture.h"
#include "packagemanagercore.h"
#include "testhelpers.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// The warning texts by check number, with the component's name in place.
QString warning(int check, const QString &name, const QString &other = QString())
{
    // The keys are only labels used by the data rows. The texts must match the checker's wording
    // exactly, since whole strings are compared.
    static const QHash<int, QString> texts {
        {1,
         "Component %1 contains data to be installed while having child components. This may "
         "not work properly."},
        {2,
         "Component %1 specifies \"ForcedInstallation\" property together with \"AutoDependOn\" "
         "list. This combination of states may not work properly."},
        {3,
         "Component %1 specifies script value for \"Default\" property together with "
         "\"AutoDependOn\" list. This combination of states may not work properly."},
        {4,
         "Component %1 specifies \"Default\" property together with \"AutoDependOn\" list. This "
         "combination of states may not work properly."},
        {5, "Other components depend on auto dependent component %1. This may not work properly."},
        {6,
         "Component %1 specifies script value for \"Default\" property while not being a leaf "
         "node. The \"Default\" property will get a \"false\" value."},
        {7,
         "Component %1 specifies \"Default\" property while not being a leaf node. The "
         "\"Default\" property will get a \"false\" value."},
        {8,
         "Component %1 specifies script value for \"Default\" property while being not "
         "checkable. The \"Default\" property will get a \"false\" value."},
        {9,
         "Component %1 specifies \"Default\" property while being not checkable. The "
         "\"Default\" property will get a \"false\" value."},
        {10,
         "Component %1 auto depends on other components while having child components. This "
         "will not work properly."},
        {11,
         "Component %1 depends on other components while having child components. This will "
         "not work properly."},
        {12,
         "Other components depend on component %1 which has child components. This will not "
         "work properly."},
        {13,
         "Component %1 auto depends on component %2 which has children components. This will "
         "not work properly."}};
    // Only text 13 has a second placeholder. For the others the second name must stay empty, or
    // the extra arg() call would find nothing to replace and log a warning.
    QString text = texts.value(check).arg(name);
    return other.isEmpty() ? text : text.arg(other);
}

} // namespace

class tst_ComponentChecker : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void checks_data();
    void checks();
    void nullComponent();
};

void tst_ComponentChecker::cleanup()
{
    // Qt Test calls this after each data row. A resource left registered would still be found for
    // "c" in later rows, while its file is gone with the temporary directory.
    BinaryFormatEngineHandler::instance()->clear();
}

void tst_ComponentChecker::checks_data()
{
    QTest::addColumn<QString>("mode");
    // Pairs of name=value joined by semicolons; checks() puts them in brackets after the name, as
    // in "c[Default=true]".
    QTest::addColumn<QString>("values"); // of the checked component "c"
    QTest::addColumn<bool>("children"); // "c" gets a child
    QTest::addColumn<bool>("dependant"); // a component "user" depends on "c"
    QTest::addColumn<bool>("archive"); // the payload holds an archive of "c"
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("clean leaf") << "installer"
                                << "Default=true" << false << false << false << QList<int>();
    // The fixture adds no component named x or y, so such names only make a list non-empty and
    // cannot lead to warning 13.
    QTest::newRow("forced with automatic dependencies")
        << "installer"
        << "AutoDependOn=x;ForcedInstallation=true" << false << false << false << QList<int> {2};
    QTest::newRow("script default with automatic dependencies")
        << "installer"
        << "AutoDependOn=x;Default=Script" << false << false << false << QList<int> {3};
    // The upper-case value checks that the comparison with "true" ignores case.
    QTest::newRow("default with automatic dependencies")
        << "installer"
        << "AutoDependOn=x;Default=TRUE" << false << false << false << QList<int> {4};
    QTest::newRow("depended-on automatic dependant")
        << "installer"
        << "AutoDependOn=x" << false << true << false << QList<int> {5};
    QTest::newRow("script default on a branch")
        << "installer"
        << "Default=script" << true << false << false << QList<int> {6};
    QTest::newRow("default on a branch") << "installer"
                                         << "Default=true" << true << false << false << QList<int> {7};
    QTest::newRow("script default not checkable")
        << "installer"
        << "Checkable=false;Default=script" << false << false << false << QList<int> {8};
    QTest::newRow("default not checkable")
        << "installer"
        << "Checkable=false;Default=true" << false << false << false << QList<int> {9};
    QTest::newRow("branch with automatic dependencies")
        << "installer"
        << "AutoDependOn=x" << true << false << false << QList<int> {10};
    QTest::newRow("branch with dependencies")
        << "installer"
        << "Dependencies=x" << true << false << false << QList<int> {11};
    QTest::newRow("depended-on branch") << "installer"
                                        << "" << true << true << false << QList<int> {12};
    // Only p and q have children, so leaf adds no warning; the blanks after the commas must not
    // become part of the names.
    QTest::newRow("automatic dependency on branches")
        << "installer"
        << "AutoDependOn=p, leaf, q" << false << false << false << QList<int> {13, 13};
    // Default with AutoDependOn gives 4, the component "user" gives 5, and the child turns the
    // remaining values into 7, 10, 11 and 12.
    QTest::newRow("several in order") << "installer"
                                      << "AutoDependOn=x;Default=true;Dependencies=y" << true << true << false
                                      << QList<int> {4, 5, 7, 10, 11, 12};

    QTest::newRow("data on a branch") << "installer"
                                      << "" << true << false << true << QList<int> {1};
    QTest::newRow("data on a leaf") << "installer"
                                    << "" << false << false << true << QList<int>();
    QTest::newRow("data and dependencies on a branch")
        << "installer"
        << "Dependencies=x" << true << false << true << QList<int> {1, 11};
    // Check 1 applies in this mode too, unlike the checks on tree structure in the rows below.
    QTest::newRow("data on a branch outside the installer") << "packagemanager"
                                                            << "" << true << false << true << QList<int> {1};

    QTest::newRow("branch default outside the installer")
        << "packagemanager"
        << "Default=true" << true << false << false << QList<int>();
    // In installer mode the child, the dependencies and the unchecked state would add further
    // warnings; here only the conflicts with AutoDependOn remain.
    QTest::newRow("structure outside the installer")
        << "packagemanager"
        << "AutoDependOn=p;Dependencies=y;Checkable=false;Default=script" << true << true << false
        << QList<int> {3, 5};
    QTest::newRow("forced with automatic dependencies in the updater")
        << "updater"
        << "AutoDependOn=x;ForcedInstallation=true" << false << false << false << QList<int> {2};
}

void tst_ComponentChecker::checks()
{
    QFETCH(QString, mode);
    QFETCH(QString, values);
    QFETCH(bool, children);
    QFETCH(bool, dependant);
    QFETCH(bool, archive);
    QFETCH(QList<int>, expected);

    // Must live until the checker has run, because the registered resource refers to a file in
    // this directory.
    QTemporaryDir payload;
    if (archive) {
        const QString file = payload.filePath("1.0data.7z");
        QVERIFY(writeFixture(file, "7z"));
        BinaryFormatEngineHandler::instance()->registerResource("installer://c/1.0data.7z", file);
        // The version matches the start of the archive name "1.0data.7z". With no other values the
        // description becomes "c[;Version=1.0]", so the fixture has to accept an empty first pair.
        values += ";Version=1.0";
    }

    CoreFixture fixture(mode);
    Component *component = fixture.add("c[" + values + "]");
    if (children)
        makeChild(component, "c.child");
    if (dependant)
        fixture.add("user[Dependencies=c]");
    // Updater rows get no p and q, so they cannot expect warning 13.
    if (mode != "updater") {
        makeChild(fixture.add("p"), "p.child");
        makeChild(fixture.add("q"), "q.child");
    }
    fixture.add("leaf");

    QStringList warnings;
    // The first 13 names p and the next one q. This works only while 13 stands at the start of the
    // expected list: after another number, even the first 13 would name q.
    for (int check : qAsConst(expected))
        warnings.append(warning(check, "c", check == 13 ? (warnings.isEmpty() ? "p" : "q") : ""));
    QCOMPARE(ComponentChecker::checkComponent(component), warnings);
}

void tst_ComponentChecker::nullComponent()
{
    QVERIFY(ComponentChecker::checkComponent(nullptr).isEmpty());
    // A component without a core has no mode to check against; the result must be empty, not a
    // crash.
    Component orphan(nullptr);
    QVERIFY(ComponentChecker::checkComponent(&orphan).isEmpty());
}

// A core application is enough, as no widget is created here.
QTEST_GUILESS_MAIN(tst_ComponentChecker)

#include "tst_componentchecker.moc"
