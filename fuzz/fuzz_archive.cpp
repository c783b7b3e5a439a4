// Archives: open, list and extract. The oracle: nothing is written outside the target, and the
// target is still a directory (not a link, not a file) afterwards.
#include "abstractarchive.h"
#include "fuzzsupport.h"
#include "libarchivearchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

using namespace Ombrix;

namespace {

LibArchiveArchive *handler = nullptr;

// Every path below root, with its kind, links not followed.
QStringList entriesBelow(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.append(path + (it.fileInfo().isSymLink() ? QStringLiteral(" link") : QString()));
    }
    entries.sort();
    return entries;
}

bool isPlainDirectory(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::initialize(argc, argv);
    handler = new LibArchiveArchive();
    const QString root = FuzzSupport::scratchDirectory();
    QDir().mkpath(root + QStringLiteral("/outside/keep"));
    QFile keep(root + QStringLiteral("/outside/keep/keep.txt"));
    if (!keep.open(QIODevice::WriteOnly) || keep.write("keep") != 4)
        FuzzSupport::fail("cannot write the outside file", keep.errorString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString root = FuzzSupport::scratchDirectory();
    const QString input = FuzzSupport::writeScratchFile(QStringLiteral("input"), data, size);
    const QStringList before = entriesBelow(root);

    handler->close();
    handler->setFilename(input);
    if (!handler->open(QIODevice::ReadOnly))
        FuzzSupport::fail("cannot open the input", handler->errorString());
    const bool supported = handler->isSupported();
    const QVector<ArchiveEntry> entries = handler->list();
    if (supported && !entries.isEmpty()) {
        // Below a parent that does not exist yet, so that the directory guard has work to do.
        const QString target = root + QStringLiteral("/target/sub");
        handler->extract(target, quint64(entries.size()));
        if (QFileInfo::exists(root + QStringLiteral("/target")) && !isPlainDirectory(target))
            FuzzSupport::fail("the target is no longer a directory", target);
        QDir(root + QStringLiteral("/target")).removeRecursively();
    }
    handler->close();

    if (entriesBelow(root) != before)
        FuzzSupport::fail("an extraction wrote outside its target",
                          entriesBelow(root).join(QLatin1Char('\n')));
    return 0;
}
