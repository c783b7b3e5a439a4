#ifndef OMBRIX_DOWNLOADARCHIVESJOB_H
#define OMBRIX_DOWNLOADARCHIVESJOB_H

#include "archivedownload.h"
#include "job.h"
#include "repositorysettings.h"

#include <QElapsedTimer>
#include <QPointer>

namespace ZelUpdater {
class FileDownloader;
}

namespace Ombrix {

class RepositoryHost;

// Downloads the data archives of the components to install, one after the other in the caller's
// thread: the ".sha1" checksum file, then the archive, then the digest check and the registration of
// the file under its "installer://" name. A digest the server offers is always checked; an index that
// switches checks off only makes a missing checksum file acceptable, with a warning on the
// installation log. Failed downloads and checksums are asked about through the host (at most five
// attempts per archive in a command-line run); the host also names each archive's component and its
// download directory, and its settings are read once when the job starts. Finishes with 0, Canceled (1) or
// DownloadFailed; owns its downloaders; never throws.
class DownloadArchivesJob : public Job
{
    Q_OBJECT
    Q_DISABLE_COPY(DownloadArchivesJob)

public:
    // host is not owned and outlives the job.
    explicit DownloadArchivesJob(RepositoryHost *host, QObject *parent = nullptr);
    ~DownloadArchivesJob() override;

    void setArchivesToDownload(const QList<ArchiveDownload> &archives);
    void setExpectedTotalSize(quint64 total);
    // The number of archives downloaded so far; read after the job has finished.
    int numberOfDownloads() const { return m_archivesDownloaded; }

signals:
    void progressChanged(double progress);
    void outputTextChanged(const QString &progress);
    void downloadStatusChanged(const QString &status);
    void hashDownloadReady(const QString &file);
    void fileDownloadReady(const QString &file);
    // The archive is downloaded, checked and readable under its "installer://" name.
    void archiveRegistered(const QString &resourceName);

public slots:
    void onDownloadStatusChanged(const QString &status);

protected:
    void doStart() override;
    void doCancel() override;
    void timerEvent(QTimerEvent *event) override;

protected slots:
    void registerFile();
    void downloadCanceled();
    void downloadFailed(const QString &error);
    void finishWithError(const QString &error);
    void fetchNextArchive();
    void fetchNextArchiveHash();
    void finishedHashDownload();
    void hashDownloadFailed();
    void emitDownloadProgress(double progress);
    double overallProgress(bool withCurrent = true);

private:
    ZelUpdater::FileDownloader *setupDownloader(const QString &suffix = QString(),
                                                const QString &queryString = QString());
    void replaceDownloader(ZelUpdater::FileDownloader *downloader);
    bool retryAllowed();
    void retryArchive();
    QString statusText() const;
    // Every end of the job goes through these, so that no step runs after it.
    void finishJob(int error, const QString &text);
    bool isOver() const { return m_canceled || m_finished; }

    RepositoryHost *m_host;
    RepositorySettings m_settings; // taken at the start
    QPointer<ZelUpdater::FileDownloader> m_downloader;
    int m_archivesDownloaded = 0;
    int m_archivesToDownloadCount = 0;
    QList<ArchiveDownload> m_archivesToDownload;
    bool m_canceled = false;
    bool m_finished = false;
    QByteArray m_currentHash;
    bool m_hashKnown = false;
    double m_lastFileProgress = 0.0;
    double m_reportedProgress = 0.0; // the highest fraction reported
    int m_progressChangedTimerId = 0;
    quint64 m_totalSizeToDownload = 0;
    quint64 m_totalSizeDownloaded = 0;
    QElapsedTimer m_totalDownloadSpeedTimer;
    int m_retryCount = 5;
};

} // namespace Ombrix

#endif // OMBRIX_DOWNLOADARCHIVESJOB_H
