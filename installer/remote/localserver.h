#ifndef OMBRIX_LOCALSERVER_H
#define OMBRIX_LOCALSERVER_H

#include <QLocalServer>

namespace Ombrix {

// The listening socket of the privileged helper. Accepts a connection only from root or the invoking
// user (checked on the peer's credentials before a byte is read) and only while fewer than
// MaxConnections are served; gives each a RemoteServerConnection thread, its child. Lives in the
// helper's server thread. shutdown() stops every connection within a bounded time and then asks for
// the helper's end. Never throws.
class LocalServer : public QLocalServer
{
    Q_OBJECT
    Q_DISABLE_COPY(LocalServer)

public:
    static const int MaxConnections = 32;

    LocalServer(const QString &key, qint64 invokingUserId, QObject *parent = nullptr);
    ~LocalServer() override;

signals:
    void shutdownRequested();
    // A connection has shown the key.
    void newIncomingConnection();

protected:
    void incomingConnection(quintptr socketDescriptor) override;

private slots:
    void shutdown();

private:
    bool isAllowedPeer(quintptr socketDescriptor) const;

    const QString m_key;
    const qint64 m_invokingUserId;
    bool m_shutdown = false;
    int m_connections = 0;
};

} // namespace Ombrix

#endif // OMBRIX_LOCALSERVER_H
