/*
 * Keeps the last steps of a removal repeatable by writing them down as lines before they are
 * carried out. write() comes first, and removeTool() ends the removal. If the run dies in between,
 * finishInterrupted() reads the lines at a later start and goes through the same steps. Where no
 * journal exists, isLeftAlone() judges by what the tool's directory still holds.
 */
#include "purgejournal.h"

#include "fileutils.h"
#include "maintenancetoolfiles.h"
#include "roadcommit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Ombrix {

namespace {

// The trailing blank matters: it keeps "remove-directory" from being read as a file to remove.
const QLatin1String RemoveLine("remove ");
const QLatin1String RemoveDirectoryLine("remove-directory");

bool directoryHoldsOnly(const QDir &directory, const QStringList &names)
{
    // Hidden and system entries are listed too, so a hidden file is enough to make the answer
    // false. An empty listing gives true.
    const QStringList entries
        = directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(entries.cbegin(), entries.cend(),
                       [&names](const QString &entry) { return names.contains(entry); });
}

} // namespace

void PurgeJournal::write(const QString &toolPath, const QStringList &files, bool removeDirectory)
{
    const QDir directory = QFileInfo(toolPath).absoluteDir();
    QStringList lines;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // Only the bare name is stored. For a tool in /opt/app, "/opt/app/a.dat" becomes "remove
        // a.dat", while "/opt/app/sub/a.dat" is left out without an error.
        if (info.absoluteDir() == directory && isPlainPathSegment(info.fileName()))
            lines.append(RemoveLine + info.fileName());
    }
    if (removeDirectory)
        lines.append(RemoveDirectoryLine);
    RoadCommit::writeJournal(MaintenanceToolFiles::purgeJournal(toolPath), lines);
}

void PurgeJournal::removeTool(const QString &toolPath, bool removeDirectory)
{
    // The lock goes before the tool (the descriptor that holds it stays valid), the journal before
    // the tool too: a tool left alone is recognised by itself.
    QFile::remove(MaintenanceToolFiles::lock(toolPath));
    QFile::remove(MaintenanceToolFiles::purgeJournal(toolPath));
    QFile::remove(toolPath);
    if (removeDirectory)
        QDir().rmdir(QFileInfo(toolPath).absolutePath());
}

QString PurgeJournal::finishInterrupted(const QString &toolPath, bool dataGoneAndPurgeAsked)
{
    const QString journal = MaintenanceToolFiles::purgeJournal(toolPath);
    const QDir directory = QFileInfo(toolPath).absoluteDir();
    if (isOwnRegularFile(journal)) {
        const QStringList lines = RoadCommit::readJournal(journal);
        // Results of the removals are ignored, since the earlier run may have removed some files
        // already. The journal is still there during this loop, so another interruption only means
        // going through it again.
        for (const QString &line : lines) {
            const QString name = line.mid(RemoveLine.size());
            // Names are checked again on reading, so a line whose name is not a plain segment is
            // skipped.
            if (line.startsWith(RemoveLine) && isPlainPathSegment(name))
                QFile::remove(directory.filePath(name));
        }
        removeTool(toolPath, lines.contains(RemoveDirectoryLine));
        return QStringLiteral("Completed the interrupted removal of the installation in %1.")
            .arg(QDir::toNativeSeparators(directory.absolutePath()));
    }
    if (!dataGoneAndPurgeAsked || !isLeftAlone(toolPath))
        return QString();
    // Without a journal nothing says that the directory was to go, so it stays.
    removeTool(toolPath, false);
    return QStringLiteral("Removed the maintenance tool that an interrupted removal of the installation "
                          "left alone in %1.")
        .arg(QDir::toNativeSeparators(directory.absolutePath()));
}

QString PurgeJournal::leftAloneNotice(const QString &toolPath, bool dataGone)
{
    // With a journal there is no notice, because finishInterrupted() completes that removal
    // without being asked.
    if (!dataGone || !QFileInfo(toolPath).isFile()
        || isOwnRegularFile(MaintenanceToolFiles::purgeJournal(toolPath)) || !isLeftAlone(toolPath))
        return QString();
    return QStringLiteral("The removal of the installation in %1 was interrupted and left only its "
                          "maintenance tool. Run \"%2 purge\" to finish the removal.")
        .arg(QDir::toNativeSeparators(QFileInfo(toolPath).absolutePath()),
             QDir::toNativeSeparators(QFileInfo(toolPath).absoluteFilePath()));
}

// Without its data and with nothing beside it but its lock, a tool can do nothing but fail; asked to
// remove the installation, it finishes what a removal cut short before the tool left.
bool PurgeJournal::isLeftAlone(const QString &toolPath)
{
    if (QFileInfo::exists(MaintenanceToolFiles::commitJournal(toolPath)))
        return false;
    const QFileInfo tool(toolPath);
    // This asks that nothing else is there, not that both are: the tool without its lock passes as
    // well.
    return directoryHoldsOnly(tool.absoluteDir(),
                              {tool.fileName(), QFileInfo(MaintenanceToolFiles::lock(toolPath)).fileName()});
}

} // namespace Ombrix
