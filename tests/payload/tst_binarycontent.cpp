/*
 * Writes complete payloads to temporary files, compares them byte for byte with layouts built by
 * hand, and reads them back through binaryLayout() and readBinaryContent(). A payload runs from
 * the meta resources through the operations block and the collection block with its index to a
 * trailer ending in marker and cookie, so reading begins by finding the cookie and works backwards
 * from there. Positions stored in the payload count from its start, while the layout returned to
 * callers holds file positions. The last test damages one good installer in a different way per
 * row and compares the error message.
 */
#include "binarycontent.h"
#include "fileio.h"
#include "payloadtestutils.h"

#include <QtTest>

using namespace Ombrix;

namespace {

const qint64 ExecutableSize = 1000; // bytes of "executable" before an installer's payload

// Gives a null pointer when the fixture cannot be written, so a failed setup does not pass as an
// empty resource.
QSharedPointer<Resource> resourceFile(const QString &path, const QByteArray &data)
{
    return writeFixture(path, data) ? QSharedPointer<Resource>::create(path) : QSharedPointer<Resource>();
}

ResourceCollectionManager managerWith(const QList<ResourceCollection> &collections)
{
    // Collections are keyed by name, so a second one with the same name would replace the first.
    ResourceCollectionManager manager;
    for (const ResourceCollection &collection : collections)
        manager.insertCollection(collection);
    return manager;
}

// Writes prefix, then a payload, to path.
void writePayload(const QString &path, const QByteArray &prefix, const QList<OperationBlob> &operations,
                  const ResourceCollectionManager &manager, qint64 marker, quint64 cookie)
{
    // The file is closed when this function returns, so callers can reopen the path and see
    // everything that was written.
    QFile file(path);
    openForWrite(&file);
    file.write(prefix);
    BinaryContent::writeBinaryContent(&file, operations, manager, marker, cookie);
}

BinaryLayout layoutOf(const QString &path, quint64 cookie)
{
    // Uses a file object of its own, so the position of a file the test has open is left alone.
    QFile file(path);
    openForRead(&file);
    return BinaryContent::binaryLayout(&file, cookie);
}

QByteArray withInt64(QByteArray data, qint64 position, qint64 value)
{
    // Eight bytes are replaced by eight bytes, so the data keeps its length and the positions
    // computed from the intact file stay valid for every patch.
    return data.replace(int(position), 8, le64(value));
}

QString kilobytes(qint64 size)
{
    // Mirrors how the error messages print sizes from one kilobyte up: 1340 bytes become "1.31
    // KB". Smaller sizes appear in the messages as bytes.
    return QString::number(double(size) / 1024.0, 'f', 2) + " KB";
}

} // namespace

class tst_BinaryContent : public QObject
{
    Q_OBJECT

private slots:
    void writesInstallerPayload();
    void writesDataFile();
    void metaResourceFromRcc();
    void laterCookieWins();
    void locateOnly();
    void damaged_data();
    void damaged();
};

void tst_BinaryContent::writesInstallerPayload()
{
    // One meta resource of 46,938 bytes, no operations, no collections: a payload of 47,058 bytes.
    QTemporaryDir dir;
    const QByteArray meta = patternBytes(46938);
    ResourceCollection metaResources("QResources");
    metaResources.appendResource(resourceFile(dir.filePath("meta.rcc"), meta));
    const QString path = dir.filePath("installer");
    const QByteArray executable(ExecutableSize, 'e');
    writePayload(path, executable, {}, managerWith({metaResources}), InstallerMarker, ExecutableCookie);

    // Built from literal numbers instead of the library's constants, so a changed marker, cookie
    // or field order shows up here. The blocks end at 46,962 + 16 = 46,978. The trailer adds three
    // ranges of 16 bytes and four numbers of 8, together 80, which gives the 47,058 stored as
    // payload size.
    const QByteArray expected = executable + meta + le64(0) + le64(0) // operations block at 46,938
        + le64(0) // collection block's leading count at 46,954
        + le64(0) + le64(0) // index at 46,962
        + storedRange(46962, 16) + storedRange(0, 46938) + storedRange(46938, 16) + le64(1) + le64(47058)
        + le64(0x12023233) + le64(qint64(0xc2630a1c99d668f8ull));
    const QByteArray written = readAll(path);
    // Sizes are compared first because the content check below reports no details, and a wrong
    // length is the more useful message.
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written == expected);

    const BinaryLayout layout = layoutOf(path, ExecutableCookie);
    // From here on expected positions carry P, since the layout gives positions in the file and
    // not in the payload.
    const qint64 P = ExecutableSize;
    QCOMPARE(layout.payloadStart, P);
    QCOMPARE(layout.payloadEnd, qint64(written.size()));
    QCOMPARE(layout.payloadSize, qint64(47058));
    QCOMPARE(layout.metaResourceRanges.count(), 1);
    QVERIFY(layout.metaResourceRanges.first() == Range<qint64>::fromStartAndLength(P, 46938));
    // With a single meta resource the combined range is the same as that resource's own range.
    QVERIFY(layout.metaResourcesRange == layout.metaResourceRanges.first());
    QVERIFY(layout.operationsRange == Range<qint64>::fromStartAndLength(P + 46938, 16));
    QVERIFY(layout.collectionIndexRange == Range<qint64>::fromStartAndLength(P + 46962, 16));
    QCOMPARE(layout.marker, InstallerMarker);
    QCOMPARE(layout.cookie, ExecutableCookie);

    QFile file(path);
    openForRead(&file);
    QList<OperationBlob> operations;
    ResourceCollectionManager manager;
    qint64 marker = 0;
    BinaryContent::readBinaryContent(&file, &operations, &manager, &marker, ExecutableCookie);
    QVERIFY(operations.isEmpty());
    QCOMPARE(marker, InstallerMarker);
    QCOMPARE(manager.collectionCount(), 1);
    const QList<QSharedPointer<Resource>> metas = manager.collectionByName("QResources").resources();
    QCOMPARE(metas.count(), 1);
    // The trailer stores ranges for meta resources but no names, so a resource read back is named
    // after the file that contains it, not after meta.rcc.
    QCOMPARE(metas.first()->name(), QByteArray("installer"));
    QVERIFY(metas.first()->open());
    QVERIFY(metas.first()->readAll() == meta);
}

void tst_BinaryContent::writesDataFile()
{
    // A maintenance tool's data file: two operations and collection A holding a.7z, no meta resources.
    QTemporaryDir dir;
    ResourceCollection collection("A");
    collection.appendResource(resourceFile(dir.filePath("a.7z"), "0123456789"));
    const QList<OperationBlob> stored {{"Extract", "<xml a/>"}, {"Copy", QString::fromUtf8("\xc3\xa4")}};
    const QString path = dir.filePath("maintenancetool.dat");
    writePayload(path, QByteArray(), stored, managerWith({collection}), UninstallerMarker, DataFileCookie);

    // The number of operations stands both before and after the records. Each record is a name and
    // an XML text, both preceded by their length in bytes; the umlaut therefore counts as two. The
    // block has 8 + 15 + 16 + 12 + 10 + 8 = 69 bytes.
    const QByteArray operationsBlock = le64(2) + storedBytes("Extract") + storedBytes("<xml a/>")
        + storedBytes("Copy") + storedBytes("\xc3\xa4") + le64(2);
    const qint64 L = operationsBlock.size();
    // The part at L + 8 begins with 8 bytes of count, 12 of name and 16 of range, so the archive's
    // data lands at L + 44 and ends at L + 54, where the index starts. Without meta resources the
    // trailer has no range for them and shrinks to 64 bytes.
    const QByteArray expected = operationsBlock + le64(1) // leading collection count at L
        + le64(1) + storedBytes("a.7z") + storedRange(L + 44, 10) + "0123456789" // part at L + 8
        + le64(1) + storedBytes("A") + storedRange(L + 8, 46) + le64(1) // index at L + 54
        + storedRange(L + 54, 41) + storedRange(0, L) + le64(0) + le64(L + 54 + 41 + 64) + le64(0x12023234)
        + le64(qint64(0xc2630a1c99d668f9ull));
    QCOMPARE(readAll(path).toHex(), expected.toHex());

    const BinaryLayout layout = layoutOf(path, DataFileCookie);
    QCOMPARE(layout.payloadStart, qint64(0));
    QVERIFY(layout.metaResourceRanges.isEmpty());
    // No meta resources means a default range, not an empty one placed at the payload's start.
    QVERIFY(layout.metaResourcesRange == Range<qint64>());

    QFile file(path);
    openForRead(&file);
    // Holds an entry beforehand to show that reading appends to the caller's list and does not
    // clear it.
    QList<OperationBlob> operations {{"Earlier", "<e/>"}};
    ResourceCollectionManager manager;
    qint64 marker = 0;
    BinaryContent::readBinaryContent(&file, &operations, &manager, &marker, DataFileCookie);
    QCOMPARE(operations.count(), 3);
    QCOMPARE(operations.at(0).name, QString("Earlier"));
    QCOMPARE(operations.at(1).name, QString("Extract"));
    QCOMPARE(operations.at(1).xmlText, QString("<xml a/>"));
    QCOMPARE(operations.at(2).xmlText, QString::fromUtf8("\xc3\xa4"));
    QCOMPARE(marker, UninstallerMarker);
    // The second collection is QResources, which is inserted even when the payload has no meta
    // resources. Callers can look it up by name without checking first.
    QCOMPARE(manager.collectionCount(), 2);
    QVERIFY(manager.collectionByName("QResources").resources().isEmpty());
    const QSharedPointer<Resource> archive = manager.collectionByName("A").resourceByName("a.7z");
    QVERIFY(archive && archive->open());
    QCOMPARE(archive->readAll(), QByteArray("0123456789"));

    // The two cookies do not find each other's payloads.
    QCOMPARE(errorOf([&] { BinaryContent::binaryLayout(&file, ExecutableCookie); }),
             QString("No marker found, stopped after %1.00 bytes.").arg(expected.size()));
}

void tst_BinaryContent::metaResourceFromRcc()
{
    const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/rcc";
    // The compiler is a separate tool that a Qt installation may lack, so the test is skipped
    // rather than failed.
    if (!QFileInfo(rcc).isExecutable())
        QSKIP("Qt's resource compiler is not installed");

    QTemporaryDir dir;
    const QByteArray config = "<Installer><Name>Demo</Name><Version>1.0.0</Version></Installer>\n";
    QVERIFY(QDir(dir.path()).mkpath("installer-config"));
    QVERIFY(writeFixture(dir.filePath("installer-config/config.xml"), config));
    QVERIFY(writeFixture(
        dir.filePath("meta.qrc"),
        "<RCC><qresource prefix=\"/\"><file>installer-config/config.xml</file></qresource></RCC>"));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(rcc, {"-binary", "meta.qrc", "-o", "meta.rcc"});
    // The exit code is meaningful only once the process has finished.
    QVERIFY(process.waitForFinished());
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError());

    ResourceCollection metaResources("QResources");
    metaResources.appendResource(QSharedPointer<Resource>::create(dir.filePath("meta.rcc")));
    const QString path = dir.filePath("installer");
    writePayload(path, QByteArray(ExecutableSize, 'e'), {}, managerWith({metaResources}), InstallerMarker,
                 ExecutableCookie);

    QFile file(path);
    openForRead(&file);
    ResourceCollectionManager manager;
    // Outputs the caller does not want may be null; here just the collections are read.
    BinaryContent::readBinaryContent(&file, nullptr, &manager, nullptr, ExecutableCookie);
    // value(0) gives a null pointer for an empty list, so a missing resource fails the check below
    // instead of indexing out of range.
    const QSharedPointer<Resource> meta = manager.collectionByName("QResources").resources().value(0);
    QVERIFY(meta && meta->open());
    const QByteArray data = meta->readAll();
    QCOMPARE(data, readAll(dir.filePath("meta.rcc")));

    // Qt uses the registered bytes in place and identifies them by this address. The array must
    // stay alive and unmodified until unregisterResource() is called with the same pointer and
    // root.
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    QVERIFY(QResource::registerResource(bytes, "/metadata"));
    // The path joins the root given at registration, the prefix "/" from the qrc file and the
    // file's own relative path.
    QCOMPARE(readAll(":/metadata/installer-config/config.xml"), config);
    QVERIFY(QResource::unregisterResource(bytes, "/metadata"));
}

void tst_BinaryContent::laterCookieWins()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first");
    writePayload(first, QByteArray(ExecutableSize, 'e'), {{"First", "<a/>"}}, {}, InstallerMarker,
                 ExecutableCookie);
    const QString second = dir.filePath("second");
    // The whole first installer, including its payload and cookie, serves as the prefix of the
    // second. The file thus has two valid cookies, and the one nearer to the end must be found.
    writePayload(second, readAll(first), {{"Second", "<b/>"}}, {}, UpdaterMarker, ExecutableCookie);
    const qint64 secondEnd = QFileInfo(second).size();
    // Bytes after the cookie are not part of the payload.
    QFile file(second);
    // The appended 4000 bytes stay far below the 1 MiB that is searched from the end, so the
    // cookie is still within reach.
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(4000, 'z'));
    file.close();

    openForRead(&file);
    QList<OperationBlob> operations;
    qint64 marker = 0;
    BinaryContent::readBinaryContent(&file, &operations, nullptr, &marker, ExecutableCookie);
    QCOMPARE(marker, UpdaterMarker);
    QCOMPARE(operations.count(), 1);
    QCOMPARE(operations.first().name, QString("Second"));
    const BinaryLayout layout = BinaryContent::binaryLayout(&file, ExecutableCookie);
    // The payload ends right behind its cookie and not at the end of the file, which is 4000 bytes
    // further on.
    QCOMPARE(layout.payloadEnd, secondEnd);
    // The start is the end minus the stored payload size, so it falls exactly where the first
    // installer stops.
    QCOMPARE(layout.payloadStart, QFileInfo(first).size());
}

void tst_BinaryContent::locateOnly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("installer");
    writePayload(path, QByteArray(ExecutableSize, 'e'), {}, {}, PackageManagerMarker, ExecutableCookie);
    QFile file(path);
    openForRead(&file);
    // With every output null the call still locates and checks the payload. Nothing is compared
    // here: an exception would fail the test.
    BinaryContent::readBinaryContent(&file, nullptr, nullptr, nullptr, ExecutableCookie);

    QFile plain(dir.filePath("plain"));
    QVERIFY(writeFixture(plain.fileName(), QByteArray(100, 'e')));
    openForRead(&plain);
    // The same call on a file without a payload must throw, so it can serve as a check for whether
    // one is present. The file is shorter than the search limit, and the message gives its full
    // size.
    QCOMPARE(errorOf([&] {
                 BinaryContent::readBinaryContent(&plain, nullptr, nullptr, nullptr, ExecutableCookie);
             }),
             QString("No marker found, stopped after 100.00 bytes."));
}

void tst_BinaryContent::damaged_data()
{
    // An installer: 1000 bytes of executable, a meta resource of 100 bytes whose last ten bytes are
    // zero, an operations block of 69 bytes at 100, collection A and the trailer.
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("message");

    QTemporaryDir dir;
    ResourceCollection metaResources("QResources");
    // The zero bytes at the end matter to the row that removes bytes from the operations block: a
    // shifted reader lands on them.
    metaResources.appendResource(resourceFile(dir.filePath("meta"), patternBytes(90) + QByteArray(10, '\0')));
    ResourceCollection collection("A");
    collection.appendResource(resourceFile(dir.filePath("a.7z"), "0123456789"));
    const QString path = dir.filePath("installer");
    writePayload(path, QByteArray(ExecutableSize, 'e'), {{"Extract", "<xml/>"}, {"Copy", "<c/>"}},
                 managerWith({metaResources, collection}), InstallerMarker, ExecutableCookie);
    // The file has 1344 bytes: 1000 of executable, 100 of meta resource, 69 of operations, 54 of
    // collection block, 41 of index and 80 of trailer. The rows patch copies of it at fixed
    // distances from either end.
    const QByteArray base = readAll(path);
    const BinaryLayout layout = layoutOf(path, ExecutableCookie);
    // Counted from the end, the trailer holds the cookie at 8, the marker at 16, the payload size
    // at 24, the meta count at 32, the operations range at 48, the meta range at 64 and the index
    // range at 80. A range is stored as start, then length.
    const qint64 P = ExecutableSize, operations = P + 100, index = layout.collectionIndexRange.start();
    const qint64 cookie = base.size() - 8, end = base.size();
    QCOMPARE(layout.operationsRange.length(), qint64(69));

    QTest::newRow("intact") << base << QString();
    // The search gives up after the last 1 MiB, so the message names that limit and not the file's
    // size.
    QTest::newRow("no cookie in 2 MiB")
        << QByteArray(2 * 1024 * 1024, 'x') << "No marker found, stopped after 1.00 MB.";
    // The cookie is intact but lies just ahead of the searched part, so it counts as missing.
    QTest::newRow("cookie more than 1 MiB before the end")
        << base + QByteArray(1024 * 1024, 'x') << "No marker found, stopped after 1.00 MB.";
    QTest::newRow("shorter than a cookie") << base.right(5) << "No marker found, stopped after 5.00 bytes.";
    QTest::newRow("cut inside the cookie")
        << base.left(base.size() - 4) << "No marker found, stopped after " + kilobytes(base.size() - 4) + ".";
    // The meta count is expected 32 bytes before the end, and 8 - 32 = -24.
    QTest::newRow("cookie only") << base.right(8)
                                 << "Cannot seek to -24 to read the embedded meta data count.";
    // These 40 bytes still contain the meta count of 1, which makes the trailer 80 bytes long, and
    // 40 - 80 = -40.
    QTest::newRow("trailer cut") << base.right(40)
                                 << "Cannot seek to -40 to read the resource collection segment.";
    QTest::newRow("cut inside the operations block")
        << base.left(int(operations + 30))
        << "No marker found, stopped after " + kilobytes(operations + 30) + ".";
    // Bytes lost inside the operations block shift the payload start into the meta resource, whose
    // zero bytes would read as an operation count of 0.
    QTest::newRow("bytes missing inside the operations block")
        << QByteArray(base).remove(int(operations + 30), 10)
        << QString("Unexpected size of the operation data at %1: read 16 of 69 bytes.").arg(operations - 10);
    // With no executable in front, the same loss makes the stored size exceed the bytes before the
    // payload's end by ten. The start would be -10, so this is caught before the operations are
    // read.
    QTest::newRow("data file missing bytes inside the operations block")
        << QByteArray(base).remove(int(operations + 30), 10).mid(int(P))
        << QString("Unexpected payload size %1 for a payload ending at %2.")
               .arg(layout.payloadSize)
               .arg(layout.payloadSize - 10);
    // The two records between the counts take 15 + 14 + 12 + 12 = 53 bytes. The huge count must
    // end in an error once these are used up, and must not be used to reserve memory.
    QTest::newRow("operation count 2^40")
        << withInt64(base, operations, qint64(1) << 40) << "Read failed after 53 bytes: Unknown error";
    QTest::newRow("operation count -1")
        << withInt64(base, operations, -1) << "Read failed after 0 bytes: Unknown error";
    // The 53 here is what remains of the 69 bytes after the count and the length field.
    QTest::newRow("operation name length 2^40")
        << withInt64(base, operations + 8, qint64(1) << 40) << "Read failed after 53 bytes: Unknown error";
    // A trailer takes (count + 4) * 16 bytes, 80 for a count of 1. With 2^40 its start falls far
    // before the file and the seek is refused.
    QTest::newRow("meta count 2^40") << withInt64(base, cookie - 24, qint64(1) << 40)
                                     << QString("Cannot seek to %1 to read the resource collection segment.")
                                            .arg(end - ((qint64(1) << 40) + 4) * 16);
    QTest::newRow("meta count -1") << withInt64(base, cookie - 24, -1)
                                   << "Unexpected mismatch of meta resources. Read 0, expected: -1.";
    // A range that leaves the payload is dropped, and comparing the number of ranges kept with the
    // stored count turns this into an error.
    QTest::newRow("meta range outside the payload")
        << withInt64(base, end - 64, 100000) << "Unexpected mismatch of meta resources. Read 0, expected: 1.";
    // One byte more than the file has would put the payload's start at -1.
    QTest::newRow("payload size beyond the file")
        << withInt64(base, cookie - 16, end + 1)
        << QString("Unexpected payload size %1 for a payload ending at %2.").arg(end + 1).arg(end);
    // Subtracting this value from the end would overflow qint64, so the check cannot rely on the
    // computed start being negative.
    QTest::newRow("payload size -2^63") << withInt64(base, cookie - 16, std::numeric_limits<qint64>::min())
                                        << QString("Unexpected payload size %1 for a payload ending at %2.")
                                               .arg(std::numeric_limits<qint64>::min())
                                               .arg(end);
    QTest::newRow("operations range outside the payload")
        << withInt64(base, end - 48, 1000000)
        << QString("Cannot seek to %1 to read the operation data.").arg(P + 1000000);
    // The index has 41 bytes. A length of 100 would run 59 bytes into the trailer, whose fields
    // would then be read as index entries.
    QTest::newRow("index range into the trailer")
        << withInt64(base, end - 72, 100)
        << QString("Cannot seek to %1 to read the resource collection block.").arg(index);
    // The number covers everything behind the count up to the file's end: 33 bytes of index and 80
    // of trailer, 113 in total.
    QTest::newRow("collection count 2^40")
        << withInt64(base, index, qint64(1) << 40)
        << QString("Read failed after %1 bytes: Unknown error").arg(end - index - 8);

    // An index entry named like the meta resources would take the place of those the trailer gives.
    ResourceCollection reserved("QResourceX");
    reserved.appendResource(resourceFile(dir.filePath("b.7z"), "abc"));
    const QString shadowing = dir.filePath("shadowing");
    writePayload(shadowing, QByteArray(ExecutableSize, 'e'), {}, managerWith({metaResources, reserved}),
                 InstallerMarker, ExecutableCookie);
    QByteArray renamed = readAll(shadowing);
    // Makes sure that the replacement below touches the index entry and nothing else.
    QCOMPARE(renamed.count("QResourceX"), 1);
    renamed.replace("QResourceX", "QResources");
    QTest::newRow("index entry named QResources")
        << renamed
        << QString("Damaged resource collection index at %1: the name QResources is reserved.")
               .arg(layoutOf(shadowing, ExecutableCookie).collectionIndexRange.start());
}

void tst_BinaryContent::damaged()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath("installer");
    QVERIFY(writeFixture(path, data));
    QFile file(path);
    openForRead(&file);
    QList<OperationBlob> operations;
    ResourceCollectionManager manager;
    // errorOf() gives the text of the exception, or "<no error>" when there is none, so both kinds
    // of row go through the same call.
    const QString error = errorOf(
        [&] { BinaryContent::readBinaryContent(&file, &operations, &manager, nullptr, ExecutableCookie); });
    if (message.isEmpty()) {
        QCOMPARE(error, QString("<no error>"));
        QCOMPARE(operations.count(), 2);
        QCOMPARE(manager.collectionCount(), 2);
    } else {
        QCOMPARE(error, message);
    }
}

QTEST_GUILESS_MAIN(tst_BinaryContent)
#include "tst_binarycontent.moc"
