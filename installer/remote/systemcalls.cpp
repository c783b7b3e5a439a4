/*
 * Offers file system calls that run either in this process or through the privileged helper, with
 * the return values and errno of the C functions. The path functions try forward() first and call
 * the system themselves when it gives false. Calls on an open file use the file's own descriptor
 * if it has one, else the helper engine behind the file. serve() is the other end: it picks the
 * system call by name, makes it directly and packs value, errno and data into a Result. Names,
 * argument order and the packing of two numbers into one have to agree on both ends.
 */
#include "systemcalls.h"

#include "directoryhandle.h"
#include "localsystemcalls.h"
#include "remoteclient.h"
#include "remotefileengine.h"

#include <QFile>

#include <private/qfiledevice_p.h>
#include <private/qfsfileengine_p.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Ombrix {

namespace SystemCalls {

namespace {

// Makes the call through the helper while it is active, over a connection of its own that serves no
// file; false when it must be made locally.
bool forward(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
             Result *result)
{
    if (!RemoteClient::isHelperActive())
        return false;
    // Lives for this one call only, so calls share no connection state.
    RemoteFileEngine caller;
    if (!caller.systemCall(name, first, second, number, result))
        return false;
    // Set last, so that callers find the helper's error in errno just as after a local call.
    errno = result->error;
    return true;
}

// Reaches the engine of a file object, which Qt keeps to itself: an explicit instantiation may name
// a member that is not accessible, and hands the pointer to it out through a friend function.
using EnginePointer = std::unique_ptr<QAbstractFileEngine> QFileDevicePrivate::*;
struct EngineMember
{
    friend EnginePointer enginePointer(EngineMember);
};
template<EnginePointer Member>
struct EngineMemberOf
{
    friend EnginePointer enginePointer(EngineMember) { return Member; }
};
// This instantiation is what defines enginePointer(); without it the function is declared but has
// no body to link to.
template struct EngineMemberOf<&QFileDevicePrivate::fileEngine>;

// The engine that serves file, when the file has made one and it is one of the helper's.
RemoteFileEngine *remoteEngine(QFileDevice *file)
{
    // The cast relies on a QFileDevice being built on a QFileDevicePrivate, whose first base chain
    // starts with QObjectPrivate.
    auto *d = reinterpret_cast<QFileDevicePrivate *>(QObjectPrivate::get(file));
    // Gives null both when no engine has been made yet and when the engine is a local one.
    return dynamic_cast<RemoteFileEngine *>((d->*enginePointer(EngineMember())).get());
}

// Makes a call on the helper's descriptor of file; false (EBADF) when the helper serves no descriptor
// of it.
bool callOnEngine(QFileDevice *file, const char *name, qint64 number, Result *result)
{
    RemoteFileEngine *engine = remoteEngine(file);
    if (!engine || !engine->systemCall(name, QByteArray(), QByteArray(), number, result)) {
        errno = EBADF;
        return false;
    }
    errno = result->error;
    return true;
}

// Makes a call on the descriptor of file: this process's, else the helper's.
template<typename LocalCall>
int onDescriptor(QFileDevice *file, const char *name, qint64 number, LocalCall local)
{
    // A descriptor of this process takes precedence, even while the helper is active.
    const int descriptor = file->handle();
    if (descriptor >= 0)
        return local(descriptor);
    Result result;
    return callOnEngine(file, name, number, &result) ? int(result.value) : -1;
}

// Copies a status the helper answered; false (EIO) when it has not the size of one.
bool copyStatus(const Result &result, struct stat *status)
{
    // A failed call brings no status; the caller passes the value on, and errno already holds the
    // helper's error.
    if (result.value != 0)
        return true;
    // The status travels as the raw bytes of the struct, so both ends need the same layout. The
    // size check keeps memcpy() from reading past a short answer.
    if (result.data.size() != int(sizeof(struct stat))) {
        errno = EIO;
        return false;
    }
    std::memcpy(status, result.data.constData(), sizeof(struct stat));
    return true;
}

Result statusOf(int value, const struct stat &status)
{
    Result result;
    result.value = value;
    // Taken before the byte array is made, because an allocation may change errno.
    result.error = errno;
    // After a failure the struct may be uninitialized, so its bytes are not sent.
    if (value == 0)
        result.data = QByteArray(reinterpret_cast<const char *>(&status), int(sizeof status));
    return result;
}

} // namespace

int lstat(const char *path, struct stat *status)
{
    Result result;
    if (!forward("lstat", path, QByteArray(), 0, &result))
        return ::lstat(path, status);
    return copyStatus(result, status) ? int(result.value) : -1;
}

int stat(const char *path, struct stat *status)
{
    Result result;
    if (!forward("stat", path, QByteArray(), 0, &result))
        return ::stat(path, status);
    return copyStatus(result, status) ? int(result.value) : -1;
}

int rename(const char *from, const char *to)
{
    Result result;
    return forward("rename", from, to, 0, &result) ? int(result.value) : std::rename(from, to);
}

int unlink(const char *path)
{
    Result result;
    return forward("unlink", path, QByteArray(), 0, &result) ? int(result.value) : ::unlink(path);
}

int mkdir(const char *path, mode_t mode)
{
    Result result;
    return forward("mkdir", path, QByteArray(), mode, &result) ? int(result.value) : ::mkdir(path, mode);
}

int rmdir(const char *path)
{
    Result result;
    return forward("rmdir", path, QByteArray(), 0, &result) ? int(result.value) : ::rmdir(path);
}

int symlink(const char *target, const char *path)
{
    Result result;
    // The target goes first and the new path second, the order in which serve() hands them to
    // symlink().
    return forward("symlink", target, path, 0, &result) ? int(result.value) : ::symlink(target, path);
}

int link(const char *from, const char *to)
{
    Result result;
    return forward("link", from, to, 0, &result) ? int(result.value) : ::link(from, to);
}

ssize_t readlink(const char *path, char *buffer, size_t size)
{
    Result result;
    if (!forward("readlink", path, QByteArray(), qint64(size), &result))
        return ::readlink(path, buffer, size);
    if (result.value < 0)
        return -1;
    // The smallest of the caller's buffer, the length answered and the bytes that really arrived:
    // with a buffer of 100 and a 12 byte target, 12 are copied. As with the system call, no NUL is
    // added.
    const size_t count = std::min({size, size_t(result.value), size_t(result.data.size())});
    std::memcpy(buffer, result.data.constData(), count);
    return ssize_t(count);
}

int fchmodat(const char *path, mode_t mode, int flags)
{
    Result result;
    // Mode and flags share the one number; serve() takes the mode from the low half and the flags
    // from the high half.
    if (forward("fchmodat", path, QByteArray(), pack(mode, quint32(flags)), &result))
        return int(result.value);
    return ::fchmodat(AT_FDCWD, path, mode, flags);
}

uid_t geteuid()
{
    Result result;
    // A negative answer cannot be a user id, so the local one is returned instead.
    if (forward("geteuid", QByteArray(), QByteArray(), 0, &result) && result.value >= 0)
        return uid_t(result.value);
    return ::geteuid();
}

bool isServedByHelper()
{
    return RemoteClient::isHelperActive();
}

// The return value only says whether the helper answered; whether the file was removed is in
// removal. Names cross as encoded bytes and are decoded again in serve().
bool removeRelative(const QString &root, const QString &relative, int *removal, int *error)
{
    Result result;
    if (!forward("removeRelative", QFile::encodeName(root), QFile::encodeName(relative), 0, &result))
        return false;
    // An answer outside the known range counts as a failure: -1 becomes Failed, as does any number
    // above it.
    const qint64 failed = qint64(DirectoryHandle::Removal::Failed);
    *removal = int(result.value < 0 || result.value > failed ? failed : result.value);
    *error = result.error;
    return true;
}

// True means that the helper answered, not that the contents are gone. When it fails without a
// text of its own, the message is made from the error number.
bool removeContents(const QString &root, bool *removed, QString *errorText)
{
    Result result;
    if (!forward("removeContents", QFile::encodeName(root), QByteArray(), 0, &result))
        return false;
    *removed = result.value == 0;
    *errorText = result.value == 0 ? QString()
        : result.data.isEmpty()    ? QString::fromLocal8Bit(std::strerror(result.error))
                                   : QString::fromUtf8(result.data);
    return true;
}

int openFlags(QIODevice::OpenMode mode)
{
    return LocalSystemCalls::openFlags(mode);
}

bool openFile(QFile *file, QIODevice::OpenMode mode, mode_t permissions, int extraFlags)
{
    const int flags = openFlags(mode) | extraFlags;
    if (RemoteClient::isHelperActive()) {
        RemoteFileEngine *engine = nullptr;
        {
            // The file gets the helper's engine even where no handler is registered for the run.
            const RemoteFileEngineHandler handler;
            // Setting the same name again makes QFile drop the engine it has, so the next call
            // makes a new one while the handler is registered.
            file->setFileName(file->fileName());
            file->exists(); // makes the engine
            // The engine belongs to the file and outlives the handler, which is needed only while
            // the engine is made.
            engine = remoteEngine(file);
        }
        // Without a connected engine the local open below is used.
        if (engine && engine->isConnectedToServer()) {
            // Has to come before open(), whose mode cannot express the extra flags or the
            // permissions.
            engine->setOpenFlags(flags, permissions);
            if (file->open(mode))
                return true;
            // QFile reports only success or failure, so the error number is fetched from the
            // engine.
            errno = engine->openError();
            return false;
        }
    }
    return LocalSystemCalls::openFile(file, mode, permissions, flags);
}

int fstat(QFileDevice *file, struct stat *status)
{
    // Does not go through onDescriptor(), which returns a number only and would lose the status in
    // the answer's data.
    const int descriptor = file->handle();
    if (descriptor >= 0)
        return ::fstat(descriptor, status);
    Result result;
    if (!callOnEngine(file, "fstat", 0, &result))
        return -1;
    return copyStatus(result, status) ? int(result.value) : -1;
}

int fchown(QFileDevice *file, uid_t owner, gid_t group)
{
    // Owner in the low half, group in the high half, as serveOnEngine() unpacks them.
    return onDescriptor(file, "fchown", pack(owner, group),
                        [owner, group](int descriptor) { return ::fchown(descriptor, owner, group); });
}

int fchmod(QFileDevice *file, mode_t mode)
{
    return onDescriptor(file, "fchmod", mode, [mode](int descriptor) { return ::fchmod(descriptor, mode); });
}

int fsync(QFileDevice *file)
{
    return onDescriptor(file, "fsync", 0, [](int descriptor) { return ::fsync(descriptor); });
}

int flock(QFileDevice *file, int operation)
{
    // Through the helper a lock held elsewhere fails at once with EWOULDBLOCK even without
    // LOCK_NB, so a caller that wants to wait has to try again.
    return onDescriptor(file, "flock", operation,
                        [operation](int descriptor) { return ::flock(descriptor, operation); });
}

namespace {

// The calls on the connection's open file.
Result serveOnEngine(const QString &name, const QByteArray &path, qint64 number, QFSFileEngine *engine)
{
    Result result;
    const int descriptor = engine ? engine->handle() : -1;
    if (name == QLatin1String("open")) {
        if (!engine) {
            errno = EBADF;
            return result;
        }
        // An engine holds one file at a time, so a file opened earlier is closed first, even if
        // the new open then fails.
        engine->close();
        const int flags = int(low(number));
        const int opened = LocalSystemCalls::openRegular(path.constData(), flags, mode_t(high(number)));
        result.value = opened;
        if (opened >= 0) {
            // The name is set before the descriptor is attached, so the engine knows which path it
            // serves.
            engine->setFileName(QFile::decodeName(path));
            // Once this succeeds the engine owns the descriptor and closes it; until then it has
            // to be closed here.
            if (!engine->open(LocalSystemCalls::openMode(flags) | QIODevice::Unbuffered, opened,
                              QFile::AutoCloseHandle)) {
                ::close(opened);
                result.value = -1;
                errno = EBADF;
            }
        }
    } else if (descriptor < 0) {
        // Covers all calls below, which need an open file.
        errno = EBADF;
    } else if (name == QLatin1String("fstat")) {
        struct stat status;
        return statusOf(::fstat(descriptor, &status), status);
    } else if (name == QLatin1String("fchown")) {
        result.value = ::fchown(descriptor, uid_t(low(number)), gid_t(high(number)));
    } else if (name == QLatin1String("fchmod")) {
        // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes
        // 0644.
        result.value = ::fchmod(descriptor, mode_t(number) & 07777);
    } else if (name == QLatin1String("fsync")) {
        result.value = ::fsync(descriptor);
    } else if (name == QLatin1String("flock")) {
        // A lock request never waits: the connection serves nothing else meanwhile.
        result.value = ::flock(descriptor, int(number) | LOCK_NB);
    }
    result.error = errno;
    return result;
}

bool isEngineCall(const QString &name)
{
    // Has to name the same calls as serveOnEngine(). A call missing here would end in ENOSYS, and
    // one without a branch there would be answered as if it were known.
    for (const char *call : {"open", "fstat", "fchown", "fchmod", "fsync", "flock"}) {
        if (name == QLatin1String(call))
            return true;
    }
    return false;
}

} // namespace

Result serve(const QString &name, const QByteArray &first, const QByteArray &second, qint64 number,
             QFSFileEngine *engine)
{
    // Cleared so that an error left by earlier work is not reported with this call.
    errno = 0;
    if (isEngineCall(name))
        return serveOnEngine(name, first, number, engine);
    Result result;
    // These point into the arguments and end at the first NUL.
    const char *a = first.constData();
    const char *b = second.constData();
    if (name == QLatin1String("lstat")) {
        struct stat status;
        return statusOf(::lstat(a, &status), status);
    } else if (name == QLatin1String("stat")) {
        struct stat status;
        return statusOf(::stat(a, &status), status);
    } else if (name == QLatin1String("rename")) {
        result.value = std::rename(a, b);
    } else if (name == QLatin1String("unlink")) {
        result.value = ::unlink(a);
    } else if (name == QLatin1String("mkdir")) {
        result.value = ::mkdir(a, mode_t(number) & 07777);
    } else if (name == QLatin1String("rmdir")) {
        result.value = ::rmdir(a);
    } else if (name == QLatin1String("symlink")) {
        result.value = ::symlink(a, b);
    } else if (name == QLatin1String("link")) {
        result.value = ::link(a, b);
    } else if (name == QLatin1String("readlink")) {
        // The size comes from the client and decides an allocation, so it is limited: -1 becomes 0
        // and 1000000 becomes 65536.
        QByteArray target(int(std::clamp<qint64>(number, 0, 65536)), '\0');
        result.value = ::readlink(a, target.data(), size_t(target.size()));
        // readlink() fills only part of the buffer and adds no terminator, so the rest is cut off.
        if (result.value >= 0)
            result.data = target.left(int(result.value));
    } else if (name == QLatin1String("fchmodat")) {
        // Of the flags only AT_SYMLINK_NOFOLLOW is passed on; other bits are dropped silently.
        result.value
            = ::fchmodat(AT_FDCWD, a, mode_t(low(number)) & 07777, int(high(number)) & AT_SYMLINK_NOFOLLOW);
    } else if (name == QLatin1String("geteuid")) {
        result.value = ::geteuid();
    } else if (name == QLatin1String("removeRelative")) {
        DirectoryHandle root(QFile::decodeName(first));
        int error = 0;
        result.value = int(root.removeFile(QFile::decodeName(second), &error));
        // Moves the error into errno, from where the common end of the function puts it into the
        // result.
        errno = error;
    } else if (name == QLatin1String("removeContents")) {
        DirectoryHandle root(QFile::decodeName(first));
        QString errorText;
        // The reason travels as text in the data, which the calling side prefers to the error
        // number.
        result.value = root.removeContents(&errorText) ? 0 : -1;
        result.data = errorText.toUtf8();
    } else {
        // Lets the calling side tell an unknown name from a system call that failed for another
        // reason.
        errno = ENOSYS;
    }
    result.error = errno;
    return result;
}

} // namespace SystemCalls

} // namespace Ombrix
