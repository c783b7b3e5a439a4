/*
 * Loads a control script into the core's control script engine and calls functions on the
 * resulting object. Until load() has succeeded the context is undefined and call() returns without
 * reaching the engine.
 */
#include "controlscriptbridge.h"

#include "errors.h"
#include "globals.h"
#include "packagemanagercore.h"
#include "scriptengine.h"

namespace Ombrix {

ControlScriptBridge::ControlScriptBridge(PackageManagerCore *core)
    : m_core(core)
{ }

void ControlScriptBridge::load(const QString &scriptPath)
{
    m_context = m_core->controlScriptEngine()->loadInContext(QStringLiteral("Controller"), scriptPath);
    qCDebug(lcInstallerInstallLog) << "Loaded control script" << scriptPath;
}

bool ControlScriptBridge::isLoaded() const
{
    return !m_context.isUndefined();
}

void ControlScriptBridge::call(const QString &methodName)
{
    if (!isLoaded())
        return;
    try {
        const QJSValue result = m_core->controlScriptEngine()->callScriptMethod(m_context, methodName);
        if (result.isUndefined())
            qCDebug(lcDeveloperBuild) << "Control script callback" << methodName << "does not exist.";
    } catch (const Error &error) {
        // The error ends here, so a failing callback does not unwind into the code that made the
        // call.
        qCritical().noquote() << error.messageText();
    }
}

} // namespace Ombrix
