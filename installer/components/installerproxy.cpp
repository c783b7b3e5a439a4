#include "installerproxy.h"

#include "component.h"
#include "packagemanagercore.h"
#include "scriptengine.h"

namespace Ombrix {

InstallerProxy::InstallerProxy(ScriptEngine *engine, PackageManagerCore *core)
    : m_engine(engine)
    , m_core(core)
{ }

QJSValue InstallerProxy::components(const QString &regexp) const
{
    if (!m_core)
        return m_engine->newArray();
    const QList<Component *> all
        = m_core->components(PackageManagerCore::Root | PackageManagerCore::Descendants
                                 | PackageManagerCore::Dependencies | PackageManagerCore::Replacements,
                             regexp);
    QJSValue result = m_engine->newArray(uint(all.size()));
    for (int i = 0; i < all.size(); ++i)
        result.setProperty(quint32(i), m_engine->newQObject(all.at(i), true));
    return result;
}

QJSValue InstallerProxy::componentByName(const QString &componentName)
{
    if (!m_core)
        return QJSValue();
    return m_engine->newQObject(m_core->componentByName(componentName), false);
}

} // namespace Ombrix
