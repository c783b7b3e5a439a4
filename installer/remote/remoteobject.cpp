/*
 * Gives each remote object its own connection to the helper and the blocking request and reply
 * exchange over it. connectToServer() first has authorize() open the socket, check the peer and
 * present the key, then asks the helper to create the served object; after that each sendRequest()
 * must be matched by reading its reply. A connection that cannot be made or authorized is reported
 * as false, while a failed exchange throws Error. The socket belongs to the thread that connected
 * it.
 */
#include "remoteobject.h"

#include "globals.h"
#include "remoteclient.h"

#include <QThread>

namespace Ombrix {

namespace {

// Milliseconds. Limits connecting, writing and disconnecting, but not the wait for a reply.
const int WaitTimeout = 30000;

} // namespace

RemoteObject::RemoteObject(const QString &type, QObject *parent)
    : QObject(parent)
    , m_type(type)
{ }

RemoteObject::~RemoteObject()
{
    releaseSocket();
}

bool RemoteObject::isConnectedToServer() const
{
    // Switching helper mode off makes this false at once, even while the socket is still up.
    return m_socket && RemoteClient::isHelperActive() && m_socket->state() == QLocalSocket::ConnectedState;
}

bool RemoteObject::authorize()
{
    // A connected socket found here has already been authorized, because each failure below
    // deletes it.
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        return true;

    // The old socket is replaced rather than reused. It has no parent, so this class must delete
    // it, and it belongs to the thread that runs this.
    delete m_socket;
    m_socket = new QLocalSocket;
    RemoteClient *client = RemoteClient::instance();
    m_socket->connectToServer(client->socketName(), QIODevice::ReadWrite);
    bool authorized = false;
    if (m_socket->waitForConnected(WaitTimeout)) {
        // The key goes only to a helper of the expected user: anybody may listen on a socket path.
        const qint64 expectedUser = client->expectedServerUserId();
        const qint64 peerUser = peerUserId(m_socket->socketDescriptor());
        // A negative expected user turns the check off. With 0 expected, a peer running as 1000 is
        // refused before the key is sent.
        if (expectedUser >= 0 && peerUser != expectedUser) {
            qCWarning(lcServer).noquote()
                << QStringLiteral(
                       "The privileged helper at %1 runs as user %2, not as %3; it is not trusted.")
                       .arg(client->socketName())
                       .arg(peerUser)
                       .arg(expectedUser);
        } else {
            try {
                QByteArray payload;
                QDataStream stream(&payload, QIODevice::WriteOnly);
                stream << client->authorizationKey();
                sendRequest(QLatin1String(Protocol::Authorize), payload);
                authorized = readData<bool>(QLatin1String(Protocol::Authorize));
            } catch (const Error &) {
                authorized = false; // the helper went away: not authorized
            }
        }
    }
    // Leaves no half-open socket behind: m_socket is afterwards either authorized or null.
    if (!authorized) {
        delete m_socket;
        m_socket = nullptr;
    }
    return authorized;
}

bool RemoteObject::connectToServer(const QVariantList &arguments)
{
    // Never creates the client: a remote object may be made on any thread, and without an active
    // helper there is nothing to connect to.
    if (!RemoteClient::isHelperActive())
        return false;
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        return true;
    if (!authorize())
        return false;

    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // The type name comes first, then the arguments in order, each streamed as a QVariant.
    stream << m_type;
    for (const QVariant &argument : arguments)
        stream << argument;
    sendRequest(QLatin1String(Protocol::Create), payload);
    // The value is not needed, but the reply must be taken off the socket, or it would be read as
    // the answer to the next command. An error reply throws here.
    readData<QString>(QLatin1String(Protocol::Create));
    return true;
}

void RemoteObject::sendRequest(const QString &command, const QByteArray &payload) const
{
    if (!m_socket)
        throwReadError(command, tr("Not connected."));
    sendPacket(m_socket, command.toLatin1(), payload);
    m_socket->flush();
    // Writes by blocking, so it works on threads without an event loop.
    while (m_socket->bytesToWrite() > 0) {
        if (!m_socket->waitForBytesWritten(WaitTimeout))
            break; // the reply wait that follows reports the broken connection
    }
}

QByteArray RemoteObject::receiveReply(const QString &command) const
{
    if (!m_socket)
        throwReadError(command, tr("Not connected."));
    QByteArray replyCommand;
    QByteArray data;
    for (;;) {
        // Tried before waiting, since the reply may already be buffered and a wait would then be
        // for further data.
        switch (receivePacket(m_socket, &replyCommand, &data, Protocol::MaxPacketLength)) {
        case PacketStatus::Complete:
            // The helper reports a failure as a packet of its own, whose text becomes the reason
            // in the Error.
            if (replyCommand == Protocol::ErrorReply) {
                QString reason;
                QDataStream stream(data);
                stream >> reason;
                throwReadError(command, reason);
            }
            return data;
        // Cannot fall through, because throwReadError() always throws.
        case PacketStatus::Invalid:
            throwReadError(command, tr("The reply is malformed."));
        case PacketStatus::Incomplete:
            break;
        }
        // Waits without a limit, so a long operation in the helper is not cut off; a connection
        // that closes ends the wait and throws.
        if (!m_socket->waitForReadyRead(-1))
            throwReadError(command, m_socket->errorString());
    }
}

// Never returns normally. Its callers rely on that, going on to use m_socket without another
// check.
void RemoteObject::throwReadError(const QString &command, const QString &reason) const
{
    throw Error(tr("Cannot read all data after sending command: %1. Bytes expected: %2, Bytes received: "
                   "%3. Error: %4")
                    .arg(command)
                    .arg(0)
                    .arg(m_socket ? m_socket->bytesAvailable() : 0)
                    .arg(reason));
}

void RemoteObject::releaseSocket()
{
    if (!m_socket)
        return;
    if (m_socket->thread() != QThread::currentThread()) {
        // Only the socket's own thread may touch it; that thread deletes it at its next chance.
        m_socket->deleteLater();
        m_socket = nullptr;
        return;
    }
    // The connection with this type name is deleted without an orderly disconnect. The others
    // first write out what is pending, giving up when a wait fails.
    if (m_type != QLatin1String("RemoteClientPrivate") && m_socket->state() == QLocalSocket::ConnectedState) {
        while (m_socket->bytesToWrite() > 0 && m_socket->waitForBytesWritten(WaitTimeout)) { }
        m_socket->disconnectFromServer();
        // The disconnect may be complete already, and waiting on an unconnected socket would fail
        // and log a needless warning.
        if (m_socket->state() != QLocalSocket::UnconnectedState
            && !m_socket->waitForDisconnected(WaitTimeout)) {
            qCWarning(lcServer) << "Error while disconnecting from remote server:" << m_socket->error();
        }
    }
    delete m_socket;
    m_socket = nullptr;
}

} // namespace Ombrix
