#ifndef OMBRIX_OFFLINEMETADATA_H
#define OMBRIX_OFFLINEMETADATA_H

#include "buildrecords.h"

#include <QDomNodeList>
#include <QString>
#include <QStringList>

namespace OmbrixTools {

// Writes the metadata directory of an installer or repository into targetDir: one directory per
// component with its metadata files (unpacked from its metadata archive, copied from its source
// repository directory, or checked and copied from its package directory) and the index Updates.xml.
// An index that parses in dataDir is the base of the new one. A metadata archive must hold nothing
// outside "{name}/"; two components of the index may not name one license file. Throws Ombrix::Error;
// what was written before a failure stays, but the index is written only after everything else
// succeeded.
void copyMetaData(const QString &targetDir, const QString &dataDir, const PackageInfoVector &packages,
                  const QString &appName, const QString &appVersion, const QStringList &uniteMetadatas);

// Checks (evaluates with a time-out) and copies the component's "Script" files; sets *scriptsChangeArchives
// when one of them adds or removes downloadable archives. Throws Ombrix::Error.
void copyScriptFiles(const QDomNodeList &childNodes, const PackageInfo &info, bool *scriptsChangeArchives,
                     const QString &targetDir);

// Copies one file, creating the target's directory; an existing target is not overwritten. Throws
// Ombrix::Error "Cannot copy the %1 file from ...".
void copyWithException(const QString &source, const QString &target, const QString &kind);

// The path made absolute against the working directory (joined, not cleaned) when relative.
QString makePathAbsolute(const QString &path);

} // namespace OmbrixTools

#endif // OMBRIX_OFFLINEMETADATA_H
