#include "maintenancetoolfiles.h"

#include "installmark.h"
#include "installmarksuffix.h"
#include "roadcommit.h"
#include "undotrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

QString cleanAbsolutePath(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether this process may remove the entry: it may write and search the entry's directory, and in
// a directory with the sticky bit it owns the entry or the directory (or is the administrator). Why
// not: the file system is read-only, or the rights are lacking.
MaintenanceToolFiles::LeftRoad removability(const QString &path)
{
    const QByteArray directory = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat folder;
    struct stat entry;
    if (::faccessat(AT_FDCWD, directory.constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        return errno == EROFS ? MaintenanceToolFiles::LeftRoad::ReadOnlyFileSystem
                              : MaintenanceToolFiles::LeftRoad::NeedsRights;
    }
    if (::stat(directory.constData(), &folder) != 0
        || ::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
        return MaintenanceToolFiles::LeftRoad::NeedsRights;
    }
    const uid_t user = ::geteuid();
    return !(folder.st_mode & S_ISVTX) || user == 0 || entry.st_uid == user || folder.st_uid == user
        ? MaintenanceToolFiles::LeftRoad::None
        : MaintenanceToolFiles::LeftRoad::NeedsRights;
}

} // namespace

MaintenanceToolFiles::MaintenanceToolFiles(const QString &toolPath, const QString &recordName,
                                           const QString &settingsName, const QStringList &otherDataFiles)
    : m_tool(cleanAbsolutePath(toolPath))
    , m_otherDataFiles(otherDataFiles)
{
    const QDir directory = QFileInfo(m_tool).absoluteDir();
    m_record = QDir::cleanPath(directory.absoluteFilePath(recordName));
    m_settings = settingsFileIn(directory.absolutePath(), settingsName);
}

QString MaintenanceToolFiles::installMark(const QString &toolPath)
{
    // Spelled below the core, where the archive extraction passes over the mark too.
    return toolPath + installMarkSuffix();
}

QString MaintenanceToolFiles::roadJournal(const QString &toolPath)
{
    return toolPath + QLatin1String(".road");
}

QString MaintenanceToolFiles::commitJournal(const QString &toolPath)
{
    return toolPath + QLatin1String(".commit");
}

QString MaintenanceToolFiles::lock(const QString &toolPath)
{
    return toolPath + QLatin1String(".lock");
}

QString MaintenanceToolFiles::trash(const QString &toolPath)
{
    // Spelled by the trash itself, which lies below the core.
    return UndoTrash::directoryFor(toolPath);
}

QString MaintenanceToolFiles::purgeJournal(const QString &toolPath)
{
    return toolPath + QLatin1String(".purge");
}

QString MaintenanceToolFiles::settingsFileIn(const QString &directory, const QString &settingsName)
{
    return QDir::cleanPath(QDir(directory).absoluteFilePath(settingsName));
}

QString MaintenanceToolFiles::networkFileIn(const QString &directory)
{
    return QDir(directory).absoluteFilePath(QStringLiteral("network.xml"));
}

QString MaintenanceToolFiles::configuredDataFile(const QString &directory, const QString &toolName)
{
    return directory + QLatin1Char('/') + toolName + QLatin1String(".dat");
}

QString MaintenanceToolFiles::dataFile() const
{
    const QFileInfo tool(m_tool);
    return tool.absoluteDir().filePath(tool.baseName() + QLatin1String(".dat"));
}

QString MaintenanceToolFiles::networkFile() const
{
    return networkFileIn(QFileInfo(m_tool).absolutePath());
}

QStringList MaintenanceToolFiles::filesBesideTool() const
{
    QStringList files {networkFile(), m_settings, m_record,
                       QFileInfo(m_tool).absoluteDir().filePath(QStringLiteral("installer.dat")), dataFile()};
    for (const QString &file : m_otherDataFiles) {
        const QString path = cleanAbsolutePath(file);
        if (!file.isEmpty() && path != m_tool && !files.contains(path))
            files.append(path);
    }
    return files;
}

QStringList MaintenanceToolFiles::writtenFiles() const
{
    return QStringList {m_tool} + filesBesideTool();
}

QStringList MaintenanceToolFiles::commitFiles() const
{
    return writtenFiles() << roadJournal(m_tool);
}

bool MaintenanceToolFiles::hasRoadLeftovers(const QString &toolPath)
{
    for (const QString &sibling :
         {installMark(toolPath), roadJournal(toolPath), commitJournal(toolPath), trash(toolPath)}) {
        if (QFileInfo::exists(sibling) || QFileInfo(sibling).isSymLink())
            return true;
    }
    return !QFileInfo(toolPath)
                .absoluteDir()
                .entryList(RoadCommit::stagedNameFilters(QStringLiteral("*")),
                           QDir::Files | QDir::Hidden | QDir::System)
                .isEmpty();
}

bool MaintenanceToolFiles::hasUnremovableRoadJournal(const QString &toolPath)
{
    return unsettledRoad(toolPath) != LeftRoad::None;
}

MaintenanceToolFiles::LeftRoad MaintenanceToolFiles::unsettledRoad(const QString &toolPath)
{
    if (QFileInfo::exists(commitJournal(toolPath)))
        return LeftRoad::None;
    const QString road = roadJournal(toolPath);
    if (QFileInfo::exists(road)) {
        if (const LeftRoad left = removability(road); left != LeftRoad::None)
            return left;
    }
    // A road killed before its journal began (an older tool's) left the old version in the trash.
    const QString trashDirectory = trash(toolPath);
    if (QFileInfo(trashDirectory).isDir() && UndoTrash::mayHoldEntries(trashDirectory))
        return removability(trashDirectory);
    return LeftRoad::None;
}

QString MaintenanceToolFiles::recoverInterruptedRoad() const
{
    if (hasUnremovableRoadJournal(m_tool))
        return QString();
    QFile::remove(installMark(m_tool));
    // A road killed before its commit: what it performed goes before the old version comes back
    // from the undo trash. After a commit the road's journal is the installation's own, and goes
    // with the commit's other files.
    const QString road = roadJournal(m_tool);
    if (QFileInfo::exists(road) && !QFileInfo::exists(commitJournal(m_tool))) {
        InstallMark::undoOperations(road, QFileInfo(m_tool).absolutePath(), nullptr);
        QFile::remove(road);
    }
    return RoadCommit::recover(m_tool, commitFiles());
}

} // namespace Ombrix
