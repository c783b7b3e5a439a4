// What the repository jobs ask of the core: the settings they read, the repository changes they keep,
// the components their archives belong to and the questions about failed downloads.

#include "packagemanagercore.h"

#include "component.h"
#include "globals.h"
#include "messageboxhandler.h"
#include "settings.h"

#include <QFileInfo>

namespace Ombrix {

RepositorySettings PackageManagerCore::repositorySettings() const
{
    const Settings &current = settings();
    RepositorySettings values;
    values.repositories = current.repositories();
    values.repositoryCategories = current.repositoryCategories();
    values.localCachePath = current.localCachePath();
    values.persistentLocalCache = current.persistentLocalCache();
    values.allowUnstableComponents = current.allowUnstableComponents();
    values.urlQueryString = value(QStringLiteral("UrlQueryString"));
    values.updater = isUpdater();
    values.commandLineInstance = isCommandLineInstance();
    return values;
}

// A maintenance tool keeps changed repositories in its configuration files (passwords go to the
// secret store).
void PackageManagerCore::storeChangedRepositories(bool mayGainAdminRights)
{
    if (!isMaintainer())
        return;
    const QString targetDir = value(QStringLiteral("TargetDir"));
    if (QFileInfo(targetDir).isDir() && directoryWritable(targetDir)) {
        writeMaintenanceConfigFiles();
        return;
    }
    if (!mayGainAdminRights) {
        qCWarning(lcInstallerInstallLog) << "Cannot store the changed repositories: the target "
                                            "directory is not writable. The change holds for this run only.";
        return;
    }
    gainAdminRights(); // throws when the rights cannot be had
    writeMaintenanceConfigFiles();
    dropAdminRights();
}

RepositoryHost::DownloadComponent PackageManagerCore::downloadComponent(const QString &name) const
{
    DownloadComponent found;
    if (const Component *component = componentByName(checkableName(name))) {
        found.found = true;
        found.displayName = component->displayName();
        found.localTempPath = component->localTempPath();
    }
    return found;
}

bool PackageManagerCore::askToRetryDownload(const QString &identifier, const QString &title,
                                            const QString &text)
{
    const QMessageBox::StandardButton answer
        = MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(), identifier, title, text,
                                      QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return answer == QMessageBox::Retry;
}

} // namespace Ombrix
