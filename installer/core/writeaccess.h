#ifndef OMBRIX_WRITEACCESS_H
#define OMBRIX_WRITEACCESS_H

#include <QString>

namespace Ombrix {

class PackageManagerCore;

// Gains administrator rights through core to write path (a directory, or one still to be created).
// Where rights cannot be gained, throws Ombrix::Error whose text first names the nearest existing
// directory on the way to path that cannot be written and why, then the core's own reason; where
// a file stands on the way instead (or at path), the text names that file.
bool gainAdminRightsToWrite(PackageManagerCore *core, const QString &path);

} // namespace Ombrix

#endif // OMBRIX_WRITEACCESS_H
