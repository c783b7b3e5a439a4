// The file system calls of the file utilities without the privileged helper: the fuzz targets never
// run in helper mode, and the helper's client would pull in the whole remote subsystem.
#include "systemcalls.h"

#include "localsystemcalls.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Ombrix {
namespace SystemCalls {

// Passes file system calls straight to the operating system in the calling process. The leading ::
// is essential: inside this namespace an unqualified call would find the wrapper itself and
// recurse. Results and errno come back unchanged from the system. Functions that take a file
// object use its descriptor, and opening goes through LocalSystemCalls.
int lstat(const char *path, struct stat *status)
{
    return ::lstat(path, status);
}

int rename(const char *from, const char *to)
{
    return ::rename(from, to);
}

int unlink(const char *path)
{
    return ::unlink(path);
}

int mkdir(const char *path, mode_t mode)
{
    return ::mkdir(path, mode);
}

int rmdir(const char *path)
{
    return ::rmdir(path);
}

int symlink(const char *target, const char *path)
{
    return ::symlink(target, path);
}

int link(const char *from, const char *to)
{
    return ::link(from, to);
}

ssize_t readlink(const char *path, char *buffer, size_t size)
{
    // The system call adds no terminating NUL, so callers have to use the returned length.
    return ::readlink(path, buffer, size);
}

int stat(const char *path, struct stat *status)
{
    return ::stat(path, status);
}

int fchmodat(const char *path, mode_t mode, int flags)
{
    // AT_FDCWD makes a relative path start at the current directory.
    return ::fchmodat(AT_FDCWD, path, mode, flags);
}

uid_t geteuid()
{
    return ::geteuid();
}

bool isServedByHelper()
{
    return false;
}

bool removeRelative(const QString &, const QString &, int *, int *)
{
    // Reports failure without touching the output pointers.
    return false;
}

bool removeContents(const QString &, bool *, QString *)
{
    return false;
}

int openFlags(QIODevice::OpenMode mode)
{
    return LocalSystemCalls::openFlags(mode);
}

bool openFile(QFile *file, QIODevice::OpenMode mode, mode_t permissions, int extraFlags)
{
    // The mode is translated first and the extra flags are added to it.
    return LocalSystemCalls::openFile(file, mode, permissions, openFlags(mode) | extraFlags);
}

int fstat(QFileDevice *file, struct stat *status)
{
    // A file that isn't open has the handle -1, so the call fails with EBADF.
    return ::fstat(file->handle(), status);
}

int fchown(QFileDevice *file, uid_t owner, gid_t group)
{
    return ::fchown(file->handle(), owner, group);
}

int fchmod(QFileDevice *file, mode_t mode)
{
    return ::fchmod(file->handle(), mode);
}

int fsync(QFileDevice *file)
{
    return ::fsync(file->handle());
}

int flock(QFileDevice *file, int operation)
{
    return ::flock(file->handle(), operation);
}

} // namespace SystemCalls
} // namespace Ombrix
