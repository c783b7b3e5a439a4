/*
 * Brings the core's private state to its starting point: variables, signal connections, the local
 * package hub, package sources and the metadata job. The variables are built first because later
 * steps read the settings from them. An installer adds its own metadata source, while other modes
 * read the maintenance config files and point the hub at the components file. Connections are
 * dropped before they are made, so a repeated initialization does not deliver a signal twice.
 */
#include "packagemanagercore_p.h"

#include "progresscoordinator.h"
#include "settings.h"

#include <QCoreApplication>
#include <QUrl>

namespace Ombrix {

void PackageManagerCorePrivate::initialize(const QHash<QString, QString> &params)
{
    m_coreCheckedHash.clear();
    m_data = PackageManagerCoreData(params, isInstaller());

    if (m_hasAdminRightsAtStart && isInstaller()) {
        m_data.setValue(QStringLiteral("TargetDir"), replaceVariables(m_data.settings().adminTargetDir()));
    }

    if (!isInstaller()) {
        readMaintenanceConfigFiles(QCoreApplication::applicationDirPath());
        // Set again after the config files are read, so that the files do not come last.
        m_data.setUserDefinedVariables(params);
    }
    processFilesForDelayedDeletion();

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    for (auto signal :
         {&PackageManagerCorePrivate::installationStarted, &PackageManagerCorePrivate::uninstallationStarted,
          &PackageManagerCorePrivate::offlineGenerationStarted}) {
        disconnect(this, signal, coordinator, &ProgressCoordinator::reset);
        connect(this, signal, coordinator, &ProgressCoordinator::reset);
    }

    if (!isInstaller())
        m_localPackageHub->setFileName(componentsXmlPath());
    // An installer sets the name and version each time; other modes fill in only an empty one, so
    // a recorded value stays.
    if (isInstaller() || m_localPackageHub->applicationName().isEmpty())
        m_localPackageHub->setApplicationName(m_data.settings().applicationName());
    if (isInstaller() || m_localPackageHub->applicationVersion().isEmpty())
        m_localPackageHub->setApplicationVersion(QStringLiteral("1.0.0"));

    if (isInstaller())
        m_packageSources.insert(PackageSource(QUrl(QStringLiteral("resource://metadata/")), 1));

    connectMetadataJob();
    handOutProxyFactory();
}

void PackageManagerCorePrivate::connectMetadataJob()
{
    MetadataJob *job = m_metadataJob.get();
    // Only the engine's own connections: the job's internal ones keep it working.
    QObject::disconnect(job, nullptr, this, nullptr);
    job->setAutoDelete(false);
    job->setPackageManagerCore(q_ptr);
    connect(job, &Job::infoMessage, this, &PackageManagerCorePrivate::infoMessage);
    connect(job, &Job::progress, this, &PackageManagerCorePrivate::infoProgress);
    connect(job, &Job::totalProgress, this, &PackageManagerCorePrivate::totalProgress);
}

} // namespace Ombrix
