/*
 * Collects warnings about one component whose settings contradict each other or its place in the
 * tree. The values are read up front, then independent conditions each append a message when they
 * hold, so one component can yield several, in the order of the checks. The first group applies in
 * every mode, while the rest, including the look at the targets of auto dependencies, is reached
 * in an installer run.
 */
#include "componentchecker.h"

#include "component.h"
#include "componenthost.h"
#include "componentkeys.h"
#include "componentrequirement.h"

namespace Ombrix {

QStringList ComponentChecker::checkComponent(Component *component)
{
    QStringList warnings;
    ComponentHost *core = component ? component->componentHost() : nullptr;
    if (!core)
        return warnings;

    const QString name = component->name();
    const bool hasChildren = component->childCount() > 0;
    const QStringList autoDependencies = component->autoDependencies();
    const bool hasAutoDependencies = !autoDependencies.isEmpty();
    const bool hasDependants = !core->dependees(component).isEmpty();
    const QString defaultValue = component->variables().value(ComponentKey::Default);
    // The comparison ignores case, so "Script" counts too; at most one of the two flags can be
    // true.
    const bool defaultIsScript = defaultValue.compare(QLatin1String("script"), Qt::CaseInsensitive) == 0;
    const bool defaultIsTrue = defaultValue.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;

    // Takes an already computed condition; the text must hold one %1 for the name and stay within
    // Latin-1.
    const auto warn = [&](bool condition, const char *text) {
        if (condition)
            warnings.append(QString::fromLatin1(text).arg(name));
    };

    warn(hasChildren && !component->archives().isEmpty(),
         "Component %1 contains data to be installed while having child components. "
         "This may not work properly.");
    // With AutoDependOn set, ForcedInstallation on and Default "True", this check and the later
    // one for defaultIsTrue both fire, giving two warnings.
    warn(hasAutoDependencies && component->forcedInstallation(),
         "Component %1 specifies \"ForcedInstallation\" property together with \"AutoDependOn\" "
         "list. This combination of states may not work properly.");
    warn(hasAutoDependencies && defaultIsScript,
         "Component %1 specifies script value for \"Default\" property together with "
         "\"AutoDependOn\" list. This combination of states may not work properly.");
    warn(hasAutoDependencies && defaultIsTrue,
         "Component %1 specifies \"Default\" property together with \"AutoDependOn\" list. "
         "This combination of states may not work properly.");
    warn(hasAutoDependencies && hasDependants,
         "Other components depend on auto dependent component %1. This may not work properly.");

    // A run that is not an installer returns here with the findings so far, so the checks below
    // say nothing about it.
    if (!core->isInstaller())
        return warnings;

    const bool tristate = component->isTristate();
    const bool checkable = component->isCheckable();
    warn(tristate && defaultIsScript,
         "Component %1 specifies script value for \"Default\" property while not being a leaf "
         "node. The \"Default\" property will get a \"false\" value.");
    warn(tristate && defaultIsTrue,
         "Component %1 specifies \"Default\" property while not being a leaf node. The "
         "\"Default\" property will get a \"false\" value.");
    warn(!checkable && defaultIsScript,
         "Component %1 specifies script value for \"Default\" property while being not "
         "checkable. The \"Default\" property will get a \"false\" value.");
    warn(!checkable && defaultIsTrue,
         "Component %1 specifies \"Default\" property while being not checkable. The "
         "\"Default\" property will get a \"false\" value.");
    warn(hasChildren && hasAutoDependencies,
         "Component %1 auto depends on other components while having child components. This "
         "will not work properly.");
    warn(hasChildren && !component->dependencies().isEmpty(),
         "Component %1 depends on other components while having child components. This will "
         "not work properly.");
    warn(hasChildren && hasDependants,
         "Other components depend on component %1 which has child components. This will not "
         "work properly.");

    for (const QString &autoDependency : autoDependencies) {
        // An entry is reduced to a name that componentByName can look up; a target the host does
        // not find is skipped without a warning.
        const Component *target = core->componentByName(ComponentRequirement::checkableName(autoDependency));
        if (target && target->childCount() > 0) {
            // Both names go in through one arg call, so a percent sequence inside the first name
            // is not taken for the second placeholder.
            warnings.append(QStringLiteral("Component %1 auto depends on component %2 which has "
                                           "children components. This will not work properly.")
                                .arg(name, target->name()));
        }
    }
    return warnings;
}

} // namespace Ombrix
