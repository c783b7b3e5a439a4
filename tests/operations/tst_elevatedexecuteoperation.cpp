/*
 * Runs ElevatedExecuteOperation against real programs, mostly small shell scripts, and checks what
 * it reports: result, error code and text, output, stored values and log messages. The table of
 * argument lists passes through a helper that collects the emitted output while the operation
 * performs or undoes. Other cases look at files the programs write or at captured log messages,
 * because a detached start or an undo command shows its effect there. Cancelling is driven by the
 * first output of a long-running script, so that it happens while the program runs.
 */
#include "elevatedexecuteoperation.h"
#include "environmentvariableoperation.h"
#include "packagemanagercore.h"
#include "testhelpers.h"
#include "testoperation.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace Ombrix;

namespace {

// Performs (or undoes) the operation and collects the output it reports.
struct Run
{
    bool result = false;
    QString output;
};

// The operation is both sender and context of the connection, which lets one disconnect call drop
// it again. The lambda writes into a local by reference, so the connection must be gone before the
// function returns: a later emission would write into a dead object.
Run run(ElevatedExecuteOperation *operation, bool undo = false)
{
    Run run;
    QObject::connect(operation, &ElevatedExecuteOperation::outputTextChanged, operation,
                     [&run](const QString &text) { run.output += text; });
    run.result = undo ? operation->undoOperation() : operation->performOperation();
    operation->disconnect(operation);
    return run;
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// fills the table for the test of the same name, which then runs once per row.
class tst_ElevatedExecuteOperation : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void detached();
    void undoCommand();
    void rerunWithCurrentValue();
    void environment_data();
    void environment();
    void secretsMasked();
    void cancel_data();
    void cancel();
};

// Each row is a raw argument list and its outcome. The error column holds only the start of the
// message and is compared on failure alone; the output column must match exactly.
void tst_ElevatedExecuteOperation::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("output");

    // printf repeats its format for each argument, so the arguments a, b come out as [a][b] and
    // show exactly what reached the program. The "sh" after the script in the rows becomes $0 and
    // is not printed.
    const QString printArgs = "printf '[%s]' \"$@\"";
    // A first argument in braces lists the exit codes that count as success, so 0 passes here and
    // 5 fails in the next row. The list replaces the default: with {1}, exit code 0 is a failure.
    QTest::newRow("listed code 0") << QStringList {"{0,3010}", "sh", "-c", "exit 0"} << true << ""
                                   << "";
    QTest::newRow("unlisted code 5") << QStringList {"{0,3010}", "sh", "-c", "exit 5"} << false
                                     << "Execution failed (Unexpected exit code: 5): \"sh -c exit 5\""
                                     << "";
    QTest::newRow("only 1 listed, 0 fails") << QStringList {"{1}", "sh", "-c", "exit 0"} << false
                                            << "Execution failed (Unexpected exit code: 0): \"sh -c exit 0\""
                                            << "";
    QTest::newRow("only 1 listed, 1 passes") << QStringList {"{1}", "sh", "-c", "exit 1"} << true << ""
                                             << "";
    // The program exits with 0, so this row shows that a negative number in the list does not
    // spoil the codes next to it.
    QTest::newRow("negative code listed") << QStringList {"{-1,0}", "sh", "-c", "exit 0"} << true << ""
                                          << "";
    QTest::newRow("working directory, mixed case")
        << QStringList {"sh", "-c", "pwd", "WorkingDirectory=/usr"} << true << ""
        << "/usr\n";
    // The custom text takes the place of the message about the unexpected exit code 3.
    QTest::newRow("error message") << QStringList {"sh", "-c", "exit 3",
                                                   "ErrorMessage=Could not set up the thing"}
                                   << false << "Could not set up the thing"
                                   << "";
    QTest::newRow("standard error shown")
        << QStringList {"sh", "-c", "echo to-error >&2", "showStandardError"} << true << ""
        << "to-error\n";
    QTest::newRow("standard error not shown") << QStringList {"sh", "-c", "echo to-error >&2"} << true << ""
                                              << "";
    // Only a word that starts with the option's name, or a brace list in first place, is an
    // option. Here all four words after $0 must be printed, the placeholder with its value filled
    // in.
    QTest::newRow("option words inside arguments")
        << QStringList {"sh",      "-c",  printArgs,           "sh", "x-workingdirectory=/usr",
                        "@WORDS@", "{0}", "xshowStandardError"}
        << true << ""
        << "[x-workingdirectory=/usr][workingdirectory=/usr][{0}][xshowStandardError]";
    // Options are recognized before placeholders are replaced. A value that happens to read like
    // an option, the undo separator or the detach sign must therefore reach the program as plain
    // text.
    QTest::newRow("replaced values stay arguments")
        << QStringList {"sh", "-c", printArgs, "sh", "@WORDS@", "@ERR@", "@UNDO@", "@AMP@"} << true << ""
        << "[workingdirectory=/usr][errormessage=x][UNDOEXECUTE][&]";
    QTest::newRow("replaced last value is no option")
        << QStringList {"sh", "-c", printArgs, "sh", "@SHOW@"} << true << ""
        << "[showStandardError]";
    // The value {1} arrives too late to be a list of exit codes and is taken as the program's
    // name. The expected text stops before the closing quote because the arguments may follow the
    // name.
    QTest::newRow("replaced program") << QStringList {"@CODES@", "sh"} << false << "Cannot start: \"{1}"
                                      << "";
}

void tst_ElevatedExecuteOperation::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, success);
    QFETCH(QString, error);
    QFETCH(QString, output);

    // The values behind the placeholders are all words with a special meaning in an argument list.
    // Rows without placeholders are unaffected by them.
    PackageManagerCore core;
    core.setValue("WORDS", "workingdirectory=/usr");
    core.setValue("ERR", "errormessage=x");
    core.setValue("AMP", "&");
    core.setValue("SHOW", "showStandardError");
    core.setValue("CODES", "{1}");
    core.setValue("UNDO", "UNDOEXECUTE");
    ElevatedExecuteOperation operation(&core);
    operation.setArguments(arguments);
    const Run result = run(&operation);
    QCOMPARE(result.result, success);
    QCOMPARE(result.output, output);
    if (success) {
        QCOMPARE(operation.error(), int(Operation::NoError));
    } else {
        QCOMPARE(operation.error(), int(Operation::OperationError));
        QVERIFY2(operation.errorString().startsWith(error), qPrintable(operation.errorString()));
    }
}

void tst_ElevatedExecuteOperation::detached()
{
    QTemporaryDir dir;
    const QString marker = dir.filePath("marker");
    ElevatedExecuteOperation operation;
    // A final "&" starts the program without waiting for it, so success means only that it started
    // and no exit code is stored.
    operation.setArguments({"sh", "-c", "echo started > " + marker, "&"});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QVERIFY(!operation.hasValue("ExitCode"));
    // The shell creates the file before echo writes to it, so the test polls for the content and
    // not for the file's existence.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(marker) == "started\n", 60000);

    // "&" alone is the program's name.
    ElevatedExecuteOperation ampersand;
    ampersand.setArguments({"&"});
    QVERIFY(!ampersand.performOperation());
    QVERIFY2(ampersand.errorString().startsWith("Cannot start: \"&\": "),
             qPrintable(ampersand.errorString()));
}

void tst_ElevatedExecuteOperation::undoCommand()
{
    QTemporaryDir dir;
    const QString log = dir.filePath("log");
    ElevatedExecuteOperation operation;
    // UNDOEXECUTE splits the list: perform runs the words before it, undo those after it. Both
    // append to one log, which shows that each command ran once and in order.
    operation.setArguments(
        {"sh", "-c", "echo perform >> " + log, "UNDOEXECUTE", "sh", "-c", "echo undo >> " + log});
    QVERIFY(operation.performOperation());
    QCOMPARE(readAll(log), QByteArray("perform\n"));
    QCOMPARE(operation.value("ExitCode").toInt(), 0);
    QVERIFY(operation.undoOperation());
    QCOMPARE(readAll(log), QByteArray("perform\nundo\n"));

    ElevatedExecuteOperation nothingToUndo;
    // With nothing after the separator undo has no command to run and succeeds. The exit code 7 is
    // stored although the perform failed.
    nothingToUndo.setArguments({"sh", "-c", "exit 7", "UNDOEXECUTE"});
    QVERIFY(!nothingToUndo.performOperation());
    QCOMPARE(nothingToUndo.value("ExitCode").toInt(), 7);
    QVERIFY(nothingToUndo.undoOperation());

    ElevatedExecuteOperation none;
    QVERIFY(!none.performOperation());
    QCOMPARE(none.error(), int(Operation::InvalidArguments));
}

// An undo argument holding a variable's former value ("_OLD") is retried with the current value.
void tst_ElevatedExecuteOperation::rerunWithCurrentValue()
{
    PackageManagerCore core;
    core.setValue("InstallDir", "/opt/new");
    core.setValue("InstallDir_OLD", "/opt/old");
    ElevatedExecuteOperation operation(&core);
    operation.setValue("component", "org.example");
    // The undo runs without a perform before it. The first try passes /opt/old as $1, so the
    // shell's test exits with 1; the second passes /opt/new and exits with 0.
    operation.setArguments(
        {"true", "UNDOEXECUTE", "sh", "-c", "test \"$1\" = /opt/new", "sh", "@InstallDir_OLD@"});

    MessageCapture capture;
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    // The failed first try must leave no error behind once the second succeeds.
    QCOMPARE(operation.error(), int(Operation::NoError));
    QVERIFY2(capture.messages().contains(
                 "Failed to run undo operation \"Execute\" for component org.example. Trying "
                 "again with arguments sh, -c, test \"$1\" = /opt/new, sh, /opt/new"),
             qPrintable(capture.messages().join('\n')));
}

void tst_ElevatedExecuteOperation::environment_data()
{
    QTest::addColumn<bool>("elevated");
    QTest::addColumn<QString>("expected");
    // The %1 stands for the test's own PATH, filled in when the output is compared. The elevated
    // row has no such mark, since its PATH must not depend on the caller's.
    QTest::newRow("plain") << false << QString("%1|/tmp/loader|from-table\n");
    QTest::newRow("elevated")
        << true << QString("/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin||from-table\n");
}

// Programs get the run's table of variables; an elevated one no loader variables and a fixed PATH.
void tst_ElevatedExecuteOperation::environment()
{
    QFETCH(bool, elevated);
    QFETCH(QString, expected);

    qputenv("LD_LIBRARY_PATH", "/tmp/loader");
    EnvironmentVariableOperation variable;
    variable.setArguments({"OMBRIX_EXECUTE_TEST", "from-table"});
    QVERIFY(variable.performOperation());

    ElevatedExecuteOperation operation;
    operation.setValue("admin", elevated);
    operation.setArguments({"/bin/sh", "-c", "echo \"$PATH|$LD_LIBRARY_PATH|$OMBRIX_EXECUTE_TEST\""});
    const Run result = run(&operation);
    // Both variables are taken back before the first check on the result, because a failing check
    // leaves the function at once and would leak them into later tests.
    QVERIFY(variable.undoOperation());
    qunsetenv("LD_LIBRARY_PATH");
    QVERIFY(result.result);
    QCOMPARE(result.output, expected.arg(QString::fromLocal8Bit(qgetenv("PATH"))));
}

void tst_ElevatedExecuteOperation::secretsMasked()
{
    PackageManagerCore core;
    core.setValue("ProxyPassword", "s3cr3t-value");
    ElevatedExecuteOperation operation(&core);
    // The script prints the password itself, so it could leak through the output as well as
    // through the logged arguments.
    operation.setArguments({"sh", "-c", "echo @ProxyPassword@; exit 4"});

    MessageCapture capture;
    const Run result = run(&operation);
    QVERIFY(!result.result);
    const QString logged = capture.messages().join('\n');
    // Without this check an empty log would pass the next one and prove nothing.
    QVERIFY2(logged.contains("started, arguments:"), qPrintable(logged));
    QVERIFY2(!logged.contains("s3cr3t-value"), qPrintable(logged));
    QVERIFY2(!result.output.contains("s3cr3t-value"), qPrintable(result.output));
}

void tst_ElevatedExecuteOperation::cancel_data()
{
    QTest::addColumn<bool>("ignoreTerminate");
    QTest::addColumn<bool>("onApplicationThread");
    QTest::newRow("terminated") << false << false;
    QTest::newRow("killed") << true << false;
    QTest::newRow("terminated, application thread") << false << true;
}

// Cancel from another thread while a pool thread waits for the program, or through the event loop
// that the application thread turns while it waits.
void tst_ElevatedExecuteOperation::cancel()
{
    QFETCH(bool, ignoreTerminate);
    QFETCH(bool, onApplicationThread);
    // The script prints only after its signal handling is set, so a cancel sent on that output
    // cannot come too early. The flush matters because Python buffers output to a pipe. The sleep
    // of 600 seconds outlasts the 60 second wait, so the program cannot end by itself in time.
    const QString script = QString("import signal, sys, time\n"
                                   "%1\n"
                                   "print('ready', flush=True)\n"
                                   "time.sleep(600)\n")
                               .arg(ignoreTerminate ? "signal.signal(signal.SIGTERM, signal.SIG_IGN)" : "");
    ElevatedExecuteOperation operation;
    operation.setArguments({"python3", "-c", script});

    // Starts as true so that the final check holds only if performOperation() itself returned
    // false.
    bool result = true;
    if (onApplicationThread) {
        // The queued call runs only when the event loop turns, which has to happen inside
        // performOperation(). If it did not, the script would sleep to its end and the operation
        // would succeed.
        connect(&operation, &ElevatedExecuteOperation::outputTextChanged, this,
                [&operation](const QString &) {
                    QMetaObject::invokeMethod(&operation, "cancelOperation", Qt::QueuedConnection);
                });
        result = operation.performOperation();
    } else {
        // The test object lives in the application thread, so an automatic connection would queue
        // a call from elsewhere. The direct one cancels in whichever thread emits the output.
        connect(
            &operation, &ElevatedExecuteOperation::outputTextChanged, this,
            [&operation](const QString &) { operation.cancelOperation(); }, Qt::DirectConnection);
        QThread *thread = QThread::create([&] { result = operation.performOperation(); });
        // Created before the thread starts, so that the signal cannot be missed.
        QSignalSpy finished(thread, &QThread::finished);
        thread->start();
        QVERIFY(finished.wait(60000));
        thread->wait();
        delete thread;
    }
    QVERIFY(!result);
    // A program ended by a signal counts as crashed, whether it was terminated or had to be
    // killed.
    QCOMPARE(operation.errorString(), QString("Program crashed: \"python3 -c %1\"").arg(script));
}

// Creates a QCoreApplication, which gives the waits and queued calls an event loop without needing
// a display.
QTEST_GUILESS_MAIN(tst_ElevatedExecuteOperation)

#include "tst_elevatedexecuteoperation.moc"
