#include "installercalculator.h"

#include "component.h"

#include <QCoreApplication>

namespace Ombrix {

InstallerCalculator::InstallerCalculator(PackageManagerCore *core,
                                         const QHash<QString, QStringList> &autoDependencyHash)
    : CalculatorBase(core)
    , m_autoDependencyComponentHash(autoDependencyHash)
{
}

InstallerCalculator::~InstallerCalculator() = default;

bool InstallerCalculator::solve(const QList<Component *> &components)
{
    Q_UNUSED(components)
    return true;
}

QString InstallerCalculator::resolutionText(Component *component) const
{
    Q_UNUSED(component)
    return QString();
}

bool InstallerCalculator::solveComponent(Component *component, const QString &version)
{
    Q_UNUSED(component)
    Q_UNUSED(version)
    return true;
}

QString InstallerCalculator::recursionError(Component *component) const
{
    Q_UNUSED(component)
    return QString();
}

void InstallerCalculator::addComponentForInstall(Component *component, const QString &version)
{
    Q_UNUSED(component)
    Q_UNUSED(version)
}

QList<Component *> InstallerCalculator::autodependencyComponents()
{
    return QList<Component *>();
}

void InstallerCalculator::fail(const QString &message, bool replace)
{
    if (replace)
        m_errorMessage = message;
    else
        m_errorMessage.append(message);
}

} // namespace Ombrix
