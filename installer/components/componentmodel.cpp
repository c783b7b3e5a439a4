#include "componentmodel.h"

#include "component.h"
#include "packagemanagercore.h"

namespace Ombrix {

ComponentModel::ComponentModel(int columns, PackageManagerCore *core)
    : QAbstractItemModel(core)
    , m_core(core)
    , m_modelState(DefaultChecked)
    , m_headerData(columns)
{
    qRegisterMetaType<ModelStateFlag>("Ombrix::ComponentModel::ModelStateFlag");
    qRegisterMetaType<ModelState>("Ombrix::ComponentModel::ModelState");
}

ComponentModel::~ComponentModel() = default;

Qt::ItemFlags ComponentModel::flags(const QModelIndex &index) const
{
    Q_UNUSED(index)
    return Qt::NoItemFlags;
}

QModelIndex ComponentModel::index(int row, int column, const QModelIndex &parent) const
{
    Q_UNUSED(row)
    Q_UNUSED(column)
    Q_UNUSED(parent)
    return QModelIndex();
}

QModelIndex ComponentModel::parent(const QModelIndex &child) const
{
    Q_UNUSED(child)
    return QModelIndex();
}

int ComponentModel::rowCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 0;
}

int ComponentModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return m_headerData.size();
}

QVariant ComponentModel::data(const QModelIndex &index, int role) const
{
    Q_UNUSED(index)
    Q_UNUSED(role)
    return QVariant();
}

bool ComponentModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(index)
    Q_UNUSED(value)
    Q_UNUSED(role)
    return false;
}

QVariant ComponentModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section >= 0 && section < m_headerData.size() && orientation == Qt::Horizontal
        && role == Qt::DisplayRole) {
        return m_headerData.at(section);
    }
    return QVariant();
}

bool ComponentModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                   int role)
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
    return m_core;
}

ComponentModel::ModelState ComponentModel::checkedState() const
{
    return m_modelState;
}

QModelIndex ComponentModel::indexFromComponentName(const QString &name) const
{
    return m_indexByNameCache.value(name);
}

Component *ComponentModel::componentFromIndex(const QModelIndex &index) const
{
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
    Q_UNUSED(rootComponents)
}

void ComponentModel::setCheckedState(ModelStateFlag state)
{
    Q_UNUSED(state)
}

void ComponentModel::onVirtualStateChanged()
{
}

void ComponentModel::postModelReset()
{
}

void ComponentModel::updateAndEmitModelState()
{
}

void ComponentModel::collectComponents(Component *const component, const QModelIndex &parent) const
{
    Q_UNUSED(component)
    Q_UNUSED(parent)
}

QSet<QModelIndex> ComponentModel::updateCheckedState(const ComponentSet &components,
                                                     Qt::CheckState state)
{
    Q_UNUSED(components)
    Q_UNUSED(state)
    return QSet<QModelIndex>();
}

bool ComponentModel::isTouchable(Component *component) const
{
    Q_UNUSED(component)
    return false;
}

Qt::CheckState ComponentModel::stateFromChildren(Component *component) const
{
    Q_UNUSED(component)
    return Qt::Unchecked;
}

void ComponentModel::connectVirtualStateChanged(Component *component)
{
    Q_UNUSED(component)
}

} // namespace Ombrix
