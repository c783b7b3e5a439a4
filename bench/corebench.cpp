// Times constructing and destroying a maintenance tool's core over the record of installed
// components in a directory: corebench DIRECTORY RUNS prints the best time in seconds.

#include "binarycontent.h"
#include "localpackagehub.h"
#include "packagemanagercore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: corebench DIRECTORY RUNS\n");
        return 2;
    }
    const QHash<QString, QString> params {{QStringLiteral("TargetDir"), QString::fromLocal8Bit(argv[1])}};
    const int runs = std::atoi(argv[2]);
    qint64 best = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            Ombrix::PackageManagerCore core(Ombrix::PackageManagerMarker, {}, QString(), QStringLiteral("s"),
                                            QStringLiteral("k"), Ombrix::Protocol::Mode::Production, params);
            if (core.localInstalledPackages().isEmpty())
                return 1;
        }
        const qint64 elapsed = timer.nsecsElapsed();
        if (best < 0 || elapsed < best)
            best = elapsed;
    }
    std::printf("%.3f\n", double(best) / 1e9);
    return 0;
}
