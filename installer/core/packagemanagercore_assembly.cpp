// Assembling the component tree of a fetch: copying repository data into components, replacements,
// automatic tree names and display versions.

#include "packagemanagercore.h"

#include "component.h"
#include "componentkeys.h"
#include "fileutils.h"
#include "globals.h"
#include "loggingutils.h"
#include "packagemanagercore_p.h"
#include "settings.h"
#include "update.h"

namespace Ombrix {

namespace {

// Turns repository entries into the components of a fetch and settles the key each one has in the
// component table. updateComponentData fills one component from its entry, or refuses it, and
// leaves the names it replaces in the Data. storeReplacedComponents reads those names afterwards
// and resolves them against the table, and createAutoTreeNames gives new keys to the children of
// components moved by a tree name. Components these two drop from the table go to
// m_deletedReplacedComponents instead of being deleted on the spot. updateDisplayVersions works on
// the core's component lists and follows version inheritance from component to component.
const QString scUnstableTreeNameText = QStringLiteral("Tree name conflicts with an existing indentifier");

// Tests the name, then the version, then each listed archive, and returns the first that fails so
// that the caller can quote it in the log. The caller takes a null string as no objection.
QString unsafePathPart(const ZelUpdater::Update &update)
{
    const QString name = update.data(ComponentKey::Name).toString();
    if (!isPlainPathSegment(name))
        return name;
    const QString version = update.data(ComponentKey::Version).toString();
    // The version is optional: an empty one skips the test and is no ground for refusal.
    if (!version.isEmpty() && !isPlainPathSegment(version))
        return version;
    const QStringList archives = splitCommaList(update.data(ComponentKey::DownloadableArchives).toString());
    for (const QString &archive : archives) {
        if (!isPlainPathSegment(archive))
            return archive;
    }
    return QString();
}

QPair<QString, QString> unstableMark(Component::UnstableError error, const QString &text)
{
    return qMakePair(QString::number(error), text);
}

int sectionCount(const QString &name)
{
    // Empty parts do not count: a.b.c gives 3, and a..b gives 2.
    return name.split(QLatin1Char('.'), Qt::SkipEmptyParts).size();
}

// Whether name lies below prefix in the dotted naming: a.b.c and a.b itself are below a.b, a.bc is not.
bool isBelowOrEqual(const QString &name, const QString &prefix)
{
    // The equality test has to come first. Once it has failed, a name that starts with prefix is
    // longer than it, so at(prefix.size()) stays within the string.
    return name == prefix || (name.startsWith(prefix) && name.at(prefix.size()) == QLatin1Char('.'));
}

} // namespace

bool PackageManagerCore::updateComponentData(Data &data, Component *component)
{
    Q_D(PackageManagerCore);
    try {
        const ZelUpdater::Update &update = *data.currentUpdate;
        const QString name = update.data(ComponentKey::Name).toString();
        const QVariant treeValue = update.data(ComponentKey::TreeName);
        // Just the first half of the pair, the tree name, is needed here. Without such a value the
        // component is keyed by its own name: a.b with tree name x.y gets the key x.y, without one
        // a.b.
        const QString treeName = treeValue.canConvert<QPair<QString, bool>>()
            ? treeValue.value<QPair<QString, bool>>().first
            : QString();
        const QString key = treeName.isEmpty() ? name : treeName;

        // Checked before anything is written to the component or the tables, so a refusal leaves
        // no trace but the warning.
        const QString unsafe = unsafePathPart(update);
        if (!unsafe.isNull()) {
            qCWarning(lcInstallerInstallLog).noquote()
                << "Ignoring component" << name << "of repository" << update.packageSource().url.toString()
                << "because" << unsafe << "is not a plain file name.";
            return false;
        }

        if (data.componentTable->contains(key)) {
            qCCritical(lcInstallerInstallLog) << "Cannot register component" << name << "with name" << key
                                              << "! Component with identifier" << key << "already exists.";
            // A taken key is fatal unless the clash comes from a tree name, unstable components
            // are allowed and the plain name is still free. With x.y taken, a.b with tree name x.y
            // then carries on as a.b.
            if (treeName.isEmpty() || !settings().allowUnstableComponents()
                || data.componentTable->contains(name)) {
                return false;
            }
            qCDebug(lcInstallerInstallLog) << "Registering component with the original indetifier:" << name;
            // Without this the component would still carry the tree name that another one already
            // holds.
            component->removeValue(ComponentKey::TreeName);
            d->m_pendingUnstableComponents.insert(
                component->name(), unstableMark(Component::InvalidTreeName, scUnstableTreeNameText));
        }

        if (settings().allowUnstableComponents()
            && d->m_componentsWithMismatchedChecksum.contains(component->name())) {
            d->m_pendingUnstableComponents.insert(
                component->name(),
                unstableMark(Component::ShaMismatch,
                             QStringLiteral("SHA mismatch detected for component ") + component->name()));
        }

        // The default state, set before the lookup of installed packages below, which may turn it
        // into installed. The other order would wipe that result.
        component->setUninstalled();
        const QString localPath = component->localTempPath();
        if (LoggingHandler::instance().verboseLevel() == LoggingHandler::Detailed) {
            static QString lastLocalPath;
            // Consecutive components from the same path log it once.
            if (localPath != lastLocalPath)
                qCDebug(lcDeveloperBuild()) << "Url is:" << localPath;
            lastLocalPath = localPath;
        }
        // The repository's credentials go to the core's download table, never into values that
        // scripts can read.
        const Repository repository = d->repositoryForCacheDirectory(localPath);
        if (repository.isValid()) {
            component->setRepositoryUrl(repository.url());
            // Either half is enough to store the pair. It is filed under the component name, the
            // key by which downloadItems asks for it.
            if (!repository.username().isEmpty() || !repository.password().isEmpty())
                setDownloadCredentials(name, repository.username(), repository.password());
        }

        // Has to follow setRepositoryUrl above: a component whose repository URL is still empty
        // gets no downloadable archives here.
        if (!component->repositoryUrl().isEmpty())
            component->addDownloadableArchives(update.data(ComponentKey::DownloadableArchives).toString());

        // Kept as bare names for now; storeReplacedComponents turns them into components once it
        // has the table.
        const QStringList replaces = splitCommaList(update.data(ComponentKey::Replaces).toString());
        if (!replaces.isEmpty())
            data.replacesByComponent.insert(component, replaces);

        if (!isInstaller()) {
            const auto installed = data.installedTable->constFind(name);
            if (installed != data.installedTable->constEnd()) {
                component->setInstalled();
                component->setValue(ComponentKey::InstalledVersion, installed->version);
                component->setValue(ComponentKey::LocalDependencies,
                                    installed->dependencies.join(QLatin1Char(',')));
            } else if (isUpdater()) {
                // In the updater, a component that is not installed itself counts as installed if
                // it replaces one that is. If B replaces A and A is installed as 1.0, B gets the
                // installed version 1.0. The first replaced name found decides, and the local
                // dependencies are not taken over.
                for (const QString &replaced : replaces) {
                    const auto found = data.installedTable->constFind(replaced);
                    if (found == data.installedTable->constEnd())
                        continue;
                    component->setInstalled();
                    component->setValue(ComponentKey::InstalledVersion, found->version);
                    break;
                }
            }
        }
        return true;
    } catch (...) {
        // Whatever is thrown ends in the same false as a refusal.
        return false;
    }
}

// Links each replacing component with the components it replaces. The table may be keyed by tree
// name, so treeNames, if given, translates a component name into its key there.
void PackageManagerCore::storeReplacedComponents(QHash<QString, Component *> &components, const Data &data,
                                                 QMap<QString, QString> *treeNames)
{
    Q_D(PackageManagerCore);
    for (auto it = data.replacesByComponent.cbegin(); it != data.replacesByComponent.cend(); ++it) {
        Component *replacing = it.key();
        for (const QString &replacedName : it.value()) {
            QString key = replacedName;
            // take also removes the entry, so the caller's map no longer lists this replaced
            // component.
            if (treeNames && treeNames->contains(replacedName))
                key = treeNames->take(replacedName);
            Component *replaced = components.value(key);
            if (!replaced) {
                // Outside the updater a replaced name without a component is skipped silently.
                if (isUpdater()) {
                    qCWarning(lcDeveloperBuild)
                        << replacedName << "- Does not exist in the repositories anymore.";
                }
                continue;
            }
            // The updater keeps replaced components in the table and the installer takes them out.
            // In the other modes one goes when its replacement is installed and it is not itself.
            // The records below are written either way.
            if (!isUpdater() && (isInstaller() || (replacing->isInstalled() && !replaced->isInstalled()))) {
                components.remove(key);
                d->m_deletedReplacedComponents.append(replaced);
            }
            d->replacementDependencyComponents().append(replaced);
            // Filed under the replaced component's own name, not under the tree name used as key
            // above.
            d->componentsToReplace().insert(replacedName, qMakePair(replacing, replaced));
            d->m_componentReplaces[replacing->name()].append(replaced->name());
        }
    }
}

// Lets children follow a moved parent. With a.b moved to x.y and its treeNameMoveChildren set,
// a.b.c becomes x.y.c. treeNames maps component names to tree names.
void PackageManagerCore::createAutoTreeNames(QHash<QString, Component *> &components,
                                             const QMap<QString, QString> &treeNames)
{
    Q_D(PackageManagerCore);
    if (treeNames.isEmpty())
        return;
    // Renamed components wait here until the loop is over. Inserting them into the hash during the
    // walk could invalidate the iterator or bring them up a second time.
    QHash<QString, Component *> setAside;
    for (auto it = components.begin(); it != components.end();) {
        Component *component = it.value();
        const QString name = component->name();
        // A tree name that differs from the name has already placed this component, so it follows
        // no parent.
        if (component->treeName() != name) {
            ++it;
            continue;
        }
        QString parentName;
        for (auto tree = treeNames.cbegin(); tree != treeNames.cend(); ++tree) {
            if (!isBelowOrEqual(name, tree.key()) || name == tree.key())
                continue;
            Component *moved = components.value(tree.value());
            if (!moved || !moved->treeNameMoveChildren())
                continue;
            // The closest moved ancestor wins: if a and a.b both moved, a.b.c follows a.b, with
            // two sections against one.
            if (parentName.isEmpty() || sectionCount(tree.key()) >= sectionCount(parentName))
                parentName = tree.key();
        }
        if (parentName.isEmpty()) {
            ++it;
            continue;
        }
        // The rest keeps its leading dot: a.b.c without a.b is .c, which is appended to x.y.
        const QString autoName = treeNames.value(parentName) + name.mid(parentName.size());
        // An automatic name must not meet a key in the table, one handed out earlier in this loop,
        // or the original name of a component that has a tree name, since treeNames is keyed by
        // those.
        if (components.contains(autoName) || setAside.contains(autoName) || treeNames.contains(autoName)) {
            qCCritical(lcInstallerInstallLog)
                << "Cannot register component" << name << "with automatic tree name" << autoName
                << "! Component with identifier" << autoName << "already exists.";
            if (settings().allowUnstableComponents()) {
                qCDebug(lcInstallerInstallLog) << "Falling back to using the original indetifier:" << name;
                d->m_pendingUnstableComponents.insert(
                    name, unstableMark(Component::InvalidTreeName, scUnstableTreeNameText));
                ++it;
            } else {
                // Released with the tree: the replacement tables may still point to it.
                d->m_deletedReplacedComponents.append(it.value());
                it = components.erase(it);
            }
            continue;
        }
        component->setValue(ComponentKey::AutoTreeName, autoName);
        setAside.insert(autoName, component);
        it = components.erase(it);
    }
    for (auto it = setAside.cbegin(); it != setAside.cend(); ++it)
        components.insert(it.key(), it.value());
}

void PackageManagerCore::updateDisplayVersions(const QString &displayKey)
{
    // Inheritance refers to components by name, so they are indexed by name first, whatever their
    // place in the tree.
    QHash<QString, Component *> byName;
    const QList<Component *> all = components(All);
    for (Component *component : all)
        byName.insert(component->name(), component);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        QSet<QString> visited;
        Component *component = it.value();
        if (component->isInstalled()) {
            const QString installed
                = findDisplayVersion(it.key(), byName, ComponentKey::InstalledVersion, visited);
            // An empty result is written just to overwrite an earlier display version; a component
            // that had none does not get an empty value.
            if (!installed.isEmpty() || component->value(ComponentKey::DisplayVersion).isEmpty() == false)
                component->setValue(ComponentKey::DisplayVersion, installed);
            // The second search walks the same names again and would take them for a loop if the
            // set were not emptied.
            visited.clear();
        }
        const QString version = findDisplayVersion(it.key(), byName, ComponentKey::Version, visited);
        // No version is found when the chain loops, names an unknown component or ends at one
        // without a version.
        component->setValue(displayKey, version.isEmpty() ? tr("Invalid") : version);
    }
}

QString PackageManagerCore::findDisplayVersion(const QString &componentName,
                                               const QHash<QString, Component *> &components,
                                               const QString &versionKey, QSet<QString> &visited)
{
    Component *component = components.value(componentName);
    if (!component)
        return QString();
    const QString inherit = component->value(ComponentKey::InheritVersionFrom);
    visited.insert(componentName);
    // Follows the chain and stops at a name seen before: if a inherits from b and b from a, the
    // result is empty instead of an endless recursion.
    if (!inherit.isEmpty())
        return visited.contains(inherit) ? QString()
                                         : findDisplayVersion(inherit, components, versionKey, visited);
    // The end of the chain supplies the value. If a has version 1.0 but inherits from b with 2.0,
    // a gets 2.0.
    return component->value(versionKey);
}

} // namespace Ombrix
