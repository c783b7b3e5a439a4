#ifndef OMBRIX_OFFLINEINSTALLERWRITER_H
#define OMBRIX_OFFLINEINSTALLERWRITER_H

#include <QString>
#include <QStringList>

namespace Ombrix {

// What the offline-generation road asks the installer writer to build: a stand-alone installer at
// outputPath from the base executable, the trimmed configuration and the listed components of the
// local repositories, with the extra resource files. A plain value.
struct OfflineInstallerRequest
{
    QString outputPath;
    QString configFile;
    QString baseExecutable;
    QStringList repositoryDirectories;
    QStringList resourceFiles;
    QStringList componentNames; // in installation order
};

// The installer writer the core uses to assemble offline installers. The building tools sit above the
// core and register their writer (registerWriter) before a road runs; the core never sees them.
// Not owned: the registered writer lives as long as the program. Application thread. write() returns
// false with a message for the user when the installer could not be written; with no writer
// registered, writeInstaller() fails the same way.
class OfflineInstallerWriter
{
public:
    virtual ~OfflineInstallerWriter() = default;

    virtual bool write(const OfflineInstallerRequest &request, QString *errorText) = 0;

    static void registerWriter(OfflineInstallerWriter *writer);
    static bool writeInstaller(const OfflineInstallerRequest &request, QString *errorText);
};

} // namespace Ombrix

#endif // OMBRIX_OFFLINEINSTALLERWRITER_H
