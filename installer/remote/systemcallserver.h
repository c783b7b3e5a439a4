#ifndef OMBRIX_SYSTEMCALLSERVER_H
#define OMBRIX_SYSTEMCALLSERVER_H

#include "systemcalls.h"

#include <QString>

QT_BEGIN_NAMESPACE
class QFSFileEngine;
QT_END_NAMESPACE

namespace Ombrix {

// The helper's side of SystemCalls: makes the file system calls that a client forwards, with the
// same flags as the client would have used locally. Any thread; never throws.
namespace SystemCallServer {

// Makes the named call with the given arguments and answers its result, errno and data (the status
// of lstat, stat and fstat, the target of readlink). The descriptor calls and "open" act on engine,
// the connection's file engine (EBADF without one); an unknown name answers ENOSYS.
SystemCalls::Result serve(const QString &name, const QByteArray &first, const QByteArray &second,
                          qint64 number, QFSFileEngine *engine = nullptr);

} // namespace SystemCallServer

} // namespace Ombrix

#endif // OMBRIX_SYSTEMCALLSERVER_H
