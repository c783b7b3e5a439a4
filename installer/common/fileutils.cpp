#include "fileutils.h"

#include "globals.h"

#include <QDebug>

namespace Ombrix {

bool setDefaultFilePermissions(QFile *file, DefaultFilePermissions permissions)
{
    if (!file->exists()) {
        qCWarning(lcInstallerInstallLog) << "Target" << file->fileName() << "does not exists.";
        return false;
    }
    if (file->permissions() == QFileDevice::Permissions(int(permissions)))
        return true;
    if (!file->setPermissions(QFileDevice::Permissions(int(permissions)))) {
        qCWarning(lcInstallerInstallLog)
            << "Cannot set default permissions for target" << file->fileName() << ":" << file->errorString();
        return false;
    }
    return true;
}

bool setDefaultFilePermissions(const QString &fileName, DefaultFilePermissions permissions)
{
    QFile file(fileName);
    return setDefaultFilePermissions(&file, permissions);
}

} // namespace Ombrix
