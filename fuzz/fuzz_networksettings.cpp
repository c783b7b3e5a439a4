// The network settings of a maintenance tool (network.xml), read into a configuration and written
// back. No secret store: passwords stay in memory.
#include "fuzzsupport.h"
#include "networksettingsfile.h"
#include "settings.h"

#include <QNetworkProxy>

using namespace Ombrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::writeScratchFile(QStringLiteral("network.xml"), data, size);
    Settings settings;
    NetworkSettingsFile::read(path, &settings, nullptr);
    settings.userRepositories();
    settings.httpProxy();

    QString error;
    const QString written = FuzzSupport::scratchDirectory() + QStringLiteral("/network-written.xml");
    if (!NetworkSettingsFile::write(written, settings, nullptr, &error))
        FuzzSupport::fail("cannot write the settings read", error);
    Settings again;
    NetworkSettingsFile::read(written, &again, nullptr);
    return 0;
}
