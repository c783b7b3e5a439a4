/*
 * Turns Qt open modes into open(2) flags and back, and opens files so that a link as the last path
 * component or a file that is not regular is refused. openFile() goes through openRegular(), which
 * checks the opened descriptor, and then hands that descriptor to the QFile. Failures come back as
 * false or -1 with the cause in errno.
 */
#include "localsystemcalls.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace LocalSystemCalls {

int openFlags(QIODevice::OpenMode mode)
{
    int flags = O_CLOEXEC | O_NOFOLLOW;
    // ReadWrite is both bits, so it is tested before WriteOnly, which it contains.
    if (mode.testFlag(QIODevice::ReadWrite))
        flags |= O_RDWR;
    else if (mode.testFlag(QIODevice::WriteOnly))
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (mode.testFlag(QIODevice::WriteOnly) && !mode.testFlag(QIODevice::ExistingOnly))
        flags |= O_CREAT;
    // As QFile does: writing alone starts an empty file unless it appends or must be new.
    const bool writeOnly = mode.testFlag(QIODevice::WriteOnly) && !mode.testFlag(QIODevice::ReadOnly);
    if (mode.testFlag(QIODevice::Append))
        flags |= O_APPEND;
    else if (mode.testFlag(QIODevice::Truncate) || (writeOnly && !mode.testFlag(QIODevice::NewOnly)))
        flags |= O_TRUNC;
    if (mode.testFlag(QIODevice::NewOnly))
        flags |= O_EXCL;
    return flags;
}

QIODevice::OpenMode openMode(int flags)
{
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if ((flags & O_ACCMODE) == O_WRONLY)
        mode = QIODevice::WriteOnly;
    else if ((flags & O_ACCMODE) == O_RDWR)
        mode = QIODevice::ReadWrite;
    if (flags & O_APPEND)
        mode |= QIODevice::Append;
    return mode;
}

int openRegular(const char *path, int flags, mode_t permissions)
{
    const int descriptor = ::open(path, flags | O_NOFOLLOW | O_CLOEXEC, permissions & 07777);
    if (descriptor < 0)
        return -1;
    struct stat status;
    // The check looks at the open descriptor and not at the path, so it concerns the very file
    // that is returned.
    const bool known = ::fstat(descriptor, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        const int error = known ? EPERM : errno;
        ::close(descriptor);
        // close() may overwrite errno, so the cause is put back afterwards.
        errno = error;
        return -1;
    }
    return descriptor;
}

bool openFile(QFile *file, QIODevice::OpenMode mode, mode_t permissions, int flags)
{
    const int descriptor = openRegular(QFile::encodeName(file->fileName()).constData(), flags, permissions);
    if (descriptor < 0)
        return false;
    if (!file->open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        errno = EBADF;
        return false;
    }
    return true;
}

} // namespace LocalSystemCalls

} // namespace Ombrix
