#ifndef OMBRIX_SYSTEMCALLS_H
#define OMBRIX_SYSTEMCALLS_H

#include <QByteArray>
#include <QIODevice>

#include <sys/stat.h>
#include <sys/types.h>

QT_BEGIN_NAMESPACE
class QFile;
class QFileDevice;
QT_END_NAMESPACE

namespace Ombrix {

// The file system calls that the file utilities and operations make by name, with the results and
// errno of the system's own calls. While helper mode is off (or no SystemCallForwarder is registered)
// each is the system call itself; while it is on, the helper makes the same call with the same flags
// (so a link at the last path component is followed or not exactly as locally), over a connection of
// the calling thread's own. A call whose exchange breaks fails with EIO. Any thread; never throws.
namespace SystemCalls {

int lstat(const char *path, struct stat *status);
int rename(const char *from, const char *to);
int unlink(const char *path);
int mkdir(const char *path, mode_t mode);
int rmdir(const char *path);
int symlink(const char *target, const char *path);
int link(const char *from, const char *to);
ssize_t readlink(const char *path, char *buffer, size_t size);
int stat(const char *path, struct stat *status);
int fchmodat(const char *path, mode_t mode, int flags);
// The effective user whose rights the file system calls have: the helper's while it serves them.
uid_t geteuid();

// Opens the named, not yet open file with the open(2) flags that mode stands for plus extraFlags,
// creating it with permissions. A symbolic link at the last path component is never followed
// (O_NOFOLLOW, on the helper's side too), and only a regular file opens (else EPERM). While helper
// mode is on the helper opens it and the file's engine serves it from there; a file whose engine
// cannot reach the helper is opened here (on a descriptor: such a file forgets its name when closed).
// False with errno set when it did not open.
bool openFile(QFile *file, QIODevice::OpenMode mode, mode_t permissions = 0644, int extraFlags = 0);
// The open(2) flags of mode, with O_NOFOLLOW and O_CLOEXEC.
int openFlags(QIODevice::OpenMode mode);

// Calls on an open file's descriptor: on this process's descriptor when the file has one, else on
// the helper's for a file its engine serves (EBADF for a file neither has).
int fstat(QFileDevice *file, struct stat *status);
int fchown(QFileDevice *file, uid_t owner, gid_t group);
int fchmod(QFileDevice *file, mode_t mode);
int fsync(QFileDevice *file);
// In the helper a lock request never waits (LOCK_NB is added): its connection serves nothing else.
int flock(QFileDevice *file, int operation);

// The removals of DirectoryHandle made by the helper's own handle of the directory at root, so that
// the walk below it runs there without following a link. False when the helper does not serve the
// file system calls now. removeRelative answers the removal (a DirectoryHandle::Removal) and its
// errno; removeContents whether all went, else the text of the first failure.
bool removeRelative(const QString &root, const QString &relative, int *removal, int *error);
bool removeContents(const QString &root, bool *removed, QString *errorText);
// Whether the helper serves the file system calls now.
bool isServedByHelper();

// What a call made elsewhere answers: its result, errno and data (the status of lstat, stat and
// fstat, the target of readlink).
struct Result
{
    qint64 value = -1;
    qint32 error = 0;
    QByteArray data;
};

// Two 32-bit values in the one number a call carries.
inline qint64 pack(quint32 low, quint32 high)
{
    return qint64((quint64(high) << 32) | low);
}
inline quint32 low(qint64 number)
{
    return quint32(quint64(number) & 0xffffffffu);
}
inline quint32 high(qint64 number)
{
    return quint32(quint64(number) >> 32);
}

} // namespace SystemCalls

} // namespace Ombrix

#endif // OMBRIX_SYSTEMCALLS_H
