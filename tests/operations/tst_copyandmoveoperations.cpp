/*
 * Checks the directory copy and the file move on real trees in temporary directories. Trees are
 * written as string lists: "f=1" is a file with its content, "dir/" a directory and "link->target"
 * a symbolic link, with "@" replaced by the temporary root before use. A typical test creates such
 * a tree, performs the operation, compares the resulting tree with the expected list, then undoes
 * it and compares again. The copy keeps the paths it created in its "files" value, which undo
 * works from, so many checks look at that value as well as at the disk.
 */
#include "copydirectoryoperation.h"
#include "fixturetree.h"
#include "operationdocument.h"
#include "simplemovefileoperation.h"
#include "testhelpers.h"
#include "undotrash.h"

#include <QtTest>

#include <algorithm>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;

namespace {

// Works on its own copy of the list and replaces every "@" in an entry, not just a leading one:
// with root /tmp/x, "link->@/a" becomes "link->/tmp/x/a". A fixture therefore cannot contain a
// literal "@".
QStringList withRoot(QStringList list, const QString &root)
{
    return list.replaceInStrings("@", root);
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class tst_CopyAndMoveOperations : public QObject
{
    Q_OBJECT

private slots:
    void copyBaseDirectories_data();
    void copyBaseDirectories();
    void copyRelocatesLinks();
    void copyLeavesFileAtLinkDestination();
    void copyOverwrite_data();
    void copyOverwrite();
    void copyInvalidArguments_data();
    void copyInvalidArguments();
    void copyUndoSkipsMissingFile();
    void copyUndoThroughTrash();
    void copyUndoWithUndoArguments();

    void moveReplacesTarget();
    void moveEmptyArguments();
    void moveNeverWritesThroughLink();
};

void tst_CopyAndMoveOperations::copyBaseDirectories_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QStringList>(
        "arguments"); // "@" stands for the temporary directory, also the working one
    QTest::addColumn<QString>("error"); // empty: perform succeeds
    QTest::addColumn<QStringList>("after"); // the tree below "b" after perform

    // Both paths end in "data", so the copy merges into the existing b/data: f and sub/g are added
    // and keep stays.
    QTest::newRow("same last name") << QStringList {"a/data/f=1", "a/data/sub/g=2", "b/data/keep=k"}
                                    << QStringList {"@/a/data", "@/b/data"} << ""
                                    << QStringList {"data/", "data/f=1", "data/keep=k", "data/sub/",
                                                    "data/sub/g=2"};
    // With a trailing slash each path is its own base, so a/src/f is copied to b/dst/f although
    // the last names differ.
    QTest::newRow("trailing slashes")
        << QStringList {"a/src/f=1", "b/dst/keep=k"} << QStringList {"@/a/src/", "@/b/dst/"} << ""
        << QStringList {"dst/", "dst/f=1", "dst/keep=k"};
    // These rows resolve against the working directory, which the test switches to the temporary
    // directory while performing.
    QTest::newRow("relative paths") << QStringList {"a/data/f=1", "b/data/keep=k"}
                                    << QStringList {"a/data", "b/data"} << ""
                                    << QStringList {"data/", "data/f=1", "data/keep=k"};
    // Without "/" both bases are the parents, so the copy goes beside the named target.
    QTest::newRow("no trailing slash")
        << QStringList {"a/src/f=1", "b/dst/keep=k", "b/src/keep=k"} << QStringList {"@/a/src", "@/b/dst"}
        << "" << QStringList {"dst/", "dst/keep=k", "src/", "src/f=1", "src/keep=k"};
    // Here the copy would go to b/src, which does not exist, and perform does not create it. The
    // system's reason follows the colon, so the message is compared by its beginning.
    QTest::newRow("no trailing slash, no sibling")
        << QStringList {"a/src/f=1", "b/dst/keep=k"} << QStringList {"@/a/src", "@/b/dst"}
        << "Cannot copy file \"@/a/src/f\" to \"@/b/src/f\": " << QStringList {"dst/", "dst/keep=k"};
}

void tst_CopyAndMoveOperations::copyBaseDirectories()
{
    QFETCH(QStringList, fixture);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    createEntries(dir.path(), fixture);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // The state before perform is needed twice: to work out which files are new, and as the tree
    // that undo has to give back.
    const QStringList before = entryTree(dir.filePath("b"));

    CopyDirectoryOperation operation;
    QSignalSpy output(&operation, &CopyDirectoryOperation::outputTextChanged);
    operation.setArguments(withRoot(arguments, dir.path()));
    const bool performed = operation.performOperation();
    // Put back before the first check, since a failing check leaves the function at once. Undo
    // below then runs in the old working directory, so it also shows that the relative paths were
    // not stored as given.
    QDir::setCurrent(previous);

    QCOMPARE(performed, error.isEmpty());
    if (!performed) {
        QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
        // The replacement changes the fetched string itself, which is why success was compared
        // with an empty error before this point.
        QVERIFY2(operation.errorString().startsWith(error.replace("@", dir.path())),
                 qPrintable(operation.errorString()));
    }
    QCOMPARE(entryTree(dir.filePath("b")), after);
    // The expected "files" value is derived from the trees: entries that are not directories and
    // were not there before, with the content cut off. "data/f=1" becomes b/data/f under the root.
    // The "after" rows must be listed in path order, as the recorded paths are sorted before the
    // comparison. A failing row expects an empty list.
    QStringList created;
    for (const QString &entry : qAsConst(after)) {
        if (!entry.endsWith('/') && !before.contains(entry))
            created << dir.filePath("b/" + entry.section('=', 0, 0));
    }
    QCOMPARE(sorted(operation.value("files").toStringList()), created);
    // One line of output belongs to each copied file; directories are not announced.
    QCOMPARE(output.count(), created.count());

    // Undo runs after a failed perform too and has to succeed there. Directories the copy made,
    // such as data/sub, must vanish again, since the tree is compared with the one from before.
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    QCOMPARE(entryTree(dir.filePath("b")), before);
    QVERIFY(operation.value("files").toStringList().isEmpty());
}

void tst_CopyAndMoveOperations::copyRelocatesLinks()
{
    QTemporaryDir dir;
    // Each link tests one relation to the source base, which is a/ here. libx.so points into the
    // copied directory, libz.so beside it but still below a/, liby.so to a place elsewhere, and
    // libw.so to ab/, which shares the letters of the base without being below it. rel.so is the
    // relative case.
    createEntries(dir.path(),
                  withRoot({"a/data/lib/libx.so.1=x", "a/data/lib/libx.so->@/a/data/lib/libx.so.1",
                            "a/data/lib/rel.so->libx.so.1", "usr/lib/liby.so=y",
                            "a/data/lib/liby.so->@/usr/lib/liby.so", "a/database/libz.so=z",
                            "a/data/lib/libz.so->@/a/database/libz.so", "ab/libw.so=w",
                            "a/data/lib/libw.so->@/ab/libw.so", "b/data/"},
                           dir.path()));
    CopyDirectoryOperation operation;
    operation.setArguments({dir.filePath("a/data"), dir.filePath("b/data")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    // Links below the source base (the parent of a/data) follow the copy; links elsewhere, a look-alike
    // prefix of the base included, do not.
    QCOMPARE(entryTree(dir.filePath("b/data")),
             withRoot({"lib/", "lib/libw.so->@/ab/libw.so", "lib/libx.so->@/b/data/lib/libx.so.1",
                       "lib/libx.so.1=x", "lib/liby.so->@/usr/lib/liby.so",
                       "lib/libz.so->@/b/database/libz.so", "lib/rel.so->@/b/data/lib/libx.so.1"},
                      dir.path()));
    // One regular file and five links: links are recorded like files, so undo can remove them.
    QCOMPARE(operation.value("files").toStringList().count(), 6);
    // libz.so now leads to b/database, which was never created, so undo has to remove a link whose
    // target is missing.
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    QCOMPARE(entryTree(dir.filePath("b")), QStringList {"data/"});
}

void tst_CopyAndMoveOperations::copyLeavesFileAtLinkDestination()
{
    QTemporaryDir dir;
    // The destination already holds a regular file under the name that the link would get.
    createEntries(dir.path(),
                  withRoot({"a/data/f=1", "a/data/link->@/a/data/f", "b/data/link=the user's"}, dir.path()));
    CopyDirectoryOperation operation;
    operation.setArguments({dir.filePath("a/data"), dir.filePath("b/data")});
    // A link that cannot be made does not fail the operation, and the file f is still copied.
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    // The link could not be made; the file there is not ours, so undo must not remove it.
    QCOMPARE(operation.value("files").toStringList(), QStringList {dir.filePath("b/data/f")});
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    // Only f is taken away; the file in the link's place keeps its content.
    QCOMPARE(entryTree(dir.filePath("b")), QStringList({"data/", "data/link=the user's"}));
}

void tst_CopyAndMoveOperations::copyOverwrite_data()
{
    QTest::addColumn<QStringList>("existing"); // "@" stands for the temporary directory
    QTest::addColumn<bool>("force");
    QTest::addColumn<QString>("after"); // the destination's entry below "b" after perform

    // Without force the copy must refuse whatever occupies the destination name.
    QTest::newRow("file") << QStringList {"b/data/f=old"} << false << "data/f=old";
    QTest::newRow("file, forced") << QStringList {"b/data/f=old"} << true << "data/f=new";
    // A test for existence that follows links would see nothing here, and a plain write would then
    // create victim. The link itself has to count as the existing entry.
    QTest::newRow("dangling link") << QStringList {"b/data/f->@/victim"} << false << "data/f->@/victim";
    QTest::newRow("dangling link, forced") << QStringList {"b/data/f->@/victim"} << true << "data/f=new";
    // With force the link is what gets replaced, so victim must still read "precious" afterwards.
    QTest::newRow("link to a file, forced")
        << QStringList {"b/data/f->@/victim", "victim=precious"} << true << "data/f=new";
}

void tst_CopyAndMoveOperations::copyOverwrite()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, force);
    QFETCH(QString, after);

    QTemporaryDir dir;
    // The source file and an unrelated neighbour are the same in each row; the row adds only what
    // already occupies the destination.
    createEntries(dir.path(),
                  withRoot(existing << "a/data/f=new"
                                    << "b/data/keep=k",
                           dir.path()));
    // The list is empty in rows without a victim file, so comparing with it later also catches a
    // victim that was newly created through the link.
    const QStringList outside = entryTree(dir.path()).filter(QRegularExpression("^victim"));
    const QStringList before = entryTree(dir.filePath("b"));
    after.replace("@", dir.path());

    CopyDirectoryOperation operation;
    QStringList arguments {dir.filePath("a/data"), dir.filePath("b/data")};
    if (force)
        arguments << "forceOverwrite";
    operation.setArguments(arguments);
    // Every row has something at the destination, so the result has to equal the force flag.
    QCOMPARE(operation.performOperation(), force);
    if (!force) {
        QCOMPARE(operation.errorString(),
                 QString("Cannot copy file \"%1\" to \"%2\": Destination file exists")
                     .arg(dir.filePath("a/data/f"), dir.filePath("b/data/f")));
    }
    const QStringList expected = sorted({"data/", after, "data/keep=k"});
    // The replaced entry waits beside the copy, for a rollback, while the operation lives.
    const QRegularExpression backup("^data/f\\.tmp\\.");
    QStringList tree = entryTree(dir.filePath("b"));
    QCOMPARE(tree.filter(backup).count(), force ? 1 : 0);
    // The backup's name goes on after ".tmp." with a part the test does not know, so backups are
    // counted above and then dropped before the exact comparison.
    tree.erase(std::remove_if(tree.begin(), tree.end(),
                              [&](const QString &entry) { return entry.contains(backup); }),
               tree.end());
    QCOMPARE(tree, expected);
    // Nothing was written where a link pointed.
    QCOMPARE(entryTree(dir.path()).filter(QRegularExpression("^victim")), outside);

    // What was replaced comes back, also from an undo run twice, and no backup stays behind.
    for (int round = 0; round < 2; ++round) {
        // The first round removes the copy and returns the original. The second finds that
        // original at the destination and must not take it for the copy.
        QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
        QCOMPARE(entryTree(dir.filePath("b")), before);
    }
    QCOMPARE(entryTree(dir.path()).filter(QRegularExpression("^victim")), outside);
    // The stored operation never names a backup.
    QVERIFY(!operationDocument(operation).toString().contains(".tmp."));
}

void tst_CopyAndMoveOperations::copyInvalidArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // The third argument is compared as a fixed word, so even the near miss "force" is refused
    // rather than ignored.
    QTest::newRow("third argument") << QStringList {"@/a", "@/b", "force"}
                                    << "Invalid argument in CopyDirectory: Third argument needs to be "
                                       "forceOverwrite, if specified.";
    QTest::newRow("missing source") << QStringList {
        "@/missing", "@/b"} << "Invalid argument in CopyDirectory: Directory \"@/missing\" is invalid.";
    // A path that exists is not enough: the target has to be a directory.
    QTest::newRow("target is a file")
        << QStringList {"@/a", "@/file"}
        << "Invalid argument in CopyDirectory: Directory \"@/file\" is invalid.";
    QTest::newRow("one argument")
        << QStringList {"@/a"}
        << "Invalid arguments in CopyDirectory: 1 arguments given, 2 or 3 arguments "
           "expected in the form: <source> <target> [\"forceOverwrite\"].";
}

void tst_CopyAndMoveOperations::copyInvalidArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    QTemporaryDir dir;
    createEntries(dir.path(), {"a/f=1", "b/", "file=x"});
    CopyDirectoryOperation operation;
    operation.setArguments(withRoot(arguments, dir.path()));
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::InvalidArguments));
    QCOMPARE(operation.errorString(), error.replace("@", dir.path()));
    // The arguments are rejected before anything is copied, so b stays empty in each row.
    QCOMPARE(entryTree(dir.filePath("b")), QStringList());
}

// An undo cut short and run again: what the first run removed is skipped, the rest goes.
void tst_CopyAndMoveOperations::copyUndoSkipsMissingFile()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"a/data/f1=1", "a/data/f2=2", "a/data/f3=3", "b/data/"});
    CopyDirectoryOperation operation;
    operation.setArguments({dir.filePath("a/data"), dir.filePath("b/data")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    const QStringList files = operation.value("files").toStringList();
    QCOMPARE(files.count(), 3);

    // Imitates the interrupted run by removing the second recorded file behind the operation's
    // back.
    QVERIFY(QFile::remove(files.at(1)));
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    // Filtering on "=" keeps files only, since directory entries carry no content part.
    QCOMPARE(entryTree(dir.filePath("b")).filter("="), QStringList());
    // Nothing is left to remove in this run, and that still counts as success.
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
}

// While a road keeps what its undo steps remove, the copied files go to its trash and come back
// with it.
void tst_CopyAndMoveOperations::copyUndoThroughTrash()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"a/data/f=1", "a/data/sub/g=2", "b/data/"});
    CopyDirectoryOperation operation;
    operation.setArguments({dir.filePath("a/data"), dir.filePath("b/data")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    const QStringList copied = entryTree(dir.filePath("b"));

    const QString trash = dir.filePath("trash");
    // The trash is one instance for the whole process. It has to be open before undo runs and
    // closed afterwards, or undo steps in later tests would also put their files there.
    QVERIFY(UndoTrash::instance()->open(trash));
    QVERIFY2(operation.undoOperation(), qPrintable(operation.errorString()));
    UndoTrash::instance()->close();
    QCOMPARE(entryTree(dir.filePath("b")).filter("="), QStringList());

    // The two restored files are f and sub/g. The tree comparison that follows also requires the
    // directory sub/ to be back.
    QCOMPARE(UndoTrash::restore(trash), 2);
    QCOMPARE(entryTree(dir.filePath("b")), copied);
    // Restoring uses the trash up: its directory is gone afterwards.
    QVERIFY(!QFileInfo::exists(trash));
}

void tst_CopyAndMoveOperations::copyUndoWithUndoArguments()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"a/data/f=1", "b/data/"});
    CopyDirectoryOperation operation;
    // Perform uses the two paths in front of UNDOOPERATION. Its presence turns the built-in undo
    // into a step that succeeds and leaves the copied file where it is.
    operation.setArguments({dir.filePath("a/data"), dir.filePath("b/data"), "UNDOOPERATION", "whatever"});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QVERIFY(operation.undoOperation());
    QCOMPARE(readAll(dir.filePath("b/data/f")), QByteArray("1"));
}

void tst_CopyAndMoveOperations::moveReplacesTarget()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"source=new", "target=old"});
    SimpleMoveFileOperation operation;
    QSignalSpy output(&operation, &SimpleMoveFileOperation::outputTextChanged);
    // Both names are in one directory, and the file at the target gives way without any force
    // argument.
    operation.setArguments({dir.filePath("source"), dir.filePath("target")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(entryTree(dir.path()), QStringList {"target=new"});
    QCOMPARE(output.count(), 1);
    QCOMPARE(output.first().first().toString(),
             QString("Moving file \"%1\" to \"%2\".").arg(dir.filePath("source"), dir.filePath("target")));

    // The replaced file is gone for good.
    QVERIFY(operation.undoOperation());
    // Undo only moves the file back under its first name. "old" appears nowhere, so a caller who
    // needs the replaced file must save it beforehand.
    QCOMPARE(entryTree(dir.path()), QStringList {"source=new"});
    // Undo announces its own move with the two paths exchanged.
    QCOMPARE(output.last().first().toString(),
             QString("Moving file \"%1\" to \"%2\".").arg(dir.filePath("target"), dir.filePath("source")));
}

void tst_CopyAndMoveOperations::moveEmptyArguments()
{
    SimpleMoveFileOperation operation;
    // Only the target is empty, yet the message quotes both paths. The code is OperationError, not
    // the InvalidArguments that the copy reports for bad arguments.
    operation.setArguments({"/tmp/source", ""});
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
    QCOMPARE(operation.errorString(),
             QString("None of the arguments can be empty: source \"/tmp/source\", target \"\"."));
}

void tst_CopyAndMoveOperations::moveNeverWritesThroughLink()
{
    QTemporaryDir dir;
    createEntries(dir.path(), withRoot({"mounted/", "target->@/victim"}, dir.path()));
    // A move across file systems is a copy, which must not follow the link at the target.
    TmpfsMount mount(dir.filePath("mounted"));
    // Mounting needs rights the test user may lack, and without a second file system the move
    // would be a plain rename that never reaches the copying path.
    if (!mount.isMounted())
        QSKIP("cannot mount a memory file system");
    // Written after mounting, because a file placed in the directory earlier would be hidden
    // beneath the mount.
    QVERIFY(writeFixture(dir.filePath("mounted/source"), "data"));

    SimpleMoveFileOperation operation;
    operation.setArguments({dir.filePath("mounted/source"), dir.filePath("target")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    // The link is replaced by a regular file. Had the copy followed it, victim would exist and the
    // target would still be a link.
    QVERIFY(!QFileInfo(dir.filePath("target")).isSymLink());
    QCOMPARE(readAll(dir.filePath("target")), QByteArray("data"));
    QVERIFY(!QFileInfo::exists(dir.filePath("victim")));
    QVERIFY(!QFileInfo::exists(dir.filePath("mounted/source")));
}

QTEST_GUILESS_MAIN(tst_CopyAndMoveOperations)

#include "tst_copyandmoveoperations.moc"
