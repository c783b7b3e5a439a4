/*
 * Serves file requests by looking the command up in a table of small functions, each of which
 * reads its arguments from the stream, calls the connection's engine and in most cases sends the
 * result. handleQFSFileEngine() walks that table through engineCall() until a name matches or the
 * null entry is reached. Arguments have to be read in the order the client wrote them. The engine
 * keeps its file name, open file and position between requests, so setting the name and opening
 * come before reading or writing. readBlock() and systemCall() hold the longer request bodies.
 */
#include "remoteserverconnection.h"

#include "globals.h"
#include "remoteserverreply.h"
#include "systemcallserver.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QPair>

#include <private/qfsfileengine_p.h>

#include <algorithm>
#include <functional>
#include <utility>

// The helper's side of a file engine: each request is the same call on the connection's engine, and
// the file system calls of the file utilities.

namespace Ombrix {

namespace {

// A read answers with at most this much (a larger request is served in part, as a read may be),
// taken in portions: a large request on a small file allocates what the file holds.
const qint64 MaxReadLength = Protocol::MaxBlockLength;
// The buffer grows by at most this much per pass. A request for 2.5 MiB on a large file is read as
// 1 MiB, 1 MiB and 0.5 MiB; on a 10-byte file the first pass already ends it, with 1 MiB
// allocated.
const qint64 ReadPortion = 1024 * 1024;

using E = QFSFileEngine;
using R = RemoteServerReply;
using S = QDataStream;

// What was read, with its length; a failure before anything was read answers its result alone.
QPair<qint64, QByteArray> readBlock(E *engine, qint64 maxlen, bool line)
{
    // A negative length becomes 0, which skips the loop and answers 0 with an empty block, without
    // calling the engine.
    const qint64 wanted = std::clamp<qint64>(maxlen, 0, MaxReadLength);
    QByteArray buffer;
    qint64 total = 0;
    while (total < wanted) {
        const qint64 portion = std::min(wanted - total, ReadPortion);
        buffer.resize(int(total + portion));
        // Taken anew after each resize, since growing the buffer may move it; the offset keeps the
        // bytes of earlier passes.
        char *data = buffer.data() + total;
        const qint64 count = line ? engine->readLine(data, portion) : engine->read(data, portion);
        if (count < 0) {
            // A failure after some bytes were read is not reported by this answer: the client gets
            // those bytes and their count.
            if (total == 0)
                return qMakePair(count, QByteArray());
            break;
        }
        total += count;
        // A count below the portion means that nothing more is to be had now. In line mode a
        // newline also ends the read when it is the last byte of a full portion; without that test
        // the next pass would append the following line. A line longer than one portion is
        // gathered over several passes.
        if (count < portion || (line && count > 0 && data[count - 1] == '\n'))
            break;
    }
    buffer.resize(int(total));
    return qMakePair(total, buffer);
}

// Every bit of QDir::Filter, and every permission of QFileDevice::Permission.
const quint32 DirFilterBits = 0x7fff;
// Four hex digits for owner, user, group and other, each made of read 4, write 2 and execute 1. So
// 0x6644 lies within the mask, while 0x8000 does not.
const quint32 PermissionBits = 0x7777;

QAbstractFileEngine::FileOwner readOwner(S &in)
{
    return readEnum(in, QAbstractFileEngine::OwnerUser, QAbstractFileEngine::OwnerGroup, "owner kind");
}

// Answers the value, the error and the data as nested pairs, ((value, error), data); the client
// has to unpack them in that shape.
void systemCall(R &r, S &in, E *engine)
{
    // Read in separate statements, because C++ leaves the evaluation order of function arguments
    // open. Only the last read may stand inside the call below.
    const QString name = readArgument<QString>(in);
    const QByteArray first = readArgument<QByteArray>(in);
    const QByteArray second = readArgument<QByteArray>(in);
    const SystemCalls::Result result
        = SystemCallServer::serve(name, first, second, readArgument<qint64>(in), engine);
    r.send(qMakePair(qMakePair(result.value, result.error), result.data));
}

using EngineCall = std::function<void(R &, S &, E *)>;

// In the order the requests are compared.
const std::pair<const char *, EngineCall> &engineCall(int index)
{
    // Built once, on the first call, and then shared by the threads of all connections. That works
    // because the functions capture nothing: reply, stream and engine are handed in with each
    // call. The null entry has to stay last, as it ends the search.
    static const std::pair<const char *, EngineCall> calls[] = {
        {Protocol::QAbstractFileEngineAtEnd, [](R &r, S &, E *e) { r.send(e->atEnd()); }},
        {Protocol::QAbstractFileEngineCaseSensitive, [](R &r, S &, E *e) { r.send(e->caseSensitive()); }},
        {Protocol::QAbstractFileEngineClose, [](R &r, S &, E *e) { r.send(e->close()); }},
        {Protocol::QAbstractFileEngineCopy,
         [](R &r, S &in, E *e) {
             // Copies through a separate QFile on the engine's absolute name, so the engine's own
             // open file and position are not used. QFile::copy() answers false when the target
             // already exists.
             r.send(QFile(e->fileName(QAbstractFileEngine::AbsoluteName)).copy(readArgument<QString>(in)));
         }},
        {Protocol::QAbstractFileEngineEntryList,
         [](R &r, S &in, E *e) {
             // Filters come first in the payload, so they are read before the call that reads the
             // name list.
             const auto filters = readFlags<QDir::Filters>(in, DirFilterBits, "filters");
             r.send(e->entryList(filters, readStringList(in, "name filters")));
         }},
        {Protocol::QAbstractFileEngineError, [](R &r, S &, E *e) { r.send(qint32(e->error())); }},
        {Protocol::QAbstractFileEngineErrorString, [](R &r, S &, E *e) { r.send(e->errorString()); }},
        {Protocol::QAbstractFileEngineFileFlags,
         [](R &r, S &in, E *e) {
             r.send(qint32(e->fileFlags(QAbstractFileEngine::FileFlags(readArgument<qint32>(in)))));
         }},
        {Protocol::QAbstractFileEngineFileName,
         [](R &r, S &in, E *e) {
             // BundleName is the last real name kind; the enumerator after it is a mere count and
             // falls outside the range.
             r.send(e->fileName(readEnum(in, QAbstractFileEngine::DefaultName,
                                         QAbstractFileEngine::BundleName, "name kind")));
         }},
        {Protocol::QAbstractFileEngineFileTime,
         [](R &r, S &in, E *e) {
             r.send(e->fileTime(readEnum(in, QAbstractFileEngine::AccessTime,
                                         QAbstractFileEngine::ModificationTime, "time kind")));
         }},
        {Protocol::QAbstractFileEngineFlush, [](R &r, S &, E *e) { r.send(e->flush()); }},
        {Protocol::QAbstractFileEngineHandle, [](R &r, S &, E *e) { r.send(qint32(e->handle())); }},
        {Protocol::QAbstractFileEngineIsRelativePath, [](R &r, S &, E *e) { r.send(e->isRelativePath()); }},
        {Protocol::QAbstractFileEngineIsSequential, [](R &r, S &, E *e) { r.send(e->isSequential()); }},
        {Protocol::QAbstractFileEngineLink,
         [](R &r, S &in, E *e) { r.send(e->link(readArgument<QString>(in))); }},
        {Protocol::QAbstractFileEngineMkdir,
         [](R &r, S &in, E *e) {
             // The name precedes the flag in the payload, hence the local variable.
             const QString name = readArgument<QString>(in);
             r.send(e->mkdir(name, readArgument<bool>(in)));
         }},
        {Protocol::QAbstractFileEngineOpen,
         [](R &r, S &in, E *e) {
             r.send(e->open(readFlags<QIODevice::OpenMode>(in, OpenModeBits, "open mode")));
         }},
        {Protocol::QAbstractFileEngineOwner, [](R &r, S &in, E *e) { r.send(e->owner(readOwner(in))); }},
        {Protocol::QAbstractFileEngineOwnerId,
         [](R &r, S &in, E *e) { r.send(quint32(e->ownerId(readOwner(in)))); }},
        {Protocol::QAbstractFileEnginePos, [](R &r, S &, E *e) { r.send(e->pos()); }},
        {Protocol::QAbstractFileEngineRead,
         [](R &r, S &in, E *e) { r.send(readBlock(e, readArgument<qint64>(in), false)); }},
        {Protocol::QAbstractFileEngineReadLine,
         [](R &r, S &in, E *e) { r.send(readBlock(e, readArgument<qint64>(in), true)); }},
        {Protocol::QAbstractFileEngineRemove, [](R &r, S &, E *e) { r.send(e->remove()); }},
        {Protocol::QAbstractFileEngineRename,
         [](R &r, S &in, E *e) { r.send(e->rename(readArgument<QString>(in))); }},
        {Protocol::QAbstractFileEngineRenameOverwrite,
         [](R &r, S &in, E *e) { r.send(e->renameOverwrite(readArgument<QString>(in))); }},
        {Protocol::QAbstractFileEngineRmdir,
         [](R &r, S &in, E *e) {
             const QString name = readArgument<QString>(in);
             r.send(e->rmdir(name, readArgument<bool>(in)));
         }},
        {Protocol::QAbstractFileEngineSeek,
         [](R &r, S &in, E *e) { r.send(e->seek(readArgument<qint64>(in))); }},
        {Protocol::QAbstractFileEngineSetFileName,
         [](R &, S &in, E *e) { e->setFileName(readArgument<QString>(in)); }},
        {Protocol::QAbstractFileEngineSetPermissions,
         [](R &r, S &in, E *e) {
             // The engine takes plain bits, so the checked flags are converted back to uint.
             r.send(
                 e->setPermissions(uint(readFlags<QFile::Permissions>(in, PermissionBits, "permissions"))));
         }},
        {Protocol::QAbstractFileEngineSetSize,
         [](R &r, S &in, E *e) { r.send(e->setSize(readArgument<qint64>(in))); }},
        {Protocol::QAbstractFileEngineSize, [](R &r, S &, E *e) { r.send(e->size()); }},
        {Protocol::QAbstractFileEngineSyncToDisk, [](R &r, S &, E *e) { r.send(e->syncToDisk()); }},
        {Protocol::QAbstractFileEngineWrite,
         [](R &r, S &in, E *e) {
             // The length is that of the received bytes, so a client cannot announce more than it
             // sent. The answer is the engine's count, which may be smaller, or -1.
             const QByteArray data = readArgument<QByteArray>(in);
             r.send(e->write(data.constData(), data.size()));
         }},
        {Protocol::QAbstractFileEngineExtension, [](R &, S &, E *) {}},
        {Protocol::QAbstractFileEngineSupportsExtension, [](R &, S &, E *) {}},
        {Protocol::QAbstractFileEngineSystemCall, [](R &r, S &in, E *e) { systemCall(r, in, e); }},
        {nullptr, nullptr},
    };
    // The index is not checked; a caller has to stop at the null entry.
    return calls[index];
}

} // namespace

// Expects m_engine to be set, which dispatchRequest() checks before the call. An Ombrix::Error
// thrown while arguments are read passes through here to handleRequest().
void RemoteServerConnection::handleQFSFileEngine(RemoteServerReply &reply, const QString &command,
                                                 QDataStream &stream)
{
    for (int index = 0; engineCall(index).first; ++index) {
        const auto &call = engineCall(index);
        // Compares whole names, so a name that is the beginning of another one cannot be taken for
        // it.
        if (command == QLatin1String(call.first)) {
            call.second(reply, stream, m_engine.get());
            return;
        }
    }
    if (!command.isEmpty())
        qCDebug(lcServer) << "Unknown QAbstractFileEngine command:" << command;
}

} // namespace Ombrix
