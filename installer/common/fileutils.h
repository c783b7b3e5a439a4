#ifndef OMBRIX_FILEUTILS_H
#define OMBRIX_FILEUTILS_H

#include <QFile>
#include <QString>

namespace Ombrix {

enum DefaultFilePermissions { NonExecutable = 0x6644, Executable = 0x7755 };

// Return false and log a warning when the file is missing or its permissions cannot be set.
bool setDefaultFilePermissions(QFile *file, DefaultFilePermissions permissions);
bool setDefaultFilePermissions(const QString &fileName, DefaultFilePermissions permissions);

} // namespace Ombrix

#endif // OMBRIX_FILEUTILS_H
