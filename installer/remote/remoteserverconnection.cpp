/*
 * Polls one client socket, cuts its bytes into packets and routes each by name. run() loops over
 * receivePacket() and handlePacket(), which deals with shutdown and the key itself and hands other
 * requests to handleRequest(); from there dispatchRequest() picks the handler by exact name or by
 * prefix. A Create request has to precede the requests of its type, since these reach a handler
 * only while the matching member holds an object. m_authorized steers both the packet limit and
 * what is answered. Served objects are released when the loop ends.
 */
#include "remoteserverconnection.h"

#include "globals.h"
#include "libarchivearchive.h"
#include "protocol.h"
#include "remoteserverreply.h"
#include "settingsrequest.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>

#include <private/qfsfileengine_p.h>

namespace Ombrix {

namespace {

// Milliseconds one wait for bytes may block. This bounds how late the loop notices an interruption
// or the authorization deadline while the peer is silent.
const int PollInterval = 250;

} // namespace

// Runs in the creating thread, so it only keeps the descriptor; the socket itself is made in run()
// and thus belongs to the new thread.
RemoteServerConnection::RemoteServerConnection(qint64 socketDescriptor, const QString &key, QObject *parent)
    : QThread(parent)
    , m_socketDescriptor(socketDescriptor)
    , m_key(key)
{
    setObjectName(QStringLiteral("RemoteServerConnection(%1)").arg(socketDescriptor));
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
RemoteServerConnection::~RemoteServerConnection() = default;

void RemoteServerConnection::run()
{
    QLocalSocket socket;
    socket.setSocketDescriptor(qintptr(m_socketDescriptor), QLocalSocket::ConnectedState,
                               QIODevice::ReadWrite);
    const QDeadlineTimer authorizationDeadline(AuthorizationTimeout);

    while (socket.state() == QLocalSocket::ConnectedState && !isInterruptionRequested()) {
        // Tested on each pass, so a client that sends its packet piecemeal cannot push the
        // deadline back. Once the key is accepted it no longer applies.
        if (!m_authorized && authorizationDeadline.hasExpired()) {
            qCDebug(lcServer) << "Authorization timed out.";
            break;
        }
        QByteArray command;
        QByteArray data;
        const PacketStatus status
            = receivePacket(&socket, &command, &data,
                            m_authorized ? Protocol::MaxPacketLength : Protocol::MaxUnauthorizedPacketLength);
        if (status == PacketStatus::Invalid) {
            qCDebug(lcServer) << "Invalid packet length.";
            break;
        }
        if (status == PacketStatus::Incomplete) {
            // Wakes early when bytes arrive; the loop head then rechecks state, interruption and
            // deadline before the packet is tried again.
            socket.waitForReadyRead(PollInterval);
            // Delivers the signals of the served process and archive to their receivers.
            QCoreApplication::processEvents();
            continue;
        }
        if (handlePacket(&socket, command, data) == Next::Stop)
            break;
    }
    socket.close();
    // Done here and not left to the destructor: the objects were made in this thread, and the
    // destructor may run in another.
    releaseServedObjects();
}

RemoteServerConnection::Next
RemoteServerConnection::handlePacket(QLocalSocket *socket, const QByteArray &command, const QByteArray &data)
{
    const QString name = QString::fromLatin1(command);
    QDataStream stream(data);
    RemoteServerReply reply(socket);

    // Before the key was accepted this test fails, and the name falls through to the refusal
    // below.
    if (m_authorized && name == QLatin1String(Protocol::Shutdown)) {
        m_authorized = false;
        // The answer is sent before the signal, as the signal leads to the deletion of the server.
        reply.send(true);
        emit shutdownRequested();
        return Next::Stop;
    }
    if (name == QLatin1String(Protocol::Authorize)) {
        QString key;
        stream >> key;
        // A truncated payload fails like a wrong key. A second Authorize on an accepted connection
        // is judged afresh, so a wrong key then ends it.
        m_authorized = stream.status() == QDataStream::Ok && keysMatch(m_key, key);
        // A wrong key learns nothing, not even a refusal: the connection just ends.
        if (!m_authorized) {
            reply.discard();
            qCDebug(lcServer) << "Authorization failed.";
            return Next::Stop;
        }
        reply.send(true);
        emit authorized();
        return Next::Continue;
    }
    if (!m_authorized) {
        reply.discard();
        qCDebug(lcServer) << "Authorization failed.";
        return Next::Stop;
    }
    handleRequest(reply, name, stream);
    return Next::Continue;
}

void RemoteServerConnection::handleRequest(RemoteServerReply &reply, const QString &command,
                                           QDataStream &stream)
{
    // A refused value costs the client this one request: handlePacket() still returns Continue
    // afterwards.
    try {
        dispatchRequest(reply, command, stream);
    } catch (const Error &error) {
        qCDebug(lcServer).noquote() << "Refused" << command << ":" << error.messageText();
        reply.sendError(error.messageText());
    }
}

// The checked readers throw Ombrix::Error before a value out of range reaches the served object.
void RemoteServerConnection::dispatchRequest(RemoteServerReply &reply, const QString &command,
                                             QDataStream &stream)
{
    if (command.isEmpty())
        return;
    if (command == QLatin1String(Protocol::Create)) {
        handleCreate(stream);
    } else if (command == QLatin1String(Protocol::GetQProcessSignals)) {
        sendQProcessSignals(reply);
    } else if (command == QLatin1String(Protocol::GetAbstractArchiveSignals)) {
        sendArchiveSignals(reply);
    } else if (command.startsWith(QLatin1String(Protocol::QProcess))) {
        if (m_process)
            handleQProcess(reply, command, stream);
    } else if (command.startsWith(QLatin1String(Protocol::QSettings))) {
        if (m_settings)
            handleQSettings(reply, command, stream, m_settings.get());
    } else if (command.startsWith(QLatin1String(Protocol::QAbstractFileEngine))) {
        if (m_engine)
            handleQFSFileEngine(reply, command, stream);
    } else if (command.startsWith(QLatin1String(Protocol::AbstractArchive))) {
        if (m_archive)
            handleArchive(reply, command, stream);
    } else {
        qCDebug(lcServer) << "Unknown command:" << command;
    }
}

void RemoteServerConnection::handleCreate(QDataStream &stream)
{
    QString type;
    stream >> type;
    if (type == QLatin1String(Protocol::QSettings)) {
        m_settings.reset(); // the old file is written before the new one is read
        // If reading the request throws, m_settings stays empty after the reset, and later
        // settings requests find no object.
        m_settings = SettingsRequest::read(stream).create();
    } else if (type == QLatin1String(Protocol::QProcess)) {
        createQProcess();
    } else if (type == QLatin1String(Protocol::QAbstractFileEngine)) {
        m_engine = std::make_unique<QFSFileEngine>();
    } else if (type == QLatin1String(Protocol::AbstractArchive)) {
        createArchive();
    } else {
        qCDebug(lcServer) << "Unknown type for Create command:" << type;
    }
}

void RemoteServerConnection::releaseServedObjects()
{
    // Cleared first, because the receiver is a child of the archive and dies with the next reset.
    m_archiveSignals = nullptr;
    m_archive.reset();
    m_engine.reset();
    m_process.reset();
    m_settings.reset();
}

} // namespace Ombrix
