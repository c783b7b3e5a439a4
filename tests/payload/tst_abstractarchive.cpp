/*
 * Checks the value semantics of an archive entry and the numeric scale of the compression levels.
 * One fixed entry serves as the reference: the equality test changes one field of a copy per data
 * row, and the stream test writes the entry out and reads it back. Each test builds its own data,
 * so they do not depend on each other's order.
 */
#include "abstractarchive.h"

#include <QtTest>

using namespace Ombrix;

namespace {

ArchiveEntry sample()
{
    ArchiveEntry entry;
    entry.path = "dir/file.txt";
    entry.modificationTime = QDateTime::fromSecsSinceEpoch(1500000000);
    entry.isDirectory = false;
    entry.isSymbolicLink = true;
    entry.compressedSize = 10;
    // Above 2^32, so a size cut to 32 bits on its way through the stream would show.
    entry.uncompressedSize = 5000000000ULL;
    entry.permissions = 0755;
    entry.permissionFlags = 5;
    return entry;
}

} // namespace

class tst_AbstractArchive : public QObject
{
    Q_OBJECT

private slots:
    void equality_data();
    void equality();
    void streamForm();
    void compressionLevels();
};

// The strings in the first column select the branch in equality(); one that matches no branch
// leaves the copy unchanged, so a row expecting true would pass without testing anything.
void tst_AbstractArchive::equality_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << "" << true;
    QTest::newRow("symbolic link flag") << "isSymbolicLink" << true;
    // A permissionFlags of -1 acts as a wildcard, while two differing real values, 6 and 5, make
    // the entries unequal.
    QTest::newRow("flags -1 matches 5") << "flags -1" << true;
    QTest::newRow("flags 6 against 5") << "flags 6" << false;
    QTest::newRow("path") << "path" << false;
    QTest::newRow("time") << "time" << false;
    QTest::newRow("compressed size") << "compressedSize" << false;
    QTest::newRow("permissions") << "permissions" << false;
}

void tst_AbstractArchive::equality()
{
    QFETCH(QString, field);
    QFETCH(bool, equal);

    ArchiveEntry other = sample();
    if (field == "isSymbolicLink")
        other.isSymbolicLink = false;
    else if (field == "flags -1")
        other.permissionFlags = -1;
    else if (field == "flags 6")
        other.permissionFlags = 6;
    else if (field == "path")
        other.path = "dir/File.txt";
    else if (field == "time")
        other.modificationTime = other.modificationTime.addSecs(1);
    else if (field == "compressedSize")
        other.compressedSize = 11;
    else if (field == "permissions")
        other.permissions = 0644;
    QCOMPARE(sample() == other, equal);
    // Both orders are compared because the -1 may stand on either side.
    QCOMPARE(other == sample(), equal);
    QCOMPARE(sample() != other, !equal);
}

void tst_AbstractArchive::streamForm()
{
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        // The path "dir/file.txt" has 12 UTF-16 characters, hence the length of 24 bytes, 0x18,
        // after the count of 2.
        out << QVector<ArchiveEntry>({sample(), ArchiveEntry()});
    }
    // Big-endian count, then the first entry's path.
    QCOMPARE(data.left(8),
             QByteArray::fromHex("00000002"
                                 "00000018"));

    QDataStream in(data);
    QVector<ArchiveEntry> entries;
    in >> entries;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(entries.size(), 2);
    const ArchiveEntry &read = entries.at(0);
    QCOMPARE(read.path, sample().path);
    QCOMPARE(read.modificationTime, sample().modificationTime);
    QCOMPARE(read.uncompressedSize, sample().uncompressedSize);
    QCOMPARE(read.permissions, sample().permissions);
    QCOMPARE(read.permissionFlags, sample().permissionFlags);
    // Not carried.
    QCOMPARE(read.isSymbolicLink, false);
    // The sample holds 10 here, so a zero proves the field was left at its default.
    QCOMPARE(read.compressedSize, quint64(0));
    QVERIFY(entries.at(1) == ArchiveEntry());
}

void tst_AbstractArchive::compressionLevels()
{
    const QMetaEnum levels = QMetaEnum::fromType<AbstractArchive::CompressionLevel>();
    // Guards the loop below: a failed QCOMPARE returns, so expected.at(i) is not reached with an
    // index past its six pairs.
    QCOMPARE(levels.keyCount(), 6);
    const QVector<QPair<QByteArray, int>> expected {{"Non", 0},    {"Fastest", 1}, {"Fast", 3},
                                                    {"Normal", 5}, {"Maximum", 7}, {"Ultra", 9}};
    for (int i = 0; i < levels.keyCount(); ++i) {
        QCOMPARE(QByteArray(levels.key(i)), expected.at(i).first);
        QCOMPARE(levels.value(i), expected.at(i).second);
    }
}

QTEST_GUILESS_MAIN(tst_AbstractArchive)
#include "tst_abstractarchive.moc"
