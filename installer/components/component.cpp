/*
 * Stores a component's values, links it into the tree and derives its selection, update and
 * dependency states from both. Writes go through setValue(), which expands variables, passes
 * certain keys on to fields, the check state or the host's dependency hashes, stores the text and
 * finally emits valueChanged, which drives updateModelData(). Children are kept sorted lazily: a
 * changed sort key only clears a flag on the parent, and the next insertChild() sorts again. Name
 * has to be set before the dependency keys, because the host's hashes are filed under the name
 * held at that moment.
 */
#include "component.h"

#include "component_p.h"
#include "componenthost.h"
#include "componentkeys.h"
#include "componentoptions.h"
#include "componentrequirement.h"
#include "errors.h"
#include "globals.h"
#include "localpackagehub.h"

#include <QDebug>
#include <QMetaEnum>

#include <algorithm>
#include <utility>
#include <vector>

namespace Ombrix {

namespace {

// Lower case matters: isTrueInAnyCase() compares lowered text with scTrue, while isUnstable()
// compares the stored text exactly.
const QString scTrue = QStringLiteral("true");
const QString scFalse = QStringLiteral("false");
const QString scInstalled = QStringLiteral("Installed");
const QString scUninstalled = QStringLiteral("Uninstalled");

bool isTrueInAnyCase(const QString &text)
{
    return text.toLower() == scTrue;
}

QStringList splitList(const QString &text, ComponentPrivate::SplitValue *cache)
{
    // The cache is checked against the text itself, so setValue() and removeValue() need not
    // invalidate it. A fresh cache already matches an empty value and yields its empty list
    // without splitting.
    if (cache->text != text) {
        cache->list = splitCommaList(text);
        cache->text = text;
    }
    return cache->list;
}

// Must name the keys that sortKey() reads; a key missing here would let a change leave the
// parent's list marked as sorted when it is not.
bool isSortKey(const QString &key)
{
    return key == ComponentKey::SortingPriority || key == ComponentKey::DisplayName;
}

// What siblings are ordered by.
struct SortKey
{
    int priority;
    QString displayName;
};

SortKey sortKey(const Component *component)
{
    return {component->value(ComponentKey::SortingPriority).toInt(), component->displayName()};
}

// Higher priority first, then display names in ascending UTF-16 order.
bool sortsBefore(const SortKey &lhs, const SortKey &rhs)
{
    // For example, (10, "B"), (5, "A") and (10, "A") come out as (10, "A"), (10, "B"), (5, "A").
    // Equal keys sort before neither, as std::sort and std::upper_bound require.
    if (lhs.priority != rhs.priority)
        return lhs.priority > rhs.priority;
    return lhs.displayName < rhs.displayName;
}

} // namespace

// ComponentPrivate

ComponentPrivate::ComponentPrivate(ComponentHost *host, Component *qq)
    : q(qq)
    , m_host(host)
{ }

ComponentPrivate::~ComponentPrivate()
{
    // Without a host there are no pages to take back. The names are copied first, so the loop does
    // not depend on the hash staying unchanged during the host calls.
    const QStringList names = m_host ? m_userInterfaces.keys() : QStringList();
    for (const QString &name : names) {
        m_host->removeWizardPage(q, name);
        m_host->removeWizardPageItem(q, name);
    }
    // Runs after the host was told to drop the pages. A widget destroyed elsewhere reads as null
    // here, and deleting null does nothing.
    for (const QPointer<QWidget> &widget : qAsConst(m_userInterfaces))
        delete widget.data();
}

// Two paths: a binary search while the list is known to be sorted, a full sort once a child's sort
// key has changed.
void ComponentPrivate::insertChild(Component *child)
{
    const Component::SortingPriorityGreaterThan greater;
    if (m_childrenSorted) {
        // After the children it does not sort before, as sorting the appended list would place it.
        const auto position
            = std::upper_bound(m_childComponents.begin(), m_childComponents.end(), child, greater);
        // The index fits both lists because the non-virtual children lead in each. With priorities
        // 10, 5, 5, a new child of priority 7 gets index 1 and the virtual tail moves back by one.
        const int index = int(position - m_childComponents.begin());
        m_childComponents.insert(index, child);
        m_allChildComponents.insert(index, child);
        return;
    }
    // The tail must be cut out before the append below, since the count of non-virtual children
    // marks where it starts.
    const QList<Component *> virtualTail = m_allChildComponents.mid(m_childComponents.count());
    m_childComponents.append(child);
    Component::sortBySortingPriority(m_childComponents);
    m_allChildComponents = m_childComponents + virtualTail;
    m_childrenSorted = true;
}

// Component

bool Component::SortingPriorityGreaterThan::operator()(const Component *lhs, const Component *rhs) const
{
    return sortsBefore(sortKey(lhs), sortKey(rhs));
}

void Component::sortBySortingPriority(QList<Component *> &components)
{
    std::vector<std::pair<SortKey, Component *>> keyed;
    keyed.reserve(size_t(components.size()));
    for (Component *component : qAsConst(components))
        keyed.emplace_back(sortKey(component), component);
    // Only the keys are compared, so pointer values do not influence the order. The sort is not
    // stable: siblings with equal priority and name may end up either way round.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto &lhs, const auto &rhs) { return sortsBefore(lhs.first, rhs.first); });
    for (int i = 0; i < components.size(); ++i)
        components[i] = keyed[size_t(i)].second;
}

Component::Component(ComponentHost *host)
    : d(std::make_unique<ComponentPrivate>(host, this))
    , m_defaultArchiveTarget(QStringLiteral("@TargetDir@"))
{
    // The model helper base works on the same private object, while d remains its owner.
    setPrivate(d.get());
    connect(this, &Component::valueChanged, this, &Component::updateModelData);
    qRegisterMetaType<QList<Component *>>();
}

Component::~Component()
{
    // Leaving the parent first keeps its lists from holding a dangling pointer.
    if (d->m_parentComponent)
        d->m_parentComponent->removeComponent(this);
    // After a performed installation the operations belong to the core, and deleting them here
    // would free them twice.
    if (!d->m_performed)
        qDeleteAll(d->m_operations);
    // Each child's destructor calls removeComponent() on this object and so changes the member
    // list; the copy keeps the iteration valid.
    const QList<Component *> children = d->m_allChildComponents;
    qDeleteAll(children);
}

PackageManagerCore *Component::packageManagerCore() const
{
    return d->m_host ? d->m_host->packageManagerCore() : nullptr;
}

ComponentHost *Component::componentHost() const
{
    return d->m_host;
}

void Component::markAsPerformedInstallation()
{
    d->m_performed = true;
}

QString Component::name() const
{
    return d->m_componentName;
}

QString Component::displayName() const
{
    return d->m_vars.value(ComponentKey::DisplayName);
}

QString Component::treeName() const
{
    // An empty TreeName counts as unset. AutoTreeName comes next, and the component name is used
    // when that key is absent.
    const QString name = d->m_vars.value(ComponentKey::TreeName);
    if (!name.isEmpty())
        return name;
    return d->m_vars.value(ComponentKey::AutoTreeName, this->name());
}

bool Component::treeNameMoveChildren() const
{
    return d->m_treeNameMoveChildren;
}

bool Component::isVirtual() const
{
    return boolValue(ComponentKey::Virtual);
}

bool Component::isEssential() const
{
    return boolValue(ComponentKey::Essential);
}

bool Component::forcedInstallation() const
{
    return boolValue(ComponentKey::ForcedInstallation);
}

bool Component::isDefault() const
{
    if (isVirtual())
        return false;
    // Read from the table directly, because value() answers this key by calling isDefault() and
    // would recurse without end. Case is ignored: "Script" asks the script and "True" gives true.
    const QString defaultValue = d->m_vars.value(ComponentKey::Default).toLower();
    if (defaultValue == QLatin1String("script"))
        return isDefaultFromScript();
    return defaultValue == scTrue;
}

void Component::setValue(const QString &key, const QString &value)
{
    // Variables are expanded before the comparison, so an unchanged result causes no side effects
    // and no signal. An absent key compares equal to an empty text, so setting it to empty stores
    // nothing.
    QString normalizedValue = d->m_host->replaceVariables(value);
    const QString previousValue = d->m_vars.value(key);
    if (previousValue == normalizedValue)
        return;

    // These branches run before the new text is stored, so code they call still reads the old
    // value from the table. With the no-default option, a changed text is stored as "false", which
    // also keeps "script" from consulting the script.
    if (key == ComponentKey::Default) {
        if (ComponentOptions::noDefaultInstallation())
            normalizedValue = scFalse;
    } else if (key == ComponentKey::Name) {
        // The name is mirrored in a field, which name() reads instead of the table.
        d->m_componentName = normalizedValue;
    } else if (key == ComponentKey::Checkable) {
        // An updater run leaves the item checkable whatever the text says.
        setCheckable(isTrueInAnyCase(normalizedValue) || d->m_host->isUpdater());
    } else if (key == ComponentKey::ExpandedByDefault) {
        setExpandedByDefault(isTrueInAnyCase(normalizedValue));
    } else if (key == ComponentKey::ForcedInstallation) {
        // Only the exact text locks the item; "True" is stored but leaves it selectable.
        if (value == scTrue && !d->m_host->isUpdater() && !ComponentOptions::noForceInstallation()) {
            setCheckable(false);
            setCheckState(Qt::Checked);
        }
    } else if (key == ComponentKey::AutoDependOn) {
        // The host gets the old text as well as the new one.
        d->m_host->createAutoDependencyHash(name(), previousValue, normalizedValue);
    } else if (key == ComponentKey::LocalDependencies) {
        d->m_host->createLocalDependencyHash(name(), normalizedValue);
    }

    // Stored before the signal, so that slots reading the table see the new value.
    d->m_vars.insert(key, normalizedValue);
    if (d->m_parentComponent && isSortKey(key))
        d->m_parentComponent->d->m_childrenSorted = false;
    emit valueChanged(key, normalizedValue);
}

QString Component::value(const QString &key, const QString &defaultValue) const
{
    // The raw text of this key, such as "script", is not visible here, and defaultValue is ignored
    // for it. variables() still returns the raw text.
    if (key == ComponentKey::Default)
        return isDefault() ? scTrue : scFalse;
    return d->m_vars.value(key, defaultValue);
}

bool Component::boolValue(const QString &key, bool defaultValue) const
{
    // The default applies only to an absent key: a stored empty text is false even when
    // defaultValue is true.
    return isTrueInAnyCase(value(key, defaultValue ? scTrue : scFalse));
}

void Component::removeValue(const QString &key)
{
    // Unlike setValue(), this emits no valueChanged. An absent key removes nothing and leaves the
    // parent's sorted flag alone.
    if (d->m_vars.remove(key) != 0 && d->m_parentComponent && isSortKey(key))
        d->m_parentComponent->d->m_childrenSorted = false;
}

QHash<QString, QString> Component::variables() const
{
    return d->m_vars;
}

void Component::appendComponent(Component *component)
{
    // Thrown before anything is changed, so both components keep their links.
    if (d->m_host->isUpdater())
        throw Error(tr("Components cannot have children in updater mode."));
    // Appending to the current parent again would take the child out of both lists below.
    if (component->d->m_parentComponent == this)
        return;

    // The virtual state counts at the time of the append: virtual children go to the tail of the
    // full list in the order added, and the others are placed by insertChild().
    if (component->isVirtual()) {
        d->m_allChildComponents.append(component);
    } else {
        d->insertChild(component);
    }

    // removeComponent() clears the child's parent pointer, so the new parent can only be assigned
    // afterwards.
    if (Component *oldParent = component->d->m_parentComponent)
        oldParent->removeComponent(component);
    component->d->m_parentComponent = this;
    // Virtual children do not count: a component with no others gets no partial check state.
    setTristate(!d->m_childComponents.isEmpty());
}

void Component::removeComponent(Component *component)
{
    // A component that is not a child of this one is left alone, so its real parent keeps it.
    if (component->d->m_parentComponent != this)
        return;
    // Nothing is deleted; the detached component is no longer owned by this one. Taking a child
    // out preserves the order of the rest, so the sorted flag stays valid.
    component->d->m_parentComponent = nullptr;
    d->m_childComponents.removeAll(component);
    d->m_allChildComponents.removeAll(component);
}

Component *Component::parentComponent() const
{
    return d->m_parentComponent;
}

QList<Component *> Component::descendantComponents() const
{
    if (d->m_host->isUpdater())
        return QList<Component *>();
    // Direct children come first, then each child's own descendants. A root with children A and B,
    // where A has a child C, gives A, B, C; the root itself is not included.
    QList<Component *> result = d->m_allChildComponents;
    for (const Component *child : qAsConst(d->m_allChildComponents))
        result.append(child->descendantComponents());
    return result;
}

QStringList Component::dependencies() const
{
    return splitList(d->m_vars.value(ComponentKey::Dependencies), &d->m_dependencies);
}

QStringList Component::localDependencies() const
{
    return splitList(d->m_vars.value(ComponentKey::LocalDependencies), &d->m_localDependencies);
}

QStringList Component::autoDependencies() const
{
    return splitList(d->m_vars.value(ComponentKey::AutoDependOn), &d->m_autoDependencies);
}

QStringList Component::currentDependencies() const
{
    // An installed component that stays as it is uses the dependencies recorded for the installed
    // package; one being installed or updated uses those of the new package.
    if (isInstalled() && !updateRequested())
        return localDependencies();
    return dependencies();
}

void Component::addDependency(const QString &newDependency)
{
    // Going through setValue() expands variables and emits the signal. "a" followed by "b" gives
    // "a, b"; a name already in the list is added again.
    const QString current = d->m_vars.value(ComponentKey::Dependencies);
    setValue(ComponentKey::Dependencies,
             current.isEmpty() ? newDependency : current + QLatin1String(", ") + newDependency);
}

void Component::addAutoDependOn(const QString &newDependOn)
{
    const QString current = d->m_vars.value(ComponentKey::AutoDependOn);
    setValue(ComponentKey::AutoDependOn,
             current.isEmpty() ? newDependOn : current + QLatin1String(", ") + newDependOn);
}

bool Component::isAutoDependOn(const QSet<QString> &componentsToInstall) const
{
    const QStringList autoDependOnList = autoDependencies();
    // Without this check the loops below would find nothing missing, and a component with no
    // automatic dependencies would count as wanted.
    if (autoDependOnList.isEmpty())
        return false;

    // During an essential update, being installed already is not enough: each name must be in the
    // set to install, and at least one must belong to an essential or forced-update component.
    if (d->m_host->foundEssentialUpdate()) {
        for (const QString &name : autoDependOnList) {
            if (!componentsToInstall.contains(name))
                return false;
        }
        // The set drops repeated names, so each is looked up once. A name the host does not know
        // is passed over.
        const QSet<QString> names(autoDependOnList.cbegin(), autoDependOnList.cend());
        for (const QString &name : names) {
            const Component *component
                = d->m_host->componentByName(ComponentRequirement::checkableName(name));
            if (component && (component->isEssential() || component->isForcedUpdate()))
                return true;
        }
        return false;
    }

    // Looked up per name rather than merged into one set: the installed record may be large.
    const QMap<QString, ZelUpdater::LocalPackage> installed = d->m_host->localInstalledPackages();
    // With "a, b", where a is about to be installed and b is already installed, the answer is
    // true; if b is in neither place it is false.
    for (const QString &name : autoDependOnList) {
        if (!componentsToInstall.contains(name) && !installed.contains(name))
            return false;
    }
    return true;
}

void Component::setInstalled()
{
    setValue(ComponentKey::CurrentState, scInstalled);
}

bool Component::isInstalled(const QString &version) const
{
    if (version.isEmpty())
        return d->m_vars.value(ComponentKey::CurrentState) == scInstalled;
    // With a version given, only the recorded installed version is compared; CurrentState is not
    // consulted.
    return d->m_vars.value(ComponentKey::InstalledVersion) == version;
}

bool Component::installationRequested() const
{
    return installAction() == Install;
}

void Component::setUninstalled()
{
    setValue(ComponentKey::CurrentState, scUninstalled);
}

bool Component::isUninstalled() const
{
    return d->m_vars.value(ComponentKey::CurrentState) == scUninstalled;
}

bool Component::uninstallationRequested() const
{
    // In an updater, unchecking an item declines its update and does not ask for removal.
    if (d->m_host->isUpdater())
        return false;
    return isInstalled() && !isSelected();
}

void Component::setUpdateAvailable(bool isUpdateAvailable)
{
    // Stored as given; isUpdateAvailable() and updateRequested() both answer false while the
    // component is unstable.
    d->m_updateIsAvailable = isUpdateAvailable;
}

bool Component::isUpdateAvailable() const
{
    return d->m_updateIsAvailable && !isUnstable();
}

bool Component::updateRequested() const
{
    return d->m_updateIsAvailable && isSelected() && !isUnstable();
}

bool Component::componentChangeRequested() const
{
    // An installed, selected component without an available update gives false in all three parts,
    // so nothing happens to it.
    return updateRequested() || isSelectedForInstallation() || uninstallationRequested();
}

bool Component::isForcedUpdate() const
{
    // The flag has no effect on a component that is not installed.
    return isInstalled() && boolValue(ComponentKey::ForcedUpdate);
}

bool Component::isSelected() const
{
    // A partially checked component counts as selected too.
    return checkState() != Qt::Unchecked;
}

bool Component::isSelectedForInstallation() const
{
    return !isInstalled() && isSelected();
}

bool Component::isUnstable() const
{
    return d->m_vars.value(ComponentKey::Unstable) == scTrue;
}

void Component::setUnstable(Component::UnstableError error, const QString &errorMessage)
{
    // Fetched before any marking, so the changes made below cannot alter which dependants are
    // reached.
    const QList<Component *> dependants = d->m_host->dependees(this);
    markComponentUnstable(error, errorMessage);
    const QString dependantMessage = QStringLiteral("Dependent on unstable component");
    const QString descendantMessage = QStringLiteral("Descendant of unstable component");
    // Dependants are marked directly instead of through setUnstable(), so the marking stops at
    // direct dependants and a dependency cycle cannot cause endless recursion. In updater mode
    // descendantComponents() is empty, which leaves the component and its dependants.
    for (Component *dependant : dependants) {
        dependant->markComponentUnstable(DepencyToUnstable, dependantMessage);
        for (Component *descendant : dependant->descendantComponents())
            descendant->markComponentUnstable(DescendantOfUnstable, descendantMessage);
    }
    for (Component *descendant : descendantComponents())
        descendant->markComponentUnstable(DescendantOfUnstable, descendantMessage);
}

void Component::markComponentUnstable(Component::UnstableError error, const QString &errorMessage)
{
    ComponentHost *core = d->m_host;
    // Makes isDefault() answer false from here on, whatever the package asked for.
    setValue(ComponentKey::Default, scFalse);
    // An installed component keeps its selection where unchecking it would mean removing it.
    if (core->isInstaller() || !isInstalled() || core->isUpdater())
        setCheckState(Qt::Unchecked);
    // Set before the announcement, so a receiver asking isUnstable() already gets true. The exact
    // lower-case text is what isUnstable() compares with.
    setValue(ComponentKey::Unstable, scTrue);
    // The enum value travels as its key text, so ShaMismatch is sent as "ShaMismatch".
    core->announceUnstableComponent(
        QString::fromLatin1(QMetaEnum::fromType<UnstableError>().valueToKey(error)), errorMessage, name());
    // Called directly because setValue() would overwrite the stored description with an empty
    // text.
    updateModelData(ComponentKey::Description, QString());
}

QDebug operator<<(QDebug debug, Component *component)
{
    const auto text = [](bool value) { return value ? "true" : "false"; };
    // Restores the caller's stream settings on return, so noquote() and nospace() do not affect
    // later output. The component must not be null.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << "component: " << component->name() << '\n'
                              << "\tisSelected: \t" << text(component->isSelected()) << '\n'
                              << "\tisInstalled: \t" << text(component->isInstalled()) << '\n'
                              << "\tisUninstalled: \t" << text(component->isUninstalled()) << '\n'
                              << "\tupdateRequested: \t" << text(component->updateRequested()) << '\n'
                              << "\tinstallationRequested: \t" << text(component->installationRequested())
                              << '\n'
                              << "\tuninstallationRequested: \t" << text(component->uninstallationRequested())
                              << '\n';
    return debug;
}

} // namespace Ombrix
