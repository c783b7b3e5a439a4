#include "writeaccess.h"

#include "errors.h"
#include "fileutils.h"
#include "packagemanagercore.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Ombrix {

bool gainAdminRightsToWrite(PackageManagerCore *core, const QString &path)
{
    try {
        return core->gainAdminRights();
    } catch (const Error &error) {
        const QString directory = nearestExistingPath(path);
        // A file where a directory belongs: no rights would help.
        if (!QFileInfo(directory).isDir()) {
            throw Error(PackageManagerCore::tr("Cannot create the directory \"%1\": \"%2\" is a file.")
                            .arg(QDir::toNativeSeparators(QDir::cleanPath(path)),
                                 QDir::toNativeSeparators(directory)));
        }
        // A file made there shows the system's own reason (permissions, a read-only file system).
        QTemporaryFile probe(directory + QLatin1String("/tempFile.XXXXXX"));
        const QString reason
            = probe.open() ? PackageManagerCore::tr("Permission denied") : probe.errorString();
        throw Error(PackageManagerCore::tr("Cannot write to the directory \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(directory), reason)
                    + QLatin1Char(' ') + error.messageText());
    }
}

} // namespace Ombrix
