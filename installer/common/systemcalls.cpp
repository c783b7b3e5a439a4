/*
 * Runs each file system call either in this process or through the registered SystemCallForwarder,
 * keeping the return value and errno convention of the system's own call. Calls on paths look up
 * the active forwarder every time and fall back to the local call when it did not take them. Calls
 * on open files go by the file instead: a descriptor in this process is used directly, otherwise
 * the helper's is tried. The helper's answer arrives in a Result, whose error is copied to errno
 * and whose data carries a status, a link target or an error text.
 */
#include "systemcalls.h"

#include "directoryhandle.h"
#include "localsystemcalls.h"
#include "systemcallforwarder.h"

#include <QFile>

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

// Makes the call through the active forwarder; false when it must be made locally.
bool forward(SystemCallForwarder *forwarder, const char *name, const QByteArray &first,
             const QByteArray &second, qint64 number, Result *result)
{
    if (!forwarder || !forwarder->forward(name, first, second, number, result))
        return false;
    // Assigned after a successful call too, so errno tells something only when the value reports a
    // failure.
    errno = result->error;
    return true;
}

// As above for calls on paths, whose arguments are copied only when the call leaves this process.
bool forward(const char *name, const char *first, const char *second, qint64 number, Result *result)
{
    SystemCallForwarder *forwarder = SystemCallForwarder::activeForwarder();
    return forwarder && forward(forwarder, name, QByteArray(first), QByteArray(second), number, result);
}

// Makes a call on the helper's descriptor of file; false (EBADF) when the helper serves no descriptor
// of it.
bool callOnFile(QFileDevice *file, const char *name, qint64 number, Result *result)
{
    // Asks the registered forwarder even while it is not active: where the file was opened
    // decides, not the mode at this moment.
    SystemCallForwarder *forwarder = SystemCallForwarder::forwarder();
    if (!forwarder || !forwarder->forwardOnFile(file, name, number, result)) {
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
    const int descriptor = file->handle();
    if (descriptor >= 0)
        return local(descriptor);
    Result result;
    return callOnFile(file, name, number, &result) ? int(result.value) : -1;
}

// Copies a status the helper answered; false (EIO) when it has not the size of one.
bool copyStatus(const Result &result, struct stat *status)
{
    // A failed call carries no status. True lets the caller return the helper's value, with errno
    // as forward() or callOnFile() left it.
    if (result.value != 0)
        return true;
    if (result.data.size() != int(sizeof(struct stat))) {
        errno = EIO;
        return false;
    }
    // The status travels as the raw bytes of the structure, so both sides must be built with the
    // same layout of struct stat.
    std::memcpy(status, result.data.constData(), sizeof(struct stat));
    return true;
}

} // namespace

int lstat(const char *path, struct stat *status)
{
    Result result;
    if (!forward("lstat", path, nullptr, 0, &result))
        return ::lstat(path, status);
    return copyStatus(result, status) ? int(result.value) : -1;
}

int stat(const char *path, struct stat *status)
{
    Result result;
    if (!forward("stat", path, nullptr, 0, &result))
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
    return forward("unlink", path, nullptr, 0, &result) ? int(result.value) : ::unlink(path);
}

int mkdir(const char *path, mode_t mode)
{
    Result result;
    return forward("mkdir", path, nullptr, mode, &result) ? int(result.value) : ::mkdir(path, mode);
}

int rmdir(const char *path)
{
    Result result;
    return forward("rmdir", path, nullptr, 0, &result) ? int(result.value) : ::rmdir(path);
}

int symlink(const char *target, const char *path)
{
    Result result;
    // The target goes first and the new link second, the order of symlink(2); the helper gets them
    // in that order too.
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
    if (!forward("readlink", path, nullptr, qint64(size), &result))
        return ::readlink(path, buffer, size);
    if (result.value < 0)
        return -1;
    // Copies no more than the buffer holds, the answer claims and the data really has: with size
    // 256, value 12 and 5 bytes of data, 5 are copied and returned. As with readlink(2), no
    // terminating null is added.
    const size_t count = std::min({size, size_t(result.value), size_t(result.data.size())});
    std::memcpy(buffer, result.data.constData(), count);
    return ssize_t(count);
}

int fchmodat(const char *path, mode_t mode, int flags)
{
    Result result;
    // Mode in the low half, flags in the high half: mode 0644 (0x1a4) with flags 0x100 travels as
    // 0x100000001a4.
    if (forward("fchmodat", path, nullptr, pack(mode, quint32(flags)), &result))
        return int(result.value);
    return ::fchmodat(AT_FDCWD, path, mode, flags);
}

uid_t geteuid()
{
    Result result;
    // geteuid(2) has no failure value, so a negative answer falls through to this process's own
    // id.
    if (forward("geteuid", nullptr, nullptr, 0, &result) && result.value >= 0)
        return uid_t(result.value);
    return ::geteuid();
}

bool isServedByHelper()
{
    return SystemCallForwarder::activeForwarder() != nullptr;
}

bool removeRelative(const QString &root, const QString &relative, int *removal, int *error)
{
    SystemCallForwarder *forwarder = SystemCallForwarder::activeForwarder();
    Result result;
    if (!forward(forwarder, "removeRelative", QFile::encodeName(root), QFile::encodeName(relative), 0,
                 &result)) {
        return false;
    }
    // Failed is the upper bound of valid answers: -1 or a number above it becomes Failed. An
    // enumerator added after Failed would be reported as Failed here.
    const qint64 failed = qint64(DirectoryHandle::Removal::Failed);
    *removal = int(result.value < 0 || result.value > failed ? failed : result.value);
    *error = result.error;
    return true;
}

bool removeContents(const QString &root, bool *removed, QString *errorText)
{
    // A value of 0 means that everything was removed. Otherwise the text is the helper's own, or
    // the system's message for the errno when the helper sent none. Both outputs stay untouched
    // when false is returned.
    SystemCallForwarder *forwarder = SystemCallForwarder::activeForwarder();
    Result result;
    if (!forward(forwarder, "removeContents", QFile::encodeName(root), QByteArray(), 0, &result))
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
    bool opened = false;
    SystemCallForwarder *forwarder = SystemCallForwarder::activeForwarder();
    // Once the helper took the open, its outcome is final: a failed open there is not tried again
    // here.
    if (forwarder && forwarder->openFile(file, mode, flags, permissions, &opened))
        return opened;
    // Takes the complete flags, extraFlags included, so the local open and the helper's use the
    // same ones.
    return LocalSystemCalls::openFile(file, mode, permissions, flags);
}

int fstat(QFileDevice *file, struct stat *status)
{
    // Not made through onDescriptor(), which passes on only the value and would lose the status in
    // the data.
    const int descriptor = file->handle();
    if (descriptor >= 0)
        return ::fstat(descriptor, status);
    Result result;
    if (!callOnFile(file, "fstat", 0, &result))
        return -1;
    return copyStatus(result, status) ? int(result.value) : -1;
}

int fchown(QFileDevice *file, uid_t owner, gid_t group)
{
    // Each id keeps its full 32 bits, so the -1 that leaves an owner or group unchanged survives
    // packing as 0xffffffff.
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
    // Without LOCK_NB the local call may wait for the lock, while the helper's answers at once, so
    // callers must expect EWOULDBLOCK either way.
    return onDescriptor(file, "flock", operation,
                        [operation](int descriptor) { return ::flock(descriptor, operation); });
}

} // namespace SystemCalls

} // namespace Ombrix
