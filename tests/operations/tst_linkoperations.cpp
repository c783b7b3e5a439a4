#include "createlinkoperation.h"
#include "link.h"
#include "registerfiletypeoperation.h"
#include "testhelpers.h"
#include "testoperation.h"

#include <QtTest>

#include <unistd.h>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;

namespace {

// The link's content exactly as stored.
QString linkContent(const QString &path)
{
    QByteArray target(4096, '\0');
    const ssize_t size
        = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    return size < 0 ? QString() : QFile::decodeName(target.left(int(size)));
}

// Restores the working directory when it goes out of scope.
class CurrentDirectory
{
public:
    explicit CurrentDirectory(const QString &path)
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(m_previous); }
    CurrentDirectory(const CurrentDirectory &) = delete;
    CurrentDirectory &operator=(const CurrentDirectory &) = delete;

private:
    const QString m_previous;
};

} // namespace

class tst_LinkOperations : public QObject
{
    Q_OBJECT

private slots:
    void createLink_data();
    void createLink();
    void existingLinkKept();
    void fileAtLinkPathRefused();
    void undoLeavesOtherThings();
    void linkNeverFollowed();
    void registerFileType();
};

void tst_LinkOperations::createLink_data()
{
    QTest::addColumn<QString>("linkPath"); // relative to the temporary directory, also the working directory
    QTest::addColumn<QString>("targetPath");
    QTest::addColumn<QString>("content"); // "@" stands for the temporary directory

    QTest::newRow("missing parents") << "a/b/c/libx.so"
                                     << "@/lib/libx.so.1"
                                     << "@/lib/libx.so.1";
    QTest::newRow("relative target") << "bin/lib/libx.so"
                                     << "../lib/libx.so"
                                     << "@/../lib/libx.so";
    QTest::newRow("dangling") << "bin/tool"
                              << "@/missing/tool"
                              << "@/missing/tool";
}

void tst_LinkOperations::createLink()
{
    QFETCH(QString, linkPath);
    QFETCH(QString, targetPath);
    QFETCH(QString, content);

    QTemporaryDir dir;
    CurrentDirectory current(dir.path());
    CreateLinkOperation operation;
    operation.setArguments({linkPath, targetPath.replace('@', dir.path())});
    operation.backup();
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));

    const QString absoluteLink = dir.filePath(linkPath);
    QVERIFY(QFileInfo(absoluteLink).isSymLink());
    // Resolved against the working directory, not against the link's own directory.
    QCOMPARE(linkContent(absoluteLink), content.replace('@', dir.path()));

    QVERIFY(operation.undoOperation());
    QVERIFY(!QFileInfo(absoluteLink).isSymLink());
    QVERIFY(QFileInfo(QFileInfo(absoluteLink).path()).isDir());
}

void tst_LinkOperations::existingLinkKept()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("libx.so");
    QVERIFY(QFile::link(dir.filePath("old"), link));
    CreateLinkOperation operation;
    operation.setArguments({link, dir.filePath("new")});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(linkContent(link), dir.filePath("old"));
}

void tst_LinkOperations::fileAtLinkPathRefused()
{
    QTemporaryDir dir;
    const QString link = dir.filePath("libx.so");
    QVERIFY(writeFixture(link, "a file"));

    CreateLinkOperation operation;
    operation.setArguments({link, dir.filePath("libx.so.1")});
    MessageCapture capture;
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
    QCOMPARE(operation.errorString(),
             QString("Cannot create link from \"%1\" to \"%2\".").arg(link, dir.filePath("libx.so.1")));
    QCOMPARE(capture.messages(),
             QStringList(QString("Cannot create a symlink from \"%1\" to \"%2\" : -1")
                             .arg(link, dir.filePath("libx.so.1"))));
    QCOMPARE(readAll(link), QByteArray("a file"));
}

void tst_LinkOperations::undoLeavesOtherThings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("libx.so");
    CreateLinkOperation operation;
    operation.setArguments({path, dir.filePath("libx.so.1")});
    QVERIFY(operation.undoOperation()); // nothing there yet

    QVERIFY(writeFixture(path, "a file"));
    QVERIFY(operation.undoOperation());
    QCOMPARE(readAll(path), QByteArray("a file"));
}

void tst_LinkOperations::linkNeverFollowed()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("real"));
    QVERIFY(writeFixture(dir.filePath("real/file"), "kept"));
    const QString path = dir.filePath("alias");
    QVERIFY(QFile::link(dir.filePath("real"), path));

    Link link(path);
    QVERIFY(link.exists());
    QVERIFY(link.isValid());
    QCOMPARE(link.targetPath(), dir.filePath("real"));
    QVERIFY(link.remove());
    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(readAll(dir.filePath("real/file")), QByteArray("kept"));
    QVERIFY(!link.remove());

    // A dangling link still is a link, and is removed as one.
    QVERIFY(QFile::link(dir.filePath("gone"), path));
    QVERIFY(link.exists());
    QVERIFY(!link.targetExists());
    QVERIFY(!link.isValid());
    QVERIFY(link.remove());
    QVERIFY(!Link(dir.filePath("real")).exists());
}

void tst_LinkOperations::registerFileType()
{
    RegisterFileTypeOperation operation;
    operation.setArguments({"txt", "@TargetDir@/editor %1"});
    operation.backup();
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(UpdateOperation::OperationError));
    QCOMPARE(operation.errorString(), QString("Registering file types is only supported on Windows."));

    RegisterFileTypeOperation undo;
    QVERIFY(!undo.undoOperation());
    QCOMPARE(undo.error(), int(UpdateOperation::NoError));
    QCOMPARE(undo.errorString(), QString("Registering file types is only supported on Windows."));
    QVERIFY(undo.testOperation());
}

QTEST_GUILESS_MAIN(tst_LinkOperations)

#include "tst_linkoperations.moc"
