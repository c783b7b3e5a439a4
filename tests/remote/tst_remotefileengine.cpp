/*
 * Runs file operations as an unprivileged user and checks that they act with root's rights while
 * the client is active, and fail or stay local while it is not. Each test works on the helper that
 * init starts; RemoteClient::instance() is one switch for the whole process, so tests flip it with
 * setActive instead of passing a connection around. Fixtures are prepared with the process's own
 * rights, the operations under test run inside a block that holds AsNobody, and results are
 * checked after that block.
 */
#include "directoryhandle.h"
#include "errors.h"
#include "installeroperationutils.h"
#include "lockfile.h"
#include "remotefileengine.h"
#include "servicefixture.h"
#include "systemcalls.h"
#include "trustedpath.h"

#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <list>

#include <fcntl.h>

using namespace Ombrix;
using namespace ServiceFixture;

namespace {

const QString Key = QStringLiteral("key-of-the-file-engine-test");

// The flush belongs to the result: QFile buffers, so a full count from write does not yet mean
// that the system took the data. QFile chooses its engine by the registered handlers, which is why
// the same function can write locally in one test and through the helper in another.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

// A file that cannot be opened gives a marker text instead of an empty array, so a comparison
// tells it apart from an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Asks the system directly and not through SystemCalls, so a test can compare what is on disk with
// what the helper reported. A link is described itself, not its target.
struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

// Needs root's rights, so tests call it before they become another user. The owner's number serves
// as the group too. The mode is set last because a change of owner may clear set-id bits.
bool setOwner(const QString &path, uid_t owner, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), owner, owner) == 0 && ::chmod(native.constData(), mode) == 0;
}

} // namespace

// Files reached through a helper as root by the program's own file classes, and the file system
// calls of the file utilities.
class tst_RemoteFileEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void handler_data();
    void handler();
    void writeAsNobody();
    void readAtEnd();
    void listing();
    void emptyIterator();
    void reconnectKeepsName();
    void systemCalls();
    void openedByHelper();
    void openNeverFollowsLink_data();
    void openNeverFollowsLink();
    void lockFile();
    void trustedPath_data();
    void trustedPath();
    void atomicRewriteKeepsOwner();
    void directoryHandle();

private:
    // Replaced for every test function and data row, so a test may kill its helper without harming
    // the next one.
    std::unique_ptr<Helper> m_helper;
};

void tst_RemoteFileEngine::init()
{
    // A failure here makes Qt Test skip the test function. Tests such as handler and
    // atomicRewriteKeepsOwner never activate the client themselves and rely on it being active
    // once start has returned.
    m_helper = std::make_unique<Helper>(Key);
    QVERIFY(m_helper->start());
}

void tst_RemoteFileEngine::cleanup()
{
    // Qt Test calls cleanup after a failed test too, so a helper does not outlive the row that
    // used it.
    m_helper.reset();
}

void tst_RemoteFileEngine::handler_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("remote");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("resource") << ":/x" << false;
    QTest::newRow("payload path") << "installer://component/data.7z" << false;
    QTest::newRow("file URL") << "file:///x" << false;
    QTest::newRow("absolute") << "/abs" << true;
    QTest::newRow("relative") << "rel" << true;
    QTest::newRow("upper-case scheme") << "FILE:///x" << true;
}

// Plain paths go to the helper while it is active; nothing does while it is not.
void tst_RemoteFileEngine::handler()
{
    QFETCH(QString, name);
    QFETCH(bool, remote);
    const RemoteFileEngineHandler handler;
    // A null result is a valid answer: it tells Qt to go on to its other handlers and finally its
    // own engine. A created engine belongs to the caller.
    std::unique_ptr<QAbstractFileEngine> engine(handler.create(name));
    QCOMPARE(bool(engine), remote);
    if (engine) {
        QVERIFY(static_cast<RemoteFileEngine *>(engine.get())->isConnectedToServer());
        QCOMPARE(engine->fileName(), name);
    }
    // The same handler object is asked again, so this shows that the state of the client is looked
    // up at each create and not once at construction.
    RemoteClient::instance()->setActive(false);
    engine.reset(handler.create(name));
    QVERIFY(!engine);
}

// A user who may not write a directory writes a file into it through the ordinary file classes once
// the handler is registered and the helper active; the file is root's.
void tst_RemoteFileEngine::writeAsNobody()
{
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString path = directory + QStringLiteral("/written");
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        RemoteClient::instance()->setActive(false);
        {
            // A handler is registered by its constructor and removed by its destructor. The inner
            // block ends its life before the next attempt, which must run without one.
            const RemoteFileEngineHandler handler;
            QVERIFY(!writeFile(path, "refused"));
        }
        RemoteClient::instance()->setActive(true);
        // An active client alone does not redirect QFile; without a registered handler the write
        // is still made locally as nobody, and the directory refuses it.
        QVERIFY(!writeFile(path, "no handler"));
        const RemoteFileEngineHandler handler;
        QVERIFY(writeFile(path, "through the helper"));
        // Creating a directory and renaming pass through the engine as well, not only opening and
        // writing.
        QVERIFY(QDir(directory).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::rename(path, directory + QStringLiteral("/sub/moved")));
    }
    const QString moved = directory + QStringLiteral("/sub/moved");
    QCOMPARE(fileOwner(moved), 0u);
    // The handler went out of scope with the block, so this read is local although the client is
    // still active.
    QFile file(moved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("through the helper"));
}

// A read at the end of the file answers 0 and copies nothing.
void tst_RemoteFileEngine::readAtEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data"));
    QVERIFY(writeFile(path, "abc"));
    RemoteFileEngine engine;
    engine.setFileName(path);
    QVERIFY(engine.isConnectedToServer());
    QVERIFY(engine.open(QIODevice::ReadOnly));
    QCOMPARE(engine.handle(), -1); // the helper's descriptor is not one of this process
    // Seven letters x and a NUL. The first read asks for 8 bytes and gets 3, leaving "abcxxxx";
    // after the second read the fourth byte must still be x, which shows that neither read touched
    // more than it reported.
    char buffer[8] = "xxxxxxx";
    QCOMPARE(engine.read(buffer, sizeof buffer), qint64(3));
    QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
    QCOMPARE(engine.read(buffer, sizeof buffer), qint64(0));
    QCOMPARE(QByteArray(buffer, 4), QByteArray("abcx"));
    QCOMPARE(engine.pos(), qint64(3));
    QVERIFY(engine.close());
}

// A listing through the helper has the same names as a local one and no empty name.
void tst_RemoteFileEngine::listing()
{
    QTemporaryDir dir;
    for (const char *name : {"a", "b", ".hidden"})
        QVERIFY(writeFile(dir.filePath(QLatin1String(name)), "x"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    // Taken before a handler exists, so it is a purely local listing to compare with.
    const QStringList local = QDir(dir.path()).entryList(filters, QDir::Name);

    const RemoteFileEngineHandler handler;
    RemoteFileEngine engine;
    engine.setFileName(dir.path());
    QVERIFY(engine.isConnectedToServer());
    // The caller owns the iterator. The engine is used directly here; the handler registered above
    // matters only for the QDir call at the end.
    std::unique_ptr<QAbstractFileEngineIterator> iterator(engine.beginEntryList(filters, {}));
    QVERIFY(iterator);
    QStringList remote;
    while (iterator->hasNext()) {
        // The current name is defined only after next, so each round advances first and then
        // reads.
        iterator->next();
        remote.append(iterator->currentFileName());
    }
    // The iterator promises no order, while the local list is sorted by name. Both sides become
    // ".hidden", "a", "b", "sub".
    remote.sort();
    QCOMPARE(remote, local);
    QCOMPARE(QDir(dir.path()).entryList(filters, QDir::Name), local);
}

void tst_RemoteFileEngine::emptyIterator()
{
    // Built on an empty list of entries: next must answer with an empty string instead of reaching
    // past the end.
    RemoteFileEngineIterator iterator(QDir::AllEntries, {}, {});
    QVERIFY(!iterator.hasNext());
    QCOMPARE(iterator.next(), QString());
}

// After the helper was lost and came back, the engine names its file again rather than acting on
// an empty name.
void tst_RemoteFileEngine::reconnectKeepsName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data"));
    QVERIFY(writeFile(path, "12345"));
    RemoteFileEngine engine;
    engine.setFileName(path);
    // Makes the first helper learn the name, so that the name has to be given again to the second
    // one.
    QCOMPARE(engine.size(), qint64(5));

    m_helper->kill();
    // Throwing is accepted here but not required; the call only has to make the client notice that
    // the connection is gone.
    try {
        engine.size(); // the broken exchange reports the lost helper
    } catch (const Error &) { }
    QVERIFY(m_helper->start());
    // The engine was not told of the restart. A size of 5 can only come from "12345", so the name
    // must have reached the new helper before the request for the size did.
    QCOMPARE(engine.size(), qint64(5));
    QVERIFY(engine.isConnectedToServer());
    QCOMPARE(engine.fileName(), path);
}

// The file utilities' calls are made by the helper, which follows no link the local call would not.
void tst_RemoteFileEngine::systemCalls()
{
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QByteArray dir = QFile::encodeName(directory);
    const QByteArray outside = QFile::encodeName(base.filePath(QStringLiteral("outside")));
    QVERIFY(writeFile(QString::fromLocal8Bit(outside), "outside"));
    std::list<QByteArray> paths; // keeps each path alive for the call that uses it
    // The rename below calls this twice within one expression. Each call adds an element of its
    // own, and a list does not move its elements as it grows, so both pointers stay valid until
    // the system call has returned.
    const auto at = [&dir, &paths](const char *name) {
        paths.push_back(dir + name);
        return paths.back().constData();
    };
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        RemoteClient::instance()->setActive(false);
        QCOMPARE(SystemCalls::mkdir(at("/refused"), 0755), -1);
        // errno has to be read before another call can change it. The checks below expect the
        // helper's error in this process's errno, just as after a local call.
        QCOMPARE(errno, EACCES);
        RemoteClient::instance()->setActive(true);
        QCOMPARE(SystemCalls::mkdir(at("/sub"), 0755), 0);
        QCOMPARE(SystemCalls::mkdir(at("/sub"), 0755), -1);
        QCOMPARE(errno, EEXIST);
        QCOMPARE(SystemCalls::symlink(outside.constData(), at("/link")), 0);
        struct stat status
        {
        };
        QCOMPARE(SystemCalls::lstat(at("/link"), &status), 0);
        // lstat describes the link itself; its owner 0 shows that root created it and not the
        // calling user.
        QVERIFY(S_ISLNK(status.st_mode));
        QCOMPARE(status.st_uid, uid_t(0));
        // readlink writes no terminating NUL. The zeroed array supplies it as long as the path is
        // shorter than 256 bytes.
        char target[256] = {};
        QCOMPARE(SystemCalls::readlink(at("/link"), target, sizeof target), ssize_t(outside.size()));
        QCOMPARE(QByteArray(target), outside);
        // The link moves and goes, its target stays.
        QCOMPARE(SystemCalls::rename(at("/link"), at("/sub/moved")), 0);
        QCOMPARE(SystemCalls::unlink(at("/sub/moved")), 0);
        // Here the path names the file itself and no link is in play: removing the second name
        // leaves the first one and its content.
        QCOMPARE(SystemCalls::link(outside.constData(), at("/hard")), 0);
        QCOMPARE(SystemCalls::unlink(at("/hard")), 0);
        // Succeeds only because the moved link was removed from the directory before; rmdir
        // refuses one that is not empty.
        QCOMPARE(SystemCalls::rmdir(at("/sub")), 0);
        QCOMPARE(SystemCalls::lstat(at("/sub"), &status), -1);
        QCOMPARE(errno, ENOENT);
    }
    QFile file(QString::fromLocal8Bit(outside));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("outside"));
}

// A file opened by descriptor through the seam is the helper's: its descriptor calls act there.
void tst_RemoteFileEngine::openedByHelper()
{
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString path = directory + QStringLiteral("/opened");
    QVERIFY(writeFile(directory + QStringLiteral("/relaxed"), "x"));
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        RemoteClient::instance()->setActive(false);
        QFile refused(path);
        QVERIFY(!SystemCalls::openFile(&refused, QIODevice::WriteOnly));
        QCOMPARE(errno, EACCES);
        QCOMPARE(SystemCalls::geteuid(), uid_t(HelperFixture::Nobody));

        RemoteClient::instance()->setActive(true);
        // With the client active the answer is the helper's user and no longer the caller's, so
        // code that decides by the effective user sees the rights that its calls will really have.
        QCOMPARE(SystemCalls::geteuid(), uid_t(0));
        QFile file(path);
        QVERIFY(SystemCalls::openFile(&file, QIODevice::WriteOnly, 0600));
        // There is no local descriptor, which is why the calls below take the QFile and not a
        // number.
        QCOMPARE(file.handle(), -1);
        QCOMPARE(file.write("by the helper"), qint64(13));
        // QFile may still hold the 13 bytes in its own buffer; they have to leave it before fsync
        // can mean anything.
        QVERIFY(file.flush());
        QCOMPARE(SystemCalls::fchmod(&file, 0640), 0);
        QCOMPARE(SystemCalls::fchown(&file, HelperFixture::Daemon, HelperFixture::Daemon), 0);
        QCOMPARE(SystemCalls::fsync(&file), 0);
        struct stat status
        {
        };
        QCOMPARE(SystemCalls::fstat(&file, &status), 0);
        QCOMPARE(status.st_uid, uid_t(HelperFixture::Daemon));
        // The mask drops the file type and keeps permissions with the set-id and sticky bits:
        // 0100640 & 07777 is 0640.
        QCOMPARE(status.st_mode & 07777, mode_t(0640));
        file.close();
        // A closed file must give the error of a bad descriptor, as a local call would, and not
        // act on whatever the helper had open for it.
        QCOMPARE(SystemCalls::fsync(&file), -1);
        QCOMPARE(errno, EBADF);

        const QByteArray relaxed = QFile::encodeName(directory + QStringLiteral("/relaxed"));
        // A change of mode is not reduced by the umask, so exactly 0666 is expected.
        QCOMPARE(SystemCalls::fchmodat(relaxed.constData(), 0666, AT_SYMLINK_NOFOLLOW), 0);
        QCOMPARE(SystemCalls::stat(relaxed.constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, mode_t(0666));
    }
    // Read again with the process's own rights, independent of the status that came through the
    // helper.
    const struct stat status = statusOf(path);
    QCOMPARE(status.st_uid, uid_t(HelperFixture::Daemon));
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    QCOMPARE(readFile(path), QByteArray("by the helper"));
}

void tst_RemoteFileEngine::openNeverFollowsLink_data()
{
    QTest::addColumn<bool>("helper");
    QTest::newRow("local") << false;
    QTest::newRow("helper") << true;
}

// A link or a directory planted at the name is refused, here and in the helper, and nothing is
// written through the link.
void tst_RemoteFileEngine::openNeverFollowsLink()
{
    QFETCH(bool, helper);
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString victim = base.filePath(QStringLiteral("victim"));
    QVERIFY(writeFile(victim, "untouched"));
    const QString link = directory + QStringLiteral("/planted");
    QVERIFY(QFile::link(victim, link));
    QVERIFY(QDir(directory).mkdir(QStringLiteral("sub")));
    // No user is switched here: rights would permit both opens, so a refusal can only come from
    // what stands at the name.
    RemoteClient::instance()->setActive(helper);
    {
        QFile file(link);
        // Append does not truncate, yet a followed link would still give a writable victim. ELOOP
        // is what the system reports when a link stands where none may be followed.
        QVERIFY(!SystemCalls::openFile(&file, QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(errno, ELOOP);
        QFile subdirectory(directory + QStringLiteral("/sub"));
        // The system itself lets a directory be opened for reading, so this refusal needs a check
        // of the file type and does not come from open alone.
        QVERIFY(!SystemCalls::openFile(&subdirectory, QIODevice::ReadOnly));
        QCOMPARE(errno, EPERM);
    }
    QCOMPARE(readFile(victim), QByteArray("untouched"));
}

// The lock of a user without rights in the administrator's directory is taken by the helper: it
// excludes a second holder, and never goes through a planted link.
void tst_RemoteFileEngine::lockFile()
{
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString path = directory + QStringLiteral("/tool.lock");
    const QString victim = base.filePath(QStringLiteral("victim"));
    QVERIFY(writeFile(victim, "untouched"));
    QVERIFY(QFile::link(victim, directory + QStringLiteral("/planted.lock")));
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        RemoteClient::instance()->setActive(false);
        ZelUpdater::LockFile refused(path);
        // Without the helper the user cannot create the file in root's directory, so no lock file
        // is left behind for the attempts below.
        QVERIFY(!refused.lock());

        RemoteClient::instance()->setActive(true);
        ZelUpdater::LockFile first(path);
        QVERIFY2(first.lock(), qPrintable(first.errorString()));
        ZelUpdater::LockFile second(path);
        // Both holders belong to this process and are served by one helper. A lock that counted
        // per process would let the second one through.
        QVERIFY(!second.lock());
        // The beginning of the text separates a lock held by someone else from a file that could
        // not be created, which the planted link gives below.
        QVERIFY2(second.errorString().startsWith(QStringLiteral("Cannot obtain the lock")),
                 qPrintable(second.errorString()));
        QVERIFY(first.unlock());
        // A failed attempt does not spoil the object: the same one succeeds once the first has let
        // go.
        QVERIFY2(second.lock(), qPrintable(second.errorString()));

        ZelUpdater::LockFile planted(directory + QStringLiteral("/planted.lock"));
        QVERIFY(!planted.lock());
        QVERIFY(planted.errorString().startsWith(QStringLiteral("Cannot create lock file")));
    }
    QCOMPARE(fileOwner(path), 0u);
    // The content is the number of the process that asked for the lock, not of the helper that
    // wrote the file.
    QCOMPARE(readFile(path), QByteArray::number(qint64(::getpid())));
    QCOMPARE(readFile(victim), QByteArray("untouched"));
}

void tst_RemoteFileEngine::trustedPath_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("root's") << 0u << 0644u << true;
    // Trusted because it belongs to the user the test runs as, although that user is not root.
    QTest::newRow("the user's own") << uint(HelperFixture::Nobody) << 0644u << true;
    QTest::newRow("another user's") << uint(HelperFixture::Daemon) << 0644u << false;
    // Root as owner is not enough. 0664 has the group's write bit (0664 & 0020 is 0020), while
    // 0644 has not.
    QTest::newRow("writable by the group") << 0u << 0664u << false;
}

// While the helper serves the file system calls, its rights decide what may be relied on.
void tst_RemoteFileEngine::trustedPath()
{
    QFETCH(uint, owner);
    QFETCH(uint, mode);
    QFETCH(bool, trusted);
    QTemporaryDir base;
    const QString path = rootDirectory(base) + QStringLiteral("/settings.ini");
    QVERIFY(writeFile(path, "x"));
    // Has to come before the change of user, since giving a file away needs root's rights.
    QVERIFY(setOwner(path, owner, mode));
    AsNobody nobody;
    QVERIFY(nobody.isOk());
    RemoteClient::instance()->setActive(false);
    QVERIFY(isTrustedPath(path)); // without the helper's rights nothing is at stake
    RemoteClient::instance()->setActive(true);
    QString reason;
    QCOMPARE(isTrustedPath(path, &reason), trusted);
    // The reason is filled exactly when the path is refused.
    QCOMPARE(reason.isEmpty(), trusted);
}

// A file of the administrator's directory rewritten by a user without rights keeps its owner and
// mode: the helper writes the new file and hands it the old one's.
void tst_RemoteFileEngine::atomicRewriteKeepsOwner()
{
    QTemporaryDir base;
    const QString path = rootDirectory(base) + QStringLiteral("/config.txt");
    QVERIFY(writeFile(path, "old"));
    QVERIFY(setOwner(path, HelperFixture::Daemon, 0640));
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        // Lets the ordinary file classes inside the function reach the helper too, not only its
        // SystemCalls.
        const RemoteFileEngineHandler handler;
        QString errorText;
        QCOMPARE(writeTextFileAtomically(path, QStringLiteral("new"), QTextCodec::codecForName("UTF-8"),
                                         &errorText),
                 AtomicWriteResult::Written);
        QVERIFY2(errorText.isEmpty(), qPrintable(errorText));
    }
    const struct stat status = statusOf(path);
    // A new file written by the helper would belong to root with a mode of its own. Daemon and
    // 0640 show that both were carried over from the old file.
    QCOMPARE(status.st_uid, uid_t(HelperFixture::Daemon));
    QCOMPARE(status.st_mode & 07777, mode_t(0640));
    QCOMPARE(readFile(path), QByteArray("new"));
}

// Removals below a held directory are made by the helper's own handle, which follows no link.
void tst_RemoteFileEngine::directoryHandle()
{
    QTemporaryDir base;
    const QString directory = rootDirectory(base);
    const QString outside = base.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(writeFile(outside + QStringLiteral("/victim"), "untouched"));
    QVERIFY(QDir().mkpath(directory + QStringLiteral("/sub/deeper")));
    for (const char *name : {"/a", "/b", "/sub/c", "/sub/deeper/d"})
        QVERIFY(writeFile(directory + QLatin1String(name), "x"));
    QVERIFY(QFile::link(outside, directory + QStringLiteral("/link")));
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        RemoteClient::instance()->setActive(false);
        {
            // Opened while the client is inactive, so this handle is a local one. Opening succeeds
            // and only the removal fails, because that needs write permission on the directory.
            DirectoryHandle local(directory);
            int error = 0;
            QCOMPARE(local.removeFile(QStringLiteral("a"), &error), DirectoryHandle::Removal::Failed);
            QCOMPARE(error, EACCES);
        }
        RemoteClient::instance()->setActive(true);
        DirectoryHandle served(directory);
        QVERIFY(served.isOpen());
        QCOMPARE(served.removeFile(QStringLiteral("a")), DirectoryHandle::Removal::Removed);
        // A name that is already gone has a result of its own, so a caller can tell it from a
        // failure.
        QCOMPARE(served.removeFile(QStringLiteral("a")), DirectoryHandle::Removal::Missing);
        // A directory is reported and left in place, which the removal of sub/c after it depends
        // on.
        QCOMPARE(served.removeFile(QStringLiteral("sub")), DirectoryHandle::Removal::IsDirectory);
        QCOMPARE(served.removeFile(QStringLiteral("sub/c")), DirectoryHandle::Removal::Removed);
        // The link stands in the middle of the path, not at its end; following it would delete the
        // victim outside the held directory.
        QCOMPARE(served.removeFile(QStringLiteral("link/victim")), DirectoryHandle::Removal::BehindLink);
        QString errorText;
        // Takes what is left: b, the tree below sub, and the link itself but not its target. The
        // held directory stays.
        QVERIFY2(served.removeContents(&errorText), qPrintable(errorText));
    }
    QCOMPARE(QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QCOMPARE(readFile(outside + QStringLiteral("/victim")), QByteArray("untouched"));
}

QTEST_GUILESS_MAIN(tst_RemoteFileEngine)

#include "tst_remotefileengine.moc"
