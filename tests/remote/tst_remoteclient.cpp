#include "errors.h"
#include "helperfixture.h"
#include "privilegedroad.h"
#include "remoteclient.h"
#include "remoteobject.h"

#include <QProcess>
#include <QtTest>

using namespace HelperFixture;
using namespace Ombrix;

namespace {

const QString Key = QStringLiteral("{4f1c2d8e-key-of-the-client-test}");

// A remote object whose requests the test sends by hand.
class TestObject : public RemoteObject
{
public:
    TestObject()
        : RemoteObject(QStringLiteral("QSettings"))
    { }
    ~TestObject() override = default;

    using RemoteObject::callRemoteMethod;
    using RemoteObject::connectToServer;
};

QString withPolkit()
{
    return QStringLiteral(OMBRIX_WITH_POLKIT);
}

} // namespace

// The client: its requests against a stand-in helper, and the production road through a real pkexec
// as an unprivileged user.
class tst_RemoteClient : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void requests();
    void helperKilledMidReply();
    void production();
    void refused_data();
    void refused();
    void idleHelperEnds();

private:
    void startStandIn();

    QTemporaryDir m_dir;
    QProcess m_fake;
    QString m_socket;
};

// A stand-in helper and a debug client that knows it.
void tst_RemoteClient::startStandIn()
{
    m_socket = m_dir.filePath(QStringLiteral("socket"));
    QFile::remove(m_socket);
    m_fake.start(python(), {QStringLiteral(OMBRIX_FAKE_SERVER), m_socket});
    QTRY_VERIFY_WITH_TIMEOUT(m_fake.canReadLine(), 30000);
    QCOMPARE(m_fake.readLine(), QByteArray("listening\n"));
    RemoteClient::instance()->init(m_socket, Key, Protocol::Mode::Debug, Protocol::StartAs::User);
}

void tst_RemoteClient::cleanup()
{
    RemoteClient::destroy();
    if (m_fake.state() != QProcess::NotRunning) {
        m_fake.kill();
        m_fake.waitForFinished();
    }
}

void tst_RemoteClient::requests()
{
    startStandIn();
    TestObject object;
    QVERIFY(!object.connectToServer()); // inactive: nothing is sent
    RemoteClient::instance()->setActive(true);
    QVERIFY(RemoteClient::instance()->isActive());
    QVERIFY(object.connectToServer());
    QVERIFY(object.connectToServer());
    QCOMPARE(object.callRemoteMethod<QString>(QStringLiteral("QSettings::sync")), QString("DefaultReply"));
    QByteArray requests;
    QTRY_COMPARE(requests += m_fake.readAllStandardOutput(),
                 QByteArray("Authorize\nCreate\nQSettings::sync\n"));
}

void tst_RemoteClient::helperKilledMidReply()
{
    startStandIn();
    RemoteClient::instance()->setActive(true);
    TestObject object;
    QVERIFY(object.connectToServer());
    // The stand-in sends three bytes of the reply and dies of SIGKILL.
    QString error;
    try {
        object.callRemoteMethod<QString>(QStringLiteral("Test::half"));
    } catch (const Error &e) {
        error = e.messageText();
    }
    QVERIFY2(error.startsWith("Cannot read all data after sending command: Test::half. Bytes expected: 0, "
                              "Bytes received: 3. Error: "),
             qPrintable(error));
}

// An unprivileged run gains the rights through the helper that pkexec starts as root, and drops them;
// the end of the run shuts the helper down. The key shows in no process's arguments or environment
// and in no log.
void tst_RemoteClient::production()
{
    OMBRIX_REQUIRE(PrivilegedRoad::missingPkexec(withPolkit()));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(withPolkit(),
              {QStringLiteral("nobody"), QStringLiteral("runuser"), QStringLiteral("-u"),
               QStringLiteral("nobody"), QStringLiteral("--"), QStringLiteral(OMBRIX_HELPER_DRIVER),
               QStringLiteral("gain"), QStringLiteral("{socket-of-the-run}")});
    run.write(Key.toUtf8() + '\n');
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT(
        (log += run.readAll()).contains("socket ") || run.state() == QProcess::NotRunning, 120000);
    QVERIFY2(log.contains("gained 1\nactive 1\n"), log.constData());
    const QString socket = QString::fromUtf8(log.mid(log.indexOf("socket ") + 7).split('\n').first());
    QVERIFY2(socket.endsWith("/{socket-of-the-run}"), qPrintable(socket));

    const QList<qint64> helpers = processesWithArgument(socket);
    QCOMPARE(helpers.size(), 1);
    QCOMPARE(processUser(helpers.first()), 0u);
    QCOMPARE(processesShowing(Key.toUtf8()), QStringList());
    QCOMPARE(QFileInfo(QFileInfo(socket).path()).permissions() & 0x0077, QFileDevice::Permissions());

    run.write("go\n");
    QVERIFY(run.waitForFinished(120000));
    log += run.readAll();
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(log.contains("active 0\nsocket directory left 0\n"), log.constData());
    QVERIFY2(!log.contains(Key.toUtf8()), log.constData());
    QTRY_VERIFY_WITH_TIMEOUT(processesWithArgument(socket).isEmpty(), 30000);
}

void tst_RemoteClient::refused_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("attempts"); // of pkexec

    const QString disabled
        = "Cannot get authorization that is needed for continuing the installation.\n\nPlease start the "
          "setup program as a user with the appropriate rights,\nor accept the elevation of access rights "
          "if being asked.";
    QTest::newRow("fallback disabled") << "refused" << disabled << 1;
    QTest::newRow("fallback allowed")
        << "refused-fallback"
        << "Cannot get authorization that is needed for continuing the "
           "installation.\n Either abort the installation or use the fallback solution by "
           "running\n\n" OMBRIX_HELPER_DRIVER " --start-server PRODUCTION,/"
        << 1;
    // Retry asks pkexec again; automatic answers retry five times, then the box's default, Abort.
    QTest::newRow("fallback disabled, Retry") << "refused-retry" << disabled << 6;
}

// pkexec says no: its output is shown, then the box; after Abort the rights are not had.
void tst_RemoteClient::refused()
{
    QFETCH(QString, scenario);
    QFETCH(QString, box);
    QFETCH(int, attempts);
    OMBRIX_REQUIRE(PrivilegedRoad::missingPkexec(withPolkit()));
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(withPolkit(),
              {QStringLiteral("--deny"), QStringLiteral("nobody"), QStringLiteral("runuser"),
               QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--"),
               QStringLiteral(OMBRIX_HELPER_DRIVER), scenario, QStringLiteral("socket")});
    run.write(Key.toUtf8() + '\n');
    run.closeWriteChannel();
    QVERIFY(run.waitForFinished(120000));
    const QString log = QString::fromUtf8(run.readAll());
    QCOMPARE(log.count(QLatin1String("Not authorized")), attempts);
    // The box says its text once, as an error, and names its answers on a line of its own.
    QCOMPARE(log.count("AuthorizationError : Cannot get authorization. : "), attempts);
    QCOMPARE(log.count(box), attempts);
    QVERIFY2(log.contains("error Error while elevating access rights."), qPrintable(log));
    QVERIFY2(!log.contains(Key), qPrintable(log));
}

// A production helper that no client authorizes with ends by itself after 30 seconds.
void tst_RemoteClient::idleHelperEnds()
{
    OMBRIX_REQUIRE(PrivilegedRoad::missingRoot("the helper's socket lies in a directory of root's"));
    QTemporaryDir base;
    const QString directory = userDirectory(base, 0, 0700);
    const QString socket = directory + QStringLiteral("/socket");
    QProcess helper;
    helper.start(QStringLiteral(OMBRIX_BASE_BINARY),
                 {QStringLiteral("--start-server"), QStringLiteral("PRODUCTION,") + socket});
    helper.write(Key.toUtf8() + '\n');
    helper.closeWriteChannel();
    QVERIFY2(helper.waitForFinished(60000), qPrintable(helper.errorString()));
    QVERIFY2(helper.exitCode() == 0, helper.readAll().constData()); // the detached helper listens
    QVERIFY(QFileInfo(socket).exists());
    QCOMPARE(processesWithArgument(socket).size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(processesWithArgument(socket).isEmpty(), 90000);
    QVERIFY(!QFileInfo(socket).exists());
}

QTEST_GUILESS_MAIN(tst_RemoteClient)
#include "tst_remoteclient.moc"
