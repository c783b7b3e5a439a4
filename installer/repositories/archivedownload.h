#ifndef OMBRIX_ARCHIVEDOWNLOAD_H
#define OMBRIX_ARCHIVEDOWNLOAD_H

#include <QString>
#include <QUrl>

namespace Ombrix {

// One component archive to download: its "installer://" resource name, its source and whether its
// ".sha1" checksum is checked. The credentials come from the core's download table, never from
// component values that scripts can read. A plain value.
struct ArchiveDownload
{
    QString resourceName;
    QUrl sourceUrl;
    bool checkSha1 = false;
    QString userName;
    QString password;
};

} // namespace Ombrix

#endif // OMBRIX_ARCHIVEDOWNLOAD_H
