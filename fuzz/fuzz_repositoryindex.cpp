// The repository index (Updates.xml) of a repository, as downloaded.
#include "fuzzsupport.h"
#include "updatesinfo.h"

using namespace ZelUpdater;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UpdatesInfo index;
    index.setFileName(FuzzSupport::writeScratchFile(QStringLiteral("Updates.xml"), data, size));
    index.parseFile();
    // An index that is not valid is an accepted outcome. For a valid one the results are dropped:
    // the calls only have to get through the names, meta files and actions without a crash or an
    // exception, which nothing here catches.
    if (index.isValid()) {
        for (const UpdateInfo &info : index.updatesInfo()) {
            info.data.value(QStringLiteral("Name")).toString();
            UpdatesInfo::verifiedMetaFiles(info);
        }
        for (const RepositoryAction &action : index.repositoryActions())
            action.url.size();
    }
    return 0;
}
