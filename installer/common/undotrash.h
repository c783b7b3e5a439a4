#ifndef OMBRIX_UNDOTRASH_H
#define OMBRIX_UNDOTRASH_H

#include <QFuture>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

#include <sys/types.h>

class QFile;
class QThreadPool;

namespace Ombrix {

// Keeps the files that undo steps remove while a road replaces or removes installed components, so
// that a road that fails, is canceled or is killed can put the old version back. While open, take()
// appends "<entry> <original path>" to its list, then moves a file to the entry, in one of the
// folders of the trash directory: a rename, or for a file, link or empty directory of another file
// system a synced copy before the original goes (a restore copies it back alike);
// takeEmptyDirectory() does the same for a directory the undo step would remove because it is
// empty; takeWithItsDirectory() takes a file and removes its directory, once empty, on a thread of
// the trash's own (a restore makes it again, as it makes the folders of every entry it puts back).
// keepMode() notes in the list the mode of a directory that the road opens up for writing, which a
// restore gives back once every entry is back. Entries of older trashes, in the trash directory
// itself, are restored alike. restore() moves every entry back; discard() removes the trash once the road has
// committed, its list first, so that a discard cut short puts nothing back; discardInBackground() removes the
// list alike and leaves the entries to a thread of the global pool, which the application waits for when it
// ends. One process-wide instance; take() is thread-safe. Never throws. A list that the privileged helper
// serves is opened by each take() on its own thread, since a file served by the helper talks
// through a socket of the thread that opened it; a local list stays open.
class UndoTrash
{
public:
    static UndoTrash *instance();

    // The trash of the installation whose maintenance tool is toolPath.
    static QString directoryFor(const QString &toolPath);

    bool open(const QString &directory);
    void close();
    bool isOpen() const;
    // True when the file is in the trash now.
    bool take(const QString &path);
    // True when the directory, empty and no link, is in the trash now; false while the trash is
    // closed, leaving the removal to the caller. leftToCaller, when given, tells whether the caller
    // should still remove the directory: not when it is in the trash or no empty directory. A
    // directory that holds only directories still going (see takeWithItsDirectory()) is taken
    // by close() once they are gone.
    bool takeEmptyDirectory(const QString &path, bool *leftToCaller = nullptr);
    // True when the entry named of the directory, no link, is in the trash now. The directory goes
    // too if that left it empty, meanwhile: removing it waits on the device (a file system that
    // discards freed blocks waits for each discard), and the undo pass need not wait with it.
    // close() waits for the directories still to go, then takes the directories asked for that
    // they left empty. Through the privileged helper the directory goes with the entry, in one move,
    // when it holds nothing else.
    bool takeWithItsDirectory(const QString &directory, const QString &entryName);
    // Notes the mode the directory has before the road adds its owner's write permission, so that a
    // restore, also one after a kill, gives the mode back. False while the trash is closed or when
    // the note cannot be written: the caller then leaves the mode as it is.
    bool keepMode(const QString &directory, mode_t mode);

    // Puts every file of the trash back where it was, then gives the directories noted by keepMode()
    // their modes back (where only their owner's write permission differs now), and removes the
    // trash; the number of files restored.
    // A trash, or a folder of it, that is a link is neither read nor emptied: only what lies in the
    // trash itself (files, directories and links, moved as they are) goes back, and only to an
    // absolute path (a line naming another is skipped and logged).
    static int restore(const QString &directory);
    // Whether a restore of the trash may find anything to put back: its list is there, or cannot be
    // looked for (a trash of another user's).
    static bool mayHoldEntries(const QString &directory);
    static void discard(const QString &directory);
    // Once the list is gone the road is final; freeing the entries' space waits on the device, so
    // it runs while the caller goes on. Opening, restoring or discarding a trash waits for it first.
    // Through the privileged helper, or without an application to wait for it, as discard().
    static void discardInBackground(const QString &directory);
    // Waits until a discard in the background has finished.
    static void waitForDiscard();

private:
    UndoTrash();
    bool appendToList(const QByteArray &line);
    void removeDirectoryMeanwhile(const QString &path);
    void waitForRemovals();
    void takeEmptiedDirectories();
    static bool removeList(const QString &directory);

    mutable QMutex m_mutex;
    std::unique_ptr<QThreadPool> m_removals; // the emptied directories, while open
    QSet<QString> m_removalParents;
    QStringList m_takenWhenEmptied;
    QMutex m_discardMutex;
    QFuture<void> m_discard;
    QString m_directory;
    std::unique_ptr<QFile> m_list;
    bool m_listPerTake = false; // served by the helper: opened by each take()
    int m_count = 0;
};

} // namespace Ombrix

#endif // OMBRIX_UNDOTRASH_H
