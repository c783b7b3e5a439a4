#ifndef OMBRIX_INSTALLERPROXY_H
#define OMBRIX_INSTALLERPROXY_H

#include <QJSValue>
#include <QObject>
#include <QString>

namespace Ombrix {

class ComponentHost;
class ScriptEngine;

// Gives scripts the core's components: the engine copies these two functions onto "installer".
// Owned by the script engine; the host may be null (an engine that only checks scripts).
class InstallerProxy : public QObject
{
    Q_OBJECT

public:
    InstallerProxy(ScriptEngine *engine, ComponentHost *host);

public slots:
    // Every component of the run (all kinds) whose name matches regexp; an empty array without core.
    QJSValue components(const QString &regexp = QString()) const;
    // The component, null when there is none, undefined without core.
    QJSValue componentByName(const QString &componentName);

private:
    ScriptEngine *const m_engine;
    ComponentHost *const m_host;
};

} // namespace Ombrix

#endif // OMBRIX_INSTALLERPROXY_H
