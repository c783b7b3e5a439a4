#include "init.h"

#include "consumeoutputoperation.h"
#include "createlocalrepositoryoperation.h"
#include "elevatedexecuteoperation.h"
#include "environmentvariableoperation.h"
#include "extractarchiveoperation.h"
#include "fakestopprocessforupdateoperation.h"
#include "licenseoperation.h"
#include "loggingutils.h"
#include "minimumprogressoperation.h"
#include "selfrestartoperation.h"
#include "updateoperationfactory.h"

namespace Ombrix {

void init()
{
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    factory.registerProduct<CreateLocalRepositoryOperation>(QStringLiteral("CreateLocalRepository"));
    factory.registerProduct<ExtractArchiveOperation>(QStringLiteral("Extract"));
    factory.registerProduct<EnvironmentVariableOperation>(QStringLiteral("EnvironmentVariable"));
    factory.registerProduct<SelfRestartOperation>(QStringLiteral("SelfRestart"));
    factory.registerProduct<ElevatedExecuteOperation>(QStringLiteral("Execute"));
    factory.registerProduct<FakeStopProcessForUpdateOperation>(QStringLiteral("FakeStopProcessForUpdate"));
    factory.registerProduct<MinimumProgressOperation>(QStringLiteral("MinimumProgress"));
    factory.registerProduct<LicenseOperation>(QStringLiteral("License"));
    factory.registerProduct<ConsumeOutputOperation>(QStringLiteral("ConsumeOutput"));

    LoggingHandler::installMessageHandler();
}

} // namespace Ombrix
