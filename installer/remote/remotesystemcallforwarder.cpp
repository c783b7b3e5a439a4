#include "remotesystemcallforwarder.h"

#include "remoteclient.h"
#include "remotefileengine.h"

#include <QFile>

#include <private/qfiledevice_p.h>

#include <cerrno>

namespace Ombrix {

namespace {

// Reaches the engine of a file object, which Qt keeps to itself: an explicit instantiation may name
// a member that is not accessible, and hands the pointer to it out through a friend function.
using EnginePointer = std::unique_ptr<QAbstractFileEngine> QFileDevicePrivate::*;
struct EngineMember
{
    friend EnginePointer enginePointer(EngineMember);
};
template<EnginePointer Member>
struct EngineMemberOf
{
    friend EnginePointer enginePointer(EngineMember) { return Member; }
};
template struct EngineMemberOf<&QFileDevicePrivate::fileEngine>;

// The engine that serves file, when the file has made one and it is one of the helper's.
RemoteFileEngine *remoteEngine(QFileDevice *file)
{
    auto *d = reinterpret_cast<QFileDevicePrivate *>(QObjectPrivate::get(file));
    return dynamic_cast<RemoteFileEngine *>((d->*enginePointer(EngineMember())).get());
}

} // namespace

RemoteSystemCallForwarder *RemoteSystemCallForwarder::instance()
{
    // Never destroyed: a call from another thread may still arrive while the process exits.
    static auto *const forwarder = new RemoteSystemCallForwarder;
    return forwarder;
}

bool RemoteSystemCallForwarder::isActive() const
{
    return RemoteClient::isHelperActive();
}

bool RemoteSystemCallForwarder::forward(const char *name, const QByteArray &first, const QByteArray &second,
                                        qint64 number, SystemCalls::Result *result)
{
    if (!RemoteClient::isHelperActive())
        return false;
    RemoteFileEngine caller;
    return caller.systemCall(name, first, second, number, result);
}

bool RemoteSystemCallForwarder::forwardOnFile(QFileDevice *file, const char *name, qint64 number,
                                              SystemCalls::Result *result)
{
    RemoteFileEngine *engine = remoteEngine(file);
    return engine && engine->systemCall(name, QByteArray(), QByteArray(), number, result);
}

bool RemoteSystemCallForwarder::openFile(QFile *file, QIODevice::OpenMode mode, int flags, mode_t permissions,
                                         bool *opened)
{
    if (!RemoteClient::isHelperActive())
        return false;
    RemoteFileEngine *engine = nullptr;
    {
        // The file gets the helper's engine even where no handler is registered for the run.
        const RemoteFileEngineHandler handler;
        file->setFileName(file->fileName());
        file->exists(); // makes the engine
        engine = remoteEngine(file);
    }
    if (!engine || !engine->isConnectedToServer())
        return false;
    engine->setOpenFlags(flags, permissions);
    *opened = file->open(mode);
    if (!*opened)
        errno = engine->openError();
    return true;
}

} // namespace Ombrix
