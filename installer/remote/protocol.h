#ifndef OMBRIX_PROTOCOL_H
#define OMBRIX_PROTOCOL_H

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Ombrix {
namespace Protocol {

// How the privileged helper is started: Debug expects a helper already listening on a fixed socket,
// Production starts one of its own.
enum class Mode { Debug, Production };
// Whom the helper runs as.
enum class StartAs { User, SuperUser };

// Requests that open, use and end a connection, and the command of every reply.
const char Authorize[] = "Authorize";
const char Create[] = "Create";
const char Shutdown[] = "Shutdown";
const char Reply[] = "Reply";
const char DefaultReply[] = "DefaultReply";
// The command of the reply to a request the helper refuses (a value out of range, a name it does not
// take); its payload is the reason as a string.
const char ErrorReply[] = "Error";
const char GetQProcessSignals[] = "GetQProcessSignals";
const char GetAbstractArchiveSignals[] = "GetAbstractArchiveSignals";

// There is no built-in key: a debug server or client is always given one.
const char DefaultSocket[] = "obx_srv";
const char ModeProduction[] = "PRODUCTION";
const char ModeDebug[] = "DEBUG";

// Type names of the served objects.
const char QProcess[] = "QProcess";
const char QSettings[] = "QSettings";
const char QAbstractFileEngine[] = "QAbstractFileEngine";
const char AbstractArchive[] = "AbstractArchive";

// Commands of the served process, and the names of its signals in the queue the client fetches.
const char QProcessStart2Arg[] = "QProcess::start2";
const char QProcessStart3Arg[] = "QProcess::start3";
const char QProcessSetWorkingDirectory[] = "QProcess::setWorkingDirectory";
const char QProcessWorkingDirectory[] = "QProcess::workingDirectory";
const char QProcessSetEnvironment[] = "QProcess::setEnvironment";
const char QProcessEnvironment[] = "QProcess::environment";
const char QProcessSetProcessChannelMode[] = "QProcess::setProcessChannelMode";
const char QProcessProcessChannelMode[] = "QProcess::processChannelMode";
const char QProcessSetReadChannel[] = "QProcess::setReadChannel";
const char QProcessReadChannel[] = "QProcess::readChannel";
const char QProcessWrite[] = "QProcess::write";
const char QProcessCloseWriteChannel[] = "QProcess::closeWriteChannel";
const char QProcessWaitForStarted[] = "QProcess::waitForStarted";
const char QProcessWaitForFinished[] = "QProcess::waitForFinished";
const char QProcessState[] = "QProcess::state";
const char QProcessExitCode[] = "QProcess::exitCode";
const char QProcessExitStatus[] = "QProcess::exitStatus";
const char QProcessErrorString[] = "QProcess::errorString";
const char QProcessReadAll[] = "QProcess::readAll";
const char QProcessReadAllStandardOutput[] = "QProcess::readAllStandardOutput";
const char QProcessReadAllStandardError[] = "QProcess::readAllStandardError";
const char QProcessTerminate[] = "QProcess::terminate";
const char QProcessKill[] = "QProcess::kill";
const char QProcessStartDetached[] = "QProcess::startDetached";
const char QProcessStartDetached2[] = "QProcess::startDetached2";
const char QProcessSignalBytesWritten[] = "QProcess::bytesWritten";
const char QProcessSignalAboutToClose[] = "QProcess::aboutToClose";
const char QProcessSignalReadChannelFinished[] = "QProcess::readChannelFinished";
const char QProcessSignalError[] = "QProcess::error";
const char QProcessSignalReadyReadStandardOutput[] = "QProcess::readyReadStandardOutput";
const char QProcessSignalReadyReadStandardError[] = "QProcess::readyReadStandardError";
const char QProcessSignalFinished[] = "QProcess::finished";
const char QProcessSignalReadyRead[] = "QProcess::readyRead";
const char QProcessSignalStarted[] = "QProcess::started";
const char QProcessSignalStateChanged[] = "QProcess::stateChanged";

// Commands of the served settings.
const char QSettingsAllKeys[] = "QSettings::allKeys";
const char QSettingsBeginGroup[] = "QSettings::beginGroup";
const char QSettingsBeginWriteArray[] = "QSettings::beginWriteArray";
const char QSettingsBeginReadArray[] = "QSettings::beginReadArray";
const char QSettingsChildGroups[] = "QSettings::childGroups";
const char QSettingsChildKeys[] = "QSettings::childKeys";
const char QSettingsClear[] = "QSettings::clear";
const char QSettingsContains[] = "QSettings::contains";
const char QSettingsEndArray[] = "QSettings::endArray";
const char QSettingsEndGroup[] = "QSettings::endGroup";
const char QSettingsFallbacksEnabled[] = "QSettings::fallbacksEnabled";
const char QSettingsFileName[] = "QSettings::fileName";
const char QSettingsGroup[] = "QSettings::group";
const char QSettingsIsWritable[] = "QSettings::isWritable";
const char QSettingsRemove[] = "QSettings::remove";
const char QSettingsSetArrayIndex[] = "QSettings::setArrayIndex";
const char QSettingsSetFallbacksEnabled[] = "QSettings::setFallbacksEnabled";
const char QSettingsStatus[] = "QSettings::status";
const char QSettingsSync[] = "QSettings::sync";
const char QSettingsSetValue[] = "QSettings::setValue";
const char QSettingsValue[] = "QSettings::value";
const char QSettingsOrganizationName[] = "QSettings::organizationName";
const char QSettingsApplicationName[] = "QSettings::applicationName";

// Commands of the served file engine.
const char QAbstractFileEngineOpen[] = "QAbstractFileEngine::open";
const char QAbstractFileEngineClose[] = "QAbstractFileEngine::close";
const char QAbstractFileEngineFlush[] = "QAbstractFileEngine::flush";
const char QAbstractFileEngineSyncToDisk[] = "QAbstractFileEngine::syncToDisk";
const char QAbstractFileEngineSize[] = "QAbstractFileEngine::size";
const char QAbstractFileEnginePos[] = "QAbstractFileEngine::pos";
const char QAbstractFileEngineSeek[] = "QAbstractFileEngine::seek";
const char QAbstractFileEngineIsSequential[] = "QAbstractFileEngine::isSequential";
const char QAbstractFileEngineRemove[] = "QAbstractFileEngine::remove";
const char QAbstractFileEngineCopy[] = "QAbstractFileEngine::copy";
const char QAbstractFileEngineRename[] = "QAbstractFileEngine::rename";
const char QAbstractFileEngineRenameOverwrite[] = "QAbstractFileEngine::renameOverwrite";
const char QAbstractFileEngineLink[] = "QAbstractFileEngine::link";
const char QAbstractFileEngineMkdir[] = "QAbstractFileEngine::mkdir";
const char QAbstractFileEngineRmdir[] = "QAbstractFileEngine::rmdir";
const char QAbstractFileEngineSetSize[] = "QAbstractFileEngine::setSize";
const char QAbstractFileEngineCaseSensitive[] = "QAbstractFileEngine::caseSensitive";
const char QAbstractFileEngineIsRelativePath[] = "QAbstractFileEngine::isRelativePath";
const char QAbstractFileEngineEntryList[] = "QAbstractFileEngine::entryList";
const char QAbstractFileEngineFileFlags[] = "QAbstractFileEngine::fileFlags";
const char QAbstractFileEngineSetPermissions[] = "QAbstractFileEngine::setPermissions";
const char QAbstractFileEngineFileName[] = "QAbstractFileEngine::fileName";
const char QAbstractFileEngineOwnerId[] = "QAbstractFileEngine::ownerId";
const char QAbstractFileEngineOwner[] = "QAbstractFileEngine::owner";
const char QAbstractFileEngineFileTime[] = "QAbstractFileEngine::fileTime";
const char QAbstractFileEngineSetFileName[] = "QAbstractFileEngine::setFileName";
const char QAbstractFileEngineHandle[] = "QAbstractFileEngine::handle";
const char QAbstractFileEngineRead[] = "QAbstractFileEngine::read";
const char QAbstractFileEngineReadLine[] = "QAbstractFileEngine::readLine";
const char QAbstractFileEngineWrite[] = "QAbstractFileEngine::write";
const char QAbstractFileEngineAtEnd[] = "QAbstractFileEngine::atEnd";
const char QAbstractFileEngineError[] = "QAbstractFileEngine::error";
const char QAbstractFileEngineErrorString[] = "QAbstractFileEngine::errorString";
const char QAbstractFileEngineExtension[] = "QAbstractFileEngine::extension";
const char QAbstractFileEngineSupportsExtension[] = "QAbstractFileEngine::supportsExtension";
// The file system calls that the file utilities make by name, done by the helper with the same
// flags: no call follows a link at its last path component unless the local call would.
const char QAbstractFileEngineSystemCall[] = "QAbstractFileEngine::systemCall";

// The longest packet (bytes after the length field) a peer that has not shown the key may send, and
// the longest any packet may be: room for a data block of the services.
const qint32 MaxUnauthorizedPacketLength = 4096;
const qint32 MaxPacketLength = 64 * 1024 * 1024;
// The longest data block one request or reply of a served file carries.
const qint64 MaxBlockLength = 16 * 1024 * 1024;

// The longest key a server reads from its standard input.
const int MaxKeyLength = 1024;

} // namespace Protocol

enum class PacketStatus {
    Incomplete, // not all of the packet is there yet; nothing was consumed
    Complete,
    Invalid // the length field is negative or above the limit: the stream cannot be trusted further
};

// The socket path of a name: a name beginning with "/" is the path, any other lies in the system's
// temporary directory.
QString socketPathName(const QString &socketName);

// Writes one packet: a 32-bit length in host byte order, the command, a NUL byte and the payload.
// Neither flushes nor waits; a failing write ends the send silently (the caller's wait then fails).
void sendPacket(QIODevice *device, const QByteArray &command, const QByteArray &data);
// Reads one whole packet when the device holds one. The outputs change only on Complete. Never waits.
PacketStatus receivePacket(QIODevice *device, QByteArray *command, QByteArray *data,
                           qint32 maxLength = Protocol::MaxPacketLength);

// The user id of the peer of a connected local socket, or -1 when it cannot be told.
qint64 peerUserId(qintptr socketDescriptor);

// Compares two keys in a time that does not depend on where they differ. Empty keys never match.
bool keysMatch(const QString &expected, const QString &given);

} // namespace Ombrix

#endif // OMBRIX_PROTOCOL_H
