/*
 * Runs the built-in file and directory operations against real temporary directories and checks
 * what they leave on disk. A fixture is laid out by createEntries(), the operation comes from the
 * factory through createOperation(), and the steps then follow in a fixed order: backup(),
 * performOperation(), undoOperation(). The backup has to come first because undo works from what
 * it recorded. Several tests compare tree() snapshots from before and after, while others save the
 * operation to XML, load it into a new object and undo that one.
 */
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "testhelpers.h"
#include "updateoperationfactory.h"
#include "updateoperations.h"

#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;
using ZelUpdater::UpdateOperationFactory;

namespace {

// Fixture entries, relative to the root: "dir/" a directory, "file=content" a file, "link->target" a
// symbolic link, "fifo|" a named pipe. Parents are created as needed.
void createEntries(const QString &root, const QStringList &entries)
{
    // QVERIFY and QCOMPARE need a function returning void and leave just this helper when they
    // fail: the test is marked as failed, but the calling test function carries on.
    QDir dir(root);
    for (const QString &entry : entries) {
        // The first matching form wins, so the order matters: file content that ends in "/" or "|"
        // or contains "->" would be taken for another kind of entry.
        if (entry.endsWith('/')) {
            QVERIFY(dir.mkpath(entry));
        } else if (entry.contains("->")) {
            const QString path = dir.filePath(entry.section("->", 0, 0));
            QVERIFY(dir.mkpath(QFileInfo(path).path()));
            // The target is stored as written and need not exist. A relative target is resolved
            // from the link's own directory, so "opt/app/tokeep->../../keep" points at "keep"
            // below the root.
            QVERIFY(QFile::link(entry.section("->", 1), path));
        } else if (entry.endsWith('|')) {
            const QString path = dir.filePath(entry.chopped(1));
            QVERIFY(dir.mkpath(QFileInfo(path).path()));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else {
            const QString path = dir.filePath(entry.section('=', 0, 0));
            QVERIFY(dir.mkpath(QFileInfo(path).path()));
            // Everything after the first "=" is content, so the content may itself contain "=". An
            // entry without "=" gives an empty file.
            QVERIFY(writeFixture(path, entry.section('=', 1).toUtf8()));
        }
    }
}

// Every entry below root with its type, permissions and content, one line each.
QStringList tree(const QString &root)
{
    QStringList lines;
    // Hidden brings in dot files, and System brings in dangling links and pipes, which would
    // otherwise be missing from the snapshot. Links are listed but not entered, because
    // FollowSymlinks is not set.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = QDir(root).relativeFilePath(info.filePath());
        const QString mode = QString::number(int(info.permissions()), 16);
        // Links have to be tested first: isDir() follows a link, so a link to a directory would
        // otherwise be recorded as a directory.
        if (info.isSymLink()) {
            lines << name + " link " + info.symLinkTarget();
        } else if (info.isDir()) {
            lines << name + " dir " + mode;
        } else {
            // Hex keeps content with line breaks on one line, for example "old" becomes 6f6c64.
            // Times are not recorded, so a restored file may have a new modification time.
            lines << name + " file " + mode + " " + QString::fromUtf8(readAll(info.filePath()).toHex());
        }
    }
    // The iterator gives no fixed order, and without sorting two snapshots of the same tree could
    // differ.
    lines.sort();
    return lines;
}

std::unique_ptr<Operation> createOperation(const QString &name, const QStringList &arguments,
                                           const QString &root, PackageManagerCore *core = nullptr)
{
    std::unique_ptr<Operation> operation(UpdateOperationFactory::instance().create(name, core));
    QStringList args;
    // The loop takes a copy of the argument because replace() changes the string in place.
    for (QString argument : arguments)
        args << argument.replace("@ROOT@", root);
    // An unknown name yields null, which is passed on so that the caller's own check can report
    // it.
    if (operation)
        operation->setArguments(args);
    return operation;
}

} // namespace

class tst_UpdateOperations : public QObject
{
    Q_OBJECT

private slots:
    void performThenUndo_data();
    void performThenUndo();
    void backupFailureKeepsFile_data();
    void backupFailureKeepsFile();
    void copyDestination();
    void savedFormLeavesOutBackup();
    void deleteOfMissingFile();
    void mkdirBackup();
    void mkdirUndo_data();
    void mkdirUndo();
    void rmdirMessages();
    void contentUndoKeepsLaterEdits_data();
    void contentUndoKeepsLaterEdits();
    void contentUndoWithoutBackup();
    void prependMissingFile();
};

// Whether perform succeeds or fails, undo must succeed and the tree must equal the fixture again.
// The message is compared as a prefix, so rows ending in ": " leave the system's reason open.
void tst_UpdateOperations::performThenUndo_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("performs");
    QTest::addColumn<QString>("message"); // the start of the error text when perform fails; @ROOT@ replaced

    QTest::newRow("copy over existing file")
        << QStringList {"src.txt=new", "dst.txt=old"} << "Copy"
        << QStringList {"@ROOT@/src.txt", "@ROOT@/dst.txt"} << true << "";
    QTest::newRow("copy into directory") << QStringList {"src.txt=new", "dir/"} << "Copy"
                                         << QStringList {"@ROOT@/src.txt", "@ROOT@/dir"} << true << "";
    QTest::newRow("copy into directory over file")
        << QStringList {"src.txt=new", "dir/src.txt=old"} << "Copy"
        << QStringList {"@ROOT@/src.txt", "@ROOT@/dir"} << true << "";
    QTest::newRow("copy to new file") << QStringList {"src.txt=new"} << "Copy"
                                      << QStringList {"@ROOT@/src.txt", "@ROOT@/dst.txt"} << true << "";
    // Source and destination are the same existing file, yet the expected error is that of a
    // missing source. The final comparison makes sure the file is back with the content "same".
    QTest::newRow("copy onto itself")
        << QStringList {"src.txt=same"} << "Copy" << QStringList {"@ROOT@/src.txt", "@ROOT@/src.txt"} << false
        << "Cannot copy a non-existent file: @ROOT@/src.txt";
    QTest::newRow("copy of missing source")
        << QStringList {"dst.txt=old"} << "Copy" << QStringList {"@ROOT@/missing", "@ROOT@/dst.txt"} << false
        << "Cannot copy a non-existent file: @ROOT@/missing";
    // exists() is false for a dangling link, so a plain existence test would take the destination
    // for free. Undo has to bring back the link itself and not a file.
    QTest::newRow("copy over dangling link") << QStringList {"src.txt=new", "dst->gone"} << "Copy"
                                             << QStringList {"@ROOT@/src.txt", "@ROOT@/dst"} << true << "";
    QTest::newRow("move over existing file")
        << QStringList {"src.txt=new", "dst.txt=old"} << "Move"
        << QStringList {"@ROOT@/src.txt", "@ROOT@/dst.txt"} << true << "";
    // The parent "sub" does not exist, and Move is expected to fail instead of creating it. The
    // next row has the parent and succeeds.
    QTest::newRow("move to new file")
        << QStringList {"src.txt=new"} << "Move" << QStringList {"@ROOT@/src.txt", "@ROOT@/sub/dst.txt"}
        << false << "Cannot copy file \"@ROOT@/src.txt\" to \"@ROOT@/sub/dst.txt\": ";
    QTest::newRow("move into existing directory")
        << QStringList {"src.txt=new", "sub/"} << "Move"
        << QStringList {"@ROOT@/src.txt", "@ROOT@/sub/dst.txt"} << true << "";
    QTest::newRow("delete") << QStringList {"file.txt=content", "other=1"} << "Delete"
                            << QStringList {"@ROOT@/file.txt"} << true << "";
    // Deleting a file that is not there counts as success, and undo must not create one.
    QTest::newRow("delete missing file")
        << QStringList {"other=1"} << "Delete" << QStringList {"@ROOT@/file.txt"} << true << "";
    // Three levels, b, c and d, are new. Undo has to take away these three and keep "a".
    QTest::newRow("mkdir nested") << QStringList {"a/"} << "Mkdir" << QStringList {"@ROOT@/a/b/c/d"} << true
                                  << "";
    // The directory was there before, so undo must leave it alone although perform succeeded.
    QTest::newRow("mkdir existing") << QStringList {"a/b/"} << "Mkdir" << QStringList {"@ROOT@/a/b"} << true
                                    << "";
    QTest::newRow("mkdir through a file")
        << QStringList {"a=file"} << "Mkdir" << QStringList {"@ROOT@/a/b"} << false
        << "Cannot create directory \"@ROOT@/a/b\": Not a directory";
    // The snapshot holds the permissions too, so undo has to recreate the directory with the mode
    // it had.
    QTest::newRow("rmdir empty") << QStringList {"a/b/"} << "Rmdir" << QStringList {"@ROOT@/a/b"} << true
                                 << "";
    QTest::newRow("rmdir not empty") << QStringList {"a/b/f=1"} << "Rmdir" << QStringList {"@ROOT@/a/b"}
                                     << false
                                     << "Cannot remove directory \"@ROOT@/a/b\": Directory not empty";
    QTest::newRow("rmdir missing") << QStringList {"a/"} << "Rmdir" << QStringList {"@ROOT@/a/b"} << false
                                   << "Cannot remove directory \"@ROOT@/a/b\": The directory does not exist.";
    QTest::newRow("append to existing") << QStringList {"f.txt=line1\n"} << "AppendFile"
                                        << QStringList {"@ROOT@/f.txt", "line2\n"} << true << "";
    // AppendFile creates a missing file, so undo has to remove it. PrependFile must first read the
    // old content and therefore fails on a missing file, as a later row shows.
    QTest::newRow("append to missing")
        << QStringList {"other=1"} << "AppendFile" << QStringList {"@ROOT@/f.txt", "text"} << true << "";
    QTest::newRow("prepend to existing") << QStringList {"f.txt=body\n"} << "PrependFile"
                                         << QStringList {"@ROOT@/f.txt", "head\n"} << true << "";
    QTest::newRow("prepend to missing")
        << QStringList {"other=1"} << "PrependFile" << QStringList {"@ROOT@/f.txt", "head\n"} << false
        << "Cannot open file \"@ROOT@/f.txt\" for reading: No such file or directory";
    QTest::newRow("wrong argument count")
        << QStringList {"src.txt=1"} << "Copy" << QStringList {"@ROOT@/src.txt"} << false
        << "Invalid arguments in Copy: 1 arguments given, exactly 2 arguments expected.";
    // Counting stops at the UNDOOPERATION marker: of the four entries, the two before it count,
    // which gives "2 arguments given".
    QTest::newRow("wrong argument count, undo arguments not counted")
        << QStringList {"f=1"} << "Delete" << QStringList {"@ROOT@/f", "@ROOT@/g", "UNDOOPERATION", "x"}
        << false << "Invalid arguments in Delete: 2 arguments given, exactly 1 arguments expected.";
}

void tst_UpdateOperations::performThenUndo()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(bool, performs);
    QFETCH(QString, message);

    QTemporaryDir dir;
    createEntries(dir.path(), fixture);
    const QStringList before = tree(dir.path());
    {
        // The inner block destroys the operation before the final comparison. A backup file that
        // lives as long as its operation would otherwise show up as an extra entry in the tree.
        std::unique_ptr<Operation> operation = createOperation(name, arguments, dir.path());
        QVERIFY(operation);
        operation->backup();
        QCOMPARE(operation->performOperation(), performs);
        if (performs) {
            QCOMPARE(operation->error(), int(UpdateOperation::NoError));
        } else {
            QVERIFY2(operation->errorString().startsWith(message.replace("@ROOT@", dir.path())),
                     qPrintable(operation->errorString()));
        }
        // Undo also runs after a failed perform, since backup() may already have changed something
        // that has to be put back.
        QVERIFY2(operation->undoOperation(), qPrintable(operation->errorString()));
    }
    QCOMPARE(tree(dir.path()), before);
}

void tst_UpdateOperations::backupFailureKeepsFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("delete") << "Delete" << QStringList {"@ROOT@/big"}
                            << "Cannot create backup of file \"%1\": ";
    QTest::newRow("append") << "AppendFile" << QStringList {"@ROOT@/big", "x"}
                            << "Cannot backup file \"%1\": ";
    QTest::newRow("prepend") << "PrependFile" << QStringList {"@ROOT@/big", "x"}
                             << "Cannot backup file \"%1\": ";
}

// Provokes a backup that cannot be written and checks that the operation then refuses to touch the
// file.
void tst_UpdateOperations::backupFailureKeepsFile()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QTemporaryDir dir;
    // Declared after dir so that it is destroyed first, before the temporary directory under it is
    // removed.
    TmpfsMount disk(dir.path());
    if (!disk.isMounted())
        QSKIP("cannot mount a tmpfs here");
    const QString big = dir.filePath("big");
    // 614400 bytes. The file has to fit on the mount once but leave too little room for a second
    // copy, so this size and that of the mount must be changed together.
    const QByteArray content(600 * 1024, 'b');
    QVERIFY(writeFixture(big, content));
    const QStringList before = tree(dir.path());
    {
        std::unique_ptr<Operation> operation = createOperation(name, arguments, dir.path());
        operation->backup();
        // A failed backup shows in the error text. Perform then has to fail with the same message
        // instead of going on without a way back.
        QVERIFY(operation->errorString().startsWith(message.arg(big)));

        QVERIFY(!operation->performOperation());
        QCOMPARE(operation->error(), int(UpdateOperation::OperationError));
        QVERIFY(operation->errorString().startsWith(message.arg(big)));
        QCOMPARE(readAll(big), content);

        // With no backup made and nothing changed, undo has nothing to restore and must still
        // report success.
        QVERIFY(operation->undoOperation());
    }
    QCOMPARE(tree(dir.path()), before);
}

void tst_UpdateOperations::copyDestination()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"src.txt=new", "dir/"});
    std::unique_ptr<Operation> operation
        = createOperation("Copy", {"@ROOT@/src.txt", "@ROOT@/dir"}, dir.path());
    auto *copy = dynamic_cast<ZelUpdater::CopyOperation *>(operation.get());
    QCOMPARE(copy->sourcePath(), dir.filePath("src.txt"));
    // A destination that is an existing directory is completed with the source's file name, so
    // "dir" becomes "dir/src.txt".
    QCOMPARE(copy->destinationPath(), dir.filePath("dir/src.txt"));

    // The backup of an overwritten file lives until the operation goes.
    createEntries(dir.path(), {"dir/src.txt=old"});
    copy->backup();
    const QString backup = copy->value("backupOfExistingDestination").toString();
    QVERIFY(QFile::exists(backup));
    // The backup lies beside the file it saves, which is why one left behind would be noticed in a
    // listing of that directory.
    QCOMPARE(QFileInfo(backup).path(), dir.filePath("dir"));
    QVERIFY(copy->performOperation());
    QCOMPARE(readAll(dir.filePath("dir/src.txt")), QByteArray("new"));
    // Destroying the operation discards the backup but does not undo the copy: the new content
    // stays.
    operation.reset();
    QVERIFY(!QFile::exists(backup));
    QCOMPARE(readAll(dir.filePath("dir/src.txt")), QByteArray("new"));
}

void tst_UpdateOperations::savedFormLeavesOutBackup()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"src.txt=new", "dst.txt=old", "gone.txt=x"});
    // The passes share one fixture. The undo at the end of a pass hands src.txt and dst.txt back
    // to the next one in their first state.
    for (const QString &name : {QString("Copy"), QString("Move"), QString("Delete")}) {
        const QStringList args = name == "Delete" ? QStringList {"@ROOT@/gone.txt"}
                                                  : QStringList {"@ROOT@/src.txt", "@ROOT@/dst.txt"};
        std::unique_ptr<Operation> operation = createOperation(name, args, dir.path());
        operation->backup();
        QVERIFY(operation->performOperation());
        const QString key = name == "Delete" ? "backupOfExistingFile" : "backupOfExistingDestination";
        QVERIFY(operation->hasValue(key));
        const QString saved = documentText(operationDocument(*operation));
        // Only "Move" keeps its backup in the saved form.
        QCOMPARE(saved.contains(key), name == "Move");
        // Writing the saved form must leave the live operation's value in place, because the undo
        // that follows still needs it.
        QVERIFY(operation->hasValue(key));
        QVERIFY(operation->undoOperation());
    }
}

void tst_UpdateOperations::deleteOfMissingFile()
{
    QTemporaryDir dir;
    std::unique_ptr<Operation> operation = createOperation("Delete", {"@ROOT@/missing"}, dir.path());
    operation->backup();
    QCOMPARE(operation->error(), int(UpdateOperation::NoError));
    QVERIFY(!operation->hasValue("backupOfExistingFile"));
    QVERIFY(operation->performOperation());

    // A rollback after a failed run has nothing to restore.
    PackageManagerCore core;
    // Loads the saved form into a second object, so undo is tried both on the operation that ran
    // and on one that knows just what was saved. Neither may create the missing file.
    std::unique_ptr<Operation> restored(UpdateOperationFactory::instance().create("Delete", &core));
    QVERIFY(restored->fromXml(documentText(operationDocument(*operation))));
    QVERIFY(operation->undoOperation());
    QVERIFY(restored->undoOperation());
    QVERIFY(!QFile::exists(dir.filePath("missing")));
}

void tst_UpdateOperations::mkdirBackup()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"opt/"});
    std::unique_ptr<Operation> operation = createOperation("Mkdir", {"@ROOT@/opt/app/x"}, dir.path());
    operation->backup();
    // backup() records the topmost directory that does not exist yet. With only "opt" present,
    // "opt/app/x" gives "opt/app", and undo later removes from there downwards.
    QCOMPARE(operation->value("createddir").toString(), dir.filePath("opt/app"));

    // The same path with backslashes must give the same result. A second backup() on one operation
    // replaces the value recorded by the first.
    operation->setArguments({QString(dir.path() + "/opt/app/x").replace('/', '\\')});
    operation->backup();
    QCOMPARE(operation->value("createddir").toString(), dir.filePath("opt/app"));

    createEntries(dir.path(), {"opt/app/x/"});
    operation->setArguments({dir.filePath("opt/app/x")});
    operation->backup();
    // "/" is recorded when the whole path already exists. Undo has to read it as nothing created
    // and must not take it as a directory to remove; the next two checks depend on this.
    QCOMPARE(operation->value("createddir").toString(), QString("/"));
    QVERIFY(operation->undoOperation());
    QVERIFY(QFileInfo(dir.filePath("opt/app/x")).isDir());

    // Without an argument nothing is recorded.
    std::unique_ptr<Operation> empty = createOperation("Mkdir", {}, dir.path());
    empty->backup();
    QVERIFY(!empty->hasValue("createddir"));
    QVERIFY(!empty->performOperation());
    QCOMPARE(empty->error(), int(UpdateOperation::InvalidArguments));
    // Undo without a recorded directory succeeds, so a rollback is not stopped by an operation
    // that was set up wrongly.
    QVERIFY(empty->undoOperation());
}

void tst_UpdateOperations::mkdirUndo_data()
{
    QTest::addColumn<QStringList>("fixture");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("added"); // entries that appear after perform
    QTest::addColumn<bool>("undoes");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("gone");

    // Lets undo remove a created directory together with content that was added later.
    const QVariantMap force {{"forceremoval", true}};
    QTest::newRow("created levels only")
        << QStringList {"opt/"} << "opt/app/x" << QVariantMap() << QStringList() << true
        << QStringList {"opt"} << QStringList {"opt/app"};
    // The directory is no longer empty and no force is set, so undo fails and the user's file
    // stays.
    QTest::newRow("new file, no force")
        << QStringList {"opt/"} << "opt/app/x" << QVariantMap() << QStringList {"opt/app/x/f=1"} << false
        << QStringList {"opt/app/x/f"} << QStringList();
    QTest::newRow("new file, force") << QStringList {"opt/"} << "opt/app/x" << force
                                     << QStringList {"opt/app/x/f=1", "opt/app/.hidden=1"} << true
                                     << QStringList {"opt"} << QStringList {"opt/app"};
    // A value can also be held as text. QVariant converts "true" to a true boolean, so this row
    // must behave like the one before.
    QTest::newRow("force as text") << QStringList {"opt/"} << "opt/app/x"
                                   << QVariantMap {{"forceremoval", "true"}} << QStringList {"opt/app/x/f=1"}
                                   << true << QStringList {"opt"} << QStringList {"opt/app"};
    // A dangling link is content as well, although exists() is false for it. A directory holding
    // one must not be taken for empty.
    QTest::newRow("dangling link, no force")
        << QStringList {"opt/"} << "opt/app" << QVariantMap() << QStringList {"opt/app/link->missing"}
        << false << QStringList {"opt/app/link"} << QStringList();
    QTest::newRow("fifo, no force") << QStringList {"opt/"} << "opt/app" << QVariantMap()
                                    << QStringList {"opt/app/pipe|"} << false << QStringList {"opt/app/pipe"}
                                    << QStringList();
    QTest::newRow("dangling link and fifo, force") << QStringList {"opt/"} << "opt/app" << force
                                                   << QStringList {"opt/app/link->missing", "opt/app/pipe|"}
                                                   << true << QStringList {"opt"} << QStringList {"opt/app"};
    // The link leads out of the removed directory to "keep". Removal has to delete the link
    // itself, and "keep/file" must survive.
    QTest::newRow("links are not followed") << QStringList {"opt/", "keep/file=1"} << "opt/app" << force
                                            << QStringList {"opt/app/tokeep->../../keep", "opt/app/x/f=1"}
                                            << true << QStringList {"keep/file"} << QStringList {"opt/app"};
    // "target" exists before perform, so by the usual rule nothing would count as created and undo
    // would leave it. With this value set, the argument itself goes, including the old file in it.
    QTest::newRow("uninstall-only removes the argument")
        << QStringList {"target/old=1"} << "target"
        << QVariantMap {{"forceremoval", true}, {"uninstall-only", true}} << QStringList {"target/new=1"}
        << true << QStringList() << QStringList {"target"};
    // A value that is present but false must act as if it were absent: just the created
    // "target/sub" is removed.
    QTest::newRow("uninstall-only false")
        << QStringList {"target/"} << "target/sub" << QVariantMap {{"uninstall-only", false}} << QStringList()
        << true << QStringList {"target"} << QStringList {"target/sub"};
}

void tst_UpdateOperations::mkdirUndo()
{
    QFETCH(QStringList, fixture);
    QFETCH(QString, argument);
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, added);
    QFETCH(bool, undoes);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, gone);

    QTemporaryDir dir;
    createEntries(dir.path(), fixture);
    std::unique_ptr<Operation> operation = createOperation("Mkdir", {"@ROOT@/" + argument}, dir.path());
    // Set before the first step, so that backup, perform and undo work with the same values.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        operation->setValue(it.key(), it.value());
    operation->backup();
    QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    // Stands for files that turn up between installation and removal, so it has to come after
    // perform.
    createEntries(dir.path(), added);

    QCOMPARE(operation->undoOperation(), undoes);
    if (!undoes) {
        // The message names the recorded top directory and not the argument: for "opt/app/x" it
        // speaks of "opt/app".
        QVERIFY(operation->errorString().startsWith(
            QString("Cannot remove directory \"%1\": ").arg(operation->value("createddir").toString())));
    }
    // exists() follows links and is false for a dangling one, so isSymLink() is needed as well,
    // both here and in the opposite check below.
    for (const QString &path : remaining)
        QVERIFY2(QFileInfo(dir.filePath(path)).exists() || QFileInfo(dir.filePath(path)).isSymLink(),
                 qPrintable(path));
    for (const QString &path : gone)
        QVERIFY2(!QFileInfo(dir.filePath(path)).exists() && !QFileInfo(dir.filePath(path)).isSymLink(),
                 qPrintable(path));
}

void tst_UpdateOperations::rmdirMessages()
{
    QTemporaryDir dir;
    createEntries(dir.path(), {"a/b/", "full/f=1"});

    std::unique_ptr<Operation> missing = createOperation("Rmdir", {"@ROOT@/none"}, dir.path());
    QVERIFY(!missing->performOperation());
    QCOMPARE(
        missing->errorString(),
        QString("Cannot remove directory \"%1\": The directory does not exist.").arg(dir.filePath("none")));

    std::unique_ptr<Operation> full = createOperation("Rmdir", {"@ROOT@/full"}, dir.path());
    QVERIFY(!full->performOperation());
    QCOMPARE(full->errorString(),
             QString("Cannot remove directory \"%1\": Directory not empty").arg(dir.filePath("full")));
    // A failed removal is recorded as false, which tells undo that there is no directory to
    // recreate.
    QCOMPARE(full->value("removed"), QVariant(false));

    // Undo creates the directory alone: a parent gone meanwhile is not made again.
    std::unique_ptr<Operation> removed = createOperation("Rmdir", {"@ROOT@/a/b"}, dir.path());
    QVERIFY(removed->performOperation());
    QCOMPARE(removed->value("removed"), QVariant(true));
    // Works because "a" is empty once "a/b" is gone.
    QVERIFY(QDir(dir.path()).rmdir("a"));
    QVERIFY(!removed->undoOperation());
    // The message holds the directory's own name, "b", and not its full path.
    QCOMPARE(removed->errorString(), QString("Cannot recreate directory \"b\": No such file or directory"));
}

// Undo has to take out the added text and nothing else. Putting the original file back would lose
// whatever was edited after perform.
void tst_UpdateOperations::contentUndoKeepsLaterEdits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("original"); // null: no file before perform
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("performed");
    QTest::addColumn<QByteArray>("edited");
    QTest::addColumn<QByteArray>("undone");

    QTest::newRow("append, line added after")
        << "AppendFile" << QByteArray("O\n") << "T\n"
        << QByteArray("O\nT\n") << QByteArray("O\nT\nU\n") << QByteArray("O\nU\n");
    // The text began at byte 2, after "O\n", and now begins at byte 4, after "XYZ\n". Undo must
    // therefore find it by content and not by its old position.
    QTest::newRow("append, start rewritten")
        << "AppendFile" << QByteArray("O\n") << "T\n"
        << QByteArray("O\nT\n") << QByteArray("XYZ\nT\n") << QByteArray("XYZ\n");
    // When the text is no longer in the file, undo leaves the file as it is and still succeeds.
    QTest::newRow("append, text taken out") << "AppendFile" << QByteArray("O\n") << "T\n"
                                            << QByteArray("O\nT\n") << QByteArray("Z\n") << QByteArray("Z\n");
    // Perform created the file, but it now holds "U\n" as well, so undo must keep it and remove
    // just "T\n".
    QTest::newRow("append to new file, line added")
        << "AppendFile" << QByteArray() << "T\n"
        << QByteArray("T\n") << QByteArray("T\nU\n") << QByteArray("U\n");
    QTest::newRow("prepend, line added after")
        << "PrependFile" << QByteArray("O\n") << "T\n"
        << QByteArray("T\nO\n") << QByteArray("T\nO\nU\n") << QByteArray("O\nU\n");
    // The added text has moved from the start to byte 2, so cutting off the first bytes of the
    // file would remove the wrong line.
    QTest::newRow("prepend, line added before")
        << "PrependFile" << QByteArray("O\n") << "T\n"
        << QByteArray("T\nO\n") << QByteArray("U\nT\nO\n") << QByteArray("U\nO\n");
}

void tst_UpdateOperations::contentUndoKeepsLaterEdits()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, original);
    QFETCH(QString, text);
    QFETCH(QByteArray, performed);
    QFETCH(QByteArray, edited);
    QFETCH(QByteArray, undone);

    QTemporaryDir dir;
    const QString path = dir.filePath("profile");
    // A null array means that no file is written; an empty but non-null one would create an empty
    // file.
    if (!original.isNull())
        QVERIFY(writeFixture(path, original));
    std::unique_ptr<Operation> operation = createOperation(name, {"@ROOT@/profile", text}, dir.path());
    operation->backup();
    QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    QCOMPARE(readAll(path), performed);

    // The maintenance tool undoes the restored operation long after the installation.
    const QString saved = documentText(operationDocument(*operation));
    // The first object goes before undo, so the restored one has to work from the saved text and
    // the files on disk alone.
    operation.reset();
    QVERIFY(writeFixture(path, edited));
    std::unique_ptr<Operation> restored(UpdateOperationFactory::instance().create(name, nullptr));
    QVERIFY(restored->fromXml(saved));
    QVERIFY2(restored->undoOperation(), qPrintable(restored->errorString()));
    QCOMPARE(readAll(path), undone);
    // Hidden files are listed too, so a backup left beside "profile" would make this fail.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {"profile"});
}

void tst_UpdateOperations::contentUndoWithoutBackup()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("f.txt");
    QVERIFY(writeFixture(path, "body"));
    std::unique_ptr<Operation> operation = createOperation("AppendFile", {"@ROOT@/f.txt", "+"}, dir.path());
    operation->backup();
    QVERIFY(operation->performOperation());
    // Takes the backup away behind the operation's back while the file itself still holds exactly
    // what perform wrote.
    QVERIFY(QFile::remove(operation->value("backupOfFile").toString()));

    QVERIFY(!operation->undoOperation());
    QCOMPARE(operation->errorString(), QString("Cannot find backup file for \"%1\".").arg(path));
    // The failed undo must not change the file: it still reads "body+".
    QCOMPARE(readAll(path), QByteArray("body+"));
}

void tst_UpdateOperations::prependMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.txt");
    std::unique_ptr<Operation> operation = createOperation("PrependFile", {path, "x"}, dir.path());
    // There is no file to back up here, and the error expected below is the one from reading in
    // perform.
    operation->backup();
    QVERIFY(!operation->performOperation());
    QCOMPARE(operation->errorString(),
             QString("Cannot open file \"%1\" for reading: No such file or directory").arg(path));
    // The failed attempt must not leave a new, empty file behind.
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(tst_UpdateOperations)
#include "tst_updateoperations.moc"
