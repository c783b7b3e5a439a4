/*
 * Lists the installed packages whose names match a case-insensitive regular expression, passing
 * the matches to the logging handler in the order of the map's keys.
 */
#include "packagemanagercore.h"

#include "globals.h"
#include "localpackagehub.h"
#include "loggingutils.h"

#include <QRegularExpression>

namespace Ombrix {

void PackageManagerCore::listInstalledPackages(const QString &regexp)
{
    setPackageViewer();
    const QMap<QString, ZelUpdater::LocalPackage> installed = localInstalledPackages();
    if (!regexp.isEmpty())
        qCDebug(lcInstallerInstallLog).noquote() << "Searching packages with regular expression:" << regexp;

    // An invalid expression matches nothing, so the listing is empty.
    const QRegularExpression expression(regexp, QRegularExpression::CaseInsensitiveOption);
    QList<ZelUpdater::LocalPackage> matching;
    for (const ZelUpdater::LocalPackage &package : installed) {
        // The match may lie anywhere in the name, so "core" also finds "my.core.tools", and an
        // empty expression matches every package.
        if (expression.isValid() && expression.match(package.name).hasMatch())
            matching.append(package);
    }
    LoggingHandler::instance().printLocalPackageInformation(matching);
}

} // namespace Ombrix
