/*
 * Keeps the item data of one component as values under Qt roles and offers typed access to them.
 * Flags, check state, install action and expansion have no fields of their own: their setters
 * write to m_values through setData(), and their getters fall back to a default when the value is
 * absent or unusable. Child access goes through visibleChildren(), which picks a list of the
 * private object given to setPrivate().
 */
#include "componentmodelhelper.h"

#include "component.h"
#include "component_p.h"
#include "componentoptions.h"

namespace Ombrix {

namespace {

constexpr Qt::ItemFlags defaultFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

int foldedRole(int role)
{
    // Display and edit data share one entry, so a value written under either role is read back
    // under both.
    return role == Qt::EditRole ? int(Qt::DisplayRole) : role;
}

int installActionTypeId()
{
    // The static makes the registration run once; installAction() compares the id with the type of
    // the stored value.
    static const int id = qRegisterMetaType<ComponentModelHelper::InstallAction>(
        "Ombrix::ComponentModelHelper::InstallAction");
    return id;
}

} // namespace

ComponentModelHelper::ComponentModelHelper()
{
    setCheckState(Qt::Unchecked);
    setFlags(defaultFlags);
}

ComponentModelHelper::~ComponentModelHelper() = default;

QVariant ComponentModelHelper::data(int role) const
{
    return m_values.value(foldedRole(role));
}

void ComponentModelHelper::setData(const QVariant &value, int role)
{
    m_values.insert(foldedRole(role), value);
}

Qt::ItemFlags ComponentModelHelper::flags() const
{
    const QVariant value = data(ItemFlagsRole);
    if (!value.isValid())
        return defaultFlags;
    return Qt::ItemFlags(value.toInt());
}

void ComponentModelHelper::setFlags(Qt::ItemFlags flags)
{
    setData(int(flags), ItemFlagsRole);
}

bool ComponentModelHelper::isCheckable() const
{
    return flags().testFlag(Qt::ItemIsUserCheckable);
}

void ComponentModelHelper::setCheckable(bool checkable)
{
    // A check state is created only if none is stored, so switching checkability off and on again
    // keeps the earlier state.
    if (checkable && !isCheckable() && !data(Qt::CheckStateRole).isValid())
        setCheckState(Qt::Unchecked);
    changeFlags(checkable, Qt::ItemIsUserCheckable);
}

bool ComponentModelHelper::isEnabled() const
{
    return flags().testFlag(Qt::ItemIsEnabled);
}

void ComponentModelHelper::setEnabled(bool enabled)
{
    changeFlags(enabled, Qt::ItemIsEnabled);
}

bool ComponentModelHelper::isTristate() const
{
    return flags().testFlag(Qt::ItemIsAutoTristate);
}

void ComponentModelHelper::setTristate(bool tristate)
{
    changeFlags(tristate, Qt::ItemIsAutoTristate);
}

void ComponentModelHelper::setSelectable(bool selectable)
{
    changeFlags(selectable, Qt::ItemIsSelectable);
}

Qt::CheckState ComponentModelHelper::checkState() const
{
    bool ok = false;
    const int state = data(Qt::CheckStateRole).toInt(&ok);
    return ok ? Qt::CheckState(state) : Qt::Unchecked;
}

void ComponentModelHelper::setCheckState(Qt::CheckState state)
{
    setData(int(state), Qt::CheckStateRole);
}

ComponentModelHelper::InstallAction ComponentModelHelper::installAction() const
{
    const int typeId = installActionTypeId();
    const QVariant value = data(InstallActionRole);
    // setInstallAction() stores the enum type itself, while setData() can also leave a plain
    // number here. A number counts only from Install to UninstallByAutoDependency; one outside
    // that range, or a value that is no number, is read as Install.
    if (value.userType() == typeId)
        return value.value<InstallAction>();
    bool ok = false;
    const int action = value.toInt(&ok);
    if (ok && action >= Install && action <= UninstallByAutoDependency)
        return InstallAction(action);
    return Install;
}

void ComponentModelHelper::setInstallAction(InstallAction action)
{
    installActionTypeId();
    setData(QVariant::fromValue(action), InstallActionRole);
}

bool ComponentModelHelper::isExpandedByDefault() const
{
    return data(ExpandedByDefaultRole).toBool();
}

void ComponentModelHelper::setExpandedByDefault(bool expanded)
{
    setData(expanded, ExpandedByDefaultRole);
}

int ComponentModelHelper::childCount() const
{
    return visibleChildren().count();
}

Component *ComponentModelHelper::childAt(int index) const
{
    const QList<Component *> &children = visibleChildren();
    if (index < 0 || index >= children.count())
        return nullptr;
    return children.at(index);
}

QList<Component *> ComponentModelHelper::childItems() const
{
    QList<Component *> items;
    // Lists each child directly before its own descendants: a first child with one child of its
    // own, then a second child, give first, grandchild, second.
    for (Component *child : visibleChildren()) {
        items.append(child);
        items.append(child->childItems());
    }
    return items;
}

void ComponentModelHelper::setPrivate(ComponentPrivate *componentPrivate)
{
    m_componentPrivate = componentPrivate;
}

void ComponentModelHelper::changeFlags(bool on, Qt::ItemFlags change)
{
    Qt::ItemFlags current = flags();
    if (on)
        current |= change;
    else
        current &= ~change;
    setFlags(current);
}

const QList<Component *> &ComponentModelHelper::visibleChildren() const
{
    static const QList<Component *> none;
    if (!m_componentPrivate)
        return none;
    // The option is read on each call, so switching it changes child counts and row positions at
    // once, and a model showing the children then has to be reset.
    return ComponentOptions::virtualComponentsVisible() ? m_componentPrivate->m_allChildComponents
                                                        : m_componentPrivate->m_childComponents;
}

} // namespace Ombrix
