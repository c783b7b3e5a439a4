#ifndef OMBRIX_REMOTESERVERREPLY_H
#define OMBRIX_REMOTESERVERREPLY_H

#include "protocol.h"

#include <QDataStream>
#include <QLocalSocket>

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

} // namespace Ombrix

#endif // OMBRIX_REMOTESERVERREPLY_H
