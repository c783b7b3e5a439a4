// Component queries of the core: lookups by name, requirement parsing and dependency questions.

#include "packagemanagercore.h"

#include "component.h"
#include "componentkeys.h"
#include "componentrequirement.h"
#include "globals.h"
#include "localpackagehub.h"
#include "messageboxhandler.h"
#include "packagemanagercore_p.h"
#include "resolvereasons.h"

#include <QMessageBox>
#include <QRegularExpression>

namespace Ombrix {

namespace {

// Answers questions about the core's components: which exist in the current mode, which one
// satisfies a requirement, and which depend on a given one. A requirement is split into name and
// version condition, and a component fits when the name is equal and its Version value meets the
// condition, an empty condition accepting any version. Lookups by name and by dependant go through
// two caches filled on first use. Appending a root or updater component drops both, and a change
// of a component's dependencies drops the dependant index. The message box methods pass their
// settings and questions on to MessageBoxHandler.
bool matches(const Component *component, const QString &name, const QString &requirement)
{
    return !name.isEmpty() && component->name() == name
        && (requirement.isEmpty()
            || PackageManagerCore::versionMatches(component->value(ComponentKey::Version), requirement));
}

} // namespace

// Joins the lists the mask asks for, from the updater's set or the root set depending on the mode.
// Duplicates are not removed.
QList<Component *> PackageManagerCore::components(ComponentTypes mask, const QString &regexp) const
{
    Q_D(const PackageManagerCore);
    const bool updater = isUpdater();
    QList<Component *> result;
    if (mask.testFlag(Root))
        result += updater ? d->m_updaterComponents : d->m_rootComponents;
    if (mask.testFlag(Replacements))
        result += updater ? d->m_updaterDependencyReplacements : d->m_rootDependencyReplacements;
    // Dependencies has an effect just in the updater and Descendants just outside it; in the other
    // mode the flag adds nothing.
    if (updater) {
        if (mask.testFlag(Dependencies))
            result += d->m_updaterComponentsDeps;
    } else if (mask.testFlag(Descendants)) {
        for (Component *component : d->m_rootComponents)
            result += component->descendantComponents();
    }

    if (!regexp.isEmpty()) {
        // The pattern is not anchored, so core also finds a.core.b. An invalid pattern matches
        // nothing and gives an empty list.
        const QRegularExpression expression(regexp);
        QList<Component *> filtered;
        for (Component *component : qAsConst(result)) {
            if (expression.match(component->name()).hasMatch())
                filtered.append(component);
        }
        result = filtered;
    }
    return result;
}

QList<Component *> PackageManagerCore::rootComponents() const
{
    return components(Root);
}

QList<Component *> PackageManagerCore::allComponents(const QString &regexp) const
{
    return components(All, regexp);
}

void PackageManagerCore::announceUnstableComponent(const QString &type, const QString &errorMessage,
                                                   const QString &component)
{
    emit unstableComponentFound(type, errorMessage, component);
}

Component *PackageManagerCore::componentByName(const QString &identifier) const
{
    Q_D(const PackageManagerCore);
    if (identifier.isEmpty())
        return nullptr;
    // An empty hash means not built yet, which is why clearNameCache empties it. Replacements are
    // left out, so this lookup does not find a component that is listed just there.
    if (d->m_componentByNameHash.isEmpty()) {
        const QList<Component *> all = components(AllNoReplacements);
        for (Component *component : all)
            d->m_componentByNameHash.insert(component->name(), component);
    }
    QString name;
    QString requirement;
    parseNameAndVersion(identifier, &name, &requirement);
    Component *component = d->m_componentByNameHash.value(name);
    // The hash knows names only, so the version condition is checked afterwards: a component that
    // exists in an unsuitable version gives nullptr.
    return component && matches(component, name, requirement) ? component : nullptr;
}

Component *PackageManagerCore::componentByName(const QString &identifier,
                                               const QList<Component *> &components)
{
    if (identifier.isEmpty())
        return nullptr;
    QString name;
    QString requirement;
    parseNameAndVersion(identifier, &name, &requirement);
    // Searches the given list without the cache. With several components of one name, the first
    // whose version fits is returned.
    for (Component *component : components) {
        if (matches(component, name, requirement))
            return component;
    }
    return nullptr;
}

void PackageManagerCore::parseNameAndVersion(const QString &requirement, QString *name, QString *version)
{
    ComponentRequirement::parseNameAndVersion(requirement, name, version);
}

QStringList PackageManagerCore::parseNames(const QStringList &requirements)
{
    return ComponentRequirement::parseNames(requirements);
}

QString PackageManagerCore::checkableName(const QString &name)
{
    return ComponentRequirement::checkableName(name);
}

void PackageManagerCore::appendRootComponent(Component *component)
{
    Q_D(PackageManagerCore);
    // Dropped before componentAdded goes out, so a slot that looks up the new component by name
    // gets a freshly built cache.
    d->clearNameCache();
    d->m_rootComponents.append(component);
    emit componentAdded(component);
}

void PackageManagerCore::appendUpdaterComponent(Component *component)
{
    Q_D(PackageManagerCore);
    d->clearNameCache();
    // Set before the signal, so slots already see the component as an available update.
    component->setUpdateAvailable(true);
    d->m_updaterComponents.append(component);
    emit componentAdded(component);
}

QList<Component *> PackageManagerCore::dependees(const Component *component) const
{
    Q_D(const PackageManagerCore);
    QList<Component *> result;
    if (!component)
        return result;
    const QList<PackageManagerCorePrivate::Dependant> dependants = d->dependantsOf(component->name());
    for (const PackageManagerCorePrivate::Dependant &dependant : dependants) {
        // The index lists dependants by name alone, so the version is tested here. If B asks for
        // at least 2.0 of A and A is 1.5, B is not a dependee. A component that names A in two
        // fitting requirements appears twice.
        if (matches(component, component->name(), dependant.requirement))
            result.append(dependant.component);
    }
    return result;
}

QStringList PackageManagerCore::localDependenciesToComponent(const Component *component) const
{
    QStringList result;
    if (!component)
        return result;
    // Reads the records of installed packages instead of the component tree. The cast is needed
    // because localInstalledPackages is not const.
    const QMap<QString, ZelUpdater::LocalPackage> installed
        = const_cast<PackageManagerCore *>(this)->localInstalledPackages();
    for (const ZelUpdater::LocalPackage &package : installed) {
        for (const QString &dependency : package.dependencies) {
            QString name;
            QString requirement;
            parseNameAndVersion(dependency, &name, &requirement);
            // Compares with the component's Version value, not with its InstalledVersion.
            if (matches(component, name, requirement))
                result.append(package.name);
        }
    }
    return result;
}

bool PackageManagerCore::isDependencyForRequestedComponent(const Component *component) const
{
    Q_D(const PackageManagerCore);
    if (!component || !(isUpdater() || isPackageManager()))
        return false;
    const QList<PackageManagerCorePrivate::Dependant> dependants = d->dependantsOf(component->name());
    for (const PackageManagerCorePrivate::Dependant &dependant : dependants) {
        Component *requester = dependant.component;
        // A requester has to be selected. In the updater it must also be installed, in the package
        // manager not yet installed, so there just newly chosen components count.
        if (!requester->isSelected() || requester->isInstalled() != isUpdater())
            continue;
        if (matches(component, component->name(), dependant.requirement))
            return true;
    }
    return false;
}

// The components of the last calculation with their reasons, to remove and to install.
void PackageManagerCorePrivate::resolvedComponents(QList<ResolvedComponent> *toUninstall,
                                                   QList<ResolvedComponent> *toInstall) const
{
    // Both lists are appended to, not cleared, so callers pass empty ones.
    const QList<Component *> uninstall = q_ptr->componentsToUninstall();
    for (Component *component : uninstall)
        toUninstall->append({component->name(), q_ptr->uninstallReason(component)});
    const QList<Component *> install = q_ptr->orderedComponentsToInstall();
    for (Component *component : install)
        toInstall->append({component->name(), q_ptr->installReason(component)});
}

QString PackageManagerCore::componentResolveReasons() const
{
    Q_D(const PackageManagerCore);
    QList<ResolvedComponent> toUninstall;
    QList<ResolvedComponent> toInstall;
    d->resolvedComponents(&toUninstall, &toInstall);
    return componentResolveReasonsHtml(componentsToInstallError(), componentsToUninstallError(), toUninstall,
                                       toInstall);
}

QString PackageManagerCorePrivate::componentResolveReasonsText() const
{
    QList<ResolvedComponent> toUninstall;
    QList<ResolvedComponent> toInstall;
    resolvedComponents(&toUninstall, &toInstall);
    // The qualifier is required: inside this member the plain name would find the member itself,
    // not the free function with the arguments.
    return Ombrix::componentResolveReasonsText(q_ptr->componentsToInstallError(),
                                               q_ptr->componentsToUninstallError(), toUninstall, toInstall);
}

QWidget *PackageManagerCore::userInterfaceWidget(Component *component, const QString &name) const
{
    return component ? component->userInterface(name) : nullptr;
}

void PackageManagerCore::languageChanged()
{
    const QList<Component *> all = components(All);
    for (Component *component : all)
        component->languageChanged();
}

void PackageManagerCore::autoAcceptMessageBoxes()
{
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoAccept);
}

void PackageManagerCore::autoRejectMessageBoxes()
{
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoReject);
}

void PackageManagerCore::acceptMessageBoxDefaultButton()
{
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::UseDefaultButton);
}

void PackageManagerCore::setMessageBoxAutomaticAnswer(const QString &identifier, int button)
{
    MessageBoxHandler::instance()->setAutomaticAnswer(identifier, QMessageBox::StandardButton(button));
}

void PackageManagerCore::showWriteError(const QString &text)
{
    askUser(BoxKind::Critical, QStringLiteral("WriteError"), tr("Error writing Maintenance Tool"), text,
            QMessageBox::Ok, QMessageBox::Ok);
}

int PackageManagerCore::askUser(BoxKind kind, const QString &identifier, const QString &title,
                                const QString &text, int buttons, int defaultButton) const
{
    QWidget *parent = MessageBoxHandler::currentBestSuitParent();
    const auto standardButtons = QMessageBox::StandardButtons(buttons);
    const auto standardDefault = QMessageBox::StandardButton(defaultButton);
    // Any kind other than Critical is shown as a warning.
    if (kind == BoxKind::Critical)
        return MessageBoxHandler::critical(parent, identifier, title, text, standardButtons, standardDefault);
    return MessageBoxHandler::warning(parent, identifier, title, text, standardButtons, standardDefault);
}

// Engine side of the component lists

void PackageManagerCorePrivate::clearNameCache()
{
    m_componentByNameHash.clear();
    // The index is just marked stale and keeps its old entries until the next rebuild, so it has
    // to be read through dependantsOf.
    m_dependeesIndexValid = false;
}

// Returns a list of its own, so a rebuild while a caller walks the result does not disturb the
// loop.
QList<PackageManagerCorePrivate::Dependant> PackageManagerCorePrivate::dependantsOf(const QString &name) const
{
    if (!m_dependeesIndexValid)
        rebuildDependencyIndex();
    return m_dependeesByName.value(name);
}

void PackageManagerCorePrivate::rebuildDependencyIndex() const
{
    m_dependeesByName.clear();
    const QList<Component *> all = q_ptr->components(PackageManagerCore::All);
    for (Component *component : all) {
        // A script may change the dependencies later; the index then starts over.
        connect(component, &Component::valueChanged, this, &PackageManagerCorePrivate::componentValueChanged,
                Qt::UniqueConnection);
        // Files the component under each name it depends on: X with dependencies A and B is
        // entered under both, each time with the version condition for that name.
        const QStringList requirements = component->dependencies();
        for (const QString &requirement : requirements) {
            QString name;
            QString version;
            PackageManagerCore::parseNameAndVersion(requirement, &name, &version);
            m_dependeesByName[name].append({component, version});
        }
    }
    m_dependeesIndexValid = true;
}

void PackageManagerCorePrivate::componentValueChanged(const QString &key)
{
    // Other keys need no rebuild. Even a changed Version does not, because matches reads it at the
    // time of the question.
    if (key == ComponentKey::Dependencies)
        m_dependeesIndexValid = false;
}

} // namespace Ombrix
