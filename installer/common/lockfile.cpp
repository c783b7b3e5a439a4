#include "lockfile.h"

#include "systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZelUpdater {

LockFile::LockFile(const QString &path)
    : m_fileName(path)
    , m_file(path)
{ }

LockFile::~LockFile() = default; // closing the file drops a lock taken through it

QString LockFile::message(Failure failure, int errorNumber) const
{
    QString text;
    switch (failure) {
    case CreateFailed:
        text = tr("Cannot create lock file \"%1\": %2");
        break;
    case WritePidFailed:
        text = tr("Cannot write PID to lock file \"%1\": %2");
        break;
    case ObtainFailed:
        text = tr("Cannot obtain the lock for file \"%1\": %2");
        break;
    case ReleaseFailed:
        text = tr("Cannot release the lock for file \"%1\": %2");
        break;
    }
    return text.arg(QDir::toNativeSeparators(m_fileName), QString::fromLocal8Bit(std::strerror(errorNumber)));
}

bool LockFile::failLocking(Failure failure, int errorNumber)
{
    m_errorString = message(failure, errorNumber);
    m_file.close(); // also drops a lock taken through it
    return false;
}

bool LockFile::openOwnFile()
{
    // The lock file sits in a directory others can write to under a name anyone can predict: a
    // planted link must not redirect the write below (the file is never opened through one), and a
    // foreign file must not be trusted (one that is not regular is refused with EPERM). A file
    // opened on a descriptor no longer knows its name once closed: it is named again each time.
    m_file.setFileName(m_fileName);
    if (!Ombrix::SystemCalls::openFile(&m_file, QIODevice::ReadWrite | QIODevice::Unbuffered, 0600,
                                       O_NONBLOCK))
        return false;
    struct stat status;
    int error = 0;
    if (Ombrix::SystemCalls::fstat(&m_file, &status) != 0)
        error = errno;
    else if (status.st_uid != Ombrix::SystemCalls::geteuid())
        error = EPERM;
    if (error == 0)
        return true;
    m_file.close();
    errno = error;
    return false;
}

bool LockFile::replaceForeignFile()
{
    // Only in a directory of the caller's own that no one else may write: a file of another user
    // there was left by the administrator (starting the caller's program as root), and holding on to
    // it would leave the caller without a lock for good. The helper's files are its own business.
    if (Ombrix::SystemCalls::isServedByHelper())
        return false;
    const QFileInfo info(m_fileName);
    const int directory
        = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return false;
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat status;
    bool opened = false;
    // Processes that replace the file take turns by a lock on the directory: each removes only a
    // foreign file, so none removes a file another one has just created. Others never remove it.
    if (::fstat(directory, &status) == 0 && status.st_uid == ::geteuid()
        && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ::flock(directory, LOCK_EX) == 0) {
        if (::fstatat(directory, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_uid != ::geteuid()) {
            ::unlinkat(directory, name.constData(), 0);
        }
        opened = openOwnFile();
    }
    ::close(directory); // also lets the directory's lock go
    return opened;
}

bool LockFile::lock()
{
    if (m_locked)
        return true;
    m_errorString.clear();
    m_heldElsewhere = false;
    m_pidUnwritten = false;

    if (!openOwnFile()) {
        const int error = errno;
        if ((error != EACCES && error != EPERM) || !replaceForeignFile())
            return failLocking(CreateFailed, error);
    }

    if (Ombrix::SystemCalls::flock(&m_file, LOCK_EX | LOCK_NB) != 0) {
        m_heldElsewhere = errno == EWOULDBLOCK;
        return failLocking(ObtainFailed, errno);
    }

    // Only the holder may touch the contents: replace them with this process's id.
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    errno = 0;
    if (!m_file.resize(0) || !m_file.seek(0) || m_file.write(pid) != pid.size()) {
        m_pidUnwritten = true;
        return failLocking(WritePidFailed, errno != 0 ? errno : EIO);
    }

    m_locked = true;
    return true;
}

bool LockFile::unlock()
{
    m_errorString.clear();
    if (!m_locked)
        return true;

    if (Ombrix::SystemCalls::flock(&m_file, LOCK_UN | LOCK_NB) != 0) {
        m_errorString = message(ReleaseFailed, errno);
        return false;
    }
    // The file stays: deleting it would let a waiting process lock the orphaned file while another
    // one creates and locks a new file under the same name.
    m_file.close();
    m_locked = false;
    return true;
}

} // namespace ZelUpdater
