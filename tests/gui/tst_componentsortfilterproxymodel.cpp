/*
 * Checks which rows of a tree a filtering proxy keeps and how it classifies a match. One source
 * model is built in initTestCase() and shared by the test functions, which only read it; each data
 * row puts a fresh proxy on top, so no filter state carries over. filter() compares the rows
 * reachable through the proxy and its list of direct matches, while acceptType() asks about a
 * single source row and compares both the verdict and the kind of match.
 */
#include "componentsortfilterproxymodel.h"

#include <QStandardItemModel>
#include <QTest>

using namespace Ombrix;

// Tools
//   Tools Extras
//   Compiler
//     Deep Leaf
//     Sibling
// Docs
//   Manual
class tst_ComponentSortFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filter_data();
    void filter();
    void acceptType_data();
    void acceptType();

private:
    QStandardItem *add(QStandardItem *parent, const QString &name);
    static void collectVisible(const QAbstractItemModel &model, const QModelIndex &parent,
                               QStringList *names);

    QStandardItemModel m_model;
};

// Returns the new item so that calls can be nested to build deeper levels. The parent takes
// ownership of the item, and with it the model does.
QStandardItem *tst_ComponentSortFilterProxyModel::add(QStandardItem *parent, const QString &name)
{
    auto *item = new QStandardItem(name);
    parent->appendRow(item);
    return item;
}

void tst_ComponentSortFilterProxyModel::initTestCase()
{
    QStandardItem *root = m_model.invisibleRootItem();
    QStandardItem *tools = add(root, QStringLiteral("Tools"));
    add(tools, QStringLiteral("Tools Extras"));
    QStandardItem *compiler = add(tools, QStringLiteral("Compiler"));
    add(compiler, QStringLiteral("Deep Leaf"));
    add(compiler, QStringLiteral("Sibling"));
    // The inner call adds Docs to the root and returns it as the parent for Manual.
    add(add(root, QStringLiteral("Docs")), QStringLiteral("Manual"));
}

// Appends a row's name before descending into its children, so the expected lists name a parent
// before what lies below it. An invalid parent index starts at the top level.
void tst_ComponentSortFilterProxyModel::collectVisible(const QAbstractItemModel &model,
                                                       const QModelIndex &parent, QStringList *names)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        names->append(index.data().toString());
        collectVisible(model, index, names);
    }
}

void tst_ComponentSortFilterProxyModel::filter_data()
{
    QTest::addColumn<QString>("pattern"); // a wildcard, as the selection page sets it
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("visible"); // depth first
    // A matching row is left out here when a row below it matches as well. The empty pattern
    // matches all seven names, which leaves the four rows without children.
    QTest::addColumn<QStringList>("direct");

    const QString tools = QStringLiteral("Tools");
    const QString extras = QStringLiteral("Tools Extras");
    const QString compiler = QStringLiteral("Compiler");
    const QString leaf = QStringLiteral("Deep Leaf");
    const QString sibling = QStringLiteral("Sibling");
    const QString docs = QStringLiteral("Docs");
    const QString manual = QStringLiteral("Manual");

    QTest::newRow("empty pattern shows all")
        << QString() << true << false << QStringList {tools, extras, compiler, leaf, sibling, docs, manual}
        << QStringList {extras, leaf, sibling, manual};
    QTest::newRow("only a group matches: its subtree stays")
        << QStringLiteral("Compiler") << true << false << QStringList {tools, compiler, leaf, sibling}
        << QStringList {compiler};
    QTest::newRow("group and child match: only the child is direct")
        << QStringLiteral("tools") << true << false << QStringList {tools, extras, compiler, leaf, sibling}
        << QStringList {extras};
    QTest::newRow("deep leaf: ancestors shown, siblings hidden")
        << QStringLiteral("Leaf") << true << false << QStringList {tools, compiler, leaf}
        << QStringList {leaf};
    // An "a" occurs in Tools Extras, Deep Leaf and Manual. Tools, Compiler and Docs are shown as
    // the paths to them, and Sibling has neither an "a" nor a match above or below it.
    QTest::newRow("several matches, depth first")
        << QStringLiteral("*a*") << true << false << QStringList {tools, extras, compiler, leaf, docs, manual}
        << QStringList {extras, leaf, manual};
    // Deep Leaf has a "D" followed later by an "f"; Docs has the "D" but no "f" and is hidden.
    QTest::newRow("wildcard inside the name") << QStringLiteral("D*f") << true << false
                                              << QStringList {tools, compiler, leaf} << QStringList {leaf};
    QTest::newRow("no match") << QStringLiteral("nothing") << true << false << QStringList() << QStringList();
    // Tools does not match and is rejected, so nothing below it can be reached, not even the
    // matching leaf.
    QTest::newRow("not recursive: unmatched ancestors hide a match")
        << QStringLiteral("Leaf") << false << false << QStringList() << QStringList();
    // Compiler lies below the matching Tools, but without recursive filtering that does not save
    // it; it would have to match itself.
    QTest::newRow("not recursive: matching chain only")
        << QStringLiteral("Tools") << false << false << QStringList {tools, extras} << QStringList {extras};
    QTest::newRow("case sensitive") << QStringLiteral("leaf") << true << true << QStringList()
                                    << QStringList();
}

void tst_ComponentSortFilterProxyModel::filter()
{
    QFETCH(QString, pattern);
    QFETCH(bool, recursive);
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, direct);

    ComponentSortFilterProxyModel proxy;
    proxy.setRecursiveFilteringEnabled(recursive);
    proxy.setFilterCaseSensitivity(caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    proxy.setSourceModel(&m_model);
    proxy.setFilterWildcard(pattern);

    QStringList shown;
    collectVisible(proxy, QModelIndex(), &shown);
    QCOMPARE(shown, visible);

    QStringList directNames;
    const QVector<QModelIndex> indexes = proxy.directlyAcceptedIndexes();
    for (const QModelIndex &index : indexes) {
        // The returned indexes have to belong to the proxy and not to the source model, so that a
        // view on the proxy can use them without mapping.
        QCOMPARE(index.model(), &proxy);
        QCOMPARE(index.column(), 0);
        directNames.append(index.data().toString());
    }
    QCOMPARE(directNames, direct);
}

void tst_ComponentSortFilterProxyModel::acceptType_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("type");

    using Proxy = ComponentSortFilterProxyModel;
    QTest::newRow("itself") << QStringLiteral("Compiler") << true << QStringLiteral("Compiler") << true
                            << int(Proxy::DirectMatch);
    QTest::newRow("below a match") << QStringLiteral("Tools") << true << QStringLiteral("Deep Leaf") << true
                                   << int(Proxy::AncestorMatch);
    QTest::newRow("above a match: kept by the base, no match itself")
        << QStringLiteral("Leaf") << true << QStringLiteral("Compiler") << false << int(Proxy::NoMatch);
    QTest::newRow("below a match, not recursive")
        << QStringLiteral("Tools") << false << QStringLiteral("Deep Leaf") << false << int(Proxy::NoMatch);
}

void tst_ComponentSortFilterProxyModel::acceptType()
{
    QFETCH(QString, pattern);
    QFETCH(bool, recursive);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(int, type);

    ComponentSortFilterProxyModel proxy;
    proxy.setRecursiveFilteringEnabled(recursive);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(&m_model);
    proxy.setFilterWildcard(pattern);

    // Looked up in the source model and not in the proxy, because acceptsRow() takes a source row
    // with its source parent; this also finds rows the proxy hides.
    const QModelIndexList found
        = m_model.match(m_model.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    // Starts with a value that the rows for AncestorMatch and NoMatch do not expect, so they fail
    // if the call leaves the variable untouched.
    auto kind = ComponentSortFilterProxyModel::DirectMatch;
    QCOMPARE(proxy.acceptsRow(found.first().row(), found.first().parent(), &kind), accepted);
    QCOMPARE(int(kind), type);
}

// Neither widgets nor windows are used, so an application object without a GUI is enough and the
// test needs no display.
QTEST_GUILESS_MAIN(tst_ComponentSortFilterProxyModel)
#include "tst_componentsortfilterproxymodel.moc"
