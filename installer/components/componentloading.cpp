// Loading a component from package metadata, its scripts and hooks, and its operations.

#include "component.h"
#include "component_p.h"

#include <QWidget>

namespace Ombrix {

// Loading from package metadata.

void Component::loadDataFromPackage(const ZelUpdater::Update &update)
{
    Q_UNUSED(update)
}

void Component::loadDataFromPackage(const ZelUpdater::LocalPackage &package)
{
    Q_UNUSED(package)
}

void Component::loadUserInterfaces(const QDir &directory, const QStringList &patterns)
{
    Q_UNUSED(directory)
    Q_UNUSED(patterns)
}

void Component::loadTranslations(const QDir &directory, const QStringList &patterns)
{
    Q_UNUSED(directory)
    Q_UNUSED(patterns)
}

void Component::loadLicenses(const QString &directory, const QHash<QString, QVariant> &licenses)
{
    Q_UNUSED(directory)
    Q_UNUSED(licenses)
}

QWidget *Component::userInterface(const QString &name) const
{
    return d->m_userInterfaces.value(name).data();
}

QStringList Component::userInterfaces() const
{
    return d->m_userInterfaces.keys();
}

QHash<QString, QVariantMap> Component::licenses() const
{
    return d->m_licenses;
}

void Component::updateModelData(const QString &key, const QString &value)
{
    Q_UNUSED(key)
    Q_UNUSED(value)
}

quint64 Component::updateUncompressedSize()
{
    return 0;
}

QStringList Component::archives() const
{
    return QStringList();
}

void Component::addDownloadableArchives(const QString &archives)
{
    d->m_downloadableArchivesVariable = archives;
}

void Component::addDownloadableArchive(const QString &path)
{
    Q_UNUSED(path)
}

void Component::removeDownloadableArchive(const QString &path)
{
    Q_UNUSED(path)
}

QStringList Component::downloadableArchives()
{
    return d->m_downloadableArchives;
}

QUrl Component::repositoryUrl() const
{
    return d->m_repositoryUrl;
}

void Component::setRepositoryUrl(const QUrl &url)
{
    d->m_repositoryUrl = url;
}

bool Component::isFromOnlineRepository() const
{
    return !repositoryUrl().isEmpty();
}

QString Component::localTempPath() const
{
    return d->m_localTempPath;
}

void Component::setLocalTempPath(const QString &tempPath)
{
    d->m_localTempPath = tempPath;
}

// Scripts and hooks.

ScriptEngine *ComponentPrivate::scriptEngine() const
{
    return nullptr;
}

void Component::loadComponentScript(bool postLoad)
{
    Q_UNUSED(postLoad)
}

void Component::evaluateComponentScript(const QString &fileName, bool postLoad)
{
    Q_UNUSED(fileName)
    Q_UNUSED(postLoad)
}

QJSValue Component::callScriptMethod(const QString &methodName, const QList<QJSValue> &arguments) const
{
    Q_UNUSED(methodName)
    Q_UNUSED(arguments)
    return QJSValue();
}

bool Component::isDefaultFromScript() const
{
    return false;
}

void Component::beginInstallation()
{
}

void Component::languageChanged()
{
}

void Component::setValidatorCallbackName(const QString &name)
{
    m_validatorCallbackName = name;
}

bool Component::validatePage()
{
    return true;
}

// Operations.

QList<Operation *> Component::operations(Operation::OperationGroups groups)
{
    Q_UNUSED(groups)
    return d->m_operations;
}

void Component::createOperations()
{
    d->m_operationsCreated = true;
}

void Component::createOperationsForArchive(const QString &archive)
{
    Q_UNUSED(archive)
}

void Component::createOperationsForPath(const QString &path)
{
    Q_UNUSED(path)
}

Operation *Component::createOperation(const QString &operationName, const QStringList &parameters)
{
    Q_UNUSED(operationName)
    Q_UNUSED(parameters)
    return nullptr;
}

Operation *Component::createOperation(const QString &operationName, const QString &parameter1,
                                      const QString &parameter2, const QString &parameter3,
                                      const QString &parameter4, const QString &parameter5,
                                      const QString &parameter6, const QString &parameter7,
                                      const QString &parameter8, const QString &parameter9,
                                      const QString &parameter10)
{
    QStringList parameters;
    for (const QString &parameter : {parameter1, parameter2, parameter3, parameter4, parameter5,
                                     parameter6, parameter7, parameter8, parameter9, parameter10}) {
        if (!parameter.isNull())
            parameters.append(parameter);
    }
    return createOperation(operationName, parameters);
}

void Component::addOperation(Operation *operation)
{
    d->m_operations.append(operation);
}

void Component::addElevatedOperation(Operation *operation)
{
    addOperation(operation);
    operation->setValue(QStringLiteral("admin"), true);
}

bool Component::addOperation(const QString &operationName, const QStringList &parameters)
{
    if (Operation *operation = createOperation(operationName, parameters)) {
        addOperation(operation);
        return true;
    }
    return false;
}

bool Component::addElevatedOperation(const QString &operationName, const QStringList &parameters)
{
    if (Operation *operation = createOperation(operationName, parameters)) {
        addElevatedOperation(operation);
        return true;
    }
    return false;
}

bool Component::addOperation(const QJSValue &operation, const QJSValue &argument1,
                             const QJSValue &argument2, const QJSValue &argument3,
                             const QJSValue &argument4, const QJSValue &argument5,
                             const QJSValue &argument6, const QJSValue &argument7,
                             const QJSValue &argument8, const QJSValue &argument9)
{
    return addOperationFromScript({operation, argument1, argument2, argument3, argument4, argument5,
                                   argument6, argument7, argument8, argument9},
                                  false);
}

bool Component::addElevatedOperation(const QJSValue &operation, const QJSValue &argument1,
                                     const QJSValue &argument2, const QJSValue &argument3,
                                     const QJSValue &argument4, const QJSValue &argument5,
                                     const QJSValue &argument6, const QJSValue &argument7,
                                     const QJSValue &argument8, const QJSValue &argument9)
{
    return addOperationFromScript({operation, argument1, argument2, argument3, argument4, argument5,
                                   argument6, argument7, argument8, argument9},
                                  true);
}

bool Component::addOperationFromScript(const QList<QJSValue> &arguments, bool elevated)
{
    Q_UNUSED(arguments)
    Q_UNUSED(elevated)
    return false;
}

void Component::loadXMLExtractOperations()
{
}

void Component::loadXMLOperations()
{
}

bool Component::operationsCreatedSuccessfully() const
{
    return d->m_operationsCreatedSuccessfully;
}

bool Component::autoCreateOperations() const
{
    return d->m_autoCreateOperations;
}

void Component::setAutoCreateOperations(bool autoCreateOperations)
{
    d->m_autoCreateOperations = autoCreateOperations;
}

void Component::registerPathForUninstallation(const QString &path, bool wipe)
{
    d->m_pathsForUninstallation.append(qMakePair(path, wipe));
}

QList<QPair<QString, bool>> Component::pathsForUninstallation() const
{
    return d->m_pathsForUninstallation;
}

void Component::addStopProcessForUpdateRequest(const QString &process)
{
    d->m_stopProcessForUpdateRequests.append(process);
}

void Component::removeStopProcessForUpdateRequest(const QString &process)
{
    d->m_stopProcessForUpdateRequests.removeAll(process);
}

void Component::setStopProcessForUpdateRequest(const QString &process, bool requested)
{
    if (requested)
        addStopProcessForUpdateRequest(process);
    else
        removeStopProcessForUpdateRequest(process);
}

QStringList Component::stopProcessForUpdateRequests() const
{
    return d->m_stopProcessForUpdateRequests;
}

} // namespace Ombrix
