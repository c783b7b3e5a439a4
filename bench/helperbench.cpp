// Extracts one archive through a privileged helper started by hand (debug mode), as an unprivileged
// installation does, and prints the CPU seconds this client used.
// Usage: helperbench <socket path> <archive> <target directory> <member count>; the key is the
// first line of standard input.

#include "abstractarchive.h"
#include "archivefactory.h"
#include "remoteclient.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr,
                     "Usage: helperbench <socket path> <archive> <target directory> <member count>\n");
        return 2;
    }
    QTextStream in(stdin);
    Ombrix::RemoteClient *client = Ombrix::RemoteClient::instance();
    client->init(arguments.at(1), in.readLine(), Ombrix::Protocol::Mode::Debug,
                 Ombrix::Protocol::StartAs::User);
    client->setActive(true);

    bool extracted = false;
    {
        const std::unique_ptr<Ombrix::AbstractArchive> archive(
            Ombrix::ArchiveFactory::instance().create(arguments.at(2)));
        if (!archive || !archive->open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot open %s\n", qPrintable(arguments.at(2)));
            return 1;
        }
        // A listener on the progress signals, as the extract operation has.
        QObject::connect(archive.get(), &Ombrix::AbstractArchive::completedChanged,
                         [](qulonglong, qulonglong) {});
        extracted = archive->extract(arguments.at(3), arguments.at(4).toULongLong());
        if (!extracted)
            std::fprintf(stderr, "%s\n", qPrintable(archive->errorString()));
    }
    Ombrix::RemoteClient::destroy();

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%.3f\n", cpu);
    return extracted ? 0 : 1;
}
