// Times the component selection page over the tree of a 5,000-component index, offscreen, against
// bare references: showing the page (its models built, the tree set up and recalculated, painted once)
// against building a QStandardItemModel of the same rows and showing it in a QTreeView,
// one check-state change (which recalculates) against the core's own recalculateAllComponents, and
// one keystroke in the search field against a bare QSortFilterProxyModel's filtering of all rows. Prints six
// figures in seconds of processor time (ours and the reference for each, best of N runs; per change
// and per keystroke the mean of one run's steps).

#include "component.h"
#include "componentmodel.h"
#include "componentselectionpage.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"

#include <QApplication>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <memory>

using namespace Ombrix;

namespace {

const QStringList Keystrokes = {QStringLiteral("2"),  QStringLiteral("24"), QStringLiteral("249"),
                                QStringLiteral("24"), QStringLiteral("2"),  QString()};

struct Figures
{
    double show = std::numeric_limits<double>::max();
    double change = std::numeric_limits<double>::max();
    double keystroke = std::numeric_limits<double>::max();
};

// Processor time of this thread: the machine may be shared, and every step measured runs on the
// application thread.
class Stopwatch
{
public:
    void start() { m_start = now(); }
    void restart() { start(); }
    double seconds() const { return now() - m_start; }

private:
    static double now()
    {
        timespec time {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return double(time.tv_sec) + time.tv_nsec / 1e9;
    }
    double m_start = 0;
};

double seconds(const Stopwatch &timer)
{
    return timer.seconds();
}

std::unique_ptr<PackageManagerCore> fetchedCore(const QString &dir)
{
    auto core = std::make_unique<PackageManagerCore>();
    core->setInstaller();
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->m_packageSources.clear();
    d->m_packageSources.insert(PackageSource(QUrl::fromLocalFile(dir), 0));
    if (!core->fetchRemotePackagesTree()) {
        std::fprintf(stderr, "fetch failed: %s\n", qPrintable(core->error()));
        std::exit(1);
    }
    return core;
}

// The leaves whose check boxes the runs click, spread over the tree.
QList<QModelIndex> sampleLeaves(const QAbstractItemModel *model)
{
    QList<QModelIndex> leaves;
    for (int group = 0; group < model->rowCount(); group += 10) {
        const QModelIndex parent = model->index(group, 0);
        if (model->rowCount(parent) > 0)
            leaves.append(model->index(model->rowCount(parent) / 2, 0, parent));
    }
    return leaves;
}

Figures ours(const QString &dir)
{
    Figures figures;
    std::unique_ptr<PackageManagerCore> core = fetchedCore(dir);
    Stopwatch timer;
    timer.start();
    ComponentSelectionPage page(core.get());
    page.resize(800, 600);
    page.entering();
    page.show();
    page.grab();
    figures.show = seconds(timer);

    ComponentModel *model = core->defaultComponentModel();
    const QList<QModelIndex> leaves = sampleLeaves(model);
    timer.restart();
    for (const QModelIndex &leaf : leaves)
        model->setData(leaf, Qt::Checked, Qt::CheckStateRole);
    figures.change = seconds(timer) / leaves.size();

    auto *search = page.findChild<QLineEdit *>(QStringLiteral("SearchLineEdit"));
    timer.restart();
    for (const QString &text : Keystrokes) {
        search->setText(text);
        // Work the view put off to the event loop counts too.
        QCoreApplication::processEvents();
    }
    figures.keystroke = seconds(timer) / Keystrokes.size();
    return figures;
}

// The core's recalculation alone after each of the same changes.
double recalculation(const QString &dir)
{
    std::unique_ptr<PackageManagerCore> core = fetchedCore(dir);
    const QList<Component *> all = core->components(PackageManagerCore::AllNoReplacements);
    ComponentModel *model = core->defaultComponentModel();
    const QList<QModelIndex> leaves = sampleLeaves(model);
    Stopwatch timer;
    double total = 0;
    for (const QModelIndex &leaf : leaves) {
        model->componentFromIndex(leaf)->setCheckState(Qt::Checked);
        timer.start();
        core->recalculateAllComponents();
        total += seconds(timer);
    }
    return total / leaves.size();
}

// The names of the rows: one list per group, the group's own first.
QList<QStringList> plainRows(const QAbstractItemModel *source)
{
    QList<QStringList> rows;
    for (int group = 0; group < source->rowCount(); ++group) {
        const QModelIndex parent = source->index(group, 0);
        QStringList names {parent.data().toString()};
        for (int row = 0; row < source->rowCount(parent); ++row)
            names.append(source->index(row, 0, parent).data().toString());
        rows.append(names);
    }
    return rows;
}

// The same rows as plain checkable items, built as the page's model is built from the components.
QStandardItemModel *plainModel(const QList<QStringList> &rows)
{
    auto *model = new QStandardItemModel;
    for (const QStringList &names : rows) {
        auto *item = new QStandardItem(names.first());
        item->setCheckable(true);
        for (int row = 1; row < names.size(); ++row) {
            auto *child = new QStandardItem(names.at(row));
            child->setCheckable(true);
            item->appendRow(child);
        }
        model->appendRow(item);
    }
    return model;
}

// Asks the proxy for every row it shows, as a view does, so that it filters them all.
int visibleRows(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    int rows = model.rowCount(parent);
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += visibleRows(model, model.index(row, 0, parent));
    return rows;
}

Figures reference(const QString &dir)
{
    Figures figures;
    std::unique_ptr<PackageManagerCore> core = fetchedCore(dir);
    const QList<QStringList> rows = plainRows(core->defaultComponentModel());
    Stopwatch timer;
    timer.start();
    std::unique_ptr<QStandardItemModel> model(plainModel(rows));
    QTreeView view;
    view.resize(800, 600);
    view.setUniformRowHeights(true);
    view.setModel(model.get());
    view.expand(model->index(0, 0));
    view.show();
    view.grab();
    figures.show = seconds(timer);

    QSortFilterProxyModel proxy;
    proxy.setRecursiveFilteringEnabled(true);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(model.get());
    timer.restart();
    for (const QString &text : Keystrokes) {
        proxy.setFilterWildcard(text);
        visibleRows(proxy);
    }
    figures.keystroke = seconds(timer) / Keystrokes.size();
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    Figures best;
    Figures bare;
    double recalculate = std::numeric_limits<double>::max();
    for (int i = 0; i < runs; ++i) {
        const Figures run = ours(dir);
        best.show = std::min(best.show, run.show);
        best.change = std::min(best.change, run.change);
        best.keystroke = std::min(best.keystroke, run.keystroke);
        const Figures plain = reference(dir);
        bare.show = std::min(bare.show, plain.show);
        bare.keystroke = std::min(bare.keystroke, plain.keystroke);
        recalculate = std::min(recalculate, recalculation(dir));
    }
    std::printf("%.5f %.5f %.5f %.5f %.5f %.5f\n", best.show, bare.show, best.change, recalculate,
                best.keystroke, bare.keystroke);
    return 0;
}
