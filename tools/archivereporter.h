#ifndef OMBRIX_ARCHIVEREPORTER_H
#define OMBRIX_ARCHIVEREPORTER_H

#include <QString>

#include <functional>

namespace OmbrixTools {

// Where one archive the building library compresses stands.
struct ArchiveProgress
{
    QString archive; // the archive's path
    quint64 dataBytes = 0; // the bytes of the files going into it
    quint64 doneBytes = 0; // of dataBytes, compressed so far
    qint64 archiveBytes = -1; // the archive's size once it is complete, -1 before
};

// Hears of each archive the building library compresses: once when it starts, at every tenth of its
// data and once when it is complete. Archives are compressed side by side, so the calls come from
// several threads, one at a time. Must not throw.
using ArchiveReporter = std::function<void(const ArchiveProgress &)>;

// Replaces the reporter; an empty one restores the default, which logs archiveProgressText() with
// qInfo().
void setArchiveReporter(const ArchiveReporter &reporter);
// Passes the progress to the reporter when it is a start, a new tenth or an end; any thread.
void reportArchive(const ArchiveProgress &progress);
// The default reporter's text for the progress, for a program's own reporter too.
QString archiveProgressText(const ArchiveProgress &progress);

} // namespace OmbrixTools

#endif // OMBRIX_ARCHIVEREPORTER_H
