#include "writtenfilestamp.h"

#include "fileutils.h"
#include "globals.h"
#include "installeroperationutils.h"
#include "systemcalls.h"
#include "undotrash.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace Ombrix {

namespace {

QByteArray contentHash(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

// The content part of a stamp, also of one that still names a device and an inode.
QString contentOf(const QString &stamp)
{
    return stamp.section(QLatin1Char(':'), -1);
}

bool holds(const QString &path, const QString &stamp)
{
    return !stamp.isEmpty() && contentOf(writtenFileStamp(path)) == contentOf(stamp);
}

// The backups "<path>.tmp.*" of the shared place, but the one given.
QStringList backupsOf(const QString &path, const QString &except)
{
    const QFileInfo info(path);
    const QDir directory = info.absoluteDir();
    const QStringList names = directory.entryList({info.fileName() + QLatin1String(".tmp.*")},
                                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    QStringList backups;
    const QString skipped = except.isEmpty() ? QString() : QFileInfo(except).absoluteFilePath();
    for (const QString &name : names) {
        const QString backup = directory.filePath(name);
        if (backup != skipped)
            backups.append(backup);
    }
    return backups;
}

} // namespace

QString writtenFileStamp(const QString &path)
{
    struct stat status;
    if (Ombrix::SystemCalls::lstat(QFile::encodeName(path).constData(), &status) != 0
        || !S_ISREG(status.st_mode))
        return QString();
    return QString::fromLatin1(contentHash(path));
}

bool stillHoldsWrittenFile(const QString &path, const QString &stamp)
{
    return stamp.isEmpty() || holds(path, stamp);
}

WrittenFilePlace locateWrittenFile(const QString &path, const QString &stamp, const QString &ownBackup)
{
    WrittenFilePlace place;
    // A later installation's backup first: one of equal content may lie at the place, and this
    // installation's file then waits in that installation's backup. Equal files are as good as each
    // other, so taking either out of the chain leaves every installation its file.
    if (!stamp.isEmpty()) {
        const QStringList backups = backupsOf(path, ownBackup);
        for (const QString &backup : backups) {
            if (holds(backup, stamp)) {
                place.kind = WrittenFilePlace::InBackup;
                place.backup = backup;
                return place;
            }
        }
    }
    if (stamp.isEmpty() ? pathExists(path) : holds(path, stamp)) {
        place.kind = WrittenFilePlace::AtPath;
        return place;
    }
    place.kind = pathExists(path) ? WrittenFilePlace::Replaced : WrittenFilePlace::Missing;
    return place;
}

bool takeBackWrittenFile(const QString &path, const QString &stamp, const QString &ownBackup,
                         QString *errorText)
{
    const WrittenFilePlace place = locateWrittenFile(path, stamp, ownBackup);
    const bool hasBackup = !ownBackup.isEmpty() && pathExists(ownBackup);
    switch (place.kind) {
    case WrittenFilePlace::AtPath:
        if (hasBackup)
            return moveKeepingForRollback(ownBackup, path, errorText);
        return removeKeepingForRollback(path, errorText);
    case WrittenFilePlace::InBackup:
        // The later installation gets back, when it goes, what this one had moved aside.
        qCDebug(lcInstallerInstallLog)
            << "Taking" << place.backup << "out of the files kept aside at" << path;
        if (hasBackup)
            return moveKeepingForRollback(ownBackup, place.backup, errorText);
        return removeKeepingForRollback(place.backup, errorText);
    case WrittenFilePlace::Replaced:
        qCDebug(lcInstallerInstallLog) << "Leaving" << path << "that was replaced since.";
        return true;
    case WrittenFilePlace::Missing:
        break;
    }
    if (hasBackup)
        return moveKeepingForRollback(ownBackup, path, errorText);
    return true;
}

bool moveKeepingForRollback(const QString &source, const QString &destination, QString *errorText)
{
    UndoTrash *trash = UndoTrash::instance();
    if (!trash->isOpen())
        return renamePath(source, destination, errorText);
    // Copied, not moved: the trash keeps the source's own file under its own name, so that a
    // rollback finds both names as they were.
    if (pathExists(destination) && !trash->take(destination)) {
        *errorText = QStringLiteral("Cannot keep \"%1\" until the end of the road.").arg(destination);
        return false;
    }
    if (!copyPath(source, destination, errorText))
        return false;
    if (!trash->take(source))
        qCWarning(lcInstallerInstallLog)
            << "Leaving" << source << "that cannot be kept until the end of the road.";
    return true;
}

bool removeKeepingForRollback(const QString &path, QString *errorText)
{
    QString notKept;
    if (!pathExists(path) || UndoTrash::instance()->take(path, &notKept))
        return true;
    // One the open trash cannot keep stays: a rollback could not give it back.
    if (!notKept.isEmpty()) {
        *errorText = notKept;
        return false;
    }
    if (QFile::remove(path))
        return true;
    *errorText = QStringLiteral("Cannot remove \"%1\".").arg(path);
    return false;
}

} // namespace Ombrix
