#ifndef OMBRIX_REMOTESERVER_H
#define OMBRIX_REMOTESERVER_H

#include "protocol.h"

#include <QObject>
#include <QTimer>

class QThread;

namespace Ombrix {

class LocalServer;

// The privileged helper: listens on one local socket in a thread of its own and serves every
// connection of root or the invoking user in a thread of its own (LocalServer,
// RemoteServerConnection). Deletes itself (deleteLater) when an authorized client asks it to shut
// down or, in production mode, when no connection has authorized for 30 seconds; its destruction ends
// the helper's event loop. Owned by the start road until then; application thread. start() returns
// false, with the reason logged on "obx.server", when the helper cannot serve. Never throws.
class RemoteServer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RemoteServer)

public:
    static const int WatchdogInterval = 30000;

    explicit RemoteServer(QObject *parent = nullptr);
    ~RemoteServer() override;

    void init(const QString &socketName, const QString &key, Protocol::Mode mode);
    // How long a production helper waits for an authorized connection before it ends;
    // WatchdogInterval unless set otherwise (tests take a shorter one).
    void setWatchdogInterval(int msec);
    bool start();

    QString socketName() const { return m_socketPath; }
    QString authorizationKey() const { return m_key; }
    static QString socketPathName(const QString &socketName);

private slots:
    void restartWatchdog();

private:
    bool checkSocketDirectory(qint64 *invokingUserId) const;
    bool listen(qint64 invokingUserId);

    LocalServer *m_localServer = nullptr;
    QString m_key;
    QString m_socketPath;
    QThread *m_serverThread;
    Protocol::Mode m_mode = Protocol::Mode::Debug;
    QTimer m_watchdog;
};

} // namespace Ombrix

#endif // OMBRIX_REMOTESERVER_H
