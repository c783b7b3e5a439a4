#include "archivereporter.h"

#include "fileutils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace OmbrixTools {

namespace {

QMutex &reporterMutex()
{
    static QMutex mutex;
    return mutex;
}

ArchiveReporter &currentReporter()
{
    static ArchiveReporter reporter;
    return reporter;
}

int percentage(const ArchiveProgress &progress)
{
    return progress.dataBytes == 0 ? 100 : int(progress.doneBytes * 100 / progress.dataBytes);
}

} // namespace

void setArchiveReporter(const ArchiveReporter &reporter)
{
    const QMutexLocker locker(&reporterMutex());
    currentReporter() = reporter;
}

void reportArchive(const ArchiveProgress &progress)
{
    // Every tenth, so that a long compression is seen going on without a line per percent.
    if (progress.archiveBytes < 0 && progress.doneBytes > 0 && percentage(progress) % 10 != 0)
        return;
    const QMutexLocker locker(&reporterMutex());
    if (currentReporter())
        currentReporter()(progress);
    else
        qInfo().noquote() << archiveProgressText(progress);
}

QString archiveProgressText(const ArchiveProgress &progress)
{
    // With the directory it lies in: each component's archives are named by version and directory.
    const QFileInfo info(progress.archive);
    const QString name = info.dir().dirName() + QLatin1Char('/') + info.fileName();
    const QString size = Ombrix::humanReadableSize(qint64(progress.dataBytes));
    if (progress.archiveBytes >= 0) {
        return QStringLiteral("Compressed %1 (%2) to %3")
            .arg(name, size, Ombrix::humanReadableSize(progress.archiveBytes));
    }
    if (progress.doneBytes == 0)
        return QStringLiteral("Compressing %1 (%2)").arg(name, size);
    return QStringLiteral("Compressing %1: %2 %").arg(name).arg(percentage(progress));
}

} // namespace OmbrixTools
