#include "undotrash.h"

#include "systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

#include <utility>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const char ListName[] = "list";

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

// Whether the directory holds no entry. Reads only as far as its first entry, in small portions:
// the directory an undo step checks may hold thousands of entries of other components.
bool holdsNoEntry(const QString &path)
{
    if (SystemCalls::isServedByHelper())
        return QDir(path).isEmpty(AnyEntry);
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    alignas(dirent64) char buffer[512];
    ssize_t size = 0;
    bool empty = true;
    while (empty && (size = ::getdents64(descriptor, buffer, sizeof buffer)) > 0) {
        for (ssize_t offset = 0; empty && offset < size;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + offset);
            empty = isDotOrDotDot(entry->d_name);
            offset += entry->d_reclen;
        }
    }
    ::close(descriptor);
    return empty && size == 0;
}

// The entries of the directory with whether each is a directory (false where the type is unknown).
std::vector<std::pair<QString, bool>> entriesOf(const QString &directory)
{
    std::vector<std::pair<QString, bool>> entries;
    DIR *stream = ::opendir(QFile::encodeName(directory).constData());
    if (!stream)
        return entries;
    while (const dirent *entry = ::readdir(stream)) {
        if (!isDotOrDotDot(entry->d_name))
            entries.emplace_back(QFile::decodeName(entry->d_name), entry->d_type == DT_DIR);
    }
    ::closedir(stream);
    return entries;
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
    QMutexLocker locker(&m_mutex);
    if (!QDir().mkpath(directory))
        return false;
    QFile::setPermissions(directory,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto list = std::make_unique<QFile>(QDir(directory).filePath(QLatin1String(ListName)));
    if (!list->open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    m_directory = directory;
    m_listPerTake = list->handle() < 0;
    if (m_listPerTake)
        list.reset();
    m_list = std::move(list);
    m_count = int(QDir(directory).count());
    return true;
}

void UndoTrash::close()
{
    QMutexLocker locker(&m_mutex);
    m_list.reset();
    m_listPerTake = false;
    m_directory.clear();
}

bool UndoTrash::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_list != nullptr || m_listPerTake;
}

bool UndoTrash::appendToList(const QByteArray &line)
{
    if (!m_listPerTake)
        return m_list->write(line) == line.size() && m_list->flush();
    QFile list(QDir(m_directory).filePath(QLatin1String(ListName)));
    return list.open(QIODevice::WriteOnly | QIODevice::Append) && list.write(line) == line.size()
        && list.flush();
}

bool UndoTrash::take(const QString &path)
{
    QMutexLocker locker(&m_mutex);
    if (!m_list && !m_listPerTake)
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return false;
    const QString entry = QString::number(++m_count);
    // The line first: an entry that never arrived is skipped on restore, a file never lost.
    const QByteArray line = entry.toUtf8() + ' ' + QFile::encodeName(info.absoluteFilePath()) + '\n';
    if (!appendToList(line))
        return false;
    return renamePath(info.absoluteFilePath(), QDir(m_directory).filePath(entry));
}

bool UndoTrash::takeEmptyDirectory(const QString &path)
{
    if (!isOpen())
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink() || !holdsNoEntry(path))
        return false;
    return take(path);
}

int UndoTrash::restore(const QString &directory)
{
    QFile list(QDir(directory).filePath(QLatin1String(ListName)));
    if (!list.open(QIODevice::ReadOnly)) {
        // Without its list, the rest of a discard cut short.
        if (!list.exists())
            discard(directory);
        return 0;
    }
    const QList<QByteArray> lines = list.readAll().split('\n');
    list.close();
    int restored = 0;
    // Last first: a path taken twice gets its oldest version back, a directory before its files.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const int space = it->indexOf(' ');
        if (space <= 0)
            continue;
        const QString entry = QDir(directory).filePath(QString::fromUtf8(it->left(space)));
        const QString original = QFile::decodeName(it->mid(space + 1));
        if (!QFileInfo(entry).exists() && !QFileInfo(entry).isSymLink())
            continue;
        QDir().mkpath(QFileInfo(original).absolutePath());
        if (renamePath(entry, original))
            ++restored;
    }
    discard(directory);
    return restored;
}

void UndoTrash::discard(const QString &directory)
{
    const QFileInfo info(directory);
    if (!info.isDir() || info.isSymLink())
        return;
    QDir trash(directory);
    // Without its list the trash holds nothing that a restore would put back.
    if (!QFile::remove(trash.filePath(QLatin1String(ListName))) && trash.exists(QLatin1String(ListName)))
        return;
    // A removal waits on the file system far longer than on the processor: the entries, independent
    // of each other, go many at once. Through the privileged helper they go one after the other on
    // this thread's connection, as everything else.
    if (!SystemCalls::isServedByHelper()) {
        std::vector<std::pair<QString, bool>> entries = entriesOf(directory);
        QtConcurrent::blockingMap(entries, [&trash](const std::pair<QString, bool> &entry) {
            const QString path = trash.filePath(entry.first);
            const QByteArray name = QFile::encodeName(path);
            // A directory taken because it was empty goes with one call, any other as a whole.
            const bool removed = entry.second ? SystemCalls::rmdir(name.constData()) == 0
                                              : SystemCalls::unlink(name.constData()) == 0;
            if (!removed && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST))
                QDir(path).removeRecursively();
        });
    }
    trash.removeRecursively();
}

} // namespace Ombrix
