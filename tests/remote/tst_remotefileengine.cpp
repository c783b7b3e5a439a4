#include "errors.h"
#include "remotefileengine.h"
#include "servicefixture.h"
#include "systemcalls.h"

#include <QtTest>

#include <cerrno>
#include <list>

using namespace Ombrix;
using namespace ServiceFixture;

namespace {

const QString Key = QStringLiteral("key-of-the-file-engine-test");

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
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

private:
    std::unique_ptr<Helper> m_helper;
};

void tst_RemoteFileEngine::init()
{
    m_helper = std::make_unique<Helper>(Key);
    QVERIFY(m_helper->start());
}

void tst_RemoteFileEngine::cleanup()
{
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
    std::unique_ptr<QAbstractFileEngine> engine(handler.create(name));
    QCOMPARE(bool(engine), remote);
    if (engine) {
        QVERIFY(static_cast<RemoteFileEngine *>(engine.get())->isConnectedToServer());
        QCOMPARE(engine->fileName(), name);
    }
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
            const RemoteFileEngineHandler handler;
            QVERIFY(!writeFile(path, "refused"));
        }
        RemoteClient::instance()->setActive(true);
        QVERIFY(!writeFile(path, "no handler"));
        const RemoteFileEngineHandler handler;
        QVERIFY(writeFile(path, "through the helper"));
        QVERIFY(QDir(directory).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::rename(path, directory + QStringLiteral("/sub/moved")));
    }
    const QString moved = directory + QStringLiteral("/sub/moved");
    QCOMPARE(fileOwner(moved), 0u);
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
    const QStringList local = QDir(dir.path()).entryList(filters, QDir::Name);

    const RemoteFileEngineHandler handler;
    RemoteFileEngine engine;
    engine.setFileName(dir.path());
    QVERIFY(engine.isConnectedToServer());
    std::unique_ptr<QAbstractFileEngineIterator> iterator(engine.beginEntryList(filters, {}));
    QVERIFY(iterator);
    QStringList remote;
    while (iterator->hasNext()) {
        iterator->next();
        remote.append(iterator->currentFileName());
    }
    remote.sort();
    QCOMPARE(remote, local);
    QCOMPARE(QDir(dir.path()).entryList(filters, QDir::Name), local);
}

void tst_RemoteFileEngine::emptyIterator()
{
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
    QCOMPARE(engine.size(), qint64(5));

    m_helper->kill();
    try {
        engine.size(); // the broken exchange reports the lost helper
    } catch (const Error &) { }
    QVERIFY(m_helper->start());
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
    const auto at = [&dir, &paths](const char *name) {
        paths.push_back(dir + name);
        return paths.back().constData();
    };
    {
        AsNobody nobody;
        QVERIFY(nobody.isOk());
        RemoteClient::instance()->setActive(false);
        QCOMPARE(SystemCalls::mkdir(at("/refused"), 0755), -1);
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
        QVERIFY(S_ISLNK(status.st_mode));
        QCOMPARE(status.st_uid, uid_t(0));
        char target[256] = {};
        QCOMPARE(SystemCalls::readlink(at("/link"), target, sizeof target), ssize_t(outside.size()));
        QCOMPARE(QByteArray(target), outside);
        // The link moves and goes, its target stays.
        QCOMPARE(SystemCalls::rename(at("/link"), at("/sub/moved")), 0);
        QCOMPARE(SystemCalls::unlink(at("/sub/moved")), 0);
        QCOMPARE(SystemCalls::link(outside.constData(), at("/hard")), 0);
        QCOMPARE(SystemCalls::unlink(at("/hard")), 0);
        QCOMPARE(SystemCalls::rmdir(at("/sub")), 0);
        QCOMPARE(SystemCalls::lstat(at("/sub"), &status), -1);
        QCOMPARE(errno, ENOENT);
    }
    QFile file(QString::fromLocal8Bit(outside));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("outside"));
}

QTEST_GUILESS_MAIN(tst_RemoteFileEngine)

#include "tst_remotefileengine.moc"
