// The offline-generation road of the engine. Its body is a placeholder until that road is built.

#include "packagemanagercore_p.h"

namespace Ombrix {

bool PackageManagerCorePrivate::runOfflineGenerator()
{
    return false;
}

} // namespace Ombrix
