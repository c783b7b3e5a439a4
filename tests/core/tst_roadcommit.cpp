#include "errors.h"
#include "maintenancetoolfiles.h"
#include "roadcommit.h"
#include "testhelpers.h"

#include <QtTest>

#include <unistd.h>

using namespace Ombrix;

// The commit point of a road: staged files replace their old versions and the files that go with
// them are removed together, also when a kill cuts the commit short and a start completes it.
class tst_RoadCommit : public QObject
{
    Q_OBJECT

private slots:
    void commitRenamesAndRemoves();
    void recoverCompletesRemoval();
    void recoverAppliesOnlyThisInstallation_data();
    void recoverAppliesOnlyThisInstallation();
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
    QVERIFY(!QFileInfo::exists(MaintenanceToolFiles::commitJournal(tool)));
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
    QVERIFY(QFileInfo::exists(MaintenanceToolFiles::commitJournal(tool)));
    QVERIFY(QFileInfo::exists(data));

    QVERIFY(QDir(record).removeRecursively());
    const QString line = RoadCommit::recover(tool, {tool, record, data});
    QVERIFY2(line.startsWith("Completed the interrupted commit"), qPrintable(line));
    QCOMPARE(readAll(tool), QByteArray("new tool"));
    QCOMPARE(readAll(record), QByteArray("new record"));
    QVERIFY(!QFileInfo::exists(data));
    QVERIFY(!QFileInfo::exists(MaintenanceToolFiles::commitJournal(tool)));
}

void tst_RoadCommit::recoverAppliesOnlyThisInstallation_data()
{
    // In the journal, "@I@" stands for the installation's directory and "@O@" for another one.
    QTest::addColumn<QByteArray>("journal");
    QTest::addColumn<QString>("kind"); // "own", "link" to an own journal, or "nobody"'s
    QTest::addColumn<bool>("toolRenamed");
    QTest::newRow("relative to the working directory")
        << QByteArray("@I@/Tool\n-c2\n../outside/s1\n") << "own" << true;
    QTest::newRow("absolute, elsewhere") << QByteArray("@I@/Tool\n-@O@/c2\n@O@/s1\n") << "own" << true;
    QTest::newRow("another installation's files")
        << QByteArray("@O@/Tool\n-@O@/components.xml\n@I@/Tool\n") << "own" << true;
    QTest::newRow("through a parent directory")
        << QByteArray("@I@/../outside/s1\n@I@/Tool\n") << "own" << true;
    QTest::newRow("a link to a journal") << QByteArray("@I@/Tool\n@O@/s1\n") << "link" << false;
    QTest::newRow("another user's") << QByteArray("@I@/Tool\n@O@/s1\n") << "nobody" << false;
}

// A journal copied or moved with an installation, or planted beside it, touches nothing but the
// files a commit of this installation writes, and a journal this user did not write not even those.
void tst_RoadCommit::recoverAppliesOnlyThisInstallation()
{
    QFETCH(QByteArray, journal);
    QFETCH(QString, kind);
    QFETCH(bool, toolRenamed);
    QTemporaryDir dir;
    const QString installation = dir.filePath("installation");
    const QString outside = dir.filePath("outside");
    const QString tool = installation + "/Tool";
    QVERIFY(QDir().mkpath(installation) && QDir().mkpath(outside));
    for (const QString &directory : {installation, outside}) {
        QVERIFY(writeFixture(directory + "/Tool", "old tool"));
        QVERIFY(writeFixture(directory + "/Tool.new", "new tool"));
        QVERIFY(writeFixture(directory + "/components.xml", "record"));
        QVERIFY(writeFixture(directory + "/c2", "kept"));
        QVERIFY(writeFixture(directory + "/s1", "old"));
        QVERIFY(writeFixture(directory + "/s1.new", "new"));
    }
    journal.replace("@I@", QFile::encodeName(installation)).replace("@O@", QFile::encodeName(outside));
    const QString journalPath = MaintenanceToolFiles::commitJournal(tool);
    if (kind == QLatin1String("link")) {
        QVERIFY(writeFixture(dir.filePath("journal"), journal));
        QVERIFY(QFile::link(dir.filePath("journal"), journalPath));
    } else {
        QVERIFY(writeFixture(journalPath, journal));
        if (kind == QLatin1String("nobody"))
            QCOMPARE(::chown(QFile::encodeName(journalPath).constData(), 65534, 65534), 0);
    }
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(installation));
    const QString line = RoadCommit::recover(tool, {tool, installation + "/components.xml"});
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(!line.isEmpty());
    QCOMPARE(readAll(tool), toolRenamed ? QByteArray("new tool") : QByteArray("old tool"));
    for (const QString &directory : {installation, outside}) {
        QCOMPARE(readAll(directory + "/c2"), QByteArray("kept"));
        QCOMPARE(readAll(directory + "/s1"), QByteArray("old"));
        QCOMPARE(readAll(directory + "/components.xml"), QByteArray("record"));
    }
    QCOMPARE(readAll(outside + "/Tool"), QByteArray("old tool"));
}

QTEST_GUILESS_MAIN(tst_RoadCommit)

#include "tst_roadcommit.moc"
