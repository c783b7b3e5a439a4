#ifndef OMBRIX_SYSTEMCALLFORWARDER_H
#define OMBRIX_SYSTEMCALLFORWARDER_H

#include "systemcalls.h"

namespace Ombrix {

// Where SystemCalls sends a file system call that this process must not make itself: to the
// privileged helper while helper mode is on. The helper's client implements it and registers one
// forwarder for the process when it is created; while none is registered, or while the registered
// one is not active, every call is made locally. The registry does not own the forwarder, which must
// outlive every call. Called from any thread, each call over a connection of the calling thread's
// own; never throws (a broken exchange answers -1 with EIO).
class SystemCallForwarder
{
public:
    virtual ~SystemCallForwarder();

    static void setForwarder(SystemCallForwarder *forwarder);
    // The registered forwarder, or null. One atomic load: cheap enough for every file call.
    static SystemCallForwarder *forwarder();
    // The registered forwarder while it is active, else null.
    static SystemCallForwarder *activeForwarder();

    // Whether calls go to the helper now.
    virtual bool isActive() const = 0;
    // Makes the named call (see SystemCallServer) with its arguments in the helper; false when it
    // could not be sent there and must be made here.
    virtual bool forward(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
                         SystemCalls::Result *result)
        = 0;
    // Makes the named descriptor call on the helper's descriptor of file; false when the helper
    // serves no descriptor of it.
    virtual bool forwardOnFile(QFileDevice *file, const char *name, qint64 number,
                               SystemCalls::Result *result)
        = 0;
    // Opens file in the helper with the open(2) flags and permissions, its engine serving it from
    // there: true with *opened set (errno set when it did not open) when the helper took the open,
    // false when it must be opened here.
    virtual bool openFile(QFile *file, QIODevice::OpenMode mode, int flags, mode_t permissions, bool *opened)
        = 0;
};

} // namespace Ombrix

#endif // OMBRIX_SYSTEMCALLFORWARDER_H
