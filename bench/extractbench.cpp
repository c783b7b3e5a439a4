// Extracts one archive through the archive factory, as an installation does.
// Usage: extractbench <archive> <target directory> [member count]
// Without a member count the archive is counted first (a second pass over it).
// Usage: extractbench --concurrent <target directory> <archive>...
// extracts every archive into the target at once, each in a thread of its own, as the concurrent
// unpacking of several components does.

#include "abstractarchive.h"
#include "archivefactory.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace {

bool extractOne(const QString &archivePath, const QString &target)
{
    const std::unique_ptr<Ombrix::AbstractArchive> archive(
        Ombrix::ArchiveFactory::instance().create(archivePath));
    if (!archive || !archive->open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot open %s\n", qPrintable(archivePath));
        return false;
    }
    QObject::connect(archive.get(), &Ombrix::AbstractArchive::completedChanged,
                     [](qulonglong, qulonglong) {});
    if (!archive->extract(target, std::numeric_limits<quint64>::max())) {
        std::fprintf(stderr, "%s\n", qPrintable(archive->errorString()));
        return false;
    }
    return true;
}

int extractConcurrently(const QStringList &arguments)
{
    // The factory registers its handlers on first use: once, before the threads start.
    Ombrix::ArchiveFactory::instance();
    std::atomic<bool> failed {false};
    std::vector<std::thread> threads;
    for (const QString &archivePath : arguments.mid(3)) {
        threads.emplace_back([&failed, archivePath, target = arguments.at(2)] {
            if (!extractOne(archivePath, target))
                failed = true;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() > 3 && arguments.at(1) == QLatin1String("--concurrent"))
        return extractConcurrently(arguments);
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
