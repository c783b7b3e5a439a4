/*
 * Makes, inspects and removes symbolic links by path. Creation first ensures the parent directory,
 * then calls symlink() with both paths made absolute. The returned object keeps only the path as
 * it was given, so each query asks the file system afresh, and a relative path is resolved against
 * the directory current at that time.
 */
#include "link.h"

#include "fileutils.h"
#include "globals.h"
#include "installeroperationutils.h"
#include "systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString absolute(const QString &path)
{
    return QDir::current().absoluteFilePath(path);
}

} // namespace

Link::Link(const QString &path)
    : m_path(path)
{ }

Link Link::create(const QString &linkPath, const QString &targetPath)
{
    // Dropping the last piece leaves the parent directory: "/opt/app/tool" becomes "/opt/app".
    QStringList pieces = absolute(linkPath).split(QLatin1Char('/'));
    pieces.removeLast();
    const QString directory = pieces.join(QLatin1Char('/'));
    if (QDir(directory).exists() || Ombrix::createDirectoryWithParents(directory))
        return createLnSymlink(linkPath, targetPath);
    qCWarning(Ombrix::lcInstallerInstallLog) << "Cannot create the needed directories" << linkPath;
    return Link(linkPath);
}

Link createLnSymlink(const QString &linkPath, const QString &targetPath)
{
    // symlink() fails on anything already at the path, a link included, and never follows it.
    const int result = Ombrix::SystemCalls::symlink(absolute(targetPath).toUtf8().constData(),
                                                    absolute(linkPath).toUtf8().constData());
    if (result != 0) {
        qCWarning(Ombrix::lcInstallerInstallLog)
            << "Cannot create a symlink from" << linkPath << "to" << targetPath << ":" << result;
    }
    return Link(linkPath);
}

bool Link::exists() const
{
    return Ombrix::isSymbolicLink(m_path);
}

bool Link::remove()
{
    // unlink() would also delete an ordinary file, so anything but a link is turned away first.
    if (!exists())
        return false;
    // unlink() removes the link itself, never what it points to.
    return Ombrix::SystemCalls::unlink(QFile::encodeName(m_path).constData()) == 0;
}

QString Link::targetPath() const
{
    return QFileInfo(m_path).symLinkTarget();
}

// A path that is no link has an empty target, for which the result is false.
bool Link::targetExists() const
{
    return QFileInfo::exists(targetPath());
}

// QFileInfo::exists() follows links, so a dangling link is not valid although exists() is true for
// it.
bool Link::isValid() const
{
    return targetExists() && QFileInfo::exists(m_path);
}
