#include "remoteserverreply.h"

namespace Ombrix {

RemoteServerReply::RemoteServerReply(QLocalSocket *socket)
    : m_socket(socket)
{ }

RemoteServerReply::~RemoteServerReply()
{
    send(QString::fromLatin1(Protocol::DefaultReply));
}

void RemoteServerReply::sendError(const QString &reason)
{
    if (m_sent || m_socket->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << reason;
    sendPacket(m_socket, QByteArray(Protocol::ErrorReply), payload);
    m_socket->flush();
    m_sent = true;
}

qint64 readSize(QDataStream &stream, qint64 max, const char *what)
{
    const qint64 size = readArgument<qint64>(stream);
    if (stream.status() != QDataStream::Ok || size < 0 || size > max)
        throwInvalidArgument(what, QString::number(size));
    return size;
}

QString readText(QDataStream &stream, bool plainName, const char *what)
{
    const QString text = readArgument<QString>(stream);
    if (stream.status() != QDataStream::Ok)
        throwInvalidArgument(what, text);
    checkText(text, plainName, what);
    return text;
}

void checkText(const QString &text, bool plainName, const char *what)
{
    if (text.contains(QChar(QChar::Null))
        || (plainName && (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))))) {
        throwInvalidArgument(what, text);
    }
}

void throwInvalidArgument(const char *what, const QString &value)
{
    QString shown = value.left(256);
    shown.replace(QChar(QChar::Null), QLatin1String("\\0"));
    throw Error(QStringLiteral("The helper refuses the %1 \"%2\".").arg(QLatin1String(what), shown));
}

} // namespace Ombrix
