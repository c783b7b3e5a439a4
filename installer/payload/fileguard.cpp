/*
 * Keeps two writers in the process off the same path: a locker puts the path into a shared,
 * mutex-guarded set, polling until it can, and takes it out when destroyed.
 */
#include "fileguard.h"

#include <QEventLoop>
#include <QThread>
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
    // The test and the insertion share one lock, so only one of two threads asking for the same
    // path gets it.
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
    while (!m_guard->tryLock(m_path)) {
        QEventLoop loop;
        // quit() makes exec() return 0, so a normal wait skips the sleep below.
        QTimer::singleShot(RetryInterval, &loop, &QEventLoop::quit);
        // While the thread is quitting its event loops return at once; wait without them then.
        if (loop.exec() != 0)
            QThread::msleep(RetryInterval);
    }
}

FileGuardLocker::~FileGuardLocker()
{
    m_guard->release(m_path);
}

} // namespace Ombrix
