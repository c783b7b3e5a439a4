/*
 * Tests the wrappers around file system calls, which either run locally or are answered by a
 * registered forwarder. RecordingForwarder stands in for the helper: it notes each request as text
 * and, if told to take calls, returns one prepared result. One test lets calls fall through to the
 * real system in a temporary directory, the others check that prepared answers, data and errno
 * reach the caller. init() makes a fresh forwarder for each row, the tests register it themselves,
 * and cleanup() unregisters it before it is destroyed.
 */
#include "systemcallforwarder.h"
#include "systemcalls.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

using Ombrix::SystemCallForwarder;
namespace SystemCalls = Ombrix::SystemCalls;

namespace {

// Answers every call it takes with one canned result and records what it was asked.
class RecordingForwarder : public SystemCallForwarder
{
public:
    bool active = true;
    // When false, requests are still recorded but declined, which sends the caller back to the
    // local call.
    bool takes = true;
    SystemCalls::Result answer;
    // One text per request in order of arrival, so a single comparison checks order, arguments and
    // number of requests.
    QStringList calls;

    bool isActive() const override { return active; }
    bool forward(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
                 SystemCalls::Result *result) override
    {
        // An empty argument still leaves its blank. A mkdir with one path and mode 0755 becomes
        // "mkdir <path>  493", with two blanks before the decimal mode.
        calls << QString("%1 %2 %3 %4")
                     .arg(QLatin1String(name), QString::fromLocal8Bit(first), QString::fromLocal8Bit(second))
                     .arg(number);
        return answer_(result);
    }
    bool forwardOnFile(QFileDevice *, const char *name, qint64 number, SystemCalls::Result *result) override
    {
        calls << QString("%1 %2").arg(QLatin1String(name)).arg(number);
        return answer_(result);
    }
    bool openFile(QFile *, QIODevice::OpenMode, int, mode_t permissions, bool *opened) override
    {
        // Written in octal, unlike the numbers of the other calls: 0600 is recorded as "open 600".
        calls << QString("open %1").arg(permissions, 0, 8);
        SystemCalls::Result result;
        // A declined request leaves both the opened flag and errno untouched.
        if (!answer_(&result))
            return false;
        *opened = result.value >= 0;
        // Set last, so that nothing in between can overwrite it before the caller reads it.
        errno = result.error;
        return true;
    }

private:
    // Writes the result only when the call is taken, and reports which of the two happened.
    bool answer_(SystemCalls::Result *result)
    {
        if (takes)
            *result = answer;
        return takes;
    }
};

SystemCalls::Result answer(qint64 value, int error, const QByteArray &data = QByteArray())
{
    SystemCalls::Result result;
    result.value = value;
    result.error = error;
    result.data = data;
    return result;
}

// Produces the raw bytes of a stat structure, the form in which a forwarded lstat delivers its
// data. The remaining fields are zeroed so the bytes are defined.
QByteArray statusOf(mode_t mode)
{
    struct stat status;
    std::memset(&status, 0, sizeof status);
    status.st_mode = mode;
    return QByteArray(reinterpret_cast<const char *>(&status), int(sizeof status));
}

} // namespace

// Lets the result type be used as a test data column. It has to stand outside any namespace and
// before the first such use.
Q_DECLARE_METATYPE(SystemCalls::Result)

// The file system calls go to the registered forwarder only while it is active and takes them;
// otherwise they are the system's own.
class tst_SystemCalls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void localUnlessForwarded_data();
    void localUnlessForwarded();
    void forwardedAnswers();
    void forwardedStatus_data();
    void forwardedStatus();

private:
    std::unique_ptr<RecordingForwarder> m_forwarder;
};

void tst_SystemCalls::init()
{
    m_forwarder = std::make_unique<RecordingForwarder>();
}

// The order matters: destroying the forwarder first would leave a dangling pointer registered.
void tst_SystemCalls::cleanup()
{
    SystemCallForwarder::setForwarder(nullptr);
    m_forwarder.reset();
}

void tst_SystemCalls::localUnlessForwarded_data()
{
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QStringList>("asked");

    QTest::newRow("no forwarder") << false << false << QStringList();
    // Only fsync is put to an inactive forwarder; mkdir, lstat and open go straight to the system.
    QTest::newRow("inactive forwarder") << true << false << QStringList {"fsync 0"};
    // 493 is 0755 in decimal. The %1 becomes the real path later, as the directory doesn't exist
    // yet.
    QTest::newRow("active, call not taken")
        << true << true << QStringList {"mkdir %1  493", "lstat %1  0", "open 600", "fsync 0"};
}

void tst_SystemCalls::localUnlessForwarded()
{
    QFETCH(bool, registered);
    QFETCH(bool, active);
    QFETCH(QStringList, asked);

    m_forwarder->active = active;
    // No row takes a call, so the work is done locally each time and only the requests differ.
    m_forwarder->takes = false;
    if (registered)
        SystemCallForwarder::setForwarder(m_forwarder.get());
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("sub"));
    for (QString &call : asked)
        call.replace("%1", QString::fromLocal8Bit(path));

    QCOMPARE(SystemCalls::isServedByHelper(), active);
    QCOMPARE(SystemCalls::mkdir(path.constData(), 0755), 0);
    struct stat status;
    QCOMPARE(SystemCalls::lstat(path.constData(), &status), 0);
    QVERIFY(S_ISDIR(status.st_mode));
    QFile file(dir.filePath("sub/file"));
    QVERIFY(SystemCalls::openFile(&file, QIODevice::WriteOnly, 0600));
    QVERIFY(file.handle() >= 0);
    QCOMPARE(SystemCalls::fsync(&file), 0);
    // A file without a descriptor of this process has none the helper serves either.
    QFile unopened(dir.filePath("sub/other"));
    const int synced = SystemCalls::fsync(&unopened);
    // Saved at once, since the comparisons that follow may change errno. This second fsync adds no
    // request, which is why each list has at most one.
    const int error = errno;
    QCOMPARE(synced, -1);
    QCOMPARE(error, EBADF);
    QCOMPARE(m_forwarder->calls, asked);
}

// What the helper answers is what the caller gets, errno included; nothing happens locally.
void tst_SystemCalls::forwardedAnswers()
{
    SystemCallForwarder::setForwarder(m_forwarder.get());
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("sub"));

    // The forwarder takes calls by default, so this failure is what the next two calls return,
    // although both would succeed locally.
    m_forwarder->answer = answer(-1, EACCES);
    const int made = SystemCalls::mkdir(path.constData(), 0700);
    const int mkdirError = errno;
    QCOMPARE(made, -1);
    QCOMPARE(mkdirError, EACCES);
    QVERIFY(!QFileInfo::exists(dir.filePath("sub")));
    QFile file(dir.filePath("file"));
    const bool opened = SystemCalls::openFile(&file, QIODevice::WriteOnly, 0640);
    const int openError = errno;
    QVERIFY(!opened);
    QCOMPARE(openError, EACCES);
    QVERIFY(!QFileInfo::exists(dir.filePath("file")));

    // The answer is longer than the buffer: of the three bytes two are copied and 2 is returned,
    // as readlink itself truncates and adds no terminator.
    m_forwarder->answer = answer(3, 0, "abc");
    char target[2];
    QCOMPARE(SystemCalls::readlink(path.constData(), target, sizeof target), ssize_t(2));
    QCOMPARE(QByteArray(target, 2), QByteArray("ab"));

    m_forwarder->answer = answer(0, 0);
    // The file was never opened here, yet the request goes out and succeeds, which shows that the
    // answer comes from the forwarder. The same holds for the user id 0 below. The modes 0700 and
    // 0644 are recorded as 448 and 420.
    QCOMPARE(SystemCalls::fchmod(&file, 0644), 0);
    QCOMPARE(SystemCalls::geteuid(), uid_t(0));
    const QString folder = QString::fromLocal8Bit(path);
    QCOMPARE(m_forwarder->calls,
             QStringList({"mkdir " + folder + "  448", "open 640", "readlink " + folder + "  2", "fchmod 420",
                          "geteuid   0"}));
}

void tst_SystemCalls::forwardedStatus_data()
{
    QTest::addColumn<SystemCalls::Result>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");

    QTest::newRow("status") << answer(0, 0, statusOf(S_IFLNK | 0777)) << 0 << 0;
    QTest::newRow("failure") << answer(-1, ENOENT) << -1 << ENOENT;
    // Five bytes can't be a stat structure, so a successful answer is turned into EIO instead of
    // being copied.
    QTest::newRow("status of the wrong size") << answer(0, 0, "short") << -1 << EIO;
}

void tst_SystemCalls::forwardedStatus()
{
    QFETCH(SystemCalls::Result, answer);
    QFETCH(int, result);
    QFETCH(int, error);

    SystemCallForwarder::setForwarder(m_forwarder.get());
    m_forwarder->answer = answer;
    struct stat status;
    // Zeroed so that a failed call, which must not fill it in, leaves a mode that isn't a link.
    std::memset(&status, 0, sizeof status);
    errno = 0;
    // The real "/" is a directory, so a link mode can only come from the prepared answer.
    const int got = SystemCalls::lstat("/", &status);
    const int gotError = errno;
    QCOMPARE(got, result);
    QCOMPARE(gotError, error);
    QCOMPARE(bool(S_ISLNK(status.st_mode)), result == 0);
}

// Starts the tests without a GUI.
QTEST_GUILESS_MAIN(tst_SystemCalls)

#include "tst_systemcalls.moc"
