/*
 * Exercises DirectoryHandle on real files: it is opened on a directory, then told to remove
 * entries or change modes by paths relative to that directory. Each test builds a fresh temporary
 * tree with "target", which the handle holds, and "outside", which target/a/planted links to. The
 * data functions pair a path with the outcome expected for it. The test functions act through the
 * handle and then look at the disk by full path, so that a right answer with a wrong effect also
 * fails.
 */
#include "directoryhandle.h"
#include "testhelpers.h"

#include <QtTest>

using Ombrix::DirectoryHandle;
using Removal = Ombrix::DirectoryHandle::Removal;

// Makes Removal known to the meta-type system, through which addColumn<Removal>() and QFETCH store
// and check the column.
Q_DECLARE_METATYPE(Removal)

// Removal below a held directory, relative to it: a link planted on the way is never followed.
class tst_DirectoryHandle : public QObject
{
    Q_OBJECT

private slots:
    void removeFile_data();
    void removeFile();
    void removeContentsKeepsLinkTargets();
    void makeWritable_data();
    void makeWritable();
};

void tst_DirectoryHandle::removeFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Removal>("result");

    QTest::newRow("file") << "a/b/file" << Removal::Removed;
    QTest::newRow("missing") << "a/b/none" << Removal::Missing;
    QTest::newRow("missing parent") << "a/none/file" << Removal::Missing;
    QTest::newRow("directory") << "a/b" << Removal::IsDirectory;
    QTest::newRow("through a planted link") << "a/planted/victim" << Removal::BehindLink;
    // A link that is the last component is itself the entry to remove; only a link before it on
    // the way stops the removal.
    QTest::newRow("the link itself") << "a/planted" << Removal::Removed;
    // A regular file where a parent directory is needed gives the same result as a link there, not
    // Missing.
    QTest::newRow("parent is a file") << "a/b/file/x" << Removal::BehindLink;
}

void tst_DirectoryHandle::removeFile()
{
    QFETCH(QString, path);
    QFETCH(Removal, result);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("target/a/b"));
    QVERIFY(QDir(dir.path()).mkpath("outside"));
    QVERIFY(writeFixture(dir.filePath("target/a/b/file"), "f"));
    QVERIFY(writeFixture(dir.filePath("outside/victim"), "v"));
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("target/a/planted")));

    DirectoryHandle handle(dir.filePath("target"));
    QVERIFY(handle.isOpen());
    // A walk held from an earlier call is reused or left as the path needs.
    QCOMPARE(handle.removeFile("a/b/none"), Removal::Missing);
    QCOMPARE(handle.removeFile(path), result);
    QCOMPARE(readAll(dir.filePath("outside/victim")), QByteArray("v"));
    // exists() follows links and is also false for a link left dangling, so the entry itself is
    // asked about with isSymLink() too.
    if (result == Removal::Removed)
        QVERIFY(!QFileInfo(dir.filePath("target/" + path)).isSymLink()
                && !QFileInfo::exists(dir.filePath("target/" + path)));
}

void tst_DirectoryHandle::removeContentsKeepsLinkTargets()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("target/a/b/c"));
    QVERIFY(QDir(dir.path()).mkpath("outside"));
    QVERIFY(writeFixture(dir.filePath("target/a/b/c/file"), "f"));
    QVERIFY(writeFixture(dir.filePath("target/.hidden"), "h"));
    QVERIFY(writeFixture(dir.filePath("outside/victim"), "v"));
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("target/a/planted")));

    DirectoryHandle handle(dir.filePath("target"));
    QString errorText;
    QVERIFY2(handle.removeContents(&errorText), qPrintable(errorText));
    // isEmpty() passes over hidden entries unless told otherwise; without QDir::Hidden a leftover
    // .hidden would go unnoticed.
    QVERIFY(QDir(dir.filePath("target")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(readAll(dir.filePath("outside/victim")), QByteArray("v"));
}

// madeWritable is the value makeWritable() must return: true only when it changed a mode.
// keepWritable says whether the test passes a callback that asks for the change to stay.
void tst_DirectoryHandle::makeWritable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("madeWritable");
    QTest::addColumn<bool>("keepWritable");

    QTest::newRow("read-only directory") << "a/locked" << true << false;
    QTest::newRow("read-only directory, kept writable") << "a/locked" << true << true;
    QTest::newRow("writable directory") << "a" << false << false;
    QTest::newRow("planted link") << "a/planted" << false << false;
    // The callback is passed here although no change is expected: it must make no difference to a
    // directory reached through a link.
    QTest::newRow("behind a planted link") << "a/planted/locked" << false << true;
    QTest::newRow("file") << "a/locked/file" << false << false;
}

// A read-only directory below the held one is writable while the handle lives, then has its mode
// back unless it is to stay writable; one reached through a link keeps its mode.
void tst_DirectoryHandle::makeWritable()
{
    QFETCH(QString, path);
    QFETCH(bool, madeWritable);
    QFETCH(bool, keepWritable);

    QTemporaryDir dir;
    for (const char *directory : {"target/a/locked", "outside/locked"}) {
        QVERIFY(QDir(dir.path()).mkpath(directory));
        QVERIFY(writeFixture(dir.filePath(directory + QLatin1String("/file")), "f"));
        // Read and execute for everyone, mode 0555. It comes after the file is written, because a
        // user other than root cannot create entries in the directory from then on.
        QVERIFY(QFile::setPermissions(dir.filePath(directory), QFileDevice::Permissions(0x5555)));
    }
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("target/a/planted")));
    const auto modes = [&dir] {
        QStringList result;
        for (const char *name : {"target/a", "target/a/locked", "outside", "outside/locked"})
            result << QString::number(QFileInfo(dir.filePath(name)).permissions(), 16);
        return result;
    };
    const QStringList before = modes();
    // Looks at the owner's write bit in the mode, which gives the same answer for root, whom the
    // mode does not stop from writing. It follows links: for "a/planted" it tells about "outside",
    // which is writable from the start.
    const auto isWritable = [&dir, &path] {
        return QFileInfo(dir.filePath("target/" + path)).permissions().testFlag(QFileDevice::WriteOwner);
    };
    const bool wasWritable = isWritable();

    {
        // The handle lives in a block of its own, since the modes come back when it is destroyed
        // and the checks after the block look for that.
        DirectoryHandle handle(dir.filePath("target"));
        std::function<bool(mode_t)> keepMode;
        if (keepWritable)
            keepMode = [](mode_t) { return true; };
        QCOMPARE(handle.makeWritable(path, keepMode), madeWritable);
        QCOMPARE(isWritable(), madeWritable || wasWritable);
        if (!madeWritable)
            QCOMPARE(modes(), before);
    }
    QCOMPARE(isWritable(), (madeWritable && keepWritable) || wasWritable);
    if (!keepWritable)
        QCOMPARE(modes(), before);
}

QTEST_GUILESS_MAIN(tst_DirectoryHandle)

#include "tst_directoryhandle.moc"
