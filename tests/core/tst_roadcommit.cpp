#include "errors.h"
#include "roadcommit.h"
#include "testhelpers.h"

#include <QtTest>

using namespace Ombrix;

// The commit point of a road: staged files replace their old versions and the files that go with
// them are removed together, also when a kill cuts the commit short and a start completes it.
class tst_RoadCommit : public QObject
{
    Q_OBJECT

private slots:
    void commitRenamesAndRemoves();
    void recoverCompletesRemoval();
};

void tst_RoadCommit::commitRenamesAndRemoves()
{
    QTemporaryDir dir;
    const QString tool = dir.filePath("Tool");
    QVERIFY(writeFixture(tool, "old tool"));
    QVERIFY(writeFixture(tool + ".new", "new tool"));
    QVERIFY(writeFixture(dir.filePath("Tool.dat"), "old data"));

    RoadCommit commit(tool);
    commit.addFile(tool);
    commit.removeFile(dir.filePath("Tool.dat"));
    commit.commit();
    QCOMPARE(readAll(tool), QByteArray("new tool"));
    QVERIFY(!QFileInfo::exists(dir.filePath("Tool.dat")));
    QVERIFY(!QFileInfo::exists(RoadCommit::journalName(tool)));
}

// A tool that carries its data itself: the old data file beside it would be read at the next start
// instead of the new tool's own data. Cut short after the journal, the commit is completed by the
// recovery, removal included.
void tst_RoadCommit::recoverCompletesRemoval()
{
    QTemporaryDir dir;
    const QString tool = dir.filePath("Tool");
    const QString record = dir.filePath("components.xml");
    const QString data = dir.filePath("Tool.dat");
    QVERIFY(writeFixture(tool, "old tool"));
    QVERIFY(writeFixture(tool + ".new", "new tool"));
    QVERIFY(writeFixture(data, "old data"));
    QVERIFY(writeFixture(record + ".new", "new record"));
    // The record's rename fails: a directory stands in its place.
    QVERIFY(QDir().mkpath(record + "/blocker"));

    RoadCommit commit(tool);
    commit.addFile(tool);
    commit.addFile(record);
    commit.removeFile(data);
    QVERIFY_EXCEPTION_THROWN(commit.commit(), Error);
    QVERIFY(QFileInfo::exists(RoadCommit::journalName(tool)));
    QVERIFY(QFileInfo::exists(data));

    QVERIFY(QDir(record).removeRecursively());
    const QString line = RoadCommit::recover(tool, {tool, record, data});
    QVERIFY2(line.startsWith("Completed the interrupted commit"), qPrintable(line));
    QCOMPARE(readAll(tool), QByteArray("new tool"));
    QCOMPARE(readAll(record), QByteArray("new record"));
    QVERIFY(!QFileInfo::exists(data));
    QVERIFY(!QFileInfo::exists(RoadCommit::journalName(tool)));
}

QTEST_GUILESS_MAIN(tst_RoadCommit)

#include "tst_roadcommit.moc"
