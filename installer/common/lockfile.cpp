#include "lockfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZelUpdater {

LockFile::LockFile(const QString &path)
    : m_fileName(path)
{ }

LockFile::~LockFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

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
    if (m_descriptor >= 0) {
        ::close(m_descriptor); // also drops a lock taken through this descriptor
        m_descriptor = -1;
    }
    return false;
}

bool LockFile::lock()
{
    if (m_locked)
        return true;
    m_errorString.clear();

    // The lock file sits in a directory others can write to under a name anyone can predict: a
    // planted link must not redirect the write below, and a foreign file must not be trusted. The name
    // is encoded as the file system expects: a Latin-1 form would miss directories such as a cache
    // below a home directory with non-Latin-1 characters.
    m_descriptor = ::open(QFile::encodeName(m_fileName).constData(),
                          O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_descriptor < 0)
        return failLocking(CreateFailed, errno);

    struct stat status;
    if (::fstat(m_descriptor, &status) != 0)
        return failLocking(CreateFailed, errno);
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return failLocking(CreateFailed, EPERM);

    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0)
        return failLocking(ObtainFailed, errno);

    // Only the holder may touch the contents: replace them with this process's id.
    if (::ftruncate(m_descriptor, 0) != 0)
        return failLocking(WritePidFailed, errno);
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    qint64 written = 0;
    while (written < pid.size()) {
        const ssize_t n
            = ::pwrite(m_descriptor, pid.constData() + written, size_t(pid.size() - written), off_t(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failLocking(WritePidFailed, n < 0 ? errno : EIO);
        written += n;
    }

    m_locked = true;
    return true;
}

bool LockFile::unlock()
{
    m_errorString.clear();
    if (!m_locked)
        return true;

    if (::flock(m_descriptor, LOCK_UN | LOCK_NB) != 0) {
        m_errorString = message(ReleaseFailed, errno);
        return false;
    }
    // The file stays: deleting it would let a waiting process lock the orphaned file while another
    // one creates and locks a new file under the same name.
    ::close(m_descriptor);
    m_descriptor = -1;
    m_locked = false;
    return true;
}

} // namespace ZelUpdater
