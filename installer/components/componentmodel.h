#ifndef OMBRIX_COMPONENTMODEL_H
#define OMBRIX_COMPONENTMODEL_H

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPersistentModelIndex>
#include <QSet>
#include <QVector>

namespace Ombrix {

class Component;
class ComponentHost;
class PackageManagerCore;

// The item model over the component tree: root components and their children as rows, six columns
// (name with check box, action icon, installed and new version, release date, size), and the
// tri-state check rules. Holds the components without owning them (the core's engine does); it must
// be reset when they go. The core is its parent. Never throws. Application thread.
class ComponentModel : public QAbstractItemModel
{
    Q_OBJECT
    Q_DISABLE_COPY(ComponentModel)

public:
    enum ModelStateFlag {
        AllChecked = 0x01,
        AllUnchecked = 0x02,
        DefaultChecked = 0x04,
        PartialSelection = 0x08
    };
    Q_DECLARE_FLAGS(ModelState, ModelStateFlag)

    ComponentModel(int columns, ComponentHost *host);
    ~ComponentModel() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    QSet<Component *> checked() const;
    QSet<Component *> partially() const;
    QSet<Component *> unchecked() const;
    QSet<Component *> uncheckable() const;

    // The run whose components the model shows.
    PackageManagerCore *core() const;
    ModelState checkedState() const;

    QModelIndex indexFromComponentName(const QString &name) const;
    Component *componentFromIndex(const QModelIndex &index) const;

public slots:
    void reset();
    void reset(const QList<Ombrix::Component *> &rootComponents);
    void setCheckedState(Ombrix::ComponentModel::ModelStateFlag state);

signals:
    void checkStateChanged(Ombrix::ComponentModel::ModelState state);

private slots:
    void onVirtualStateChanged();

private:
    using ComponentSet = QSet<Component *>;
    using CheckStateTable = QHash<Qt::CheckState, ComponentSet>;

    void postModelReset();
    void updateAndEmitModelState();
    void collectComponents(Component *const component, const QModelIndex &parent) const;
    QSet<QModelIndex> updateCheckedState(const ComponentSet &components, Qt::CheckState state);
    bool followsCheckRules(Component *component) const;
    Qt::CheckState stateFromChildren(Component *component) const;

    ComponentHost *const m_host;
    ModelState m_modelState;
    ComponentSet m_uncheckable;
    QVector<QVariant> m_headerData;
    QList<Component *> m_rootComponentList;
    CheckStateTable m_initialCheckedState;
    CheckStateTable m_currentCheckedState;
    mutable QHash<QString, QPersistentModelIndex> m_indexByNameCache;
};

} // namespace Ombrix

Q_DECLARE_OPERATORS_FOR_FLAGS(Ombrix::ComponentModel::ModelState)
Q_DECLARE_METATYPE(Ombrix::ComponentModel::ModelStateFlag)
Q_DECLARE_METATYPE(Ombrix::ComponentModel::ModelState)

#endif // OMBRIX_COMPONENTMODEL_H
