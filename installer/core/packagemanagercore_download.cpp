// Downloading the archives of the components to install that do not come with the payload; shared
// by the installation, update and offline-generation roads.

#include "packagemanagercore.h"

#include "component.h"
#include "componentkeys.h"
#include "downloadarchivesjob.h"
#include "errors.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"

namespace Ombrix {

namespace {

// One item per downloadable archive of the components, in their order; adds their compressed sizes.
QList<PackageManagerCore::DownloadItem>
downloadItems(const PackageManagerCore *core, const QList<Component *> &components, quint64 *totalSize)
{
    QList<PackageManagerCore::DownloadItem> items;
    for (Component *component : components) {
        const QStringList archives = component->downloadableArchives();
        if (archives.isEmpty())
            continue;
        const bool checkSha1 = component->boolValue(ComponentKey::CheckSha1CheckSum);
        const QPair<QString, QString> credentials = core->downloadCredentials(component->name());
        const QString repository = component->repositoryUrl().toString();
        for (const QString &archive : archives) {
            PackageManagerCore::DownloadItem item;
            item.resourceName = QStringLiteral("installer://%1/%2").arg(component->name(), archive);
            item.sourceUrl = QUrl(QStringLiteral("%1/%2/%3").arg(repository, component->name(), archive));
            item.checkSha1 = checkSha1;
            item.userName = credentials.first;
            item.password = credentials.second;
            items.append(item);
        }
        *totalSize += component->value(ComponentKey::CompressedSize).toULongLong();
    }
    return items;
}

} // namespace

int PackageManagerCore::downloadNeededArchives(double partProgressSize)
{
    Q_D(PackageManagerCore);
    quint64 totalSize = 0;
    const QList<DownloadItem> items = downloadItems(this, orderedComponentsToInstall(), &totalSize);
    if (items.isEmpty())
        return 0;

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Downloading packages..."));
    DownloadArchivesJob job(this);
    job.setAutoDelete(false);
    job.setArchivesToDownload(items);
    job.setExpectedTotalSize(totalSize);
    connect(this, &PackageManagerCore::installationInterrupted, &job, &Job::cancel);
    connect(&job, &DownloadArchivesJob::outputTextChanged, coordinator,
            &ProgressCoordinator::emitLabelAndDetailTextChanged);
    connect(&job, &DownloadArchivesJob::downloadStatusChanged, coordinator,
            &ProgressCoordinator::additionalProgressStatusChanged);
    connect(&job, &DownloadArchivesJob::fileDownloadReady, d, &PackageManagerCorePrivate::addPathForDeletion);
    connect(&job, &DownloadArchivesJob::hashDownloadReady, d, &PackageManagerCorePrivate::addPathForDeletion);
    coordinator->registerPartProgress(&job, SIGNAL(progressChanged(double)), partProgressSize);

    job.start();
    job.waitForFinished();

    if (job.error() == Job::Canceled)
        interrupt();
    else if (job.error() != Job::NoError)
        throw Error(job.errorString());
    if (d->statusCanceledOrFailed())
        throw Error(tr("Installation canceled by user."));
    coordinator->emitAdditionalProgressStatus(tr("All downloads finished."));
    emit downloadArchivesFinished();
    return job.numberOfDownloads();
}

} // namespace Ombrix
