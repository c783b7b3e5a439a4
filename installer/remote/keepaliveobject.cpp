/*
 * Contacts the helper on each tick of a repeating timer, using a new socket every time. start()
 * sets up the timer that drives ping(), which blocks its thread during the exchange. A failed
 * attempt just returns, and the next tick tries again.
 */
#include "keepaliveobject.h"

#include "protocol.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QTimer>

namespace Ombrix {

namespace {

// Short waits: the thread must quit promptly when the client ends.
const int PingTimeout = 2000;

} // namespace

KeepAliveObject::KeepAliveObject(const QString &socketPath, const QString &key, qint64 expectedServerUserId,
                                 int interval)
    : m_socketPath(socketPath)
    , m_key(key)
    , m_expectedServerUserId(expectedServerUserId)
    , m_interval(interval)
{ }

void KeepAliveObject::start()
{
    // Calling start() again replaces the timer; on the first call the pointer is null and delete
    // does nothing.
    delete m_timer;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &KeepAliveObject::ping);
    m_timer->setInterval(m_interval);
    m_timer->start();
}

void KeepAliveObject::ping()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath, QIODevice::ReadWrite);
    if (!socket.waitForConnected(PingTimeout))
        return;
    // Checked before the key is sent, so another user's server does not receive it. A negative
    // expected id turns the check off.
    if (m_expectedServerUserId >= 0 && peerUserId(socket.socketDescriptor()) != m_expectedServerUserId)
        return;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << m_key;
    sendPacket(&socket, QByteArray(Protocol::Authorize), payload);
    socket.flush();
    QByteArray command;
    QByteArray reply;
    PacketStatus status = PacketStatus::Incomplete;
    // A reply may come in pieces; the time limit applies to each wait, not to the whole reply.
    while ((status = receivePacket(&socket, &command, &reply, Protocol::MaxUnauthorizedPacketLength))
               == PacketStatus::Incomplete
           && socket.waitForReadyRead(PingTimeout)) { }
    socket.disconnectFromServer();
    if (status == PacketStatus::Complete)
        emit answered();
}

} // namespace Ombrix
