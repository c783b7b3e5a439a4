// The privileged helper's reading of a client's requests: the input is a stream of packets as a
// client sends them. Each is framed as the helper frames it, and its arguments are read with the
// helper's checked readers; a value they let through lies within its range.
#include "fuzzsupport.h"
#include "protocol.h"
#include "remoteserverreply.h"
#include "settingsrequest.h"

#include <QBuffer>
#include <QDataStream>
#include <QProcess>

using namespace Ombrix;

namespace {

void checkSettings(QDataStream &stream)
{
    const SettingsRequest request = SettingsRequest::read(stream);
    for (const QString &name : {request.application, request.organization}) {
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
            || name.contains(QChar(QChar::Null)))
            FuzzSupport::fail("a name with a separator or NUL was taken", name);
    }
    if (request.fileName.contains(QChar(QChar::Null)))
        FuzzSupport::fail("a file name with NUL was taken", request.fileName);
    if (request.format != QSettings::NativeFormat && request.format != QSettings::IniFormat)
        FuzzSupport::fail("a settings format was taken", QString::number(request.format));
    if (request.scope != QSettings::UserScope && request.scope != QSettings::SystemScope)
        FuzzSupport::fail("a scope was taken", QString::number(request.scope));
}

// The arguments as the checked readers take them, one reader picked by each byte of the command.
void checkArguments(const QByteArray &command, QDataStream &stream)
{
    for (const char c : command) {
        switch (uchar(c) % 6) {
        case 0: {
            const auto channel
                = readEnum(stream, QProcess::StandardOutput, QProcess::StandardError, "read channel");
            if (channel != QProcess::StandardOutput && channel != QProcess::StandardError)
                FuzzSupport::fail("a read channel was taken", QString::number(channel));
            break;
        }
        case 1: {
            const auto mode = readFlags<QIODevice::OpenMode>(stream, OpenModeBits, "open mode");
            if ((quint32(mode) & ~OpenModeBits) != 0)
                FuzzSupport::fail("an open mode was taken", QString::number(mode));
            break;
        }
        case 2: {
            const qint64 size = readSize(stream, Protocol::MaxBlockLength, "size");
            if (size < 0 || size > Protocol::MaxBlockLength)
                FuzzSupport::fail("a size was taken", QString::number(size));
            break;
        }
        case 3:
            readText(stream, true, "name");
            break;
        case 4:
            readVariant(stream, "value");
            break;
        default:
            readStringList(stream, "list");
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QByteArray command;
    QByteArray payload;
    // The first packet is read as one before authorization.
    qint32 limit = Protocol::MaxUnauthorizedPacketLength;
    while (receivePacket(&in, &command, &payload, limit) == PacketStatus::Complete) {
        limit = Protocol::MaxPacketLength;
        QDataStream stream(payload);
        try {
            if (command == Protocol::Create) {
                const QString type = readArgument<QString>(stream);
                if (type == QLatin1String(Protocol::QSettings))
                    checkSettings(stream);
            } else {
                checkArguments(command, stream);
            }
        } catch (const Error &) { }
    }
    return 0;
}
