#include "loggingutils.h"
#include "testhelpers.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// Refuses each write and counts the calls, so a test can tell a failed write from one that was not
// attempted.
class FailingOutput : public VerboseWriterOutput
{
public:
    bool write(const QString &, QIODevice::OpenMode, const QByteArray &) override
    {
        ++calls;
        return false;
    }
    int calls = 0;
};

// Only the fixed start of a block's first line; whatever follows on that line is not compared.
const QByteArray Header = "************************************* Invoked: ";

} // namespace

class tst_VerboseWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesNothing_data();
    void writesNothing();
    void twoRunsMakeTwoBlocks();
    void closedAfterFlush();
    void failedOutputKeepsBuffer();
    void shortWriteIsFailure();
    void plantedLinkNotFollowed();
};

void tst_VerboseWriter::writesNothing_data()
{
    QTest::addColumn<QString>("relativeName"); // empty: no file name set
    // The null string means setFileName is not called at all, so the writer has lines but no
    // destination.
    QTest::newRow("no file name") << QString();
    QTest::newRow("missing directory") << QStringLiteral("missing/InstallationLog.txt");
}

void tst_VerboseWriter::writesNothing()
{
    QFETCH(QString, relativeName);
    QTemporaryDir dir;
    VerboseWriter writer;
    writer.appendLine(QStringLiteral("line"));
    if (!relativeName.isEmpty())
        writer.setFileName(dir.filePath(relativeName));
    PlainVerboseWriterOutput output;
    // Having nowhere to write is not reported as a failure: flush returns true in both rows.
    QVERIFY(writer.flush(&output));
    // The directory must stay empty, which also shows that the "missing" subdirectory is not
    // created on the way.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void tst_VerboseWriter::twoRunsMakeTwoBlocks()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("InstallationLog.txt"));
    PlainVerboseWriterOutput output;

    VerboseWriter first;
    first.appendLine(QStringLiteral("first run"));
    first.setFileName(log);
    QVERIFY(first.flush(&output));
    const QByteArray firstBlock = readAll(log);
    QVERIFY(firstBlock.startsWith(Header));
    QVERIFY(firstBlock.endsWith("\nfirst run\n"));
    // Two line ends: one for the header line, one for "first run".
    QCOMPARE(firstBlock.count('\n'), 2);

    VerboseWriter second;
    second.appendLine(QStringLiteral("second run"));
    second.setFileName(log);
    QVERIFY(second.flush(&output));
    const QByteArray both = readAll(log);
    // The second run appends. The first block must still be there byte for byte, and what follows
    // it must be a complete block with its own header.
    QVERIFY(both.startsWith(firstBlock));
    const QByteArray secondBlock = both.mid(firstBlock.size());
    QVERIFY(secondBlock.startsWith(Header));
    QVERIFY(secondBlock.endsWith("\nsecond run\n"));
    // The digits are Qt's permission groups for owner, user, group and others: 6 is read and
    // write, 4 is read, so this is mode 0644 on Unix.
    QCOMPARE(QFile(log).permissions(), QFileDevice::Permissions(0x6644));
}

void tst_VerboseWriter::closedAfterFlush()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    VerboseWriter writer;
    writer.appendLine(QStringLiteral("before"));
    writer.setFileName(log);
    PlainVerboseWriterOutput output;
    QVERIFY(writer.flush(&output));
    const QByteArray written = readAll(log);

    // Once a flush has succeeded, later lines no longer reach the file, though flush still returns
    // true.
    writer.appendLine(QStringLiteral("after"));
    QVERIFY(writer.flush(&output));
    QCOMPARE(readAll(log), written);
}

void tst_VerboseWriter::failedOutputKeepsBuffer()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    VerboseWriter writer;
    writer.appendLine(QStringLiteral("kept"));
    writer.setFileName(log);

    FailingOutput failing;
    QVERIFY(!writer.flush(&failing));
    // One flush means one attempt; the writer does not retry by itself.
    QCOMPARE(failing.calls, 1);

    PlainVerboseWriterOutput plain;
    // The same writer with a working output now writes the header and the line that the failed
    // attempt did not lose.
    QVERIFY(writer.flush(&plain));
    const QByteArray content = readAll(log);
    QVERIFY(content.startsWith(Header));
    QVERIFY(content.endsWith("\nkept\n"));
}

void tst_VerboseWriter::shortWriteIsFailure()
{
    // /dev/full opens fine but every write fails with "no space left".
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        QSKIP("/dev/full is not writable here");
    VerboseWriter writer;
    writer.appendLine(QStringLiteral("lost?"));
    writer.setFileName(QStringLiteral("/dev/full"));
    PlainVerboseWriterOutput plain;
    QVERIFY(!writer.flush(&plain));

    // On a full disk a log that did not exist is not left behind empty.
    QTemporaryDir full;
    // The mount may not be possible here, in which case this part is left out. Where it works, the
    // 4096 byte filler uses up the whole 4k, so the log finds no room.
    TmpfsMount mount(full.path(), QStringLiteral("4k"));
    if (mount.isMounted()) {
        QVERIFY(writeFixture(full.filePath(QStringLiteral("filler")), QByteArray(4096, 'x')));
        writer.setFileName(full.filePath(QStringLiteral("log.txt")));
        QVERIFY(!writer.flush(&plain));
        QVERIFY(!QFileInfo::exists(full.filePath(QStringLiteral("log.txt"))));
    }

    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log.txt"));
    // Same writer, third destination: the line has survived the failed flushes and is written at
    // last.
    writer.setFileName(log);
    QVERIFY(writer.flush(&plain));
    QVERIFY(readAll(log).endsWith("\nlost?\n"));
}

// A link planted at the log's place: nothing is written through it and its target keeps its mode.
void tst_VerboseWriter::plantedLinkNotFollowed()
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim"));
    QVERIFY(writeFixture(victim, "keep"));
    // Owner-only access, so that a log mode applied through the link would show up as new read
    // rights for group or others.
    QVERIFY(QFile::setPermissions(victim, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const QString log = dir.filePath(QStringLiteral("InstallationLog.txt"));
    QVERIFY(QFile::link(victim, log));

    VerboseWriter writer;
    writer.setFileName(log);
    writer.appendLine(QStringLiteral("line"));
    PlainVerboseWriterOutput output;
    // A link in place of the log makes the flush fail rather than being silently replaced or
    // followed.
    QVERIFY(!writer.flush(&output));
    QCOMPARE(readAll(victim), QByteArray("keep"));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QCOMPARE(QFile::permissions(victim) & others, QFileDevice::Permissions());
}

QTEST_GUILESS_MAIN(tst_VerboseWriter)
#include "tst_verbosewriter.moc"
