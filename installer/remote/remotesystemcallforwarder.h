#ifndef OMBRIX_REMOTESYSTEMCALLFORWARDER_H
#define OMBRIX_REMOTESYSTEMCALLFORWARDER_H

#include "systemcallforwarder.h"

namespace Ombrix {

// Sends the file system calls of SystemCalls to the privileged helper while helper mode is on: each
// path call over a RemoteFileEngine of its own that serves no file, each descriptor call over the
// engine that serves the file. The helper's client registers the one instance when it is created.
// Keeps no state; any thread; never throws (a broken exchange answers -1 with EIO).
class RemoteSystemCallForwarder : public SystemCallForwarder
{
public:
    // The process's instance, never destroyed.
    static RemoteSystemCallForwarder *instance();

    bool isActive() const override;
    bool forward(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
                 SystemCalls::Result *result) override;
    bool forwardOnFile(QFileDevice *file, const char *name, qint64 number,
                       SystemCalls::Result *result) override;
    bool openFile(QFile *file, QIODevice::OpenMode mode, int flags, mode_t permissions,
                  bool *opened) override;
};

} // namespace Ombrix

#endif // OMBRIX_REMOTESYSTEMCALLFORWARDER_H
