#ifndef OMBRIX_INSTALLERCALCULATOR_H
#define OMBRIX_INSTALLERCALCULATOR_H

#include "calculatorbase.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace Ombrix {

// Resolves the components marked for installation into the ordered list to install: dependencies
// that are missing or too old (each before its dependant), then the components that automatically
// depend on what is installed, pass after pass. Detects dependency cycles. A dependency that cannot
// be found fails the calculation unless unstable components are allowed, in which case the depending
// component is marked unstable and the calculation goes on.
class InstallerCalculator : public CalculatorBase
{
public:
    // autoDependencyHash: from a name to the names of the components that automatically depend on it.
    InstallerCalculator(ComponentHost *host, const QHash<QString, QStringList> &autoDependencyHash);
    ~InstallerCalculator() override;

    bool solve(const QList<Component *> &components) override;
    QString resolutionText(Component *component) const override;
    bool solveComponent(Component *component, const QString &version = QString()) override;

private:
    QString recursionError(Component *component) const;
    // Names the components that depend on each other in a circle, from dependency back to it.
    QString circularError(Component *component, Component *dependency) const;
    void addComponentForInstall(Component *component, const QString &version = QString());
    QList<Component *> autodependencyComponents();
    void fail(const QString &message, bool replace);

    QHash<Component *, QSet<Component *>> m_visitedComponentDependencyHash;
    QList<Component *> m_solving; // the components being solved, outermost first
    QList<Component *> m_allComponents; // the candidates since the last automatic-dependency pass
    QSet<Component *> m_allComponentsSet;
    QSet<QString> m_toInstallComponentIds;
    const QHash<QString, QStringList> m_autoDependencyComponentHash;
};

} // namespace Ombrix

#endif // OMBRIX_INSTALLERCALCULATOR_H
