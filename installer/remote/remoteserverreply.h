#ifndef OMBRIX_REMOTESERVERREPLY_H
#define OMBRIX_REMOTESERVERREPLY_H

#include "errors.h"
#include "protocol.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QStringList>
#include <QVariant>

namespace Ombrix {

// The one reply to one request of a helper connection. send() writes the value with the data stream
// and flushes; a second send() for the same request, or one after the socket closed, is dropped. A
// reply that nothing was sent for sends the default reply when it is destroyed. Does not own the
// socket; used in the connection's thread only. Never throws.
class RemoteServerReply
{
    Q_DISABLE_COPY(RemoteServerReply)

public:
    explicit RemoteServerReply(QLocalSocket *socket);
    ~RemoteServerReply();

    template<typename T>
    void send(const T &value)
    {
        if (m_sent || m_socket->state() != QLocalSocket::ConnectedState)
            return;
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << value;
        sendPacket(m_socket, QByteArray(Protocol::Reply), payload);
        m_socket->flush();
        m_sent = true;
    }

    // Refuses the request: the reply carries the reason under the error reply's command.
    void sendError(const QString &reason);

    // For a request that is answered by closing the connection.
    void discard() { m_sent = true; }

private:
    QLocalSocket *const m_socket;
    bool m_sent = false;
};

// Reads the next argument of a request; a value that is missing or malformed reads as T's default.
template<typename T>
T readArgument(QDataStream &stream)
{
    T value {};
    stream >> value;
    return value;
}

// The checked readers of what a client sends before it reaches Qt: each throws Ombrix::Error naming
// the argument when the value is missing, malformed or out of its range, so that the request is
// refused with an error reply instead.

[[noreturn]] void throwInvalidArgument(const char *what, const QString &value);

// Every bit of QIODevice::OpenMode.
const quint32 OpenModeBits = 0xff;

// A value of the enum E between first and last.
template<typename E>
E readEnum(QDataStream &stream, E first, E last, const char *what)
{
    const qint32 value = readArgument<qint32>(stream);
    if (stream.status() != QDataStream::Ok || value < qint32(first) || value > qint32(last))
        throwInvalidArgument(what, QString::number(value));
    return E(value);
}

// Flags of the type F with no bit outside allowed.
template<typename F>
F readFlags(QDataStream &stream, quint32 allowed, const char *what)
{
    const qint32 value = readArgument<qint32>(stream);
    if (stream.status() != QDataStream::Ok || (quint32(value) & ~allowed) != 0)
        throwInvalidArgument(what, QString::number(value));
    return F(value);
}

// A variant of a type the helper takes (numbers, texts, byte arrays, lists and maps of them, a
// repository), nested at most 32 deep, and a string list: walked before Qt reads them, so that no
// count a container claims goes beyond the bytes that are left (Qt reserves room for it first).
QVariant readVariant(QDataStream &stream, const char *what);
QStringList readStringList(QDataStream &stream, const char *what);
// A size from 0 to max.
qint64 readSize(QDataStream &stream, qint64 max, const char *what);
// A text without NUL; when plainName is set, also without "/" or "\\" (a name that becomes part of
// a path).
QString readText(QDataStream &stream, bool plainName, const char *what);
void checkText(const QString &text, bool plainName, const char *what);

} // namespace Ombrix

#endif // OMBRIX_REMOTESERVERREPLY_H
