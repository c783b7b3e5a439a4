/*
 * Keeps the books of a calculation: a list for the order in which components were resolved, a set
 * of the same pointers for quick membership tests, and a hash from component name to reason and
 * referenced name.
 */
#include "calculatorbase.h"

#include "component.h"

namespace Ombrix {

CalculatorBase::CalculatorBase(ComponentHost *host)
    : m_host(host)
{ }

CalculatorBase::~CalculatorBase() = default;

QList<Component *> CalculatorBase::resolvedComponents() const
{
    return m_resolvedComponents;
}

QString CalculatorBase::error() const
{
    return m_errorMessage;
}

void CalculatorBase::insertResolution(Component *component, Resolution resolution,
                                      const QString &referencedName)
{
    // QHash::insert() would overwrite, so this test keeps the first reason when a component is
    // reached again.
    if (!m_componentNameResolutionHash.contains(component->name()))
        m_componentNameResolutionHash.insert(component->name(), qMakePair(resolution, referencedName));
}

CalculatorBase::Resolution CalculatorBase::resolutionType(Component *component) const
{
    // A component without an entry reads as UserSelected.
    return m_componentNameResolutionHash.value(component->name(), qMakePair(UserSelected, QString())).first;
}

QString CalculatorBase::referencedComponent(Component *component) const
{
    return m_componentNameResolutionHash.value(component->name()).second;
}

void CalculatorBase::appendResolved(Component *component)
{
    // List and set must grow together, or isResolved() would disagree with the result.
    m_resolvedComponents.append(component);
    m_resolvedSet.insert(component);
}

bool CalculatorBase::isResolved(Component *component) const
{
    return m_resolvedSet.contains(component);
}

} // namespace Ombrix
