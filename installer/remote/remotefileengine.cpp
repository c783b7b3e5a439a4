/*
 * Carries out the file operations of Qt's file objects either in the privileged helper or on a
 * local engine. RemoteFileEngineHandler::create decides which names get such an engine, and from
 * then on connectEngine() decides at each operation: when it returns true the request goes out
 * through call() and its reply is the result, otherwise m_localEngine does the work. The file's
 * name and open mode are remembered here so that a new connection can be set up again after a
 * loss. A per-thread depth counter marks running exchanges, so that files touched by an exchange
 * do not start another one.
 */
#include "remotefileengine.h"

#include "localsystemcalls.h"
#include "remoteclient.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace Ombrix {

namespace {

// The most bytes one read request asks for and one write packet carries: well inside a packet.
const qint64 BlockLength = Protocol::MaxBlockLength;

// A depth and not a flag, because scopes nest: connectEngine() holds one while the call() that
// names the file again opens a second, so the depth goes 1, 2, 1, 0. A flag would be cleared by
// the inner scope while the outer exchange still runs. Each thread has its own, as an exchange on
// one thread says nothing about the others.
thread_local int exchangeDepth = 0;

// Marks the calling thread as talking to the helper for its lifetime.
class ExchangeScope
{
public:
    ExchangeScope() { ++exchangeDepth; }
    // Also runs when an Error leaves the exchange; otherwise the depth would stay above zero and
    // this thread would get no more helper engines.
    ~ExchangeScope() { --exchangeDepth; }
    Q_DISABLE_COPY(ExchangeScope)
};

} // namespace

// Sends one command and waits for its reply. T appears only as the return type, so callers must
// name it, and it must be the type the helper streams back for that command. The scope lasts until
// the reply has been read.
template<typename T, typename... Args>
T RemoteFileEngine::call(const char *command, const Args &...arguments) const
{
    const ExchangeScope scope;
    return callRemoteMethod<T>(QLatin1String(command), arguments...);
}

// Makes no connection: the type name is kept by the base and sent when the first operation
// connects.
RemoteFileEngine::RemoteFileEngine()
    : RemoteObject(QLatin1String(Protocol::QAbstractFileEngine))
{ }

RemoteFileEngine::~RemoteFileEngine() = default;

bool RemoteFileEngine::isInExchange()
{
    return exchangeDepth > 0;
}

// A new connection after a lost one serves an engine without a name: it is named again. An open
// file is not reopened, since its position and the effect of the mode (truncation) cannot be
// restored safely.
bool RemoteFileEngine::connectEngine() const
{
    // Connecting counts as part of an exchange too, so a file engine asked for on this thread in
    // the meantime is declined by the handler.
    const ExchangeScope scope;
    // Queries such as size() are const but may have to connect, which changes the socket and the
    // members below.
    auto *self = const_cast<RemoteFileEngine *>(this);
    // Read before connecting, since afterwards a fresh connection looks the same as an old one.
    const bool wasConnected = isConnectedToServer();
    if (!self->connectToServer())
        return false;
    // Nothing has to be restored when the connection was still up or is the first this engine has
    // had. Only a later one, with wasConnected false and m_hadConnection true, goes on to the
    // steps below.
    if (wasConnected || !m_hadConnection) {
        self->m_hadConnection = true;
        return true;
    }
    if (!m_fileName.isEmpty())
        call<QString>(Protocol::QAbstractFileEngineSetFileName, m_fileName);
    if (m_openMode != QIODevice::NotOpen) {
        // Cleared before throwing, so the loss is reported once: the next operation finds a
        // connection and no open file, and goes ahead.
        self->m_openMode = QIODevice::NotOpen;
        throw Error(
            tr("The connection to the privileged helper was lost while %1 was open.").arg(m_fileName));
    }
    return true;
}

bool RemoteFileEngine::systemCall(const char *name, const QByteArray &first, const QByteArray &second,
                                  qint64 number, SystemCalls::Result *result)
{
    try {
        if (!connectEngine())
            return false;
        // The reply nests as ((value, error), data), and the type here must mirror that nesting.
        const auto reply = call<QPair<QPair<qint64, qint32>, QByteArray>>(
            Protocol::QAbstractFileEngineSystemCall, QString::fromLatin1(name), first, second, number);
        result->value = reply.first.first;
        result->error = reply.first.second;
        result->data = reply.second;
    } catch (const Error &) {
        // A broken exchange still returns true below. The helper may already have carried out the
        // call, so the caller must not take this for "not served" and repeat it locally.
        result->value = -1;
        result->error = EIO;
    }
    return true;
}

// Good for one open() only, which takes the flags and resets them to -1, the value for "none set".
void RemoteFileEngine::setOpenFlags(int flags, mode_t permissions)
{
    m_openFlags = flags;
    m_openPermissions = permissions;
}

// Opened by descriptor on either side, so that the link checks of the open(2) flags hold.
bool RemoteFileEngine::openWithFlags(int flags, QIODevice::OpenMode mode)
{
    SystemCalls::Result result;
    const QByteArray name = QFile::encodeName(m_fileName);
    // False means the helper does not serve this engine, and only then is the file opened in this
    // process. The flags and permissions travel packed into the one number a request carries.
    if (systemCall("open", name, QByteArray(), SystemCalls::pack(quint32(flags), m_openPermissions),
                   &result)) {
        m_openError = result.error;
        return result.value >= 0;
    }
    const int descriptor = LocalSystemCalls::openRegular(name.constData(), flags, m_openPermissions);
    // Saved at once, before another library call can overwrite errno. It has a meaning only when
    // the open failed.
    m_openError = errno;
    if (descriptor < 0)
        return false;
    // AutoCloseHandle hands the descriptor to the local engine, which closes it with the file. If
    // the engine refuses it, it is closed here; the global close(2) must be spelled out, as a
    // plain close would name this class's own method.
    if (m_localEngine.open(mode, descriptor, QFile::AutoCloseHandle))
        return true;
    ::close(descriptor);
    m_openError = EBADF;
    return false;
}

bool RemoteFileEngine::open(QIODevice::OpenMode mode)
{
    const QIODevice::OpenMode unbuffered = mode | QIODevice::Unbuffered;
    // Taken and reset before the attempt, so that a failed or throwing open does not leave the
    // flags for the next one. Zero is a valid set of open(2) flags (O_RDONLY), hence the test for
    // >= 0 rather than for non-zero.
    const int flags = std::exchange(m_openFlags, -1);
    bool opened = false;
    if (flags >= 0) {
        opened = openWithFlags(flags, unbuffered);
    } else if (connectEngine()) {
        opened = call<bool>(Protocol::QAbstractFileEngineOpen, qint32(unbuffered));
    } else {
        opened = m_localEngine.open(unbuffered);
    }
    // connectEngine() reads this mode to tell whether a lost connection took an open file with it,
    // so a failed open must leave it at NotOpen.
    m_openMode = opened ? unbuffered : QIODevice::NotOpen;
    return opened;
}

bool RemoteFileEngine::close()
{
    // Reset before connectEngine(): if that has to reconnect, it then finds no open file to report
    // as lost, and closing does not throw for that reason.
    m_openMode = QIODevice::NotOpen;
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineClose);
    return m_localEngine.close();
}

bool RemoteFileEngine::flush()
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineFlush);
    return m_localEngine.flush();
}

bool RemoteFileEngine::syncToDisk()
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineSyncToDisk);
    return m_localEngine.syncToDisk();
}

qint64 RemoteFileEngine::size() const
{
    if (connectEngine())
        return call<qint64>(Protocol::QAbstractFileEngineSize);
    return m_localEngine.size();
}

// The position is kept by whichever engine holds the open file and is not tracked here, so it is
// gone when the helper's engine is.
qint64 RemoteFileEngine::pos() const
{
    if (connectEngine())
        return call<qint64>(Protocol::QAbstractFileEnginePos);
    return m_localEngine.pos();
}

bool RemoteFileEngine::seek(qint64 offset)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineSeek, offset);
    return m_localEngine.seek(offset);
}

bool RemoteFileEngine::isSequential() const
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineIsSequential);
    return m_localEngine.isSequential();
}

bool RemoteFileEngine::remove()
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineRemove);
    return m_localEngine.remove();
}

// Only the new name crosses the connection; the helper copies the contents itself.
bool RemoteFileEngine::copy(const QString &newName)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineCopy, newName);
    return m_localEngine.copy(newName);
}

bool RemoteFileEngine::rename(const QString &newName)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineRename, newName);
    return m_localEngine.rename(newName);
}

bool RemoteFileEngine::renameOverwrite(const QString &newName)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineRenameOverwrite, newName);
    return m_localEngine.renameOverwrite(newName);
}

bool RemoteFileEngine::link(const QString &newName)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineLink, newName);
    return m_localEngine.link(newName);
}

bool RemoteFileEngine::mkdir(const QString &dirName, bool createParentDirectories) const
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineMkdir, dirName, createParentDirectories);
    return m_localEngine.mkdir(dirName, createParentDirectories);
}

bool RemoteFileEngine::rmdir(const QString &dirName, bool recurseParentDirectories) const
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineRmdir, dirName, recurseParentDirectories);
    return m_localEngine.rmdir(dirName, recurseParentDirectories);
}

bool RemoteFileEngine::setSize(qint64 size)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineSetSize, size);
    return m_localEngine.setSize(size);
}

bool RemoteFileEngine::caseSensitive() const
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineCaseSensitive);
    return m_localEngine.caseSensitive();
}

bool RemoteFileEngine::isRelativePath() const
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineIsRelativePath);
    return m_localEngine.isRelativePath();
}

// The whole listing comes back in one reply, which beginEntryList() relies on to build its
// iterator.
QStringList RemoteFileEngine::entryList(QDir::Filters filters, const QStringList &filterNames) const
{
    if (connectEngine())
        return call<QStringList>(Protocol::QAbstractFileEngineEntryList, qint32(filters), filterNames);
    return m_localEngine.entryList(filters, filterNames);
}

// Flags and enumerations cross the connection as qint32, a fixed width for both sides, and are
// cast back here.
QAbstractFileEngine::FileFlags RemoteFileEngine::fileFlags(FileFlags type) const
{
    if (connectEngine())
        return FileFlags(call<qint32>(Protocol::QAbstractFileEngineFileFlags, qint32(type)));
    return m_localEngine.fileFlags(type);
}

bool RemoteFileEngine::setPermissions(uint perms)
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineSetPermissions, qint32(perms));
    return m_localEngine.setPermissions(perms);
}

QString RemoteFileEngine::fileName(FileName file) const
{
    if (connectEngine())
        return call<QString>(Protocol::QAbstractFileEngineFileName, qint32(file));
    return m_localEngine.fileName(file);
}

uint RemoteFileEngine::ownerId(FileOwner owner) const
{
    if (connectEngine())
        return call<quint32>(Protocol::QAbstractFileEngineOwnerId, qint32(owner));
    return m_localEngine.ownerId(owner);
}

QString RemoteFileEngine::owner(FileOwner owner) const
{
    if (connectEngine())
        return call<QString>(Protocol::QAbstractFileEngineOwner, qint32(owner));
    return m_localEngine.owner(owner);
}

QDateTime RemoteFileEngine::fileTime(FileTime time) const
{
    if (connectEngine())
        return call<QDateTime>(Protocol::QAbstractFileEngineFileTime, qint32(time));
    return m_localEngine.fileTime(time);
}

void RemoteFileEngine::setFileName(const QString &file)
{
    if (connectEngine())
        call<QString>(Protocol::QAbstractFileEngineSetFileName, file);
    // Reached only if the helper took the name or was not connected; a broken exchange throws
    // first and leaves both names as they were. The local engine gets the name even while the
    // helper serves the file, so that a later fallback works on the same file.
    m_fileName = file;
    m_localEngine.setFileName(file);
}

// The helper's descriptor number means nothing in this process: a caller that used it (fchmod,
// fsync) would act on an unrelated file of its own. So the descriptor of a file served by the helper
// is reported as none.
int RemoteFileEngine::handle() const
{
    if (connectEngine())
        return -1;
    return m_localEngine.handle();
}

QAbstractFileEngine::Iterator *RemoteFileEngine::beginEntryList(QDir::Filters filters,
                                                                const QStringList &filterNames)
{
    if (!connectEngine())
        return m_localEngine.beginEntryList(filters, filterNames);
    QStringList entries = entryList(filters, filterNames);
    // An empty string is what the iterator returns for "no entry", so an empty name in the list
    // would look like the end.
    entries.removeAll(QString());
    return new RemoteFileEngineIterator(filters, filterNames, entries);
}

QAbstractFileEngine::Iterator *RemoteFileEngine::endEntryList()
{
    // The listing was fetched completely by beginEntryList(), so there is nothing to end.
    if (connectEngine())
        return nullptr;
    return m_localEngine.endEntryList();
}

// Asks for at most one block, so a larger maxlen gives a short read and the caller has to ask
// again for the rest.
qint64 RemoteFileEngine::readBlock(const char *command, char *data, qint64 maxlen)
{
    const auto reply = call<QPair<qint64, QByteArray>>(command, std::min(maxlen, BlockLength));
    // The smallest of the three bounds the copy: with a reported count of 100, a maxlen of 64 and
    // 80 bytes received, 64 are copied. Neither the caller's buffer nor the reply is overrun,
    // whatever count the reply claims.
    const qint64 count = std::min({reply.first, maxlen, qint64(reply.second.size())});
    if (count > 0)
        std::memcpy(data, reply.second.constData(), size_t(count));
    // Zero and negative results pass through unchanged, so the caller can tell them from data.
    return reply.first > 0 ? count : reply.first;
}

qint64 RemoteFileEngine::read(char *data, qint64 maxlen)
{
    if (connectEngine())
        return readBlock(Protocol::QAbstractFileEngineRead, data, maxlen);
    return m_localEngine.read(data, maxlen);
}

qint64 RemoteFileEngine::readLine(char *data, qint64 maxlen)
{
    if (connectEngine())
        return readBlock(Protocol::QAbstractFileEngineReadLine, data, maxlen);
    return m_localEngine.readLine(data, maxlen);
}

qint64 RemoteFileEngine::write(const char *data, qint64 len)
{
    if (!connectEngine())
        return m_localEngine.write(data, len);
    qint64 written = 0;
    // With a length of two and a half blocks this sends a full block, another, and then the half.
    // A length of zero sends nothing and returns 0.
    while (written < len) {
        const qint64 block = std::min(len - written, BlockLength);
        const qint64 count
            = call<qint64>(Protocol::QAbstractFileEngineWrite, QByteArray(data + written, int(block)));
        // Bytes already written must not be hidden by a later failure: the error is returned only
        // when the first block fails, otherwise the count so far.
        if (count < 0)
            return written > 0 ? written : count;
        written += count;
        // A short write ends the loop. This also covers a count of 0, which would otherwise repeat
        // for ever.
        if (count < block)
            break;
    }
    return written;
}

// Extensions pass pointers to structures, and mapping a file yields an address, which mean nothing
// in another process. They are therefore refused while the helper serves the file, and
// supportsExtension() must give the same answer.
bool RemoteFileEngine::extension(Extension extension, const ExtensionOption *option, ExtensionReturn *output)
{
    if (connectEngine())
        return false;
    return m_localEngine.extension(extension, option, output);
}

bool RemoteFileEngine::supportsExtension(Extension extension) const
{
    if (connectEngine())
        return false;
    return m_localEngine.supportsExtension(extension);
}

bool RemoteFileEngine::atEnd() const
{
    if (connectEngine())
        return call<bool>(Protocol::QAbstractFileEngineAtEnd);
    return m_localEngine.atEnd();
}

// Asked of the engine that did the work; no error state is kept on this side.
QFile::FileError RemoteFileEngine::error() const
{
    if (connectEngine())
        return QFile::FileError(call<qint32>(Protocol::QAbstractFileEngineError));
    return m_localEngine.error();
}

QString RemoteFileEngine::errorString() const
{
    if (connectEngine())
        return call<QString>(Protocol::QAbstractFileEngineErrorString);
    return m_localEngine.errorString();
}

// -- RemoteFileEngineIterator

RemoteFileEngineIterator::RemoteFileEngineIterator(QDir::Filters filters, const QStringList &nameFilters,
                                                   const QStringList &entries)
    : QAbstractFileEngineIterator(filters, nameFilters)
    , m_entries(entries)
{ }

bool RemoteFileEngineIterator::hasNext() const
{
    // The index starts at -1, before the first entry. With three entries this holds for -1, 0 and
    // 1 and fails at 2; with none, -1 < -1 fails at once.
    return m_index < m_entries.size() - 1;
}

QString RemoteFileEngineIterator::next()
{
    if (!hasNext())
        return QString();
    ++m_index;
    // The base class builds the path from currentFileName(), so the index must have moved on
    // before this.
    return currentFilePath();
}

QString RemoteFileEngineIterator::currentFileName() const
{
    // value() gives an empty string for an index outside the list, as it is before the first
    // next().
    return m_entries.value(m_index);
}

// -- RemoteFileEngineHandler

QAbstractFileEngine *RemoteFileEngineHandler::create(const QString &fileName) const
{
    // Returning null leaves the name to Qt. Without the second test, a file touched during an
    // exchange would get an engine that starts an exchange of its own, and so on without end.
    if (!RemoteClient::isHelperActive() || RemoteFileEngine::isInExchange())
        return nullptr;
    static const QRegularExpression url(QStringLiteral("^[a-z0-9]*://.*$"));
    if (fileName.isEmpty() || fileName.startsWith(QLatin1Char(':')) || url.match(fileName).hasMatch())
        return nullptr;
    auto engine = std::make_unique<RemoteFileEngine>();
    try {
        engine->setFileName(fileName);
    } catch (const Error &) {
        return nullptr; // the helper went away: the file is reached with the user's own rights
    }
    // setFileName() falls back to the local engine without an error when no connection can be
    // made, so the connection has to be checked here. An engine that is not connected is deleted
    // and Qt makes its usual one; a connected one passes to the caller.
    return engine->isConnectedToServer() ? engine.release() : nullptr;
}

} // namespace Ombrix
