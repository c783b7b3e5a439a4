#include "directoryguard.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace Ombrix {

DirectoryGuard::DirectoryGuard(const QString &path)
    : m_path(path)
{
    m_path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a trailing slash, so that the path names a link itself rather than what it points to.
    if (!m_path.isEmpty())
        m_path = QDir::cleanPath(m_path);
}

DirectoryGuard::~DirectoryGuard()
{
    if (m_released)
        return;

    // Deepest first: a parent can only go once the directories below it are gone. A directory that
    // stays (it holds files) keeps all of its parents, so the first failure ends the walk.
    QDir dir;
    for (auto it = m_createdDirectories.crbegin(); it != m_createdDirectories.crend(); ++it) {
        if (!dir.rmdir(*it)) {
            qCWarning(lcInstallerInstallLog) << "Cannot delete directory" << *it;
            break;
        }
    }
}

QStringList DirectoryGuard::tryCreate()
{
    if (m_path.isEmpty())
        return QStringList();

    // A link at the path itself is never followed: whatever it points to is not the directory the
    // caller named, and a later user of the path would be led elsewhere.
    const QFileInfo info(m_path);
    struct stat status;
    if (::lstat(QFile::encodeName(m_path).constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            throw Error(tr("Path \"%1\" is a symbolic link.").arg(QDir::toNativeSeparators(m_path)));
        if (S_ISDIR(status.st_mode))
            return QStringList();
        throw Error(tr("Path \"%1\" exists but is not a directory.").arg(QDir::toNativeSeparators(m_path)));
    }

    QStringList created;
    QString current = QDir::cleanPath(info.absoluteFilePath());
    while (!current.isEmpty() && !QFileInfo::exists(current)) {
        created.prepend(current);
        current = current.left(current.lastIndexOf(QLatin1Char('/')));
    }

    if (!createDirectoryWithParents(m_path))
        throw Error(tr("Cannot create directory \"%1\".").arg(QDir::toNativeSeparators(m_path)));

    m_createdDirectories = created;
    return created;
}

void DirectoryGuard::release()
{
    m_released = true;
}

} // namespace Ombrix
