/*
 * Ties operation names to the classes that carry them out, then sets up downloads and logging for
 * the whole process. Each registration pairs a string with a type as template argument, so a new
 * operation needs its header included here and a line in init(). Nothing is returned or reported
 * to the caller.
 */
#include "init.h"

#include "consumeoutputoperation.h"
#include "copydirectoryoperation.h"
#include "createdesktopentryoperation.h"
#include "createlinkoperation.h"
#include "createlocalrepositoryoperation.h"
#include "createshortcutoperation.h"
#include "elevatedexecuteoperation.h"
#include "environmentvariableoperation.h"
#include "extractarchiveoperation.h"
#include "fakestopprocessforupdateoperation.h"
#include "filedownloaderfactory.h"
#include "globalsettingsoperation.h"
#include "installiconsoperation.h"
#include "licenseoperation.h"
#include "linereplaceoperation.h"
#include "loggingutils.h"
#include "minimumprogressoperation.h"
#include "registerfiletypeoperation.h"
#include "replaceoperation.h"
#include "selfrestartoperation.h"
#include "settingsoperation.h"
#include "simplemovefileoperation.h"
#include "updateoperationfactory.h"

namespace Ombrix {

void init()
{
    // Taken by reference, so that the registrations land in the shared instance, where code
    // elsewhere in the process can look them up.
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    factory.registerProduct<CreateShortcutOperation>(QStringLiteral("CreateShortcut"));
    factory.registerProduct<CreateDesktopEntryOperation>(QStringLiteral("CreateDesktopEntry"));
    factory.registerProduct<CreateLocalRepositoryOperation>(QStringLiteral("CreateLocalRepository"));
    factory.registerProduct<ExtractArchiveOperation>(QStringLiteral("Extract"));
    // The constructor of GlobalSettingsOperation passes the same text to setName(). The two
    // literals are separate, so a rename has to change both; the same holds for "InstallIcons" and
    // "License".
    factory.registerProduct<GlobalSettingsOperation>(QStringLiteral("GlobalConfig"));
    factory.registerProduct<EnvironmentVariableOperation>(QStringLiteral("EnvironmentVariable"));
    factory.registerProduct<RegisterFileTypeOperation>(QStringLiteral("RegisterFileType"));
    factory.registerProduct<SelfRestartOperation>(QStringLiteral("SelfRestart"));
    factory.registerProduct<InstallIconsOperation>(QStringLiteral("InstallIcons"));
    // The registered name need not follow the class name: "Execute" stands for
    // ElevatedExecuteOperation, so search for the string as well when tracing an operation.
    factory.registerProduct<ElevatedExecuteOperation>(QStringLiteral("Execute"));
    factory.registerProduct<FakeStopProcessForUpdateOperation>(QStringLiteral("FakeStopProcessForUpdate"));
    factory.registerProduct<CreateLinkOperation>(QStringLiteral("CreateLink"));
    factory.registerProduct<SimpleMoveFileOperation>(QStringLiteral("SimpleMoveFile"));
    factory.registerProduct<CopyDirectoryOperation>(QStringLiteral("CopyDirectory"));
    factory.registerProduct<ReplaceOperation>(QStringLiteral("Replace"));
    factory.registerProduct<LineReplaceOperation>(QStringLiteral("LineReplace"));
    factory.registerProduct<MinimumProgressOperation>(QStringLiteral("MinimumProgress"));
    factory.registerProduct<LicenseOperation>(QStringLiteral("License"));
    factory.registerProduct<ConsumeOutputOperation>(QStringLiteral("ConsumeOutput"));
    factory.registerProduct<SettingsOperation>(QStringLiteral("Settings"));

    // Set on the factory class and not on a single downloader, so it has to come before the first
    // download that relies on redirects.
    ZelUpdater::FileDownloaderFactory::setFollowRedirects(true);
    // Messages logged by the statements above still go to the handler that was in place before
    // this call.
    LoggingHandler::installMessageHandler();
}

} // namespace Ombrix
