#include "writtenfilestamp.h"

#include "globals.h"
#include "systemcalls.h"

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

} // namespace

QString writtenFileStamp(const QString &path)
{
    struct stat status;
    if (Ombrix::SystemCalls::lstat(QFile::encodeName(path).constData(), &status) != 0
        || !S_ISREG(status.st_mode))
        return QString();
    const QByteArray hash = contentHash(path);
    if (hash.isEmpty())
        return QString();
    return QStringLiteral("%1:%2:%3")
        .arg(quint64(status.st_dev))
        .arg(quint64(status.st_ino))
        .arg(QString::fromLatin1(hash));
}

bool stillHoldsWrittenFile(const QString &path, const QString &stamp)
{
    return stamp.isEmpty() || writtenFileStamp(path) == stamp;
}

void removeBackupsOfWrittenFile(const QString &path, const QString &stamp)
{
    const QString hash = stamp.section(QLatin1Char(':'), 2);
    if (hash.isEmpty())
        return;
    const QFileInfo info(path);
    const QDir directory = info.absoluteDir();
    const QStringList backups = directory.entryList({info.fileName() + QLatin1String(".tmp.*")},
                                                    QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : backups) {
        const QString backup = directory.filePath(name);
        if (writtenFileStamp(backup).section(QLatin1Char(':'), 2) != hash)
            continue;
        if (QFile::remove(backup))
            qCDebug(lcInstallerInstallLog) << "Removed" << backup << "that kept a file of this installation.";
    }
}

} // namespace Ombrix
