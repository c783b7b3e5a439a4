/*
 * Packs a command and its payload into one length-prefixed packet, takes such packets apart again,
 * and provides the checks of a peer's user id and key. sendPacket() and receivePacket() must agree
 * on the layout, in which the length does not count its own four bytes. Receiving peeks before it
 * reads, so a packet that has only partly arrived stays in the device for a later call.
 */
#include "protocol.h"

#include <QDir>
#include <QIODevice>

#include <cstring>

#include <sys/socket.h>

namespace Ombrix {

QString socketPathName(const QString &socketName)
{
    if (socketName.startsWith(QLatin1Char('/')))
        return socketName;
    return QDir::tempPath() + QLatin1Char('/') + socketName;
}

namespace {

// False when the device reports an error.
bool writeAll(QIODevice *device, const char *data, qint64 size)
{
    // A device may take fewer bytes than offered, so the pointer and the remaining size advance
    // together.
    while (size > 0) {
        const qint64 written = device->write(data, size);
        if (written < 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

void sendPacket(QIODevice *device, const QByteArray &command, const QByteArray &data)
{
    // "Reply" with a 10-byte payload gives 5 + 1 + 10 = 16, and 20 bytes go out in all.
    const qint32 length = qint32(command.size() + 1 + data.size());
    QByteArray header;
    header.reserve(int(sizeof(length)) + command.size() + 1);
    header.append(reinterpret_cast<const char *>(&length), sizeof(length));
    header.append(command);
    header.append('\0');
    // The payload goes as it is: a data block is not copied into a packet of its own first.
    if (writeAll(device, header.constData(), header.size()))
        writeAll(device, data.constData(), data.size());
}

PacketStatus receivePacket(QIODevice *device, QByteArray *command, QByteArray *data, qint32 maxLength)
{
    qint32 length = 0;
    if (device->bytesAvailable() < qint64(sizeof(length)))
        return PacketStatus::Incomplete;
    const QByteArray lengthBytes = device->peek(sizeof(length));
    if (lengthBytes.size() != int(sizeof(length)))
        return PacketStatus::Incomplete;
    std::memcpy(&length, lengthBytes.constData(), sizeof(length));
    if (length < 0 || length > maxLength)
        return PacketStatus::Invalid;
    if (device->bytesAvailable() < qint64(sizeof(length)) + length)
        return PacketStatus::Incomplete;

    device->skip(sizeof(length));
    const QByteArray block = device->read(length);
    // Only the first NUL separates, so the payload may hold NUL bytes of its own while a command
    // cannot.
    const int nul = block.indexOf('\0');
    if (nul < 0) {
        *command = QByteArray();
        *data = block;
    } else {
        *command = block.left(nul);
        *data = block.mid(nul + 1);
    }
    return PacketStatus::Complete;
}

qint64 peerUserId(qintptr socketDescriptor)
{
    // SO_PEERCRED reports the user the peer had when the connection was made, not one it changed
    // to later.
    ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || size != sizeof(credentials)) {
        return -1;
    }
    return qint64(credentials.uid);
}

bool keysMatch(const QString &expected, const QString &given)
{
    const QByteArray a = expected.toUtf8();
    const QByteArray b = given.toUtf8();
    if (a.isEmpty())
        return false;
    // Every byte of the expected key is looked at whatever the given one holds.
    unsigned int difference = unsigned(a.size() ^ b.size());
    // Starting from the lengths makes a mere prefix fail: for "abc" and "abcd" it is 3 ^ 4 = 7,
    // which stays nonzero although the three compared bytes agree.
    for (int i = 0; i < a.size(); ++i)
        difference |= unsigned(uchar(a.at(i)) ^ uchar(i < b.size() ? b.at(i) : 0));
    return difference == 0;
}

} // namespace Ombrix
