/*
 * Turns a call name and its arguments into one system call and packs the outcome into a Result.
 * serve() is the entry: it sends descriptor calls and "open" to serveOnEngine(), directory
 * removals to serveRemoval(), and makes the path calls itself. Descriptor calls work on the file
 * an earlier "open" left in the engine, so that "open" must come first. Errors travel through
 * errno, which is copied into the Result after the call.
 */
#include "systemcallserver.h"

#include "directoryhandle.h"
#include "localsystemcalls.h"

#include <QFile>

#include <private/qfsfileengine_p.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Ombrix {

namespace SystemCallServer {

using SystemCalls::Result;

namespace {

// Takes status by reference because callers make the system call in the same argument list: the
// bytes are read only here, after that call has filled them. The data are the raw struct, so the
// reader needs the same struct stat layout.
Result statusOf(int value, const struct stat &status)
{
    Result result;
    result.value = value;
    result.error = errno;
    if (value == 0)
        result.data = QByteArray(reinterpret_cast<const char *>(&status), int(sizeof status));
    return result;
}

// Opens the named file on the connection's engine, by descriptor so that the link checks of the
// open(2) flags hold.
Result serveOpen(const QByteArray &path, qint64 number, QFSFileEngine *engine)
{
    Result result;
    if (!engine) {
        errno = EBADF;
        return result;
    }
    // The engine holds one file at a time: the previous one is gone even if the open below fails.
    engine->close();
    const int flags = int(SystemCalls::low(number));
    const int opened
        = LocalSystemCalls::openRegular(path.constData(), flags, mode_t(SystemCalls::high(number)));
    result.value = opened;
    if (opened >= 0) {
        engine->setFileName(QFile::decodeName(path));
        // AutoCloseHandle hands the descriptor to the engine, whose close() then closes it too.
        if (!engine->open(LocalSystemCalls::openMode(flags) | QIODevice::Unbuffered, opened,
                          QFile::AutoCloseHandle)) {
            ::close(opened);
            result.value = -1;
            // Set after close(), which may change errno itself.
            errno = EBADF;
        }
    }
    result.error = errno;
    return result;
}

// The calls on the connection's open file.
Result serveOnEngine(const QString &name, const QByteArray &path, qint64 number, QFSFileEngine *engine)
{
    if (name == QLatin1String("open"))
        return serveOpen(path, number, engine);
    Result result;
    const int descriptor = engine ? engine->handle() : -1;
    if (descriptor < 0) {
        errno = EBADF;
    } else if (name == QLatin1String("fstat")) {
        struct stat status;
        return statusOf(::fstat(descriptor, &status), status);
    } else if (name == QLatin1String("fchown")) {
        result.value
            = ::fchown(descriptor, uid_t(SystemCalls::low(number)), gid_t(SystemCalls::high(number)));
    } else if (name == QLatin1String("fchmod")) {
        // The mask keeps the permission, set-id and sticky bits and drops file type bits: 0100644
        // becomes 0644.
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

// A name listed here needs a branch in serveOnEngine(); without one it would never reach the
// ENOSYS answer in serve().
bool isEngineCall(const QString &name)
{
    for (const char *call : {"open", "fstat", "fchown", "fchmod", "fsync", "flock"}) {
        if (name == QLatin1String(call))
            return true;
    }
    return false;
}

// The removals of a DirectoryHandle of the helper's own at root.
Result serveRemoval(const QString &name, const QByteArray &root, const QByteArray &relative)
{
    Result result;
    DirectoryHandle handle(QFile::decodeName(root));
    if (name == QLatin1String("removeRelative")) {
        int error = 0;
        result.value = int(handle.removeFile(QFile::decodeName(relative), &error));
        // removeFile() reports its error through a parameter; moving it to errno lets the shared
        // line below copy it.
        errno = error;
    } else {
        QString errorText;
        result.value = handle.removeContents(&errorText) ? 0 : -1;
        result.data = errorText.toUtf8();
    }
    result.error = errno;
    return result;
}

} // namespace

Result serve(const QString &name, const QByteArray &first, const QByteArray &second, qint64 number,
             QFSFileEngine *engine)
{
    // Successful calls usually leave errno as it is, so an older error of this thread would
    // otherwise be reported with them.
    errno = 0;
    if (isEngineCall(name))
        return serveOnEngine(name, first, number, engine);
    if (name == QLatin1String("removeRelative") || name == QLatin1String("removeContents"))
        return serveRemoval(name, first, second);
    Result result;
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
        // The requested buffer size is bounded before allocating: 100000 gives 65536 bytes, a
        // negative number gives 0.
        QByteArray target(int(std::clamp<qint64>(number, 0, 65536)), '\0');
        result.value = ::readlink(a, target.data(), size_t(target.size()));
        // readlink() adds no terminator and returns the length, so a 12-byte target yields exactly
        // 12 bytes of data.
        if (result.value >= 0)
            result.data = target.left(int(result.value));
    } else if (name == QLatin1String("fchmodat")) {
        // Of the flags, only AT_SYMLINK_NOFOLLOW is let through; AT_FDCWD resolves a relative path
        // against this process's working directory.
        result.value = ::fchmodat(AT_FDCWD, a, mode_t(SystemCalls::low(number)) & 07777,
                                  int(SystemCalls::high(number)) & AT_SYMLINK_NOFOLLOW);
    } else if (name == QLatin1String("geteuid")) {
        result.value = ::geteuid();
    } else {
        // The value is still -1 from Result's default, so an unknown name reads as a failed call.
        errno = ENOSYS;
    }
    result.error = errno;
    return result;
}

} // namespace SystemCallServer

} // namespace Ombrix
