#include "archivetestutils.h"
#include "libarchivearchive.h"
#include "sevenzipwriter.h"
#include "testhelpers.h"

#include <QtConcurrent>
#include <QtEndian>
#include <QtTest>

using namespace Ombrix;
using namespace ArchiveTest;

namespace {

// Text-like bytes that compress a little, so that large fixtures stay quick to encode.
QByteArray wordBytes(int size, quint32 seed)
{
    static const char *const words[] = {"lorem ", "ipsum ", "dolor ", "sit ", "amet ", "\n", "42 ", "x"};
    QRandomGenerator generator(seed);
    QByteArray data;
    data.reserve(size);
    while (data.size() < size)
        data.append(words[generator.bounded(8)]);
    data.truncate(size);
    return data;
}

// The 7z tool, where there is one: CI must have it (scripts/install-deps.sh installs it).
bool sevenZipTool(QString *program)
{
    *program = QStandardPaths::findExecutable("7z");
    return !program->isEmpty() || qEnvironmentVariable("CI") != "true";
}

// libarchive's reader extracts the archive at path below extractDir as top was, and the 7z tool,
// where there is one, tests it; *sevenZip is the tool, empty where there is none.
void checkReaders(const QString &path, const QString &top, const QString &extractDir, QString *sevenZip)
{
    LibArchiveArchive reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY2(reader.extract(extractDir), qPrintable(reader.errorString()));
    QCOMPARE(snapshot(extractDir + "/top"), snapshot(top));

    QVERIFY2(sevenZipTool(sevenZip), "the 7z tool is missing");
    if (sevenZip->isEmpty())
        return;
    QVERIFY(run(*sevenZip, {"t", path}));
}

// Creates path from the sources at level; false with a QTest failure otherwise.
bool create(const QString &path, const QStringList &sources, AbstractArchive::CompressionLevel level)
{
    LibArchiveArchive archive(path);
    archive.setCompressionLevel(level);
    const bool created = archive.open(QIODevice::WriteOnly) && archive.create(sources);
    if (!created)
        qWarning() << "create failed:" << archive.errorString();
    return created;
}

// Restores the pool's thread count when a test leaves.
struct ThreadCountGuard
{
    const int saved = SevenZipWriter::maxThreadCount();
    ~ThreadCountGuard() { SevenZipWriter::setMaxThreadCount(saved); }
};

} // namespace

class tst_SevenZipWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void manySmallFiles();
    void sameBytesOnAnyThreadCount();
    void cancel();
    void failure_data();
    void failure();
    // Last: blocks a canceled or failed writer did not give back would leave it waiting.
    void writersSideBySide();
};

void tst_SevenZipWriter::roundTrip_data()
{
    QTest::addColumn<QString>("tree"); // what goes below "top" besides makeSourceTree's members
    QTest::addColumn<int>("level");

    const QMetaEnum levels = QMetaEnum::fromType<AbstractArchive::CompressionLevel>();
    for (int i = 0; i < levels.keyCount(); ++i)
        QTest::newRow(levels.key(i)) << "every kind of member" << levels.value(i);
    QTest::newRow("more than two blocks") << "large" << int(AbstractArchive::Fastest);
    QTest::newRow("no member data") << "no data" << int(AbstractArchive::Normal);
}

// What create writes, libarchive's reader extracts as it was, and the 7z tool tests and extracts.
void tst_SevenZipWriter::roundTrip()
{
    QFETCH(QString, tree);
    QFETCH(int, level);

    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    const QString top = source + "/top";
    if (tree == "no data") {
        QVERIFY(writeFile(top + "/sub/empty", QByteArray()));
        QVERIFY(QDir().mkpath(top + "/emptydir"));
        setTimeAndMode(top + "/sub/empty", 1600000000, 0600);
    } else {
        makeSourceTree(source, 200 * 1024 + 5);
        QVERIFY(writeFile(top + QString::fromUtf8("/grüße/日本語.txt"), "utf-8\n"));
        setTimeAndMode(top + QString::fromUtf8("/grüße/日本語.txt"), 1700000000, 0600);
        if (tree == "large") {
            QVERIFY(writeFile(top + "/large.bin", wordBytes(2 * SevenZipWriter::BlockSize + 4099, 3)));
            setTimeAndMode(top + "/large.bin", 1700000001, 0644);
        }
    }

    const QString path = dir.filePath("out.7z");
    QVERIFY(create(path, {top}, AbstractArchive::CompressionLevel(level)));

    QString sevenZip;
    checkReaders(path, top, dir.filePath("libarchive"), &sevenZip);
    if (QTest::currentTestFailed() || sevenZip.isEmpty())
        return;
    // With no umask, so that the tool restores the modes as they are stored.
    QVERIFY(run(
        "sh",
        {"-c", "umask 0 && exec \"$0\" x -o\"$1\" \"$2\" >/dev/null", sevenZip, dir.filePath("7z"), path}));
    QCOMPARE(snapshot(dir.filePath("7z/top")), snapshot(top));
}

// Where the names, times, attributes and checksums of many small files outweigh their data, the
// index is packed: the whole archive is smaller than that index unpacked, and the readers still
// list, test and extract it.
void tst_SevenZipWriter::manySmallFiles()
{
    QTemporaryDir dir;
    const QString top = dir.filePath("source/top");
    const int count = 2000;
    int unpackedIndex = 0; // a lower bound: the files' names (UTF-16), times, attributes, checksums
    for (int i = 0; i < count; ++i) {
        const QString name = QString::asprintf("top/directory%02d/member-file-%05d.txt", i % 20, i);
        QVERIFY(
            writeFile(dir.filePath("source/" + name), QByteArray::number(i) + wordBytes(i % 40, quint32(i))));
        unpackedIndex += 2 * (name.size() + 1) + 8 + 4 + 4;
    }
    const QString path = dir.filePath("out.7z");
    QVERIFY(create(path, {top}, AbstractArchive::Normal));

    const QByteArray archive = readAll(path);
    QVERIFY2(archive.size() < unpackedIndex, qPrintable(QString::number(archive.size())));
    // The signature header points at the description of the packed index (the format's id 0x17).
    const quint64 indexOffset = qFromLittleEndian<quint64>(archive.constData() + 12);
    QVERIFY(indexOffset < quint64(archive.size()) - 32);
    QCOMPARE(int(archive.at(int(32 + indexOffset))), 0x17);

    QString sevenZip;
    checkReaders(path, top, dir.filePath("libarchive"), &sevenZip);
    if (QTest::currentTestFailed() || sevenZip.isEmpty())
        return;
    QByteArray listing;
    QVERIFY(run(sevenZip, {"l", "-slt", path}, &listing));
    QCOMPARE(listing.count("\nPath = top/directory"), count + 20);
}

// Blocks are cut the same way whatever the number of threads, so the archive is the same.
void tst_SevenZipWriter::sameBytesOnAnyThreadCount()
{
    const ThreadCountGuard guard;
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("source/a.bin"), wordBytes(SevenZipWriter::BlockSize + 77, 5)));
    QVERIFY(writeFile(dir.filePath("source/b.bin"), wordBytes(SevenZipWriter::BlockSize, 6)));
    setTimeAndMode(dir.filePath("source/a.bin"), 1600000000, 0644);
    setTimeAndMode(dir.filePath("source/b.bin"), 1600000000, 0644);
    setTimeAndMode(dir.filePath("source"), 1600000000, 0755);

    SevenZipWriter::setMaxThreadCount(1);
    QVERIFY(create(dir.filePath("one.7z"), {dir.filePath("source")}, AbstractArchive::Fastest));
    SevenZipWriter::setMaxThreadCount(3);
    QVERIFY(create(dir.filePath("three.7z"), {dir.filePath("source")}, AbstractArchive::Fastest));
    const QByteArray one = readAll(dir.filePath("one.7z"));
    QVERIFY(one.size() > 1000);
    QVERIFY(one == readAll(dir.filePath("three.7z")));
}

// A cancel while data is added ends create with false, and the unfinished archive is gone.
// Archives built side by side share the process's budget of blocks in flight; none waits forever
// for room that another holds.
void tst_SevenZipWriter::writersSideBySide()
{
    const ThreadCountGuard guard;
    SevenZipWriter::setMaxThreadCount(1);
    QTemporaryDir dir;
    const int writers = 4;
    for (int i = 0; i < writers; ++i) {
        const QString source = dir.filePath(QString::fromLatin1("source%1").arg(i));
        QVERIFY(writeFile(source + "/data.bin", wordBytes(SevenZipWriter::BlockSize + 11, quint32(i))));
    }
    QThreadPool builders;
    builders.setMaxThreadCount(writers);
    QVector<QFuture<bool>> built;
    for (int i = 0; i < writers; ++i) {
        const QString source = dir.filePath(QString::fromLatin1("source%1").arg(i));
        const QString archive = dir.filePath(QString::fromLatin1("archive%1.7z").arg(i));
        built.append(QtConcurrent::run(
            &builders, [source, archive] { return create(archive, {source}, AbstractArchive::Fastest); }));
    }
    for (QFuture<bool> &result : built)
        QVERIFY(result.result());
    for (int i = 0; i < writers; ++i) {
        QTemporaryDir out;
        LibArchiveArchive reader(dir.filePath(QString::fromLatin1("archive%1.7z").arg(i)));
        QVERIFY(reader.open(QIODevice::ReadOnly));
        QVERIFY2(reader.extract(out.path()), qPrintable(reader.errorString()));
        QCOMPARE(readAll(out.filePath(QString::fromLatin1("source%1/data.bin").arg(i))),
                 wordBytes(SevenZipWriter::BlockSize + 11, quint32(i)));
    }
}

void tst_SevenZipWriter::cancel()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("source/a.bin"), wordBytes(SevenZipWriter::BlockSize + 1, 7)));
    const QString path = dir.filePath("out.7z");
    LibArchiveArchive archive(path);
    QVERIFY(archive.open(QIODevice::WriteOnly));
    connect(&archive, &AbstractArchive::dataProgressChanged, &archive, &AbstractArchive::cancel);
    QVERIFY(!archive.create({dir.filePath("source")}));
    QCOMPARE(archive.errorString(), QString("Creating archive \"%1\" was canceled.").arg(path));
    QVERIFY(!QFileInfo::exists(path));
}

void tst_SevenZipWriter::failure_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("expected"); // in the error text; %1 the archive, %2 the source directory
    QTest::newRow("read-only target directory")
        << "read-only"
        << "7z"
        << "Cannot open file \"%1\" for writing: Read-only file system";
    QTest::newRow("full disk") << "full"
                               << "7z"
                               << "No space left on device";
    QTest::newRow("member shrinking while read") << "shrinking"
                                                 << "7z"
                                                 << "File \"%2/";
    // libarchive's writers would pad the member to the size its header gives.
    QTest::newRow("member shrinking while read, tar") << "shrinking"
                                                      << "tar"
                                                      << "File \"%2/";
}

// A fault ends create with false and says so, and leaves no 7z archive behind.
void tst_SevenZipWriter::failure()
{
    QFETCH(QString, fault);
    QFETCH(QString, suffix);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString source = dir.filePath("source");
    QVERIFY(writeFile(source + "/one.bin", randomBytes(1024 * 1024, 1)));
    QVERIFY(writeFile(source + "/two.bin", randomBytes(1024 * 1024, 2)));
    QVERIFY(QDir().mkpath(dir.filePath("disk")));
    const TmpfsMount disk(dir.filePath("disk"), fault == "read-only" ? "1m,ro" : "1m");
    if (fault != "shrinking" && !disk.isMounted())
        QSKIP("Cannot mount a tmpfs here");
    const QString path = dir.filePath(QString(fault == "shrinking" ? "out." : "disk/out.") + suffix);

    LibArchiveArchive archive(path);
    if (fault == "shrinking") {
        // Both are cut once the first is being read: that one ends early, the other is added as it is now.
        connect(&archive, &AbstractArchive::dataProgressChanged, this, [source] {
            QFile::resize(source + "/one.bin", 1000);
            QFile::resize(source + "/two.bin", 1000);
        });
    }
    QVERIFY(!archive.create({source}));
    expected.replace("%1", path).replace("%2", source);
    QVERIFY2(archive.errorString().contains(expected), qPrintable(archive.errorString()));
    if (suffix == "7z")
        QVERIFY(!QFileInfo::exists(path));
}

QTEST_GUILESS_MAIN(tst_SevenZipWriter)

#include "tst_sevenzipwriter.moc"
