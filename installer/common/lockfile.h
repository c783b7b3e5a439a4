#ifndef OMBRIX_LOCKFILE_H
#define OMBRIX_LOCKFILE_H

#include <QCoreApplication>
#include <QFile>
#include <QString>

namespace ZelUpdater {

// An exclusive advisory lock on a file that holds the owner's process id. The file often lives in a
// shared directory: it is never opened through a symbolic link and must be a regular file of the
// calling user (while the privileged helper serves the file system calls: of the helper, which then
// opens, checks and locks the file on its side). The file stays when the lock is released, so every
// process locks the same file. A file of another user at the name (root starting the user's program
// leaves one) is replaced when it lies in a directory of the caller's own that nobody else may write.
// Excludes other processes, not other threads. Never throws: failures return false with errorString().
class LockFile
{
    Q_DECLARE_TR_FUNCTIONS(LockFile)

public:
    explicit LockFile(const QString &path);
    ~LockFile(); // lets a held lock go

    // True when the lock is held, also when it was held already.
    bool lock();
    // True when the lock was released or was not held.
    bool unlock();

    QString errorString() const { return m_errorString; }
    // True when the last lock() failed only because another process holds the lock.
    bool isHeldElsewhere() const { return m_heldElsewhere; }
    // True when the last lock() made or opened the file but could not write the process id into it.
    bool isPidUnwritten() const { return m_pidUnwritten; }

private:
    Q_DISABLE_COPY(LockFile)

    enum Failure { CreateFailed, WritePidFailed, ObtainFailed, ReleaseFailed };
    QString message(Failure failure, int errorNumber) const;
    // Sets the message, closes the file and returns false.
    bool failLocking(Failure failure, int errorNumber);
    // Opens the file, creating it when missing; false with errno set when it cannot be opened or is
    // not the caller's own (EPERM).
    bool openOwnFile();
    // Replaces another user's file at the name by the caller's own; false when it may not.
    bool replaceForeignFile();

    QString m_errorString;
    const QString m_fileName;
    QFile m_file;
    bool m_locked = false;
    bool m_heldElsewhere = false;
    bool m_pidUnwritten = false;
};

} // namespace ZelUpdater

#endif // OMBRIX_LOCKFILE_H
