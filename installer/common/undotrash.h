#ifndef OMBRIX_UNDOTRASH_H
#define OMBRIX_UNDOTRASH_H

#include <QFuture>
#include <QList>
#include <QMutex>
#include <QPair>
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
// restore gives back once every entry is back. A file the trash cannot take stays where it is:
// errorString() names it with the cause until a later take of it succeeds, so that the road fails
// rather than go on without it; nothing of the trash removes an original it could not keep.
// Entries of older trashes, in the trash directory itself, are restored alike. restore() moves
// every entry back; discard() removes the trash once the road has committed, its list first, so
// that a discard cut short puts nothing back; discardInBackground() removes the list alike and
// leaves the entries to a thread of the global pool, which the application waits for when it ends.
// One process-wide instance; take() is thread-safe. Never throws. A list that the privileged helper
// serves is opened by each take() on its own thread, since a file served by the helper talks
// through a socket of the thread that opened it; a local list stays open.
class UndoTrash
{
public:
    static UndoTrash *instance();

    // The trash of the installation whose maintenance tool is toolPath.
    static QString directoryFor(const QString &toolPath);

    // False, with errorString() naming the cause, when the trash directory, a folder of it or its
    // list cannot be made.
    bool open(const QString &directory);
    void close();
    bool isOpen() const;
    // True when the file is in the trash now. False while the trash is closed or when nothing is at
    // the path; otherwise a file it cannot take (a full disk, say) is left where it is and
    // errorString, when given, names it with the cause.
    bool take(const QString &path, QString *errorString = nullptr);
    // Why open() failed, or, while the trash is open, the first file it could not take since it
    // was opened, with the cause; empty when every file that it was asked for since was taken.
    QString errorString() const;
    // True when the directory, empty and no link, is in the trash now; false while the trash is
    // closed, leaving the removal to the caller. leftToCaller, when given, tells whether the caller
    // should still remove the directory: only while the trash is closed (one it cannot take stays,
    // named by errorString()). A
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

    // Puts every file of the trash back where it was, opening up a directory of its owner's that
    // has become read-only meanwhile, then gives the directories noted by keepMode() the mode first
    // noted back (where only their owner's write permission differs from the last noted now), and
    // removes the trash; the number of files restored. An entry that cannot go back stays in the
    // trash, which is kept then, with a warning naming the file and where it is kept; kept, when
    // given, lists those warnings. A later restore gives back what it can of it.
    // A trash, or a folder of it, that is a link is neither read nor emptied: only what lies in the
    // trash itself (files, directories and links, moved as they are) goes back, and only to an
    // absolute path (a line naming another is skipped and logged).
    static int restore(const QString &directory, QStringList *kept = nullptr);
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
    bool appendToList(const QByteArray &line, QString *errorString);
    void noteNotKept(const QString &path, const QString &text);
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
    QString m_openError;
    QList<QPair<QString, QString>> m_notKept; // path and text, in the order they failed
};

} // namespace Ombrix

#endif // OMBRIX_UNDOTRASH_H
