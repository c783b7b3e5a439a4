/*
 * Tests the building blocks of a payload below the level of whole installers: a resource as a
 * read-only window into a file, collections that share resources, and the manager that writes and
 * reads the collection block. A block is a leading count, the parts with their data, and an index
 * that repeats its count at the end. The manager reads from the index, so tests seek there first
 * and pass the payload's start as the base of the stored ranges. Damaged blocks are expected to
 * fail with the number of bytes that could still be read.
 */
#include "binaryformat.h"
#include "fileio.h"
#include "payloadtestutils.h"

#include <QtTest>

using namespace Ombrix;

class tst_BinaryFormat : public QObject
{
    Q_OBJECT

private slots:
    void resourceReadsItsSegment();
    void resourceOpen();
    void copyData();
    void collections();
    void managerTable();
    void writeEmptyBlock();
    void writeAndReadBlock();
    void damagedBlock_data();
    void damagedBlock();
};

void tst_BinaryFormat::resourceReadsItsSegment()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    const QByteArray data = patternBytes(200);
    QVERIFY(writeFixture(path, data));

    // The end is exclusive, so 100 to 150 is 50 bytes.
    Resource resource(path, Range<qint64>::fromStartAndEnd(100, 150));
    QCOMPARE(resource.name(), QByteArray("data.bin"));
    QCOMPARE(resource.size(), qint64(50));
    QVERIFY(resource.open());
    // Asking for 80 bytes gives the 50 in the segment and does not run on into the rest of the
    // file.
    QCOMPARE(resource.read(80), data.mid(100, 50));
    QCOMPARE(resource.read(80), QByteArray());
    // Positions count from the segment's start: 10 here is byte 110 of the file.
    QVERIFY(resource.seek(10));
    QCOMPARE(resource.read(5), data.mid(110, 5));
    // Must be announced before the write that triggers it. The test also fails if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (Ombrix::Resource): ReadOnly device");
    QCOMPARE(resource.write("x"), qint64(-1));

    Resource whole(path);
    QCOMPARE(whole.size(), qint64(200));
    QCOMPARE(Resource(path, QByteArray("other")).name(), QByteArray("other"));
    // A missing file has size 0, so an error becomes visible only on open().
    QCOMPARE(Resource(dir.filePath("missing")).size(), qint64(0));
}

void tst_BinaryFormat::resourceOpen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    QVERIFY(writeFixture(path, "abc"));

    Resource resource(path);
    QVERIFY(resource.open());
    QVERIFY(!resource.open()); // shared resources have one open state
    resource.close();
    QVERIFY(!resource.isOpen());
    QVERIFY(resource.open());

    Resource missing(dir.filePath("missing.7z"));
    QVERIFY(!missing.open());
    QCOMPARE(missing.errorString(), QString("No such file or directory"));
}

void tst_BinaryFormat::copyData()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    // Less the 200 bytes cut off below, the segment is two full chunks and 100 bytes, so the copy
    // has to handle a partial last chunk.
    const QByteArray data = patternBytes(int(CopyChunkSize) * 2 + 300);
    QVERIFY(writeFixture(path, data));

    Resource resource(path, Range<qint64>::fromStartAndLength(100, data.size() - 200));
    QVERIFY(resource.open());
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    Resource::copyData(&resource, &out);
    QVERIFY(out.data() == data.mid(100, data.size() - 200));

    // From any other position than the start the copy runs into the segment's end.
    QVERIFY(resource.seek(CopyChunkSize + 1));
    QBuffer rest;
    QVERIFY(rest.open(QIODevice::WriteOnly));
    QCOMPARE(errorOf([&] { Resource::copyData(&resource, &rest); }),
             QString("Read failed after %1 bytes: %2").arg(CopyChunkSize).arg(resource.errorString()));

    // A segment reaching past the file's end fails the same way instead of copying less.
    Resource beyond(path, Range<qint64>::fromStartAndLength(data.size() - 10, 20));
    QVERIFY(beyond.open());
    QCOMPARE(errorOf([&] { Resource::copyData(&beyond, &rest); }),
             QString("Read failed after 0 bytes: %1").arg(beyond.errorString()));
}

void tst_BinaryFormat::collections()
{
    QTemporaryDir dir;
    auto first = QSharedPointer<Resource>::create(dir.filePath("a"), QByteArray("same"));
    auto second = QSharedPointer<Resource>::create(dir.filePath("b"), QByteArray("same"));
    QObject parent;
    // The collection has to take the resource away from this parent. Otherwise the parent,
    // destroyed first at the end of the test, would delete an object that the shared pointers
    // still own.
    second->setParent(&parent);

    ResourceCollection collection("Comp");
    collection.appendResources({first, second});
    QCOMPARE(second->parent(), nullptr);
    QCOMPARE(collection.resources().count(), 2);
    // Resources with equal names are both kept, and a lookup gives the one added first.
    QCOMPARE(collection.resourceByName("same"), first);
    QVERIFY(collection.resourceByName("other").isNull());

    // An unnamed collection gets a UUID in braces as its name, so several of them do not replace
    // each other in a manager.
    const QRegularExpression uuid("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$");
    const ResourceCollection unnamed;
    QVERIFY2(uuid.match(QString::fromLatin1(unnamed.name())).hasMatch(), unnamed.name());
    QVERIFY(unnamed.resources().isEmpty());
}

void tst_BinaryFormat::managerTable()
{
    ResourceCollectionManager manager;
    ResourceCollection a("A");
    a.appendResource(QSharedPointer<Resource>::create(QString("/nonexistent/x")));
    manager.insertCollection(a);
    manager.insertCollection(ResourceCollection("A")); // replaces
    QCOMPARE(manager.collectionCount(), 1);
    QVERIFY(manager.collectionByName("A").resources().isEmpty());

    // A failed lookup gives an empty collection with a newly generated name, 32 hex digits, 4
    // hyphens and 2 braces long. Callers cannot tell a miss by an empty name.
    const QByteArray first = manager.collectionByName("missing").name();
    const QByteArray second = manager.collectionByName("missing").name();
    QCOMPARE(first.size(), 38);
    QVERIFY(first != second);

    manager.insertCollection(ResourceCollection("B"));
    manager.removeCollection("A");
    QCOMPARE(manager.collections().count(), 1);
    manager.clear();
    QCOMPARE(manager.collectionCount(), 0);
}

void tst_BinaryFormat::writeEmptyBlock()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("block"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("prefix");
    const Range<qint64> index = ResourceCollectionManager().write(&file, 0);
    // The index begins after 6 bytes of prefix and the 8 bytes of leading count. Its own 16 bytes
    // are the two counts of zero.
    QCOMPARE(index.start(), qint64(14));
    QCOMPARE(index.end(), qint64(30));
    file.close();
    QCOMPARE(readAll(file.fileName()), QByteArray("prefix") + QByteArray(24, '\0'));
}

void tst_BinaryFormat::writeAndReadBlock()
{
    // One collection A holding a.7z of 10 bytes, written at payload-relative position X: the payload
    // starts P bytes into the file, so the manager is given -P as the base of its ranges.
    QTemporaryDir dir;
    const QString archive = dir.filePath("a.7z");
    QVERIFY(writeFixture(archive, "0123456789"));
    // Both are nonzero and different, so mixing up file positions with payload positions gives a
    // wrong number somewhere below.
    const qint64 P = 1000, X = 37;

    ResourceCollectionManager manager;
    ResourceCollection collection("A");
    collection.appendResource(QSharedPointer<Resource>::create(archive));
    manager.insertCollection(collection);

    const QString path = dir.filePath("payload");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(int(P + X), 'p'));
    // The base is added to file positions when ranges are stored: the part at P + X + 8 is
    // recorded as X + 8.
    const Range<qint64> index = manager.write(&file, -P);
    file.close();

    const QByteArray expected = QByteArray(int(P + X), 'p') + le64(1) // leading count at X
        + le64(1) + storedBytes("a.7z") + storedRange(X + 44, 10) + "0123456789" // part at X + 8
        + le64(1) + storedBytes("A") + storedRange(X + 8, 46) + le64(1); // index at X + 54
    QCOMPARE(readAll(path).toHex(), expected.toHex());
    // Unlike the stored ranges, the returned range is in file positions, so it can be used for
    // seeking directly.
    QCOMPARE(index.start(), P + X + 54);
    QCOMPARE(index.length(), qint64(41));

    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.seek(index.start()));
    ResourceCollectionManager read;
    // Reading takes the base with the opposite sign to writing, which turns stored ranges back
    // into file positions.
    read.read(&file, P);
    QCOMPARE(read.collectionCount(), 1);
    const QSharedPointer<Resource> resource = read.collectionByName("A").resourceByName("a.7z");
    QVERIFY(resource);
    QCOMPARE(resource->segment().start(), P + X + 44);
    QVERIFY(resource->open());
    // The resource stays open after this, and the last check of this test depends on it.
    QCOMPARE(resource->readAll(), QByteArray("0123456789"));

    // A resource that is already open cannot be written out.
    QFile again(dir.filePath("again"));
    QVERIFY(again.open(QIODevice::WriteOnly));
    ResourceCollectionManager openOne;
    ResourceCollection withOpen("B");
    withOpen.appendResource(resource);
    openOne.insertCollection(withOpen);
    // Writing opens each resource itself, and a second open() is refused. The text after the name
    // is left unchecked.
    QVERIFY(errorOf([&] { openOne.write(&again, 0); }).startsWith("Cannot open resource a.7z: "));
}

void tst_BinaryFormat::damagedBlock_data()
{
    // The index sits after a 54-byte block holding collection A (its part from 8 to 54, one resource
    // a.7z of 10 bytes at 44) and is read with the payload starting at 0.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QString>("message"); // empty: reads fine

    // The part has 8 + 12 + 16 + 10 = 46 bytes, and with the leading count the block has 54. An
    // index entry has 25 bytes, so a full index has 41. The byte counts in the messages follow
    // from these.
    const QByteArray part = le64(1) + storedBytes("a.7z") + storedRange(44, 10) + "0123456789";
    const QByteArray block = le64(1) + part;
    const QByteArray entry = storedBytes("A") + storedRange(8, 46);
    QTest::newRow("intact") << block << le64(1) + entry + le64(1) << QString();
    QTest::newRow("index count cut") << block << QByteArray(4, '\0') << "Read failed after 4 bytes: ";
    // Behind the count the index has 25 + 8 = 33 bytes.
    QTest::newRow("collection count 2^40")
        << block << le64(qint64(1) << 40) + entry + le64(1) << "Read failed after 33 bytes: ";
    QTest::newRow("collection count -1")
        << block << le64(-1) + entry + le64(1) << "Read failed after 0 bytes: ";
    // One letter and a range of 16 bytes follow the length field, 17 in all.
    QTest::newRow("collection name count 2^40")
        << block << le64(1) + le64(qint64(1) << 40) + "A" + storedRange(8, 46)
        << "Read failed after 17 bytes: ";
    // The part starts at 8 and the index at 54, so 46 bytes are available of the 100 claimed.
    QTest::newRow("collection past the index")
        << block << le64(1) + storedBytes("A") + storedRange(8, 100) + le64(1)
        << "Read failed after 46 bytes: ";
    QTest::newRow("collection before the payload")
        << block << le64(1) + storedBytes("A") + storedRange(-8, 46) + le64(1)
        << "Read failed after 0 bytes: ";
    // The part's 46 bytes less its count leave 38.
    QTest::newRow("resource count 2^40") << le64(1) + le64(qint64(1) << 40) + part.mid(8)
                                         << le64(1) + entry + le64(1) << "Read failed after 38 bytes: ";
    QTest::newRow("resource count -1")
        << le64(1) + le64(-1) + part.mid(8) << le64(1) + entry + le64(1) << "Read failed after 0 bytes: ";
    // The resource claims 44 to 55, but its collection ends at 54. The byte at 54 exists in the
    // file, yet belongs to the index, so the limit is the collection and not the file.
    QTest::newRow("resource outside its collection")
        << le64(1) + le64(1) + storedBytes("a.7z") + storedRange(44, 11) + "0123456789"
        << le64(1) + entry + le64(1) << "Read failed after 10 bytes: ";
}

void tst_BinaryFormat::damagedBlock()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, index);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = dir.filePath("payload");
    QVERIFY(writeFixture(path, block + index));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The manager starts reading at the current position, which has to be the index, not the
    // block's start.
    QVERIFY(file.seek(block.size()));
    ResourceCollectionManager manager;
    const QString error = errorOf([&] { manager.read(&file, 0); });
    if (message.isEmpty()) {
        QCOMPARE(error, QString("<no error>"));
        QCOMPARE(manager.collectionByName("A").resourceByName("a.7z")->size(), qint64(10));
    } else {
        // The table holds the fixed part of the message. The file's own error text is added after
        // the read, when it is the one the exception used.
        QCOMPARE(error, QString(message + file.errorString()));
    }
}

QTEST_GUILESS_MAIN(tst_BinaryFormat)
#include "tst_binaryformat.moc"
