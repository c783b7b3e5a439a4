#ifndef OMBRIX_CALCULATORBASE_H
#define OMBRIX_CALCULATORBASE_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

namespace Ombrix {

class Component;
class ComponentHost;

// What the install and uninstall calculators share: the host whose components they resolve (not
// owned), the ordered result, the reason each added component is there (the first reason recorded
// wins) and the error text. A calculator is made for one calculation; it reports failures through
// solve()'s result and error(), never by throwing. Application thread.
class CalculatorBase
{
public:
    enum Resolution {
        UserSelected = 0,
        ReplacedBy = 1,
        OrphanedVirtual = 2,
        DependencyOf = 3,
        AutoDependency = 4,
        DependenciesResolved = 5
    };

    explicit CalculatorBase(ComponentHost *host);
    virtual ~CalculatorBase();

    virtual bool solve(const QList<Component *> &components) = 0;
    // The translated heading under which the component is listed.
    virtual QString resolutionText(Component *component) const = 0;

    QList<Component *> resolvedComponents() const;
    QString error() const;

    void insertResolution(Component *component, Resolution resolution,
                          const QString &referencedName = QString());
    Resolution resolutionType(Component *component) const;
    QString referencedComponent(Component *component) const;

    // Resolves one component and what it pulls in; true on success.
    virtual bool solveComponent(Component *component, const QString &version = QString()) = 0;

protected:
    void appendResolved(Component *component);
    bool isResolved(Component *component) const;

    ComponentHost *const m_host;
    QString m_errorMessage;
    QList<Component *> m_resolvedComponents;
    QHash<QString, QPair<Resolution, QString>> m_componentNameResolutionHash;

private:
    Q_DISABLE_COPY(CalculatorBase)

    QSet<Component *> m_resolvedSet;
};

} // namespace Ombrix

#endif // OMBRIX_CALCULATORBASE_H
