/*
 * Presents a component tree to Qt views and keeps the check states of its items consistent. Each
 * index carries a Component pointer, and parents are found through a name cache filled on first
 * use. A check change runs from setData() or setCheckedState() through updateCheckedState(), which
 * writes the components and moves them between the sets of m_currentCheckedState;
 * updateAndEmitModelState() then compares these with m_initialCheckedState to sum up the
 * selection. reset() brings in the rows and records the states it finds as the new default.
 */
#include "componentmodel.h"

#include "component.h"
#include "componenthost.h"
#include "componentkeys.h"
#include "componentoptions.h"

#include <QColor>
#include <QIcon>
#include <QMap>

namespace Ombrix {

namespace {

// The icons of the install actions, loaded once per process on the first request.
class IconCache
{
public:
    IconCache()
    {
        m_icons.insert(ComponentModelHelper::Install, QIcon(QStringLiteral(":/install.png")));
        m_icons.insert(ComponentModelHelper::Uninstall, QIcon(QStringLiteral(":/uninstall.png")));
        m_icons.insert(ComponentModelHelper::KeepInstalled, QIcon(QStringLiteral(":/keepinstalled.png")));
        m_icons.insert(ComponentModelHelper::KeepUninstalled, QIcon(QStringLiteral(":/keepuninstalled.png")));
    }

    QIcon icon(ComponentModelHelper::InstallAction action) const { return m_icons.value(action); }

private:
    QHash<int, QIcon> m_icons;
};

Q_GLOBAL_STATIC(IconCache, iconCache)

constexpr Qt::ItemFlags defaultItemFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

// The column count is fixed here, as columnCount() returns the size of m_headerData. A null host
// leaves the model without a QObject parent, but reset() and the check rules dereference it, so a
// model that is to hold components needs one.
ComponentModel::ComponentModel(int columns, ComponentHost *host)
    : QAbstractItemModel(host ? host->hostObject() : nullptr)
    , m_host(host)
    , m_modelState(DefaultChecked)
    , m_headerData(columns)
{
    // Queued connections copy signal arguments by their registered type name, so these names have
    // to match the qualified spelling in the declarations of checkStateChanged() and
    // setCheckedState().
    qRegisterMetaType<ModelStateFlag>("Ombrix::ComponentModel::ModelStateFlag");
    qRegisterMetaType<ModelState>("Ombrix::ComponentModel::ModelState");
}

ComponentModel::~ComponentModel() = default;

Qt::ItemFlags ComponentModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (const Component *component = componentFromIndex(index))
        return component->flags();
    return defaultItemFlags;
}

QModelIndex ComponentModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid()) {
        if (row < 0 || row >= rowCount(parent) || column < 0 || column >= columnCount())
            return QModelIndex();
        if (const Component *parentComponent = componentFromIndex(parent)) {
            if (Component *child = parentComponent->childAt(row))
                return createIndex(row, column, child);
        }
        return QModelIndex();
    }
    if (row >= 0 && row < m_rootComponentList.count())
        return createIndex(row, column, m_rootComponentList.at(row));
    return QModelIndex();
}

QModelIndex ComponentModel::parent(const QModelIndex &child) const
{
    // The result lies in column 0 whichever column the child is in, since the cache holds
    // first-column indexes. A component without a parent component gets the invalid index that
    // marks the top level.
    if (const Component *component = componentFromIndex(child)) {
        if (const Component *parentComponent = component->parentComponent())
            return indexFromComponentName(parentComponent->treeName());
    }
    return QModelIndex();
}

int ComponentModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_rootComponentList.count();
    // Only the first column has children, as views and proxies expect of a tree model.
    if (parent.column() > 0)
        return 0;
    if (const Component *component = componentFromIndex(parent))
        return component->childCount();
    return 0;
}

int ComponentModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_headerData.size();
}

QVariant ComponentModel::data(const QModelIndex &index, int role) const
{
    const Component *component = componentFromIndex(index);
    if (!component)
        return QVariant();

    const int column = index.column();
    if (column > 0 && role == Qt::CheckStateRole)
        return QVariant();

    if (column == 1) {
        if (role == Qt::DecorationRole)
            return iconCache()->icon(component->installAction());
        if (role == Qt::ToolTipRole) {
            switch (component->installAction()) {
            case ComponentModelHelper::Install:
                return tr("Component is marked for installation.");
            case ComponentModelHelper::Uninstall:
                return tr("Component is marked for uninstallation.");
            case ComponentModelHelper::KeepInstalled:
                return tr("Component is installed.");
            case ComponentModelHelper::KeepUninstalled:
                return tr("Component is not installed.");
            default:
                return QString();
            }
        }
        return QVariant();
    }

    if (column > 1) {
        // The texts of these columns sit in the component under a role derived from the column:
        // column 2 reads Qt::UserRole + 2. Other roles fall through to the handling shared with
        // column 0.
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole)
            return component->data(Qt::UserRole + column);
    }

    if (role == Qt::CheckStateRole) {
        if (!component->isCheckable() || component->isUnstable())
            return QVariant();
        // Outside an updater, a component with automatic dependencies shows no check box;
        // followsCheckRules() makes the same exception, so updateCheckedState() does not change
        // its state either.
        if (!m_host->isUpdater() && !component->autoDependencies().isEmpty())
            return QVariant();
    }
    if (role == ComponentModelHelper::ExpandedByDefaultRole)
        return component->isExpandedByDefault();
    if (role == Qt::ForegroundRole && component->isUnstable())
        return QColor(Qt::darkGray);
    return component->data(role);
}

bool ComponentModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Component *component = componentFromIndex(index);
    if (!component)
        return false;

    if (role != Qt::CheckStateRole) {
        component->setData(value, role);
        emit dataChanged(index, index);
        return true;
    }
    if (index.column() != 0)
        return false;

    ComponentSet components {component};
    const QList<Component *> descendants = component->childItems();
    for (Component *descendant : descendants)
        components.insert(descendant);

    // Components that are not tri-state take the requested state as it is, so a partial request
    // has to become a definite one first: a checked component turns unchecked, an unchecked or
    // partially checked one turns checked.
    Qt::CheckState state = Qt::CheckState(value.toInt());
    if (state == Qt::PartiallyChecked)
        state = component->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;

    // The result can also hold ancestors whose state was recomputed, and can lack the edited item
    // if the rules kept its state. The method returns true even then.
    const QSet<QModelIndex> changed = updateCheckedState(components, state);
    for (const QModelIndex &changedIndex : changed)
        emit dataChanged(changedIndex, changedIndex);
    updateAndEmitModelState();
    return true;
}

QVariant ComponentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section >= 0 && section < m_headerData.size() && orientation == Qt::Horizontal
        && role == Qt::DisplayRole) {
        return m_headerData.at(section);
    }
    return QVariant();
}

bool ComponentModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (section < 0 || section >= m_headerData.size() || orientation != Qt::Horizontal
        || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return false;
    }
    m_headerData[section] = value;
    emit headerDataChanged(orientation, section, section);
    return true;
}

QSet<Component *> ComponentModel::checked() const
{
    return m_currentCheckedState.value(Qt::Checked);
}

QSet<Component *> ComponentModel::partially() const
{
    return m_currentCheckedState.value(Qt::PartiallyChecked);
}

QSet<Component *> ComponentModel::unchecked() const
{
    return m_currentCheckedState.value(Qt::Unchecked);
}

QSet<Component *> ComponentModel::uncheckable() const
{
    return m_uncheckable;
}

PackageManagerCore *ComponentModel::core() const
{
    return m_host ? m_host->packageManagerCore() : nullptr;
}

ComponentModel::ModelState ComponentModel::checkedState() const
{
    return m_modelState;
}

QModelIndex ComponentModel::indexFromComponentName(const QString &name) const
{
    // An empty cache means it was not built since the last reset. Building it calls index(), which
    // does not call parent(), so the lookup made by parent() cannot recurse. An unknown name gives
    // an invalid index.
    if (m_indexByNameCache.isEmpty()) {
        for (int row = 0; row < m_rootComponentList.count(); ++row) {
            Component *component = m_rootComponentList.at(row);
            const QModelIndex rootIndex = index(row, 0);
            m_indexByNameCache.insert(component->treeName(), rootIndex);
            collectComponents(component, rootIndex);
        }
    }
    return m_indexByNameCache.value(name);
}

Component *ComponentModel::componentFromIndex(const QModelIndex &index) const
{
    // Only indexes made by this model may come in: the pointer is cast without a check, so an
    // index of a proxy model has to be mapped to the source first.
    if (index.isValid())
        return static_cast<Component *>(index.internalPointer());
    return nullptr;
}

void ComponentModel::reset()
{
    reset(QList<Component *>());
}

void ComponentModel::reset(const QList<Component *> &rootComponents)
{
    beginResetModel();

    m_uncheckable.clear();
    m_indexByNameCache.clear();
    m_rootComponentList.clear();
    m_modelState = rootComponents.isEmpty() ? ModelState(QFlag(-1)) : ModelState(DefaultChecked);

    m_initialCheckedState.clear();
    // All three keys exist from the start because comparing two hashes also compares their keys.
    // Otherwise an empty set created by operator[] in updateCheckedState() would make the current
    // table differ from an initial one with the same components.
    m_initialCheckedState.insert(Qt::Checked, ComponentSet());
    m_initialCheckedState.insert(Qt::Unchecked, ComponentSet());
    m_initialCheckedState.insert(Qt::PartiallyChecked, ComponentSet());
    m_currentCheckedState = m_initialCheckedState;

    const bool showVirtual = m_host->isUpdater() || ComponentOptions::virtualComponentsVisible();
    for (Component *component : rootComponents) {
        connect(component, &Component::virtualStateChanged, this, &ComponentModel::onVirtualStateChanged,
                Qt::UniqueConnection);
        if (!component->isVirtual() || showVirtual)
            m_rootComponentList.append(component);
    }

    endResetModel();
    // Must follow endResetModel(), which invalidates persistent indexes: postModelReset() may fill
    // the name cache, and entries made earlier would be lost.
    postModelReset();
}

void ComponentModel::setCheckedState(ModelStateFlag state)
{
    switch (state) {
    case AllChecked:
        updateCheckedState(m_currentCheckedState.value(Qt::Unchecked), Qt::Checked);
        break;
    case AllUnchecked:
        updateCheckedState(m_currentCheckedState.value(Qt::Checked), Qt::Unchecked);
        break;
    case DefaultChecked:
        // Restoring the default takes two passes. A component checked since the reset is not in
        // the initial set, so the second pass alone would leave it checked.
        updateCheckedState(m_currentCheckedState.value(Qt::Checked), Qt::Unchecked);
        updateCheckedState(m_initialCheckedState.value(Qt::Checked), Qt::Checked);
        break;
    default:
        break;
    }
    updateAndEmitModelState();
}

void ComponentModel::onVirtualStateChanged()
{
    // Check states live in the components and outlast this reset, but postModelReset() records
    // them as the initial ones, so DefaultChecked afterwards means the selection at this moment.
    reset(m_host->rootComponents());
}

void ComponentModel::postModelReset()
{
    QList<Component *> components = m_rootComponentList;
    if (!m_host->isUpdater()) {
        for (const Component *root : qAsConst(m_rootComponentList))
            components.append(root->childItems());
    }

    ComponentSet checkedComponents;
    for (Component *component : qAsConst(components)) {
        if (component->checkState() == Qt::Checked)
            checkedComponents.insert(component);
        connect(component, &Component::virtualStateChanged, this, &ComponentModel::onVirtualStateChanged,
                Qt::UniqueConnection);
    }
    // Components that are already checked are not written again; the call is there so that their
    // tri-state ancestors derive a state from their children before the initial table is filled.
    updateCheckedState(checkedComponents, Qt::Checked);

    for (Component *component : qAsConst(components)) {
        if (!component->isCheckable())
            m_uncheckable.insert(component);
        m_initialCheckedState[component->checkState()].insert(component);
    }
    // Overwrites what updateCheckedState() put into the current table above, so both tables start
    // equal and the state includes DefaultChecked.
    m_currentCheckedState = m_initialCheckedState;
    updateAndEmitModelState();
}

void ComponentModel::updateAndEmitModelState()
{
    // An empty model sends no signal. Without this exit its empty sets would count as all checked
    // and all unchecked at once.
    if (m_rootComponentList.isEmpty()) {
        m_modelState = ModelState(QFlag(-1));
        return;
    }

    m_modelState = m_currentCheckedState == m_initialCheckedState ? ModelState(DefaultChecked)
                                                                  : ModelState(PartialSelection);
    // A partially checked component rules out both extremes. DefaultChecked can be combined with
    // one of them: an untouched model with nothing checked reports DefaultChecked | AllUnchecked,
    // 0x04 | 0x02 = 0x06.
    const bool noneChecked = checked().isEmpty() && partially().isEmpty();
    const bool noneUnchecked = unchecked().isEmpty() && partially().isEmpty();
    if (noneChecked) {
        m_modelState &= ~ModelState(PartialSelection);
        m_modelState |= AllUnchecked;
    }
    if (noneUnchecked) {
        m_modelState &= ~ModelState(PartialSelection);
        m_modelState |= AllChecked;
    }
    emit checkStateChanged(m_modelState);
}

void ComponentModel::collectComponents(Component *const component, const QModelIndex &parent) const
{
    for (int row = 0; row < component->childCount(); ++row) {
        Component *child = component->childAt(row);
        const QModelIndex childIndex = index(row, 0, parent);
        m_indexByNameCache.insert(child->treeName(), childIndex);
        collectComponents(child, childIndex);
    }
}

// Applies the state to the given components and their ancestors, where tri-state ones derive
// theirs from their children. Take a tri-state parent with one child checked and one not: checking
// the second child sets that child first, then the parent counts 2 of 2 and becomes checked. In
// the opposite order the parent would see the child's old state and stay partial.
QSet<QModelIndex> ComponentModel::updateCheckedState(const ComponentSet &components, Qt::CheckState state)
{
    // A tree name extends its parent's, so the reversed name order visits children first.
    QMap<QString, Component *> affected;
    for (Component *component : components) {
        // The walk stops at a component already recorded, as its ancestors were recorded along
        // with it.
        for (Component *walk = component; walk && !affected.contains(walk->treeName());
             walk = walk->parentComponent()) {
            affected.insert(walk->treeName(), walk);
        }
    }

    QSet<QModelIndex> changed;
    const QList<Component *> ordered = affected.values();
    for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
        Component *component = *it;
        if (!followsCheckRules(component))
            continue;
        const Qt::CheckState newState = component->isTristate() ? stateFromChildren(component) : state;
        if (component->checkState() == newState)
            continue;
        component->setCheckState(newState);
        changed.insert(indexFromComponentName(component->treeName()));
        m_currentCheckedState[Qt::Checked].remove(component);
        m_currentCheckedState[Qt::Unchecked].remove(component);
        m_currentCheckedState[Qt::PartiallyChecked].remove(component);
        m_currentCheckedState[newState].insert(component);
    }
    return changed;
}

bool ComponentModel::followsCheckRules(Component *component) const
{
    // Metadata may make an item uncheckable and still let it follow its parent; a forced
    // installation keeps its state.
    if (!component->isCheckable()
        && component->value(ComponentKey::Checkable, QStringLiteral("true")).toLower()
            != QLatin1String("false")) {
        return false;
    }
    if (!component->isEnabled() || component->isUnstable())
        return false;
    return m_host->isUpdater() || component->autoDependencies().isEmpty();
}

Qt::CheckState ComponentModel::stateFromChildren(Component *component) const
{
    const int count = component->childCount();
    // Zero children would pass the all-checked comparison below as 0 of 0, so this case is settled
    // first.
    if (count == 0)
        return Qt::PartiallyChecked;
    int checkedCount = 0;
    int uncheckedCount = 0;
    for (int row = 0; row < count; ++row) {
        const Qt::CheckState childState = component->childAt(row)->checkState();
        if (childState == Qt::Checked)
            ++checkedCount;
        else if (childState == Qt::Unchecked)
            ++uncheckedCount;
        else
            return Qt::PartiallyChecked;
    }
    if (checkedCount == count)
        return Qt::Checked;
    if (uncheckedCount == count)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

} // namespace Ombrix
