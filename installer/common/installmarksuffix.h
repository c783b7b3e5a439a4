#ifndef OMBRIX_INSTALLMARKSUFFIX_H
#define OMBRIX_INSTALLMARKSUFFIX_H

#include <QLatin1String>

namespace Ombrix {

// The suffix of the mark "<tool>.installing" that a first installation keeps beside its maintenance
// tool while it runs (written by the road commit, passed over by the archive extraction's check for
// files in the way).
inline QLatin1String installMarkSuffix()
{
    return QLatin1String(".installing");
}

} // namespace Ombrix

#endif // OMBRIX_INSTALLMARKSUFFIX_H
