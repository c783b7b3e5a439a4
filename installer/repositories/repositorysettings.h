#ifndef OMBRIX_REPOSITORYSETTINGS_H
#define OMBRIX_REPOSITORYSETTINGS_H

#include "repository.h"
#include "repositorycategory.h"

#include <QSet>
#include <QString>

namespace Ombrix {

// The values the repository jobs read from their host's settings and run mode, taken in one piece
// when a job starts (RepositoryHost::repositorySettings()), so that a run sees one consistent set
// however the settings change meanwhile; a job that must see a change starts over and takes a new
// one. A plain value: the sets are implicitly shared, so a copy is cheap. Nothing here fails.
struct RepositorySettings
{
    // The repositories to fetch: the temporary ones alone when they replace the others, else the
    // default, user and temporary ones (Settings::repositories()).
    QSet<Repository> repositories;
    QSet<RepositoryCategory> repositoryCategories;
    QString localCachePath;
    bool persistentLocalCache = false;
    // A metadata archive whose checksum does not match is skipped instead of failing the fetch.
    bool allowUnstableComponents = false;
    // The run's "UrlQueryString" value, appended to index and archive URLs.
    QString urlQueryString;
    // An updater fetches the repositories of disabled categories too.
    bool updater = false;
    // A command-line run retries a failed archive download a bounded number of times.
    bool commandLineInstance = false;
};

} // namespace Ombrix

#endif // OMBRIX_REPOSITORYSETTINGS_H
