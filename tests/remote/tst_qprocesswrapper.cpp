#include "elevatedexecuteoperation.h"
#include "errors.h"
#include "qprocesswrapper.h"
#include "servicefixture.h"

#include <QtTest>

using namespace Ombrix;
using namespace ServiceFixture;

namespace {

const QString Key = QStringLiteral("key-of-the-process-test");
const QString Shell = QStringLiteral("/bin/sh");

} // namespace

// Programs run locally and by a helper as root, with their signals relayed to the caller.
class tst_QProcessWrapper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void exitCode_data();
    void exitCode();
    void noShell_data();
    void noShell();
    void cleanEnvironment();
    void detachedStartFails();
    void cancelFinished_data();
    void cancelFinished();
    void outputFromDirectSlot();
    void helperKilledDuringWait();
    void executeOperation();

private:
    std::unique_ptr<Helper> m_helper;
};

void tst_QProcessWrapper::init()
{
    m_helper.reset();
    if (QByteArray(QTest::currentDataTag()).startsWith("local"))
        return;
    m_helper = std::make_unique<Helper>(Key);
    QVERIFY(m_helper->start());
}

void tst_QProcessWrapper::cleanup()
{
    m_helper.reset();
}

void tst_QProcessWrapper::exitCode_data()
{
    QTest::addColumn<bool>("remote");
    QTest::newRow("local") << false;
    QTest::newRow("helper") << true;
}

// A program that ends with code 3 reports the same through the wrapper on both sides.
void tst_QProcessWrapper::exitCode()
{
    QFETCH(bool, remote);
    QProcessWrapper process;
    QSignalSpy finished(&process, &QProcessWrapper::finished);
    QSignalSpy started(&process, &QProcessWrapper::started);
    process.start(Shell, {QStringLiteral("-c"), QStringLiteral("exit 3")});
    QCOMPARE(process.isConnectedToServer(), remote);
    QVERIFY(finished.wait(30000) || finished.count() == 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 3);
    QCOMPARE(finished.first().at(1).value<QProcess::ExitStatus>(), QProcess::NormalExit);
    QCOMPARE(started.count(), 1);
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(process.state(), QProcess::NotRunning);
}

void tst_QProcessWrapper::noShell_data()
{
    exitCode_data();
}

// A program string with a blank and no arguments names one program: it is not split into words.
void tst_QProcessWrapper::noShell()
{
    QFETCH(bool, remote);
    QProcessWrapper process;
    process.start(QStringLiteral("/bin/echo hello"));
    QCOMPARE(process.isConnectedToServer(), remote);
    QVERIFY(!process.waitForStarted(30000));
    QCOMPARE(process.readAll(), QByteArray());
}

// The helper starts programs without the loader's variables and with a fixed search path.
void tst_QProcessWrapper::cleanEnvironment()
{
    QProcessWrapper process;
    process.setEnvironment({QStringLiteral("LD_PRELOAD=/tmp/evil.so"), QStringLiteral("PATH=/tmp/evil"),
                            QStringLiteral("VALUE=kept")});
    QVERIFY(process.isConnectedToServer());
    process.start(Shell, {QStringLiteral("-c"), QStringLiteral("echo \"$LD_PRELOAD|$VALUE|$PATH\"")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(),
             QByteArray("|kept|/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin\n"));
}

void tst_QProcessWrapper::detachedStartFails()
{
    qint64 pid = 0;
    QVERIFY(
        !QProcessWrapper::startDetached(QStringLiteral("/nonexistent/program"), {}, QDir::rootPath(), &pid));
    QCOMPARE(pid, qint64(-1));
    pid = 0;
    QVERIFY(QProcessWrapper::startDetached(Shell, {QStringLiteral("-c"), QStringLiteral("exit 0")},
                                           QDir::rootPath(), &pid));
    QVERIFY(pid > 0);
}

void tst_QProcessWrapper::cancelFinished_data()
{
    exitCode_data();
}

// Cancelling a program that already ended leaves its result alone and does not wait.
void tst_QProcessWrapper::cancelFinished()
{
    QFETCH(bool, remote);
    QProcessWrapper process;
    process.start(Shell, {QStringLiteral("-c"), QStringLiteral("exit 3")});
    QCOMPARE(process.isConnectedToServer(), remote);
    QVERIFY(process.waitForFinished(30000));
    process.cancel();
    QCOMPARE(process.state(), QProcess::NotRunning);
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
}

// A slot connected directly to readyRead reads the output through the wrapper while the signal is
// delivered by the poll: the poll must not hold the connection's lock then.
void tst_QProcessWrapper::outputFromDirectSlot()
{
    QProcessWrapper process;
    QByteArray output;
    connect(
        &process, &QProcessWrapper::readyRead, this, [&process, &output] { output += process.readAll(); },
        Qt::DirectConnection);
    QSignalSpy finished(&process, &QProcessWrapper::finished);
    process.start(Shell, {QStringLiteral("-c"), QStringLiteral("echo first; read line; echo \"$line\"")});
    QVERIFY(process.isConnectedToServer());
    QTRY_COMPARE_WITH_TIMEOUT(output, QByteArray("first\n"), 30000);
    QCOMPARE(process.write("second\n"), qint64(7));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(output, QByteArray("first\nsecond\n"), 30000);
}

// A helper that dies while a caller waits for its program ends the wait with the client's error, at
// once: the served program kills the helper, its parent, when told to.
void tst_QProcessWrapper::helperKilledDuringWait()
{
    QProcessWrapper process;
    process.start(Shell, {QStringLiteral("-c"), QStringLiteral("read line; kill -9 $PPID")});
    QVERIFY(process.waitForStarted(30000));
    QCOMPARE(process.write("go\n"), qint64(3));
    QString error;
    try {
        process.waitForFinished(-1);
    } catch (const Error &e) {
        error = e.messageText();
    }
    QVERIFY2(error.startsWith(QLatin1String("Cannot read all data after sending command: "
                                            "QProcess::waitForFinished.")),
             qPrintable(error));
}

// The Execute operation of an unprivileged run runs its program as root through the helper, and its
// output reaches the operation; a helper that dies fails the step instead of hanging.
void tst_QProcessWrapper::executeOperation()
{
    AsNobody nobody;
    QVERIFY(nobody.isOk());
    ElevatedExecuteOperation operation;
    QStringList output;
    connect(&operation, &ElevatedExecuteOperation::outputTextChanged, this,
            [&output](const QString &text) { output.append(text); });
    operation.setArguments({Shell, QStringLiteral("-c"), QStringLiteral("id -u")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(output.join(QString()), QStringLiteral("0\n"));
    QCOMPARE(operation.value(QStringLiteral("ExitCode")).toInt(), 0);

    operation.setArguments({Shell, QStringLiteral("-c"), QStringLiteral("kill -9 $PPID")});
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.errorString(), QStringLiteral("Program crashed: \"%1 -c kill -9 $PPID\"").arg(Shell));
}

QTEST_GUILESS_MAIN(tst_QProcessWrapper)

#include "tst_qprocesswrapper.moc"
