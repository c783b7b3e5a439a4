// Fetching and building the component tree, the calculations over it and the headless commands.
// These bodies are placeholders until the component tree is built here.

#include "packagemanagercore.h"

#include "component.h"
#include "localpackagehub.h"
#include "packagemanagercore_p.h"

namespace Ombrix {

// Facade: calculation

QList<Component *> PackageManagerCore::componentsMarkedForInstallation() const
{
    return QList<Component *>();
}

// The two signals frame the calculation, so a listener that reacts to the first gets the second
// within the same call.
bool PackageManagerCore::calculateComponentsToInstall() const
{
    emit aboutCalculateComponentsToInstall();
    emit finishedCalculateComponentsToInstall();
    return true;
}

bool PackageManagerCore::calculateComponentsToUninstall() const
{
    emit aboutCalculateComponentsToUninstall();
    emit finishedCalculateComponentsToUninstall();
    return true;
}

// An installer runs the install calculation alone; in other modes the uninstall calculation
// follows. If the first returns false, the second is skipped and the result is false.
bool PackageManagerCore::recalculateAllComponents()
{
    return calculateComponentsToInstall() && (isInstaller() || calculateComponentsToUninstall());
}

// Recalculates at once rather than marking the result as stale. The success flag is dropped, so a
// caller who needs it should use recalculateAllComponents().
void PackageManagerCore::componentsToInstallNeedsRecalculation()
{
    recalculateAllComponents();
}

void PackageManagerCore::clearComponentsToInstallCalculated()
{
}

QList<Component *> PackageManagerCore::orderedComponentsToInstall() const
{
    return QList<Component *>();
}

QList<Component *> PackageManagerCore::componentsToUninstall() const
{
    return QList<Component *>();
}

QString PackageManagerCore::componentsToInstallError() const
{
    return QString();
}

QString PackageManagerCore::componentsToUninstallError() const
{
    return QString();
}

QString PackageManagerCore::installReason(Component *component) const
{
    Q_UNUSED(component)
    return QString();
}

QString PackageManagerCore::uninstallReason(Component *component) const
{
    Q_UNUSED(component)
    return QString();
}

void PackageManagerCore::selectComponent(const QString &id)
{
    d_func()->setComponentSelection(id, Qt::Checked);
}

void PackageManagerCore::deselectComponent(const QString &id)
{
    d_func()->setComponentSelection(id, Qt::Unchecked);
}

void PackageManagerCore::restoreCheckState()
{
    d_func()->restoreCheckState();
}

void PackageManagerCore::createLocalDependencyHash(const QString &component,
                                                   const QString &dependencies) const
{
    // The facade method is const while the private one is not, and d_func() gives a const pointer
    // here, hence the cast. Auto dependencies below are handled the same way.
    const_cast<PackageManagerCorePrivate *>(d_func())->createLocalDependencyHash(component, dependencies);
}

void PackageManagerCore::createAutoDependencyHash(const QString &component, const QString &oldDependencies,
                                                  const QString &newDependencies) const
{
    const_cast<PackageManagerCorePrivate *>(d_func())
        ->createAutoDependencyHash(component, oldDependencies, newDependencies);
}

ComponentModel *PackageManagerCore::componentModel(PackageManagerCore *core, const QString &objectName) const
{
    Q_UNUSED(core)
    Q_UNUSED(objectName)
    return nullptr;
}

ComponentModel *PackageManagerCore::defaultComponentModel() const
{
    // Hands out the pointer as it is held; no model is created on demand. The updater model below
    // works alike.
    return d_func()->m_defaultModel;
}

ComponentModel *PackageManagerCore::updaterComponentModel() const
{
    return d_func()->m_updaterModel;
}

quint64 PackageManagerCore::size(Component *component, const QString &key) const
{
    Q_UNUSED(component)
    Q_UNUSED(key)
    return 0;
}

quint64 PackageManagerCore::requiredDiskSpace() const
{
    return 0;
}

quint64 PackageManagerCore::requiredTemporaryDiskSpace() const
{
    return 0;
}

// Facade: licenses

void PackageManagerCore::addLicenseItem(const QHash<QString, QVariantMap> &licenses)
{
    Q_D(PackageManagerCore);
    for (auto it = licenses.cbegin(); it != licenses.cend(); ++it) {
        // The first entry for a license name wins, whereas a plain insert() would replace it. If
        // "A" arrives with priority "1" and later with "2", it stays at "1" until clearLicenses()
        // is called.
        if (!d->m_licenseItems.contains(it.key()))
            d->m_licenseItems.insert(it.key(), it.value());
    }
}

// Groups the collected licenses by priority, mapping license name to content within a group. With
// A and B at "1" and C at "0", the result is "1" holding A and B, and "0" holding C.
QHash<QString, QMap<QString, QString>> PackageManagerCore::sortedLicenses()
{
    Q_D(PackageManagerCore);
    // The inner QMap is ordered by license name, but the outer QHash has no defined order, so a
    // caller who wants priorities in sequence must sort the keys. They are strings: "10" sorts
    // before "9" unless converted.
    QHash<QString, QMap<QString, QString>> priorityHash;
    for (auto it = d->m_licenseItems.cbegin(); it != d->m_licenseItems.cend(); ++it) {
        // A license without a "priority" entry lands in the group with the empty key, and one
        // without "content" gets an empty text. Neither is left out.
        const QString priority = it.value().value(QStringLiteral("priority")).toString();
        priorityHash[priority].insert(it.key(), it.value().value(QStringLiteral("content")).toString());
    }
    return priorityHash;
}

// Empties the collection, after which addLicenseItem() accepts a name again with new content.
void PackageManagerCore::clearLicenses()
{
    d_func()->m_licenseItems.clear();
}

// Facade: fetching and the headless commands

bool PackageManagerCore::fetchLocalPackagesTree()
{
    return false;
}

bool PackageManagerCore::fetchRemotePackagesTree(const QStringList &components)
{
    Q_UNUSED(components)
    return false;
}

bool PackageManagerCore::fetchCompressedPackagesTree()
{
    return false;
}

bool PackageManagerCore::loadComponentScripts(const QList<Component *> &components, bool loadPostLoadScript)
{
    // The result follows the engine's status: false once it is canceled or failed, and true
    // otherwise, even for an empty list.
    return d_func()->loadComponentScripts(components, loadPostLoadScript);
}

bool PackageManagerCore::listAvailablePackages(const QString &regexp, const QHash<QString, QString> &filters)
{
    Q_UNUSED(regexp)
    Q_UNUSED(filters)
    return false;
}

PackageManagerCore::Status PackageManagerCore::updateComponentsSilently(const QStringList &componentsToUpdate)
{
    Q_UNUSED(componentsToUpdate)
    return status();
}

PackageManagerCore::Status PackageManagerCore::uninstallComponentsSilently(const QStringList &components)
{
    Q_UNUSED(components)
    return status();
}

PackageManagerCore::Status PackageManagerCore::removeInstallationSilently()
{
    return status();
}

PackageManagerCore::Status PackageManagerCore::createOfflineInstaller(const QStringList &componentsToAdd)
{
    Q_UNUSED(componentsToAdd)
    return status();
}

PackageManagerCore::Status PackageManagerCore::clearLocalCacheSilently()
{
    return status();
}

// Engine: tree building and selection state

void PackageManagerCorePrivate::clearAllComponentLists()
{
    // Root components and replaced ones are deleted here. The lists are joined without removing
    // duplicates, so a component must appear once across both of them or it would be deleted
    // twice.
    const QList<Component *> owned = m_rootComponents + m_deletedReplacedComponents;
    m_rootComponents.clear();
    // These pointers are dropped without a delete; this list does not own its components.
    m_rootDependencyReplacements.clear();
    m_deletedReplacedComponents.clear();
    // Runs on the local copy after the member lists are emptied, so code reached from a
    // component's destructor does not find half-deleted components in those lists.
    qDeleteAll(owned);
    m_componentsToReplaceAllMode.clear();
    m_componentReplaces.clear();
    // Reset so that an essential update found for the old tree does not carry over to the next
    // one.
    m_foundEssentialUpdate = false;
    cleanUpComponentEnvironment();
}

// The updater counterpart of clearAllComponentLists(). It leaves the root lists alone, so a full
// reset needs both calls.
void PackageManagerCorePrivate::clearUpdaterComponentLists()
{
    const QList<Component *> held = m_updaterComponents + m_updaterComponentsDeps;
    // A component can be held as an update and as a dependency. The set removes such repeats: A, B
    // in one list and B, C in the other give A, B, C, and B is deleted once.
    const QSet<Component *> owned(held.cbegin(), held.cend());
    m_updaterComponents.clear();
    m_updaterComponentsDeps.clear();
    m_updaterDependencyReplacements.clear();
    m_componentsToReplaceUpdaterMode.clear();
    // By now the lists and the replacement map of updater mode are empty, so they hold no pointers
    // to the components being destroyed.
    qDeleteAll(owned);
    // The name cache goes last, once the components are gone, so later lookups do not start from
    // entries of the old tree.
    clearNameCache();
}

void PackageManagerCorePrivate::cleanUpComponentEnvironment()
{
    clearNameCache();
}

void PackageManagerCorePrivate::commitPendingUnstableComponents()
{
    m_pendingUnstableComponents.clear();
}

bool PackageManagerCorePrivate::buildComponentTree(QHash<QString, Component *> &components, bool loadScript)
{
    Q_UNUSED(components)
    Q_UNUSED(loadScript)
    return false;
}

bool PackageManagerCorePrivate::loadComponentScripts(const QList<Component *> &components,
                                                     bool loadPostLoadScript)
{
    // Reports whether the run may continue; the facade method of the same name passes this on
    // unchanged.
    Q_UNUSED(components)
    Q_UNUSED(loadPostLoadScript)
    return !statusCanceledOrFailed();
}

bool PackageManagerCorePrivate::fetchMetaInformationFromRepositories(int type)
{
    Q_UNUSED(type)
    return false;
}

bool PackageManagerCorePrivate::addUpdateResourcesFromRepositories(bool compressedRepository)
{
    Q_UNUSED(compressedRepository)
    return false;
}

QList<ZelUpdater::Update *> PackageManagerCorePrivate::remotePackages()
{
    return QList<ZelUpdater::Update *>();
}

QMap<QString, ZelUpdater::LocalPackage> PackageManagerCorePrivate::localInstalledPackages()
{
    // An installer starts with no installed packages and gets an empty map without touching the
    // hub. In other modes the hub must exist before this call.
    if (isInstaller())
        return QMap<QString, ZelUpdater::LocalPackage>();
    return m_localPackageHub->localPackages();
}

InstallerCalculator *PackageManagerCorePrivate::installerCalculator() const
{
    // Null after clearInstallerCalculator(), so callers have to check it. The uninstaller pair
    // below follows the same rule.
    return m_installerCalculator;
}

UninstallerCalculator *PackageManagerCorePrivate::uninstallerCalculator() const
{
    return m_uninstallerCalculator;
}

void PackageManagerCorePrivate::clearInstallerCalculator()
{
    m_installerCalculator = nullptr;
}

void PackageManagerCorePrivate::clearUninstallerCalculator()
{
    m_uninstallerCalculator = nullptr;
}

void PackageManagerCorePrivate::updateComponentInstallActions()
{
}

// Returns a reference, so a caller's changes go straight into the map of the current mode. The
// mode is looked up on each call; do not keep the reference across a mode change, as it would
// still refer to the previous mode's map.
QHash<QString, QPair<Component *, Component *>> &PackageManagerCorePrivate::componentsToReplace()
{
    return isUpdater() ? m_componentsToReplaceUpdaterMode : m_componentsToReplaceAllMode;
}

QList<Component *> &PackageManagerCorePrivate::replacementDependencyComponents()
{
    // Chosen by mode like componentsToReplace(). The updater list is emptied by
    // clearUpdaterComponentLists(), the other by clearAllComponentLists(), so clearing for one
    // mode keeps the entries of the other.
    return isUpdater() ? m_updaterDependencyReplacements : m_rootDependencyReplacements;
}

void PackageManagerCorePrivate::createLocalDependencyHash(const QString &component,
                                                          const QString &dependencies)
{
    Q_UNUSED(component)
    Q_UNUSED(dependencies)
}

void PackageManagerCorePrivate::createAutoDependencyHash(const QString &component,
                                                         const QString &oldDependencies,
                                                         const QString &newDependencies)
{
    Q_UNUSED(component)
    Q_UNUSED(oldDependencies)
    Q_UNUSED(newDependencies)
}

void PackageManagerCorePrivate::storeCheckState()
{
}

void PackageManagerCorePrivate::restoreCheckState()
{
}

void PackageManagerCorePrivate::setComponentSelection(const QString &id, Qt::CheckState state)
{
    Q_UNUSED(id)
    Q_UNUSED(state)
}

void PackageManagerCorePrivate::cancelMetaInfoJob()
{
}

bool PackageManagerCorePrivate::clearLocalCache(QString *error)
{
    Q_UNUSED(error)
    return false;
}

bool PackageManagerCorePrivate::resetLocalCache(bool init)
{
    Q_UNUSED(init)
    return false;
}

} // namespace Ombrix
