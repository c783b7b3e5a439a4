#include "packagemanagercore_p.h"

namespace Ombrix {

void PackageManagerCorePrivate::writeMaintenanceConfigFiles()
{
}

void PackageManagerCorePrivate::readMaintenanceConfigFiles(const QString &targetDir)
{
    Q_UNUSED(targetDir)
}

void PackageManagerCorePrivate::processFilesForDelayedDeletion()
{
}

} // namespace Ombrix
