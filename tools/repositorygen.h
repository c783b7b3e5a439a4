#ifndef OMBRIX_REPOSITORYGEN_H
#define OMBRIX_REPOSITORYGEN_H

#include "buildrecords.h"

#include <QDomDocument>
#include <QHash>
#include <QString>
#include <QStringList>

namespace OmbrixTools {

// Where a repository tool takes packages from and which repository it writes.
struct RepositoryInfo
{
    QStringList packageDirectories;
    QStringList repositoryDirectories;
    QString repositoryDirectory;
};

// Writes or updates the repository info.repositoryDirectory from the components: data archives and
// checksums, the index, and the metadata split into one archive per component, unified into one archive
// for the whole repository, both, or left unpacked. The index and the unified archive are renamed over
// their old files when everything they name is in place, and old ones are removed only then. Throws
// Ombrix::Error and rolls nothing back; a build BuildCanceller stops throws before the index and the
// metadata are published.
void createRepository(const RepositoryInfo &info, PackageInfoVector *packages, const QString &tmpMetaDir,
                      bool createComponentMetadata, bool createUnifiedMetadata, const QString &archiveSuffix,
                      Ombrix::AbstractArchive::CompressionLevel level);

// The packages of the source repositories and package directories; with updateNewComponents only
// those newer than the target repository's. Removes the target's old directories of the packages
// returned. Throws Ombrix::Error.
PackageInfoVector collectPackages(const RepositoryInfo &info, QStringList *filter, FilterType filterType,
                                  bool updateNewComponents, const QStringList &packagesUpdatedWithSha);

// Drops the components the repository already has in the same or a newer version.
void filterNewComponents(const QString &repositoryDir, PackageInfoVector &packages);

// The file name of the repository's unified metadata archive, or an empty text. Throws when the index
// names one that does not exist.
QString existingUniteMeta7z(const QString &repositoryDir);

void compressMetaDirectories(const QString &repositoryDir, const QString &existingUnite7zUrl,
                             const QHash<QString, QString> &versionMapping, bool createSplitMetadata,
                             bool createUnifiedMetadata);
// The index document is the caller's own: changes are seen by the caller.
QStringList unifyMetadata(const QString &repoDir, const QString &existingRepoDir, QDomDocument doc);
void splitMetadata(const QStringList &entryList, const QString &repoDir, QDomDocument doc,
                   const QHash<QString, QString> &versionMapping);

void printRepositoryGenOptions();

} // namespace OmbrixTools

#endif // OMBRIX_REPOSITORYGEN_H
