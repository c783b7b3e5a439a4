/*
 * Moves the calling thread between three directories held open as descriptors: the previous one,
 * the target and one directory below it. Each move goes through change(), which records the place
 * reached, so that entering the same place again needs no system call. A negative m_previous marks
 * the object as inactive; enter() then reports success and enterBelow() failure, and neither moves
 * anything.
 */
#include "targetworkingdirectory.h"

#include "errors.h"
#include "globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

Error enterError(const QString &target, const char *context)
{
    return Error(QCoreApplication::translate(context, "Cannot enter directory \"%1\": %2")
                     .arg(target, QString::fromLocal8Bit(strerror(errno))));
}

// The directory at path below the directory open as base, opened one component at a time without
// following a link; -1 where a component is missing, "..", a link or no directory.
int openBelow(int base, const QByteArray &path)
{
    // base belongs to the caller and stays open; each directory opened on the way is closed once
    // the next step has used it. For "a/b", a is opened below base, b below a, then a is closed
    // and b returned.
    int directory = base;
    for (const QByteArray &component : path.split('/')) {
        const int next = component == ".."
            ? -1
            : ::openat(directory, component.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (directory != base)
            ::close(directory);
        if (next < 0)
            return -1;
        struct stat status;
        if (::fstat(next, &status) != 0 || !S_ISDIR(status.st_mode)) {
            ::close(next);
            return -1;
        }
        directory = next;
    }
    return directory;
}

} // namespace

TargetWorkingDirectory::TargetWorkingDirectory(const QString &target, const char *context)
{
    m_targetDescriptor
        = ::open(QFile::encodeName(target).constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_targetDescriptor < 0)
        throw enterError(target, context);

    // Without this, fchdir() would move every thread of the process. If it fails, m_previous stays
    // -1 and the object is inactive.
    static thread_local const bool ownWorkingDirectory = ::unshare(CLONE_FS) == 0;
    if (ownWorkingDirectory)
        m_previous = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_previous >= 0 && !change(m_targetDescriptor, Place::Target)) {
        // Built before the close() calls, which may overwrite errno. The destructor does not run
        // after a throwing constructor, so both descriptors are closed here.
        const Error error = enterError(target, context);
        ::close(m_previous);
        ::close(m_targetDescriptor);
        throw error;
    }
}

TargetWorkingDirectory::~TargetWorkingDirectory()
{
    leave();
    forgetBelow();
    if (m_previous >= 0)
        ::close(m_previous);
    ::close(m_targetDescriptor);
}

void TargetWorkingDirectory::leave()
{
    if (m_previous >= 0 && !change(m_previous, Place::Elsewhere))
        qCWarning(lcInstallerInstallLog) << "Cannot return to the working directory:" << strerror(errno);
}

bool TargetWorkingDirectory::enter()
{
    return m_previous < 0 || change(m_targetDescriptor, Place::Target);
}

bool TargetWorkingDirectory::enterBelow(const QByteArray &path)
{
    if (m_previous < 0 || path.isEmpty())
        return false;
    // After a failed open m_below is -1, so the same path is tried afresh next time.
    if (m_below < 0 || path != m_belowPath) {
        forgetBelow();
        m_below = openBelow(m_targetDescriptor, path);
        if (m_below < 0)
            return false;
        m_belowPath = path;
    }
    return change(m_below, Place::Below);
}

void TargetWorkingDirectory::forgetBelow()
{
    if (m_below < 0)
        return;
    ::close(m_below);
    m_below = -1;
    m_belowPath.clear();
    // It stays the working directory until the next change, no longer known as such.
    if (m_place == Place::Below)
        m_place = Place::Elsewhere;
}

bool TargetWorkingDirectory::change(int descriptor, Place place)
{
    // Elsewhere can stand for different directories, so it never proves that the thread is already
    // in the right one.
    if (m_place == place && place != Place::Elsewhere)
        return true;
    if (::fchdir(descriptor) != 0)
        return false;
    m_place = place;
    return true;
}

} // namespace Ombrix
