/*
 * Checks the packet format by its exact bytes, its reading from a stream that arrives in pieces,
 * the path a socket name gives and the comparison of keys. Qt Test runs each function ending in
 * _data before its namesake, which then runs once per row and fetches the columns by name. A
 * packet is a four-byte length, the command, a NUL and the payload, where the length counts
 * everything after itself.
 */
#include "protocol.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QtTest>

using namespace Ombrix;

// The packet format on the wire and its reading as bytes arrive.
class tst_Protocol : public QObject
{
    Q_OBJECT

private slots:
    void goldenBytes_data();
    void goldenBytes();
    void delivery_data();
    void delivery();
    void socketPath();
    void keysMatch_data();
    void keysMatch();
};

namespace {

QByteArray lengthField(qint32 length)
{
    // Copies the bytes in the host's order, so 5 becomes 05 00 00 00 on a little-endian machine.
    return QByteArray(reinterpret_cast<const char *>(&length), sizeof(length));
}

QByteArray stringPayload(const QString &text)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << text;
    return payload;
}

} // namespace

void tst_Protocol::goldenBytes_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("bytes");

    // The length is 16, hex 10: 15 characters of the command and the NUL, which is there even with
    // no payload.
    QTest::newRow("request without arguments")
        << QByteArray("QSettings::sync") << QByteArray()
        << QByteArray::fromHex("10000000") + "QSettings::sync" + QByteArray(1, '\0');
    // The text is spelled out by hand as big-endian UTF-16, a zero byte before each ASCII
    // character, so the row also pins the encoding that QDataStream gives the payload.
    QByteArray text;
    for (char c : QByteArray("DefaultReply"))
        text += QByteArray(1, '\0') + c;
    // The length is 34, hex 22: 5 for the command, 1 for the NUL, 4 for the string's own byte
    // count and 24, hex 18, for 12 characters of two bytes.
    QTest::newRow("default reply") << QByteArray("Reply") << stringPayload("DefaultReply")
                                   << QByteArray::fromHex("22000000") + "Reply" + QByteArray(1, '\0')
            + QByteArray::fromHex("00000018") + text;
}

void tst_Protocol::goldenBytes()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, bytes);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    sendPacket(&buffer, command, payload);
    QCOMPARE(buffer.data().toHex(), bytes.toHex());

    // Sending left the position at the end, so reading has to go back to the start.
    buffer.seek(0);
    QByteArray readCommand;
    QByteArray readPayload;
    QCOMPARE(receivePacket(&buffer, &readCommand, &readPayload), PacketStatus::Complete);
    QCOMPARE(readCommand, command);
    QCOMPARE(readPayload, payload);
}

// Bytes arrive in pieces; after each piece one read is tried (and repeated while it finds packets).
void tst_Protocol::delivery_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<qint32>("maxLength");
    QTest::addColumn<QStringList>("reads"); // per piece: what the reads gave, "-" for Incomplete

    const QByteArray ping = lengthField(5) + QByteArray("ping", 4) + QByteArray(1, '\0');
    const QByteArray pong = lengthField(6) + QByteArray("po", 2) + QByteArray(1, '\0') + "ngx";
    // The cuts fall inside the length field and after "pi"; the last read finds the packet only if
    // the incomplete ones consumed nothing for good.
    QTest::newRow("in pieces") << QList<QByteArray> {ping.left(2), ping.mid(2, 4), ping.mid(6)}
                               << Protocol::MaxPacketLength << QStringList {"-", "-", "ping: -"};
    QTest::newRow("3 bytes") << QList<QByteArray> {ping.left(3)} << Protocol::MaxPacketLength
                             << QStringList {"-"};
    QTest::newRow("two at once") << QList<QByteArray> {ping + pong} << Protocol::MaxPacketLength
                                 << QStringList {"ping: po:ngx -"};
    QTest::newRow("length 0") << QList<QByteArray> {lengthField(0)} << Protocol::MaxPacketLength
                              << QStringList {": -"};
    // Without a NUL the whole body counts as payload and the command is empty.
    QTest::newRow("no NUL") << QList<QByteArray> {lengthField(3) + "abc"} << Protocol::MaxPacketLength
                            << QStringList {":abc -"};
    QTest::newRow("negative length") << QList<QByteArray> {lengthField(-1) + "abc"}
                                     << Protocol::MaxPacketLength << QStringList {"invalid"};
    // The four length bytes alone must be enough to refuse the packet, with no wait for a body.
    // The limit itself is still accepted, as the next row shows.
    QTest::newRow("above the limit, before its bytes")
        << QList<QByteArray> {lengthField(4097)} << Protocol::MaxUnauthorizedPacketLength
        << QStringList {"invalid"};
    QTest::newRow("at the limit") << QList<QByteArray> {lengthField(4096) + QByteArray(4096, 'a')}
                                  << Protocol::MaxUnauthorizedPacketLength
                                  << QStringList {":" + QString(4096, 'a') + " -"};
}

void tst_Protocol::delivery()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(qint32, maxLength);
    QFETCH(QStringList, reads);

    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    QStringList results;
    for (const QByteArray &piece : pieces) {
        // Appending to the underlying array adds bytes as a peer would and leaves the read
        // position alone.
        buffer.buffer().append(piece);
        QStringList found;
        for (;;) {
            // The marker values show whether an incomplete read touched the command.
            QByteArray command = "unchanged";
            QByteArray payload = "unchanged";
            const PacketStatus status = receivePacket(&buffer, &command, &payload, maxLength);
            if (status == PacketStatus::Invalid) {
                found << "invalid";
                break;
            }
            if (status == PacketStatus::Incomplete) {
                QCOMPARE(command, QByteArray("unchanged"));
                found << "-";
                break;
            }
            found << QString::fromLatin1(command + ':' + payload);
        }
        results << found.join(' ');
    }
    QCOMPARE(results, reads);
}

void tst_Protocol::socketPath()
{
    QCOMPARE(socketPathName("/run/user/1000/obx/socket"), QString("/run/user/1000/obx/socket"));
    QCOMPARE(socketPathName(Protocol::DefaultSocket), QDir::tempPath() + "/obx_srv");
}

void tst_Protocol::keysMatch_data()
{
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("match");

    QTest::newRow("same") << "{a-key}"
                          << "{a-key}" << true;
    QTest::newRow("other") << "{a-key}"
                           << "{b-key}" << false;
    // This row and the next differ from the expected key only in length, so comparing just the
    // common part would wrongly match them.
    QTest::newRow("prefix") << "{a-key}"
                            << "{a-ke" << false;
    QTest::newRow("longer") << "{a-key}"
                            << "{a-key}x" << false;
    QTest::newRow("no key set") << ""
                                << "" << false;
}

void tst_Protocol::keysMatch()
{
    QFETCH(QString, expected);
    QFETCH(QString, given);
    QFETCH(bool, match);
    // The qualification is needed because the test slot of the same name hides the free function.
    QCOMPARE(Ombrix::keysMatch(expected, given), match);
}

QTEST_GUILESS_MAIN(tst_Protocol)
#include "tst_protocol.moc"
