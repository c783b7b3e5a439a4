#include "remoteserverconnection.h"

#include "globals.h"
#include "remoteserverreply.h"

// The handlers of the served types. Each answers the requests of its type; a request it does not know
// is logged and answered by the default reply.

namespace Ombrix {

void RemoteServerConnection::handleArchive(RemoteServerReply &reply, const QString &command,
                                           QDataStream &stream)
{
    Q_UNUSED(reply)
    Q_UNUSED(stream)
    qCDebug(lcServer) << "Unknown AbstractArchive command:" << command;
}

} // namespace Ombrix
