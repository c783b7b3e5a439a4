#include "keepaliveobject.h"

#include "protocol.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QTimer>

namespace Ombrix {

namespace {

const int KeepAliveInterval = 5000;
// Short waits: the thread must quit promptly when the client ends.
const int PingTimeout = 2000;

} // namespace

KeepAliveObject::KeepAliveObject(const QString &socketPath, const QString &key, qint64 expectedServerUserId)
    : m_socketPath(socketPath)
    , m_key(key)
    , m_expectedServerUserId(expectedServerUserId)
{ }

void KeepAliveObject::start()
{
    delete m_timer;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &KeepAliveObject::ping);
    m_timer->setInterval(KeepAliveInterval);
    m_timer->start();
}

void KeepAliveObject::ping()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath, QIODevice::ReadWrite);
    if (!socket.waitForConnected(PingTimeout))
        return;
    if (m_expectedServerUserId >= 0 && peerUserId(socket.socketDescriptor()) != m_expectedServerUserId)
        return;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << m_key;
    sendPacket(&socket, QByteArray(Protocol::Authorize), payload);
    socket.flush();
    QByteArray command;
    QByteArray reply;
    while (receivePacket(&socket, &command, &reply, Protocol::MaxUnauthorizedPacketLength)
               == PacketStatus::Incomplete
           && socket.waitForReadyRead(PingTimeout)) { }
    socket.disconnectFromServer();
}

} // namespace Ombrix
