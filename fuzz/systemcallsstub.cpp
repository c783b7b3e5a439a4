// The file system calls of the file utilities without the privileged helper: the fuzz targets never
// run in helper mode, and the helper's client would pull in the whole remote subsystem.
#include "systemcalls.h"

#include <cstdio>
#include <unistd.h>

namespace Ombrix {
namespace SystemCalls {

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
    return ::readlink(path, buffer, size);
}

} // namespace SystemCalls
} // namespace Ombrix
