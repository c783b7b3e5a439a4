/*
 * Decides for each incoming socket descriptor whether it becomes a connection thread or is closed
 * at once. Until a RemoteServerConnection is made for it, nothing else owns the descriptor, so
 * each refusal closes it itself. The count in m_connections rises when a thread is created and
 * falls on its finished signal. A shutdown request from a connection and the destructor both end
 * in shutdown(), where m_shutdown lets only the first run do the work.
 */
#include "localserver.h"

#include "globals.h"
#include "protocol.h"
#include "remoteserverconnection.h"

#include <QDeadlineTimer>

#include <unistd.h>

namespace Ombrix {

namespace {

const int ShutdownTimeout = 5000;

} // namespace

LocalServer::LocalServer(const QString &key, qint64 invokingUserId, QObject *parent)
    : QLocalServer(parent)
    , m_key(key)
    , m_invokingUserId(invokingUserId)
{ }

LocalServer::~LocalServer()
{
    shutdown();
}

bool LocalServer::isAllowedPeer(quintptr socketDescriptor) const
{
    const qint64 user = peerUserId(qintptr(socketDescriptor));
    // A failed lookup gives -1; the test for user >= 0 keeps it from matching an m_invokingUserId
    // that is -1 as well.
    return user == 0 || (user >= 0 && user == m_invokingUserId);
}

void LocalServer::incomingConnection(quintptr socketDescriptor)
{
    if (m_shutdown) {
        ::close(int(socketDescriptor));
        return;
    }
    if (!isAllowedPeer(socketDescriptor)) {
        qCDebug(lcServer) << "Refused a connection of user" << peerUserId(qintptr(socketDescriptor));
        ::close(int(socketDescriptor));
        return;
    }
    if (m_connections >= MaxConnections) {
        qCDebug(lcServer) << "Refused a connection: too many connections.";
        ::close(int(socketDescriptor));
        return;
    }

    auto *connection = new RemoteServerConnection(qint64(socketDescriptor), m_key, this);
    ++m_connections;
    connect(connection, &QThread::finished, this, [this, connection] {
        --m_connections;
        connection->deleteLater();
    });
    connect(connection, &RemoteServerConnection::shutdownRequested, this, &LocalServer::shutdown);
    connect(connection, &RemoteServerConnection::authorized, this, &LocalServer::newIncomingConnection);
    connection->start(QThread::InheritPriority);
}

void LocalServer::shutdown()
{
    if (m_shutdown)
        return;
    m_shutdown = true;
    const QList<RemoteServerConnection *> connections = findChildren<RemoteServerConnection *>();
    for (RemoteServerConnection *connection : connections)
        connection->requestInterruption();
    // One deadline is shared by all the waits: if the first thread takes 3000 ms, the others have
    // 2000 ms left together.
    QDeadlineTimer deadline(ShutdownTimeout);
    for (RemoteServerConnection *connection : connections) {
        if (connection->wait(deadline))
            continue;
        // A request that does not end in time is left to the end of the process.
        qCWarning(lcServer) << "A connection did not end in time:" << connection->objectName();
        disconnect(connection, nullptr, this, nullptr);
        // Without a parent the connection outlives this server; destroying a QThread that still
        // runs would abort the program.
        connection->setParent(nullptr);
    }
    emit shutdownRequested();
}

} // namespace Ombrix
