/*
 * Carries archive commands to the helper as raw bytes, one request and its reply at a time,
 * through the RemoteObject base.
 */
#include "remotearchiveconnection.h"

namespace Ombrix {

RemoteArchiveConnection::RemoteArchiveConnection()
    : RemoteObject(QLatin1String(Protocol::AbstractArchive))
{ }

RemoteArchiveConnection::~RemoteArchiveConnection() = default;

bool RemoteArchiveConnection::connectToServer()
{
    return RemoteObject::connectToServer(QVariantList());
}

bool RemoteArchiveConnection::isConnectedToServer() const
{
    // The qualified name matters: without it this method would call itself endlessly.
    return RemoteObject::isConnectedToServer();
}

QByteArray RemoteArchiveConnection::sendCommand(const QString &command, const QByteArray &arguments)
{
    sendRequest(command, arguments);
    return receiveReply(command);
}

} // namespace Ombrix
