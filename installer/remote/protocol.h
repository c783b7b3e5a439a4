#ifndef OMBRIX_PROTOCOL_H
#define OMBRIX_PROTOCOL_H

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Ombrix {
namespace Protocol {

// How the privileged helper is started: Debug expects a helper already listening on a fixed socket,
// Production starts one of its own.
enum class Mode { Debug, Production };
// Whom the helper runs as.
enum class StartAs { User, SuperUser };

// Requests that open, use and end a connection, and the command of every reply.
const char Authorize[] = "Authorize";
const char Create[] = "Create";
const char Shutdown[] = "Shutdown";
const char Reply[] = "Reply";
const char DefaultReply[] = "DefaultReply";
const char GetQProcessSignals[] = "GetQProcessSignals";
const char GetAbstractArchiveSignals[] = "GetAbstractArchiveSignals";

// There is no built-in key: a debug server or client is always given one.
const char DefaultSocket[] = "obx_srv";
const char ModeProduction[] = "PRODUCTION";
const char ModeDebug[] = "DEBUG";

// Type names of the served objects.
const char QProcess[] = "QProcess";
const char QSettings[] = "QSettings";
const char QAbstractFileEngine[] = "QAbstractFileEngine";
const char AbstractArchive[] = "AbstractArchive";

// The longest packet (bytes after the length field) a peer that has not shown the key may send, and
// the longest any packet may be: room for a data block of the services.
const qint32 MaxUnauthorizedPacketLength = 4096;
const qint32 MaxPacketLength = 64 * 1024 * 1024;

// The longest key a server reads from its standard input.
const int MaxKeyLength = 1024;

} // namespace Protocol

enum class PacketStatus {
    Incomplete, // not all of the packet is there yet; nothing was consumed
    Complete,
    Invalid // the length field is negative or above the limit: the stream cannot be trusted further
};

// The socket path of a name: a name beginning with "/" is the path, any other lies in the system's
// temporary directory.
QString socketPathName(const QString &socketName);

// Writes one packet: a 32-bit length in host byte order, the command, a NUL byte and the payload.
// Neither flushes nor waits; a failing write ends the send silently (the caller's wait then fails).
void sendPacket(QIODevice *device, const QByteArray &command, const QByteArray &data);
// Reads one whole packet when the device holds one. The outputs change only on Complete. Never waits.
PacketStatus receivePacket(QIODevice *device, QByteArray *command, QByteArray *data,
                           qint32 maxLength = Protocol::MaxPacketLength);

// The user id of the peer of a connected local socket, or -1 when it cannot be told.
qint64 peerUserId(qintptr socketDescriptor);

// Compares two keys in a time that does not depend on where they differ. Empty keys never match.
bool keysMatch(const QString &expected, const QString &given);

} // namespace Ombrix

#endif // OMBRIX_PROTOCOL_H
