#ifndef OMBRIX_COMPONENT_P_H
#define OMBRIX_COMPONENT_P_H

#include "component.h"

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace Ombrix {

class ComponentHost;
class ScriptEngine;

// The private data of a Component: its value table, tree links, flags and everything loaded from its
// package. Owned by the component; owns the component's operations until the installation was
// performed and the UI widgets it registered (deleted with it). Application thread.
class ComponentPrivate
{
public:
    ComponentPrivate(ComponentHost *host, Component *qq);
    ~ComponentPrivate();

    // The core's engine for component scripts (a component holds no engine of its own).
    ScriptEngine *scriptEngine() const;
    // The engine a call into this component's script goes through: null while the component has
    // no script and no engine was made, so that a product without scripts never starts one (no
    // script can be running then). Once an engine exists, always that engine, as a script of
    // another component may be the caller.
    ScriptEngine *scriptEngineForCall() const;

    Component *const q;
    ComponentHost *const m_host;
    Component *m_parentComponent = nullptr;

    QList<Operation *> m_operations;
    Operation *m_licenseOperation = nullptr;
    Operation *m_minimumProgressOperation = nullptr;

    bool m_performed = false;
    bool m_operationsCreated = false;
    bool m_autoCreateOperations = true;
    bool m_operationsCreatedSuccessfully = true;
    QString m_operationsError; // why they were not, as the user was told
    bool m_updateIsAvailable = false;
    bool m_treeNameMoveChildren = false;

    QString m_componentName;
    QUrl m_repositoryUrl;
    QString m_localTempPath;

    QHash<QString, QString> m_vars;
    // The non-virtual children, sorted with Component::SortingPriorityGreaterThan.
    QList<Component *> m_childComponents;
    // m_childComponents followed by the virtual children in the order they were added.
    QList<Component *> m_allChildComponents;
    // False once the sorting priority or display name of a child changed after the last sort: the
    // next child added then sorts them all again.
    bool m_childrenSorted = true;

    // A text value split at its commas, kept with the text it came from.
    struct SplitValue
    {
        QString text;
        QStringList list;
    };
    // The dependency lists the calculators ask for again and again, split once per value.
    mutable SplitValue m_dependencies;
    mutable SplitValue m_localDependencies;
    mutable SplitValue m_autoDependencies;

    // Adds a non-virtual child in its sorted place.
    void insertChild(Component *child);

    // ---- Loading, scripts and operations -------------------------------------------------------
    // Filled and used by the package loaders, the script hooks and the operation factories
    // (componentloading.cpp). Members needed there are added in this section.
    QJSValue m_scriptContext;
    QJSValue m_postScriptContext;

    QStringList m_downloadableArchives;
    QString m_downloadableArchivesVariable;
    QStringList m_stopProcessForUpdateRequests;

    // Object name to loaded widget; the pointer reads null once the widget is gone.
    QHash<QString, QPointer<QWidget>> m_userInterfaces;
    // "installScript" and "postLoadScript" to the script file names.
    QHash<QString, QVariant> m_scripts;
    // License name to its entry ("file", "priority", "content").
    QHash<QString, QVariantMap> m_licenses;
    QList<QPair<QString, bool>> m_pathsForUninstallation;

    // The directory of the component's metadata files, ending in "/".
    QString metadataDirectory() const;
    // The license file in the first user interface language that has one, else the file itself.
    QString translatedLicenseFile(const QString &directory, const QString &fileName) const;
    QString toolTip() const;
    // Made through the registry with no placeholders replaced; appended to the operations. Null
    // (with a warning) when the name is not registered.
    Operation *createAutomaticOperation(const QString &name);
    // A ".sha1" file beside the file it checks.
    static bool isChecksumBesideItsFile(const QString &path);
    // ---- End of loading, scripts and operations ------------------------------------------------

private:
    Q_DISABLE_COPY(ComponentPrivate)
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENT_P_H
