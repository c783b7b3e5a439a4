#ifndef OMBRIX_PURGEJOURNAL_H
#define OMBRIX_PURGEJOURNAL_H

#include <QStringList>

namespace Ombrix {

// The journal (MaintenanceToolFiles::purgeJournal()) of the last steps of removing a whole
// installation. Written before the maintenance tool's own files go, it names them and whether the
// directory they lie in goes too; a start of the tool that finds it finishes the removal before
// anything else, even with the tool's data file gone: the files named, the lock, the journal, the
// tool itself last, then the directory when it is to go and empty. A tool without its data, alone
// in its directory, is what a removal killed between its journal and the tool leaves: asked to
// remove the installation again, it removes itself; any other command is refused with a text that
// says so and how to finish. Only plain files directly beside the tool are ever removed, and only a
// journal of the running user. Paths are absolute. Not thread-safe; write() throws Ombrix::Error,
// the others never throw.
class PurgeJournal
{
public:
    // Writes the journal completely before it takes its name.
    static void write(const QString &toolPath, const QStringList &files, bool removeDirectory);
    // The last steps: the lock, the journal, the tool, then the directory when asked and empty.
    static void removeTool(const QString &toolPath, bool removeDirectory);
    // Finishes a removal of the tool at toolPath that a killed run left half done. A tool alone in its
    // directory goes only when dataGoneAndPurgeAsked: the caller found no payload or data file to
    // start from, and the command is to remove the installation. Returns the log line saying what
    // was done, empty when nothing was.
    static QString finishInterrupted(const QString &toolPath, bool dataGoneAndPurgeAsked);
    // For a tool alone in its directory, with dataGone (no payload or data file to start from): the
    // text that tells the user what happened and to finish with "purge"; empty for any other tool.
    static QString leftAloneNotice(const QString &toolPath, bool dataGone);

private:
    static bool isLeftAlone(const QString &toolPath);
};

} // namespace Ombrix

#endif // OMBRIX_PURGEJOURNAL_H
