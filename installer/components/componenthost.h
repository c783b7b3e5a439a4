#ifndef OMBRIX_COMPONENTHOST_H
#define OMBRIX_COMPONENTHOST_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;

namespace ZelUpdater {
struct LocalPackage;
} // namespace ZelUpdater

namespace Ombrix {

class Component;
class OperationHost;
class PackageManagerCore;
class ScriptEngine;
class Settings;

// What the components, their calculators, model and script engine ask of the run they belong to:
// its mode, settings and variables, its component tree and dependency tables, its wizard pages and
// the object scripts see as "installer". Implemented by the core (the host outlives every component,
// calculator, model and engine it serves; none of them owns it). Application thread. The calls
// report no errors of their own: a lookup that finds nothing answers null or empty.
class ComponentHost
{
public:
    virtual ~ComponentHost();

    // The run itself, for callers above the components; never dereferenced here.
    virtual PackageManagerCore *packageManagerCore() = 0;
    // The host as a QObject: the parent of the models and script engines made for it, and the
    // object scripts see as "installer".
    virtual QObject *hostObject() = 0;
    // The same run as the operations see it: the core the components' operations are made for.
    virtual OperationHost *operationHost() = 0;

    // Mode and configuration.
    virtual bool isInstaller() const = 0;
    virtual bool isUpdater() const = 0;
    virtual bool isPackageViewer() const = 0;
    virtual bool isCommandLineInstance() const = 0;
    virtual const Settings &settings() const = 0;
    virtual QString replaceVariables(const QString &str) const = 0;
    virtual QStringList replaceVariables(const QStringList &str) const = 0;
    virtual QHash<QString, QString> fileDialogAutomaticAnswers() const = 0;

    // The component tree: the root components, and every component of the run (with replacements)
    // whose name matches regexp (all for an empty one).
    virtual QList<Component *> rootComponents() const = 0;
    virtual QList<Component *> allComponents(const QString &regexp) const = 0;
    virtual Component *componentByName(const QString &identifier) const = 0;
    virtual QList<Component *> orderedComponentsToInstall() const = 0;
    virtual QMap<QString, ZelUpdater::LocalPackage> localInstalledPackages() = 0;
    virtual bool foundEssentialUpdate() const = 0;

    // Dependency tables.
    virtual QList<Component *> dependees(const Component *component) const = 0;
    virtual QStringList localDependenciesToComponent(const Component *component) const = 0;
    virtual bool isDependencyForRequestedComponent(const Component *component) const = 0;
    virtual void createLocalDependencyHash(const QString &component, const QString &dependencies) const = 0;
    virtual void createAutoDependencyHash(const QString &component, const QString &oldDependencies,
                                          const QString &newDependencies) const = 0;

    // Tells the run's listeners that a component became unstable (type is the UnstableError key).
    virtual void announceUnstableComponent(const QString &type, const QString &errorMessage,
                                           const QString &component)
        = 0;

    // Wizard pages and widgets a component registered.
    virtual bool removeWizardPage(Component *component, const QString &name) = 0;
    virtual bool removeWizardPageItem(Component *component, const QString &name) = 0;

    // Scripts: the engine of the component scripts, and the graphical object scripts see as "gui"
    // (null without one), with a way to follow its changes until context is destroyed.
    virtual ScriptEngine *componentScriptEngine() const = 0;
    // True once componentScriptEngine() made the engine; asking does not make it.
    virtual bool hasComponentScriptEngine() const = 0;
    virtual QObject *guiObject() const = 0;
    virtual QMetaObject::Connection connectGuiObjectChanged(QObject *context,
                                                            const std::function<void(QObject *)> &slot)
        = 0;
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENTHOST_H
