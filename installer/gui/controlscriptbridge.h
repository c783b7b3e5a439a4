#ifndef OMBRIX_CONTROLSCRIPTBRIDGE_H
#define OMBRIX_CONTROLSCRIPTBRIDGE_H

#include <QJSValue>
#include <QString>

namespace Ombrix {

class PackageManagerCore;

// The wizard's hold on a control script: the object the script's Controller constructor made in the
// core's control script engine, and the calls of its functions. Holds the core without owning it.
// Application thread. load() throws Ombrix::Error; call() logs what goes wrong and never throws.
class ControlScriptBridge
{
public:
    explicit ControlScriptBridge(PackageManagerCore *core);

    // Replaces the context object only when the whole script loaded.
    void load(const QString &scriptPath);
    bool isLoaded() const;
    // Calls the context object's function; a missing one is logged at debug level, one that throws
    // is logged as critical.
    void call(const QString &methodName);

private:
    PackageManagerCore *const m_core;
    QJSValue m_context;
};

} // namespace Ombrix

#endif // OMBRIX_CONTROLSCRIPTBRIDGE_H
