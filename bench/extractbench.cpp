// Extracts one archive through the archive factory, as an installation does.
// Usage: extractbench <archive> <target directory> [member count]
// Without a member count the archive is counted first (a second pass over it).

#include "abstractarchive.h"
#include "archivefactory.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "Usage: extractbench <archive> <target directory> [member count]\n");
        return 2;
    }

    const std::unique_ptr<Ombrix::AbstractArchive> archive(
        Ombrix::ArchiveFactory::instance().create(arguments.at(1)));
    if (!archive) {
        std::fprintf(stderr, "No handler for %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    // A listener on the progress signals, as the extract operation has.
    quint64 entries = 0;
    QObject::connect(archive.get(), &Ombrix::AbstractArchive::currentEntryChanged,
                     [&entries](const QString &) { ++entries; });
    QObject::connect(archive.get(), &Ombrix::AbstractArchive::completedChanged,
                     [](qulonglong, qulonglong) {});

    if (!archive->open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s\n", qPrintable(archive->errorString()));
        return 1;
    }
    const quint64 count = arguments.size() > 3 ? arguments.at(3).toULongLong() : 0;
    const bool extracted
        = count ? archive->extract(arguments.at(2), count) : archive->extract(arguments.at(2));
    if (!extracted) {
        std::fprintf(stderr, "%s\n", qPrintable(archive->errorString()));
        return 1;
    }
    return entries > 0 ? 0 : 1;
}
