#include "remoteserverreply.h"

namespace Ombrix {

RemoteServerReply::RemoteServerReply(QLocalSocket *socket)
    : m_socket(socket)
{ }

RemoteServerReply::~RemoteServerReply()
{
    send(QString::fromLatin1(Protocol::DefaultReply));
}

} // namespace Ombrix
