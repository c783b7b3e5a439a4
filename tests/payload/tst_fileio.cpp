/*
 * Checks the binary record format and the file helpers around it: integers are eight bytes, ranges
 * a start and a length, byte arrays and strings a count followed by the data. Golden rows compare
 * both directions with fixed bytes. Failure cases feed cut or absurd input and compare the whole
 * error text, including how many bytes the failing step got through. Two small devices imitate a
 * full disk and a stream of unknown length; the remaining cases cover chunked copying and the open
 * modes.
 */
#include "errors.h"
#include "fileio.h"
#include "payloadtestutils.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// Accepts a fixed number of bytes, then refuses every write.
class FullDevice : public QIODevice
{
public:
    explicit FullDevice(qint64 capacity)
        : m_capacity(capacity)
    {
        open(QIODevice::WriteOnly);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 maxSize) override
    {
        // Gives a short count first and then 0, not -1. A writer that retries the rest must take 0
        // as a failure, or it would loop forever.
        const qint64 n = qMin(maxSize, m_capacity);
        m_capacity -= n;
        return n;
    }

private:
    qint64 m_capacity;
};

// A stream of a few bytes whose size is not known in advance.
class ShortStream : public QIODevice
{
public:
    explicit ShortStream(const QByteArray &data)
        : m_data(data)
    {
        open(QIODevice::ReadOnly);
    }
    // A sequential device has no usable size, so a reader cannot check a count against the bytes
    // that are left.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_data.size());
        memcpy(data, m_data.constData(), size_t(n));
        m_data.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
};

// The path is empty if the fixture could not be written; QFile cannot open that, so the caller
// fails at its own open.
QString fixtureFile(const QTemporaryDir &dir, const QByteArray &data)
{
    const QString path = dir.filePath("fixture.bin");
    return writeFixture(path, data) ? path : QString();
}

} // namespace

class tst_FileIo : public QObject
{
    Q_OBJECT

private slots:
    void goldens_data();
    void goldens();
    void stringStopsAtNul();
    void readFailures_data();
    void readFailures();
    void oversizedCountOnStream();
    void writeFailure();
    void copy();
    void copyFailures();
    void openFailures_data();
    void openFailures();
    void openModes();
};

void tst_FileIo::goldens_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("int 1") << "int" << QVariant(qint64(1)) << QByteArray::fromHex("0100000000000000");
    QTest::newRow("int -1") << "int" << QVariant(qint64(-1)) << QByteArray::fromHex("ffffffffffffffff");
    // The least significant byte comes first, whatever the byte order of the machine.
    QTest::newRow("int order") << "int" << QVariant(qint64(0x0102030405060708))
                               << QByteArray::fromHex("0807060504030201");
    // The second number is the length, not the end: 150 - 100 = 50, which is 0x32.
    QTest::newRow("range 100 to 150") << "range" << QVariant(QVariantList {100, 150})
                                      << QByteArray::fromHex("6400000000000000"
                                                             "3200000000000000");
    QTest::newRow("bytes abc") << "bytes" << QVariant(QByteArray("abc"))
                               << QByteArray::fromHex("0300000000000000616263");
    QTest::newRow("bytes empty") << "bytes" << QVariant(QByteArray()) << QByteArray(8, '\0');
    QTest::newRow("string abc") << "string" << QVariant(QString("abc"))
                                << QByteArray::fromHex("0300000000000000616263");
    QTest::newRow("string empty") << "string" << QVariant(QString()) << QByteArray(8, '\0');
    // The count is in UTF-8 bytes, not characters: this single character takes two.
    QTest::newRow("string utf-8") << "string" << QVariant(QString::fromUtf8("\xc3\xa4"))
                                  << QByteArray::fromHex("0200000000000000c3a4");
}

void tst_FileIo::goldens()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, bytes);

    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    if (kind == "int") {
        appendInt64(&out, value.toLongLong());
    } else if (kind == "range") {
        const QVariantList ends = value.toList();
        appendInt64Range(&out,
                         Range<qint64>::fromStartAndEnd(ends.at(0).toLongLong(), ends.at(1).toLongLong()));
    } else if (kind == "bytes") {
        appendByteArray(&out, value.toByteArray());
    } else {
        appendString(&out, value.toString());
    }
    QCOMPARE(out.data().toHex(), bytes.toHex());

    // Reads the expected bytes, not what was just written, so an error made alike in writing and
    // reading cannot cancel itself out.
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    if (kind == "int") {
        QCOMPARE(retrieveInt64(&in), value.toLongLong());
    } else if (kind == "range") {
        const Range<qint64> range = retrieveInt64Range(&in);
        QCOMPARE(range.start(), value.toList().at(0).toLongLong());
        QCOMPARE(range.end(), value.toList().at(1).toLongLong());
    } else if (kind == "bytes") {
        QCOMPARE(retrieveByteArray(&in), value.toByteArray());
    } else {
        QCOMPARE(retrieveString(&in), value.toString());
    }
    // A reader that takes too few bytes would put every following record out of step.
    QVERIFY(in.atEnd());
}

void tst_FileIo::stringStopsAtNul()
{
    // The explicit length 5 keeps the bytes behind the NUL, which a plain literal conversion would
    // drop. The text ends at the NUL, yet the reader must also move past "cd" to find the next
    // integer.
    QByteArray bytes = le64(5) + QByteArray("ab\0cd", 5) + le64(1);
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(retrieveString(&in), QString("ab"));
    QCOMPARE(retrieveInt64(&in), qint64(1)); // the whole array was consumed
}

void tst_FileIo::readFailures_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("record");
    // Counts only the field that failed. In "range cut" the eight bytes of the start were read
    // successfully, so the message says 3, not 11.
    QTest::addColumn<qint64>("bytesRead");

    QTest::newRow("int at end") << QByteArray() << "int" << qint64(0);
    QTest::newRow("int cut") << QByteArray(5, 'x') << "int" << qint64(5);
    QTest::newRow("range cut") << le64(100) + QByteArray(3, 'x') << "range" << qint64(3);
    QTest::newRow("10 raw bytes, 6 left") << QByteArray(6, 'x') << "data10" << qint64(6);
    QTest::newRow("byte array cut") << le64(10) + QByteArray(6, 'x') << "bytes" << qint64(6);
    // Cut down to 32 bits, 2^40 would be 0 and pass for an empty array. The read has to fail
    // instead, after the three bytes that are there.
    QTest::newRow("byte array count 2^40")
        << le64(qint64(1) << 40) + QByteArray(3, 'x') << "bytes" << qint64(3);
    // This count still fits a signed 32-bit integer, so a check for overflow alone does not catch
    // it.
    QTest::newRow("byte array count near 2^31") << le64(0x7fff0000) << "bytes" << qint64(0);
    // A negative count is refused before any data is read: 0 bytes are reported although three
    // follow.
    QTest::newRow("byte array count -1") << le64(-1) + QByteArray(3, 'x') << "bytes" << qint64(0);
    QTest::newRow("string count at end") << QByteArray() << "string" << qint64(0);
    QTest::newRow("string count 2^40") << le64(qint64(1) << 40) << "string" << qint64(0);
}

void tst_FileIo::readFailures()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, record);
    QFETCH(qint64, bytesRead);

    QTemporaryDir dir;
    QFile file(fixtureFile(dir, data));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString message = errorOf([&] {
        if (record == "int")
            retrieveInt64(&file);
        else if (record == "range")
            retrieveInt64Range(&file);
        else if (record == "data10")
            retrieveData(&file, 10);
        else if (record == "bytes")
            retrieveByteArray(&file);
        else
            retrieveString(&file);
    });
    QCOMPARE(message, QString("Read failed after %1 bytes: %2").arg(bytesRead).arg(file.errorString()));
}

void tst_FileIo::oversizedCountOnStream()
{
    // A stream's length is unknown: an absurd count must still end in a read failure, not in an
    // allocation of that size.
    ShortStream stream(le64(qint64(1) << 30) + "abc");
    QCOMPARE(errorOf([&] { retrieveByteArray(&stream); }),
             QString("Read failed after 3 bytes: %1").arg(stream.errorString()));
}

void tst_FileIo::writeFailure()
{
    // Five bytes are not even enough for the eight-byte count, so the write fails there and "abc"
    // is never reached.
    FullDevice device(5);
    QCOMPARE(errorOf([&] { appendByteArray(&device, "abc"); }),
             QString("Write failed after 5 bytes: %1").arg(device.errorString()));
}

void tst_FileIo::copy()
{
    // Leaving out 10 bytes at each end makes the copy 3 * CopyChunkSize - 3 bytes long, so it
    // needs several chunks and the last is not full.
    QByteArray data(3 * int(CopyChunkSize) + 17, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7);
    QBuffer in(&data);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY(in.seek(10));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The copy must go on at the output's current position and leave these four bytes alone.
    out.write("head");

    blockingCopy(&in, &out, data.size() - 20);
    QCOMPARE(in.pos(), qint64(data.size() - 10));
    QVERIFY(out.data() == "head" + data.mid(10, data.size() - 20));

    appendData(&out, &in, 0);
    // Zero and negative sizes copy nothing, so the output stays at 4 + (data.size() - 20) bytes.
    blockingCopy(&in, &out, -1);
    QCOMPARE(out.size(), qint64(data.size() - 16));
}

void tst_FileIo::copyFailures()
{
    // The inner message counts what the failing chunk got, not the whole copy.
    QByteArray data(int(CopyChunkSize) + 1000, 'x');
    QBuffer in(&data);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The source holds one chunk and 1000 bytes: the first chunk is copied whole, the second gets
    // only 1000.
    QCOMPARE(errorOf([&] { blockingCopy(&in, &out, 2 * CopyChunkSize); }),
             QString("Copy failed: Read failed after 1000 bytes: %1").arg(in.errorString()));

    QVERIFY(in.seek(0));
    FullDevice full(10);
    QCOMPARE(errorOf([&] { appendData(&full, &in, 100); }),
             QString("Copy failed: Write failed after 10 bytes: %1").arg(full.errorString()));
}

void tst_FileIo::openFailures_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");
    QTest::newRow("read") << "read"
                          << "Cannot open file \"%1\" for reading: No such file or directory";
    QTest::newRow("write") << "write"
                           << "Cannot open file \"%1\" for writing: No such file or directory";
    QTest::newRow("append") << "append"
                            << "Cannot open file \"%1\" for writing: No such file or directory";
}

void tst_FileIo::openFailures()
{
    QFETCH(QString, mode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The parent directory does not exist, so the modes that would create the file fail as well.
    const QString path = dir.filePath("missing/file.dat");
    QFile file(path);
    const QString error = errorOf([&] {
        if (mode == "read")
            openForRead(&file);
        else if (mode == "write")
            openForWrite(&file);
        else
            openForAppend(&file);
    });
    QCOMPARE(error, message.arg(QDir::toNativeSeparators(path)));
}

void tst_FileIo::openModes()
{
    QTemporaryDir dir;
    const QString path = fixtureFile(dir, "12345678");
    {
        QFile file(path);
        // Appending must keep the eight bytes already there; the two reads below find both them
        // and the new integer.
        openForAppend(&file);
        appendInt64(&file, 2);
    }
    {
        QFile file(path);
        openForRead(&file);
        // The characters 1 to 8 are the bytes 0x31 to 0x38; the first one read becomes the lowest
        // byte.
        QCOMPARE(retrieveInt64(&file), qint64(0x3837363534333231));
        QCOMPARE(retrieveInt64(&file), qint64(2));
        // A second open is refused by the device itself.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already open"));
        QVERIFY(errorOf([&] { openForRead(&file); }).startsWith("Cannot open file"));
    }
    QFile file(path);
    // Opening for writing empties the file: its 16 bytes are gone although nothing is written.
    openForWrite(&file);
    file.close();
    QCOMPARE(QFileInfo(path).size(), qint64(0));
}

QTEST_GUILESS_MAIN(tst_FileIo)
#include "tst_fileio.moc"
