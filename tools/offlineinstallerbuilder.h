#ifndef OMBRIX_OFFLINEINSTALLERBUILDER_H
#define OMBRIX_OFFLINEINSTALLERBUILDER_H

#include "buildrecords.h"
#include "offlineinstallerwriter.h"

namespace OmbrixTools {

// The core's offline-installer writer: turns the offline-generation road's request into the arguments
// of an offline-only installer generation (7z archives, normal compression, only the requested
// components) and runs createBinary. Programs that generate offline installers call registerWithCore()
// once at start; the instance lives as long as the program. Application thread; write() reports
// createBinary's error text.
class OfflineInstallerBuilder : public Ombrix::OfflineInstallerWriter
{
public:
    bool write(const Ombrix::OfflineInstallerRequest &request, QString *errorText) override;

    static BinaryCreatorArgs creatorArguments(const Ombrix::OfflineInstallerRequest &request);
    static void registerWithCore();
};

} // namespace OmbrixTools

#endif // OMBRIX_OFFLINEINSTALLERBUILDER_H
