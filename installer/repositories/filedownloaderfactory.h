#ifndef OMBRIX_FILEDOWNLOADERFACTORY_H
#define OMBRIX_FILEDOWNLOADERFACTORY_H

#include <QStringList>

namespace ZelUpdater {

// The registry of file downloaders by URL scheme. For now it only names the schemes it serves.
class FileDownloaderFactory
{
public:
    // "file", "ftp", "http", "resource", and "https" only when secure sockets are available.
    // Computed once per process; never fails.
    static QStringList supportedSchemes();
};

} // namespace ZelUpdater

#endif // OMBRIX_FILEDOWNLOADERFACTORY_H
