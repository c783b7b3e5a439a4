#include "lockfile.h"
#include "runoncechecker.h"
#include "testhelpers.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace ZelUpdater;

namespace {

const char HolderRole[] = "--lock-holder";
const char IdleRole[] = "--idle";

// Runs in a re-launched copy of this binary. Reads commands ("lock", "unlock") line by line from
// standard input and answers each with "ok" or the error text; ends when the input ends.
int holdLock(const QString &path)
{
    LockFile lockFile(path);
    std::string command;
    while (std::getline(std::cin, command)) {
        const bool ok = command == "lock" ? lockFile.lock() : lockFile.unlock();
        std::cout << (ok ? QByteArray("ok") : lockFile.errorString().toUtf8()).constData() << std::endl;
    }
    return 0;
}

QString strError(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A re-launched copy of this binary in one of the roles above; ends with its input.
class Child
{
public:
    Child(const QString &program, const QStringList &arguments)
    {
        m_process.start(program, arguments);
        m_started = m_process.waitForStarted();
    }
    ~Child()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
        m_process.waitForFinished();
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    bool isStarted() const { return m_started; }
    qint64 processId() const { return m_process.processId(); }

    QString ask(const QByteArray &command)
    {
        m_process.write(command + '\n');
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(30000))
                return QString("no answer");
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
    bool m_started = false;
};

} // namespace

class tst_LockFile : public QObject
{
    Q_OBJECT

private slots:
    void lockFails_data();
    void lockFails();
    void lockWritesPid();
    void twoProcesses();
    void foreignFileReplaced_data();
    void foreignFileReplaced();
    void runOnceCheckerLockFile();
    void runOnceCheckerProcessList();
};

void tst_LockFile::lockFails_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message"); // %1: the lock path
    QTest::newRow("missing directory") << ""
                                       << "Cannot create lock file \"%1\": " + strError(ENOENT);
    QTest::newRow("symbolic link") << "symlink"
                                   << "Cannot create lock file \"%1\": " + strError(ELOOP);
    QTest::newRow("dangling symbolic link") << "dangling"
                                            << "Cannot create lock file \"%1\": " + strError(ELOOP);
    QTest::newRow("foreign owner, shared directory") << "foreign"
                                                     << "Cannot create lock file \"%1\": " + strError(EPERM);
    QTest::newRow("not a regular file") << "fifo"
                                        << "Cannot create lock file \"%1\": " + strError(EPERM);
}

void tst_LockFile::lockFails()
{
    QFETCH(QString, setup);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QString path = dir.filePath("app1234865.lock");
    const QString target = dir.filePath("target");
    const QByteArray precious = "precious contents";
    if (setup.isEmpty()) {
        path = dir.filePath("missing/app1234865.lock");
    } else if (setup == "symlink") {
        QVERIFY(writeFixture(target, precious));
        QVERIFY(QFile::link(target, path));
    } else if (setup == "dangling") {
        QVERIFY(QFile::link(target, path));
    } else if (setup == "foreign") {
        // In a directory others may write, another user's file may be anyone's.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
        QVERIFY(writeFixture(path, precious));
        if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0 || ::geteuid() == 65534)
            QSKIP("Cannot give the file to another user here");
    } else if (setup == "fifo") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }

    LockFile lockFile(path);
    QVERIFY(!lockFile.lock());
    QCOMPARE(lockFile.errorString(), message.arg(path));
    QVERIFY(lockFile.unlock());
    QCOMPARE(lockFile.errorString(), QString());

    // Nothing was written or created through the planted file.
    if (setup == "symlink" || setup == "foreign")
        QCOMPARE(readAll(setup == "symlink" ? target : path), precious);
    if (setup == "dangling")
        QVERIFY(!QFileInfo::exists(target));
}

void tst_LockFile::lockWritesPid()
{
    QTemporaryDir dir;
    const QString created = dir.filePath("created.lock");
    const QString existing = dir.filePath("existing.lock");
    QVERIFY(writeFixture(existing, "99999999999999999999\n")); // longer than any process id
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());

    LockFile first(created);
    QVERIFY2(first.lock(), qPrintable(first.errorString()));
    QVERIFY(first.lock()); // held already
    QCOMPARE(readAll(created), pid);
    QCOMPARE(QFileInfo(created).permissions(),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    LockFile second(existing);
    QVERIFY2(second.lock(), qPrintable(second.errorString()));
    QCOMPARE(readAll(existing), pid);

    // Released locks keep their files.
    QVERIFY(first.unlock());
    QVERIFY(first.unlock());
    QVERIFY(QFile::exists(created));
    QVERIFY(second.unlock());
    QVERIFY(QFile::exists(existing));
}

void tst_LockFile::twoProcesses()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app1234865.lock");
    const QString refused
        = QString("Cannot obtain the lock for file \"%1\": %2").arg(path, strError(EWOULDBLOCK));

    Child child(QCoreApplication::applicationFilePath(), {QLatin1String(HolderRole), path});
    QVERIFY(child.isStarted());
    QCOMPARE(child.ask("lock"), QString("ok"));
    QCOMPARE(readAll(path), QByteArray::number(child.processId()));

    LockFile lockFile(path);
    QVERIFY(!lockFile.lock());
    QCOMPARE(lockFile.errorString(), refused);
    QCOMPARE(readAll(path), QByteArray::number(child.processId())); // the holder's id is untouched

    QCOMPARE(child.ask("unlock"), QString("ok"));
    QVERIFY(QFile::exists(path));
    QVERIFY2(lockFile.lock(), qPrintable(lockFile.errorString()));
    QCOMPARE(readAll(path), QByteArray::number(QCoreApplication::applicationPid()));

    // Both lock the one file, so the holder still excludes the other.
    QCOMPARE(child.ask("lock"), refused);
    QVERIFY(lockFile.unlock());
    QCOMPARE(child.ask("lock"), QString("ok"));
}

void tst_LockFile::foreignFileReplaced_data()
{
    QTest::addColumn<bool>("asNobody"); // the lock taken by nobody from root's file, else the reverse
    QTest::newRow("root's file, nobody locks") << true;
    QTest::newRow("nobody's file, root locks") << false;
}

// A file another user left at the lock's name in the caller's own directory never keeps the caller
// from locking: it is replaced by a file of the caller's, its contents untouched, and the new file
// excludes the next process as any lock file does.
void tst_LockFile::foreignFileReplaced()
{
    QFETCH(bool, asNobody);
    if (::geteuid() != 0)
        QSKIP("giving files to other users needs root");
    const uid_t locker = asNobody ? 65534 : 0;
    QTemporaryDir base;
    QVERIFY(QFile::setPermissions(base.path(), QFileDevice::Permissions(0x7755)));
    const QString dir = base.filePath("tool");
    QVERIFY(QDir().mkdir(dir));
    QCOMPARE(::chown(QFile::encodeName(dir).constData(), locker, locker), 0);
    const QString path = dir + "/tool.lock";
    const QString kept = base.filePath("kept");
    QVERIFY(writeFixture(path, "12345"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534 - locker, 65534 - locker), 0);
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()), 0);

    QStringList command {QCoreApplication::applicationFilePath(), QLatin1String(HolderRole), path};
    if (asNobody)
        command = QStringList {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} + command;
    const QString program = command.takeFirst();
    Child child(program, command);
    QVERIFY(child.isStarted());
    QCOMPARE(child.ask("lock"), QString("ok"));
    QCOMPARE(QFileInfo(path).ownerId(), locker);
    QCOMPARE(readAll(path), QByteArray::number(child.processId()));
    QCOMPARE(readAll(kept), QByteArray("12345"));

    // A second locker of the same user meets the holder's lock.
    Child second(program, command);
    QVERIFY(second.isStarted());
    QCOMPARE(second.ask("lock"),
             QString("Cannot obtain the lock for file \"%1\": %2").arg(path, strError(EWOULDBLOCK)));
}

void tst_LockFile::runOnceCheckerLockFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app1234865.lock");
    {
        RunOnceChecker first(path);
        QVERIFY(!first.isRunning(RunOnceChecker::ConditionLockFile));

        // Locks of two open files exclude each other even within one process.
        RunOnceChecker second(path);
        const QString refused
            = QString("Cannot obtain the lock for file \"%1\": %2").arg(path, strError(EWOULDBLOCK));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refused));
        QVERIFY(second.isRunning(RunOnceChecker::ConditionLockFile));
    }
    // The destroyed checkers released the lock.
    LockFile lockFile(path);
    QVERIFY(lockFile.lock());
}

void tst_LockFile::runOnceCheckerProcessList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app1234865.lock");
    RunOnceChecker checker(path);
    QVERIFY(!checker.isRunning(RunOnceChecker::ConditionProcessList));

    // The process list decides alone: no lock is taken.
    QVERIFY(!checker.isRunning(RunOnceChecker::ConditionLockFile | RunOnceChecker::ConditionProcessList));
    {
        LockFile lockFile(path);
        QVERIFY(lockFile.lock());
    }

    // A copy of the program at another path is another program.
    const QString copy = dir.filePath("copy");
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    {
        Child other(copy, {QLatin1String(IdleRole)});
        QVERIFY(other.isStarted());
        QTRY_VERIFY(QFileInfo(QString("/proc/%1/exe").arg(other.processId())).symLinkTarget() == copy);
        QVERIFY(!checker.isRunning(RunOnceChecker::ConditionProcessList));
    }

    Child second(QCoreApplication::applicationFilePath(), {QLatin1String(IdleRole)});
    QVERIFY(second.isStarted());
    QVERIFY(checker.isRunning(RunOnceChecker::ConditionProcessList));
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], HolderRole) == 0)
        return holdLock(QString::fromLocal8Bit(argv[2]));
    if (argc == 2 && qstrcmp(argv[1], IdleRole) == 0) {
        std::string line;
        while (std::getline(std::cin, line)) { }
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_LockFile test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lockfile.moc"
