/*
 * Maps a request field by field onto BinaryCreatorArgs and reduces createBinary's status, 0 for
 * success, to a bool.
 */
#include "offlineinstallerbuilder.h"

#include "binarycreator.h"

namespace OmbrixTools {

bool OfflineInstallerBuilder::write(const Ombrix::OfflineInstallerRequest &request, QString *errorText)
{
    // createBinary fills the caller's string by reference, so errorText must not be null.
    return createBinary(creatorArguments(request), *errorText) == 0;
}

BinaryCreatorArgs OfflineInstallerBuilder::creatorArguments(const Ombrix::OfflineInstallerRequest &request)
{
    BinaryCreatorArgs args;
    args.outputPath = request.outputPath;
    args.configFile = request.configFile;
    args.baseExecutable = request.baseExecutable;
    args.repositoryDirectories = request.repositoryDirectories;
    args.archiveSuffix = QStringLiteral("7z");
    args.compressionLevel = Ombrix::AbstractArchive::Normal;
    args.onlineOnly = false;
    args.offlineOnly = true;
    args.resourceFiles = request.resourceFiles;
    args.packageFilter = request.componentNames;
    args.filterType = Include;
    args.compileResourceOnly = false;
    args.createMaintenanceTool = false;
    return args;
}

void OfflineInstallerBuilder::registerWithCore()
{
    // Constructed on the first call and kept until the program ends, so the registered pointer
    // stays valid; a later call registers the same object again.
    static OfflineInstallerBuilder builder;
    Ombrix::OfflineInstallerWriter::registerWriter(&builder);
}

} // namespace OmbrixTools
