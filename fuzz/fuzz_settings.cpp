// The configuration reader, strict or relaxed after the input's first byte, and the accessors that
// convert what it stored.
#include "errors.h"
#include "fuzzsupport.h"
#include "settings.h"

#include <QNetworkProxy>

using namespace Ombrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no mode to read, and size - 1 below would wrap around to a
    // huge length.
    if (size == 0)
        return 0;
    // Only the lowest bit counts: 0x31 is relaxed, 0x30 strict. An input of one byte leaves an
    // empty config.xml.
    const Settings::ParseMode mode = data[0] & 1 ? Settings::Relaxed : Settings::Strict;
    const QString path = FuzzSupport::writeScratchFile(QStringLiteral("config.xml"), data + 1, size - 1);
    try {
        // An Error here skips all the accessors, and one from an accessor skips those after it;
        // either way the input counts as handled.
        const Settings settings = Settings::fromFileAndPrefix(path, FuzzSupport::scratchDirectory(), mode);
        settings.wizardDefaultWidth();
        settings.wizardDefaultHeight();
        settings.wizardMinimumWidth();
        settings.wizardMinimumHeight();
        settings.productImages();
        settings.runProgramArguments();
        settings.translations();
        settings.localCachePath();
        settings.httpProxy();
        settings.ftpProxy();
        settings.repositories();
        settings.organizedRepositoryCategories();
    } catch (const Error &) { }
    return 0;
}
