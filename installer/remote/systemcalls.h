#ifndef OMBRIX_SYSTEMCALLS_H
#define OMBRIX_SYSTEMCALLS_H

#include <QByteArray>

#include <sys/stat.h>
#include <sys/types.h>

namespace Ombrix {

// The file system calls that the file utilities and operations make by name, with the results and
// errno of the system's own calls. While helper mode is off each is the system call itself; while it
// is on, the helper makes the same call with the same flags (so a link at the last path component is
// followed or not exactly as locally), over a connection of the calling thread's own. A call whose
// exchange breaks fails with EIO. Any thread; never throws.
namespace SystemCalls {

int lstat(const char *path, struct stat *status);
int rename(const char *from, const char *to);
int unlink(const char *path);
int mkdir(const char *path, mode_t mode);
int rmdir(const char *path);
int symlink(const char *target, const char *path);
int link(const char *from, const char *to);
ssize_t readlink(const char *path, char *buffer, size_t size);

// The helper's side: makes the named call with the given arguments and answers its result, errno and
// data (the status of lstat, the target of readlink).
struct Result
{
    qint64 value = -1;
    qint32 error = 0;
    QByteArray data;
};
Result serve(const QString &name, const QByteArray &first, const QByteArray &second, qint64 number);

} // namespace SystemCalls

} // namespace Ombrix

#endif // OMBRIX_SYSTEMCALLS_H
