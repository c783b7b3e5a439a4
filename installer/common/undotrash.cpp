#include "undotrash.h"

#include "fileutils.h"
#include "globals.h"
#include "systemcalls.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const char ListName[] = "list";
// A line of the list that notes a directory's mode, "mode <octal mode> <path>", rather than an entry.
const char ModeMark[] = "mode ";
// Entries are spread over this many folders "b<n>" of the trash: removing a directory waits for the
// file system while it holds the lock of the folder it was in, so one folder would take them one at
// a time. As many removals are in flight at once while a trash is emptied.
constexpr int Buckets = 32;
// Directories an undo pass empties, removed this many at a time while it goes on.
constexpr int RemovingThreads = 2;

QString bucketName(int bucket)
{
    return QLatin1Char('b') + QString::number(bucket);
}

// An entry as the list names it: "<n>" in the trash itself or "b<bucket>/<n>" in one of its folders.
bool isEntryName(const QByteArray &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(b[0-9]+/)?[0-9]+$"));
    return pattern.match(QString::fromLatin1(name)).hasMatch();
}

// The number of the entry that a line of the list names; 0 for none.
int entryNumber(const QByteArray &line)
{
    const QByteArray entry = line.left(line.indexOf(' '));
    return isEntryName(entry) ? entry.mid(entry.indexOf('/') + 1).toInt() : 0;
}

// The C library's text for an error number.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString translated(const char *text)
{
    return QCoreApplication::translate("UndoTrash", text);
}

bool renamePath(const QString &from, const QString &to)
{
    return Ombrix::SystemCalls::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData())
        == 0;
}

const QDir::Filters AnyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isDotOrDotDot(const char *name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Whether a directory's link count shows a subdirectory in it: its own entry and "." count two, each
// subdirectory's ".." one more. File systems that do not count (they report one) show none.
bool countsSubdirectory(int descriptor)
{
    struct stat status;
    return ::fstat(descriptor, &status) == 0 && status.st_nlink > 2;
}

// Whether the path is a directory, no link, that holds no entry but the one named (none when the
// name is empty). Reads only as far as its first other entry, in small portions, and not at all when
// the link count shows a subdirectory: the directory an undo step checks may hold thousands of
// entries of other components, and reading the first portion of a large indexed directory sorts a
// whole block of them.
bool holdsOnly(const QString &path, const QByteArray &name = QByteArray())
{
    if (SystemCalls::isServedByHelper()) {
        const QFileInfo info(path);
        if (!info.isDir() || info.isSymLink())
            return false;
        const QStringList entries = QDir(path).entryList(AnyEntry);
        return entries.isEmpty() || entries == QStringList(QFile::decodeName(name));
    }
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    if (countsSubdirectory(descriptor)) {
        ::close(descriptor);
        return false;
    }
    alignas(dirent64) char buffer[512];
    ssize_t size = 0;
    bool only = true;
    while (only && (size = ::getdents64(descriptor, buffer, sizeof buffer)) > 0) {
        for (ssize_t offset = 0; only && offset < size;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + offset);
            only = isDotOrDotDot(entry->d_name) || (!name.isEmpty() && name == entry->d_name);
            offset += entry->d_reclen;
        }
    }
    ::close(descriptor);
    return only && size == 0;
}

// The entries of the directory with whether each is a directory (false where the type is unknown).
std::vector<std::pair<QString, bool>> entriesOf(const QString &directory)
{
    std::vector<std::pair<QString, bool>> entries;
    const int descriptor
        = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *stream = descriptor < 0 ? nullptr : ::fdopendir(descriptor);
    if (!stream) {
        if (descriptor >= 0)
            ::close(descriptor);
        return entries;
    }
    while (const dirent *entry = ::readdir(stream)) {
        if (!isDotOrDotDot(entry->d_name))
            entries.emplace_back(QFile::decodeName(entry->d_name), entry->d_type == DT_DIR);
    }
    ::closedir(stream);
    return entries;
}

// Removes an entry of a folder: a file or an empty directory with one call, a directory with
// content after its entries. A link is removed, never followed. Plain system calls only: a trash
// emptied in the background must not reach for the privileged helper's client, which the ending
// application may be taking down meanwhile.
void removeEntry(const QString &folder, const std::pair<QString, bool> &entry)
{
    const QString path = folder + QLatin1Char('/') + entry.first;
    const QByteArray name = QFile::encodeName(path);
    const bool removed = entry.second ? ::rmdir(name.constData()) == 0 : ::unlink(name.constData()) == 0;
    if (removed || (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST))
        return;
    for (const std::pair<QString, bool> &inner : entriesOf(path))
        removeEntry(path, inner);
    ::rmdir(name.constData());
}

// A removal waits on the device (a file system that discards freed blocks waits for each discard)
// far longer than on the processor, and the device serves many at once: the folders of the trash
// are emptied on as many threads, each taking the next folder.
void removeEntries(const QString &trash, const std::vector<std::pair<QString, bool>> &entries)
{
    std::atomic<size_t> next {0};
    const auto removeNext = [&trash, &entries, &next] {
        for (size_t i = next++; i < entries.size(); i = next++)
            removeEntry(trash, entries[i]);
    };
    std::vector<std::thread> threads;
    const size_t count = std::min<size_t>(entries.size(), Buckets);
    for (size_t i = 1; i < count; ++i)
        threads.emplace_back(removeNext);
    removeNext();
    for (std::thread &thread : threads)
        thread.join();
}

// Removes the trash on this process's own, with its entries.
void removeLocally(const QString &directory)
{
    removeEntries(directory, entriesOf(directory));
    ::rmdir(QFile::encodeName(directory).constData());
}

// Whether the path is a directory itself, not a link to one.
bool isFolder(const QString &path)
{
    struct stat status;
    return SystemCalls::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether an entry of the trash may go back: it lies in the trash itself or in one of its folders,
// which is no link, and it is a file, a directory or a link (moved as it is, never followed).
bool isRestorableEntry(const QString &trash, const QString &entry)
{
    const QString folder = QFileInfo(entry).path();
    if (folder != trash && !isFolder(folder))
        return false;
    struct stat status;
    return SystemCalls::lstat(QFile::encodeName(entry).constData(), &status) == 0
        && (S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) || S_ISLNK(status.st_mode));
}

// Copies the content of one open file into another, then gives the copy the source's permissions
// (and owner, for an administrator) and syncs it.
bool copyContent(QFile *source, QFile *copy, const struct stat &status)
{
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 read = source->read(buffer.data(), buffer.size());
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (copy->write(buffer.constData(), read) != read)
            return false;
    }
    if (!copy->flush())
        return false;
    if (SystemCalls::geteuid() == 0 && SystemCalls::fchown(copy, status.st_uid, status.st_gid) != 0)
        return false;
    return SystemCalls::fchmod(copy, status.st_mode & 07777) == 0 && SystemCalls::fsync(copy) == 0;
}

// Makes a new name, which must not exist, hold a copy of a file, a link or an empty directory (a
// link is copied as it is, never followed). False, with nothing left at the new name, when the path
// is of another kind, a directory with content, or cannot be copied.
bool copyPath(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray copy = QFile::encodeName(to);
    struct stat status;
    if (SystemCalls::lstat(source.constData(), &status) != 0)
        return false;
    if (S_ISDIR(status.st_mode))
        return holdsOnly(from) && SystemCalls::mkdir(copy.constData(), status.st_mode & 07777) == 0;
    if (S_ISLNK(status.st_mode)) {
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length
            = SystemCalls::readlink(source.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return false;
        target.truncate(int(length));
        return SystemCalls::symlink(target.constData(), copy.constData()) == 0;
    }
    if (!S_ISREG(status.st_mode))
        return false;
    QFile in(from);
    QFile out(to);
    if (!SystemCalls::openFile(&in, QIODevice::ReadOnly))
        return false;
    if (!SystemCalls::openFile(&out, QIODevice::WriteOnly | QIODevice::NewOnly, 0600))
        return false;
    bool copied = copyContent(&in, &out, status);
    const int error = copied ? 0 : errno;
    out.close();
    copied = copied && out.error() == QFileDevice::NoError;
    if (!copied) {
        SystemCalls::unlink(copy.constData());
        errno = error ? error : EIO;
    }
    return copied;
}

// Removes a file, a link or an empty directory, a link not followed.
bool removePath(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    return SystemCalls::unlink(name.constData()) == 0
        || ((errno == EISDIR || errno == EPERM) && SystemCalls::rmdir(name.constData()) == 0);
}

// Puts a copy of a path of another file system at the new name, as a rename would put the path
// itself: replacing what is there, and only once the copy is complete and synced. The copy is made
// beside the new name first, under a name that is no entry of a trash, so that a copy cut short
// leaves nothing at the new name.
bool copyInto(const QString &from, const QString &to, const QString &partName)
{
    const QString part = QFileInfo(to).path() + QLatin1Char('/') + partName;
    const QByteArray partPath = QFile::encodeName(part);
    if (SystemCalls::unlink(partPath.constData()) != 0 && errno != ENOENT)
        SystemCalls::rmdir(partPath.constData());
    if (!copyPath(from, part))
        return false;
    if (!renamePath(part, to)) {
        const int error = errno;
        removePath(part);
        errno = error;
        return false;
    }
    // The rename is made durable before the original goes. Through the privileged helper the copy
    // itself is synced, the folder not.
    if (!SystemCalls::isServedByHelper())
        syncFolder(QFileInfo(to).path());
    return true;
}

// The directory and mode that a line of the list notes (see UndoTrash::keepMode()); false for
// another line.
bool parseModeLine(const QByteArray &line, QString *directory, mode_t *mode)
{
    if (!line.startsWith(ModeMark))
        return false;
    const QByteArray rest = line.mid(int(sizeof(ModeMark)) - 1);
    const int space = rest.indexOf(' ');
    bool isNumber = false;
    const uint value = rest.left(space).toUInt(&isNumber, 8);
    if (space <= 0 || !isNumber || value > 07777)
        return false;
    *directory = QFile::decodeName(rest.mid(space + 1));
    *mode = mode_t(value);
    return directory->startsWith(QLatin1Char('/'));
}

// Gives a directory back the mode first noted, the one it had before the road first added its
// owner's write permission, where nothing else of its mode differs now from the last note's but
// that permission: one changed otherwise meanwhile keeps its mode. A link is never followed.
void giveModeBack(const QString &directory, mode_t first, mode_t last)
{
    const QByteArray name = QFile::encodeName(directory);
    struct stat status;
    if ((first & S_IWUSR) || (last & S_IWUSR) || SystemCalls::lstat(name.constData(), &status) != 0
        || !S_ISDIR(status.st_mode) || (status.st_mode & 07777) != (last | S_IWUSR)) {
        return;
    }
    SystemCalls::fchmodat(name.constData(), first, AT_SYMLINK_NOFOLLOW);
}

// Adds the owner's write permission to the nearest directory of the path that exists, when it is
// the process's own and lacks it: a file taken from a directory the road later made read-only (a
// new version that ships it so) goes back into it. A directory the road opened up first has its
// mode noted (UndoTrash::keepMode()), which the restore gives back afterwards; any other one was
// writable when the trash took the file from it, as it was before the road, and stays so. A link is
// never followed. False when nothing was opened up.
bool openUpNearestDirectory(QString path)
{
    struct stat status;
    for (;; path = QFileInfo(path).path()) {
        if (SystemCalls::lstat(QFile::encodeName(path).constData(), &status) == 0)
            break;
        if (errno != ENOENT || path == QLatin1String("/"))
            return false;
    }
    return S_ISDIR(status.st_mode) && !(status.st_mode & S_IWUSR) && status.st_uid == SystemCalls::geteuid()
        && SystemCalls::fchmodat(QFile::encodeName(path).constData(), (status.st_mode & 07777) | S_IWUSR,
                                 AT_SYMLINK_NOFOLLOW)
        == 0;
}

enum class Restored { Back, Skipped, Kept };

// Puts back the entry that a line of the list names: Skipped for a line that names none, or an entry
// that is not in the trash (never arrived, or back already); Kept, with kept telling why, for one
// that cannot go back and stays in the trash.
Restored restoreEntry(const QString &trash, const QByteArray &line, QString *kept)
{
    const int space = line.indexOf(' ');
    if (space <= 0 || !isEntryName(line.left(space)))
        return Restored::Skipped;
    const QString entry = QDir(trash).filePath(QString::fromUtf8(line.left(space)));
    const QString original = QFile::decodeName(line.mid(space + 1));
    // A take writes absolute paths only; anything else would be read against the working
    // directory, or, starting with ':', as one of the program's resources.
    if (!original.startsWith(QLatin1Char('/'))) {
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Skipping \"%1\" of the undo trash %2: not an absolute path.")
                   .arg(original, trash);
        return Restored::Skipped;
    }
    if (!isRestorableEntry(trash, entry))
        return Restored::Skipped;
    const QString folder = QFileInfo(original).absolutePath();
    if (!QDir().mkpath(folder) && openUpNearestDirectory(folder))
        QDir().mkpath(folder);
    const auto putBack = [&entry, &original] {
        return renamePath(entry, original)
            || (errno == EXDEV
                && copyInto(entry, original, QFileInfo(original).fileName() + QLatin1String(".restoring")));
    };
    if (putBack())
        return Restored::Back;
    int error = errno;
    if ((error == EACCES || error == EPERM) && openUpNearestDirectory(folder)) {
        if (putBack())
            return Restored::Back;
        error = errno;
    }
    // An empty directory whose path is a directory again (one that others' files kept) is back.
    if ((error == ENOTEMPTY || error == EEXIST) && isFolder(entry) && isFolder(original) && holdsOnly(entry))
        return Restored::Skipped;
    *kept = translated(QT_TRANSLATE_NOOP("UndoTrash", "Cannot put \"%1\" back: %2. It is kept in \"%3\"."))
                .arg(QDir::toNativeSeparators(original), errorText(error), QDir::toNativeSeparators(entry));
    return Restored::Kept;
}

// The highest entry number that the list of the trash names.
int highestListedEntry(const QString &listPath)
{
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly))
        return 0;
    int highest = 0;
    for (const QByteArray &line : list.readAll().split('\n'))
        highest = qMax(highest, entryNumber(line));
    return highest;
}

} // namespace

UndoTrash::UndoTrash() = default;

UndoTrash *UndoTrash::instance()
{
    static UndoTrash trash;
    return &trash;
}

QString UndoTrash::directoryFor(const QString &toolPath)
{
    return toolPath + QLatin1String(".trash");
}

bool UndoTrash::open(const QString &directory)
{
    waitForDiscard();
    QMutexLocker locker(&m_mutex);
    m_openError.clear();
    m_notKept.clear();
    const auto fail = [this, &directory](const QString &cause) {
        m_openError = translated(QT_TRANSLATE_NOOP("UndoTrash", "Cannot make the undo trash \"%1\": %2"))
                          .arg(QDir::toNativeSeparators(directory), cause);
        return false;
    };
    const QByteArray name = QFile::encodeName(directory);
    const bool made = SystemCalls::mkdir(name.constData(), 0700) == 0;
    if (!made && (errno != EEXIST || !isFolder(directory)))
        return fail(errorText(errno == EEXIST ? ENOTDIR : errno));
    QFile::setPermissions(directory,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Every folder before the list: a take into a folder that is missing could not keep its file.
    // One made here that is left without its list goes again, as does the trash made here.
    int folderError = 0;
    for (int bucket = 0; bucket < Buckets && !folderError; ++bucket) {
        const QByteArray folder = QFile::encodeName(QDir(directory).filePath(bucketName(bucket)));
        if (SystemCalls::mkdir(folder.constData(), 0777) != 0
            && (errno != EEXIST || !isFolder(QFile::decodeName(folder)))) {
            folderError = errno == EEXIST ? ENOTDIR : errno;
        }
    }
    auto list = std::make_unique<QFile>(QDir(directory).filePath(QLatin1String(ListName)));
    if (folderError || !list->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        const QString cause = folderError ? errorText(folderError) : list->errorString();
        if (made) {
            for (int i = 0; i < Buckets; ++i)
                SystemCalls::rmdir(QFile::encodeName(QDir(directory).filePath(bucketName(i))).constData());
            SystemCalls::rmdir(name.constData());
        }
        return fail(cause);
    }
    m_directory = directory;
    m_listPerTake = list->handle() < 0;
    if (m_listPerTake)
        list.reset();
    m_list = std::move(list);
    // Numbers go on past those of a trash opened again: a rename never replaces an entry.
    m_count = qMax(int(QDir(directory).count()),
                   highestListedEntry(QDir(directory).filePath(QLatin1String(ListName))));
    if (!m_listPerTake) {
        m_removals = std::make_unique<QThreadPool>();
        m_removals->setMaxThreadCount(RemovingThreads);
    }
    return true;
}

void UndoTrash::close()
{
    waitForRemovals();
    takeEmptiedDirectories();
    QMutexLocker locker(&m_mutex);
    m_removals.reset();
    m_removalParents.clear();
    m_takenWhenEmptied.clear();
    m_list.reset();
    m_listPerTake = false;
    m_directory.clear();
}

bool UndoTrash::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_list != nullptr || m_listPerTake;
}

// Unbuffered: a line that did not go out whole is cut off again, so that the next line does not
// run into it, rather than stay in a buffer for a later write.
bool UndoTrash::appendToList(const QByteArray &line, QString *errorString)
{
    QFile perTake(QDir(m_directory).filePath(QLatin1String(ListName)));
    QFile *list = m_list.get();
    if (m_listPerTake) {
        list = &perTake;
        if (!list->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            *errorString = list->errorString();
            return false;
        }
    }
    const qint64 written = list->write(line);
    if (written == line.size())
        return true;
    *errorString = list->errorString();
    if (written > 0)
        list->resize(list->size() - written);
    return false;
}

void UndoTrash::noteNotKept(const QString &path, const QString &text)
{
    for (const QPair<QString, QString> &failed : qAsConst(m_notKept)) {
        if (failed.first == path)
            return;
    }
    m_notKept.append(qMakePair(path, text));
}

bool UndoTrash::take(const QString &path, QString *errorString)
{
    QMutexLocker locker(&m_mutex);
    if (!m_list && !m_listPerTake)
        return false;
    const QString original = QFileInfo(path).absoluteFilePath();
    const auto fail = [this, &original, errorString](const QString &cause) {
        const QString text
            = translated(QT_TRANSLATE_NOOP("UndoTrash", "Cannot keep \"%1\" in the undo trash \"%2\": %3"))
                  .arg(QDir::toNativeSeparators(original), QDir::toNativeSeparators(m_directory), cause);
        noteNotKept(original, text);
        if (errorString)
            *errorString = text;
        return false;
    };
    ++m_count;
    const QString entry = bucketName(m_count % Buckets) + QLatin1Char('/') + QString::number(m_count);
    // The line first: an entry that never arrived (also a path that was not there) is skipped on
    // restore, a file never lost.
    const QByteArray line = entry.toUtf8() + ' ' + QFile::encodeName(original) + '\n';
    const auto isMissing = [&original] {
        struct stat status;
        return SystemCalls::lstat(QFile::encodeName(original).constData(), &status) != 0 && errno == ENOENT;
    };
    QString cause;
    if (!appendToList(line, &cause))
        return isMissing() ? false : fail(cause);
    const QString stored = QDir(m_directory).filePath(entry);
    bool taken = renamePath(original, stored);
    int error = errno;
    // A file of another file system (a desktop entry below the user's home, say) comes in as a copy;
    // one that cannot go after all takes its copy back out.
    if (!taken && error == EXDEV) {
        taken = copyInto(original, stored, QFileInfo(stored).fileName() + QLatin1String(".part"));
        error = errno;
        if (taken && !removePath(original)) {
            error = errno;
            removePath(stored);
            taken = false;
        }
    }
    if (taken) {
        m_notKept.erase(std::remove_if(m_notKept.begin(), m_notKept.end(),
                                       [&original](const QPair<QString, QString> &failed) {
                                           return failed.first == original;
                                       }),
                        m_notKept.end());
        return true;
    }
    // Nothing to take is no failure.
    return error == ENOENT && isMissing() ? false : fail(errorText(error));
}

QString UndoTrash::errorString() const
{
    QMutexLocker locker(&m_mutex);
    if (!m_openError.isEmpty())
        return m_openError;
    return m_notKept.isEmpty() ? QString() : m_notKept.constFirst().second;
}

bool UndoTrash::keepMode(const QString &directory, mode_t mode)
{
    QMutexLocker locker(&m_mutex);
    if (!m_list && !m_listPerTake)
        return false;
    QString cause;
    return appendToList(ModeMark + QByteArray::number(uint(mode & 07777), 8) + ' '
                            + QFile::encodeName(QFileInfo(directory).absoluteFilePath()) + '\n',
                        &cause);
}

bool UndoTrash::takeEmptyDirectory(const QString &path, bool *leftToCaller)
{
    const bool open = isOpen();
    const bool emptyDirectory = open && holdsOnly(path);
    const bool taken = emptyDirectory && take(path);
    if (open && !emptyDirectory) {
        QMutexLocker locker(&m_mutex);
        if (m_removalParents.contains(QDir::cleanPath(path)) && !m_takenWhenEmptied.contains(path))
            m_takenWhenEmptied.append(path);
    }
    // While open, a directory that the trash cannot take stays: the trash names it.
    if (leftToCaller)
        *leftToCaller = !open;
    return taken;
}

bool UndoTrash::takeWithItsDirectory(const QString &directory, const QString &entryName)
{
    if (!isOpen() || entryName.isEmpty())
        return false;
    if (SystemCalls::isServedByHelper())
        return holdsOnly(directory, QFile::encodeName(entryName)) && take(directory);
    // The directory is not read: a removal fails while it holds anything else.
    struct stat status;
    if (::lstat(QFile::encodeName(directory).constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || !take(QDir(directory).filePath(entryName))) {
        return false;
    }
    removeDirectoryMeanwhile(directory);
    return true;
}

// Removes the directory, if it is still empty, on a thread of the trash's own.
void UndoTrash::removeDirectoryMeanwhile(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    const QByteArray name = QFile::encodeName(path);
    if (!m_removals) {
        ::rmdir(name.constData());
        return;
    }
    m_removalParents.insert(QFileInfo(QDir::cleanPath(path)).path());
    m_removals->start([name] { ::rmdir(name.constData()); });
}

// The directories an undo step asked to take while directories still going kept them from empty.
void UndoTrash::takeEmptiedDirectories()
{
    QStringList directories;
    {
        QMutexLocker locker(&m_mutex);
        directories.swap(m_takenWhenEmptied);
    }
    for (const QString &directory : qAsConst(directories)) {
        if (holdsOnly(directory))
            take(directory);
    }
}

void UndoTrash::waitForRemovals()
{
    QMutexLocker locker(&m_mutex);
    if (m_removals)
        m_removals->waitForDone();
}

int UndoTrash::restore(const QString &directory, QStringList *kept)
{
    waitForDiscard();
    instance()->waitForRemovals();
    // A trash that is a link, or not a directory, is neither read nor emptied.
    if (!isFolder(directory))
        return 0;
    QFile list(QDir(directory).filePath(QLatin1String(ListName)));
    if (!SystemCalls::openFile(&list, QIODevice::ReadOnly)) {
        // Without its list, the rest of a discard cut short.
        if (errno == ENOENT)
            discard(directory);
        return 0;
    }
    const QList<QByteArray> lines = list.readAll().split('\n');
    list.close();
    int restored = 0;
    QStringList notBack;
    QList<QByteArray> again; // the entries that did not go back at the first try, last first
    // Each directory noted, in the order of the last notes.
    struct NotedModes
    {
        QString directory;
        mode_t last;
        mode_t first;
    };
    QList<NotedModes> modes;
    // Last first: a path taken twice gets its oldest version back, a directory before its files.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        QString noted;
        mode_t mode = 0;
        if (parseModeLine(*it, &noted, &mode)) {
            const auto known = std::find_if(modes.begin(), modes.end(), [&noted](const NotedModes &entry) {
                return entry.directory == noted;
            });
            if (known == modes.end())
                modes.append({noted, mode, mode});
            else
                known->first = mode; // read last first: an earlier note
            continue;
        }
        QString why;
        switch (restoreEntry(directory, *it, &why)) {
        case Restored::Back:
            ++restored;
            break;
        case Restored::Kept:
            again.append(*it);
            break;
        case Restored::Skipped:
            break;
        }
    }
    // A directory the road removed, not moved, takes a block to be made again, which a full disk
    // may not have: the folders of the trash that are empty now give theirs back first.
    if (!again.isEmpty()) {
        for (int bucket = 0; bucket < Buckets; ++bucket)
            SystemCalls::rmdir(QFile::encodeName(QDir(directory).filePath(bucketName(bucket))).constData());
    }
    for (const QByteArray &line : qAsConst(again)) {
        QString why;
        if (restoreEntry(directory, line, &why) == Restored::Back) {
            ++restored;
        } else if (!why.isEmpty()) {
            qCWarning(lcInstallerInstallLog).noquote() << why;
            notBack.append(why);
        }
    }
    // Once every file is back in them: a directory noted twice ends with the mode noted first.
    for (const NotedModes &noted : qAsConst(modes))
        giveModeBack(noted.directory, noted.first, noted.last);
    // What could not go back has no other copy: the trash stays, and a later restore gives back
    // what it can of it.
    if (notBack.isEmpty())
        discard(directory);
    if (kept)
        *kept = notBack;
    return restored;
}

bool UndoTrash::mayHoldEntries(const QString &directory)
{
    struct stat status;
    const QByteArray list = QFile::encodeName(QDir(directory).filePath(QLatin1String(ListName)));
    return ::lstat(list.constData(), &status) == 0 || errno != ENOENT;
}

void UndoTrash::discard(const QString &directory)
{
    waitForDiscard();
    if (!removeList(directory))
        return;
    // Through the privileged helper the entries go one after the other on this thread's
    // connection, as everything else.
    if (SystemCalls::isServedByHelper())
        QDir(directory).removeRecursively();
    else
        removeLocally(directory);
}

void UndoTrash::discardInBackground(const QString &directory)
{
    if (SystemCalls::isServedByHelper() || !QCoreApplication::instance()) {
        discard(directory);
        return;
    }
    waitForDiscard();
    if (!removeList(directory))
        return;
    UndoTrash *trash = instance();
    QMutexLocker locker(&trash->m_discardMutex);
    trash->m_discard = QtConcurrent::run([directory] { removeLocally(directory); });
}

void UndoTrash::waitForDiscard()
{
    UndoTrash *trash = instance();
    QMutexLocker locker(&trash->m_discardMutex);
    trash->m_discard.waitForFinished();
}

// Without its list the trash holds nothing that a restore would put back: true when it is gone.
bool UndoTrash::removeList(const QString &directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || info.isSymLink())
        return false;
    const QDir trash(directory);
    return QFile::remove(trash.filePath(QLatin1String(ListName))) || !trash.exists(QLatin1String(ListName));
}

} // namespace Ombrix
