// The update, uninstall and offline-generation roads of the engine. These bodies are placeholders
// until those roads are built.

#include "packagemanagercore_p.h"

namespace Ombrix {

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

} // namespace Ombrix
