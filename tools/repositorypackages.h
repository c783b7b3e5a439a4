#ifndef OMBRIX_REPOSITORYPACKAGES_H
#define OMBRIX_REPOSITORYPACKAGES_H

#include "buildrecords.h"

#include <QString>
#include <QStringList>

namespace OmbrixTools {

// Reads local repositories (Updates.xml, a directory per component) into package records, in first-
// seen order; a newer version in a later repository replaces the earlier record and moves to the end,
// an equal or older one is ignored. Only reads the filter list. Names, versions and archive names of
// the index become path parts, so each must be one plain segment. Throws Ombrix::Error; nothing is
// written.
PackageInfoVector createListOfRepositoryPackages(const QStringList &repositoryDirectories,
                                                 QStringList *packagesToFilter, FilterType filterType);

// True when the name ends with ".sha1" or with a supported archive suffix (case-sensitive).
bool isArchiveOrChecksum(const QString &fileName);

} // namespace OmbrixTools

#endif // OMBRIX_REPOSITORYPACKAGES_H
