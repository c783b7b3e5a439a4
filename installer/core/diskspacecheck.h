#ifndef OMBRIX_DISKSPACECHECK_H
#define OMBRIX_DISKSPACECHECK_H

#include "sysinfo.h"

#include <QString>

namespace Ombrix {

// What the free-space check before an installation weighs: the bytes the installation and its
// temporary files need, the size of a local repository made from the installer itself, what the
// maintenance tool and its data file add to the target, and the volumes of the metadata cache and
// the target directory.
struct DiskSpaceRequest
{
    quint64 required = 0;
    quint64 temporary = 0;
    quint64 localRepositorySize = 0;
    quint64 maintenanceToolSize = 0;
    bool checkEnabled = true;
    ZelUpdater::VolumeInfo cacheVolume;
    ZelUpdater::VolumeInfo targetVolume;
};

// Decides whether the installation may go on and leaves a text for the user in message (which may
// already hold a text on entry). Pure: the caller looks the volumes up. Never throws.
bool checkDiskSpace(const DiskSpaceRequest &request, QString *message);

} // namespace Ombrix

#endif // OMBRIX_DISKSPACECHECK_H
