/*
 * Sends at most one reply per request and checks arguments before Qt builds values from them. The
 * variant and string list readers go over the raw bytes first, following Qt's stream layout, then
 * rewind and let Qt read the same bytes again. The size and text readers read first and check the
 * result. All of them report a refusal through throwInvalidArgument(), so a request must read its
 * arguments before it changes anything.
 */
#include "remoteserverreply.h"

namespace Ombrix {

namespace {

// Bounds the recursion of isTakenVariant(). The outermost value has depth 0, so a value at depth
// 32 passes and one at depth 33 is refused.
const int MaxVariantDepth = 32;

// A text or byte array: its length, then as many bytes (none for the null marker).
bool skipBlock(QDataStream &in)
{
    quint32 size = 0;
    in >> size;
    if (in.status() != QDataStream::Ok)
        return false;
    // The size is compared as 64 bits before it is cast: a claimed 3000000000 in a request with 20
    // bytes left fails here and never becomes a negative int.
    return size == 0xffffffffu
        || (qint64(size) <= in.device()->bytesAvailable() && in.skipRawData(int(size)) == int(size));
}

bool skip(QDataStream &in, int bytes)
{
    // skipRawData() returns how many bytes it really skipped, so a short stream gives false.
    return in.skipRawData(bytes) == bytes;
}

// A count of elements that take at least smallest bytes each, within the bytes left.
bool readCount(QDataStream &in, qint64 smallest, quint32 *count)
{
    in >> *count;
    // The product is taken in 64 bits and cannot overflow. A count of 1000 at 4 bytes each needs
    // 4000 bytes and is refused when 10 are left.
    return in.status() == QDataStream::Ok && qint64(*count) * smallest <= in.device()->bytesAvailable();
}

bool isTakenStringList(QDataStream &in)
{
    quint32 count = 0;
    // Even an empty or null text takes the 4 bytes of its length.
    if (!readCount(in, 4, &count))
        return false;
    for (quint32 i = 0; i < count; ++i) {
        if (!skipBlock(in))
            return false;
    }
    return true;
}

// The one type of the project's own that settings carry: a repository.
bool isTakenUserType(QDataStream &in)
{
    char *name = nullptr;
    uint length = 0;
    // readBytes() allocates the buffer and leaves name null when it reads nothing; the caller has
    // to free it with delete[].
    in.readBytes(name, length);
    const bool isRepository = name && qstrcmp(name, "Ombrix::Repository") == 0;
    delete[] name;
    // The order and widths have to match how a repository is streamed, so a change there needs the
    // same change here.
    return isRepository && skipBlock(in) && skip(in, 2) && skipBlock(in) && skipBlock(in) && skipBlock(in)
        && skipBlock(in) && skipBlock(in);
}

bool isTakenVariant(QDataStream &in, int depth)
{
    quint32 type = 0;
    qint8 isNull = 0;
    in >> type >> isNull;
    // Checked before the type is looked at, because a failed read leaves it without meaning.
    if (in.status() != QDataStream::Ok || depth > MaxVariantDepth)
        return false;
    quint32 count = 0;
    switch (type) {
    case QMetaType::UnknownType:
        return true;
    case QMetaType::Bool:
        return skip(in, 1);
    case QMetaType::QChar:
        return skip(in, 2);
    case QMetaType::Int:
    case QMetaType::UInt:
        return skip(in, 4);
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return skip(in, 8);
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return skipBlock(in);
    case QMetaType::QStringList:
        return isTakenStringList(in);
    case QMetaType::QVariantList:
        // The smallest element is a variant without data: 4 bytes of type and 1 byte for the null
        // flag.
        if (!readCount(in, 5, &count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!isTakenVariant(in, depth + 1))
                return false;
        }
        return true;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        // The smallest entry is 4 bytes of key length and the 5 bytes of a variant without data.
        if (!readCount(in, 9, &count))
            return false;
        for (quint32 i = 0; i < count; ++i) {
            if (!skipBlock(in) || !isTakenVariant(in, depth + 1))
                return false;
        }
        return true;
    case QMetaType::User:
        return isTakenUserType(in);
    default:
        // Any other type is refused, so Qt is never asked to load it.
        return false;
    }
}

// Walks the next value with check, then puts the stream back where it was.
template<typename Check>
bool walk(QDataStream &in, Check check)
{
    // Needs a device that can seek.
    const qint64 start = in.device()->pos();
    const bool taken = check(in);
    // A failed check leaves the stream in an error state, in which later reads would yield only
    // defaults.
    in.resetStatus();
    in.device()->seek(start);
    return taken;
}

} // namespace

RemoteServerReply::RemoteServerReply(QLocalSocket *socket)
    : m_socket(socket)
{ }

RemoteServerReply::~RemoteServerReply()
{
    // Does nothing after send(), sendError() or discard(), since each of them may have set m_sent.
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

QVariant readVariant(QDataStream &stream, const char *what)
{
    if (!walk(stream, [](QDataStream &in) { return isTakenVariant(in, 0); }))
        throwInvalidArgument(what, QString());
    return readArgument<QVariant>(stream);
}

QStringList readStringList(QDataStream &stream, const char *what)
{
    if (!walk(stream, isTakenStringList))
        throwInvalidArgument(what, QString());
    return readArgument<QStringList>(stream);
}

qint64 readSize(QDataStream &stream, qint64 max, const char *what)
{
    const qint64 size = readArgument<qint64>(stream);
    // The status has to be checked too: a missing size reads as 0, which is within the range.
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
    // A NUL would cut the text short once it is passed on as a C string.
    if (text.contains(QChar(QChar::Null))
        || (plainName && (text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\'))))) {
        throwInvalidArgument(what, text);
    }
}

void throwInvalidArgument(const char *what, const QString &value)
{
    // Cut to 256 characters before NULs are made visible, so a client cannot make the message
    // arbitrarily long.
    QString shown = value.left(256);
    shown.replace(QChar(QChar::Null), QLatin1String("\\0"));
    // Both values go into one arg() call, so a "%2" inside the refused text is not taken for a
    // placeholder.
    throw Error(QStringLiteral("The helper refuses the %1 \"%2\".").arg(QLatin1String(what), shown));
}

} // namespace Ombrix
