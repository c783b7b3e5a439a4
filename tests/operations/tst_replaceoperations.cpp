#include "linereplaceoperation.h"
#include "replaceoperation.h"
#include "testhelpers.h"
#include "testoperation.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;
using ZelUpdater::UpdateOperation;

namespace {

std::unique_ptr<UpdateOperation> createOperation(const QString &name)
{
    if (name == QLatin1String("Replace"))
        return std::make_unique<ReplaceOperation>();
    return std::make_unique<LineReplaceOperation>();
}

} // namespace

class tst_ReplaceOperations : public QObject
{
    Q_OBJECT

private slots:
    void replace_data();
    void replace();
    void invalidPatternWarns();
    void refused_data();
    void refused();
    void keepsModeAndLinks_data();
    void keepsModeAndLinks();
    void fullDiskKeepsFile_data();
    void fullDiskKeepsFile();
    void undoKeepsEdit();
};

void tst_ReplaceOperations::replace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("arguments"); // after the file
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("string, every occurrence")
        << "Replace" << QByteArray("path=/opt/old\nlib=/opt/old/lib\n")
        << QStringList {"/opt/old", "/opt/new"} << QByteArray("path=/opt/new\nlib=/opt/new/lib\n");
    QTest::newRow("string mode named")
        << "Replace" << QByteArray("a.b a.b") << QStringList {"a.b", "c", "string"} << QByteArray("c c");
    QTest::newRow("string, case-sensitive")
        << "Replace" << QByteArray("Old old") << QStringList {"old", "new", ""} << QByteArray("Old new");
    QTest::newRow("regex with back references")
        << "Replace" << QByteArray("width=10\nheight=20\n")
        << QStringList {"(\\w+)=(\\d+)", "\\2:\\1", "regex"} << QByteArray("10:width\n20:height\n");
    QTest::newRow("regex is not a string")
        << "Replace" << QByteArray("a.b axb") << QStringList {"a.b", "c", "string"} << QByteArray("c axb");
    QTest::newRow("replace keeps CRLF")
        << "Replace" << QByteArray("key=old\r\nother=old\r\n") << QStringList {"old", "new"}
        << QByteArray("key=new\r\nother=new\r\n");
    QTest::newRow("replace empty file")
        << "Replace" << QByteArray() << QStringList {"old", "new"} << QByteArray();

    QTest::newRow("line, indented match")
        << "LineReplace" << QByteArray("[General]\n    Path = /opt/old\nName=x\n")
        << QStringList {"Path", "Path=/opt/new"} << QByteArray("[General]\nPath=/opt/new\nName=x\n");
    QTest::newRow("line, starts with only") << "LineReplace" << QByteArray("xPath=1\nPathway=2\n")
                                            << QStringList {"Path", "P=3"} << QByteArray("xPath=1\nP=3\n");
    QTest::newRow("line normalises CRLF") << "LineReplace" << QByteArray("a=1\r\nb=2\r\n")
                                          << QStringList {"b", "b=3"} << QByteArray("a=1\nb=3\n");
    QTest::newRow("line ends last line")
        << "LineReplace" << QByteArray("a=1\nb=2") << QStringList {"a", "a=0"} << QByteArray("a=0\nb=2\n");
    QTest::newRow("line empty file") << "LineReplace" << QByteArray() << QStringList {"a", "a=0"}
                                     << QByteArray();
}

void tst_ReplaceOperations::replace()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("app.conf");
    QVERIFY(writeFixture(path, content));
    const std::unique_ptr<UpdateOperation> operation = createOperation(name);
    operation->setArguments(QStringList(path) + arguments);
    operation->backup();
    QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    QCOMPARE(readAll(path), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {"app.conf"});

    // Performing again works on the edited file.
    QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
}

void tst_ReplaceOperations::invalidPatternWarns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app.conf");
    QVERIFY(writeFixture(path, "a(b\n"));
    ReplaceOperation operation;
    operation.setArguments({path, "a(b", "x", "regex"});
    MessageCapture capture;
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    QCOMPARE(readAll(path), QByteArray("a(b\n"));
    QCOMPARE(capture.messages().count(), 1);
    QVERIFY2(capture.messages().first().startsWith("Invalid regular expression \"a(b\""),
             qPrintable(capture.messages().first()));
}

void tst_ReplaceOperations::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the file
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");

    QTest::newRow("Regex")
        << "Replace" << QStringList {"@", "a", "b", "Regex"} << 1
        << "Current mode argument calling \"Replace\" with arguments \"@; a; b; Regex\" is not "
           "supported. Please use string or regex.";
    QTest::newRow("String")
        << "Replace" << QStringList {"@", "a", "b", "String"} << 1
        << "Current mode argument calling \"Replace\" with arguments \"@; a; b; String\" is not "
           "supported. Please use string or regex.";
    QTest::newRow("empty search before mode")
        << "Replace" << QStringList {"@", "", "b", "Regex"} << 1
        << "Current search argument calling \"Replace\" with empty search argument is not supported.";
    QTest::newRow("replace count")
        << "Replace" << QStringList {"@", "a"} << 1
        << "Invalid arguments in Replace: 2 arguments given, 3 or 4 arguments expected.";
    QTest::newRow("missing file") << "Replace" << QStringList {"@.missing", "a", "b"} << 128
                                  << "Cannot open file \"@.missing\" for reading: No such file or directory";
    QTest::newRow("line empty search")
        << "LineReplace" << QStringList {"@", "", "b"} << 1
        << "Invalid argument in LineReplace: Empty search argument is not supported.";
    QTest::newRow("line count")
        << "LineReplace" << QStringList {"@", "a", "b", "c"} << 1
        << "Invalid arguments in LineReplace: 4 arguments given, exactly 3 arguments expected.";
}

void tst_ReplaceOperations::refused()
{
    QFETCH(QString, name);
    QFETCH(QStringList, arguments);
    QFETCH(int, error);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath("app.conf");
    QVERIFY(writeFixture(path, "a b"));
    const std::unique_ptr<UpdateOperation> operation = createOperation(name);
    operation->setArguments(arguments.replaceInStrings("@", path));
    QVERIFY(!operation->performOperation());
    QCOMPARE(operation->error(), error);
    QCOMPARE(operation->errorString(), message.replace("@", path));
    QCOMPARE(readAll(path), QByteArray("a b"));
}

void tst_ReplaceOperations::keepsModeAndLinks_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("Replace") << "Replace";
    QTest::newRow("LineReplace") << "LineReplace";
}

void tst_ReplaceOperations::keepsModeAndLinks()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    const QString path = dir.filePath("real.conf");
    QVERIFY(writeFixture(path, "key=old\n"));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(path, dir.filePath("app.conf")));

    const std::unique_ptr<UpdateOperation> operation = createOperation(name);
    operation->setArguments({dir.filePath("app.conf"), "key", "key=new"});
    QVERIFY2(operation->performOperation(), qPrintable(operation->errorString()));
    // The edit lands in the file the link points to; the link stays a link.
    QVERIFY(QFileInfo(dir.filePath("app.conf")).isSymLink());
    QVERIFY(readAll(path).startsWith("key=new"));
    QCOMPARE(QFileInfo(path).permissions() & 0x0fff, QFileDevice::Permissions(0x0640));
}

void tst_ReplaceOperations::fullDiskKeepsFile_data()
{
    keepsModeAndLinks_data();
}

void tst_ReplaceOperations::fullDiskKeepsFile()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    TmpfsMount mount(dir.path());
    if (!mount.isMounted())
        QSKIP("cannot mount a memory file system");
    // Lines of "a" that grow on replacement: the new file cannot fit beside the old one.
    const QByteArray content = QByteArray(63, 'a').append('\n').repeated(600 * 1024 / 64);
    const QString path = dir.filePath("big.txt");
    QVERIFY(writeFixture(path, content));

    const std::unique_ptr<UpdateOperation> operation = createOperation(name);
    operation->setArguments(
        {path, "a", name == QLatin1String("Replace") ? "b" : QString(100, QLatin1Char('b'))});
    QVERIFY(!operation->performOperation());
    QCOMPARE(operation->error(), int(UpdateOperation::OperationError));
    QVERIFY2(operation->errorString().startsWith(QString("Cannot write to file \"%1\": ").arg(path)),
             qPrintable(operation->errorString()));
    QVERIFY(readAll(path) == content);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {"big.txt"});
}

void tst_ReplaceOperations::undoKeepsEdit()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("app.conf");
    QVERIFY(writeFixture(path, "key=old\n"));
    ReplaceOperation replace;
    replace.setArguments({path, "old", "new"});
    QVERIFY(replace.performOperation());
    LineReplaceOperation lineReplace;
    lineReplace.setArguments({path, "key", "key=newer"});
    QVERIFY(lineReplace.performOperation());
    QVERIFY(lineReplace.undoOperation());
    QVERIFY(replace.undoOperation());
    QCOMPARE(readAll(path), QByteArray("key=newer\n"));
}

QTEST_GUILESS_MAIN(tst_ReplaceOperations)

#include "tst_replaceoperations.moc"
