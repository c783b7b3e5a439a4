#include "uninstallercalculator.h"

#include "component.h"

namespace Ombrix {

UninstallerCalculator::UninstallerCalculator(PackageManagerCore *core,
                                             const QHash<QString, QStringList> &autoDependencyHash,
                                             const QHash<QString, QStringList> &localDependencyHash,
                                             const QStringList &localVirtualComponents)
    : CalculatorBase(core)
    , m_autoDependencyComponentHash(autoDependencyHash)
    , m_localDependencyComponentHash(localDependencyHash)
    , m_localVirtualComponents(localVirtualComponents)
{
}

UninstallerCalculator::~UninstallerCalculator() = default;

bool UninstallerCalculator::solve(const QList<Component *> &components)
{
    Q_UNUSED(components)
    return true;
}

QString UninstallerCalculator::resolutionText(Component *component) const
{
    Q_UNUSED(component)
    return QString();
}

bool UninstallerCalculator::isRequiredVirtualPackage(Component *component) const
{
    Q_UNUSED(component)
    return false;
}

void UninstallerCalculator::appendVirtualComponentsToUninstall()
{
}

bool UninstallerCalculator::solveComponent(Component *component, const QString &version)
{
    Q_UNUSED(component)
    Q_UNUSED(version)
    return true;
}

Component *UninstallerCalculator::componentOfRun(const QString &name)
{
    return m_componentsByName.value(name);
}

} // namespace Ombrix
