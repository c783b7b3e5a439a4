#include "../payload/archivetestutils.h"
#include "errors.h"
#include "extractarchiveoperation.h"
#include "helperfixture.h"
#include "libarchivewrapper_p.h"
#include "packagemanagercore.h"
#include "privilegedroad.h"
#include "remotearchiveconnection.h"
#include "remoteclient.h"

#include <QProcess>
#include <QtTest>

#include <atomic>

#include <signal.h>
#include <sys/stat.h>

using namespace ArchiveTest;
using namespace HelperFixture;
using namespace Ombrix;

namespace {

const QString Key = QStringLiteral("debug-key-of-the-archive-test");
const QString Poll = QStringLiteral("GetAbstractArchiveSignals");

// The helper connection of an archive object, with a record of what it sends.
class RecordingConnection : public ArchiveHelperConnection
{
public:
    bool connectToServer() override { return real.connectToServer(); }
    bool isConnectedToServer() const override { return real.isConnectedToServer(); }
    QByteArray sendCommand(const QString &command, const QByteArray &arguments) override
    {
        if (command != Poll || commands.isEmpty() || commands.last() != Poll)
            commands << command; // one entry for a run of polls
        if (command == QLatin1String("AbstractArchive::setFilePosition")) {
            QDataStream stream(arguments);
            qint64 position = 0;
            stream >> position;
            positions << position;
        }
        return real.sendCommand(command, arguments);
    }

    // The commands that hand over the archive's bytes, in order.
    QStringList dataCommands() const
    {
        QStringList found;
        for (const QString &command : commands) {
            if (command.endsWith(QLatin1String("addDataBlock"))
                || command.endsWith(QLatin1String("setClientDataAtEnd"))) {
                found << command.mid(command.indexOf(QLatin1String("::")) + 2);
            }
        }
        return found;
    }

    RemoteArchiveConnection real;
    QStringList commands;
    QList<qint64> positions;
};

// A request sent by hand on a connection of its own.
class RawArchiveObject : public RemoteObject
{
public:
    RawArchiveObject()
        : RemoteObject(QStringLiteral("AbstractArchive"))
    { }
    ~RawArchiveObject() override = default;

    using RemoteObject::callRemoteMethod;
    using RemoteObject::connectToServer;
};

// Starts a debug helper as root; true once it listens.
bool startHelper(QProcess *helper, const QString &socket)
{
    helper->setProcessChannelMode(QProcess::ForwardedChannels);
    helper->start(QStringLiteral(OMBRIX_BASE_BINARY),
                  {QStringLiteral("--start-server"), QStringLiteral("DEBUG,%1,%2").arg(socket, Key)});
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(socket) && helper->state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(50);
    return helper->state() == QProcess::Running && QFileInfo::exists(socket);
}

void stopHelper(QProcess *helper)
{
    if (helper->state() != QProcess::NotRunning) {
        helper->kill();
        helper->waitForFinished();
    }
}

// Members of 100 KiB each: more data blocks than members fit into one.
const char ManyMembersScript[] = R"(
import io, os, sys, tarfile
with tarfile.open(sys.argv[1], 'w') as t:
    for i in range(40):
        data = os.urandom(100 * 1024)
        info = tarfile.TarInfo('m/%02d.bin' % i)
        info.size = len(data)
        t.addfile(info, io.BytesIO(data))
)";

// An archive of exactly one data block: one member that fills it, without the end-of-archive
// blocks, so that the reader asks for more.
const char OneBlockScript[] = R"(
import io, os, sys, tarfile
with tarfile.open(sys.argv[1], 'w', format=tarfile.USTAR_FORMAT) as t:
    data = b'x' * (1048576 - 512)
    info = tarfile.TarInfo('top/data.bin')
    info.size = len(data)
    t.addfile(info, io.BytesIO(data))
os.truncate(sys.argv[1], 1048576)
)";

uint ownerOf(const QString &path)
{
    struct stat st;
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_uid;
}

} // namespace

// The archive service of the privileged helper: the helper started directly as root, clients in this
// process (as root) and as the unprivileged user nobody.
class tst_RemoteArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void requests();
    void extraction_data();
    void extraction();
    void seekAnswers();
    void cancel();
    void helperKilledMidExtraction();
    void operationRollsBackWhenHelperDies();
    void unprivilegedClientMatchesRoot_data();
    void unprivilegedClientMatchesRoot();

private:
    QString fixture(const QString &name) const { return m_fixtures + QLatin1Char('/') + name; }

    QTemporaryDir m_base;
    QString m_fixtures; // readable by nobody
    QString m_source;
    QString m_socket;
    QProcess m_helper;
};

void tst_RemoteArchive::initTestCase()
{
    if (QStandardPaths::findExecutable("bsdtar").isEmpty())
        QSKIP("bsdtar is needed to make the fixtures");
    // The invoking user of a debug helper is the owner of the socket's directory: nobody here.
    const QString directory = userDirectory(m_base, Nobody, 0755);
    QVERIFY(!directory.isEmpty());
    m_socket = directory + QStringLiteral("/socket");
    m_fixtures = m_base.filePath("fixtures");
    m_source = m_base.filePath("source");
    makeSourceTree(m_source);
    QVERIFY(QDir().mkpath(m_fixtures));
    QVERIFY(makeReferenceArchives(m_fixtures, m_source));
    // Owners that root's own extraction would restore.
    QVERIFY(run("bsdtar",
                {"-c", "-z", "-f", fixture("owned.tar.gz"), "--uid", "4242", "--gid", "4242", "-C", m_source,
                 "top"}));
    QVERIFY(run(python(), {"-c", OneBlockScript, fixture("onemib.tar")}));
    QCOMPARE(QFileInfo(fixture("onemib.tar")).size(), qint64(1048576));
    QVERIFY(run(python(), {"-c", ManyMembersScript, fixture("many.tar")}));
    QVERIFY(startHelper(&m_helper, m_socket));
}

void tst_RemoteArchive::cleanupTestCase()
{
    stopHelper(&m_helper);
}

void tst_RemoteArchive::init()
{
    RemoteClient::instance()->init(m_socket, Key, Protocol::Mode::Debug, Protocol::StartAs::User);
    RemoteClient::instance()->setActive(true);
}

void tst_RemoteArchive::cleanup()
{
    RemoteClient::destroy();
}

// The helper side of the protocol: a poll with nothing queued, an unknown command, the status before
// any extraction.
void tst_RemoteArchive::requests()
{
    RawArchiveObject object;
    QVERIFY(object.connectToServer());
    QCOMPARE(object.callRemoteMethod<QVariantList>(Poll), QVariantList());
    QCOMPARE(object.callRemoteMethod<QVariantList>(Poll), QVariantList());
    QCOMPARE(object.callRemoteMethod<QString>(QStringLiteral("AbstractArchive::bogus")),
             QStringLiteral("DefaultReply"));
    QVERIFY(object.callRemoteMethod<qint32>(QStringLiteral("AbstractArchive::workerStatus")) != 0);
}

void tst_RemoteArchive::extraction_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("source"); // the tree the archive holds
    QTest::newRow("tar.gz") << "reference.tar.gz"
                            << "";
    QTest::newRow("7z, with seeks") << "reference.7z"
                                    << "";
    QTest::newRow("exactly one block") << "onemib.tar"
                                       << "readme";
}

void tst_RemoteArchive::extraction()
{
    QFETCH(QString, archive);
    QFETCH(QString, source);

    auto *connection = new RecordingConnection;
    LibArchiveWrapperPrivate d(fixture(archive), connection);
    QVERIFY(d.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    QSignalSpy entries(&d, &LibArchiveWrapperPrivate::currentEntryChanged);
    QSignalSpy completed(&d, &LibArchiveWrapperPrivate::completedChanged);
    const bool extracted = d.extract(dir.filePath("out"), 0);
    const QStringList commands = connection->commands;
    QVERIFY2(extracted, qPrintable(d.errorString()));
    QCOMPARE(commands.mid(0, 3),
             QStringList({"AbstractArchive::setFilename", "AbstractArchive::extract", Poll}));
    QCOMPARE(commands.last(), QString("AbstractArchive::workerStatus"));
    QVERIFY(!completed.isEmpty());
    QCOMPARE(completed.last().at(0), completed.last().at(1));

    if (source.isEmpty()) {
        QCOMPARE(snapshot(dir.filePath("out")), snapshot(m_source));
    } else {
        QCOMPARE(snapshot(dir.filePath("out/top")).keys(), QStringList({"data.bin"}));
        QCOMPARE(connection->dataCommands(), QStringList({"addDataBlock", "setClientDataAtEnd"}));
    }
    if (archive.endsWith(".7z"))
        QVERIFY(!connection->positions.isEmpty());
}

// Seek requests are answered from the local file: whence 1 moves from the current position, an
// unknown whence gets libarchive's fatal status.
void tst_RemoteArchive::seekAnswers()
{
    auto *connection = new RecordingConnection;
    LibArchiveWrapperPrivate d(fixture("reference.tar"), connection);
    QVERIFY(d.open(QIODevice::ReadOnly));
    emit d.seekRequested(100, 0);
    emit d.seekRequested(5, 1);
    emit d.seekRequested(-10, 2);
    emit d.seekRequested(0, 5);
    const qint64 size = QFileInfo(fixture("reference.tar")).size();
    QCOMPARE(connection->positions, QList<qint64>({100, 105, size - 10, -30}));

    d.close();
    emit d.seekRequested(0, 0);
    QCOMPARE(connection->positions.last(), qint64(-30));
}

void tst_RemoteArchive::cancel()
{
    LibArchiveWrapperPrivate d(fixture("many.tar"), new RecordingConnection);
    QVERIFY(d.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    bool canceled = false;
    connect(&d, &LibArchiveWrapperPrivate::completedChanged, this, [&d, &canceled] {
        if (!canceled) {
            canceled = true;
            d.cancel();
        }
    });
    QVERIFY(!d.extract(dir.filePath("out"), 0));
    QVERIFY(canceled);
    QCOMPARE(d.workerStatus(), ExtractWorker::Canceled);
    QCOMPARE(d.errorString(), QString("Extract canceled."));
    QVERIFY(QDir(dir.filePath("out/m")).entryList(QDir::Files).size() < 40);
}

// A helper that dies ends the wait with the connection's error; no hang, nothing retried.
void tst_RemoteArchive::helperKilledMidExtraction()
{
    OMBRIX_REQUIRE(PrivilegedRoad::missingRoot("the helper's socket lies in a directory of root's"));
    QTemporaryDir base;
    const QString socket = userDirectory(base, 0, 0700) + QStringLiteral("/socket");
    QProcess helper;
    QVERIFY(startHelper(&helper, socket));
    RemoteClient::instance()->init(socket, Key, Protocol::Mode::Debug, Protocol::StartAs::User);

    LibArchiveWrapperPrivate d(fixture("many.tar"), new RecordingConnection);
    QVERIFY(d.open(QIODevice::ReadOnly));
    QTemporaryDir dir;
    connect(&d, &LibArchiveWrapperPrivate::completedChanged, this, [&helper] {
        if (helper.state() != QProcess::NotRunning) {
            helper.kill();
            helper.waitForFinished();
        }
    });
    QVERIFY(!d.extract(dir.filePath("out"), 0));
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    QVERIFY2(d.errorString().startsWith("Cannot read all data after sending command: "),
             qPrintable(d.errorString()));
    stopHelper(&helper);
}

// The extract operation of an installation fails with the connection's error and can be undone.
void tst_RemoteArchive::operationRollsBackWhenHelperDies()
{
    OMBRIX_REQUIRE(PrivilegedRoad::missingRoot("the helper's socket lies in a directory of root's"));
    QTemporaryDir base;
    const QString root = userDirectory(base, 0, 0700);
    const QString socket = root + QStringLiteral("/socket");
    QProcess helper;
    QVERIFY(startHelper(&helper, socket));
    const QString target = root + QStringLiteral("/target");
    QVERIFY(writeFile(target + "/kept.txt", "kept\n"));
    const QMap<QString, Node> before = snapshot(target);

    PackageManagerCore core;
    core.setValue("TargetDir", target);
    RemoteClient::instance()->init(socket, Key, Protocol::Mode::Debug, Protocol::StartAs::User);
    RemoteClient::instance()->setActive(true);
    ExtractArchiveOperation operation(&core);
    operation.setArguments({fixture("many.tar"), target});
    operation.backup();
    QCOMPARE(operation.error(), int(Operation::NoError));
    // Progress comes from the extracting thread.
    const qint64 pid = helper.processId();
    std::atomic<bool> killed {false};
    connect(
        &operation, &ExtractArchiveOperation::progressChanged, this,
        [pid, &killed](double progress) {
            if (progress > 0.2 && !killed.exchange(true))
                ::kill(pid_t(pid), SIGKILL);
        },
        Qt::DirectConnection);
    QVERIFY(!operation.performOperation());
    QVERIFY(killed);
    QVERIFY2(operation.errorString().contains("Cannot read all data after sending command: "),
             qPrintable(operation.errorString()));
    QTRY_COMPARE(helper.state(), QProcess::NotRunning);
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);

    QVERIFY(operation.undoOperation());
    QCOMPARE(snapshot(target), before);
}

void tst_RemoteArchive::unprivilegedClientMatchesRoot_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<bool>("hostile");
    QTest::addColumn<bool>("production"); // the helper started through pkexec by the client
    QTest::newRow("owned by another user") << "owned.tar.gz" << false << false;
    QTest::newRow("zip") << "reference.zip" << false << false;
    QTest::newRow("7z, through pkexec") << "reference.7z" << false << true;
    QTest::newRow("symlink-escape.tar, through pkexec") << "symlink-escape.tar" << true << true;
    for (const char *name : {"dotdot.tar", "file-then-dotdot.tar", "symlink-escape.tar",
                             "symlink-replaced.tar", "hardlink-absolute.tar", "hardlink-through-symlink.tar",
                             "dot-symlink.tar", "file-then-dot.tar", "absolute.zip"})
        QTest::newRow(name) << QString(name) << true << false;
}

// nobody extracts through the helper into a directory only root may write: the same tree as root's
// own extraction of the archive (bsdtar -x for a plain archive, the local road for a hostile one),
// owned by root, and nothing outside the target touched.
void tst_RemoteArchive::unprivilegedClientMatchesRoot()
{
    QFETCH(QString, archive);
    QFETCH(bool, hostile);
    QFETCH(bool, production);
    OMBRIX_REQUIRE(PrivilegedRoad::missingRoot("the target is a directory only root may write"));
    if (production)
        OMBRIX_REQUIRE(PrivilegedRoad::missingPkexec(QStringLiteral(OMBRIX_WITH_POLKIT)));

    QTemporaryDir base;
    const QString root = userDirectory(base, 0, 0755);
    const QString outside = root + "/outside";
    QVERIFY(writeFile(outside + "/keep.txt", "keep"));
    QString path = fixture(archive);
    if (hostile) {
        const QString archives = root + "/archives";
        QVERIFY(QDir().mkpath(archives));
        QVERIFY(run(python(), {"-c", HostileArchivesScript, archives, outside}));
        path = archives + "/" + archive;
    }
    const QMap<QString, Node> outsideBefore = snapshot(outside);

    // The road of root.
    const QString expected = root + "/expected/sub";
    bool rootExtracted = true;
    if (hostile) {
        LibArchiveArchive local(path);
        QVERIFY(local.open(QIODevice::ReadOnly));
        rootExtracted = local.extract(expected);
    } else {
        QVERIFY(QDir().mkpath(expected));
        QVERIFY(run("bsdtar", {"-x", "-f", path, "-C", expected}));
    }
    QCOMPARE(snapshot(outside), outsideBefore);

    // The road of nobody through the helper.
    const QString target = root + "/target/sub";
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (production) {
        // The helper comes up as root through a real pkexec that the client starts.
        client.start(QStringLiteral(OMBRIX_WITH_POLKIT),
                     {"nobody", "runuser", "-u", "nobody", "--", OMBRIX_ARCHIVE_CLIENT, "production",
                      "archive-socket", path, target});
    } else {
        start(&client, asUser(Nobody, {OMBRIX_ARCHIVE_CLIENT, "debug", m_socket, path, target}));
    }
    client.write(Key.toUtf8() + '\n');
    QVERIFY(client.waitForFinished(120000));
    const QString output = QString::fromUtf8(client.readAllStandardOutput());
    QCOMPARE(client.exitCode(), 0);
    QVERIFY2(output.startsWith(QString("extracted %1\n").arg(int(rootExtracted))), qPrintable(output));

    QCOMPARE(snapshot(outside), outsideBefore);
    QCOMPARE(snapshot(target), snapshot(expected));
    QVERIFY(!QFileInfo(target).isSymLink());
    const QMap<QString, Node> written = snapshot(target);
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        QCOMPARE(ownerOf(target + "/" + it.key()), 0u);
}

QTEST_GUILESS_MAIN(tst_RemoteArchive)
#include "tst_remotearchive.moc"
