#ifndef OMBRIX_PACKAGEDIRECTORIES_H
#define OMBRIX_PACKAGEDIRECTORIES_H

#include "buildrecords.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace OmbrixTools {

// Reads package directories (one subdirectory per package with "meta/package.xml" and "data/") into
// records, removing the names it finds from the filter list. "--ignore-invalid-packages" on the
// process's command line skips invalid packages instead of failing. Throws Ombrix::Error.
PackageInfoVector createListOfPackages(const QStringList &packageDirectories, QStringList *packagesToFilter,
                                       FilterType filterType, QStringList contentChecksumPackages);

// Writes each package's data archives and their ".sha1" files into repositoryDirectory/{name}: archives
// found in its data directories are copied as {version}{file}, subdirectories and loose files packed
// into new archives. Records that already name their files have them copied. Archives are written
// beside their place and renamed into it when complete. Throws Ombrix::Error.
void copyComponentData(const QStringList &packageDirectories, const QString &repositoryDirectory,
                       PackageInfoVector *packages, const QString &archiveSuffix,
                       Ombrix::AbstractArchive::CompressionLevel level);

// Creates the archive archivePath (kind chosen by its suffix) from files and directories; it replaces
// an existing file only when complete. Throws Ombrix::Error.
void createArchive(const QString &archivePath, const QStringList &paths,
                   Ombrix::AbstractArchive::CompressionLevel level);

QHash<QString, QString> buildPathToVersionMapping(const PackageInfoVector &packages);

} // namespace OmbrixTools

#endif // OMBRIX_PACKAGEDIRECTORIES_H
