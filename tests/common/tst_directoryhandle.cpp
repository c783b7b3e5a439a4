#include "directoryhandle.h"
#include "testhelpers.h"

#include <QtTest>

using Ombrix::DirectoryHandle;
using Removal = Ombrix::DirectoryHandle::Removal;

Q_DECLARE_METATYPE(Removal)

// Removal below a held directory, relative to it: a link planted on the way is never followed.
class tst_DirectoryHandle : public QObject
{
    Q_OBJECT

private slots:
    void removeFile_data();
    void removeFile();
    void removeContentsKeepsLinkTargets();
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
    QTest::newRow("the link itself") << "a/planted" << Removal::Removed;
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
    QVERIFY(QDir(dir.filePath("target")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(readAll(dir.filePath("outside/victim")), QByteArray("v"));
}

QTEST_GUILESS_MAIN(tst_DirectoryHandle)

#include "tst_directoryhandle.moc"
