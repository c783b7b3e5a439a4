#ifndef OMBRIX_REPOSITORYHOST_H
#define OMBRIX_REPOSITORYHOST_H

#include "repositorysettings.h"

#include <QString>

namespace Ombrix {

class PackageManagerProxyFactory;
class Settings;

// What the repository jobs (metadata fetch, repository test, archive download) need of the run that
// starts them: its settings, read as a snapshot and changed when an index or an answered credential
// question changes the repositories; its proxies; its components' download places; and its questions
// about failed downloads. The package manager core implements it. Called on the host's thread (the
// application thread), never from the pool. Errors: storeChangedRepositories() throws Ombrix::Error
// when administrator rights are needed and cannot be had; the other calls do not fail.
class RepositoryHost
{
public:
    // What an archive download needs of the component the archive belongs to.
    struct DownloadComponent
    {
        bool found = false;
        QString displayName;
        // The directory below which the component's archives are downloaded.
        QString localTempPath;
    };

    virtual ~RepositoryHost() = default;

    // The values a job reads, taken now.
    virtual RepositorySettings repositorySettings() const = 0;
    // The live settings, for the repository changes a job makes (repository actions of an index,
    // answered credentials, compressed repositories unpacked once).
    virtual Settings &settings() = 0;

    // A new proxy factory for downloads; the caller owns it.
    virtual PackageManagerProxyFactory *proxyFactory() const = 0;
    // Takes ownership of factory, which holds the proxy credentials the user gave.
    virtual void setProxyFactory(PackageManagerProxyFactory *factory) = 0;

    // Keeps changed repositories beyond this run where the run has a place for them (a maintenance
    // tool's configuration files). Only a question the user answered may ask for administrator
    // rights; without them the change holds for this run.
    virtual void storeChangedRepositories(bool mayGainAdminRights) = 0;

    // The component an archive belongs to, found by its plain name.
    virtual DownloadComponent downloadComponent(const QString &name) const = 0;
    // Asks whether a failed archive download is tried again (Retry) or given up (Cancel); identifier
    // names the question for automatic answers. True for Retry.
    virtual bool askToRetryDownload(const QString &identifier, const QString &title, const QString &text) = 0;
};

} // namespace Ombrix

#endif // OMBRIX_REPOSITORYHOST_H
