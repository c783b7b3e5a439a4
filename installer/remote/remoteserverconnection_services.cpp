#include "remoteserverconnection.h"

#include "globals.h"
#include "remoteserverreply.h"

// The handlers of the served types. Each answers the requests of its type; a request it does not know
// is logged and answered by the default reply.

namespace Ombrix {

void RemoteServerConnection::handleQProcess(RemoteServerReply &reply, const QString &command,
                                            QDataStream &stream)
{
    Q_UNUSED(reply)
    Q_UNUSED(stream)
    qCDebug(lcServer) << "Unknown QProcess command:" << command;
}

void RemoteServerConnection::handleQSettings(RemoteServerReply &reply, const QString &command,
                                             QDataStream &stream, QSettings *settings)
{
    Q_UNUSED(reply)
    Q_UNUSED(stream)
    Q_UNUSED(settings)
    qCDebug(lcServer) << "Unknown QSettings command:" << command;
}

void RemoteServerConnection::handleQFSFileEngine(RemoteServerReply &reply, const QString &command,
                                                 QDataStream &stream)
{
    Q_UNUSED(reply)
    Q_UNUSED(stream)
    qCDebug(lcServer) << "Unknown QAbstractFileEngine command:" << command;
}

} // namespace Ombrix
