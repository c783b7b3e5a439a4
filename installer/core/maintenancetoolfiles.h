#ifndef OMBRIX_MAINTENANCETOOLFILES_H
#define OMBRIX_MAINTENANCETOOLFILES_H

#include <QStringList>

namespace Ombrix {

// The files of an installation's maintenance tool, named here for everyone who writes, removes or
// recovers them, so that what a commit writes a start after a kill finds. Beside the tool, as
// "<tool><suffix>": the mark of a first installation in progress (".installing"), the journal of the
// operations of a maintenance road (".road"), the commit journal (".commit"), the single-instance
// lock (".lock"), the undo trash (".trash") and the journal of the removal of the whole installation
// (".purge"). In the tool's directory, under the names the installation's configuration gives: the
// files a commit writes with the tool (its data file, "installer.dat", the record of installed
// components, the settings file and "network.xml"). recoverInterruptedRoad() holds the order in
// which a start settles what a killed road left. A value; paths are absolute and clean; not
// thread-safe; never throws.
class MaintenanceToolFiles
{
public:
    // recordName and settingsName are the configured names of the record and of the settings file,
    // relative to the tool's directory (the installation's target directory). otherDataFiles are
    // data files that go with the tool besides dataFile(): one under the configured tool name, or
    // one found by a start under another name.
    MaintenanceToolFiles(const QString &toolPath, const QString &recordName, const QString &settingsName,
                         const QStringList &otherDataFiles = QStringList());

    static QString installMark(const QString &toolPath);
    static QString roadJournal(const QString &toolPath);
    static QString commitJournal(const QString &toolPath);
    static QString lock(const QString &toolPath);
    static QString trash(const QString &toolPath);
    static QString purgeJournal(const QString &toolPath);
    // The settings file and "network.xml" of the installation in the directory, as a start reads
    // them before it knows the tool's files.
    static QString settingsFileIn(const QString &directory, const QString &settingsName);
    static QString networkFileIn(const QString &directory);
    // "<toolName>.dat" in the directory: the data file under the configured tool name.
    static QString configuredDataFile(const QString &directory, const QString &toolName);

    QString tool() const { return m_tool; }
    // "<base name of the tool>.dat" beside it: where a commit writes the tool's data.
    QString dataFile() const;
    QString record() const { return m_record; }
    QString settingsFile() const { return m_settings; }
    QString networkFile() const;
    // The files beside the tool that go with it, in the order a removal of the installation takes
    // them: the network settings, the settings, the record, then the payload's stub and the data
    // file, and the other data files given to the constructor.
    QStringList filesBesideTool() const;
    // The tool and the files beside it: what a commit may stage as "<name>.new" and rename into
    // place, or remove.
    QStringList writtenFiles() const;
    // The written files and the road journal, which goes with a commit: all a commit journal may name.
    QStringList commitFiles() const;

    // Whether a road killed before its end may have left anything beside the tool: one of its
    // siblings other than the lock and the purge journal, or a staged "<name>.new" in its directory.
    static bool hasRoadLeftovers(const QString &toolPath);
    // Why a start cannot settle what a killed road left: a road journal whose operations
    // recoverInterruptedRoad() would undo, or an undo trash it would restore, is there but this
    // process cannot remove it. A road with administrator rights that was interrupted leaves them in
    // a directory that only the administrator may write (NeedsRights); an installation on a file
    // system mounted read-only keeps them whoever starts (ReadOnlyFileSystem). Undone by such a
    // start, a journal would be undone again by every later start.
    enum class LeftRoad { None, NeedsRights, ReadOnlyFileSystem };
    static LeftRoad unsettledRoad(const QString &toolPath);
    static bool hasUnremovableRoadJournal(const QString &toolPath);
    // Settles what a killed road left, before anything of the installation is read; a removal of
    // the whole installation (the purge journal, see PurgeJournal) is finished before this, and the
    // lock taken. In this order: the mark of a first installation goes, since a tool that starts is
    // a finished installation; a commit journal is completed, the road journal going with the
    // commit's other files, and then the undo trash; without a commit journal, the operations the
    // road journal names are undone and it goes, then the staged files go and the undo trash puts
    // the old version back. Nothing is done while hasUnremovableRoadJournal(). Returns the log line
    // saying what was done, empty when nothing was found or done.
    QString recoverInterruptedRoad() const;

private:
    QString m_tool;
    QString m_record;
    QString m_settings;
    QStringList m_otherDataFiles;
};

} // namespace Ombrix

#endif // OMBRIX_MAINTENANCETOOLFILES_H
