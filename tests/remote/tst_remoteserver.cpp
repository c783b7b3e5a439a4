/*
 * Starts the real program as a server and compares, line by line, what a scripted client prints
 * after sending it raw packets. One server is started in initTestCase and shared by rawPackets,
 * connectionCap and shutdown, so each of them also checks that it survived. Qt Test runs the slots
 * in the order of their declaration, and shutdown has to follow the other two: it ends the server
 * and looks in its log for refusals that they caused. cannotServe starts a separate server for
 * each row.
 */
#include "helperfixture.h"

#include <QProcess>
#include <QtTest>

using namespace HelperFixture;

namespace {

// Also searched for in the servers' output, where it must not appear.
const QString Key = QStringLiteral("debug-key-of-the-test");
const QString DefaultReply
    = QStringLiteral("reply Reply 0000001800440065006600610075006c0074005200650070006c0079");
const QString True = QStringLiteral("reply Reply 01");

} // namespace

// The helper started directly as root in debug mode, driven over its socket by a raw client as an
// unprivileged user, and its refusals to serve.
class tst_RemoteServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rawPackets_data();
    void rawPackets();
    void connectionCap();
    void shutdown();
    void cannotServe_data();
    void cannotServe();

private:
    QString rawClient(uid_t user, const QString &scenario);

    // Declared before the process, so it is destroyed after it and the socket's directory outlives
    // the server.
    QTemporaryDir m_base;
    QString m_socket;
    QProcess m_server;
};

void tst_RemoteServer::initTestCase()
{
    // The invoking user of a debug helper is the owner of the socket's directory: nobody here.
    const QString directory = userDirectory(m_base, Nobody, 0755);
    QVERIFY(!directory.isEmpty());
    m_socket = directory + QStringLiteral("/socket");
    // Both output channels go into one log, which shutdown reads as a whole.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Settings of the user scope that a request may name stay in the test's directory.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_base.filePath(QStringLiteral("config")));
    m_server.setProcessEnvironment(environment);
    m_server.start(QStringLiteral(OMBRIX_BASE_BINARY),
                   {QStringLiteral("--start-server"), QStringLiteral("DEBUG,%1,%2").arg(m_socket, Key)});
    // Ends as soon as the socket appears or the server has stopped, so a failed start is reported
    // at once with its output instead of after 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(m_socket).exists() || m_server.state() == QProcess::NotRunning, 60000);
    QVERIFY2(m_server.state() == QProcess::Running, m_server.readAll().constData());
}

void tst_RemoteServer::cleanupTestCase()
{
    // Nothing is left to do after a successful shutdown test; this catches runs in which an
    // earlier test failed. Waiting keeps the QProcess from being destroyed while its program still
    // runs.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

// Runs one scenario of the client script as the given user and returns its standard output. The
// trimming removes the last line break, so that splitting the text into lines gives no empty
// element at the end.
QString tst_RemoteServer::rawClient(uid_t user, const QString &scenario)
{
    QProcess client;
    // The script's error messages go to the test's own error output and do not mix with the lines
    // that are compared.
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(&client, asUser(user, {python(), QStringLiteral(OMBRIX_RAW_CLIENT), m_socket, Key, scenario}));
    // The text returned on a time-out equals no expected output, so the calling test fails with a
    // readable reason.
    if (!client.waitForFinished(120000))
        return QStringLiteral("client hangs");
    return QString::fromUtf8(client.readAllStandardOutput()).trimmed();
}

void tst_RemoteServer::rawPackets_data()
{
    QTest::addColumn<uint>("user");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("output");

    // The last line of a scenario tells whether the server closed the connection or kept it.
    const QString closed = QStringLiteral("closed");
    const QString open = QStringLiteral("open");
    // Before the key: closed without a word, a wrong key too.
    QTest::newRow("request") << uint(Nobody) << "request" << QStringList {closed};
    QTest::newRow("shutdown") << uint(Nobody) << "shutdown-unauthorized" << QStringList {closed};
    QTest::newRow("wrong key") << uint(Nobody) << "wrong-key" << QStringList {closed};
    QTest::newRow("negative length") << uint(Nobody) << "negative-length" << QStringList {closed};
    QTest::newRow("length 0x7fffffff") << uint(Nobody) << "huge-length" << QStringList {closed};
    QTest::newRow("above 4 KiB") << uint(Nobody) << "oversized" << QStringList {closed};
    QTest::newRow("idle past the time-out") << uint(Nobody) << "idle" << QStringList {closed};
    // The same scenario succeeds for nobody in a row below, so it is the user that decides here
    // and not what is sent.
    QTest::newRow("another user") << uint(Daemon) << "authorize" << QStringList {closed};
    // After the key: one reply per request.
    QTest::newRow("key") << uint(Nobody) << "authorize" << QStringList {True, open};
    // Root is accepted besides the owner of the socket's directory.
    QTest::newRow("root") << 0u << "authorize" << QStringList {True, open};
    // An unknown type still gets a reply and leaves the connection open, so requests and replies
    // stay in step.
    QTest::newRow("unknown type") << uint(Nobody) << "unknown-create"
                                  << QStringList {True, DefaultReply, open};
    QTest::newRow("request before create")
        << uint(Nobody) << "before-create" << QStringList {True, DefaultReply, DefaultReply, open};
    // The served process answers readAll with its (empty, null) output.
    QTest::newRow("one reply each") << uint(Nobody) << "one-reply-each"
                                    << QStringList {True,
                                                    DefaultReply,
                                                    DefaultReply,
                                                    DefaultReply,
                                                    QStringLiteral("reply Reply ffffffff"),
                                                    True,
                                                    open};
    // A value out of its range is refused before it reaches Qt; the connection goes on.
    const QString error = QStringLiteral("reply Error");
    QTest::newRow("negative read channel")
        << uint(Nobody) << "read-channel"
        << QStringList {True, DefaultReply, error, QStringLiteral("reply Reply ffffffff"), open};
    // Measured at run time, so the script can be edited without touching this table. One arg call
    // fills both places: with 5000 bytes the line is "read 5000 5000".
    const QString size = QString::number(QFileInfo(QStringLiteral(OMBRIX_RAW_CLIENT)).size());
    QTest::newRow("read larger than the file")
        << uint(Nobody) << "large-read"
        << QStringList {True, DefaultReply, DefaultReply, True, QStringLiteral("read %1 %1").arg(size), open};
    QTest::newRow("settings format 1000")
        << uint(Nobody) << "settings-format" << QStringList {True, error, DefaultReply, open};
    QTest::newRow("settings scope -1")
        << uint(Nobody) << "settings-scope" << QStringList {True, error, DefaultReply, open};
    // The refused request is answered by one error, and the three requests after it are served as
    // usual.
    QTest::newRow("application name with NUL")
        << uint(Nobody) << "settings-nul"
        << QStringList {True, error, DefaultReply, DefaultReply, DefaultReply, open};
    QTest::newRow("list of 0xffffffff strings")
        << uint(Nobody) << "list-count"
        << QStringList {True, DefaultReply, error, QStringLiteral("reply Reply ffffffff"), open};
    QTest::newRow("application name with a slash")
        << uint(Nobody) << "settings-slash" << QStringList {True, error, DefaultReply, open};
}

void tst_RemoteServer::rawPackets()
{
    QFETCH(uint, user);
    QFETCH(QString, scenario);
    QFETCH(QStringList, output);

    // The whole list is compared, so a missing, additional or misplaced reply fails the row.
    QCOMPARE(rawClient(user, scenario).split(QLatin1Char('\n')), output);
    // The helper goes on serving others.
    QCOMPARE(rawClient(Nobody, QStringLiteral("authorize")), QStringLiteral("reply Reply 01\nopen"));
    // A crash caused by the packet would show here even if the client had already received its
    // lines.
    QCOMPARE(m_server.state(), QProcess::Running);
}

// At most 32 connections at once; the next one is closed unserved, and served again once one ended.
void tst_RemoteServer::connectionCap()
{
    QCOMPARE(rawClient(Nobody, QStringLiteral("crowd")).split(QLatin1Char('\n')),
             QStringList({QStringLiteral("served 32"), QStringLiteral("served after one ended")}));
    // A new client after the crowd shows that the ended connections gave their places back.
    QCOMPARE(rawClient(Nobody, QStringLiteral("authorize")), QStringLiteral("reply Reply 01\nopen"));
    QCOMPARE(m_server.state(), QProcess::Running);
}

void tst_RemoteServer::shutdown()
{
    // The first reply accepts the key and the second the shutdown; only then is the connection
    // closed. An unauthorized shutdown in rawPackets gets no reply at all.
    QCOMPARE(rawClient(Nobody, QStringLiteral("shutdown")).split(QLatin1Char('\n')),
             QStringList({True, True, QStringLiteral("closed")}));
    QVERIFY(m_server.waitForFinished(60000));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(m_server.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_server.exitCode(), 0);
    const QByteArray log = m_server.readAll();
    // These two messages come from rows of rawPackets, the wrong key and the other user. Running
    // this test alone leaves them out of the log.
    QVERIFY2(log.contains("Authorization failed."), log.constData());
    QVERIFY2(log.contains("Refused a connection of user 1"), log.constData());
    QVERIFY2(!log.contains(Key.toUtf8()), log.constData());
}

// A helper that cannot serve says so on "obx.server" and ends with 1 at once.
void tst_RemoteServer::cannotServe_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("occupant"); // "directory" at the socket path, or its directory "missing"
    QTest::addColumn<uint>("directoryMode");
    QTest::addColumn<QString>("message");

    QTest::newRow("socket path taken") << "DEBUG"
                                       << "directory" << 0755u << "Cannot listen on";
    QTest::newRow("socket directory missing") << "DEBUG"
                                              << "missing" << 0755u << "is not a directory";
    QTest::newRow("production, shared directory") << "PRODUCTION"
                                                  << "" << 0755u << "";
    // Mode 0700 rules out the shared directory of the row above as the cause, so the occupied path
    // is what stops the server.
    QTest::newRow("production, socket path taken") << "PRODUCTION"
                                                   << "directory" << 0700u << "";
}

void tst_RemoteServer::cannotServe()
{
    QFETCH(QString, mode);
    QFETCH(QString, occupant);
    QFETCH(uint, directoryMode);
    QFETCH(QString, message);

    QTemporaryDir base;
    QString directory = userDirectory(base, 0, mode_t(directoryMode));
    QVERIFY(!directory.isEmpty());
    // Only the name is extended and nothing is created, so the parent of the socket does not
    // exist.
    if (occupant == QLatin1String("missing"))
        directory += QStringLiteral("/missing");
    const QString socket = directory + QStringLiteral("/socket");
    // A directory that is not empty can be removed neither by unlink nor by rmdir, so the server
    // cannot clear the path before it listens.
    if (occupant == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(socket + QStringLiteral("/taken")));

    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    const bool production = mode == QLatin1String("PRODUCTION");
    server.start(QStringLiteral(OMBRIX_BASE_BINARY),
                 {QStringLiteral("--start-server"),
                  production ? QStringLiteral("PRODUCTION,%1").arg(socket)
                             : QStringLiteral("DEBUG,%1,%2").arg(socket, Key)});
    // In production mode the key is sent as one line on standard input; only debug mode takes it
    // as part of the argument.
    if (production)
        server.write(Key.toUtf8() + '\n');
    // Gives the server the end of its input after the data already written, so it cannot wait for
    // more.
    server.closeWriteChannel();
    QVERIFY(server.waitForFinished(60000));
    // A production helper detaches first; its first instance ends with the child's result.
    QCOMPARE(server.exitCode(), 1);
    const QByteArray log = server.readAll();
    QVERIFY2(log.contains(message.toUtf8()), log.constData());
    QVERIFY2(!log.contains(Key.toUtf8()), log.constData());
    // The path is unique to this row's temporary directory, so the search finds only its own
    // processes. A detached child is not covered by waitForFinished and may take a moment to go.
    QTRY_VERIFY_WITH_TIMEOUT(processesWithArgument(socket).isEmpty(), 30000);
}

QTEST_GUILESS_MAIN(tst_RemoteServer)
#include "tst_remoteserver.moc"
