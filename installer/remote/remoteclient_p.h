#ifndef OMBRIX_REMOTECLIENT_P_H
#define OMBRIX_REMOTECLIENT_P_H

#include "protocol.h"
#include "remoteobject.h"

#include <QRecursiveMutex>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

namespace Ombrix {

class RemoteClient;

// The state of the helper client and its control connection, which authorizes and sends "Shutdown"
// but never creates a served object. Owns the keep-alive thread and, in production mode, the private
// directory of the socket. Starting and stopping the helper run under one recursive mutex.
class RemoteClientPrivate : public RemoteObject
{
    Q_OBJECT

public:
    explicit RemoteClientPrivate(RemoteClient *client);
    ~RemoteClientPrivate() override;

    void init(const QString &socketName, const QString &key, Protocol::Mode mode, Protocol::StartAs startAs);
    void maybeStartServer();
    void maybeStopServer();
    void stopKeepAlive();
    void removeSocketDirectory();

    RemoteClient *q_ptr;
    QRecursiveMutex m_mutex;
    QString m_socketName; // production: the socket's name inside its private directory
    QString m_socketPath;
    Protocol::StartAs m_startAs = Protocol::StartAs::User;
    std::atomic<bool> m_serverStarted {false};
    std::atomic<bool> m_active {false};
    QString m_serverCommand;
    QStringList m_serverArguments;
    QString m_key;
    QThread m_keepAliveThread;
    Protocol::Mode m_mode = Protocol::Mode::Debug;
    bool m_authorizationFallbackDisabled = false;
    std::unique_ptr<QTemporaryDir> m_socketDirectory;

private:
    bool needsServerChange(bool start);
    bool prepareServer();
    bool startServer();
    bool startServerAsUser();
    bool offerFallback();
    void waitForServer();
    void sendShutdown();
};

} // namespace Ombrix

#endif // OMBRIX_REMOTECLIENT_P_H
