#ifndef OMBRIX_COMPONENTMODELHELPER_H
#define OMBRIX_COMPONENTMODELHELPER_H

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QVariant>

namespace Ombrix {

class Component;
class ComponentPrivate;

// The part of a component that a tree view sees: display values by item-data role, item flags, check
// state, install action, the expanded-by-default mark and the children as tree rows. Reads the child
// lists of its component's private data (owning nothing of them); whether virtual children count is
// decided on every call by the core's process-wide virtual-components-visible flag. Not a QObject,
// no signals, never throws. Application thread.
class ComponentModelHelper
{
public:
    enum InstallAction {
        Install = 0,
        Uninstall = 1,
        KeepInstalled = 2,
        KeepUninstalled = 3,
        UninstallByAutoDependency = 4
    };

    enum Roles {
        ItemFlagsRole = Qt::UserRole - 1,
        InstallActionRole = Qt::UserRole + 1,
        InstalledVersionRole = Qt::UserRole + 2,
        NewVersionRole = Qt::UserRole + 3,
        ReleaseDateRole = Qt::UserRole + 4,
        SizeRole = Qt::UserRole + 5,
        ExpandedByDefaultRole = Qt::UserRole + 6
    };

    ComponentModelHelper();
    ~ComponentModelHelper();

    // The edit role and the display role address one entry.
    QVariant data(int role = Qt::UserRole + 1) const;
    void setData(const QVariant &value, int role = Qt::UserRole + 1);

    // 0x31 (selectable, user-checkable, enabled) while no flags are stored.
    Qt::ItemFlags flags() const;
    void setFlags(Qt::ItemFlags flags);

    bool isCheckable() const;
    // Turning it on stores an unchecked state first when none is stored yet.
    void setCheckable(bool checkable);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isTristate() const;
    void setTristate(bool tristate);
    void setSelectable(bool selectable);

    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);

    InstallAction installAction() const;
    void setInstallAction(InstallAction action);

    bool isExpandedByDefault() const;
    void setExpandedByDefault(bool expanded);

    int childCount() const;
    // Null for a position outside the child list.
    Component *childAt(int index) const;
    // All descendants, depth first in pre-order.
    QList<Component *> childItems() const;

protected:
    void setPrivate(ComponentPrivate *componentPrivate);

private:
    void changeFlags(bool on, Qt::ItemFlags change);
    const QList<Component *> &visibleChildren() const;

    QHash<int, QVariant> m_values;
    ComponentPrivate *m_componentPrivate = nullptr;
};

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::ComponentModelHelper::InstallAction)

#endif // OMBRIX_COMPONENTMODELHELPER_H
