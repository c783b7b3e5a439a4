// The record of installed components (components.xml), read, written back and read again.
#include "fuzzsupport.h"
#include "localpackagehub.h"

using namespace ZelUpdater;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeScratchFile(QStringLiteral("components.xml"), data, size);
    LocalPackageHub hub;
    hub.setFileName(path);
    if (!hub.isValid() || hub.packageInfoCount() == 0)
        return 0;

    // What was read is written back and reads again.
    hub.packageInfos();
    const int count = hub.packageInfoCount();
    hub.removePackage(hub.packageNames().constFirst());
    if (!hub.writeToDisk())
        FuzzSupport::fail("cannot write the record", hub.errorString());
    LocalPackageHub again;
    again.setFileName(path);
    if (!again.isValid() || again.packageInfoCount() != count - 1)
        FuzzSupport::fail("the written record does not read back", again.errorString());
    return 0;
}
