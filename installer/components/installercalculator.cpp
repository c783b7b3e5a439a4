/*
 * Builds the install list by a depth-first walk over dependencies, followed by passes for
 * automatic dependencies. solve() places components without dependencies first and hands the
 * others to solveComponent(), which recurses so that a dependency is appended before its
 * dependant. Both record through addComponentForInstall(), which also collects the candidates that
 * autodependencyComponents() examines; what that finds goes back into solve() until a pass finds
 * nothing. The names in m_toInstallComponentIds persist across the passes and tell what is already
 * placed.
 */
#include "installercalculator.h"

#include "compareversion.h"
#include "component.h"
#include "componenthost.h"
#include "componentkeys.h"
#include "componentrequirement.h"
#include "globals.h"
#include "settings.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Ombrix {

namespace {

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(InstallerCalculator)
};

// "<=2.0" and ">2.0" compare as "2.0"; the operator plays no part in whether a newer version is needed.
QString strippedVersion(const QString &requirement)
{
    static const QRegularExpression operatorPrefix(QStringLiteral("^([<=>]+)(.*)$"));
    const QRegularExpressionMatch match = operatorPrefix.match(requirement);
    return match.hasMatch() ? match.captured(2) : requirement;
}

} // namespace

InstallerCalculator::InstallerCalculator(ComponentHost *host,
                                         const QHash<QString, QStringList> &autoDependencyHash)
    : CalculatorBase(host)
    , m_autoDependencyComponentHash(autoDependencyHash)
{ }

InstallerCalculator::~InstallerCalculator() = default;

bool InstallerCalculator::solve(const QList<Component *> &components)
{
    if (components.isEmpty())
        return true;

    QList<Component *> withDependencies;
    for (Component *component : components) {
        if (!component)
            continue;
        // Components with dependencies are placed only in the second loop, so a hit here means an
        // earlier pass or an earlier entry of this list placed the component.
        if (m_toInstallComponentIds.contains(component->name())) {
            fail(recursionError(component), false);
            return false;
        }
        if (component->currentDependencies().isEmpty())
            addComponentForInstall(component);
        else
            withDependencies.append(component);
    }

    for (Component *component : qAsConst(withDependencies)) {
        if (!solveComponent(component))
            return false;
    }

    // Newly placed components can trigger further automatic dependencies, hence the recursion; it
    // ends with the first pass that finds none.
    const QList<Component *> autoDependencies = autodependencyComponents();
    if (!autoDependencies.isEmpty())
        return solve(autoDependencies);
    return true;
}

QString InstallerCalculator::resolutionText(Component *component) const
{
    switch (resolutionType(component)) {
    case UserSelected:
        return Texts::tr("Selected components without dependencies:");
    case DependencyOf:
        return Texts::tr("Components added as dependency for \"%1\":").arg(referencedComponent(component));
    case AutoDependency:
        return Texts::tr("Components added as automatic dependencies:");
    case DependenciesResolved:
        return Texts::tr("Components that have resolved dependencies:");
    default:
        return QString();
    }
}

bool InstallerCalculator::solveComponent(Component *component, const QString &version)
{
    QString requiredVersion = version;
    const QStringList dependencies = component->currentDependencies();
    for (const QString &dependencyText : dependencies) {
        Component *dependency = m_host->componentByName(dependencyText);
        if (!dependency) {
            const QString message = Texts::tr("Cannot find missing dependency \"%1\" for \"%2\".")
                                        .arg(dependencyText, component->name());
            fail(message, false);
            if (!m_host->settings().allowUnstableComponents())
                return false;
            qCWarning(lcInstallerInstallLog).noquote() << message;
            component->setUnstable(Component::MissingDependency, message);
            continue;
        }

        QString name;
        QString requirement;
        ComponentRequirement::parseNameAndVersion(dependencyText, &name, &requirement);
        const QString installedVersion = dependency->value(ComponentKey::InstalledVersion);
        bool needsNewerVersion = false;
        if (!requirement.isEmpty() && !installedVersion.isEmpty()) {
            const QString wanted = strippedVersion(requirement);
            // With requirement ">=2.0" and installed "1.5", "2.0" compares higher and a newer
            // version is needed; with "2.1" installed it is not. Without a requirement or an
            // installed version this test is skipped.
            if (ZelUpdater::compareVersion(wanted, strippedVersion(installedVersion)) > 0) {
                needsNewerVersion = true;
                requiredVersion = wanted;
            }
        }

        // An installed dependency that is new enough and has no update requested is left alone,
        // along with everything below it.
        const bool follow = !dependency->isInstalled() || dependency->updateRequested() || needsNewerVersion;
        if (!follow || m_toInstallComponentIds.contains(dependency->name())
            || m_toInstallComponentIds.contains(component->name())) {
            continue;
        }

        // A dependency that is being solved further out needs, in the end, itself.
        if (dependency == component || m_solving.contains(dependency)) {
            fail(circularError(component, dependency), true);
            return false;
        }
        // Remembers which dependencies this component has already descended into, so that meeting
        // one again while it is still not placed ends in an error instead of another descent.
        QSet<Component *> &visited = m_visitedComponentDependencyHash[component];
        if (visited.contains(dependency)) {
            fail(circularError(component, dependency), true);
            return false;
        }
        visited.insert(dependency);
        insertResolution(dependency, DependencyOf, component->name());
        // The chain holds the dependants above the component being solved, not that component
        // itself, which is why a self-dependency is tested separately above. The removal comes
        // before the result is checked, so the chain is also restored on failure.
        m_solving.append(component);
        const bool solved = solveComponent(dependency, requiredVersion);
        m_solving.removeLast();
        if (!solved)
            return false;
    }

    // The component may be placed already: if A and B are both requested and A needs B, B was
    // added while solving A, and its own turn must not append it again.
    if (!m_toInstallComponentIds.contains(component->name())) {
        addComponentForInstall(component, requiredVersion);
        insertResolution(component, DependenciesResolved);
    }
    return true;
}

QString InstallerCalculator::recursionError(Component *component) const
{
    return Texts::tr("Recursion detected, component \"%1\" already added with reason: \"%2\"")
        .arg(component->name(), resolutionText(component));
}

QString InstallerCalculator::circularError(Component *component, Component *dependency) const
{
    // If A needs B, B needs C and C needs A, the chain is A, B when C meets A, and the text
    // becomes "A -> B -> C -> A". Entries before the start of the circle are left out. A component
    // needing itself gives "A -> A".
    const int start = m_solving.indexOf(dependency);
    // Reached from the visited test when the dependency is not on the chain: there is no circle to
    // print, so the recursion text is used.
    if (start < 0 && dependency != component)
        return recursionError(component);
    QStringList names;
    for (int i = qMax(start, 0); start >= 0 && i < m_solving.size(); ++i)
        names.append(m_solving.at(i)->name());
    names.append(component->name());
    names.append(dependency->name());
    return Texts::tr("Circular dependency between components: %1.").arg(names.join(QLatin1String(" -> ")));
}

void InstallerCalculator::addComponentForInstall(Component *component, const QString &version)
{
    // Recorded even when the component turns out to need no installation, so that the next
    // automatic-dependency pass considers it too.
    if (!m_allComponentsSet.contains(component)) {
        m_allComponents.append(component);
        m_allComponentsSet.insert(component);
    }
    // The resolved list and the set of names must grow together, because the set is what keeps
    // later steps from appending a component again.
    if (!component->isInstalled(version) || (m_host->isUpdater() && component->isUpdateAvailable())) {
        appendResolved(component);
        m_toInstallComponentIds.insert(component->name());
    }
}

QList<Component *> InstallerCalculator::autodependencyComponents()
{
    const bool updater = m_host->isUpdater();
    QList<Component *> found;
    QSet<Component *> foundSet;
    for (Component *candidate : qAsConst(m_allComponents)) {
        const auto it = m_autoDependencyComponentHash.constFind(candidate->name());
        if (it == m_autoDependencyComponentHash.constEnd())
            continue;
        // In an updater, only candidates whose update was requested may pull in others.
        if (updater && !candidate->updateRequested())
            continue;
        for (const QString &name : it.value()) {
            if (m_toInstallComponentIds.contains(name))
                continue;
            // The trailing colon keeps a hyphenated name from being read as a name and a version.
            Component *component = m_host->componentByName(ComponentRequirement::checkableName(name));
            if (!component)
                continue;
            if (component->isInstalled() && (!updater || !component->isUpdateAvailable()))
                continue;
            // One component can be listed under several candidates. Returning it twice could make
            // solve() report a recursion when it meets the second entry.
            if (m_toInstallComponentIds.contains(component->name()) || foundSet.contains(component))
                continue;
            // Being listed under a candidate is not enough; the component is asked against all the
            // names placed so far.
            if (component->isAutoDependOn(m_toInstallComponentIds)) {
                found.append(component);
                foundSet.insert(component);
                insertResolution(component, AutoDependency);
            }
        }
    }
    // Emptied so that the next pass looks only at components recorded after this one.
    m_allComponents.clear();
    m_allComponentsSet.clear();
    return found;
}

// The text is said when the calculation's failure ends the run; saying it here would say it twice.
void InstallerCalculator::fail(const QString &message, bool replace)
{
    // A circle's text replaces whatever was gathered before, while other messages are appended
    // without a separator.
    if (replace)
        m_errorMessage = message;
    else
        m_errorMessage.append(message);
}

} // namespace Ombrix
