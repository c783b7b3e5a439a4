/*
 * Sets up a temporary installation as an interrupted removal would leave it, then checks what
 * PurgeJournal::finishInterrupted() deletes and what it must keep. A journal is a list of lines,
 * "remove" with a file name or "remove-directory", stored beside the tool. The first test writes
 * such lines by hand through RoadCommit, including ones that must be refused; the second lets
 * PurgeJournal::write() produce them and then finishes the removal from its result.
 */
#include "maintenancetoolfiles.h"
#include "purgejournal.h"
#include "roadcommit.h"
#include "testhelpers.h"

#include <QtTest>

#include <unistd.h>

using namespace Ombrix;

// The end of a removal of the whole installation as a start of the maintenance tool meets it: the
// journal's files and the tool go, nothing outside the tool's directory, and a tool left alone goes
// only when asked to remove the installation.
class tst_PurgeJournal : public QObject
{
    Q_OBJECT

private slots:
    void finishInterrupted_data();
    void finishInterrupted();
    void writtenJournalFinishes();
};

void tst_PurgeJournal::finishInterrupted_data()
{
    QTest::addColumn<QStringList>("journal"); // null: no journal
    QTest::addColumn<bool>("journalOfNobody");
    QTest::addColumn<QStringList>("beside"); // files beside the tool
    QTest::addColumn<bool>("purgeAsked"); // and the tool has no payload left
    QTest::addColumn<QStringList>("left"); // null: the directory is gone

    const QStringList data {QStringLiteral("Tool.dat"), QStringLiteral("components.xml")};
    QTest::newRow("journal, directory goes")
        << QStringList {QStringLiteral("remove Tool.dat"), QStringLiteral("remove components.xml"),
                        QStringLiteral("remove-directory")}
        << false << data << false << QStringList();
    // Without a remove-directory line the directory stays, and so does notes.txt, which the
    // journal does not name. The tool and the journal itself go although no line lists them.
    QTest::newRow("journal, directory stays")
        << QStringList {QStringLiteral("remove Tool.dat")} << false
        << QStringList {QStringLiteral("Tool.dat"), QStringLiteral("notes.txt")} << false
        << QStringList {QStringLiteral("notes.txt")};
    // Names that lead out of the directory or into a subdirectory are skipped, yet the removal
    // still completes and takes the tool with it.
    QTest::newRow("journal naming files elsewhere")
        << QStringList {QStringLiteral("remove ../outside.txt"), QStringLiteral("remove sub/inner.txt"),
                        QStringLiteral("remove ..")}
        << false << QStringList() << false << QStringList {QStringLiteral("sub")};
    // A journal owned by someone else is not followed at all. Even with a purge asked for, every
    // file stays, the journal Tool.purge among them.
    QTest::newRow("journal of another user")
        << QStringList {QStringLiteral("remove Tool.dat")} << true << data << true
        << QStringList {QStringLiteral("Tool"), QStringLiteral("Tool.dat"), QStringLiteral("Tool.purge"),
                        QStringLiteral("components.xml")};
    QTest::newRow("tool alone, purge asked")
        << QStringList() << false << QStringList() << true << QStringList {};
    QTest::newRow("tool alone, other command")
        << QStringList() << false << QStringList() << false << QStringList {QStringLiteral("Tool")};
    // Another file beside the tool is enough to keep it, even when a purge is asked for.
    QTest::newRow("tool not alone, purge asked")
        << QStringList() << false << QStringList {QStringLiteral("notes.txt")} << true
        << QStringList {QStringLiteral("Tool"), QStringLiteral("notes.txt")};
}

void tst_PurgeJournal::finishInterrupted()
{
    QFETCH(QStringList, journal);
    QFETCH(bool, journalOfNobody);
    QFETCH(QStringList, beside);
    QFETCH(bool, purgeAsked);
    QFETCH(QStringList, left);
    if (journalOfNobody && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");

    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    QVERIFY(writeFixture(outside, "the user's"));
    const QString installation = dir.filePath(QStringLiteral("installation"));
    QVERIFY(QDir().mkpath(installation + QLatin1String("/sub")));
    QVERIFY(writeFixture(installation + QLatin1String("/sub/inner.txt"), "kept"));
    // The subdirectory is needed just by the row that names it. Elsewhere it would keep the tool
    // from being alone and would show up in the final listing.
    if (!journal.contains(QLatin1String("remove sub/inner.txt")))
        QVERIFY(QDir(installation + QLatin1String("/sub")).removeRecursively());
    const QString tool = installation + QLatin1String("/Tool");
    QVERIFY(writeFixture(tool, "tool"));
    for (const QString &name : qAsConst(beside))
        QVERIFY(writeFixture(installation + QLatin1Char('/') + name, "file"));
    // An empty list stands for no journal, so no file is written then.
    if (!journal.isEmpty()) {
        RoadCommit::writeJournal(MaintenanceToolFiles::purgeJournal(tool), journal);
        if (journalOfNobody)
            QCOMPARE(::chown(QFile::encodeName(MaintenanceToolFiles::purgeJournal(tool)).constData(), 65534,
                             65534),
                     0);
    }

    const QString line = PurgeJournal::finishInterrupted(tool, purgeAsked);
    // The returned text is empty exactly when the tool is still there, so it reports a removal
    // that was finished.
    QCOMPARE(line.isEmpty(), left.contains(QLatin1String("Tool")));
    QCOMPARE(readAll(outside), QByteArray("the user's"));
    // Only a tool still left alone tells how to finish.
    const QString notice = PurgeJournal::leftAloneNotice(tool, true);
    // A notice is due when there was no journal, nothing lies beside the tool and the tool
    // remains, which is true of the "tool alone, other command" row alone.
    QCOMPARE(notice.isEmpty(),
             !(journal.isEmpty() && beside.isEmpty() && left.contains(QLatin1String("Tool"))));
    QVERIFY2(notice.isEmpty() || notice.contains(QLatin1String("Run \"") + tool + QLatin1String(" purge\"")),
             qPrintable(notice));
    // A missing directory and an empty one both list no entries, so its absence is checked
    // directly.
    if (left.isEmpty() && !journal.isEmpty() && journal.contains(QLatin1String("remove-directory"))) {
        QVERIFY(!QFileInfo::exists(installation));
        return;
    }
    // Hidden files are listed too, so a leftover of that kind would fail the test. The sort is
    // case-sensitive, which puts Tool.purge before components.xml as the rows expect.
    QStringList entries
        = QDir(installation).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    QCOMPARE(entries, left);
}

// The journal the removal writes names only files beside the tool and finishes the removal.
void tst_PurgeJournal::writtenJournalFinishes()
{
    QTemporaryDir dir;
    const QString installation = dir.filePath(QStringLiteral("installation"));
    QVERIFY(QDir().mkpath(installation));
    const QString tool = installation + QLatin1String("/Tool");
    const QString outside = dir.filePath(QStringLiteral("outside.txt"));
    for (const QString &file : QStringList {tool, tool + QLatin1String(".dat"), outside})
        QVERIFY(writeFixture(file, "file"));
    // write() takes full paths: the .dat file beside the tool becomes "remove Tool.dat", the
    // outside file is left out, and the true flag adds remove-directory as the last line.
    PurgeJournal::write(tool, {tool + QLatin1String(".dat"), outside}, true);
    QCOMPARE(RoadCommit::readJournal(MaintenanceToolFiles::purgeJournal(tool)),
             QStringList({QStringLiteral("remove Tool.dat"), QStringLiteral("remove-directory")}));

    // No purge is asked for here; the journal alone is reason enough to finish.
    const QString line = PurgeJournal::finishInterrupted(tool, false);
    QVERIFY2(line.startsWith(QLatin1String("Completed the interrupted removal")), qPrintable(line));
    QVERIFY(!QFileInfo::exists(installation));
    QVERIFY(QFileInfo::exists(outside));
}

QTEST_GUILESS_MAIN(tst_PurgeJournal)

#include "tst_purgejournal.moc"
