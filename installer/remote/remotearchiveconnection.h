#ifndef OMBRIX_REMOTEARCHIVECONNECTION_H
#define OMBRIX_REMOTEARCHIVECONNECTION_H

#include "libarchivewrapper_p.h"
#include "remoteobject.h"

namespace Ombrix {

// An archive object's connection to the privileged helper: a remote object of type
// "AbstractArchive" whose helper-side archive belongs to this connection alone. Made by
// LibArchiveWrapper; connects on the first call that finds helper mode on. Used from the thread that
// made it. sendCommand() throws Ombrix::Error when the connection breaks while a reply is awaited,
// which a helper that dies always causes: the wait then ends with the socket.
class RemoteArchiveConnection
    : public RemoteObject
    , public ArchiveHelperConnection
{
    Q_OBJECT
    Q_DISABLE_COPY(RemoteArchiveConnection)

public:
    RemoteArchiveConnection();
    ~RemoteArchiveConnection() override;

    bool connectToServer() override;
    bool isConnectedToServer() const override;
    QByteArray sendCommand(const QString &command, const QByteArray &arguments) override;
};

} // namespace Ombrix

#endif // OMBRIX_REMOTEARCHIVECONNECTION_H
