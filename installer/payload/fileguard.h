#ifndef OMBRIX_FILEGUARD_H
#define OMBRIX_FILEGUARD_H

#include <QMutex>
#include <QSet>
#include <QString>

namespace Ombrix {

// The process-wide register of the paths being written right now. Paths are compared exactly, case
// included. Safe to use from any thread; reports through its results and never throws.
class FileGuard
{
public:
    FileGuard();
    ~FileGuard();

    // Null once the process's final teardown has destroyed the register.
    static FileGuard *globalObject();

    bool tryLock(const QString &path);
    void release(const QString &path);

private:
    Q_DISABLE_COPY(FileGuard)

    QMutex m_mutex;
    QSet<QString> m_paths;
};

// Reserves one path in a guard for the lifetime of the locker. The constructor returns only once the
// path is reserved: while another writer holds it, the calling thread waits in a local event loop
// (handling its own events) and tries again every 100 ms, without a time limit.
class FileGuardLocker
{
public:
    FileGuardLocker(const QString &path, FileGuard *guard);
    ~FileGuardLocker();

private:
    Q_DISABLE_COPY(FileGuardLocker)

    const QString m_path;
    FileGuard *const m_guard;
};

} // namespace Ombrix

#endif // OMBRIX_FILEGUARD_H
