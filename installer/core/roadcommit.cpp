#include "roadcommit.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "interruptionpoint.h"
#include "maintenancetoolfiles.h"
#include "systemcalls.h"
#include "undotrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Ombrix {

namespace {

QString newName(const QString &fileName)
{
    return fileName + QLatin1String(".new");
}

QString translated(const char *text)
{
    return QCoreApplication::translate("Ombrix::PackageManagerCorePrivate", text);
}

void renameOrThrow(const QString &source, const QString &target)
{
    if (Ombrix::SystemCalls::rename(QFile::encodeName(source).constData(),
                                    QFile::encodeName(target).constData())
        != 0) {
        throw Error(translated("Cannot rename \"%1\" to \"%2\": %3")
                        .arg(source, target, QString::fromLocal8Bit(std::strerror(errno))));
    }
}

// Makes the renames beside a file durable before the next step relies on them.
void syncDirectory(const QString &fileName)
{
    syncFolder(QFileInfo(fileName).absolutePath());
}

// A journal line names a file to rename into place, or with this mark in front one to remove.
const QLatin1Char RemoveMark('-');

QStringList journalLines(const QStringList &files, const QStringList &removed)
{
    QStringList lines = files;
    for (const QString &file : removed)
        lines.append(RemoveMark + file);
    return lines;
}

// The file a journal line names, when it is one of the candidates: an absolute, clean path whose
// last part is a plain name. Empty for any other line.
QString journaledFile(const QString &line, const QStringList &candidates)
{
    const QString file = line.startsWith(RemoveMark) ? line.mid(1) : line;
    const QFileInfo info(file);
    if (!info.isAbsolute() || QDir::cleanPath(file) != file || !isPlainPathSegment(info.fileName()))
        return QString();
    for (const QString &candidate : candidates) {
        if (QDir::cleanPath(QFileInfo(candidate).absoluteFilePath()) == file)
            return file;
    }
    return QString();
}

// Renames what is staged and removes what goes; a step already done is skipped, as is a line that
// names no file a commit of this installation writes. The number of files renamed.
int applyJournal(const QStringList &lines, const QStringList &candidates)
{
    int renamed = 0;
    for (const QString &line : lines) {
        const QString file = journaledFile(line, candidates);
        if (file.isEmpty()) {
            qCWarning(lcInstallerInstallLog).noquote() << "Ignored the commit journal's line" << line;
        } else if (line.startsWith(RemoveMark)) {
            QFile::remove(file);
        } else {
            ++renamed;
            if (pathExists(newName(file)))
                Ombrix::SystemCalls::rename(QFile::encodeName(newName(file)).constData(),
                                            QFile::encodeName(file).constData());
        }
    }
    return renamed;
}

} // namespace

RoadCommit::RoadCommit(const QString &toolPath)
    : m_toolPath(toolPath)
{ }

void RoadCommit::addFile(const QString &fileName)
{
    if (QFileInfo::exists(newName(fileName)) && !m_files.contains(fileName))
        m_files.append(fileName);
}

void RoadCommit::removeFile(const QString &fileName)
{
    if (!m_removed.contains(fileName))
        m_removed.append(fileName);
}

void RoadCommit::commit()
{
    if (m_files.isEmpty()) {
        UndoTrash::discardInBackground(MaintenanceToolFiles::trash(m_toolPath));
        return;
    }
    const QString journal = MaintenanceToolFiles::commitJournal(m_toolPath);
    writeJournal(journal, journalLines(m_files, m_removed));
    interruptionPoint("commit");
    for (const QString &file : qAsConst(m_files))
        renameOrThrow(newName(file), file);
    for (const QString &file : qAsConst(m_removed))
        QFile::remove(file);
    syncDirectory(journal);
    UndoTrash::discardInBackground(MaintenanceToolFiles::trash(m_toolPath));
    QFile::remove(journal);
}

QString RoadCommit::recover(const QString &toolPath, const QStringList &candidates)
{
    const QString journal = MaintenanceToolFiles::commitJournal(toolPath);
    QFile::remove(newName(journal));
    if (pathExists(journal)) {
        // A journal of another user, or a link, is not this user's commit: it is left as it is, and
        // so are the staged files. One copied with another installation names files of that one,
        // which applyJournal() passes over.
        if (!isOwnRegularFile(journal)) {
            return QStringLiteral("Ignored the commit journal %1: it is not a regular file of this user.")
                .arg(QDir::toNativeSeparators(journal));
        }
        const int renamed = applyJournal(readJournal(journal), candidates);
        syncDirectory(journal);
        UndoTrash::discard(MaintenanceToolFiles::trash(toolPath));
        QFile::remove(journal);
        return QStringLiteral("Completed the interrupted commit of %1 files.").arg(renamed);
    }
    int removed = 0;
    for (const QString &file : candidates) {
        // With the temporary files a writer of "<name>.new" may have left beside it.
        const QFileInfo info(file);
        const QStringList unfinished = info.absoluteDir().entryList(
            stagedNameFilters(info.fileName()), QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : unfinished) {
            if (QFile::remove(info.absoluteDir().filePath(name)))
                ++removed;
        }
    }
    const int restored = UndoTrash::restore(MaintenanceToolFiles::trash(toolPath));
    if (removed == 0 && restored == 0)
        return QString();
    return QStringLiteral("Rolled back an interrupted road: removed %1 unfinished files, restored %2 files.")
        .arg(removed)
        .arg(restored);
}

void RoadCommit::writeJournal(const QString &journal, const QStringList &files)
{
    const QString staged = newName(journal);
    QFile::remove(staged);
    QFile file(staged);
    const QByteArray content = QFile::encodeName(files.join(QLatin1Char('\n'))) + '\n';
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(content) != content.size()
        || !file.flush() || SystemCalls::fsync(&file) != 0) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(staged);
        throw Error(translated("Cannot write \"%1\": %2").arg(journal, reason));
    }
    file.close();
    renameOrThrow(staged, journal);
    syncDirectory(journal);
}

QStringList RoadCommit::stagedNameFilters(const QString &fileName)
{
    return {newName(fileName), newName(fileName) + QLatin1String(".*")};
}

QStringList RoadCommit::readJournal(const QString &journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.isEmpty())
            files.append(QFile::decodeName(line));
    }
    return files;
}

} // namespace Ombrix
