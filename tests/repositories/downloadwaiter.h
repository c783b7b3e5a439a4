#ifndef OMBRIX_DOWNLOADWAITER_H
#define OMBRIX_DOWNLOADWAITER_H

#include "filedownloader.h"

#include <QEventLoop>
#include <QTimer>

// Runs a downloader to its end and records how it ended. The limit only keeps a broken build from
// hanging the suite; no test depends on it.
struct DownloadOutcome
{
    bool completed = false;
    bool canceled = false;
    QString abortMessage; // null unless aborted
    bool ended() const { return completed || canceled || !abortMessage.isNull(); }
};

inline DownloadOutcome runDownload(ZelUpdater::FileDownloader *downloader, bool start = true)
{
    DownloadOutcome outcome;
    QEventLoop loop;
    QObject::connect(downloader, &ZelUpdater::FileDownloader::downloadCompleted, &loop, [&] {
        outcome.completed = true;
        loop.quit();
    });
    QObject::connect(downloader, &ZelUpdater::FileDownloader::downloadCanceled, &loop, [&] {
        outcome.canceled = true;
        loop.quit();
    });
    QObject::connect(downloader, &ZelUpdater::FileDownloader::downloadAborted, &loop,
                     [&](const QString &message) {
                         outcome.abortMessage = message.isNull() ? QStringLiteral("") : message;
                         loop.quit();
                     });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (start)
        downloader->download();
    loop.exec();
    return outcome;
}

#endif // OMBRIX_DOWNLOADWAITER_H
