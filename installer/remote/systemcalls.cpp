#include "systemcalls.h"

#include "remoteclient.h"
#include "remoteobject.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace Ombrix {

namespace SystemCalls {

namespace {

// One connection to the helper for one call, on a file engine that serves no file.
class Caller : public RemoteObject
{
public:
    Caller()
        : RemoteObject(QLatin1String(Protocol::QAbstractFileEngine))
    { }
    ~Caller() override = default;

    // False when the helper cannot be reached: the caller then makes the call itself.
    bool call(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
              Result *result)
    {
        if (!connectToServer())
            return false;
        try {
            const auto reply = callRemoteMethod<QPair<QPair<qint64, qint32>, QByteArray>>(
                QLatin1String(Protocol::QAbstractFileEngineSystemCall), QString::fromLatin1(name), first,
                second, number);
            result->value = reply.first.first;
            result->error = reply.first.second;
            result->data = reply.second;
        } catch (const Error &) {
            result->value = -1;
            result->error = EIO;
        }
        return true;
    }
};

// Makes the call through the helper while it is active; false when it must be made locally.
bool forward(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
             Result *result)
{
    if (!RemoteClient::isHelperActive())
        return false;
    Caller caller;
    if (!caller.call(name, first, second, number, result))
        return false;
    errno = result->error;
    return true;
}

} // namespace

int lstat(const char *path, struct stat *status)
{
    Result result;
    if (!forward("lstat", path, QByteArray(), 0, &result))
        return ::lstat(path, status);
    if (result.value == 0 && result.data.size() != int(sizeof(struct stat))) {
        errno = EIO;
        return -1;
    }
    if (result.value == 0)
        std::memcpy(status, result.data.constData(), sizeof(struct stat));
    return int(result.value);
}

int rename(const char *from, const char *to)
{
    Result result;
    return forward("rename", from, to, 0, &result) ? int(result.value) : std::rename(from, to);
}

int unlink(const char *path)
{
    Result result;
    return forward("unlink", path, QByteArray(), 0, &result) ? int(result.value) : ::unlink(path);
}

int mkdir(const char *path, mode_t mode)
{
    Result result;
    return forward("mkdir", path, QByteArray(), mode, &result) ? int(result.value) : ::mkdir(path, mode);
}

int rmdir(const char *path)
{
    Result result;
    return forward("rmdir", path, QByteArray(), 0, &result) ? int(result.value) : ::rmdir(path);
}

int symlink(const char *target, const char *path)
{
    Result result;
    return forward("symlink", target, path, 0, &result) ? int(result.value) : ::symlink(target, path);
}

int link(const char *from, const char *to)
{
    Result result;
    return forward("link", from, to, 0, &result) ? int(result.value) : ::link(from, to);
}

ssize_t readlink(const char *path, char *buffer, size_t size)
{
    Result result;
    if (!forward("readlink", path, QByteArray(), qint64(size), &result))
        return ::readlink(path, buffer, size);
    if (result.value < 0)
        return -1;
    const size_t count = std::min({size, size_t(result.value), size_t(result.data.size())});
    std::memcpy(buffer, result.data.constData(), count);
    return ssize_t(count);
}

Result serve(const QString &name, const QByteArray &first, const QByteArray &second, qint64 number)
{
    Result result;
    errno = 0;
    const char *a = first.constData();
    const char *b = second.constData();
    if (name == QLatin1String("lstat")) {
        struct stat status
        {
        };
        result.value = ::lstat(a, &status);
        if (result.value == 0)
            result.data = QByteArray(reinterpret_cast<const char *>(&status), int(sizeof status));
    } else if (name == QLatin1String("rename")) {
        result.value = std::rename(a, b);
    } else if (name == QLatin1String("unlink")) {
        result.value = ::unlink(a);
    } else if (name == QLatin1String("mkdir")) {
        result.value = ::mkdir(a, mode_t(number) & 07777);
    } else if (name == QLatin1String("rmdir")) {
        result.value = ::rmdir(a);
    } else if (name == QLatin1String("symlink")) {
        result.value = ::symlink(a, b);
    } else if (name == QLatin1String("link")) {
        result.value = ::link(a, b);
    } else if (name == QLatin1String("readlink")) {
        QByteArray target(int(std::clamp<qint64>(number, 0, 65536)), '\0');
        result.value = ::readlink(a, target.data(), size_t(target.size()));
        if (result.value >= 0)
            result.data = target.left(int(result.value));
    } else {
        errno = ENOSYS;
    }
    result.error = errno;
    return result;
}

} // namespace SystemCalls

} // namespace Ombrix
