#ifndef OMBRIX_ROADCOMMIT_H
#define OMBRIX_ROADCOMMIT_H

#include <QStringList>

namespace Ombrix {

// The one commit point of a road: the maintenance tool, its data file and the record of installed
// components, each written completely as "<name>.new", replace their old versions together. Before
// the first rename the commit journal (MaintenanceToolFiles::commitJournal()) lists them, and the
// files the commit removes (a data file the new tool carries itself, the road journal); after the
// last rename and removal the road's undo trash and then the journal go (the trash's list at once,
// its entries in the background). A start that finds the journal completes the renames; one that
// finds ".new" files without it removes them and puts the trash's files back, so the installation
// is the state before the road or the state after it.
// Paths are absolute. Not thread-safe; commit() throws Ombrix::Error, recover() never throws.
class RoadCommit
{
public:
    explicit RoadCommit(const QString &toolPath);

    // The files whose "<name>.new" this commit renames; a file without one is left alone.
    void addFile(const QString &fileName);
    QStringList files() const { return m_files; }
    // A file that goes when the others are in place, as part of the commit.
    void removeFile(const QString &fileName);
    void commit();

    // Finishes or rolls back a commit that a killed run left half done. The files named are those
    // a commit of this tool may have staged or removed (MaintenanceToolFiles::commitFiles()): a
    // journal is applied only when it is a regular file of the running user, and only its lines that
    // name one of them (an absolute, clean path ending in a plain name). Returns the log line saying
    // what was done, empty when nothing was found.
    static QString recover(const QString &toolPath, const QStringList &candidates);

    // Writes the lines, one a line, as "<journal>.new", synced, then renamed into place; throws
    // Ombrix::Error.
    static void writeJournal(const QString &journal, const QStringList &lines);
    // The lines of a journal; none when it cannot be read.
    static QStringList readJournal(const QString &journal);
    // Name filters for what a writer of "<name>.new" stages, with the temporary files it may leave;
    // "*" as the name matches every staged file of a directory.
    static QStringList stagedNameFilters(const QString &fileName);

private:
    QString m_toolPath;
    QStringList m_files;
    QStringList m_removed;
};

} // namespace Ombrix

#endif // OMBRIX_ROADCOMMIT_H
