/*
 * Turns the host's components into script values, filling the array by index in the order the host
 * returns them.
 */
#include "installerproxy.h"

#include "component.h"
#include "componenthost.h"
#include "scriptengine.h"

namespace Ombrix {

InstallerProxy::InstallerProxy(ScriptEngine *engine, ComponentHost *host)
    : m_engine(engine)
    , m_host(host)
{ }

QJSValue InstallerProxy::components(const QString &regexp) const
{
    // A script can loop over the result without checking for a host first, whereas
    // componentByName() gives it undefined in that case.
    if (!m_host)
        return m_engine->newArray();
    const QList<Component *> all = m_host->allComponents(regexp);
    QJSValue result = m_engine->newArray(uint(all.size()));
    for (int i = 0; i < all.size(); ++i)
        result.setProperty(quint32(i), m_engine->newQObject(all.at(i), true));
    return result;
}

QJSValue InstallerProxy::componentByName(const QString &componentName)
{
    if (!m_host)
        return QJSValue();
    return m_engine->newQObject(m_host->componentByName(componentName), false);
}

} // namespace Ombrix
