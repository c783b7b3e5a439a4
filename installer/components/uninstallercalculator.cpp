/*
 * Works out which installed components have to go when the given ones are removed, and why. solve
 * first resolves each component after those that depend on it, then collects the components tied
 * to it by automatic dependency and solves them as a new round. When a round finds no more of
 * these, virtual components that nothing remaining needs are added and solved the same way. The
 * recorded reasons are what resolutionText turns into headings. Two lookups are filled at first
 * use and then kept, so an object suits one calculation over an unchanged set of components.
 */
#include "uninstallercalculator.h"

#include "component.h"
#include "componenthost.h"
#include "componentrequirement.h"
#include "globals.h"

#include <QCoreApplication>

namespace Ombrix {

namespace {

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(UninstallerCalculator)
};

} // namespace

UninstallerCalculator::UninstallerCalculator(ComponentHost *host,
                                             const QHash<QString, QStringList> &autoDependencyHash,
                                             const QHash<QString, QStringList> &localDependencyHash,
                                             const QStringList &localVirtualComponents)
    : CalculatorBase(host)
    , m_autoDependencyComponentHash(autoDependencyHash)
    , m_localDependencyComponentHash(localDependencyHash)
    , m_localVirtualComponents(localVirtualComponents)
{ }

UninstallerCalculator::~UninstallerCalculator() = default;

bool UninstallerCalculator::solve(const QList<Component *> &components)
{
    for (Component *component : components) {
        if (!solveComponent(component))
            return false;
    }

    QList<Component *> autoDependants;
    QSet<Component *> collected;
    for (Component *component : components) {
        if (!component)
            continue;
        // The key is the removed component; the value lists the names of those that automatically
        // depend on it.
        const auto it = m_autoDependencyComponentHash.constFind(component->name());
        if (it == m_autoDependencyComponentHash.constEnd())
            continue;
        for (const QString &name : ComponentRequirement::parseNames(it.value())) {
            Component *dependant = m_host->componentByName(ComponentRequirement::checkableName(name));
            // Collected once even when it automatically depends on several removed components.
            if (!dependant || !dependant->isInstalled() || isResolved(dependant)
                || collected.contains(dependant)) {
                continue;
            }
            insertResolution(dependant, AutoDependency, component->name());
            dependant->setInstallAction(ComponentModelHelper::UninstallByAutoDependency);
            autoDependants.append(dependant);
            collected.insert(dependant);
        }
    }

    // The new components go through a full round of their own, which may find further ones. The
    // virtual components are looked at only in a round that adds none.
    if (!autoDependants.isEmpty())
        return solve(autoDependants);
    appendVirtualComponentsToUninstall();
    return true;
}

QString UninstallerCalculator::resolutionText(Component *component) const
{
    switch (resolutionType(component)) {
    case UserSelected:
        return Texts::tr("Deselected Components:");
    case ReplacedBy:
        return Texts::tr("Components replaced by \"%1\":").arg(referencedComponent(component));
    case OrphanedVirtual:
        return Texts::tr("Removing virtual components without existing dependencies:");
    case DependencyOf:
        return Texts::tr("Components dependency \"%1\" removed:").arg(referencedComponent(component));
    case AutoDependency:
        return Texts::tr("Components autodependency \"%1\" removed:").arg(referencedComponent(component));
    default:
        return QString();
    }
}

bool UninstallerCalculator::isRequiredVirtualPackage(Component *component) const
{
    const QStringList dependants = m_host->localDependenciesToComponent(component);
    for (const QString &name : dependants) {
        Component *dependant = m_host->componentByName(ComponentRequirement::checkableName(name));
        // A dependant the host does not know counts as one that stays, so in doubt the virtual
        // component is kept.
        if (!dependant || !isResolved(dependant))
            return true;
    }
    return m_host->isDependencyForRequestedComponent(component);
}

void UninstallerCalculator::appendVirtualComponentsToUninstall()
{
    QList<Component *> unneeded;
    for (const QString &name : m_localVirtualComponents) {
        Component *component = componentOfRun(name);
        if (!component || !component->isInstalled() || isResolved(component))
            continue;
        if (!component->autoDependencies().isEmpty() || component->forcedInstallation())
            continue;
        if (isRequiredVirtualPackage(component))
            continue;
        insertResolution(component, OrphanedVirtual);
        unneeded.append(component);
    }
    // Solving these leads back into this method, until a pass finds nothing to add. If virtual A
    // is needed only by virtual B, A is still required while B is unresolved, and a later pass can
    // pick it up once B is resolved.
    if (!unneeded.isEmpty())
        solve(unneeded);
}

bool UninstallerCalculator::solveComponent(Component *component, const QString &version)
{
    Q_UNUSED(version)
    if (!component || !component->isInstalled())
        return true;

    // The hash maps a component to the names that depend on it. These are solved first and the
    // component is appended last: if B depends on A, removing A appends B and then A, so nothing
    // precedes its own dependants.
    const auto it = m_localDependencyComponentHash.constFind(component->name());
    if (it != m_localDependencyComponentHash.constEnd()) {
        for (const QString &name : ComponentRequirement::parseNames(it.value())) {
            Component *dependant = m_host->componentByName(ComponentRequirement::checkableName(name));
            if (!dependant || !dependant->isInstalled() || isResolved(dependant)
                || isBeingInstalled(dependant)) {
                continue;
            }
            // A dependant that must stay makes the request impossible. The false returned here
            // passes up through each recursive call and ends solve.
            if (dependant->isEssential() || dependant->forcedInstallation()) {
                // This text is looked up under the context "InstallerCalculator", not the one used
                // by Texts, so its translations have to be kept there.
                const QString message
                    = QCoreApplication::translate(
                          "InstallerCalculator",
                          "Impossible dependency resolution detected. Forced install component \"%1\" "
                          "would be uninstalled because its dependency \"%2\" is marked for "
                          "uninstallation with reason: \"%3\".")
                          .arg(dependant->name(), component->name(), resolutionText(component));
                qCWarning(lcInstallerInstallLog).noquote() << message;
                m_errorMessage.append(message);
                return false;
            }
            if (!solveComponent(dependant))
                return false;
            insertResolution(dependant, DependencyOf, component->name());
        }
    }
    appendResolved(component);
    return true;
}

Component *UninstallerCalculator::componentOfRun(const QString &name)
{
    // The components do not change during a calculation: one pass over them serves every lookup.
    if (!m_componentsByNameFilled) {
        const QList<Component *> all = m_host->allComponents(QString());
        for (Component *component : all) {
            // If two components share a name, the first one in the host's list is kept.
            if (!m_componentsByName.contains(component->name()))
                m_componentsByName.insert(component->name(), component);
        }
        m_componentsByNameFilled = true;
    }
    return m_componentsByName.value(name);
}

bool UninstallerCalculator::isBeingInstalled(Component *component)
{
    // The flag marks the set as filled, not its content, because an empty set is a valid answer
    // when nothing is to be installed. Changes to the host's install list after the first call are
    // not seen.
    if (!m_componentsToInstallFilled) {
        const QList<Component *> toInstall = m_host->orderedComponentsToInstall();
        m_componentsToInstall = QSet<Component *>(toInstall.cbegin(), toInstall.cend());
        m_componentsToInstallFilled = true;
    }
    return m_componentsToInstall.contains(component);
}

} // namespace Ombrix
