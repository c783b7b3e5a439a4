/*
 * Checks how InstallerCalculator and UninstallerCalculator turn a selection of components into an
 * ordered list, with a recorded reason for each entry or an error text. Most cases are rows of one
 * table: CoreFixture builds the component tree from short descriptions, the matching calculator
 * solves the selection, and the results are compared column by column. The lookup tables given to
 * the calculators are built from the fixture's components, so those must be added first. Two
 * further tests cover reasons that are already recorded when another one is offered or when
 * solving starts.
 */
#include "component.h"
#include "corefixture.h"
#include "installercalculator.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "uninstallercalculator.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;

class tst_Calculators : public QObject
{
    Q_OBJECT

private slots:
    void scenarios_data();
    void scenarios();
    void firstReasonWins();
    void replacedComponent();
};

// Each row describes a whole run. The resolved column is compared in order, as it is the order of
// the calculation; the reasons column may name just some of the components, and the rest go
// unchecked.
void tst_Calculators::scenarios_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<bool>("install"); // false: uninstall calculator
    QTest::addColumn<bool>("allowUnstable");
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("resolved");
    QTest::addColumn<QStringList>("reasons"); // name "=" resolution text
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("unstable");

    // Marks a component as installed. The fixture then also enters it in the record of installed
    // packages, and only such components take part in its local dependency table.
    const QString installed = QStringLiteral("CurrentState=Installed");
    const QString resolvedText = QStringLiteral("Components that have resolved dependencies:");

    // B is installed and A asks for no particular version, so B is not resolved again and A stands
    // alone in the result.
    QTest::newRow("installed dependency is kept")
        << "packagemanager" << QStringList {"A[Dependencies=B]", "B[InstalledVersion=1.0;" + installed + "]"}
        << true << true << QStringList {"A"} << true << QStringList {"A"} << QStringList {"A=" + resolvedText}
        << QString() << QStringList();
    // B is needed in version 2.0 or later but installed as 1.0. The available 2.0 is therefore
    // resolved as well, and ahead of A, which depends on it.
    QTest::newRow("newer version required")
        << "packagemanager"
        << QStringList {"A[Dependencies=B->=2.0]", "B[Version=2.0;InstalledVersion=1.0;" + installed + "]"}
        << true << true << QStringList {"A"} << true << QStringList {"B", "A"}
        << QStringList {"B=Components added as dependency for \"A\":", "A=" + resolvedText} << QString()
        << QStringList();
    // Installed 1.0 is already below 2.0, yet B, available as 1.5, is still expected ahead of A. A
    // change in how version requirements are compared would show here.
    QTest::newRow("lower-than requirement still needs a newer version")
        << "packagemanager"
        << QStringList {"A[Dependencies=B-<2.0]", "B[Version=1.5;InstalledVersion=1.0;" + installed + "]"}
        << true << true << QStringList {"A"} << true << QStringList {"B", "A"} << QStringList() << QString()
        << QStringList();
    // B's reason is recorded before the circle closes, so it can be asked for even though the
    // calculation fails and resolves nothing.
    QTest::newRow("recursion") << "installer" << QStringList {"A[Dependencies=B]", "B[Dependencies=A]"}
                               << true << true << QStringList {"A"} << false << QStringList()
                               << QStringList {"B=Components added as dependency for \"A\":"}
                               << "Circular dependency between components: A -> B -> A." << QStringList();
    // The second A is refused, but the A resolved before it stays in the result of the failed
    // calculation. The next row differs only in that A has a dependency, and there the repeated
    // selection is accepted and A appears once.
    QTest::newRow("given twice without dependencies")
        << "installer" << QStringList {"A"} << true << true << QStringList {"A", "A"} << false
        << QStringList {"A"} << QStringList()
        << "Recursion detected, component \"A\" already added with reason: \"Selected "
           "components without dependencies:\""
        << QStringList();
    QTest::newRow("given twice with dependencies")
        << "installer" << QStringList {"A[Dependencies=B]", "B"} << true << true << QStringList {"A", "A"}
        << true << QStringList {"B", "A"} << QStringList() << QString() << QStringList();
    // The calculation goes on without the missing component and succeeds, but the error text
    // remains set. A becomes unstable, and so does U, which depends on A, although U was not
    // selected.
    QTest::newRow("missing dependency, unstable allowed")
        << "installer" << QStringList {"A[Dependencies=Missing]", "U[Dependencies=A]"} << true << true
        << QStringList {"A"} << true << QStringList {"A"} << QStringList()
        << "Cannot find missing dependency \"Missing\" for \"A\"." << QStringList {"A", "U"};
    // Same gap with unstable components disallowed: the calculation stops, resolves nothing and
    // marks nothing unstable.
    QTest::newRow("missing dependency, unstable not allowed")
        << "installer" << QStringList {"A[Dependencies=Missing]"} << true << false << QStringList {"A"}
        << false << QStringList() << QStringList() << "Cannot find missing dependency \"Missing\" for \"A\"."
        << QStringList();
    // C needs both A and B. A is selected, but B arrives only as a dependency of X, so C can be
    // added only after the second of them is in the result; it comes last.
    QTest::newRow("automatic dependency after the second")
        << "installer" << QStringList {"A", "B", "X[Dependencies=B]", "C[AutoDependOn=A, B]"} << true << true
        << QStringList {"A", "X"} << true << QStringList {"A", "B", "X", "C"}
        << QStringList {"C=Components added as automatic dependencies:",
                        "B=Components added as dependency for \"X\":",
                        "A=Selected components without dependencies:"}
        << QString() << QStringList();
    QTest::newRow("automatic dependency on an installed package")
        << "packagemanager" << QStringList {"A", "I[" + installed + "]", "C[AutoDependOn=A, I]"} << true
        << true << QStringList {"A"} << true << QStringList {"A", "C"} << QStringList() << QString()
        << QStringList();
    const QString update = QStringLiteral("InstalledVersion=1.0;UpdateAvailable=true;") + installed;
    // B is selected too but has no update available, so the updater leaves it out.
    QTest::newRow("updater installs an available update")
        << "updater" << QStringList {"A[Checked=true;" + update + "]", "B[" + installed + "]"} << true << true
        << QStringList {"A", "B"} << true << QStringList {"A"} << QStringList() << QString() << QStringList();
    // The check mark on A is what makes this a requested update and brings in C. The next row
    // drops only that mark, and C stays out although A itself is still resolved.
    QTest::newRow("updater follows automatic dependants of requested updates")
        << "updater" << QStringList {"A[Checked=true;" + update + "]", "C[AutoDependOn=A;" + update + "]"}
        << true << true << QStringList {"A"} << true << QStringList {"A", "C"} << QStringList() << QString()
        << QStringList();
    QTest::newRow("updater ignores automatic dependants of other updates")
        << "updater" << QStringList {"A[" + update + "]", "C[AutoDependOn=A;" + update + "]"} << true << true
        << QStringList {"A"} << true << QStringList {"A"} << QStringList() << QString() << QStringList();
    QTest::newRow("empty selection") << "installer" << QStringList {"A"} << true << true << QStringList()
                                     << true << QStringList() << QStringList() << QString() << QStringList();

    // Dependants go before what they depend on. C needs B and B needs A, so removing A gives C, B,
    // A, and each reason names the component whose removal caused it.
    QTest::newRow("uninstall order")
        << "packagemanager"
        << QStringList {"A[" + installed + "]", "B[LocalDependencies=A;" + installed + "]",
                        "C[LocalDependencies=B;" + installed + "]"}
        << false << true << QStringList {"A"} << true << QStringList {"C", "B", "A"}
        << QStringList {"C=Components dependency \"B\" removed:", "B=Components dependency \"A\" removed:",
                        "A=Deselected Components:"}
        << QString() << QStringList();
    // D lists A as a local dependency too but is not installed, so it does not appear among the
    // dependants to remove.
    QTest::newRow("uninstall two dependants")
        << "packagemanager"
        << QStringList {"A[" + installed + "]", "B[LocalDependencies=A;" + installed + "]",
                        "C[LocalDependencies=A;" + installed + "]", "D[LocalDependencies=A]"}
        << false << true << QStringList {"A"} << true << QStringList {"B", "C", "A"}
        << QStringList {"B=Components dependency \"A\" removed:", "C=Components dependency \"A\" removed:"}
        << QString() << QStringList();
    // There is nothing to remove, which counts as success with an empty result.
    QTest::newRow("uninstall not installed")
        << "packagemanager" << QStringList {"A"} << false << true << QStringList {"A"} << true
        << QStringList() << QStringList() << QString() << QStringList();
    // F needs A but must stay installed. The conflict ends the calculation, and not even the
    // selected A is left in the result.
    QTest::newRow("forced dependant")
        << "packagemanager"
        << QStringList {"A[" + installed + "]",
                        "F[ForcedInstallation=true;LocalDependencies=A;" + installed + "]"}
        << false << true << QStringList {"A"} << false << QStringList() << QStringList()
        << "Impossible dependency resolution detected. Forced install component \"F\" would be "
           "uninstalled because its dependency \"A\" is marked for uninstallation with reason: "
           "\"Deselected Components:\"."
        << QStringList();
    // An essential component blocks the removal just as a forced one does, with the same message.
    // The value is written in capitals here, so its case must not matter.
    QTest::newRow("essential dependant")
        << "packagemanager"
        << QStringList {"A[" + installed + "]", "E[Essential=TRUE;LocalDependencies=A;" + installed + "]"}
        << false << true << QStringList {"A"} << false << QStringList() << QStringList()
        << "Impossible dependency resolution detected. Forced install component \"E\" would be "
           "uninstalled because its dependency \"A\" is marked for uninstallation with reason: "
           "\"Deselected Components:\"."
        << QStringList();
    // D depends automatically on A and B and is removed after both, once. Its reason names A, the
    // first of the two in the selection.
    QTest::newRow("uninstall automatic dependant")
        << "packagemanager"
        << QStringList {"A[" + installed + "]", "B[" + installed + "]",
                        "D[AutoDependOn=A, B;" + installed + "]"}
        << false << true << QStringList {"A", "B"} << true << QStringList {"A", "B", "D"}
        << QStringList {"D=Components autodependency \"A\" removed:"} << QString() << QStringList();
    // Removing A leaves V1 without a dependant, so it goes too. V2 loses V1 but is still needed by
    // Z, V3 still has Z to depend on automatically, and V4 is forced, so these three stay although
    // they are virtual.
    QTest::newRow("orphaned virtual cascade")
        << "packagemanager"
        << QStringList {"A[LocalDependencies=V1;" + installed + "]",
                        "V1[Virtual=true;LocalDependencies=V2;" + installed + "]",
                        "V2[Virtual=true;" + installed + "]",
                        "V3[Virtual=true;AutoDependOn=Z;" + installed + "]",
                        "V4[Virtual=true;ForcedInstallation=true;" + installed + "]",
                        "Z[LocalDependencies=V2;" + installed + "]"}
        << false << true << QStringList {"A"} << true << QStringList {"A", "V1"}
        << QStringList {"V1=Removing virtual components without existing dependencies:"} << QString()
        << QStringList();
    // Without Z nothing holds V2 any longer. It loses its last dependant only when V1 goes, so one
    // pass over the virtual components is not enough.
    QTest::newRow("orphaned virtual cascade to the end")
        << "packagemanager"
        << QStringList {"A[LocalDependencies=V1;" + installed + "]",
                        "V1[Virtual=true;LocalDependencies=V2;" + installed + "]",
                        "V2[Virtual=true;" + installed + "]"}
        << false << true << QStringList {"A"} << true << QStringList {"A", "V1", "V2"}
        << QStringList {"V2=Removing virtual components without existing dependencies:"} << QString()
        << QStringList();
}

void tst_Calculators::scenarios()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, components);
    QFETCH(bool, install);
    QFETCH(bool, allowUnstable);
    QFETCH(QStringList, selection);
    QFETCH(bool, success);
    QFETCH(QStringList, resolved);
    QFETCH(QStringList, reasons);
    QFETCH(QString, error);
    QFETCH(QStringList, unstable);

    // Declared before the signal spy and the calculator, so it is destroyed after them; both refer
    // to its core.
    CoreFixture fixture(mode);
    PackageManagerCorePrivate::get(&fixture.core)
        ->m_data.settings()
        .setAllowUnstableComponents(allowUnstable);
    fixture.addAll(components);
    // Attached before solving, so it catches the signals sent during the calculation.
    QSignalSpy unstableFound(&fixture.core, &PackageManagerCore::unstableComponentFound);

    // Both calculators are driven through the base class, so the same checks serve install and
    // uninstall rows.
    std::unique_ptr<CalculatorBase> calculator;
    if (install) {
        calculator = std::make_unique<InstallerCalculator>(&fixture.core, fixture.autoDependencyHash());
    } else {
        calculator = std::make_unique<UninstallerCalculator>(&fixture.core, fixture.autoDependencyHash(),
                                                             fixture.localDependencyHash(),
                                                             fixture.localVirtualComponents());
    }
    // A failed calculation's text is said by the run it ends; one that goes on warns.
    if (!error.isEmpty() && success)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(error));

    // The selection is passed in the order given by the row, which the expected order of the
    // result relies on.
    QCOMPARE(calculator->solve(fixture.components(selection)), success);
    QCOMPARE(names(calculator->resolvedComponents()), resolved);
    QCOMPARE(calculator->error(), error);
    for (const QString &reason : qAsConst(reasons)) {
        // Splits at the first equals sign only, so "C=Components dependency" gives the name C and
        // leaves the rest of the text whole.
        const int equals = reason.indexOf('=');
        Component *component = fixture.component(reason.left(equals));
        QCOMPARE(calculator->resolutionText(component), reason.mid(equals + 1));
    }

    // Names are gathered in this fixed order, which the unstable column has to follow. The lookup
    // returns null for a name the row does not have, hence the test before the call. A row with an
    // unstable component of another name would need that name added here.
    QStringList unstableNames;
    for (const QString &name : QStringList {"A", "B", "C", "U"}) {
        if (fixture.component(name) && fixture.component(name)->isUnstable())
            unstableNames.append(name);
    }
    QCOMPARE(unstableNames, unstable);
    // One signal for each unstable component, neither repeated nor left out.
    QCOMPARE(unstableFound.count(), unstable.count());
    // Uninstall runs also mark the components themselves: the action for automatic dependants must
    // be set exactly on those whose recorded reason is an automatic dependency, and on none of the
    // others.
    if (!install) {
        for (Component *component : calculator->resolvedComponents()) {
            const bool automatic = calculator->resolutionType(component) == CalculatorBase::AutoDependency;
            QCOMPARE(component->installAction() == ComponentModelHelper::UninstallByAutoDependency,
                     automatic);
        }
    }
}

// D is needed by both X and Y, but the reason recorded first is the one that stays.
void tst_Calculators::firstReasonWins()
{
    CoreFixture fixture("installer");
    fixture.addAll({"X[Dependencies=D]", "Y[Dependencies=D]", "D"});
    InstallerCalculator calculator(&fixture.core, fixture.autoDependencyHash());
    QVERIFY(calculator.solve(fixture.components({"X", "Y"})));
    // D is resolved once, ahead of X, which is the first to need it; Y then finds it already
    // there.
    QCOMPARE(names(calculator.resolvedComponents()), QStringList({"D", "X", "Y"}));
    Component *d = fixture.component("D");
    QCOMPARE(calculator.resolutionType(d), CalculatorBase::DependencyOf);
    QCOMPARE(calculator.referencedComponent(d), QString("X"));

    // An attempt to give D another reason after solving must have no effect.
    calculator.insertResolution(d, CalculatorBase::ReplacedBy, "R");
    QCOMPARE(calculator.resolutionType(d), CalculatorBase::DependencyOf);
    QCOMPARE(calculator.resolutionType(fixture.component("X")), CalculatorBase::DependenciesResolved);
}

// A reason recorded before solving must survive it and show up in the error text, in place of the
// usual "Deselected Components:".
void tst_Calculators::replacedComponent()
{
    CoreFixture fixture("packagemanager");
    // F is forced and depends on Old, so removing Old cannot succeed; the failure is what brings
    // Old's reason into a message.
    fixture.addAll({"Old[CurrentState=Installed]",
                    "F[ForcedInstallation=true;LocalDependencies=Old;"
                    "CurrentState=Installed]"});
    UninstallerCalculator calculator(&fixture.core, fixture.autoDependencyHash(),
                                     fixture.localDependencyHash(), fixture.localVirtualComponents());
    Component *old = fixture.component("Old");
    calculator.insertResolution(old, CalculatorBase::ReplacedBy, "New");
    QCOMPARE(calculator.resolutionText(old), QString("Components replaced by \"New\":"));

    // The reason text is put into the message as it is, quotation marks included, which is why
    // "New" stands in quotes inside a quoted part.
    const QString message = "Impossible dependency resolution detected. Forced install component \"F\" "
                            "would be uninstalled because its dependency \"Old\" is marked for "
                            "uninstallation with reason: \"Components replaced by \"New\":\".";
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QVERIFY(!calculator.solve({old}));
    QCOMPARE(calculator.error(), message);
    // As in the table's forced case, a conflict leaves no partial list that a caller could act on.
    QVERIFY(calculator.resolvedComponents().isEmpty());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_GUILESS_MAIN(tst_Calculators)

#include "tst_calculators.moc"
