// Times fetching, selecting and resolving the component tree of a 5,000-component index against a bare
// QXmlStreamReader pass over the same Updates.xml. Prints the best of N runs of each, in seconds.

#include "component.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QXmlStreamReader>

#include <cstdio>
#include <limits>

using namespace Ombrix;

// Each call builds its own core, so no run profits from an earlier one. The clock covers
// constructing the core but not destroying it, as the result is computed before the locals go.
static double treeSeconds(const QString &dir)
{
    QElapsedTimer timer;
    timer.start();
    PackageManagerCore core;
    core.setInstaller();
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    // Drop the sources already set, so that only the given directory is fetched and timed.
    d->m_packageSources.clear();
    d->m_packageSources.insert(PackageSource(QUrl::fromLocalFile(dir), 0));
    if (!core.fetchRemotePackagesTree()) {
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(core.error()));
        std::exit(1);
    }
    const QList<Component *> all = core.components(PackageManagerCore::AllNoReplacements);
    for (Component *component : all)
        component->setCheckState(Qt::Checked);
    // The size check rejects a run that resolves only part of the tree, whose time would look too
    // good.
    if (!core.calculateComponentsToInstall() || core.orderedComponentsToInstall().size() != all.size()) {
        std::fprintf(stderr, "resolving failed: %s\n", qPrintable(core.componentsToInstallError()));
        std::exit(1);
    }
    return timer.nsecsElapsed() / 1e9;
}

static double parseSeconds(const QString &dir)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(dir + QLatin1String("/Updates.xml"));
    if (!file.open(QIODevice::ReadOnly))
        std::exit(1);
    QXmlStreamReader reader(&file);
    int packages = 0;
    // A parse error also makes atEnd() true, so the loop ends on malformed input and hasError()
    // has to tell the two apart below.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("PackageUpdate")) {
            ++packages;
        }
    }
    if (reader.hasError() || packages == 0)
        std::exit(1);
    return timer.nsecsElapsed() / 1e9;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    // Starting at the largest double lets the first run replace it: times of 2.0, 1.8 and 1.9
    // leave 1.8.
    double tree = std::numeric_limits<double>::max();
    double parse = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        // The two measurements alternate, so a slow spell of the machine tends to touch both.
        tree = std::min(tree, treeSeconds(dir));
        parse = std::min(parse, parseSeconds(dir));
    }
    std::printf("%.4f %.4f\n", tree, parse);
    return 0;
}
