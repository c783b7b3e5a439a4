/*
 * Runs ConsumeOutputOperation against real child processes and checks what lands in the installer
 * value named by its first argument. The data slots supply rows of commands, and each test method
 * runs one row through a fresh core and a fresh operation. Where the value matters it is first set
 * to "before", so the checks can tell a value that was cleared from one that was never touched: a
 * probe without output clears it, while a failed operation must leave it alone. Log text is read
 * through MessageCapture, error text from the operation itself.
 */
#include "consumeoutputoperation.h"
#include "packagemanagercore.h"
#include "testhelpers.h"
#include "testoperation.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Ombrix;

class tst_ConsumeOutputOperation : public QObject
{
    Q_OBJECT

private slots:
    void storesTrimmedOutput();
    void noOutput_data();
    void noOutput();
    void failures_data();
    void failures();
};

void tst_ConsumeOutputOperation::storesTrimmedOutput()
{
    PackageManagerCore core;
    ConsumeOutputOperation operation(&core);
    // The argument after the script becomes $0 and "1.2.3" becomes $1, so the shell prints two
    // spaces, 1.2.3 and a newline. Both ends have to be trimmed for the comparison below to hold.
    operation.setArguments({"Version", "sh", "-c", "printf '  %s\\n' \"$1\"", "sh", "1.2.3"});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(core.value("Version"), QString("1.2.3"));

    // A value changed after perform must survive undo, which neither clears it nor puts an older
    // one back.
    core.setValue("Version", "kept");
    QVERIFY(operation.undoOperation());
    QCOMPARE(core.value("Version"), QString("kept"));
}

void tst_ConsumeOutputOperation::noOutput_data()
{
    QTest::addColumn<QStringList>("command"); // %1 a file the program may append to
    QTest::addColumn<int>("attempts"); // lines in that file, -1: not looked at
    QTest::addColumn<QString>("warning");

    // A program that prints nothing is started again: three lines in the counter file stand for
    // three runs before the operation gives up.
    QTest::newRow("prints nothing") << QStringList {"sh", "-c", "echo run >> %1"} << 3
                                    << "Cannot get any query output from executable \"sh\": no output";
    QTest::newRow("cannot start") << QStringList {"/nonexistent/probe"} << -1
                                  << "Cannot get any query output from executable \"/nonexistent/probe\": ";
    // The sleep outlasts the 10000 ms named in the warning. With exec it takes over the shell's
    // own process, so ending that process leaves no separate sleep running.
    QTest::newRow("time-out")
        << QStringList {"sh", "-c", "echo run >> %1; exec sleep 30"} << 3
        << "Cannot get any query output from executable \"sh\": no result within 10000 ms";
}

// A probe that yields nothing succeeds with an empty variable, but says so in the log.
void tst_ConsumeOutputOperation::noOutput()
{
    QFETCH(QStringList, command);
    QFETCH(int, attempts);
    QFETCH(QString, warning);

    QTemporaryDir dir;
    const QString counter = dir.filePath("attempts");
    // Arguments without %1 come back unchanged, but Qt logs a warning for them, so this runs
    // before the message capture starts.
    for (QString &argument : command)
        argument = argument.arg(counter);

    PackageManagerCore core;
    core.setValue("Probe", "before");
    ConsumeOutputOperation operation(&core);
    operation.setArguments(QStringList {"Probe"} + command);
    MessageCapture capture;
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(core.value("Probe"), QString());
    const QStringList messages = capture.messages();
    // Only the start of a message is compared, because the reason after the colon comes from the
    // system when a program cannot start.
    QVERIFY2(std::any_of(messages.cbegin(), messages.cend(),
                         [&warning](const QString &message) { return message.startsWith(warning); }),
             qPrintable(messages.join('\n')));
    if (attempts >= 0)
        QCOMPARE(readAll(counter).count('\n'), attempts);
}

void tst_ConsumeOutputOperation::failures_data()
{
    QTest::addColumn<bool>("withCore");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");

    // The shell prints first and then kills itself through its own process id. What a crashed
    // program printed must not reach the value.
    QTest::newRow("crash") << true << QStringList {"Probe", "sh", "-c", "echo partial; kill -SEGV $$"}
                           << int(Operation::OperationError) << "Failed to run command: \"sh\": ";
    QTest::newRow("empty key")
        << true << QStringList {"", "/usr/bin/true"} << int(Operation::OperationError)
        << "Cannot save the output of \"/usr/bin/true\" to an empty installer key value.";
    QTest::newRow("no core") << false << QStringList {"Probe", "true"} << int(Operation::OperationError)
                             << "Needed installer object in ConsumeOutput operation is empty.";
    QTest::newRow("one argument")
        << true << QStringList {"Probe"} << int(Operation::InvalidArguments)
        << "Invalid arguments in ConsumeOutput: 1 arguments given, at least 2 arguments "
           "expected in the form: <to be saved installer key name> <executable> "
           "[argument1] [argument2] [...].";
}

void tst_ConsumeOutputOperation::failures()
{
    QFETCH(bool, withCore);
    QFETCH(QStringList, arguments);
    QFETCH(int, error);
    QFETCH(QString, text);

    PackageManagerCore core;
    core.setValue("Probe", "before");
    // The core exists even in the row that passes null, so the value can be checked the same way
    // for every row.
    ConsumeOutputOperation operation(withCore ? &core : nullptr);
    operation.setArguments(arguments);
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), error);
    QVERIFY2(operation.errorString().startsWith(text), qPrintable(operation.errorString()));
    QCOMPARE(core.value("Probe"), QString("before"));
}

QTEST_GUILESS_MAIN(tst_ConsumeOutputOperation)

#include "tst_consumeoutputoperation.moc"
