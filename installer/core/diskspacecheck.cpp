/*
 * Weighs the bytes an installation needs against the free space of the cache and target volumes
 * and words the result for the user. checkDiskSpace() first adds a safety margin to both needs,
 * then lets checkVolumes() compare them with the volumes, and finally appends the line on disk
 * usage. A refusal returns false with its reason; a nearly full volume only yields a warning and
 * still returns true.
 */
#include "diskspacecheck.h"

#include "fileutils.h"
#include "globals.h"

#include <QCoreApplication>

namespace Ombrix {

namespace {

constexpr quint64 MarginThreshold = 0xFFFFFFF;
constexpr quint64 FixedMargin = 0x10000000;
constexpr quint64 HundredMegabytes = 104857600;

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::PackageManagerCore)
};

QString size(quint64 bytes)
{
    // Used for log lines and user texts only; the comparisons work on the exact byte counts.
    return humanReadableSize(qint64(bytes), 2);
}

// The verdict on the free space; an empty text and true when nothing stands in the way.
bool checkVolumes(const DiskSpaceRequest &request, quint64 required, quint64 temporary, QString *message)
{
    const ZelUpdater::VolumeInfo &cache = request.cacheVolume;
    const ZelUpdater::VolumeInfo &target = request.targetVolume;
    const quint64 targetFree = target.availableSize();
    const quint64 cacheFree = cache.availableSize();

    // On a shared volume both needs draw on the same free bytes, so their sum is tested. With 1000
    // bytes free, 600 required and 400 temporary are refused although each alone would fit, and
    // since the test is >=, an exact fit is refused too.
    if (cache == target) {
        qCDebug(lcInstallerInstallLog) << "Cache and install directories are on the same volume. "
                                          "Volume mount point:"
                                       << target.mountPath() << "Free space available:" << size(targetFree);
        if (required + temporary >= targetFree) {
            *message = Texts::tr("Not enough disk space to store temporary files and the installation. "
                                 "%1 are available, while the minimum required is %2.")
                           .arg(size(targetFree), size(required + temporary));
            return false;
        }
    } else {
        qCDebug(lcInstallerInstallLog) << "Cache is on a different volume than the installation "
                                          "directory. Cache volume mount point:"
                                       << cache.mountPath() << "Free space available:" << size(cacheFree)
                                       << "Install volume mount point:" << target.mountPath()
                                       << "Free space available:" << size(targetFree);
    }

    // With separate volumes each need is held against its own volume, and here an exact fit
    // passes.
    if (required > targetFree) {
        *message = Texts::tr("Not enough disk space to store all selected components! %1 are available, "
                             "while the minimum required is %2.")
                       .arg(size(targetFree), size(required));
        return false;
    }
    if (temporary > cacheFree) {
        *message = Texts::tr("Not enough disk space to store temporary files! %1 are available, while the "
                             "minimum required is %2. You may select another location for the temporary "
                             "files by modifying the local cache path from the installer settings.")
                       .arg(size(cacheFree), size(temporary));
        return false;
    }

    // Cannot wrap below zero, because required > targetFree has already returned; keep this after
    // that test.
    const quint64 remaining = targetFree - required;
    // Dividing the size first keeps the arithmetic in range. On a volume of 500,000,000,000 bytes
    // the warning starts below 5,000,000,000 remaining. The 100 MB test matters for small volumes:
    // with 5,000,000,000 bytes in total, 80,000,000 remaining is above 1% but still warns. When
    // neither applies, message keeps what it held.
    if (target.size() / 100 > remaining) {
        *message = Texts::tr("The volume you selected for installation seems to have sufficient space for "
                             "installation, but there will be less than 1% of the volume's space available "
                             "afterwards.");
    } else if (remaining < HundredMegabytes) {
        *message = Texts::tr("The volume you selected for installation seems to have sufficient space for "
                             "installation, but there will be less than 100 MB available afterwards.");
    }
    return true;
}

} // namespace

bool checkDiskSpace(const DiskSpaceRequest &request, QString *message)
{
    quint64 required = request.required;
    quint64 temporary = request.temporary;
    // The size of required alone picks the margin for both values. A required size of 200,000,000
    // becomes 220,000,000, while 300,000,000 becomes 568,435,456, and a temporary need of 1,000
    // beside it becomes 268,436,456.
    if (required > MarginThreshold) {
        required += FixedMargin;
        temporary += FixedMargin;
    } else {
        required = quint64(double(required) * 1.1);
        temporary = quint64(double(temporary) * 1.1);
    }
    // Written beside the components whatever they weigh, so outside the margin taken on them.
    required += request.localRepositorySize + request.maintenanceToolSize;

    qCDebug(lcInstallerInstallLog) << "Installation space required:" << size(required)
                                   << "Temporary space required:" << size(temporary)
                                   << "Local repository size:" << size(request.localRepositorySize);

    if (request.checkEnabled) {
        const ZelUpdater::VolumeInfo &target = request.targetVolume;
        // A volume that reports zero for both total and free size counts as unknown, not as full:
        // the installation goes on, and message stays as it was, without the usage line.
        if (target.size() == 0 && target.availableSize() == 0) {
            qCDebug(lcInstallerInstallLog).noquote()
                << QLatin1String("Cannot determine available space on device. Volume descriptor: ")
                    + target.volumeDescriptor() + QLatin1String(", Mount path: ") + target.mountPath()
                    + QLatin1String(". Continue silently.");
            return true;
        }
        // After a refusal message holds only the reason. Otherwise a warning, or the text held on
        // entry, is put before the usage line, which quotes request.required without margin or
        // extras. Both parts go into one arg() call, so a percent sign in the first is not taken
        // for a placeholder.
        if (!checkVolumes(request, required, temporary, message))
            return false;
    }

    *message
        = QStringLiteral("%1 %2")
              .arg(*message, Texts::tr("Installation will use %1 of disk space.").arg(size(request.required)))
              .simplified();
    return true;
}

} // namespace Ombrix
