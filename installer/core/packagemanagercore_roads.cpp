// The install, update, uninstall and offline-generation roads of the engine and the writing of the
// maintenance tool. These bodies are placeholders until the roads are built here.

#include "packagemanagercore_p.h"

namespace Ombrix {

bool PackageManagerCorePrivate::runInstaller()
{
    return false;
}

bool PackageManagerCorePrivate::runUninstaller()
{
    return false;
}

bool PackageManagerCorePrivate::runPackageUpdater()
{
    return false;
}

bool PackageManagerCorePrivate::runOfflineGenerator()
{
    return false;
}

bool PackageManagerCorePrivate::calculateComponentsAndRun()
{
    return false;
}

void PackageManagerCorePrivate::writeMaintenanceTool(QList<Operation *> operations)
{
    Q_UNUSED(operations)
    m_needToWriteMaintenanceTool = false;
}

} // namespace Ombrix
