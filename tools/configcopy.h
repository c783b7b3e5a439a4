#ifndef OMBRIX_CONFIGCOPY_H
#define OMBRIX_CONFIGCOPY_H

#include <QFileInfo>
#include <QString>

namespace OmbrixTools {

// Copies the installer configuration to targetDir/config.xml with the files its file-valued elements
// name (window and application icons, pictures, style sheet, control script, product images) and their
// "@2x." variants, pointing each element at its flat copy. Only those elements are read as file names;
// an absolute name or one whose cleaned path leaves the configuration's directory is refused. Throws
// Ombrix::Error; what was copied before a failure stays.
void copyConfigData(const QString &configFile, const QString &targetDir);

// Copies the double-resolution variant of source beside targetPath when it exists. Throws Ombrix::Error.
void copyHighDPIImage(const QFileInfo &source, const QString &kind, const QString &targetPath);

} // namespace OmbrixTools

#endif // OMBRIX_CONFIGCOPY_H
