#ifndef OMBRIX_COMPONENT_H
#define OMBRIX_COMPONENT_H

#include "componentmodelhelper.h"
#include "updateoperation.h"

#include <QDir>
#include <QHash>
#include <QJSValue>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>

QT_FORWARD_DECLARE_CLASS(QDebug)
QT_FORWARD_DECLARE_CLASS(QWidget)

namespace ZelUpdater {
class Update;
struct LocalPackage;
} // namespace ZelUpdater

namespace Ombrix {

class ComponentHost;
class PackageManagerCore;

// One installable package of a run and one node of the component tree. Everything it knows about
// itself is a text in one key/value table; typed questions are answered from that table. Owns its
// child components, its private data, its loaded UI widgets and its operations (the operations only
// until markAsPerformedInstallation(); then the core's performed list owns them). Created without a
// QObject parent; the core's engine owns root components. appendComponent throws Ombrix::Error in
// updater mode; hooks that call scripts let a script's Ombrix::Error through. Application thread.
class Component
    : public QObject
    , public ComponentModelHelper
{
    Q_OBJECT
    Q_DISABLE_COPY(Component)

    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(bool autoCreateOperations READ autoCreateOperations WRITE setAutoCreateOperations)
    Q_PROPERTY(QStringList archives READ archives)
    Q_PROPERTY(QStringList userInterfaces READ userInterfaces)
    Q_PROPERTY(QStringList dependencies READ dependencies)
    Q_PROPERTY(QStringList autoDependencies READ autoDependencies)
    Q_PROPERTY(bool fromOnlineRepository READ isFromOnlineRepository)
    Q_PROPERTY(QUrl repositoryUrl READ repositoryUrl)
    Q_PROPERTY(bool default READ isDefault)
    Q_PROPERTY(bool installed READ isInstalled)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(bool unstable READ isUnstable)
    Q_PROPERTY(QString treeName READ treeName)

public:
    // Why a component is unstable; the key text travels in the core's unstableComponentFound.
    enum UnstableError {
        DepencyToUnstable = 0,
        ShaMismatch = 1,
        ScriptLoadingFailed = 2,
        MissingDependency = 3,
        InvalidTreeName = 4,
        DescendantOfUnstable = 5
    };
    Q_ENUM(UnstableError)

    // Orders siblings: higher "SortingPriority" first (absent or not a number counts as 0), then
    // display names in ascending UTF-16 order.
    struct SortingPriorityGreaterThan
    {
        bool operator()(const Component *lhs, const Component *rhs) const;
    };
    // Sorts as std::sort with SortingPriorityGreaterThan would, in the same order, reading each
    // component's priority and display name once instead of at every comparison.
    static void sortBySortingPriority(QList<Component *> &components);

    explicit Component(ComponentHost *host);
    ~Component() override;

    // Identity and values.
    // The run the component belongs to (null for a component made without one).
    PackageManagerCore *packageManagerCore() const;
    ComponentHost *componentHost() const;
    void markAsPerformedInstallation();

    QString name() const;
    QString displayName() const;
    QString treeName() const;
    bool treeNameMoveChildren() const;
    bool isVirtual() const;
    bool isEssential() const;
    bool forcedInstallation() const;

    Q_INVOKABLE void setValue(const QString &key, const QString &value);
    Q_INVOKABLE QString value(const QString &key, const QString &defaultValue = QString()) const;
    // The value as a flag: true when it is "true" in any case; defaultValue when the key has no value.
    bool boolValue(const QString &key, bool defaultValue = false) const;
    void removeValue(const QString &key);
    QHash<QString, QString> variables() const;

    // Children. appendComponent moves a component that has another parent.
    void appendComponent(Component *component);
    void removeComponent(Component *component);
    Component *parentComponent() const;
    QList<Component *> descendantComponents() const;

    // Dependencies and states.
    QStringList dependencies() const;
    QStringList localDependencies() const;
    QStringList autoDependencies() const;
    QStringList currentDependencies() const;
    Q_INVOKABLE void addDependency(const QString &newDependency);
    Q_INVOKABLE void addAutoDependOn(const QString &newDependOn);
    Q_INVOKABLE bool isAutoDependOn(const QSet<QString> &componentsToInstall) const;

    Q_INVOKABLE bool isDefault() const;
    Q_INVOKABLE void setInstalled();
    Q_INVOKABLE bool isInstalled(const QString &version = QString()) const;
    Q_INVOKABLE bool installationRequested() const;
    Q_INVOKABLE void setUninstalled();
    Q_INVOKABLE bool isUninstalled() const;
    Q_INVOKABLE bool uninstallationRequested() const;
    Q_INVOKABLE void setUpdateAvailable(bool isUpdateAvailable);
    Q_INVOKABLE bool isUpdateAvailable() const;
    Q_INVOKABLE bool updateRequested() const;
    Q_INVOKABLE bool componentChangeRequested() const;
    Q_INVOKABLE bool isForcedUpdate() const;
    bool isSelected() const;
    bool isSelectedForInstallation() const;
    bool isUnstable() const;
    // Marks this component, its direct dependants and the descendants of both unstable.
    void setUnstable(Component::UnstableError error, const QString &errorMessage = QString());

    // Loading from package metadata.
    void loadDataFromPackage(const ZelUpdater::Update &update);
    void loadDataFromPackage(const ZelUpdater::LocalPackage &package);
    // The entry of this component in the record of installed components.
    ZelUpdater::LocalPackage localPackage() const;
    void loadUserInterfaces(const QDir &directory, const QStringList &patterns);
    void loadTranslations(const QDir &directory, const QStringList &patterns);
    void loadLicenses(const QString &directory, const QHash<QString, QVariant> &licenses);
    Q_INVOKABLE QWidget *userInterface(const QString &name) const;
    QStringList userInterfaces() const;
    QHash<QString, QVariantMap> licenses() const;
    quint64 updateUncompressedSize();
    QStringList archives() const;
    void addDownloadableArchives(const QString &archives);
    Q_INVOKABLE void addDownloadableArchive(const QString &path);
    Q_INVOKABLE void removeDownloadableArchive(const QString &path);
    QStringList downloadableArchives();
    QUrl repositoryUrl() const;
    void setRepositoryUrl(const QUrl &url);
    Q_INVOKABLE bool isFromOnlineRepository() const;
    QString localTempPath() const;
    void setLocalTempPath(const QString &tempPath);

    // Scripts and hooks.
    void loadComponentScript(bool postLoad = false);
    void evaluateComponentScript(const QString &fileName, bool postLoad = false);
    QJSValue callScriptMethod(const QString &methodName,
                              const QList<QJSValue> &arguments = QList<QJSValue>()) const;
    Q_INVOKABLE virtual void beginInstallation();
    void languageChanged();
    void setValidatorCallbackName(const QString &name);
    bool validatePage();

    // Operations.
    QList<Operation *> operations(Operation::OperationGroups groups
                                  = Operation::OperationGroups(Operation::Unpack | Operation::Install));
    Q_INVOKABLE virtual void createOperations();
    Q_INVOKABLE virtual void createOperationsForArchive(const QString &archive);
    Q_INVOKABLE virtual void createOperationsForPath(const QString &path);
    // The caller owns the operation; null (after the "OperationDoesNotExistError" box) for an
    // unknown name.
    Operation *createOperation(const QString &operationName, const QStringList &parameters);
    // Null texts are skipped, empty ones count.
    Operation *createOperation(const QString &operationName, const QString &parameter1,
                               const QString &parameter2 = QString(), const QString &parameter3 = QString(),
                               const QString &parameter4 = QString(), const QString &parameter5 = QString(),
                               const QString &parameter6 = QString(), const QString &parameter7 = QString(),
                               const QString &parameter8 = QString(), const QString &parameter9 = QString(),
                               const QString &parameter10 = QString());
    // The component takes ownership.
    void addOperation(Operation *operation);
    void addElevatedOperation(Operation *operation);
    bool addOperation(const QString &operationName, const QStringList &parameters);
    bool addElevatedOperation(const QString &operationName, const QStringList &parameters);
    // The script forms: the name, then arguments (a script array adds each of its elements).
    Q_INVOKABLE bool
    addOperation(const QJSValue &operation, const QJSValue &argument1 = QJSValue(),
                 const QJSValue &argument2 = QJSValue(), const QJSValue &argument3 = QJSValue(),
                 const QJSValue &argument4 = QJSValue(), const QJSValue &argument5 = QJSValue(),
                 const QJSValue &argument6 = QJSValue(), const QJSValue &argument7 = QJSValue(),
                 const QJSValue &argument8 = QJSValue(), const QJSValue &argument9 = QJSValue());
    Q_INVOKABLE bool
    addElevatedOperation(const QJSValue &operation, const QJSValue &argument1 = QJSValue(),
                         const QJSValue &argument2 = QJSValue(), const QJSValue &argument3 = QJSValue(),
                         const QJSValue &argument4 = QJSValue(), const QJSValue &argument5 = QJSValue(),
                         const QJSValue &argument6 = QJSValue(), const QJSValue &argument7 = QJSValue(),
                         const QJSValue &argument8 = QJSValue(), const QJSValue &argument9 = QJSValue());
    void loadXMLExtractOperations();
    void loadXMLOperations();
    bool operationsCreatedSuccessfully() const;
    // Why the operations were not created successfully; empty while they were.
    QString operationsError() const;
    bool autoCreateOperations() const;

    Q_INVOKABLE void registerPathForUninstallation(const QString &path, bool wipe = false);
    QList<QPair<QString, bool>> pathsForUninstallation() const;
    Q_INVOKABLE void addStopProcessForUpdateRequest(const QString &process);
    Q_INVOKABLE void removeStopProcessForUpdateRequest(const QString &process);
    Q_INVOKABLE void setStopProcessForUpdateRequest(const QString &process, bool requested);
    QStringList stopProcessForUpdateRequests() const;

signals:
    void loaded();
    void virtualStateChanged();
    void valueChanged(const QString &key, const QString &value);

public slots:
    void setAutoCreateOperations(bool autoCreateOperations);

private slots:
    void updateModelData(const QString &key, const QString &value);

private:
    void markComponentUnstable(Component::UnstableError error, const QString &errorMessage);
    bool isDefaultFromScript() const;
    bool addOperationFromScript(const QList<QJSValue> &arguments, bool elevated);

    QString m_validatorCallbackName;
    const std::unique_ptr<ComponentPrivate> d;
    QList<QPair<QString, QVariant>> m_operationsData;
    QHash<QString, QString> m_archivesTargets;
    QString m_defaultArchiveTarget;

    friend class ComponentPrivate;
};

// A debugging aid: the name and the state predicates, one per line.
QDebug operator<<(QDebug debug, Component *component);

} // namespace Ombrix

#endif // OMBRIX_COMPONENT_H
