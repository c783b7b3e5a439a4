/*
 * Drives a wizard from control scripts and checks which page callbacks run, in what order, and how
 * the script-side gui object finds pages and buttons. Script callbacks and signal handlers append
 * to one shared string, the core value "trace", so comparing it shows how script, page and core
 * events interleave. The tests that need a running wizard create it, load the script and only then
 * call restart(), which enters the first page and so runs its callback. Requested clicks take
 * effect once the event loop runs, so the tests wait for them.
 */
#include "errors.h"
#include "wizardfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A control script whose callbacks append "callback <page>" to the trace.
const QByteArray TracingScript
    = "function Controller() {}\n"
      "function trace(text) { installer.setValue(\"trace\", installer.value(\"trace\") + text + \";\"); }\n"
      "Controller.prototype.IntroductionPageCallback = function() { trace(\"callback IntroductionPage\"); }\n"
      "Controller.prototype.TargetDirectoryPageCallback = function() {\n"
      "    trace(\"callback TargetDirectoryPage\");\n"
      "}\n";

// Entries end in ";", so the split leaves an empty part after the last one, which is skipped. An
// empty trace gives an empty list, on which callers must not use last().
QStringList traceOf(const PackageManagerCore &core)
{
    return core.value(QStringLiteral("trace")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// Reaches only the pages registered at the time of the call, so it has to come after
// createWizard() and before the first page change that should be traced.
void traceSignals(Fixture &fixture)
{
    const QList<int> ids = fixture.wizard->pageIds();
    for (int id : ids) {
        auto *page = qobject_cast<PackageManagerPage *>(fixture.wizard->page(id));
        PackageManagerCore *core = &fixture.core;
        // Pointers are captured by value because the loop's local variables end with each pass.
        // The connection itself lasts as long as the page that sends the signal.
        QObject::connect(page, &PackageManagerPage::entered, [core, page] {
            PlaceholderPage::trace(core, QStringLiteral("entered ") + page->objectName());
        });
        QObject::connect(page, &PackageManagerPage::left, [core, page] {
            PlaceholderPage::trace(core, QStringLiteral("left ") + page->objectName());
        });
    }
}

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for its
// namesake. Each test builds its own Fixture, so no trace, script or page carries over from one
// test or row to the next.
class tst_ControlScript : public QObject
{
    Q_OBJECT

private slots:
    void callbackOrder();
    void withoutControlScript();
    void missingAndEmptyCallbacks();
    void throwingCallback();
    void loadFailures_data();
    void loadFailures();
    void clickButtonIsAsynchronous();
    void clickButtonByObjectName();
    void unknownButtons();
    void finishClickOnFinishedPage_data();
    void finishClickOnFinishedPage();
    void pageQueries();
    void setTextItems();
};

// Pins the order within a page change: the old page is left completely before the new one is
// entered, the script callback follows the page's entered signal, and the core announces the page
// last.
void tst_ControlScript::callbackOrder()
{
    Fixture fixture;
    fixture.createWizard();
    fixture.loadControlScript(TracingScript);
    traceSignals(fixture);
    QSignalSpy corePage(&fixture.core, &PackageManagerCore::currentPageChanged);
    // Connected before restart(), or the entry for the first page would be missing. The id is
    // printed in base 16, so 4096 reads "core 1000".
    connect(&fixture.core, &PackageManagerCore::currentPageChanged, [&fixture](int id) {
        PlaceholderPage::trace(&fixture.core, QStringLiteral("core %1").arg(id, 0, 16));
    });

    fixture.wizard->restart();
    fixture.wizard->next();
    QCOMPARE(traceOf(fixture.core),
             QStringList({"entering IntroductionPage", "entered IntroductionPage",
                          "callback IntroductionPage", "core 1000", "leaving IntroductionPage",
                          "left IntroductionPage", "entering TargetDirectoryPage",
                          "entered TargetDirectoryPage", "callback TargetDirectoryPage", "core 2000"}));
    // The page list already marks the page whose callback runs.
    QCOMPARE(fixture.wizard->pageListWidget()->item(1)->font().weight(), 75);
}

void tst_ControlScript::withoutControlScript()
{
    Fixture fixture;
    fixture.createWizard();
    // Created before the first page change so that messages from both pages count.
    MessageLog log;
    fixture.wizard->restart();
    fixture.wizard->next();
    QVERIFY(!MessageLog::contains(QStringLiteral("Control script")));
}

// A missing callback is only reported, and an empty one runs silently. Neither stops the wizard,
// which still reaches the second page.
void tst_ControlScript::missingAndEmptyCallbacks()
{
    Fixture fixture;
    fixture.createWizard();
    fixture.loadControlScript("function Controller() {}\n"
                              "Controller.prototype.TargetDirectoryPageCallback = function() {}\n");
    MessageLog log;
    fixture.wizard->restart();
    QVERIFY(MessageLog::contains(
        QStringLiteral("Control script callback \"IntroductionPageCallback\" does not exist.")));
    fixture.wizard->next();
    QVERIFY(!MessageLog::contains(QStringLiteral("\"TargetDirectoryPageCallback\" does not exist")));
    QCOMPARE(fixture.wizard->currentId(), int(PackageManagerCore::TargetDirectory));
}

// An exception in one callback is reported as a critical message and must not keep the next page's
// callback from running.
void tst_ControlScript::throwingCallback()
{
    Fixture fixture;
    fixture.createWizard();
    // The appended assignment replaces the introduction callback on the prototype, while trace()
    // and the target directory callback stay as they were.
    fixture.loadControlScript(TracingScript
                              + "Controller.prototype.IntroductionPageCallback = function() {\n"
                                "    throw new Error(\"callback broke\");\n"
                                "}\n");
    // Must be registered before restart() triggers the message. Qt Test also fails the test if the
    // expected message never arrives.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("callback broke")));
    fixture.wizard->restart();
    fixture.wizard->next();
    QCOMPARE(traceOf(fixture.core).last(), QStringLiteral("callback TargetDirectoryPage"));
}

void tst_ControlScript::loadFailures_data()
{
    QTest::addColumn<QByteArray>("script"); // null: no file
    QTest::addColumn<QString>("message");
    // A default-constructed QByteArray is null, not just empty. loadFailures() tests for that and
    // then uses a path where no file was written.
    QTest::newRow("missing file") << QByteArray() << "Cannot open script file at";
    QTest::newRow("syntax error") << QByteArray("function Controller() {\n") << "Exception while loading";
    // This script evaluates without error; loading fails because there is no Controller to
    // construct.
    QTest::newRow("no Controller") << QByteArray("function Other() {}\n")
                                   << "Missing Component constructor. Please check your script.";
    // Loading runs the constructor, so what it throws, here a plain string and not an Error
    // object, has to show up in the message.
    QTest::newRow("constructor throws")
        << QByteArray("function Controller() { throw \"no way\"; }\n") << "no way";
}

// Loads a working script first and a failing one second. The failure must arrive as an Error with
// the expected text and leave the first script's controller in use.
void tst_ControlScript::loadFailures()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, message);
    Fixture fixture;
    fixture.createWizard();
    fixture.loadControlScript(TracingScript);

    const QString path = script.isNull() ? fixture.dir.filePath(QStringLiteral("missing.qs"))
                                         : fixture.writeFile(QStringLiteral("broken.qs"), script);
    // QFAIL returns from the slot, so the checks after the block run only if loading threw.
    try {
        fixture.wizard->loadControlScript(path);
        QFAIL("the script loaded");
    } catch (const Error &error) {
        QVERIFY2(error.messageText().contains(message), qPrintable(error.messageText()));
    }
    // The script loaded before stays in charge.
    fixture.wizard->restart();
    // No signal handlers are connected here, so the callback writes the last entry. With the core
    // handler of callbackOrder() it would be "core 1000".
    QCOMPARE(traceOf(fixture.core).last(), QStringLiteral("callback IntroductionPage"));
}

// A click requested inside a callback must not change the page while that callback still runs. The
// script therefore records the current page right after the click, and the test checks the page
// again once restart() has returned.
void tst_ControlScript::clickButtonIsAsynchronous()
{
    Fixture fixture;
    fixture.createWizard();
    // Only the first time: back on the page, a second click would leave it before it is seen.
    fixture.loadControlScript("function Controller() {}\n"
                              "Controller.prototype.IntroductionPageCallback = function() {\n"
                              "    if (installer.value(\"during\") !== \"\")\n"
                              "        return;\n"
                              "    gui.clickButton(buttons.NextButton);\n"
                              "    installer.setValue(\"during\", gui.currentPageWidget().objectName);\n"
                              "}\n");
    fixture.wizard->restart();
    QCOMPARE(fixture.core.value(QStringLiteral("during")), QStringLiteral("IntroductionPage"));
    QCOMPARE(fixture.wizard->currentId(), int(PackageManagerCore::Introduction));
    // Spins the event loop until the pending click has been carried out.
    QTRY_COMPARE(fixture.wizard->currentId(), int(PackageManagerCore::TargetDirectory));

    // A delay of 0 is still not a direct call: the page is unchanged on return and changes only in
    // the event loop.
    fixture.wizard->clickButton(QWizard::BackButton, 0);
    QCOMPARE(fixture.wizard->currentId(), int(PackageManagerCore::TargetDirectory));
    QTRY_COMPARE(fixture.wizard->currentId(), int(PackageManagerCore::Introduction));
}

// The button sits on a page the test never navigates to, so the lookup by object name must reach
// beyond the page being shown.
void tst_ControlScript::clickButtonByObjectName()
{
    Fixture fixture;
    fixture.createWizard();
    auto *button = new QPushButton(fixture.wizard->page(PackageManagerCore::TargetDirectory));
    button->setObjectName(QStringLiteral("ExtraButton"));
    QSignalSpy clicked(button, &QPushButton::clicked);
    fixture.core.controlScriptEngine()->evaluate(QStringLiteral("gui.clickButton(\"ExtraButton\")"));
    QCOMPARE(clicked.count(), 0);
    QTRY_COMPARE(clicked.count(), 1);

    // The text must match exactly. The two spaces arise because the literal ends in one and QDebug
    // adds another.
    QTest::ignoreMessage(QtWarningMsg, "Button with objectname:  \"NoButton\" not found!");
    fixture.wizard->clickButton(QStringLiteral("NoButton"), 0);
}

void tst_ControlScript::unknownButtons()
{
    Fixture fixture;
    fixture.createWizard();
    // Stretch is a QWizard enum value for a layout gap, not a button. It is reported by its enum
    // name, whereas 42 has none and becomes "unknown button".
    QTest::ignoreMessage(QtWarningMsg, "Button with type:  \"QWizard::Stretch\" not found!");
    fixture.wizard->clickButton(QWizard::Stretch, 0);
    QTest::ignoreMessage(QtWarningMsg, "Button with type:  \"unknown button\" not found!");
    QCOMPARE(fixture.core.controlScriptEngine()->evaluate(QStringLiteral("gui.isButtonEnabled(42)")).toBool(),
             false);
    // Every id up to the third custom button names a button, shown or not.
    QVERIFY(fixture.wizard->isButtonEnabled(QWizard::CustomButton3));
}

void tst_ControlScript::finishClickOnFinishedPage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("result");
    QTest::newRow("installer") << "installer" << int(QDialog::Accepted);
    QTest::newRow("uninstaller") << "uninstaller" << int(QDialog::Accepted);
    // A maintenance tool finishes through the button where Cancel was, which ends the run as
    // Finish does.
    QTest::newRow("package manager") << "packagemanager" << int(QDialog::Accepted);
    QTest::newRow("updater") << "updater" << int(QDialog::Accepted);
}

void tst_ControlScript::finishClickOnFinishedPage()
{
    QFETCH(QString, mode);
    QFETCH(int, result);
    Fixture fixture(mode);
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QVERIFY(wizard->goTo(PackageManagerCore::InstallationFinished));
    // The click is delivered later, so the signal is emitted inside wait(), which counts only
    // emissions after it was called.
    QSignalSpy finished(wizard, &QDialog::finished);
    fixture.core.controlScriptEngine()->evaluate(QStringLiteral("gui.clickButton(buttons.FinishButton)"));
    QVERIFY(finished.wait());
    QCOMPARE(wizard->result(), result);
}

void tst_ControlScript::pageQueries()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    ScriptEngine *engine = fixture.core.controlScriptEngine();
    wizard->restart();
    QCOMPARE(engine->evaluate(QStringLiteral("gui.pageById(0x2000).objectName")).toString(),
             QStringLiteral("TargetDirectoryPage"));
    QCOMPARE(engine->evaluate(QStringLiteral("gui.currentPageWidget().objectName")).toString(),
             QStringLiteral("IntroductionPage"));
    // For a built-in page the page itself is returned as its widget; for a component page it would
    // be the form inside.
    QCOMPARE(wizard->pageWidgetByObjectName(QStringLiteral("IntroductionPage")),
             wizard->page(PackageManagerCore::Introduction));
    QCOMPARE(wizard->pageByObjectName(QStringLiteral("FinishedPage")),
             wizard->page(PackageManagerCore::InstallationFinished));

    MessageLog log;
    // The script gets null, not undefined, for an unknown name, and a single call logs the message
    // twice.
    QVERIFY(engine->evaluate(QStringLiteral("gui.pageWidgetByObjectName(\"NoPage\")")).isNull());
    QCOMPARE(MessageLog::lines().count(QStringLiteral("No page found for object name \"NoPage\"")), 2);
}

// The widget's type decides: a combo box gets entries, a list view gets a model, and any other
// type tried here only causes a warning.
void tst_ControlScript::setTextItems()
{
    Fixture fixture;
    fixture.createWizard();
    QComboBox combo;
    QListView view;
    fixture.wizard->setTextItems(&combo, {QStringLiteral("one"), QStringLiteral("two")});
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(1), QStringLiteral("two"));
    // A new QListView has no model, so the call has to supply one before rowCount() can be asked.
    fixture.wizard->setTextItems(&view, {QStringLiteral("three")});
    QCOMPARE(view.model()->rowCount(), 1);
    QLabel label;
    QTest::ignoreMessage(QtWarningMsg, "Cannot set text items on object of type QLabel .");
    fixture.wizard->setTextItems(&label, {QStringLiteral("four")});
}

QTEST_MAIN(tst_ControlScript)

#include "tst_controlscript.moc"
