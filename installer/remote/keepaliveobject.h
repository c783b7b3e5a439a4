#ifndef OMBRIX_KEEPALIVEOBJECT_H
#define OMBRIX_KEEPALIVEOBJECT_H

#include <QObject>
#include <QString>

class QLocalSocket;
class QTimer;

namespace Ombrix {

// Keeps a production helper alive: every 5 seconds (or the interval given) it opens a connection,
// shows the key (only a connection that authorizes restarts the helper's idle watchdog), emits
// answered() when the helper replied, and closes again. Lives in the client's "KeepAlive" thread and
// owns its timer and socket there. Holds copies of the socket path, the key and the expected helper
// user, so it shares no state with the client. Never throws.
class KeepAliveObject : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(KeepAliveObject)

public:
    static const int DefaultInterval = 5000;

    KeepAliveObject(const QString &socketPath, const QString &key, qint64 expectedServerUserId,
                    int interval = DefaultInterval);

public slots:
    void start();

signals:
    void answered();

private:
    void ping();

    const QString m_socketPath;
    const QString m_key;
    const qint64 m_expectedServerUserId;
    const int m_interval;
    QTimer *m_timer = nullptr;
};

} // namespace Ombrix

#endif // OMBRIX_KEEPALIVEOBJECT_H
