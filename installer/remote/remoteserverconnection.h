#ifndef OMBRIX_REMOTESERVERCONNECTION_H
#define OMBRIX_REMOTESERVERCONNECTION_H

#include <QThread>

#include <memory>

class QDataStream;
class QFSFileEngine;
class QLocalSocket;
class QProcess;
class QSettings;

namespace Ombrix {

class AbstractArchiveSignalReceiver;
class LibArchiveArchive;
class RemoteServerReply;

// One connection of the privileged helper, served in a thread of its own: nothing but "Authorize" is
// answered until the key was shown (within 10 seconds, in packets of at most 4 KiB); then it creates
// the served objects of the connection and passes each request to the handler of its type, sending
// exactly one reply per request: a request with a value out of its range, or a name the helper does
// not take, is refused with an error reply before anything reaches the served object. Owns its
// socket and served objects, all made and deleted in its own thread. Ends when the peer closes, on a protocol
// violation, on "Shutdown" or when interrupted. Never throws.
class RemoteServerConnection : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(RemoteServerConnection)

public:
    static const int AuthorizationTimeout = 10000;

    RemoteServerConnection(qint64 socketDescriptor, const QString &key, QObject *parent);
    ~RemoteServerConnection() override;

signals:
    void shutdownRequested();
    void authorized();

protected:
    void run() override;

private:
    enum class Next { Continue, Stop };

    Next handlePacket(QLocalSocket *socket, const QByteArray &command, const QByteArray &data);
    void handleCreate(QDataStream &stream);
    void handleRequest(RemoteServerReply &reply, const QString &command, QDataStream &stream);
    void dispatchRequest(RemoteServerReply &reply, const QString &command, QDataStream &stream);
    void releaseServedObjects();

    void createQProcess();
    void sendQProcessSignals(RemoteServerReply &reply);
    void handleQProcess(RemoteServerReply &reply, const QString &command, QDataStream &stream);
    void handleQSettings(RemoteServerReply &reply, const QString &command, QDataStream &stream,
                         QSettings *settings);
    void handleQFSFileEngine(RemoteServerReply &reply, const QString &command, QDataStream &stream);
    void handleArchive(RemoteServerReply &reply, const QString &command, QDataStream &stream);
    void createArchive();
    void sendArchiveSignals(RemoteServerReply &reply);

    const qint64 m_socketDescriptor;
    const QString m_key;
    bool m_authorized = false;
    std::unique_ptr<QSettings> m_settings;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QFSFileEngine> m_engine;
    std::unique_ptr<LibArchiveArchive> m_archive;
    AbstractArchiveSignalReceiver *m_archiveSignals = nullptr; // a child of m_archive
};

} // namespace Ombrix

#endif // OMBRIX_REMOTESERVERCONNECTION_H
