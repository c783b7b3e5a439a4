#ifndef OMBRIX_COMPONENTSORTFILTERPROXYMODEL_H
#define OMBRIX_COMPONENTSORTFILTERPROXYMODEL_H

#include <QModelIndex>
#include <QSortFilterProxyModel>
#include <QVector>

namespace Ombrix {

// The search filter between the component model and the selection page's tree view. A row is shown
// when its own name matches the pattern, when an ancestor matches (a matching group keeps its whole
// subtree) or, with recursive filtering on, when a descendant matches (the path to a match stays).
// The pattern, case sensitivity and recursion are the base class's settings, set by the user of the
// model. Keeps no state of its own; application thread; never throws.
class ComponentSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY(ComponentSortFilterProxyModel)

public:
    enum AcceptType { DirectMatch = 0, AncestorMatch = 1, NoMatch = 2 };

    explicit ComponentSortFilterProxyModel(QObject *parent = nullptr);

    // True when the source row is shown; type, when given, receives why.
    bool acceptsRow(int sourceRow, const QModelIndex &sourceParent, AcceptType *type = nullptr) const;

    // The proxy indexes (column 0) of the rows that match by themselves and have no matching row
    // below them, depth first: the rows the page expands the tree down to.
    QVector<QModelIndex> directlyAcceptedIndexes() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool findDirectlyAcceptedIndexes(const QModelIndex &proxyParent, QVector<QModelIndex> &result) const;
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENTSORTFILTERPROXYMODEL_H
