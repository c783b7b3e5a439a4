#ifndef OMBRIX_REMOTEOBJECT_H
#define OMBRIX_REMOTEOBJECT_H

#include "errors.h"
#include "protocol.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QObject>
#include <QVariant>

namespace Ombrix {

// The base of every client-side object that forwards its work to the privileged helper. Owns one
// local-socket connection to the helper (made on first use, without a QObject parent), authorizes it
// with the run's key and asks the helper to create the served object of its type. Derived classes
// call connectToServer() before each operation and work locally when it returns false. Used on one
// thread at a time (derived classes lock where several threads call them). A connection that breaks
// while a reply is awaited throws Ombrix::Error; nothing else throws.
class RemoteObject : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RemoteObject)

public:
    explicit RemoteObject(const QString &type, QObject *parent = nullptr);
    ~RemoteObject() override = 0;

    bool isConnectedToServer() const;

protected:
    // Makes sure the socket is connected, the helper is the expected user and the key was accepted.
    bool authorize();
    // While the client is active, makes sure the served object exists on the helper. False when the
    // caller must do the work itself.
    bool connectToServer(const QVariantList &arguments = QVariantList());

    // Reads the reply to the request just sent; throws Ombrix::Error when the connection breaks or the
    // reply is malformed. command only names the request in the error text.
    template<typename T>
    T readData(const QString &command) const
    {
        T result {};
        QDataStream stream(receiveReply(command));
        stream >> result;
        if (stream.status() != QDataStream::Ok)
            throwReadError(command, tr("The reply is malformed."));
        return result;
    }

    // Sends command with one value as its payload and flushes; the caller waits and reads the reply.
    template<typename T>
    void writeData(const QString &command, const T &value) const
    {
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << value;
        sendPacket(m_socket, command.toLatin1(), payload);
        m_socket->flush();
    }

    // Sends command without a payload, waits for the bytes to leave and returns the decoded reply.
    template<typename T>
    T sendReceivePacket(const QString &command) const
    {
        sendRequest(command, QByteArray());
        return readData<T>(command);
    }

    // The whole exchange of one request: its arguments in order as the payload, then the reply as T.
    template<typename T, typename... Args>
    T callRemoteMethod(const QString &command, const Args &...arguments) const
    {
        QByteArray payload;
        QDataStream stream(&payload, QIODevice::WriteOnly);
        ((stream << arguments), ...);
        sendRequest(command, payload);
        return readData<T>(command);
    }

    // Sends one packet, flushes and waits until its bytes have left (30 s per wait).
    void sendRequest(const QString &command, const QByteArray &payload) const;

    QLocalSocket *socket() const { return m_socket; }
    // The payload of the reply to the request just sent; throws like readData().
    QByteArray receiveReply(const QString &command) const;

private:
    [[noreturn]] void throwReadError(const QString &command, const QString &reason) const;
    void releaseSocket();

    const QString m_type;
    QLocalSocket *m_socket = nullptr;
};

} // namespace Ombrix

#endif // OMBRIX_REMOTEOBJECT_H
