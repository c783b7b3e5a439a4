// Fetching the component tree: reading the package sources and the installed record, and turning
// them into the full tree or the updater lists.

#include "packagemanagercore.h"

#include "compareversion.h"
#include "component.h"
#include "componentkeys.h"
#include "errors.h"
#include "globals.h"
#include "messageboxhandler.h"
#include "metadata.h"
#include "packagemanagercore_p.h"
#include "settings.h"
#include "update.h"
#include "updatesinfo.h"

#include <QDateTime>
#include <QMessageBox>

#include <algorithm>

namespace Ombrix {

namespace {

// A failed fetch: the status carries the reason and the user sees it in the box "Error".
bool reportFetchError(PackageManagerCorePrivate *d, const Error &error)
{
    // The status is set before the box opens, so the failure and its text are already in place
    // while the user is still reading the message.
    d->setStatus(PackageManagerCore::Failure, error.messageText());
    MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(), QStringLiteral("Error"),
                                PackageManagerCore::tr("Error"), error.messageText());
    // The result is constant, so a catch block can return this call directly as the outcome of its
    // fetch.
    return false;
}

} // namespace

namespace {

const char *const scMetadataErrorCodeIgnored = "150282";

// A missing key falls back to "false", and the text is lowercased before the comparison, so "True"
// and "TRUE" count as true, while "1" or "yes" do not.
bool isTrue(const ZelUpdater::Update *update, const char *key)
{
    return update->data(QLatin1String(key), QStringLiteral("false")).toString().toLower()
        == QLatin1String("true");
}

// Whether an index whose application name is appName serves the installed application.
bool servesApplication(const QString &appName, const QString &installedName)
{
    // This exact text is a wildcard: it matches whatever application is installed. It must be the
    // whole name, since as one entry in a list it is compared like any other name.
    if (appName == QLatin1String("{AnyApplication}"))
        return true;
    QString names = appName;
    // Blanks next to a comma would stay attached to the names and break the exact comparison
    // below. For "A , B" the first pass gives "A ,B" and the second "A,B", which leaves "A" and
    // "B".
    names.replace(QLatin1String(", "), QLatin1String(",")).replace(QLatin1String(" ,"), QLatin1String(","));
    return names.split(commaRegExp(), Qt::SkipEmptyParts).contains(installedName);
}

// Keeps the update with the higher version; on equal versions the one from the source with the higher
// priority; on a tie the one found first.
bool replacesStored(const ZelUpdater::Update &candidate, const ZelUpdater::Update &stored)
{
    // A positive order means that the candidate is the higher version. Priority matters only when
    // the comparison gives 0, so a higher version from a source of priority 0 still beats a lower
    // one from priority 2.
    const int order = ZelUpdater::compareVersion(candidate.data(ComponentKey::Version).toString(),
                                                 stored.data(ComponentKey::Version).toString());
    if (order != 0)
        return order > 0;
    // The comparison is strict, so equal priorities give false and the stored update stays.
    // Together with the sorted sources in findUpdates this makes the winner of a tie predictable.
    return candidate.packageSource().priority > stored.packageSource().priority;
}

// Why no component was found: the indexes' own errors, else what was (not) there to read.
QString emptyTreeReason(int sourceCount, const QStringList &errors, const QStringList &otherApplications,
                        const QString &applicationName)
{
    // The order of the checks decides what the user reads. One unreadable index hides the later
    // reasons, even if other indexes were read and served another application.
    if (!errors.isEmpty())
        return errors.join(QLatin1Char(' '));
    if (sourceCount == 0) {
        return PackageManagerCore::tr("because no repository could be read: none is configured, or none "
                                      "was fetched (see the warnings above)");
    }
    if (!otherApplications.isEmpty()) {
        // The separator carries its own quotes, so the names A and B fill the quoted first
        // placeholder as "A", "B". Both texts go into one arg() call, which keeps a "%2" inside a
        // repository's application name from being replaced as a placeholder.
        return PackageManagerCore::tr("because the repositories serve \"%1\", not \"%2\"")
            .arg(otherApplications.join(QLatin1String("\", \"")), applicationName);
    }
    return PackageManagerCore::tr("because the repositories list no component");
}

// Reads the index of every local or built-in package source. Remote sources reach this point as the
// cached metadata directories of their repositories, whose indexes the metadata job has read already.
QList<QSharedPointer<ZelUpdater::Update>> findUpdates(const QSet<PackageSource> &sources,
                                                      const QHash<QUrl, ZelUpdater::UpdatesInfo> &indexes,
                                                      const QString &applicationName, QString *error)
{
    // A QSet has no defined order, so the sources are sorted by falling priority and then by URL.
    // Without this, the update kept on a full tie could change from run to run.
    QList<PackageSource> ordered = sources.values();
    std::sort(ordered.begin(), ordered.end(), [](const PackageSource &a, const PackageSource &b) {
        return a.priority != b.priority ? a.priority > b.priority : a.url.toString() < b.url.toString();
    });
    QList<QSharedPointer<ZelUpdater::Update>> result;
    // Maps a component name to its position in result, so that the list holds at most one update
    // per name.
    QHash<QString, int> indexByName;
    QStringList errors;
    QStringList otherApplications;
    for (const PackageSource &source : qAsConst(ordered)) {
        ZelUpdater::UpdatesInfo info = indexes.value(source.url);
        // An index handed in by the caller is used as it is, even if it turns out invalid below;
        // Updates.xml is read from the source's directory just for sources without one. The
        // built-in source of the installer takes this second way.
        if (!indexes.contains(source.url)) {
            info.setFileName(pathFromUrl(source.url) + QLatin1String("/Updates.xml"));
            info.parseFile();
        }
        // An unreadable index does not end the search. Its error is kept, but it reaches the
        // caller only if no source yields a component.
        if (!info.isValid()) {
            errors.append(info.errorString());
            continue;
        }
        if (!servesApplication(info.applicationName(), applicationName)) {
            otherApplications.append(info.applicationName());
            continue;
        }
        const QList<ZelUpdater::UpdateInfo> entries = info.updatesInfo();
        for (const ZelUpdater::UpdateInfo &entry : entries) {
            auto update = QSharedPointer<ZelUpdater::Update>::create(source, entry);
            const QString name = entry.data.value(ComponentKey::Name).toString();
            const auto found = indexByName.constFind(name);
            // A first sighting is appended, while a better duplicate takes over the slot of the
            // one it beats, so the positions stored in indexByName stay right. With 1.0 stored and
            // 1.2 found later, 1.2 ends up at the old position of 1.0.
            if (found == indexByName.constEnd()) {
                indexByName.insert(name, result.size());
                result.append(update);
            } else if (replacesStored(*update, *result.at(found.value()))) {
                result[found.value()] = update;
            }
        }
    }
    if (result.isEmpty())
        *error = emptyTreeReason(ordered.size(), errors, otherApplications, applicationName);
    return result;
}

// The pointers are borrowed: they stay valid as long as the shared pointers in the given list, or
// copies of them, are alive.
QList<ZelUpdater::Update *> rawPointers(const QList<QSharedPointer<ZelUpdater::Update>> &updates)
{
    QList<ZelUpdater::Update *> result;
    result.reserve(updates.size());
    for (const auto &update : updates)
        result.append(update.data());
    return result;
}

} // namespace

// Facade

bool PackageManagerCore::fetchLocalPackagesTree()
{
    Q_D(PackageManagerCore);
    d->setStatus(Running);
    if (!isPackageManager()) {
        d->setStatus(Failure, tr("Application not running in Package Manager mode."));
        return false;
    }
    // Reading the record can itself set the status to Failure, which is why the check for an empty
    // result below looks at the status first.
    const QMap<QString, ZelUpdater::LocalPackage> installed = d->localInstalledPackages();
    if (installed.isEmpty()) {
        // A Failure set while the record was read names the actual cause, so the general text is
        // used only when there is none.
        if (status() != Failure)
            d->setStatus(Failure, tr("No installed packages found."));
        return false;
    }
    emit startAllComponentsReset();
    try {
        d->clearAllComponentLists();
        QHash<QString, Component *> components;
        // Collects explicit tree names only, keyed by component name. createAutoTreeNames receives
        // them after both passes are done.
        QMap<QString, QString> treeNames;
        QList<ZelUpdater::LocalPackage> deferred;
        // Registers one installed package under its tree name, or under its plain name after a
        // conflict. The component belongs to the unique_ptr until it is put into the table, so the
        // early return below frees it.
        auto load = [&](const ZelUpdater::LocalPackage &package) {
            auto component = std::make_unique<Component>(this);
            component->loadDataFromPackage(package);
            QString key = component->treeName();
            if (components.contains(key)) {
                qCCritical(lcInstallerInstallLog)
                    << "Cannot register component" << component->name() << "with name" << key
                    << "! Component with identifier" << key << "already exists.";
                // Falling back to the plain name takes three things: the conflict must come from
                // an explicit tree name, unstable components must be allowed, and the plain name
                // must still be free. Otherwise the package is left out of the tree.
                if (component->value(ComponentKey::TreeName).isEmpty()
                    || !settings().allowUnstableComponents() || components.contains(component->name())) {
                    return;
                }
                qCDebug(lcInstallerInstallLog)
                    << "Registering component with the original indetifier:" << component->name();
                // The tree name has to go before it is read again below; otherwise the rejected
                // name would still be recorded in treeNames.
                component->removeValue(ComponentKey::TreeName);
                // The mark is only noted here. It is applied by the commit that follows the
                // building of the tree.
                d->m_pendingUnstableComponents.insert(
                    component->name(),
                    qMakePair(QString::number(Component::InvalidTreeName),
                              QStringLiteral("Tree name conflicts with an existing indentifier")));
                key = component->name();
            }
            const QString treeName = component->value(ComponentKey::TreeName);
            if (!treeName.isEmpty())
                treeNames.insert(component->name(), treeName);
            components.insert(key, component.release());
        };
        // Packages without a tree name go first, so they hold their own names before any tree name
        // can claim them. If "a" has none and "b" asks for the tree name "a", then "a" keeps its
        // key and "b" is the one that falls back or is dropped.
        for (const ZelUpdater::LocalPackage &package : installed) {
            if (!package.treeName.first.isEmpty())
                deferred.append(package);
            else
                load(package);
        }
        for (const ZelUpdater::LocalPackage &package : qAsConst(deferred))
            load(package);
        createAutoTreeNames(components, treeNames);
        if (!d->buildComponentTree(components, false))
            return false;
        d->commitPendingUnstableComponents();
        updateDisplayVersions(ComponentKey::DisplayVersion);
    } catch (const Error &error) {
        // The lists are emptied before the error is shown, so no half-built tree remains behind
        // the message box.
        d->clearAllComponentLists();
        return reportFetchError(d, error);
    }
    emit finishAllComponentsReset(d->m_rootComponents);
    d->setStatus(Success);
    return true;
}

// Works in strict order: installed record, metadata of both repository types, registration of the
// sources, reading of the updates, and then the tree. Each step relies on the state left by the
// one before, and the first that fails ends the fetch.
bool PackageManagerCore::fetchRemotePackagesTree(const QStringList &components)
{
    Q_UNUSED(components)
    Q_D(PackageManagerCore);
    d->setStatus(Running);
    if (isUninstaller()) {
        d->setStatus(Failure, tr("Application running in Uninstaller mode."));
        return false;
    }
    const QMap<QString, ZelUpdater::LocalPackage> installed = d->localInstalledPackages();
    // An installer has no record to read, so this check is for the other modes, where Failure
    // means that the installed packages could not be read.
    if (!isInstaller() && status() == Failure)
        return false;
    // Regular and compressed repositories are fetched one after the other through the same job.
    // Each call also resets the flags, so that the sources are registered anew and remotePackages
    // reads the updates again.
    if (!d->fetchMetaInformationFromRepositories(Regular)
        || !d->fetchMetaInformationFromRepositories(Compressed))
        return false;
    // The regular registration takes the compressed repositories' metadata too.
    if (!d->addUpdateResourcesFromRepositories(false))
        return false;
    const QList<ZelUpdater::Update *> remotes = d->remotePackages();
    if (remotes.isEmpty())
        return false;
    return fetchPackagesTree(remotes, installed);
}

// Adds compressed repositories to the sources that are already known: the regular sources and
// their indexes stay, so the resulting tree covers both.
bool PackageManagerCore::fetchCompressedPackagesTree()
{
    Q_D(PackageManagerCore);
    const QMap<QString, ZelUpdater::LocalPackage> installed = d->localInstalledPackages();
    if (!isInstaller() && status() == Failure)
        return false;
    if (!d->fetchMetaInformationFromRepositories(Compressed) || !d->addUpdateResourcesFromRepositories(true))
        return false;
    const QList<ZelUpdater::Update *> remotes = d->remotePackages();
    if (remotes.isEmpty())
        return false;
    return fetchPackagesTree(remotes, installed);
}

// An updater gets the list of updates. Other modes get the full tree, and a package manager then
// also checks whether an important update has to come first.
bool PackageManagerCore::fetchPackagesTree(const QList<ZelUpdater::Update *> &remotes,
                                           const QMap<QString, ZelUpdater::LocalPackage> installed)
{
    Q_D(PackageManagerCore);
    bool result = true;
    if (isUpdater()) {
        result = fetchUpdaterPackages(remotes, installed);
    } else {
        result = fetchAllPackages(remotes, installed);
        // Separates a cancelled or failed load from a tree that was built, as the check for
        // important updates makes sense only for the latter.
        if (d->statusCanceledOrFailed())
            return false;
        if (result && isPackageManager()) {
            for (ZelUpdater::Update *update : remotes) {
                const bool essential = isTrue(update, "Essential");
                const bool forced = isTrue(update, "ForcedUpdate");
                if (!essential && !forced)
                    continue;
                const QString name = update->data(ComponentKey::Name).toString();
                // An essential component that is not installed blocks the package manager, whereas
                // a forced update concerns only packages that are already there.
                if (!installed.contains(name)) {
                    if (essential)
                        result = false;
                    continue;
                }
                const ZelUpdater::LocalPackage local = installed.value(name);
                if (!PackageManagerCorePrivate::packageNeedsUpdate(local, *update))
                    continue;
                const QDate release = update->data(ComponentKey::ReleaseDate).toDate();
                // A local date equal to the release date is enough to skip the update. It holds
                // the package manager back only if it was released on a later day than the local
                // package was last updated, or if no valid local date is recorded.
                if (local.lastUpdateDate.isValid() && local.lastUpdateDate >= release)
                    continue;
                result = false;
                break;
            }
            // The tree has already been built at this point. The display versions are still
            // refreshed, but the method returns before componentsRecalculated is emitted, and the
            // status tells the caller to run the updater.
            if (!result && !d->statusCanceledOrFailed()) {
                updateDisplayVersions(ComponentKey::RemoteDisplayVersion);
                d->setStatus(ForceUpdate,
                             tr("There is an important update available, please run the updater first."));
                return false;
            }
        }
    }
    updateDisplayVersions(ComponentKey::RemoteDisplayVersion);
    // A cancellation or failure that arrived in the meantime must not be overwritten with Success.
    if (result && !d->statusCanceledOrFailed())
        d->setStatus(Success);
    emit componentsRecalculated();
    return result;
}

// A component whose metadata archive failed its checksum is loaded from its index entry alone: its
// scripts, user interfaces, translations and license files stay unread.
static void loadComponentFromPackage(PackageManagerCorePrivate *d, Component *component,
                                     ZelUpdater::Update *update)
{
    const QString name = update->data(ComponentKey::Name).toString();
    if (!d->m_componentsWithMismatchedChecksum.contains(name)) {
        component->loadDataFromPackage(*update);
        return;
    }
    // The entry is rebuilt from the index keys alone, and values that are not set are left out.
    // Any other data of the update therefore never reaches the component.
    ZelUpdater::UpdateInfo info;
    for (const QString &key : ComponentKey::indexValueKeys()) {
        const QVariant value = update->data(key);
        if (value.isValid())
            info.data.insert(key, value);
    }
    component->loadDataFromPackage(ZelUpdater::Update(update->packageSource(), info));
    // The component is still offered to the tree, but it is noted as unstable; the reason is
    // applied when the pending marks are committed.
    d->m_pendingUnstableComponents.insert(
        name,
        qMakePair(QString::number(Component::ShaMismatch),
                  QStringLiteral("SHA mismatch detected for component ") + name));
}

bool PackageManagerCore::fetchAllPackages(const QList<ZelUpdater::Update *> &remotes,
                                          const QMap<QString, ZelUpdater::LocalPackage> &installed)
{
    Q_D(PackageManagerCore);
    emit startAllComponentsReset();
    try {
        d->clearAllComponentLists();
        QHash<QString, Component *> components;
        QMap<QString, QString> remoteTreeNames;
        // Shared by all loads of this fetch and by storeReplacedComponents afterwards. It points
        // to the local table and to the installed map, so it must not outlive this block.
        Data data;
        data.componentTable = &components;
        data.installedTable = &installed;

        // Loads one remote update and registers it under its tree name. currentUpdate must be set
        // before updateComponentData is called, because data is reused from one update to the
        // next.
        auto loadRemote = [&](ZelUpdater::Update *update) {
            auto component = std::make_unique<Component>(this);
            data.currentUpdate = update;
            loadComponentFromPackage(d, component.get(), update);
            // A rejected component is freed by its unique_ptr and enters neither the table nor
            // remoteTreeNames.
            if (!updateComponentData(data, component.get()))
                return;
            const QString treeName = component->value(ComponentKey::TreeName);
            if (!treeName.isEmpty())
                remoteTreeNames.insert(component->name(), treeName);
            const QString key = component->treeName();
            // A later component with the same key takes the place of the earlier one, which the
            // table owns and which must be deleted first. If the key is free, value() gives null
            // and the delete does nothing.
            delete components.value(key);
            components.insert(key, component.release());
        };
        QList<ZelUpdater::Update *> deferred;
        for (ZelUpdater::Update *update : remotes) {
            if (d->statusCanceledOrFailed())
                return false;
            const QVariant treeName = update->data(ComponentKey::TreeName);
            // The value is a pair whose first part is the tree name. An update without the key
            // gives a variant that does not convert, and it is loaded at once.
            if (treeName.canConvert<QPair<QString, bool>>()
                && !treeName.value<QPair<QString, bool>>().first.isEmpty()) {
                // Explicit tree names wait for a second pass, so that components without one are
                // already in the table when they arrive.
                deferred.append(update);
                continue;
            }
            loadRemote(update);
        }
        for (ZelUpdater::Update *update : qAsConst(deferred)) {
            if (d->statusCanceledOrFailed())
                return false;
            loadRemote(update);
        }

        // A copy is changed while remoteTreeNames stays as the remote updates declared it. The
        // installed pass needs the original to find out where a remote component was registered.
        QMap<QString, QString> treeNames = remoteTreeNames;
        for (const ZelUpdater::LocalPackage &package : installed)
            addInstalledComponent(components, remoteTreeNames, treeNames, package);

        // A remote component that the installed pass dropped replaces nothing.
        const QList<Component *> kept = components.values();
        // The keys may point to components that are already deleted. They are only compared by
        // address with those still in the table, never followed, and this must happen before
        // storeReplacedComponents uses the entries.
        for (auto it = data.replacesByComponent.begin(); it != data.replacesByComponent.end();)
            it = kept.contains(it.key()) ? std::next(it) : data.replacesByComponent.erase(it);
        storeReplacedComponents(components, data, &treeNames);
        createAutoTreeNames(components, treeNames);
        if (!d->buildComponentTree(components, true))
            return false;
        d->commitPendingUnstableComponents();
    } catch (const Error &error) {
        d->clearAllComponentLists();
        return reportFetchError(d, error);
    }
    emit finishAllComponentsReset(d->m_rootComponents);
    return true;
}

// Merges one installed package into the table of remote components. The remote component stays if
// both have the same place in the tree; if their tree names differ, the installed one takes over
// and the remote one is removed.
void PackageManagerCore::addInstalledComponent(QHash<QString, Component *> &components,
                                               const QMap<QString, QString> &remoteTreeNames,
                                               QMap<QString, QString> &treeNames,
                                               const ZelUpdater::LocalPackage &package)
{
    Q_D(PackageManagerCore);
    // Records virtual packages that nothing pulls in automatically. The list outlives a single
    // fetch, hence the test for duplicates.
    if (package.isVirtual && package.autoDependOn.isEmpty()
        && !d->m_localVirtualComponents.contains(package.name))
        d->m_localVirtualComponents.append(package.name);

    auto component = std::make_unique<Component>(this);
    component->loadDataFromPackage(package);
    const QString name = component->name();
    const QString treeName = component->value(ComponentKey::TreeName);
    const QString key = component->treeName();

    // Only the installed package has a tree name, so the remote component, if there is one, sits
    // under its plain name. take() gives null when there is none, and deleting null is harmless.
    if (!remoteTreeNames.contains(name) && !treeName.isEmpty()) {
        delete components.take(name);
    } else if (remoteTreeNames.contains(name) && remoteTreeNames.value(name) != treeName) {
        // The two tree names differ, or the installed package has none. The remote component has
        // to be looked up under its own tree name, as that is its key in the table.
        delete components.take(remoteTreeNames.value(name));
    } else if (remoteTreeNames.contains(name)) {
        return; // the remote component of the same tree name stays
    } else {
        Component *remote = components.value(name);
        // Neither side has a tree name, so both stand for the same place and the remote component
        // stays. An occupant that does have a tree name belongs to another component and is
        // handled as a conflict below.
        if (remote && remote->value(ComponentKey::TreeName).isEmpty())
            return;
    }

    // The key is held by some other component. If a remote one claimed it as its tree name, it may
    // move to its plain name: with remote "a" and installed "b" both asking for "x.y", "a" moves
    // to the key "a" and "b" gets "x.y".
    if (components.contains(key)) {
        QString remoteName;
        for (auto it = remoteTreeNames.cbegin(); it != remoteTreeNames.cend(); ++it) {
            if (it.value() == key) {
                remoteName = it.key();
                break;
            }
        }
        qCCritical(lcInstallerInstallLog)
            << "Cannot register component" << (remoteName.isEmpty() ? key : remoteName) << "with name" << key
            << "! Component with identifier" << key << "already exists.";
        // No remote component declared this tree name, so there is no other name to move the
        // occupant to, and it gives way to the installed package.
        if (remoteName.isEmpty()) {
            delete components.take(key);
        } else {
            // The remote component loses the tree name whether it is moved or deleted, so the
            // entry is dropped in both cases.
            treeNames.remove(remoteName);
            // Moving needs a free plain name and permission for unstable components; otherwise the
            // remote component is deleted.
            if (components.contains(remoteName) || !settings().allowUnstableComponents()) {
                delete components.take(key);
            } else {
                qCDebug(lcInstallerInstallLog)
                    << "Registering component with the original indetifier:" << remoteName;
                Component *moved = components.take(key);
                moved->removeValue(ComponentKey::TreeName);
                d->m_pendingUnstableComponents.insert(
                    remoteName,
                    qMakePair(QString::number(Component::InvalidTreeName),
                              QStringLiteral("Tree name conflicts with an existing indentifier")));
                components.insert(remoteName, moved);
            }
        }
    }
    if (!treeName.isEmpty())
        treeNames.insert(name, treeName);
    // Each branch of the conflict handling has taken the old entry out by now, so the key is free
    // and this delete receives null.
    delete components.value(key);
    components.insert(key, component.release());
}

// Sorts components into two groups: updates to offer, and dependencies that are loaded but not
// listed as updates. A remote component starts as a dependency and is moved once it passes the
// checks.
bool PackageManagerCore::fetchUpdaterPackages(const QList<ZelUpdater::Update *> &remotes,
                                              const QMap<QString, ZelUpdater::LocalPackage> &installed)
{
    Q_D(PackageManagerCore);
    emit startUpdaterComponentsReset();
    try {
        d->clearUpdaterComponentLists();
        setFoundEssentialUpdate(false);
        QHash<QString, Component *> updates;
        Data data;
        data.componentTable = &updates;
        data.installedTable = &installed;
        // Starts as a copy of the installed map and loses each package that a remote component was
        // loaded for. What is left is loaded from the local record further down.
        QMap<QString, ZelUpdater::LocalPackage> unmatched = installed;
        QStringList replacedNames;
        for (ZelUpdater::Update *update : remotes) {
            if (d->statusCanceledOrFailed())
                return false;
            auto owned = std::make_unique<Component>(this);
            data.currentUpdate = update;
            loadComponentFromPackage(d, owned.get(), update);
            // A rejected update is skipped before its name leaves unmatched, so an installed
            // package of that name is still loaded from the local record.
            if (!updateComponentData(data, owned.get()))
                continue;
            Component *component = owned.release();
            // Appended before the checks, so every continue below leaves the component among the
            // dependencies. The takeLast() at the end of the loop relies on nothing else being
            // appended in between.
            d->m_updaterComponentsDeps.append(component);
            const QString name = component->name();
            unmatched.remove(name);
            bool valid = installed.contains(name);
            const QStringList replaces
                = update->data(ComponentKey::Replaces).toString().split(commaRegExp(), Qt::SkipEmptyParts);
            // A component that is not installed still counts as an update if it replaces one that
            // is. The replaced names are kept for the pass over the installed packages.
            for (const QString &replaced : replaces) {
                if (installed.contains(replaced)) {
                    replacedNames.append(replaced);
                    valid = true;
                }
            }
            if (!valid && !isTrue(update, "Essential")
                && update->data(ComponentKey::Essential, QStringLiteral("false")).toString().toLower()
                    == QLatin1String("false")) {
                continue;
            }
            const ZelUpdater::LocalPackage local = installed.value(name);
            if (!PackageManagerCorePrivate::packageNeedsUpdate(local, *update))
                continue;
            const QDate release = update->data(ComponentKey::ReleaseDate).toDate();
            // Only a local date later than the release rules the update out. On the same day it is
            // still offered, unlike in the check in fetchPackagesTree.
            if (local.lastUpdateDate.isValid() && local.lastUpdateDate > release)
                continue;
            if (isTrue(update, "Essential") || isTrue(update, "ForcedUpdate"))
                setFoundEssentialUpdate(true);
            // Moves the component appended above from the dependencies to the updates, so it is
            // never in both lists.
            updates.insert(name, d->m_updaterComponentsDeps.takeLast());
        }
        for (const ZelUpdater::LocalPackage &package : qAsConst(unmatched)) {
            auto component = std::make_unique<Component>(this);
            component->loadDataFromPackage(package);
            d->m_updaterComponentsDeps.append(component.release());
        }
        // The lookup table for storeReplacedComponents: installed packages that are being
        // replaced, plus the remaining updates. Superseded updates have been taken out of updates
        // before the two are merged, so the names do not clash.
        QHash<QString, Component *> replaced;
        for (const ZelUpdater::LocalPackage &package : installed) {
            if (package.isVirtual && package.autoDependOn.isEmpty()
                && !d->m_localVirtualComponents.contains(package.name)) {
                d->m_localVirtualComponents.append(package.name);
            }
            if (!replacedNames.contains(package.name))
                continue;
            auto component = std::make_unique<Component>(this);
            component->loadDataFromPackage(package);
            replaced.insert(package.name, component.release());
            // A superseded update stays as an ordinary dependency: replacements may point to it.
            if (Component *superseded = updates.take(package.name))
                d->m_updaterComponentsDeps.append(superseded);
        }
        for (auto it = updates.cbegin(); it != updates.cend(); ++it)
            replaced.insert(it.key(), it.value());
        storeReplacedComponents(replaced, data);
        // Checked only now, since superseded updates have just been removed. Having nothing to
        // update is a success: the pending marks and lists are cleared, and the reset is finished
        // with an empty list.
        if (updates.isEmpty()) {
            d->m_pendingUnstableComponents.clear();
            d->clearUpdaterComponentLists();
            emit finishUpdaterComponentsReset(d->m_updaterComponents);
            return true;
        }
        for (Component *component : qAsConst(updates))
            appendUpdaterComponent(component);
        // The marks are applied before the scripts are loaded and before the loops below ask
        // isUnstable() to decide what gets checked.
        d->commitPendingUnstableComponents();
        if (!d->loadComponentScripts(updates))
            return false;
        for (Component *component : qAsConst(updates)) {
            if (d->statusCanceledOrFailed())
                return false;
            if (!component->isUnstable())
                component->setCheckState(Qt::Checked);
        }
        if (!d->loadComponentScripts(d->m_updaterComponentsDeps))
            return false;
        for (Component *component : qAsConst(d->m_updaterComponentsDeps)) {
            if (d->statusCanceledOrFailed())
                return false;
            // Installed dependencies are checked as well, while remote ones that are not installed
            // keep their state.
            if (component->isInstalled() && !component->isUnstable())
                component->setCheckState(Qt::Checked);
        }
        // With an essential or forced update present, the user can no longer choose. For one
        // essential and two ordinary updates, the essential one keeps its state and stays enabled,
        // and the other two are disabled and unchecked.
        if (foundEssentialUpdate()) {
            for (Component *component : qAsConst(updates)) {
                if (d->statusCanceledOrFailed())
                    return false;
                component->setCheckable(false);
                component->setSelectable(false);
                const bool important = component->isEssential() || component->isForcedUpdate();
                component->setEnabled(important);
                if (!important)
                    component->setCheckState(Qt::Unchecked);
            }
        }
        // Higher priorities come first, and a value that is not a number counts as 0. The sort is
        // stable, so priorities 10, 0, 10 become 10, 10, 0 with the two tens in their former
        // order.
        std::stable_sort(d->m_updaterComponents.begin(), d->m_updaterComponents.end(),
                         [](Component *a, Component *b) {
                             return a->value(ComponentKey::SortingPriority).toInt()
                                 > b->value(ComponentKey::SortingPriority).toInt();
                         });
    } catch (const Error &error) {
        d->clearUpdaterComponentLists();
        return reportFetchError(d, error);
    }
    emit finishUpdaterComponentsReset(d->m_updaterComponents);
    return true;
}

// Engine

QMap<QString, ZelUpdater::LocalPackage> PackageManagerCorePrivate::localInstalledPackages()
{
    // An installer has nothing installed yet, so callers get an empty map and the status is left
    // alone.
    if (isInstaller())
        return QMap<QString, ZelUpdater::LocalPackage>();
    // A record filled in memory (entries added, nothing read yet) is taken as it is.
    if (m_localPackageHub->error() != ZelUpdater::LocalPackageHub::NoError
        && m_localPackageHub->packageInfoCount() == 0) {
        if (!m_localPackageHub->fileName().isEmpty())
            m_localPackageHub->refresh();
        else
            m_localPackageHub->setFileName(componentsXmlPath());
        // Defaults fill in only what the record does not provide; a name or version that was read
        // is kept.
        if (m_localPackageHub->applicationName().isEmpty())
            m_localPackageHub->setApplicationName(m_data.settings().applicationName());
        if (m_localPackageHub->applicationVersion().isEmpty())
            m_localPackageHub->setApplicationVersion(QStringLiteral("1.0.0"));
    }
    // NotRead is not treated as a failure here. For any other error the status is set, but the map
    // is still returned, so callers have to check the status themselves.
    if (m_localPackageHub->error() != ZelUpdater::LocalPackageHub::NoError
        && m_localPackageHub->error() != ZelUpdater::LocalPackageHub::NotRead) {
        setStatus(PackageManagerCore::Failure,
                  PackageManagerCore::tr("Failure to read packages from %1.").arg(componentsXmlPath()));
    }
    return m_localPackageHub->localPackages();
}

bool PackageManagerCorePrivate::fetchMetaInformationFromRepositories(DownloadType type)
{
    // Reset before the job runs, so that after a failure neither the old sources nor the old
    // updates pass as current.
    m_repoFetched = false;
    m_repoMetaInfoFetched = false;
    m_updateSourcesAdded = false;
    try {
        // The type must be set before the start. Waiting makes the call synchronous, so the error
        // and the metadata can be read right after it.
        m_metadataJob->setDownloadType(type);
        m_metadataJob->start();
        m_metadataJob->waitForFinished();
    } catch (const Error &error) {
        setStatus(PackageManagerCore::Failure,
                  PackageManagerCore::tr("Cannot retrieve meta information: %1").arg(error.messageText()));
        return false;
    }
    const int error = m_metadataJob->error();
    // An ignorable error lets the fetch go on with the metadata that the job did obtain.
    if (error != Job::NoError && error != Ignorable) {
        setStatus(PackageManagerCore::Failure, m_metadataJob->errorString());
        return false;
    }
    const QStringList mismatched = m_metadataJob->shaMismatchPackages();
    // Names are added to those from earlier calls, because the regular and the compressed fetch
    // both report here. loadComponentFromPackage later consults this list.
    for (const QString &name : mismatched) {
        if (!m_componentsWithMismatchedChecksum.contains(name))
            m_componentsWithMismatchedChecksum.append(name);
    }
    m_repoMetaInfoFetched = true;
    return true;
}

// Adds the cached metadata directories of the fetched repositories to the package sources: regular
// ones with priority 0, compressed ones with priority 2. With compressedOnly the regular sources stay.
bool PackageManagerCorePrivate::addMetadataSources(const QList<Metadata *> &metadata, bool compressedOnly)
{
    for (const Metadata *item : metadata) {
        if (statusCanceledOrFailed())
            return false;
        const bool compressed = item->repository().isCompressed();
        // Metadata without a cache directory has nothing to read from. When only compressed
        // sources are asked for, the regular ones are passed over because they are registered
        // already.
        if (item->path().isEmpty() || (compressedOnly && !compressed))
            continue;
        const QUrl url = QUrl::fromLocalFile(item->path());
        // Stored under the same URL as the source, which is how findUpdates finds the index and
        // avoids parsing the file again.
        m_sourceIndexes.insert(url, item->index());
        if (compressed)
            m_compressedPackageSources.insert(PackageSource(url, 2));
        else
            m_packageSources.insert(PackageSource(url, 0));
    }
    return true;
}

bool PackageManagerCorePrivate::addUpdateResourcesFromRepositories(bool compressedRepository)
{
    // The shortcut holds for the regular registration alone. A compressed one runs even when the
    // flag is set, since the flag does not tell which kind was added.
    if (!compressedRepository && m_updateSourcesAdded)
        return true;
    const QList<Metadata *> metadata = m_metadataJob->metadata();
    // Without metadata the method returns before any set is cleared, so sources registered earlier
    // remain in use.
    if (metadata.isEmpty()) {
        m_updateSourcesAdded = true;
        return true;
    }
    if (compressedRepository) {
        m_compressedPackageSources.clear();
    } else {
        m_packageSources.clear();
        m_sourceIndexes.clear();
        m_repoFetched = false;
        m_updateSourcesAdded = false;
        // The installer's built-in metadata has priority 1, between regular repositories with 0
        // and compressed ones with 2. On equal versions it therefore beats a regular repository
        // and loses to a compressed one.
        if (isInstaller())
            m_packageSources.insert(PackageSource(QUrl(QStringLiteral("resource://metadata/")), 1));
    }
    if (!addMetadataSources(metadata, compressedRepository))
        return false;
    const QSet<PackageSource> &asked = compressedRepository ? m_compressedPackageSources : m_packageSources;
    if (asked.isEmpty()) {
        setStatus(PackageManagerCore::Failure,
                  PackageManagerCore::tr("Cannot find any update source information."));
        return false;
    }
    m_updateSourcesAdded = true;
    return true;
}

// Does nothing once the job has been released, so a late cancel is harmless.
void PackageManagerCorePrivate::cancelMetaInfoJob()
{
    if (m_metadataJob)
        m_metadataJob->cancel();
}

// The error pointer is optional and is written only when clearing fails.
bool PackageManagerCorePrivate::clearLocalCache(QString *error)
{
    if (m_metadataJob->clearCache())
        return true;
    if (error)
        *error = m_metadataJob->errorString();
    return false;
}

bool PackageManagerCorePrivate::resetLocalCache(bool init)
{
    return m_metadataJob->resetCache(init);
}

// The job asks the core for its settings while it goes: it must go while the engine is whole.
void PackageManagerCorePrivate::releaseMetadataJob()
{
    // From here on the job pointer is null. cancelMetaInfoJob and repositoryForCacheDirectory
    // allow for that, but the methods that fetch metadata or touch the cache use the job directly
    // and must not be called any more.
    m_metadataJob.reset();
}

// Gives a default Repository when the job has been released.
Repository PackageManagerCorePrivate::repositoryForCacheDirectory(const QString &path) const
{
    return m_metadataJob ? m_metadataJob->repositoryForCacheDirectory(path) : Repository();
}

// Returns borrowed pointers into m_remoteUpdates, so they are valid only until that list is
// cleared or replaced by a later read.
QList<ZelUpdater::Update *> PackageManagerCorePrivate::remotePackages()
{
    // Only a successful read sets the flag. An empty result is not remembered, and the next call
    // searches the sources again.
    if (m_repoFetched)
        return rawPointers(m_remoteUpdates);
    m_repoFetched = false;
    m_remoteUpdates.clear();
    QSet<PackageSource> sources = m_packageSources;
    sources.unite(m_compressedPackageSources);
    QString applicationName = m_localPackageHub->applicationName();
    // An installer goes by its own settings. Other modes use the application name in the installed
    // record and fall back to the settings if that name is empty. Indexes that serve another
    // application are skipped.
    if (isInstaller() || applicationName.isEmpty())
        applicationName = m_data.settings().applicationName();
    m_remoteUpdates = findUpdates(sources, m_sourceIndexes, applicationName, &m_remoteUpdatesError);
    if (m_remoteUpdates.isEmpty()) {
        setStatus(PackageManagerCore::Failure,
                  PackageManagerCore::tr("Cannot retrieve remote tree %1.").arg(m_remoteUpdatesError));
        return QList<ZelUpdater::Update *>();
    }
    m_repoFetched = true;
    return rawPointers(m_remoteUpdates);
}

} // namespace Ombrix
