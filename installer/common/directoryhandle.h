#ifndef OMBRIX_DIRECTORYHANDLE_H
#define OMBRIX_DIRECTORYHANDLE_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include <sys/types.h>

namespace Ombrix {

// Appends the names in the directory open as descriptor, "." and ".." left out; the descriptor is
// taken over and closed. False, with errno set, where the directory cannot be read.
bool readNames(int descriptor, std::vector<QByteArray> *names);

// A directory held open by its descriptor, below which entries are removed relative to it: every
// directory on the way down is opened with O_NOFOLLOW, so a link planted anywhere below the held
// directory is never followed, and a name is resolved from its held parent rather than from "/".
// The directories of the last path walked stay open for the next call, as removals come grouped by
// directory. Paths are relative, '/'-separated and clean. While the privileged helper serves the
// file system calls, each removal is made by a handle of the helper's own on the same directory.
// A read-only directory below the held one can be made writable for the handle's lifetime, or for
// good once its mode is noted where it can be given back, as removing what it holds needs. Owns its
// descriptors; not thread-safe; never throws.
class DirectoryHandle
{
public:
    explicit DirectoryHandle(const QString &path);
    ~DirectoryHandle();
    DirectoryHandle(const DirectoryHandle &) = delete;
    DirectoryHandle &operator=(const DirectoryHandle &) = delete;

    bool isOpen() const { return m_descriptor >= 0 || !m_servedPath.isEmpty(); }

    enum class Removal { Removed, Missing, IsDirectory, BehindLink, Failed };
    // Removes a file, link or other non-directory at the relative path.
    Removal removeFile(const QString &relativePath, int *error = nullptr);
    // Empties the held directory, links removed and never followed. False when anything stayed;
    // errorText then names the first entry that could not be removed and why.
    bool removeContents(QString *errorText);
    // Adds the owner's write permission to the directory at the relative path, reached as
    // removeFile() reaches it (a link on the way or at its end is never followed), when this
    // process's user owns it and lacks that permission. Without keepMode the destructor gives it its
    // mode back wherever it went (the descriptor follows it); with keepMode it stays writable, and
    // keepMode is called first with the mode it has, so that someone else can give that back:
    // nothing is changed when keepMode returns false. False when nothing was changed; while the
    // helper serves the file system calls it has its own rights, and nothing is changed.
    bool makeWritable(const QString &relativePath, const std::function<bool(mode_t)> &keepMode = nullptr);

private:
    int parentOf(const QStringList &parts, Removal *failure);
    void closeWalked();

    int m_descriptor = -1;
    // The directory whose removals the helper makes; empty when this process holds it.
    QString m_servedPath;
    // The directories opened below the held one for the last path, outermost first.
    QStringList m_walkedNames;
    QList<int> m_walked;
    // The directories made writable, held open, with the modes they had.
    QList<QPair<int, mode_t>> m_madeWritable;
};

} // namespace Ombrix

#endif // OMBRIX_DIRECTORYHANDLE_H
