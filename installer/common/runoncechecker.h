#ifndef OMBRIX_RUNONCECHECKER_H
#define OMBRIX_RUNONCECHECKER_H

#include "lockfile.h"

#include <QFlags>

// Tells whether another instance of this program runs, by a lock file or by the process list. Holds
// the lock from a successful check until it is destroyed. Never throws.
class RunOnceChecker
{
public:
    enum ConditionFlag { ConditionLockFile = 0x1, ConditionProcessList = 0x2 };
    Q_DECLARE_FLAGS(Conditions, ConditionFlag)

    explicit RunOnceChecker(const QString &lockFilePath);
    ~RunOnceChecker();

    // With ConditionProcessList only the process list is asked: whether more than one process runs
    // this program's file. Otherwise ConditionLockFile: whether the lock file cannot be locked.
    bool isRunning(Conditions conditions);
    // Why this instance must not run although the lock file did not show another one: the lock
    // file was made or opened but could not take this process's id (a full disk, say). Empty
    // otherwise, also when the lock file could not be made at all.
    QString lockRefusal() const;

private:
    Q_DISABLE_COPY(RunOnceChecker)

    ZelUpdater::LockFile m_lockFile;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RunOnceChecker::Conditions)

#endif // OMBRIX_RUNONCECHECKER_H
