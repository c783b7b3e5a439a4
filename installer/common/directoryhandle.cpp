/*
 * Removes files and whole trees relative to an open directory descriptor, one path part at a time,
 * so that a link below that directory is not followed. The constructor picks one of two modes: the
 * handle holds a descriptor and makes the system calls itself, or holds a path and passes removals
 * to the helper through SystemCalls. removeFile() and makeWritable() reach the parent directory
 * through parentOf(), which keeps the walked descriptors for the next call, while removeContents()
 * drops them and empties the tree recursively. The destructor gives back the modes it noted before
 * it closes the descriptors.
 */
#include "directoryhandle.h"

#include "systemcalls.h"

#include <QFile>

#include <vector>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

bool readNames(int descriptor, std::vector<QByteArray> *names)
{
    DIR *directory = ::fdopendir(descriptor);
    if (!directory) {
        // close() may overwrite errno, and the caller reports why fdopendir() failed.
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return false;
    }
    // readdir() returns null both at the end and on failure; only errno tells them apart, so it is
    // cleared before each call.
    forever {
        errno = 0;
        const dirent *entry = ::readdir(directory);
        if (!entry)
            break;
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names->emplace_back(entry->d_name);
    }
    // Saved before closedir() can change it; 0 means the end was reached. On failure the names
    // read so far stay in the list.
    const int error = errno;
    ::closedir(directory);
    errno = error;
    return error == 0;
}

namespace {

int openDirectoryAt(int parent, const QByteArray &name)
{
    // O_NOFOLLOW guards the last component only, so name must be a single part, never "a/b".
    return ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Empties the directory depth first; links and files are unlinked where they are, never followed.
bool emptyDirectory(int parent, const QByteArray &name, const QString &shownPath, QString *errorText)
{
    // An empty name stands for parent itself, duplicated so that closing it here leaves the
    // caller's descriptor open.
    const int descriptor
        = name.isEmpty() ? ::fcntl(parent, F_DUPFD_CLOEXEC, 0) : openDirectoryAt(parent, name);
    // Read completely before anything is removed: removing while reading may skip entries on some
    // file systems.
    std::vector<QByteArray> names;
    if (descriptor >= 0 && name.isEmpty())
        ::lseek(descriptor, 0, SEEK_SET); // a duplicate shares the reading position
    // readNames() closes what it is given, so it gets a duplicate; unlinkat() below still needs
    // descriptor.
    if (descriptor < 0 || !readNames(::dup(descriptor), &names)) {
        *errorText = QStringLiteral("\"%1\": %2").arg(shownPath, systemError(errno));
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    bool complete = true;
    for (const QByteArray &entry : names) {
        // Tried without asking for the type first: a link goes as a link, and a directory answers
        // EISDIR and is emptied below. An entry that is already gone counts as removed.
        if (::unlinkat(descriptor, entry.constData(), 0) == 0)
            continue;
        int error = errno;
        if (error == ENOENT)
            continue;
        const QString shown = shownPath + QLatin1Char('/') + QFile::decodeName(entry);
        QString childError;
        if (error == EISDIR) {
            if (emptyDirectory(descriptor, entry, shown, &childError)
                && ::unlinkat(descriptor, entry.constData(), AT_REMOVEDIR) == 0) {
                continue;
            }
            error = errno;
        }
        // The loop goes on after a failure, but only the first one is reported. childError is
        // filled when something deeper failed; it is empty when the entry itself could not be
        // removed.
        if (complete)
            *errorText = childError.isEmpty() ? QStringLiteral("\"%1\": %2").arg(shown, systemError(error))
                                              : childError;
        complete = false;
    }
    ::close(descriptor);
    return complete;
}

} // namespace

DirectoryHandle::DirectoryHandle(const QString &path)
{
    if (path.isEmpty())
        return;
    // With the helper nothing is opened here, so isOpen() then says only that a path was given.
    if (SystemCalls::isServedByHelper())
        m_servedPath = path;
    else
        m_descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DirectoryHandle::~DirectoryHandle()
{
    for (const QPair<int, mode_t> &directory : qAsConst(m_madeWritable)) {
        ::fchmod(directory.first, directory.second);
        ::close(directory.first);
    }
    closeWalked();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

// Both lists are cleared together, as entry i of one names the descriptor at i in the other.
void DirectoryHandle::closeWalked()
{
    for (int descriptor : qAsConst(m_walked))
        ::close(descriptor);
    m_walked.clear();
    m_walkedNames.clear();
}

// The descriptor of the directory holding the last part; the walk from the last call is reused as
// far as it matches. -1 with failure set when a part on the way is missing or not a directory.
int DirectoryHandle::parentOf(const QStringList &parts, Removal *failure)
{
    // After "a/b/f", a call for "a/c/g" has depth 2 and common 1: "a" is kept, "b" is closed and
    // "c" is opened below "a".
    const int depth = parts.count() - 1;
    int common = 0;
    while (common < depth && common < m_walkedNames.count() && m_walkedNames.at(common) == parts.at(common))
        ++common;
    while (m_walked.count() > common) {
        ::close(m_walked.takeLast());
        m_walkedNames.removeLast();
    }
    for (int i = common; i < depth; ++i) {
        const int parent = m_walked.isEmpty() ? m_descriptor : m_walked.last();
        const int next = openDirectoryAt(parent, QFile::encodeName(parts.at(i)));
        if (next < 0) {
            // A link opened with O_NOFOLLOW fails with ELOOP, or ENOTDIR with O_DIRECTORY.
            *failure = errno == ENOENT                 ? Removal::Missing
                : (errno == ELOOP || errno == ENOTDIR) ? Removal::BehindLink
                                                       : Removal::Failed;
            // The parts opened before the failing one stay listed, a valid start for the next
            // walk.
            return -1;
        }
        m_walked.append(next);
        m_walkedNames.append(parts.at(i));
    }
    // The descriptor stays owned by the handle: callers must not close it, and the next walk may.
    return m_walked.isEmpty() ? m_descriptor : m_walked.last();
}

DirectoryHandle::Removal DirectoryHandle::removeFile(const QString &relativePath, int *error)
{
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // ".." would lead out of the held directory. Empty parts are skipped, so "/a//b" is taken as
    // "a/b" below it.
    if (!isOpen() || parts.isEmpty() || parts.contains(QLatin1String("..")))
        return Removal::Failed;
    if (!m_servedPath.isEmpty()) {
        int removal = int(Removal::Failed);
        int served = 0;
        if (!SystemCalls::removeRelative(m_servedPath, parts.join(QLatin1Char('/')), &removal, &served))
            return Removal::Failed; // the helper went: the caller removes by path
        if (error)
            *error = served;
        return Removal(removal);
    }
    Removal failure = Removal::Failed;
    const int parent = parentOf(parts, &failure);
    // *error is left untouched here, as no removal was tried.
    if (parent < 0)
        return failure;
    if (::unlinkat(parent, QFile::encodeName(parts.last()).constData(), 0) == 0)
        return Removal::Removed;
    if (error)
        *error = errno;
    return errno == ENOENT ? Removal::Missing : errno == EISDIR ? Removal::IsDirectory : Removal::Failed;
}

bool DirectoryHandle::makeWritable(const QString &relativePath, const std::function<bool(mode_t)> &keepMode)
{
    const QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (m_descriptor < 0 || parts.isEmpty() || parts.contains(QLatin1String("..")))
        return false;
    Removal failure = Removal::Failed;
    const int parent = parentOf(parts, &failure);
    // Opened apart from the walked list, so that a later walk does not close it while its mode
    // waits to be given back.
    const int directory = parent < 0 ? -1 : openDirectoryAt(parent, QFile::encodeName(parts.last()));
    if (directory < 0)
        return false;
    // The descriptor is the directory itself: a link put in its place meanwhile gains nothing.
    struct stat status;
    // The order matters: keepMode is asked only once the owner and the missing write bit are
    // confirmed, and before the mode changes. A directory with mode 0555 becomes 0755.
    if (::fstat(directory, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & S_IWUSR)
        || (keepMode && !keepMode(mode_t(status.st_mode & 07777)))
        || ::fchmod(directory, (status.st_mode & 07777) | S_IWUSR) != 0) {
        ::close(directory);
        return false;
    }
    if (keepMode)
        ::close(directory);
    else
        m_madeWritable.append(qMakePair(directory, mode_t(status.st_mode & 07777)));
    return true;
}

bool DirectoryHandle::removeContents(QString *errorText)
{
    if (!isOpen()) {
        *errorText = systemError(EBADF);
        return false;
    }
    if (!m_servedPath.isEmpty()) {
        bool removed = false;
        if (SystemCalls::removeContents(m_servedPath, &removed, errorText))
            return removed;
        *errorText = systemError(EBADF);
        return false;
    }
    // The walked directories are about to be removed; kept open, they would let a later call match
    // their names and work in deleted directories.
    closeWalked();
    return emptyDirectory(m_descriptor, QByteArray(), QStringLiteral("."), errorText);
}

} // namespace Ombrix
