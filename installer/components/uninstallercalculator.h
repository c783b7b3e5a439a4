#ifndef OMBRIX_UNINSTALLERCALCULATOR_H
#define OMBRIX_UNINSTALLERCALCULATOR_H

#include "calculatorbase.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace Ombrix {

// Resolves the installed components to remove: the given ones, every installed component that
// depends on a removed one (each dependant before its dependency), the installed components that
// automatically depend on a removed one, and installed virtual components nothing needs any more.
// Fails when an essential or forced-installation component would have to go.
class UninstallerCalculator : public CalculatorBase
{
public:
    // autoDependencyHash: name to the names that automatically depend on it; localDependencyHash: name
    // to the installed names that depend on it; localVirtualComponents: the installed virtual names.
    UninstallerCalculator(ComponentHost *host, const QHash<QString, QStringList> &autoDependencyHash,
                          const QHash<QString, QStringList> &localDependencyHash,
                          const QStringList &localVirtualComponents);
    ~UninstallerCalculator() override;

    bool solve(const QList<Component *> &components) override;
    QString resolutionText(Component *component) const override;
    bool solveComponent(Component *component, const QString &version = QString()) override;

    bool isRequiredVirtualPackage(Component *component) const;
    void appendVirtualComponentsToUninstall();

private:
    Component *componentOfRun(const QString &name);
    bool isBeingInstalled(Component *component);

    const QHash<QString, QStringList> m_autoDependencyComponentHash;
    const QHash<QString, QStringList> m_localDependencyComponentHash;
    const QStringList m_localVirtualComponents;
    QHash<QString, Component *> m_componentsByName; // filled on first use
    bool m_componentsByNameFilled = false;
    QSet<Component *> m_componentsToInstall; // filled on first use
    bool m_componentsToInstallFilled = false;
};

} // namespace Ombrix

#endif // OMBRIX_UNINSTALLERCALCULATOR_H
