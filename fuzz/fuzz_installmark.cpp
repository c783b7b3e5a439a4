// The mark of a first installation in progress, with its journal of desktop entries, icons and
// shortcuts, read by the next run on the target: what it reads, written back, reads the same.
#include "fuzzsupport.h"
#include "installmark.h"

#include <QDir>

using namespace Ombrix;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString mark = FuzzSupport::writeScratchFile(QStringLiteral("Tool.installing"), data, size);
    const QList<QPair<QString, QString>> operations = InstallMark::operations(mark);

    const QString copy = FuzzSupport::scratchDirectory() + QLatin1String("/copy.installing");
    QString errorText;
    if (!InstallMark::create(copy, &errorText))
        FuzzSupport::fail("cannot create the copy", errorText);
    for (int i = 0; i < operations.size(); ++i) {
        if (!InstallMark::journals(operations.at(i).first))
            FuzzSupport::fail("an operation that is not journaled", operations.at(i).first);
        if (!InstallMark::append(copy, i, operations.at(i).first, operations.at(i).second))
            FuzzSupport::fail("cannot append to the copy", copy);
    }
    if (InstallMark::operations(copy) != operations)
        FuzzSupport::fail("the operations read back differ", QString::number(operations.size()));
    return 0;
}
