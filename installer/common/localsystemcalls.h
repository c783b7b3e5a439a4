#ifndef OMBRIX_LOCALSYSTEMCALLS_H
#define OMBRIX_LOCALSYSTEMCALLS_H

#include <QIODevice>

#include <sys/types.h>

QT_BEGIN_NAMESPACE
class QFile;
QT_END_NAMESPACE

namespace Ombrix {

// The parts of the file system calls that are the same in this process and in the helper: how a
// file is opened without following a link, and which open(2) flags an open mode stands for. Any
// thread; never throws.
namespace LocalSystemCalls {

// The open(2) flags of mode (as QFile opens), with O_NOFOLLOW and O_CLOEXEC.
int openFlags(QIODevice::OpenMode mode);
// The open mode that flags stand for.
QIODevice::OpenMode openMode(int flags);
// A descriptor of the regular file at path, opened with flags plus O_NOFOLLOW and O_CLOEXEC; -1 with
// errno set otherwise (EPERM for a file that is not regular).
int openRegular(const char *path, int flags, mode_t permissions);
// Opens file on a descriptor of openRegular; false with errno set when it did not open.
bool openFile(QFile *file, QIODevice::OpenMode mode, mode_t permissions, int flags);

} // namespace LocalSystemCalls

} // namespace Ombrix

#endif // OMBRIX_LOCALSYSTEMCALLS_H
