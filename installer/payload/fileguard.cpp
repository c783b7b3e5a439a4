#include "fileguard.h"

#include <QEventLoop>
#include <QTimer>

namespace Ombrix {

namespace {
const int RetryInterval = 100; // ms
} // namespace

Q_GLOBAL_STATIC(FileGuard, globalFileGuard)

FileGuard::FileGuard() = default;

FileGuard::~FileGuard() = default;

FileGuard *FileGuard::globalObject()
{
    if (globalFileGuard.isDestroyed())
        return nullptr;
    return globalFileGuard();
}

bool FileGuard::tryLock(const QString &path)
{
    if (path.isEmpty())
        return false;
    QMutexLocker locker(&m_mutex);
    if (m_paths.contains(path))
        return false;
    m_paths.insert(path);
    return true;
}

void FileGuard::release(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    m_paths.remove(path);
}

FileGuardLocker::FileGuardLocker(const QString &path, FileGuard *guard)
    : m_path(path)
    , m_guard(guard)
{
    if (m_guard->tryLock(m_path))
        return;

    QEventLoop loop;
    QTimer timer;
    timer.setInterval(RetryInterval);
    QObject::connect(&timer, &QTimer::timeout, &loop, [this, &loop] {
        if (m_guard->tryLock(m_path))
            loop.quit();
    });
    timer.start();
    loop.exec();
}

FileGuardLocker::~FileGuardLocker()
{
    m_guard->release(m_path);
}

} // namespace Ombrix
