/*
 * Decides which source rows a search keeps and lists the matches that the tree should be expanded
 * to. Both jobs go through acceptsRow(), which tells a match of the row itself from one inherited
 * from an ancestor. The filter callback needs only the yes or no, while the listing walks the
 * filtered tree and takes only direct matches.
 */
#include "componentsortfilterproxymodel.h"

namespace Ombrix {

ComponentSortFilterProxyModel::ComponentSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

bool ComponentSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return acceptsRow(sourceRow, sourceParent);
}

bool ComponentSortFilterProxyModel::acceptsRow(int sourceRow, const QModelIndex &sourceParent,
                                               AcceptType *type) const
{
    if (type)
        *type = NoMatch;
    // The qualified call tests this row alone; a virtual call would come back here through
    // filterAcceptsRow() without end.
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent)) {
        if (type)
            *type = DirectMatch;
        return true;
    }
    if (!isRecursiveFilteringEnabled())
        return false;

    // The base class keeps the ancestors of a match on its own; a match above keeps the subtree.
    for (QModelIndex ancestor = sourceParent; ancestor.isValid(); ancestor = ancestor.parent()) {
        if (QSortFilterProxyModel::filterAcceptsRow(ancestor.row(), ancestor.parent())) {
            if (type)
                *type = AncestorMatch;
            return true;
        }
    }
    // A row kept only for a match below it also ends here with NoMatch; the base class adds it
    // afterwards.
    return false;
}

QVector<QModelIndex> ComponentSortFilterProxyModel::directlyAcceptedIndexes() const
{
    QVector<QModelIndex> result;
    for (int row = 0; row < rowCount(); ++row)
        findDirectlyAcceptedIndexes(index(row, 0), result);
    return result;
}

bool ComponentSortFilterProxyModel::findDirectlyAcceptedIndexes(const QModelIndex &proxyParent,
                                                                QVector<QModelIndex> &result) const
{
    bool appendedBelow = false;
    const int children = rowCount(proxyParent);
    // The recursive call stands on the right of |=, so it runs for each child even after one has
    // matched. If "Tools" and its child "Tool A" both match "tool", only "Tool A" is listed.
    for (int row = 0; row < children; ++row)
        appendedBelow |= findDirectlyAcceptedIndexes(index(row, 0, proxyParent), result);
    // A matching group is not listed when a deeper row matches too.
    if (children > 0 && appendedBelow)
        return true;

    const QModelIndex source = mapToSource(proxyParent);
    AcceptType type = NoMatch;
    acceptsRow(source.row(), source.parent(), &type);
    if (type != DirectMatch)
        return false;
    result.append(proxyParent);
    return true;
}

} // namespace Ombrix
