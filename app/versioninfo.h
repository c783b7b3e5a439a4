#ifndef OMBRIX_VERSIONINFO_H
#define OMBRIX_VERSIONINFO_H

#include <QStringList>

// The version lines of the build: product and Qt version, build date, source revision, libarchive's
// version and, for a generated installer, its creation time. Pure values; cannot fail.
namespace VersionInfo {

// The first three lines ("OBX Version: ...", "Build date: ...", "Ombrix SHA1: ...").
QStringList buildLines();
// All lines of the version output.
QStringList versionLines();
// The creation time stored in the executable, or an empty text while it holds its marker.
QString creationTime();

} // namespace VersionInfo

#endif // OMBRIX_VERSIONINFO_H
