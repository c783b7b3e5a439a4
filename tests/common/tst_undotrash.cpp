#include "remoteclient.h"
#include "systemcallforwarder.h"
#include "systemcallserver.h"
#include "testhelpers.h"
#include "undotrash.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Ombrix;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Serves the file system calls by name as the privileged helper does, in this process, and records
// their names; files open here.
class ServingForwarder : public SystemCallForwarder
{
public:
    QStringList calls;

    bool isActive() const override { return true; }
    bool forward(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
                 SystemCalls::Result *result) override
    {
        calls << QLatin1String(name);
        *result = SystemCallServer::serve(QLatin1String(name), first, second, number);
        errno = result->error;
        return true;
    }
    bool forwardOnFile(QFileDevice *, const char *, qint64, SystemCalls::Result *) override { return false; }
    bool openFile(QFile *, QIODevice::OpenMode, int, mode_t, bool *) override { return false; }
};

// Makes a file that fills the file system of the path to its last byte; false when it cannot.
bool fillUp(const QString &path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) { }
    return filler.error() == QFileDevice::ResourceError || filler.error() == QFileDevice::WriteError;
}

// The test as an ordinary user (nobody) while it lives, so that permissions hold as they hold for
// users; nothing when the test does not run as root.
class AsUser
{
public:
    AsUser()
        : m_switched(::geteuid() == 0 && ::setegid(65534) == 0 && ::seteuid(65534) == 0)
    { }
    ~AsUser()
    {
        if (m_switched) {
            ::seteuid(0);
            ::setegid(0);
        }
    }
    AsUser(const AsUser &) = delete;
    AsUser &operator=(const AsUser &) = delete;
    bool isUser() const { return m_switched || ::geteuid() != 0; }

private:
    const bool m_switched;
};

// Whether chattr +i took on the path; taken off again by its destructor.
class Immutable
{
public:
    explicit Immutable(const QString &path)
        : m_path(path)
        , m_set(QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0)
    { }
    ~Immutable() { release(); }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool isSet() const { return m_set; }
    void release()
    {
        if (m_set)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        m_set = false;
    }

private:
    const QString m_path;
    bool m_set;
};

// A tree that an undo pass empties: product/lib/a.so, product/lib/b.so and product/empty/.
class TrashFixture
{
public:
    TrashFixture()
        : product(dir.filePath(QStringLiteral("product")))
        , trash(dir.filePath(QStringLiteral("tool.trash")))
    {
        QDir().mkpath(product + QLatin1String("/lib"));
        QDir().mkpath(product + QLatin1String("/empty"));
        writeFile(product + QLatin1String("/lib/a.so"), "a");
        writeFile(product + QLatin1String("/lib/b.so"), "b");
        QFile::setPermissions(product + QLatin1String("/lib"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Takes what an undo pass would: the files, then the directories they left empty.
    bool takeAll()
    {
        UndoTrash *undo = UndoTrash::instance();
        const bool taken = undo->open(trash) && undo->take(product + QLatin1String("/lib/a.so"))
            && undo->take(product + QLatin1String("/lib/b.so"))
            && undo->takeEmptyDirectory(product + QLatin1String("/lib"))
            && undo->takeEmptyDirectory(product + QLatin1String("/empty"));
        undo->close();
        return taken;
    }

    // Takes the one file of the product named.
    bool takeAllOf(const QString &name)
    {
        UndoTrash *undo = UndoTrash::instance();
        const bool taken = undo->open(trash) && undo->take(product + QLatin1Char('/') + name);
        undo->close();
        return taken;
    }

    QTemporaryDir dir;
    const QString product;
    const QString trash;
};

} // namespace

class tst_UndoTrash : public QObject
{
    Q_OBJECT

private slots:
    void restoresDirectoriesWithTheirFiles();
    void takesOnlyEmptyDirectories();
    void discardRemovesEverything();
    void discardInBackgroundEndsTheRoadAtOnce();
    void discardInBackgroundLeavesTheHelperClientAlone();
    void discardCutShortRestoresNothing();
    void takesFileWithItsDirectory_data();
    void takesFileWithItsDirectory();
    void takesDirectoriesEmptiedMeanwhile();
    void reopenedTrashKeepsItsEntries();
    void restoresListedEntriesOnly_data();
    void restoresListedEntriesOnly();
    void restoreFollowsNoLink_data();
    void restoreFollowsNoLink();
    void restoreSkipsPathsNotAbsolute_data();
    void restoreSkipsPathsNotAbsolute();
    void takesFromAnotherFileSystem_data();
    void takesFromAnotherFileSystem();
    void discardRemovesManyEntries();
    void restoreGivesKeptModesBack_data();
    void restoreGivesKeptModesBack();
    void openFailsWithoutItsFolders_data();
    void openFailsWithoutItsFolders();
    void takeLeavesWhatItCannotKeep_data();
    void takeLeavesWhatItCannotKeep();
    void restoreOpensUpReadOnlyDirectory();
    void restoreKeepsWhatCannotGoBack();
};

void tst_UndoTrash::restoresDirectoriesWithTheirFiles()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    QCOMPARE(UndoTrash::restore(fixture.trash), 4);
    QCOMPARE(readFile(fixture.product + "/lib/a.so"), QByteArray("a"));
    QCOMPARE(readFile(fixture.product + "/lib/b.so"), QByteArray("b"));
    QVERIFY(QFileInfo(fixture.product + "/empty").isDir());
    // The directory itself came back, not a new one.
    QCOMPARE(QFile::permissions(fixture.product + "/lib") & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::takesOnlyEmptyDirectories()
{
    TrashFixture fixture;
    const QString lib = fixture.product + QLatin1String("/lib");
    const QString link = fixture.product + QLatin1String("/link");
    QVERIFY(QFile::link(fixture.product + QLatin1String("/empty"), link));

    UndoTrash *undo = UndoTrash::instance();
    bool leftToCaller = false;
    QVERIFY(!undo->takeEmptyDirectory(fixture.product + QLatin1String("/empty"), &leftToCaller)); // closed
    QVERIFY(leftToCaller);
    QVERIFY(undo->open(fixture.trash));
    // Nothing an rmdir could remove: the caller is told not to try.
    QVERIFY(!undo->takeEmptyDirectory(lib, &leftToCaller));
    QVERIFY(!leftToCaller);
    QVERIFY(!undo->takeEmptyDirectory(link, &leftToCaller));
    QVERIFY(!leftToCaller);
    QVERIFY(!undo->takeEmptyDirectory(lib + QLatin1String("/a.so")));
    // A directory that holds only an empty directory is taken once that one is.
    const QString outer = fixture.product + QLatin1String("/outer");
    QVERIFY(QDir().mkpath(outer + QLatin1String("/inner")));
    QVERIFY(!undo->takeEmptyDirectory(outer, &leftToCaller));
    QVERIFY(!leftToCaller);
    QVERIFY(undo->takeEmptyDirectory(outer + QLatin1String("/inner")));
    QVERIFY(undo->takeEmptyDirectory(outer));
    undo->close();

    QCOMPARE(UndoTrash::restore(fixture.trash), 2);
    QVERIFY(QFileInfo(outer + QLatin1String("/inner")).isDir());
    QCOMPARE(readFile(lib + QLatin1String("/a.so")), QByteArray("a"));
    QVERIFY(QFileInfo(link).isSymLink());
}

void tst_UndoTrash::discardRemovesEverything()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    // A directory that came into the trash with content goes as a whole.
    QVERIFY(QDir().mkpath(fixture.trash + QLatin1String("/99/deep")));
    writeFile(fixture.trash + QLatin1String("/99/deep/f"), "f");

    UndoTrash::discard(fixture.trash);
    QVERIFY(!QFileInfo::exists(fixture.trash));
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_UndoTrash::discardInBackgroundEndsTheRoadAtOnce()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    UndoTrash::discardInBackground(fixture.trash);
    // The list goes before the call returns: from then on nothing is put back.
    QVERIFY(!QFileInfo::exists(fixture.trash + QLatin1String("/list")));

    // The next road's trash waits for the entries to go; only its own come back.
    writeFile(fixture.product + QLatin1String("/new.so"), "new");
    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(undo->open(fixture.trash));
    QVERIFY(undo->take(fixture.product + QLatin1String("/new.so")));
    undo->close();
    QCOMPARE(UndoTrash::restore(fixture.trash), 1);
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList(QStringLiteral("new.so")));
    QVERIFY(!QFileInfo::exists(fixture.trash));

    QVERIFY(fixture.takeAllOf(QStringLiteral("new.so")));
    UndoTrash::discardInBackground(fixture.trash);
    UndoTrash::waitForDiscard();
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::discardInBackgroundLeavesTheHelperClientAlone()
{
    TrashFixture fixture;
    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(undo->open(fixture.trash));
    for (int i = 0; i < 1000; ++i) {
        const QString path = fixture.product + QLatin1String("/lib/") + QString::number(i);
        writeFile(path, "x");
        QVERIFY(undo->take(path));
    }
    undo->close();

    // An ending application takes its helper client down while the trash is still being emptied.
    RemoteClient::instance();
    UndoTrash::discardInBackground(fixture.trash);
    for (int i = 0; i < 1000; ++i) {
        RemoteClient::destroy();
        RemoteClient::instance();
    }
    UndoTrash::waitForDiscard();
    RemoteClient::destroy();
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::discardCutShortRestoresNothing()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    // A discard killed right after its first step, the list, leaves the entries behind.
    QVERIFY(QFile::remove(fixture.trash + QLatin1String("/list")));

    QCOMPARE(UndoTrash::restore(fixture.trash), 0);
    QVERIFY(!QFileInfo::exists(fixture.trash));
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_UndoTrash::takesFileWithItsDirectory_data()
{
    QTest::addColumn<QString>("directory"); // below the product
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("directoryStays");
    QTest::newRow("only the entry") << "record"
                                    << "1.0data.txt" << true << false;
    QTest::newRow("another entry too") << "lib"
                                       << "a.so" << true << true;
    QTest::newRow("another name") << "record"
                                  << "other.txt" << false << true;
    QTest::newRow("link to it") << "link"
                                << "1.0data.txt" << false << true;
}

void tst_UndoTrash::takesFileWithItsDirectory()
{
    QFETCH(QString, directory);
    QFETCH(QString, entry);
    QFETCH(bool, taken);
    QFETCH(bool, directoryStays);
    TrashFixture fixture;
    QVERIFY(QDir().mkpath(fixture.product + QLatin1String("/record")));
    writeFile(fixture.product + QLatin1String("/record/1.0data.txt"), "record");
    QVERIFY(
        QFile::link(fixture.product + QLatin1String("/record"), fixture.product + QLatin1String("/link")));
    const QString path = fixture.product + QLatin1Char('/') + directory;

    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(!undo->takeWithItsDirectory(path, entry)); // closed
    QVERIFY(undo->open(fixture.trash));
    QCOMPARE(undo->takeWithItsDirectory(path, entry), taken);
    undo->close();
    QCOMPARE(QFileInfo::exists(path + QLatin1Char('/') + entry),
             !taken && entry != QLatin1String("other.txt"));
    QCOMPARE(QFileInfo::exists(path), directoryStays);

    QCOMPARE(UndoTrash::restore(fixture.trash), taken ? 1 : 0);
    QCOMPARE(readFile(fixture.product + QLatin1String("/record/1.0data.txt")), QByteArray("record"));
    QCOMPARE(readFile(fixture.product + QLatin1String("/lib/a.so")), QByteArray("a"));
    QVERIFY(QFileInfo(fixture.product + QLatin1String("/link")).isSymLink());
}

void tst_UndoTrash::takesDirectoriesEmptiedMeanwhile()
{
    TrashFixture fixture;
    const QString records = fixture.product + QLatin1String("/records");
    for (const char *name : {"a", "b"}) {
        QVERIFY(QDir().mkpath(records + QLatin1Char('/') + QLatin1String(name)));
        writeFile(records + QLatin1Char('/') + QLatin1String(name) + QLatin1String("/1.0data.txt"), name);
    }

    // As an undo pass does: each record, then the folder of records, asked for when it may be empty.
    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(undo->open(fixture.trash));
    for (const char *name : {"a", "b"}) {
        QVERIFY(undo->takeWithItsDirectory(records + QLatin1Char('/') + QLatin1String(name),
                                           QStringLiteral("1.0data.txt")));
        bool leftToCaller = true;
        undo->takeEmptyDirectory(records, &leftToCaller);
        QVERIFY(!leftToCaller);
    }
    undo->close();
    QVERIFY(!QFileInfo::exists(records));

    QCOMPARE(UndoTrash::restore(fixture.trash), 3);
    QCOMPARE(readFile(records + QLatin1String("/a/1.0data.txt")), QByteArray("a"));
    QCOMPARE(readFile(records + QLatin1String("/b/1.0data.txt")), QByteArray("b"));
}

void tst_UndoTrash::reopenedTrashKeepsItsEntries()
{
    TrashFixture fixture;
    UndoTrash *undo = UndoTrash::instance();
    // More entries than the trash directory holds names: numbering by its size would reuse some.
    const int count = 40;
    const auto takeVersion = [&](const QByteArray &version) {
        if (!undo->open(fixture.trash))
            return false;
        bool taken = true;
        for (int i = 0; i < count; ++i) {
            const QString path = fixture.product + QLatin1String("/f") + QString::number(i);
            writeFile(path, version);
            taken = taken && undo->take(path);
        }
        undo->close();
        return taken;
    };
    QVERIFY(takeVersion("first"));
    // A second opening numbers its entries past the first's: nothing is replaced in the trash.
    QVERIFY(takeVersion("second"));

    QCOMPARE(UndoTrash::restore(fixture.trash), 2 * count);
    // Last first: each path taken twice has its first version back.
    for (int i = 0; i < count; ++i)
        QCOMPARE(readFile(fixture.product + QLatin1String("/f") + QString::number(i)), QByteArray("first"));
}

void tst_UndoTrash::restoresListedEntriesOnly_data()
{
    QTest::addColumn<QString>("entry"); // as the list names it, below the trash
    QTest::addColumn<bool>("restored");
    QTest::newRow("in the trash itself") << "7" << true;
    QTest::newRow("in a folder of the trash") << "b3/35" << true;
    QTest::newRow("outside the trash") << "../outside" << false;
    QTest::newRow("named otherwise") << "b3/x" << false;
}

void tst_UndoTrash::restoresListedEntriesOnly()
{
    QFETCH(QString, entry);
    QFETCH(bool, restored);
    TrashFixture fixture;
    QVERIFY(QDir().mkpath(fixture.trash + QLatin1String("/b3")));
    const QString stored = QDir::cleanPath(fixture.trash + QLatin1Char('/') + entry);
    writeFile(stored, "kept");
    const QString original = fixture.product + QLatin1String("/lib/c.so");
    writeFile(fixture.trash + QLatin1String("/list"),
              entry.toUtf8() + ' ' + QFile::encodeName(original) + '\n');

    QCOMPARE(UndoTrash::restore(fixture.trash), restored ? 1 : 0);
    QCOMPARE(readFile(original), restored ? QByteArray("kept") : QByteArray("<missing>"));
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::restoreFollowsNoLink_data()
{
    QTest::addColumn<bool>("trashIsLink"); // else its folder "b1" is
    QTest::newRow("a folder that is a link") << false;
    QTest::newRow("a trash that is a link") << true;
}

// What a link in the trash leads to stays where it is, and so does the directory a linked trash
// leads to: a restore moves entries of the trash only.
void tst_UndoTrash::restoreFollowsNoLink()
{
    QFETCH(bool, trashIsLink);
    TrashFixture fixture;
    const QString outside = fixture.dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside + QLatin1String("/b1")));
    const QString original = fixture.product + QLatin1String("/lib/c.so");
    const QByteArray list = "b1/7 " + QFile::encodeName(original) + '\n';
    if (trashIsLink) {
        writeFile(outside + QLatin1String("/list"), list);
        writeFile(outside + QLatin1String("/b1/7"), "outside");
        QVERIFY(QFile::link(outside, fixture.trash));
    } else {
        QVERIFY(QDir().mkpath(fixture.trash));
        writeFile(fixture.trash + QLatin1String("/list"), list);
        writeFile(outside + QLatin1String("/7"), "outside");
        QVERIFY(QFile::link(outside, fixture.trash + QLatin1String("/b1")));
    }

    QCOMPARE(UndoTrash::restore(fixture.trash), 0);
    QCOMPARE(readFile(original), QByteArray("<missing>"));
    QCOMPARE(readFile(outside + (trashIsLink ? QLatin1String("/b1/7") : QLatin1String("/7"))),
             QByteArray("outside"));
    if (trashIsLink)
        QCOMPARE(readFile(outside + QLatin1String("/list")), list);
}

void tst_UndoTrash::restoreSkipsPathsNotAbsolute_data()
{
    QTest::addColumn<QByteArray>("original"); // as the list names it
    QTest::newRow("resource-like") << QByteArray(":/stray/c.so");
    QTest::newRow("relative") << QByteArray("stray/c.so");
}

// A damaged or planted list that names a path other than an absolute one: nothing is made or put
// in the working directory.
void tst_UndoTrash::restoreSkipsPathsNotAbsolute()
{
    QFETCH(QByteArray, original);
    TrashFixture fixture;
    QVERIFY(QDir().mkpath(fixture.trash + QLatin1String("/b3")));
    writeFile(fixture.trash + QLatin1String("/b3/35"), "kept");
    writeFile(fixture.trash + QLatin1String("/list"), "b3/35 " + original + '\n');
    const QString working = fixture.dir.filePath(QStringLiteral("working"));
    QVERIFY(QDir().mkpath(working));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(working));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not an absolute path")));
    const int restored = UndoTrash::restore(fixture.trash);
    QVERIFY(QDir::setCurrent(previous));
    QCOMPARE(restored, 0);
    QCOMPARE(QDir(working).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::takesFromAnotherFileSystem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("link") << "link";
    QTest::newRow("empty directory") << "directory";
}

// A desktop entry or icon of a file system other than the trash's: taken as a synced copy, the
// original gone, and put back as it was.
void tst_UndoTrash::takesFromAnotherFileSystem()
{
    QFETCH(QString, kind);
    TrashFixture fixture;
    const QString home = fixture.dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    TmpfsMount mount(home);
    if (!mount.isMounted())
        QSKIP("Mounting a file system needs root.");
    const QString path = home + QLatin1String("/share/applications/notes.desktop");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (kind == QLatin1String("file")) {
        writeFile(path, "[Desktop Entry]\n");
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions(0x6400)));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(QStringLiteral("../../elsewhere"), path));
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    const auto describe = [&path] {
        struct stat status;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return QStringLiteral("<missing>");
        return QStringLiteral("%1 %2 %3 %4")
            .arg(status.st_mode, 0, 8)
            .arg(status.st_uid)
            .arg(QString::fromUtf8(readFile(path)), QFileInfo(path).symLinkTarget());
    };
    const QString before = describe();

    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(undo->open(fixture.trash));
    QVERIFY(kind == QLatin1String("directory") ? undo->takeEmptyDirectory(path) : undo->take(path));
    undo->close();
    QCOMPARE(describe(), QStringLiteral("<missing>"));

    QCOMPARE(UndoTrash::restore(fixture.trash), 1);
    QCOMPARE(describe(), before);
    QCOMPARE(QDir(QFileInfo(path).path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList(QFileInfo(path).fileName()));
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::discardRemovesManyEntries()
{
    TrashFixture fixture;
    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(undo->open(fixture.trash));
    for (int i = 0; i < 200; ++i) {
        const QString directory = fixture.product + QLatin1String("/r") + QString::number(i);
        QVERIFY(QDir().mkpath(directory));
        writeFile(directory + QLatin1String("/f"), "f");
        writeFile(fixture.product + QLatin1String("/f") + QString::number(i), "f");
        QVERIFY(undo->take(fixture.product + QLatin1String("/f") + QString::number(i)));
        QVERIFY(undo->takeWithItsDirectory(directory, QStringLiteral("f")));
    }
    undo->close();

    UndoTrash::discard(fixture.trash);
    QVERIFY(!QFileInfo::exists(fixture.trash));
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("empty"), QStringLiteral("lib")}));
}

void tst_UndoTrash::restoreGivesKeptModesBack_data()
{
    QTest::addColumn<QString>("afterwards"); // what happens to the opened directory before the restore
    QTest::addColumn<int>("mode"); // of what is at the directory's path after the restore
    QTest::addColumn<bool>("throughHelper"); // the restore's file system calls served by the helper

    QTest::newRow("taken with its file") << "taken" << 0555 << false;
    QTest::newRow("taken with its file, restored through the helper") << "taken" << 0555 << true;
    QTest::newRow("left in place") << "left" << 0555 << false;
    QTest::newRow("changed otherwise meanwhile") << "changed" << 0700 << false;
    QTest::newRow("replaced by a link") << "link" << 0777 << false;
    QTest::newRow("noted again with another mode") << "noted again" << 0555 << false;
}

// A read-only directory that the road opened up for writing, its mode kept first, has that mode
// again once a restore, with the trash as a killed road left it, has put its file back; a directory
// changed otherwise keeps its mode, and a link in its place is not followed.
void tst_UndoTrash::restoreGivesKeptModesBack()
{
    QFETCH(QString, afterwards);
    QFETCH(int, mode);
    QFETCH(bool, throughHelper);

    TrashFixture fixture;
    const QString directory = fixture.product + QLatin1String("/ro");
    const QString outside = fixture.dir.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(directory) && QDir().mkpath(outside));
    writeFile(directory + QLatin1String("/f.txt"), "f");
    QCOMPARE(::chmod(QFile::encodeName(directory).constData(), 0555), 0);
    QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0755), 0);

    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(!undo->keepMode(directory, 0555));
    QVERIFY(undo->open(fixture.trash));
    QVERIFY(undo->keepMode(directory, 0555));
    QCOMPARE(::chmod(QFile::encodeName(directory).constData(), 0755), 0);
    QVERIFY(undo->take(directory + QLatin1String("/f.txt")));
    if (afterwards == QLatin1String("taken"))
        QVERIFY(undo->takeEmptyDirectory(directory));
    // Read-only again, otherwise, and opened up once more: the first mode is the one before the road.
    if (afterwards == QLatin1String("noted again")) {
        QCOMPARE(::chmod(QFile::encodeName(directory).constData(), 0500), 0);
        QVERIFY(undo->keepMode(directory, 0500));
        QCOMPARE(::chmod(QFile::encodeName(directory).constData(), 0700), 0);
    }
    undo->close();
    if (afterwards == QLatin1String("changed"))
        QCOMPARE(::chmod(QFile::encodeName(directory).constData(), 0700), 0);
    if (afterwards == QLatin1String("link")) {
        QVERIFY(QDir(directory).removeRecursively());
        QVERIFY(QFile::link(outside, directory));
        QCOMPARE(::chmod(QFile::encodeName(outside).constData(), 0777), 0);
    }

    ServingForwarder helper;
    if (throughHelper)
        SystemCallForwarder::setForwarder(&helper);
    UndoTrash::restore(fixture.trash);
    SystemCallForwarder::setForwarder(nullptr);
    QCOMPARE(helper.calls.contains(QLatin1String("fchmodat")), throughHelper);
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(directory).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
    if (afterwards != QLatin1String("link"))
        QCOMPARE(readFile(directory + QLatin1String("/f.txt")), QByteArray("f"));
}

void tst_UndoTrash::openFailsWithoutItsFolders_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a file where a folder goes") << "file" << QString::fromLocal8Bit(std::strerror(ENOTDIR));
    QTest::newRow("no room for every folder") << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
}

// A trash that cannot make a folder of its entries does not open: a take into it could not keep its
// file. A trash that the opening made goes again.
void tst_UndoTrash::openFailsWithoutItsFolders()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, cause);
    TrashFixture fixture;
    QString trash = fixture.trash;
    std::unique_ptr<TmpfsMount> disk;
    if (obstacle == QLatin1String("file")) {
        QVERIFY(QDir().mkpath(trash));
        writeFile(trash + QLatin1String("/b7"), "not a folder");
    } else {
        const QString mountPoint = fixture.dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(mountPoint));
        // Room for the trash and a few of its folders, not for all of them.
        disk = std::make_unique<TmpfsMount>(mountPoint, QStringLiteral("1m,nr_inodes=8"));
        if (!disk->isMounted())
            QSKIP("Mounting a file system needs root.");
        trash = mountPoint + QLatin1String("/tool.trash");
    }

    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(!undo->open(trash));
    QVERIFY(!undo->isOpen());
    QCOMPARE(undo->errorString(), QStringLiteral("Cannot make the undo trash \"%1\": %2").arg(trash, cause));
    if (obstacle == QLatin1String("file"))
        QCOMPARE(readFile(trash + QLatin1String("/b7")), QByteArray("not a folder"));
    else
        QVERIFY(!QFileInfo::exists(trash));
    QVERIFY(!undo->take(fixture.product + QLatin1String("/lib/a.so")));
    QCOMPARE(readFile(fixture.product + QLatin1String("/lib/a.so")), QByteArray("a"));
}

void tst_UndoTrash::takeLeavesWhatItCannotKeep_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("cause");
    QTest::newRow("no room for the list's line") << "full" << QString::fromLocal8Bit(std::strerror(ENOSPC));
    QTest::newRow("its folders gone") << "folders" << QString::fromLocal8Bit(std::strerror(ENOENT));
}

// A file the trash cannot take stays where it was, and the trash names it with the cause until a
// take of it succeeds; what it took goes back on a restore.
void tst_UndoTrash::takeLeavesWhatItCannotKeep()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, cause);
    TrashFixture fixture;
    QString product = fixture.product;
    QString trash = fixture.trash;
    std::unique_ptr<TmpfsMount> disk;
    if (obstacle == QLatin1String("full")) {
        const QString mountPoint = fixture.dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(mountPoint));
        disk = std::make_unique<TmpfsMount>(mountPoint, QStringLiteral("256k"));
        if (!disk->isMounted())
            QSKIP("Mounting a file system needs root.");
        product = mountPoint + QLatin1String("/product");
        trash = mountPoint + QLatin1String("/tool.trash");
        QVERIFY(QDir().mkpath(product));
        writeFile(product + QLatin1String("/a.so"), "a");
    } else {
        product += QLatin1String("/lib");
    }
    const QString path = product + QLatin1String("/a.so");

    UndoTrash *undo = UndoTrash::instance();
    QVERIFY2(undo->open(trash), qPrintable(undo->errorString()));
    const QString filler = QFileInfo(trash).path() + QLatin1String("/filler");
    if (obstacle == QLatin1String("full")) {
        QVERIFY(fillUp(filler));
    } else {
        for (const QString &folder : QDir(trash).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QDir(trash).rmdir(folder));
    }
    QString error;
    QVERIFY(!undo->take(path, &error));
    const QString expected
        = QStringLiteral("Cannot keep \"%1\" in the undo trash \"%2\": %3").arg(path, trash, cause);
    QCOMPARE(error, expected);
    QCOMPARE(undo->errorString(), expected);
    QCOMPARE(readFile(path), QByteArray("a"));
    // Nothing at a path is no failure.
    QVERIFY(!undo->take(product + QLatin1String("/missing"), &error));
    QCOMPARE(undo->errorString(), expected);

    // Taken once the trash can: the trash has nothing left to name.
    if (obstacle == QLatin1String("full"))
        QVERIFY(QFile::remove(filler));
    else
        QVERIFY(QDir().mkpath(trash + QLatin1String("/b") + QString::number(0)));
    for (int i = 1; i < 32; ++i)
        QDir(trash).mkdir(QLatin1String("b") + QString::number(i));
    QVERIFY(undo->take(path));
    QCOMPARE(undo->errorString(), QString());
    undo->close();
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(UndoTrash::restore(trash), 1);
    QCOMPARE(readFile(path), QByteArray("a"));
    QVERIFY(!QFileInfo::exists(trash));
}

// A file taken from a directory of the user's that is read-only at the restore (a new version that
// ships it so) goes back into it; the directory keeps its owner's write permission, which it had
// when the file was taken from it.
void tst_UndoTrash::restoreOpensUpReadOnlyDirectory()
{
    TrashFixture fixture;
    QVERIFY(QFile::setPermissions(fixture.dir.path(), QFileDevice::Permissions(0x7755)));
    const QString conf = fixture.product + QLatin1String("/conf");
    QVERIFY(QDir().mkpath(conf));
    writeFile(conf + QLatin1String("/app.conf"), "1.0");
    writeFile(conf + QLatin1String("/user.conf"), "mine");
    if (::geteuid() == 0)
        QCOMPARE(QProcess::execute(QStringLiteral("chown"),
                                   {QStringLiteral("-R"), QStringLiteral("65534:65534"), fixture.dir.path()}),
                 0);
    QCOMPARE(::chmod(QFile::encodeName(conf).constData(), 0755), 0);

    AsUser user;
    QVERIFY(user.isUser());
    UndoTrash *undo = UndoTrash::instance();
    QVERIFY2(undo->open(fixture.trash), qPrintable(undo->errorString()));
    QVERIFY(undo->take(conf + QLatin1String("/app.conf")));
    undo->close();
    QCOMPARE(::chmod(QFile::encodeName(conf).constData(), 0555), 0);

    QStringList kept;
    QCOMPARE(UndoTrash::restore(fixture.trash, &kept), 1);
    QCOMPARE(kept, QStringList());
    QCOMPARE(readFile(conf + QLatin1String("/app.conf")), QByteArray("1.0"));
    QCOMPARE(readFile(conf + QLatin1String("/user.conf")), QByteArray("mine"));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(conf).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), 0755);
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

// An entry that cannot go back is the only copy of its file: the trash keeps it and says where, and
// a later restore gives it back.
void tst_UndoTrash::restoreKeepsWhatCannotGoBack()
{
    TrashFixture fixture;
    const QString lib = fixture.product + QLatin1String("/lib");
    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(undo->open(fixture.trash));
    QVERIFY(undo->take(lib + QLatin1String("/a.so")));
    QVERIFY(undo->take(lib + QLatin1String("/b.so")));
    undo->close();
    QFile list(fixture.trash + QLatin1String("/list"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray entryOfA = list.readLine().split(' ').first();
    Immutable stuck(lib);
    if (!stuck.isSet())
        QSKIP("chattr +i is not available here");

    const QString where = fixture.trash + QLatin1Char('/') + QString::fromLatin1(entryOfA);
    const QString message
        = QStringLiteral("Cannot put \"%1\" back: %2. It is kept in \"%3\".")
              .arg(lib + QLatin1String("/a.so"), QString::fromLocal8Bit(std::strerror(EPERM)), where);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot put .*/b\\.so\" back")));
    QStringList kept;
    QCOMPARE(UndoTrash::restore(fixture.trash, &kept), 0);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.last(), message);
    QCOMPARE(readFile(where), QByteArray("a"));

    stuck.release();
    QCOMPARE(UndoTrash::restore(fixture.trash, &kept), 2);
    QCOMPARE(kept, QStringList());
    QCOMPARE(readFile(lib + QLatin1String("/a.so")), QByteArray("a"));
    QCOMPARE(readFile(lib + QLatin1String("/b.so")), QByteArray("b"));
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

QTEST_GUILESS_MAIN(tst_UndoTrash)
#include "tst_undotrash.moc"
