// Downloading the archives of the components to install that do not come with the payload; shared
// by the installation, update and offline-generation roads.

#include "packagemanagercore.h"

#include "component.h"
#include "componentkeys.h"
#include "downloadarchivesjob.h"
#include "errors.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"

#include <memory>

namespace Ombrix {

namespace {

// One item per downloadable archive of the components, in their order; adds their compressed sizes.
QList<PackageManagerCore::DownloadItem>
downloadItems(const PackageManagerCore *core, const QList<Component *> &components, quint64 *totalSize)
{
    QList<PackageManagerCore::DownloadItem> items;
    for (Component *component : components) {
        const QStringList archives = component->downloadableArchives();
        // A component without downloadable archives adds neither items nor size. For the others
        // the compressed size is added once per component, not once per archive.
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
    const std::unique_ptr<DownloadArchivesJob> job = d->startArchiveDownloads(partProgressSize);
    // No job means there was nothing to download, which counts as zero downloads and not as an
    // error.
    return job ? d->finishArchiveDownloads(job.get()) : 0;
}

// Starts the downloads and returns without waiting for them. The caller owns the job and has to
// keep it alive until finishArchiveDownloads is through with it; null means that no archive is
// needed.
std::unique_ptr<DownloadArchivesJob> PackageManagerCorePrivate::startArchiveDownloads(double partProgressSize)
{
    quint64 totalSize = 0;
    const QList<PackageManagerCore::DownloadItem> items
        = downloadItems(q_ptr, q_ptr->orderedComponentsToInstall(), &totalSize);
    if (items.isEmpty())
        return nullptr;

    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n') + tr("Downloading packages..."));
    auto job = std::make_unique<DownloadArchivesJob>(q_ptr);
    // The unique_ptr owns the job; if it also deleted itself, it would be destroyed twice.
    job->setAutoDelete(false);
    job->setArchivesToDownload(items);
    job->setExpectedTotalSize(totalSize);
    connect(q_ptr, &PackageManagerCore::installationInterrupted, job.get(), &Job::cancel);
    connect(job.get(), &DownloadArchivesJob::outputTextChanged, coordinator,
            &ProgressCoordinator::emitLabelAndDetailTextChanged);
    connect(job.get(), &DownloadArchivesJob::downloadStatusChanged, coordinator,
            &ProgressCoordinator::additionalProgressStatusChanged);
    connect(job.get(), &DownloadArchivesJob::fileDownloadReady, this,
            &PackageManagerCorePrivate::addPathForDeletion);
    connect(job.get(), &DownloadArchivesJob::hashDownloadReady, this,
            &PackageManagerCorePrivate::addPathForDeletion);
    coordinator->registerPartProgress(job.get(), SIGNAL(progressChanged(double)), partProgressSize);
    // Clears what an earlier run left behind, before the job starts and its signals can change
    // either member.
    m_registeredArchives.clear();
    m_downloadsFinished = false;
    connect(job.get(), &DownloadArchivesJob::archiveRegistered, this, [this](const QString &resourceName) {
        m_registeredArchives.insert(resourceName);
        emit archiveArrived();
    });
    connect(job.get(), &Job::finished, this, [this] {
        // Set before the signal, so a listener woken by archiveArrived can tell the end of the job
        // from one more archive.
        m_downloadsFinished = true;
        emit archiveArrived();
    });
    job->start();
    return job;
}

int PackageManagerCorePrivate::finishArchiveDownloads(DownloadArchivesJob *job)
{
    // A run that ended otherwise needs no more archives.
    if (!m_downloadsFinished && statusCanceledOrFailed())
        job->cancel();
    // A canceled job is waited for as well, so that its error can be read below. One that has
    // already finished is not.
    if (!m_downloadsFinished)
        job->waitForFinished();
    // A cancel with an error text, while the run itself goes on, is a failed download and goes to
    // giveUpRoad. Any other cancel interrupts the run, and errors of another kind are thrown with
    // their own text.
    if (job->error() == Job::Canceled) {
        // A download that failed and was not retried: the run stops, and ends failed by it.
        if (!statusCanceledOrFailed() && !job->errorString().isEmpty()) {
            qCCritical(lcInstallerInstallLog()).noquote() << job->errorString();
            giveUpRoad(job->errorString());
        } else {
            q_ptr->interrupt();
        }
    } else if (job->error() != Job::NoError)
        throw Error(job->errorString());
    // Also reached after the cancel branches above. The throw keeps a canceled or failed run from
    // announcing finished downloads and returning a count.
    if (statusCanceledOrFailed())
        throw Error(tr("Installation canceled by user."));
    ProgressCoordinator::instance()->emitAdditionalProgressStatus(tr("All downloads finished."));
    emit q_ptr->downloadArchivesFinished();
    return job->numberOfDownloads();
}

} // namespace Ombrix
