/*
 * Follows scripts from their source text to the result or error that C++ code sees: the globals on
 * offer, loading into a context, calling methods there, and the objects scripts can reach.
 * Typically a test writes a small script to a temporary directory, passes it to loadInContext()
 * and hands the returned context to callScriptMethod(), while errorOf() turns a thrown Error into
 * text to compare. Reentrant and FakeWizard play the program objects that scripts talk to. Cases
 * that depend on the user's rights or on output without a terminal run in a second copy of this
 * binary, which main() recognises by its first argument and whose printed output is compared.
 */
#include "component.h"
#include "errors.h"
#include "packagemanagercore.h"
#include "scriptengine.h"
#include "settings.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QSysInfo>
#include <QWizard>
#include <QtTest>

#include <unistd.h>

using namespace Ombrix;

namespace {

// Must be argv[1] of the child, followed by the function text and its argument.
const char EvaluateRole[] = "--evaluate";

// Returns the path, or an empty string if the file cannot be opened or is not written in full. The
// file is closed when the function returns, so a caller can load it at once.
QString writeScript(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

// A call that throws nothing also yields a text, so comparing with an expected message fails
// visibly instead of passing unnoticed. Other exception types are not caught here and go on to the
// caller.
QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Error &error) {
        return error.messageText();
    }
    return QStringLiteral("no error");
}

// Calls a function of a script context again while it runs, as a program object does when a
// script asks it for something that calls the script back.
class Reentrant : public QObject
{
    Q_OBJECT

public:
    Reentrant(ScriptEngine *engine, QObject *parent)
        : QObject(parent)
        , m_engine(engine)
    {
        // The object name becomes the name of the global variable, so it must match the
        // reentrant.callAgain() in the script of sameCallGuard().
        setObjectName(QStringLiteral("reentrant"));
    }

    // Set once loadInContext() has returned, so a script must not use callAgain() while it is
    // still being loaded.
    QJSValue context;
    // Gets one entry for each callAgain(), in the order of the calls.
    QStringList nestedResults;

public slots:
    // Runs while the outer callScriptMethod() is still active, which is the situation the guard is
    // for. An Error is kept as text because it must not travel through the JavaScript engine that
    // called this slot.
    void callAgain(const QString &method)
    {
        try {
            const QJSValue result = m_engine->callScriptMethod(context, method);
            // Undefined is what a refused call gives, while a function that ran without returning
            // anything gives null. The two texts keep these cases apart.
            nestedResults.append(result.isUndefined() ? QStringLiteral("undefined") : result.toString());
        } catch (const Error &error) {
            nestedResults.append(error.messageText());
        }
    }

private:
    ScriptEngine *const m_engine;
};

// Stands in for the installer wizard: the members the gui object forwards to, by name.
class FakeWizard : public QWizard
{
    Q_OBJECT

public:
    FakeWizard()
    {
        // The label sits two levels below the page, so finding it takes either a search through
        // all levels or the path over box.
        auto page = new QWizardPage;
        page->setObjectName(QStringLiteral("IntroductionPage"));
        auto box = new QWidget(page);
        box->setObjectName(QStringLiteral("box"));
        auto label = new QLabel(QStringLiteral("deep text"), box);
        label->setObjectName(QStringLiteral("deepLabel"));
        // 0x1000 is 4096, the value that scripts see as Ombrix.Introduction. The wizard takes
        // ownership of the page.
        setPage(0x1000, page);
    }

    // Holds button and delay in turn, so a click adds two entries.
    QList<int> clicked;

    // page() returns null for an id without a page, which guiWithWizard() expects to reach the
    // script as null.
    Q_INVOKABLE QWidget *pageById(int id) const { return page(id); }
    Q_INVOKABLE void clickButton(int button, int delay) { clicked << button << delay; }
    // True for the Next button, so the result differs from the false that gui gives when it has no
    // wizard.
    Q_INVOKABLE bool isButtonEnabled(int button) { return button == QWizard::NextButton; }

signals:
    void finishButtonClicked();
    void interrupted();
    void languageChanged();
    void gotRestarted();
    void settingsButtonClicked();
};

// Receives the URLs the desktop services would open, in place of a browser.
class UrlRecorder : public QObject
{
    Q_OBJECT

public slots:
    // Found by its name through setUrlHandler(), so it has to stay a slot that takes one QUrl.
    void open(const QUrl &url) { std::printf("opened %s\n", url.toString().toUtf8().constData()); }
};

// Runs in a re-launched copy of this binary (standard output piped, perhaps as another user):
//   --evaluate <function text> <argument>
// calls the function in a fresh engine and prints its result; URLs to open are printed instead.
int evaluateInChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    UrlRecorder recorder;
    // Handlers are set per scheme, so these two keep web and mail addresses from starting a
    // program on the machine. Other schemes have no recorder, and the rows for them expect the
    // engine to refuse.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &recorder, "open");
    ScriptEngine engine;
    // The text must be an expression whose value is a function, which is why the callers put
    // parentheses around it.
    QJSValue function = engine.evaluate(QString::fromLocal8Bit(argv[2]));
    const QJSValue result = function.call({QString::fromLocal8Bit(argv[3])});
    // Printed after the call, so a recorded URL comes first and the result line second, the order
    // that the openUrl rows compare.
    std::printf("result %s\n", result.toString().toUtf8().constData());
    return 0;
}

// The output of evaluateInChild(), run as the unprivileged user "nobody" when asUser is set.
QString evaluateInChild(const QString &function, const QString &argument, bool asUser)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QStringList arguments
        = {QCoreApplication::applicationFilePath(), QLatin1String(EvaluateRole), function, argument};
    // Switching to another user takes root rights. Without them the test is unprivileged already
    // and the child is started directly. Clearing the groups matters because the process would
    // otherwise keep root's supplementary groups after the change of user.
    if (asUser && ::geteuid() == 0) {
        process.start(QStringLiteral("setpriv"),
                      QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups")}
                          + arguments);
    } else {
        process.start(arguments.first(), arguments.mid(1));
    }
    // Leaves the child nothing to wait for on standard input.
    process.closeWriteChannel();
    // Turns a timeout, a failed start or a bad exit code into a text that no test expects, so the
    // comparison fails and shows the reason.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QStringLiteral("child failed: ") + process.errorString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The class has no fields: the slots build their own engine, core or child process, so script
// state cannot pass from one row to the next.
class tst_ScriptEngine : public QObject
{
    Q_OBJECT

private slots:
    void globals_data();
    void globals();
    void callResults_data();
    void callResults();
    void sameCallGuard_data();
    void sameCallGuard();
    void throws_data();
    void throws();
    void loadInContext();
    void wrapperCannotBeLeft_data();
    void wrapperCannotBeLeft();
    void failedCheckNeverRuns();
    void injectionLiteral();
    void wrappedObjects();
    void guiWithoutWizard();
    void guiWithWizard();
    void consoleAndPrint();
    void findFiles();
    void openUrl_data();
    void openUrl();
    void fileQuestionWithoutTerminal();
    void fileQuestionAnswers_data();
    void fileQuestionAnswers();
    void withCore();
};

// The result of each expression is compared as text. Where a value is a function or must be
// absent, typeof reduces it to a fixed word.
void tst_ScriptEngine::globals_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Ombrix.Canceled") << "Ombrix.Canceled"
                                     << "3";
    QTest::newRow("Ombrix.End") << "Ombrix.End"
                                << "65535";
    QTest::newRow("Ombrix.Introduction") << "Ombrix.Introduction"
                                         << "4096";
    // typeof gives "undefined" for an absent member, so the row fails as soon as a member of this
    // name appears.
    QTest::newRow("no EssentialUpdated") << "typeof Ombrix.EssentialUpdated"
                                         << "undefined";
    QTest::newRow("buttons.CommitButton") << "buttons.CommitButton"
                                          << "2";
    QTest::newRow("buttons.CustomButton3") << "buttons.CustomButton3"
                                           << "8";
    QTest::newRow("QMessageBox.Yes") << "QMessageBox.Yes"
                                     << "16384";
    QTest::newRow("QMessageBox.NoButton") << "QMessageBox.NoButton"
                                          << "0";
    QTest::newRow("QMessageBox.RestoreDefaults") << "QMessageBox.RestoreDefaults"
                                                 << "134217728";
    // typeof binds tighter than the plus sign, so this joins two words and checks two absent
    // aliases in one row.
    QTest::newRow("no button aliases") << "typeof QMessageBox.FirstButton + typeof QMessageBox.YesAll"
                                       << "undefinedundefined";
    QTest::newRow("QMessageBox methods") << "typeof QMessageBox.question"
                                         << "function";
    QTest::newRow("AppDataLocation") << "QDesktopServices.AppDataLocation"
                                     << "17";
    QTest::newRow("DataLocation") << "typeof QDesktopServices.DataLocation"
                                  << "undefined";
    QTest::newRow("GenericConfigLocation") << "QDesktopServices.GenericConfigLocation"
                                           << "16";
    // Strict comparison tells null from undefined and loose comparison does not, hence "false"
    // followed by true. The tests of script calls build on this difference.
    QTest::newRow("null is not undefined") << "String(null === undefined) + (null == undefined)"
                                           << "falsetrue";
    QTest::newRow("translation") << "typeof qsTr + typeof QT_TR_NOOP"
                                 << "functionfunction";
    QTest::newRow("print") << "typeof print"
                           << "function";
    QTest::newRow("console") << "typeof console.log"
                             << "function";
    QTest::newRow("gui") << "typeof gui.findChild"
                         << "function";
    QTest::newRow("file dialog") << "typeof QFileDialog.getExistingDirectory"
                                 << "function";
    QTest::newRow("no core: components") << "JSON.stringify(installer.components())"
                                         << "[]";
    // Without a core the installer object still exists, but looking up a component gives
    // undefined. With a core, withCore() expects null for a name that is not found.
    QTest::newRow("no core: componentByName") << "typeof installer.componentByName('x')"
                                              << "undefined";
    QTest::newRow("InstallerProxy") << "typeof InstallerProxy.components"
                                    << "function";
    // The expected text is taken from QSysInfo at run time, because it differs from machine to
    // machine.
    QTest::newRow("systemInfo") << "systemInfo.kernelType" << QSysInfo::kernelType();
    QTest::newRow("systemInfo product") << "systemInfo.prettyProductName" << QSysInfo::prettyProductName();
}

void tst_ScriptEngine::globals()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);

    ScriptEngine engine;
    const QJSValue result = engine.evaluate(expression);
    // Checked first, so that a failing expression reports its own error and not just a mismatch of
    // texts.
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QCOMPARE(result.toString(), expected);
}

void tst_ScriptEngine::callResults_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("expected"); // "undefined", "null" or the result's text

    QTest::newRow("returns a value") << "value"
                                     << "42";
    // A function that ran but returned nothing is reported as null. That leaves undefined to mean
    // that nothing was called, as in the next two rows.
    QTest::newRow("returns nothing") << "nothing"
                                     << "null";
    QTest::newRow("absent") << "absent"
                            << "undefined";
    QTest::newRow("not a function") << "notAFunction"
                                    << "undefined";
    QTest::newRow("this is the global object") << "self"
                                               << "true";
    QTest::newRow("sees its component variable") << "injected"
                                                 << "injected name";
    // An Error that is returned and not thrown is an ordinary value, so the call must hand it back
    // and raise nothing.
    QTest::newRow("returned error is a result") << "returnsError"
                                                << "Error: kept";
}

void tst_ScriptEngine::callResults()
{
    QFETCH(QString, method);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    // notAFunction exists as a number, while absent is not defined at all, and both must be
    // skipped in the same way. self gets the global object through Function(), whose code runs
    // outside the script's own scope, and compares it with this.
    const QString script = writeScript(
        dir, QStringLiteral("script.qs"),
        "function Component() { this.notAFunction = 1; }\n"
        "Component.prototype.value = function () { return 42; };\n"
        "Component.prototype.nothing = function () { };\n"
        "Component.prototype.self = function () { return this === Function('return this')(); };\n"
        "Component.prototype.injected = function () { return component; };\n"
        "Component.prototype.returnsError = function () { return new Error('kept'); };\n");
    ScriptEngine engine;
    // The third argument is source text that is loaded along with the script. Functions of the
    // script can therefore use component as a variable, without the test setting a global.
    const QJSValue context = engine.loadInContext(QStringLiteral("Component"), script,
                                                  QStringLiteral("var component = 'injected name';"));
    const QJSValue result = engine.callScriptMethod(context, method);
    const QString text = result.isUndefined() ? QStringLiteral("undefined")
        : result.isNull()                     ? QStringLiteral("null")
                                              : result.toString();
    QCOMPARE(text, expected);
}

// nestedResult is undefined when the guard refused the nested call. The count covers the whole
// outer call, so the 1 in the first row is the outer run itself.
void tst_ScriptEngine::sameCallGuard_data()
{
    QTest::addColumn<QString>("outer");
    QTest::addColumn<QString>("nested");
    QTest::addColumn<QString>("nestedResult");
    QTest::addColumn<int>("runs"); // how often the nested function's body ran

    QTest::newRow("same function") << "createOperations"
                                   << "createOperations"
                                   << "undefined" << 1;
    // The outer name merely begins with the nested one, and the call is still refused. The
    // function never ran, hence 0 runs.
    QTest::newRow("name extends the nested one") << "createOperationsForArchive"
                                                 << "createOperations"
                                                 << "undefined" << 0;
    // An unrelated name gets through: null says that the function ran and returned nothing, and
    // the count confirms it.
    QTest::newRow("other function") << "createOperations"
                                    << "beginInstallation"
                                    << "null" << 1;
}

void tst_ScriptEngine::sameCallGuard()
{
    QFETCH(QString, outer);
    QFETCH(QString, nested);
    QFETCH(QString, nestedResult);
    QFETCH(int, runs);

    QTemporaryDir dir;
    // The variable runs belongs to the script, and the method of the same name reads it out for
    // the test. nestedName is no parameter but the variable injected when the script is loaded.
    const QString script = writeScript(
        dir, QStringLiteral("script.qs"),
        "var runs = {};\n"
        "function count(name) { runs[name] = (runs[name] || 0) + 1; }\n"
        "function Component() { }\n"
        "Component.prototype.createOperations = function () { count('createOperations'); "
        "    reentrant.callAgain(nestedName); };\n"
        "Component.prototype.createOperationsForArchive = function () { count('createOperationsForArchive'); "
        "    reentrant.callAgain(nestedName); };\n"
        "Component.prototype.beginInstallation = function () { count('beginInstallation'); };\n"
        "Component.prototype.runs = function (name) { return runs[name] || 0; };\n");
    ScriptEngine engine;
    // The engine is its parent, but the object lives on the stack. Declared after the engine it is
    // destroyed first and leaves the parent's list in time; the other way round the engine would
    // delete a stack object.
    Reentrant reentrant(&engine, &engine);
    // Has to happen before the outer call, which looks up reentrant as a global.
    engine.addToGlobalObject(&reentrant);
    reentrant.context = engine.loadInContext(
        QStringLiteral("Component"), script,
        QLatin1String("var nestedName = ") + ScriptEngine::quotedStringLiteral(nested) + QLatin1Char(';'));

    // Null means that the outer function really ran; undefined would mean that it was skipped.
    QVERIFY(engine.callScriptMethod(reentrant.context, outer).isNull());
    // Compared before the last call of this test, because createOperations run as the nested name
    // calls callAgain() once more and adds an entry. The count below is read early for the same
    // reason.
    QCOMPARE(reentrant.nestedResults, QStringList(nestedResult));
    const QJSValue nestedRuns = engine.callScriptMethod(reentrant.context, QStringLiteral("runs"), {nested});
    QCOMPARE(nestedRuns.toInt(), runs);
    // The guard is lifted once the outer call returned.
    QVERIFY(engine.callScriptMethod(reentrant.context, nested).isNull());
}

// Each statement is tried twice, once while loading and once in a called function. loadDetail is
// the end of the first message and callText the end of the second.
void tst_ScriptEngine::throws_data()
{
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QString>("loadDetail"); // after "...component script "<file>": "
    QTest::addColumn<QString>("callText"); // after the script's place

    QTest::newRow("Error") << QByteArray("throw new Error('boom');") << "Error: boom on line number: 3"
                           << "Error: boom";
    // A plain value carries no line of its own, so the load message ends with its text alone.
    QTest::newRow("string") << QByteArray("throw 'plain text';") << "plain text"
                            << "plain text";
    QTest::newRow("number") << QByteArray("throw 42;") << "42"
                            << "42";
    QTest::newRow("undefined") << QByteArray("throw undefined;") << "undefined"
                               << "undefined";
    // An empty text would leave the message without a reason, so a fixed one is expected in its
    // place.
    QTest::newRow("empty string") << QByteArray("throw '';") << "Unknown error."
                                  << "Unknown error.";
    // The wording comes from Qt's JavaScript parser, so another Qt version may call for another
    // text here.
    QTest::newRow("syntax error") << QByteArray("var x = ;")
                                  << "SyntaxError: Expected token `numeric literal' on line number: 3"
                                  << "SyntaxError: Expected token `numeric literal'";
}

void tst_ScriptEngine::throws()
{
    QFETCH(QByteArray, statement);
    QFETCH(QString, loadDetail);
    QFETCH(QString, callText);

    QTemporaryDir dir;
    const QString inConstructor
        = writeScript(dir, QStringLiteral("load.qs"),
                      "function Component() {\n    var unused = 1;\n    " + statement + "\n}\n");
    // A syntax error written straight into the hook would keep the whole file from loading, and
    // the hook could not be called. Wrapped in eval() the same error appears when the hook runs.
    const bool syntaxError = statement.startsWith("var");
    const QString inHook
        = writeScript(dir, QStringLiteral("hook.qs"),
                      "function Component() { }\n"
                      "Component.prototype.hook = function () {\n"
                      "    "
                          + (syntaxError ? QByteArray("return eval('var x = ;');") : statement) + "\n};\n");

    ScriptEngine engine;
    QCOMPARE(errorOf([&] { engine.loadInContext(QStringLiteral("Component"), inConstructor); }),
             QStringLiteral("Exception while loading the component script \"%1\": %2")
                 .arg(QDir::toNativeSeparators(inConstructor), loadDetail));

    const QJSValue context = engine.loadInContext(QStringLiteral("Component"), inHook);
    // The text says where the script failed; the file is the script's, whatever was thrown.
    const QString error = errorOf([&] { engine.callScriptMethod(context, QStringLiteral("hook")); });
    // Start and end are compared, and the part between them, where withCore() expects a line
    // number, is left open.
    QVERIFY2(error.startsWith(QStringLiteral("Error in the script function hook (\"%1\"")
                                  .arg(QDir::toNativeSeparators(inHook))),
             qPrintable(error));
    QVERIFY2(error.endsWith(QLatin1String("): ") + callText), qPrintable(error));
    // The failed call left no trace in the call guard.
    QCOMPARE(errorOf([&] { engine.callScriptMethod(context, QStringLiteral("hook")); }), error);
}

void tst_ScriptEngine::loadInContext()
{
    QTemporaryDir dir;
    const QString script
        = writeScript(dir, QStringLiteral("script.qs"),
                      "var local = 'stays local';\nfunction Controller() { this.made = true; }\n");
    ScriptEngine engine;
    // The same file is loaded twice to show that each load runs the constructor anew and gives an
    // object with an Uuid of its own.
    const QJSValue first = engine.loadInContext(QStringLiteral("Controller"), script);
    const QJSValue second = engine.loadInContext(QStringLiteral("Controller"), script);
    QVERIFY(first.property(QStringLiteral("made")).toBool());
    const QString firstId = first.property(QStringLiteral("Uuid")).toString();
    // fromString() returns a null id for malformed text, so this checks the format as well as the
    // presence.
    QVERIFY(QUuid::fromString(firstId) != QUuid());
    QVERIFY(firstId.startsWith(QLatin1Char('{')));
    QVERIFY(firstId != second.property(QStringLiteral("Uuid")).toString());
    // Neither the script's top-level variable nor its constructor may turn up as a global, or two
    // scripts using the same names would disturb each other.
    QCOMPARE(engine.evaluate(QStringLiteral("typeof local + typeof Controller")).toString(),
             QStringLiteral("undefinedundefined"));

    // The script defines Controller but no Component, so it runs without an error of its own and
    // still has to be rejected.
    QCOMPARE(errorOf([&] { engine.loadInContext(QStringLiteral("Component"), script); }),
             QStringLiteral("Exception while loading the component script \"%1\": "
                            "Missing Component constructor. Please check your script.")
                 .arg(QDir::toNativeSeparators(script)));
    const QString missing = dir.filePath(QStringLiteral("missing.qs"));
    QCOMPARE(errorOf([&] { engine.loadInContext(QStringLiteral("Component"), missing); }),
             QStringLiteral("Cannot open script file at %1: No such file or directory").arg(missing));
    // The name holds more than an identifier and would be code if it were put into source text. It
    // is rejected with a message of its own.
    QVERIFY(errorOf([&] {
                engine.loadInContext(QStringLiteral("Component; x"), script);
            }).startsWith(QLatin1String("Invalid script context name")));
}

// The texts try to end the function that the loader puts around a script, or to swallow its end.
// The assignment to this.escaped would leave a trace on the global object if it ran outside that
// function.
void tst_ScriptEngine::wrapperCannotBeLeft_data()
{
    QTest::addColumn<QByteArray>("text");

    // Closes the function early, runs the assignment, and opens a new function so that the
    // loader's closing text would fit again. Taken alone, the text does not parse.
    QTest::newRow("closes the wrapper")
        << QByteArray("function Component() { }\n}); this.escaped = 1; (function() {");
    // The open comment would take in whatever the loader adds behind the script. The next row
    // tries the same with an open string.
    QTest::newRow("comment swallows the end")
        << QByteArray("function Component() { }\nthis.escaped = 1;\n/*");
    QTest::newRow("string swallows the end") << QByteArray("function Component() { }\nthis.escaped = 1;\n'");
    QTest::newRow("closes and calls") << QByteArray("}})(); this.escaped = 1; ((function() {{");
}

void tst_ScriptEngine::wrapperCannotBeLeft()
{
    QFETCH(QByteArray, text);

    QTemporaryDir dir;
    const QString script = writeScript(dir, QStringLiteral("script.qs"), text);
    ScriptEngine engine;
    const QString error = errorOf([&] { engine.loadInContext(QStringLiteral("Component"), script); });
    // A SyntaxError shows that the text was turned down while parsing. An error raised by running
    // code would look different.
    QVERIFY2(
        error.startsWith(QStringLiteral("Exception while loading the component script \"%1\": SyntaxError")
                             .arg(QDir::toNativeSeparators(script))),
        qPrintable(error));
    // Checked in the global scope, where the assignment would have landed.
    QCOMPARE(engine.evaluate(QStringLiteral("typeof escaped")).toString(), QStringLiteral("undefined"));
}

// A text that is a valid script on its own but clashes with the loader's injected names fails the
// check: reporting that must not run its top-level code.
void tst_ScriptEngine::failedCheckNeverRuns()
{
    QTemporaryDir dir;
    // The injected var and the script's let declare the same name in one scope, which JavaScript
    // reports as a syntax error. Without the injected line this text would load, so the clash is
    // the sole cause of the failure.
    const QString script = writeScript(dir, QStringLiteral("script.qs"),
                                       "this.escaped = 1;\nlet component = 1;\nfunction Component() { }\n");
    ScriptEngine engine;
    const QString error = errorOf([&] {
        engine.loadInContext(QStringLiteral("Component"), script, QStringLiteral("var component = 0;\n"));
    });
    QVERIFY2(
        error.startsWith(QStringLiteral("Exception while loading the component script \"%1\": SyntaxError")
                             .arg(QDir::toNativeSeparators(script))),
        qPrintable(error));
    QCOMPARE(engine.evaluate(QStringLiteral("typeof escaped")).toString(), QStringLiteral("undefined"));
}

void tst_ScriptEngine::injectionLiteral()
{
    QTemporaryDir dir;
    // The constructor copies the injected variable into a property, which lets C++ compare what
    // the script received with what was sent.
    const QString script
        = writeScript(dir, QStringLiteral("script.qs"), "function Component() { this.name = name; }\n");
    // The first name would end a single-quoted text and run code. The second mixes a double quote,
    // a backslash, a line feed and U+2028, which older JavaScript treats as a line end inside a
    // string. The third needs no escaping and must come back unchanged as well.
    const QStringList names = {QStringLiteral("x'); throw 1; ('"),
                               QStringLiteral("a\"b\\c\nd\u2028e</script>"), QStringLiteral("plain.name-1")};
    ScriptEngine engine;
    for (const QString &name : names) {
        const QJSValue context = engine.loadInContext(
            QStringLiteral("Component"), script,
            QLatin1String("var name = ") + ScriptEngine::quotedStringLiteral(name) + QLatin1Char(';'));
        QCOMPARE(context.property(QStringLiteral("name")).toString(), name);
    }
}

void tst_ScriptEngine::wrappedObjects()
{
    ScriptEngine engine;
    QObject page;
    page.setObjectName(QStringLiteral("page"));
    auto *box = new QObject(&page);
    box->setObjectName(QStringLiteral("box"));
    auto *deep = new QObject(box);
    deep->setObjectName(QStringLiteral("deep"));
    new QObject(&page); // no name: no property

    engine.addToGlobalObject(&page);
    // Named children appear as properties of their parent, so a path of names leads down to deep.
    // The next check reaches it from page in one step, since findChild() looks through all levels.
    QCOMPARE(engine.evaluate(QStringLiteral("page.box.deep.objectName")).toString(), QStringLiteral("deep"));
    QCOMPARE(engine.evaluate(QStringLiteral("page.findChild('deep').objectName")).toString(),
             QStringLiteral("deep"));
    QCOMPARE(engine.evaluate(QStringLiteral("page.box.findChildren('deep').length")).toInt(), 1);
    // A search without a match gives null and raises no error.
    QVERIFY(engine.evaluate(QStringLiteral("page.findChild('none')")).isNull());
    QVERIFY(engine.newQObject(nullptr).isNull());

    QObject unnamed;
    // With an empty name there is no property to put the object under. No result is checked for
    // this call; the removal of page after it still has to work.
    engine.addToGlobalObject(&unnamed);
    engine.removeFromGlobalObject(&page);
    QCOMPARE(engine.evaluate(QStringLiteral("typeof page")).toString(), QStringLiteral("undefined"));
}

void tst_ScriptEngine::guiWithoutWizard()
{
    ScriptEngine engine;
    // Without a wizard the gui methods still exist and must not throw, even if a text is passed in
    // place of a button number.
    const QJSValue result = engine.evaluate(QStringLiteral(
        "gui.clickButton(buttons.NextButton); gui.clickButton('x', 5); gui.cancelButtonClicked();"
        "[gui.isButtonEnabled(buttons.NextButton), typeof gui.pageById(Ombrix.Introduction),"
        " typeof gui.currentPageWidget(), gui.defaultButtonText(buttons.NextButton)].join(',')"));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    // The values are false, twice undefined, and an empty button text. join() writes nothing for
    // the last one, hence the comma at the end.
    QCOMPARE(result.toString(), QStringLiteral("false,undefined,undefined,"));
}

void tst_ScriptEngine::guiWithWizard()
{
    ScriptEngine engine;
    FakeWizard wizard;
    // Called by name through the meta-object. invokeMethod() returns false if no method takes this
    // name and argument, so the check also covers the signature.
    QVERIFY(QMetaObject::invokeMethod(&engine, "setGuiQObject", Q_ARG(QObject *, &wizard)));

    QCOMPARE(engine.evaluate(QStringLiteral("gui.pageById(Ombrix.Introduction).findChild('deepLabel').text"))
                 .toString(),
             QStringLiteral("deep text"));
    QCOMPARE(
        engine.evaluate(QStringLiteral("gui.pageById(Ombrix.Introduction).box.deepLabel.text")).toString(),
        QStringLiteral("deep text"));
    // Ombrix.End is 65535, an id for which the wizard has no page. The script gets null here,
    // unlike the undefined it gets when there is no wizard.
    QVERIFY(engine.evaluate(QStringLiteral("gui.pageById(Ombrix.End)")).isNull());
    QCOMPARE(engine.evaluate(QStringLiteral("gui.isButtonEnabled(buttons.NextButton)")).toBool(), true);
    // The first click leaves out the delay, which must arrive as 0. The list compared next
    // therefore reads Next, 0, Back, 7.
    engine.evaluate(
        QStringLiteral("gui.clickButton(buttons.NextButton); gui.clickButton(buttons.BackButton, 7)"));
    QCOMPARE(wizard.clicked, (QList<int> {QWizard::NextButton, 0, QWizard::BackButton, 7}));

    // The script connects to the signal of gui and the test emits the one of the wizard, so the
    // count rises only if gui passes the signal on.
    engine.evaluate(
        QStringLiteral("var finished = 0; gui.finishButtonClicked.connect(function () { ++finished; });"));
    emit wizard.finishButtonClicked();
    QCOMPARE(engine.evaluate(QStringLiteral("finished")).toInt(), 1);

    // Detaching the wizard must also cut the forwarding: the signal is emitted once more and the
    // count has to stay at 1.
    QVERIFY(QMetaObject::invokeMethod(&engine, "setGuiQObject", Q_ARG(QObject *, nullptr)));
    emit wizard.finishButtonClicked();
    QCOMPARE(engine.evaluate(QStringLiteral("finished")).toInt(), 1);
    QVERIFY(engine.evaluate(QStringLiteral("gui.pageById(Ombrix.Introduction)")).isUndefined());
}

void tst_ScriptEngine::consoleAndPrint()
{
    ScriptEngine engine;
    // Announced before the script runs. The quotes within the text show that the message is logged
    // as it is, with no further quoting or escaping.
    QTest::ignoreMessage(QtDebugMsg, "from \"console\"");
    QTest::ignoreMessage(QtDebugMsg, "from print");
    engine.evaluate(QStringLiteral("console.log('from \"console\"'); print('from print');"));
}

void tst_ScriptEngine::findFiles()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QVERIFY(QDir(root).mkpath(QStringLiteral("sub/deeper")));
    QVERIFY(QDir(root).mkpath(QStringLiteral("elsewhere")));
    for (const char *name : {"a.txt", "b.log", "sub/c.txt", "sub/deeper/d.txt", "elsewhere/e.txt"})
        QVERIFY(writeScript(dir, QLatin1String(name), "x").size());
    // Both links lie below sub. One leads to a directory with a matching file and the other to a
    // matching file, so results that follow or list links would contain extra entries.
    QVERIFY(QFile::link(root + QLatin1String("/elsewhere"), root + QLatin1String("/sub/link")));
    QVERIFY(QFile::link(root + QLatin1String("/a.txt"), root + QLatin1String("/sub/linked.txt")));

    ScriptEngine engine;
    // The script yields a function, so paths can be passed as values and need no quoting within
    // the script text.
    QJSValue findFiles = engine.evaluate(
        QStringLiteral("(function (p) { return QDesktopServices.findFiles(p, '*.txt'); })"));
    const QStringList found
        = findFiles.call({QJSValue(root + QLatin1String("/sub"))}).toVariant().toStringList();
    // The list is compared in order: the file in sub comes before the one in its subdirectory, and
    // nothing is found by way of the links.
    QCOMPARE(found,
             (QStringList {root + QLatin1String("/sub/c.txt"), root + QLatin1String("/sub/deeper/d.txt")}));
    const QStringList all = findFiles.call({root}).toVariant().toStringList();
    QCOMPARE(all.first(), root + QLatin1String("/a.txt"));
    // The four are a.txt, c.txt, d.txt and e.txt, the last found in its real directory. b.log does
    // not match the pattern and the two links are left out. Beyond the first entry, the order is
    // not checked.
    QCOMPARE(all.size(), 4);
}

void tst_ScriptEngine::openUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("asUser");
    QTest::addColumn<QString>("output"); // of the unprivileged child

    // In C++ source each pair is one character, so the URL has four backslashes after the colon
    // and one before path. The expected output has two slashes and one, so a double backslash and
    // a single one both become one slash.
    QTest::newRow("backslashes") << "http:\\\\\\\\example.com\\path" << true
                                 << "opened http://example.com/path\nresult true\n";
    QTest::newRow("mailto") << "mailto:someone@example.com" << true
                            << "opened mailto:someone@example.com\nresult true\n";
    // No "opened" line is expected here or in the next row: the engine has to refuse before the
    // desktop services are asked.
    QTest::newRow("local file") << "/etc/passwd" << true << "result false\n";
    QTest::newRow("other scheme") << "ftp://example.com/x" << true << "result false\n";
    // The output stays empty because this row runs in the test process and is judged by return
    // value and warning.
    QTest::newRow("as root") << "http://example.com/" << false << "";
}

void tst_ScriptEngine::openUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, asUser);
    QFETCH(QString, output);

    const QString openUrl = QStringLiteral("(function (u) { return QDesktopServices.openUrl(u); })");
    // The refusal for administrators would hide the result when the tests run as root, so these
    // rows use an unprivileged child.
    if (asUser) {
        QCOMPARE(evaluateInChild(openUrl, url, true), output);
        return;
    }
    // The refusal can be observed only with root rights, so without them the row is skipped and
    // not counted as passed.
    if (::geteuid() != 0)
        QSKIP("needs administrator rights");
    ScriptEngine engine;
    QTest::ignoreMessage(QtWarningMsg, "Refusing to open \"http://example.com/\" with administrator rights.");
    QCOMPARE(engine.evaluate(openUrl).call({url}).toBool(), false);
}

// The script catches the error itself and returns its message, which the child prints as its
// result. The word "answered" would show that the question went through.
void tst_ScriptEngine::fileQuestionWithoutTerminal()
{
    // Standard output is piped and, without a core, there are no automatic answers.
    const QString output = evaluateInChild(
        QStringLiteral(
            "(function (caption) { try { QFileDialog.getExistingDirectory(caption, '/'); return 'answered'; }"
            " catch (e) { return e.message; } })"),
        QStringLiteral("Pick"), false);
    QCOMPARE(output,
             QStringLiteral(
                 "result User input is required but the output device is not associated with a terminal.\n"));
}

// The markers are filled in by the test, since the temporary directory does not exist yet when the
// table is built. An empty expected text together with a warning means that the answer was
// refused.
void tst_ScriptEngine::fileQuestionAnswers_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("answer"); // %1 an existing directory, %2 an existing file
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("warning");

    QTest::newRow("directory") << "QFileDialog.getExistingDirectory('Pick', '/')"
                               << "GetExistingDirectory"
                               << "%1"
                               << "%1"
                               << "";
    // The third argument takes the place of the default identifier, so the answer has to be
    // registered under target.
    QTest::newRow("directory, own identifier") << "QFileDialog.getExistingDirectory('Pick', '/', 'target')"
                                               << "target"
                                               << "%1"
                                               << "%1"
                                               << "";
    QTest::newRow("directory missing")
        << "QFileDialog.getExistingDirectory('Pick', '/')"
        << "GetExistingDirectory"
        << "%1/missing"
        << ""
        << "Automatic answer for GetExistingDirectory: Directory '%1/missing' not found.";
    // The path exists but is a file, so a check for mere existence would not be enough for this
    // question.
    QTest::newRow("file given for a directory")
        << "QFileDialog.getExistingDirectory('Pick', '/')"
        << "GetExistingDirectory"
        << "%2"
        << ""
        << "Automatic answer for GetExistingDirectory: Directory '%2' not found.";
    // The identifier to use is GetExistingFile, although the function is called getOpenFileName.
    QTest::newRow("file") << "QFileDialog.getOpenFileName('Pick', '/', '*')"
                          << "GetExistingFile"
                          << "%2"
                          << "%2"
                          << "";
    QTest::newRow("file missing") << "QFileDialog.getOpenFileName('Pick', '/', '*')"
                                  << "GetExistingFile"
                                  << "%1/missing.txt"
                                  << ""
                                  << "Automatic answer for GetExistingFile: File '%1/missing.txt' not found.";
}

void tst_ScriptEngine::fileQuestionAnswers()
{
    QFETCH(QString, call);
    QFETCH(QString, identifier);
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    const QString file = writeScript(dir, QStringLiteral("chosen.txt"), "x");
    // Works on a copy because replace() changes its string. arg() would not do here: it fills the
    // lowest marker first, so a row with %2 alone would receive the directory.
    auto fill = [&](const QString &text) {
        return QString(text).replace(QLatin1String("%1"), dir.path()).replace(QLatin1String("%2"), file);
    };
    PackageManagerCore core;
    core.setCommandLineInstance(true);
    // Registered before the script runs, because the question is settled while the call is being
    // evaluated.
    core.setFileDialogAutomaticAnswer(identifier, fill(answer));
    // A row expects either the warning or the success message. The added outer quotes are those
    // that QDebug puts around a QString.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QLatin1Char('"') + fill(warning) + QLatin1Char('"')));
    else
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(QStringLiteral("Automatic answer for \"%1\": \"%2\"").arg(identifier, fill(answer))));
    const QJSValue result = core.componentScriptEngine()->evaluate(call);
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    // A refused answer comes back as an empty text and not as a script error, so scripts have to
    // test for it.
    QCOMPARE(result.toString(), fill(expected));
}

void tst_ScriptEngine::withCore()
{
    PackageManagerCore core;
    core.settings().setLocalCachePath(QStringLiteral("/cache/path"));
    core.setValue(QStringLiteral("Answer"), QStringLiteral("42"));
    ScriptEngine *engine = core.componentScriptEngine();
    // With the core as parent the engine is deleted along with it, so the pointer must not be used
    // after the core is gone.
    QCOMPARE(engine->parent(), &core);
    QCOMPARE(engine->evaluate(QStringLiteral("installer.value('Answer')")).toString(), QStringLiteral("42"));
    QVERIFY(engine->evaluate(QStringLiteral("installer.componentByName('none')")).isNull());
    QCOMPARE(engine->evaluate(QStringLiteral("installer.components().length")).toInt(), 0);

    // Three root components with two children between them.
    for (const char *name : {"a", "b", "c"}) {
        auto *root = new Component(&core);
        root->setValue(QStringLiteral("Name"), QLatin1String(name));
        core.appendRootComponent(root);
        // a and b each get a child and c gets none, so the order checked below cannot come about
        // by simple pairing.
        if (qstrcmp(name, "c") != 0) {
            auto *child = new Component(&core);
            child->setValue(QStringLiteral("Name"), QLatin1String(name) + QLatin1String(".child"));
            root->appendComponent(child);
        }
    }
    // All roots come before the children. Walking down one root at a time would give
    // a,a.child,b,b.child,c instead.
    QCOMPARE(
        engine->evaluate(QStringLiteral("installer.components().map(function (c) { return c.name; }).join()"))
            .toString(),
        QStringLiteral("a,b,c,a.child,b.child"));
    // The argument works as a regular expression: child$ matches the two names that end in child.
    QCOMPARE(engine->evaluate(QStringLiteral("installer.components('child$').length")).toInt(), 2);
    QCOMPARE(engine->evaluate(QStringLiteral("installer.componentByName('b.child').name")).toString(),
             QStringLiteral("b.child"));

    // The gui object follows the core's wizard.
    FakeWizard wizard;
    // The core hands the wizard on to its engine, so the test does not call setGuiQObject()
    // itself.
    core.setGuiObject(&wizard);
    QCOMPARE(engine->evaluate(QStringLiteral("gui.pageById(Ombrix.Introduction).objectName")).toString(),
             QStringLiteral("IntroductionPage"));
    // Clearing the object must reach the engine too, after which gui answers undefined as it does
    // without a wizard.
    core.setGuiObject(nullptr);
    QVERIFY(engine->evaluate(QStringLiteral("gui.pageById(Ombrix.Introduction)")).isUndefined());

    QTemporaryDir dir;
    const QString script = writeScript(
        dir, QStringLiteral("script.qs"),
        "function Controller() { }\nController.prototype.fail = function () { throw new Error('x'); };\n");
    const QJSValue context = engine->loadInContext(QStringLiteral("Controller"), script);
    // Compares the whole message, including the line number that throws() leaves open. The failing
    // function is on the second line of the script.
    QCOMPARE(errorOf([&] { engine->callScriptMethod(context, QStringLiteral("fail")); }),
             QStringLiteral("Error in the script function fail (\"%1\", line 2): Error: x")
                 .arg(QDir::toNativeSeparators(script)));
}

int main(int argc, char **argv)
{
    // The check for more than three arguments guarantees that argv[2] and argv[3] exist for the
    // child. With fewer, the binary goes on to the normal test run.
    if (argc > 3 && qstrcmp(argv[1], EvaluateRole) == 0)
        return evaluateInChild(argc, argv);
    QApplication app(argc, argv);
    tst_ScriptEngine test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scriptengine.moc"
