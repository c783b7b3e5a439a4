// Selection state, the install and uninstall calculations and the tree building of the engine.

#include "packagemanagercore.h"

#include "binaryformatenginehandler.h"
#include "compareversion.h"
#include "component.h"
#include "componentchecker.h"
#include "componentkeys.h"
#include "componentmodel.h"
#include "errors.h"
#include "globals.h"
#include "installercalculator.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "messageboxhandler.h"
#include "packagemanagercore_p.h"
#include "scriptengine.h"
#include "uninstallercalculator.h"
#include "update.h"

#include <QCoreApplication>
#include <QMap>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Ombrix {

namespace {
// Held by defaultComponentModel() and updaterComponentModel() while they look for their model and
// create it, so two threads asking at once cannot create it twice. It is not recursive and serves
// both methods, so code that runs under it must not ask for either model again on the same thread.
QMutex globalModelMutex;
} // namespace

// Facade: calculation

QList<Component *> PackageManagerCore::componentsMarkedForInstallation() const
{
    QList<Component *> result;
    const QList<Component *> candidates = components(Root | Descendants);
    for (Component *component : candidates) {
        // An updater run takes just the components whose update was requested. In the other modes
        // an installed component stays marked until its removal is requested, so the solver sees
        // what is kept together with what is new.
        if (isUpdater()) {
            if (component->updateRequested())
                result.append(component);
        } else if (component->isSelectedForInstallation()
                   || (component->isInstalled() && !component->uninstallationRequested())) {
            result.append(component);
        }
    }
    return result;
}

// Solves from scratch and leaves the result in the installer calculator, where
// orderedComponentsToInstall(), the error text and the reasons are read from. The method is const
// for its callers but replaces the calculator, hence the const_cast.
bool PackageManagerCore::calculateComponentsToInstall() const
{
    Q_D(const PackageManagerCore);
    auto *engine = const_cast<PackageManagerCorePrivate *>(d);
    emit aboutCalculateComponentsToInstall();
    engine->clearInstallerCalculator();
    const bool result = engine->installerCalculator()->solve(componentsMarkedForInstallation());
    // Done even when solve() failed, so the install actions always reflect the calculator as it
    // now stands.
    engine->updateComponentInstallActions();
    emit finishedCalculateComponentsToInstall();
    return result;
}

// Has to run after calculateComponentsToInstall(), because the resolved installs decide which
// replaced components go and which requested removals are dropped.
bool PackageManagerCore::calculateComponentsToUninstall() const
{
    Q_D(const PackageManagerCore);
    auto *engine = const_cast<PackageManagerCorePrivate *>(d);
    emit aboutCalculateComponentsToUninstall();
    engine->clearUninstallerCalculator();
    const QList<Component *> installing = engine->installerCalculator()->resolvedComponents();
    const QSet<Component *> installingSet(installing.cbegin(), installing.cend());
    UninstallerCalculator *calculator = engine->uninstallerCalculator();
    QList<Component *> removals;
    const QList<Component *> replacements = components(Replacements);
    // The key is the name of the replaced component; the pair holds the new component first and
    // the replaced one second. With "old" mapped to (new, old), "old" is removed with the reason
    // "replaced by new" only if "new" is among the resolved installs; otherwise it is left alone.
    const QHash<QString, QPair<Component *, Component *>> &toReplace = engine->componentsToReplace();
    for (Component *component : replacements) {
        const auto entry = toReplace.constFind(component->name());
        if (entry == toReplace.constEnd() || !installingSet.contains(entry->first))
            continue;
        calculator->insertResolution(component, CalculatorBase::ReplacedBy, entry->first->name());
        removals.append(entry->second);
    }
    const QList<Component *> all = components(AllNoReplacements);
    for (Component *component : all) {
        // An install wins over a removal: a component that the user wants gone but that the
        // install calculation resolved is not handed to the uninstaller calculator.
        if (component->uninstallationRequested() && !installingSet.contains(component))
            removals.append(component);
    }
    const bool result = calculator->solve(removals);
    engine->updateComponentInstallActions();
    emit finishedCalculateComponentsToUninstall();
    return result;
}

// Runs both calculations in their required order and stops at the first that fails. False means
// that the matching error text can be read from componentsToInstallError() or
// componentsToUninstallError().
bool PackageManagerCore::recalculateAllComponents()
{
    Q_D(PackageManagerCore);
    d->clearInstallerCalculator();
    // calculateComponentsToInstall() clears only its own calculator, yet the install actions it
    // sets at its end are read from both. Without this line an earlier uninstall result would mark
    // removals that no longer hold.
    d->clearUninstallerCalculator();
    if (!calculateComponentsToInstall())
        return false;
    if (!isInstaller() && !calculateComponentsToUninstall())
        return false;
    const QList<Component *> roots = components(Root);
    // Comes after both passes have set the install actions; when a pass fails, the sizes are not
    // updated here.
    for (Component *component : roots)
        component->updateUncompressedSize();
    return true;
}

void PackageManagerCore::componentsToInstallNeedsRecalculation()
{
    recalculateAllComponents();
}

// Nothing to reset here, since each calculation discards its old calculator before it solves.
void PackageManagerCore::clearComponentsToInstallCalculated() { }

// Returns what the last solve() left and calculates nothing. After clearInstallerCalculator() the
// getter makes a new calculator on which solve() has not run, so a calculation must come first.
QList<Component *> PackageManagerCore::orderedComponentsToInstall() const
{
    return d_func()->installerCalculator()->resolvedComponents();
}

QList<Component *> PackageManagerCore::componentsToUninstall() const
{
    return d_func()->uninstallerCalculator()->resolvedComponents();
}

QString PackageManagerCore::componentsToInstallError() const
{
    return d_func()->installerCalculator()->error();
}

QString PackageManagerCore::componentsToUninstallError() const
{
    return d_func()->uninstallerCalculator()->error();
}

QString PackageManagerCore::installReason(Component *component) const
{
    return d_func()->installerCalculator()->resolutionText(component);
}

QString PackageManagerCore::uninstallReason(Component *component) const
{
    return d_func()->uninstallerCalculator()->resolutionText(component);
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
    const_cast<PackageManagerCorePrivate *>(d_func())->createLocalDependencyHash(component, dependencies);
}

void PackageManagerCore::createAutoDependencyHash(const QString &component, const QString &oldDependencies,
                                                  const QString &newDependencies) const
{
    const_cast<PackageManagerCorePrivate *>(d_func())->createAutoDependencyHash(component, oldDependencies,
                                                                                newDependencies);
}

// Makes a new model at each call and keeps no reference to it; the two methods below add the
// caching and the connections.
ComponentModel *PackageManagerCore::componentModel(PackageManagerCore *core, const QString &objectName) const
{
    auto *model = new ComponentModel(6, core);
    model->setObjectName(objectName);
    // The array, the column count passed to the constructor and the loop bound must stay at the
    // same number. The strings are only marked here and are looked up below under the same
    // context, "Ombrix::ComponentModel"; a different context there would leave them untranslated.
    static const char *const headers[] = {QT_TRANSLATE_NOOP("Ombrix::ComponentModel", "Component Name"),
                                          QT_TRANSLATE_NOOP("Ombrix::ComponentModel", "Action"),
                                          QT_TRANSLATE_NOOP("Ombrix::ComponentModel", "Installed Version"),
                                          QT_TRANSLATE_NOOP("Ombrix::ComponentModel", "New Version"),
                                          QT_TRANSLATE_NOOP("Ombrix::ComponentModel", "Release Date"),
                                          QT_TRANSLATE_NOOP("Ombrix::ComponentModel", "Size")};
    for (int column = 0; column < 6; ++column) {
        model->setHeaderData(column, Qt::Horizontal,
                             QCoreApplication::translate("Ombrix::ComponentModel", headers[column]));
    }
    return model;
}

// Creates the model on first use and returns the same one afterwards. From then on it follows the
// tree through two signals: one empties it, the other hands it the new roots.
ComponentModel *PackageManagerCore::defaultComponentModel() const
{
    Q_D(const PackageManagerCore);
    QMutexLocker lock(&globalModelMutex);
    if (!d->m_defaultModel) {
        ComponentModel *model
            = componentModel(const_cast<PackageManagerCore *>(this), QStringLiteral("AllComponentsModel"));
        d->m_defaultModel = model;
        // The direct connection makes sure that the model is already empty when the emitter goes
        // on, even if it emits from another thread. A queued reset could leave the model showing
        // components that have been deleted meanwhile.
        connect(
            this, &PackageManagerCore::startAllComponentsReset, model, [model] { model->reset(); },
            Qt::DirectConnection);
        connect(this, &PackageManagerCore::finishAllComponentsReset, model,
                [model](const QList<Component *> &roots) { model->reset(roots); });
        // A model asked for after the tree was built shows that tree at once.
        if (!d->m_rootComponents.isEmpty())
            model->reset(d->m_rootComponents);
    }
    return d->m_defaultModel;
}

// Follows the same scheme as defaultComponentModel() with its own signals and root list, so a
// reset of one tree does not touch the other model.
ComponentModel *PackageManagerCore::updaterComponentModel() const
{
    Q_D(const PackageManagerCore);
    QMutexLocker lock(&globalModelMutex);
    if (!d->m_updaterModel) {
        ComponentModel *model = componentModel(const_cast<PackageManagerCore *>(this),
                                               QStringLiteral("UpdaterComponentsModel"));
        d->m_updaterModel = model;
        connect(
            this, &PackageManagerCore::startUpdaterComponentsReset, model, [model] { model->reset(); },
            Qt::DirectConnection);
        connect(this, &PackageManagerCore::finishUpdaterComponentsReset, model,
                [model](const QList<Component *> &roots) { model->reset(roots); });
        // A model asked for after the tree was built shows that tree at once.
        if (!d->m_updaterComponents.isEmpty())
            model->reset(d->m_updaterComponents);
    }
    return d->m_updaterModel;
}

// Gives 0 for a null component, for one whose action is not Install and for a value that is no
// plain number: "1048576" counts as 1048576, "1 MB" as 0. The install actions must therefore be
// current before sizes are summed.
quint64 PackageManagerCore::size(Component *component, const QString &key) const
{
    if (!component || component->installAction() != ComponentModelHelper::Install)
        return 0;
    bool ok = false;
    const quint64 value = component->value(key).toULongLong(&ok);
    return ok ? value : 0;
}

quint64 PackageManagerCore::requiredDiskSpace() const
{
    // An offline generator packs the archives instead of unpacking them, so its need is measured
    // by the compressed size.
    const QString key = isOfflineGenerator() ? ComponentKey::CompressedSize : ComponentKey::UncompressedSize;
    quint64 result = 0;
    const QList<Component *> installs = orderedComponentsToInstall();
    for (Component *component : installs)
        result += size(component, key);
    return result;
}

quint64 PackageManagerCore::requiredTemporaryDiskSpace() const
{
    quint64 result = 0;
    const QList<Component *> installs = orderedComponentsToInstall();
    for (Component *component : installs) {
        // Only components with a repository URL count, as their archives have to be downloaded
        // first. With 10 bytes from a repository and 20 bytes without a URL, the result is 10.
        if (!component->repositoryUrl().isEmpty())
            result += size(component, ComponentKey::CompressedSize);
    }
    return result;
}

// Facade: licenses

void PackageManagerCore::addLicenseItem(const QHash<QString, QVariantMap> &licenses)
{
    Q_D(PackageManagerCore);
    for (auto it = licenses.cbegin(); it != licenses.cend(); ++it) {
        // The first entry under a name stays; a later component that brings a license of the same
        // name does not replace its text or priority.
        if (!d->m_licenseItems.contains(it.key()))
            d->m_licenseItems.insert(it.key(), it.value());
    }
}

// Groups the licenses by their priority text, then by name. A license without a priority falls
// under the empty string.
QHash<QString, QMap<QString, QString>> PackageManagerCore::sortedLicenses()
{
    Q_D(PackageManagerCore);
    QHash<QString, QMap<QString, QString>> priorityHash;
    for (auto it = d->m_licenseItems.cbegin(); it != d->m_licenseItems.cend(); ++it) {
        const QString priority = it.value().value(QStringLiteral("priority")).toString();
        priorityHash[priority].insert(it.key(), it.value().value(QStringLiteral("content")).toString());
    }
    return priorityHash;
}

QList<QPair<QString, QString>> PackageManagerCore::orderedLicenses()
{
    const QHash<QString, QMap<QString, QString>> licenses = sortedLicenses();
    QStringList priorities = licenses.keys();
    std::sort(priorities.begin(), priorities.end());
    QList<QPair<QString, QString>> result;
    // Priorities are sorted as text and walked backwards, so "2" comes out before "1".
    for (auto priority = priorities.crbegin(); priority != priorities.crend(); ++priority) {
        const QMap<QString, QString> byName = licenses.value(*priority);
        QStringList names = byName.keys();
        // The map's own order puts capitals first, "Zlib" before "apache"; sorting again without
        // regard to case gives "apache", "Zlib".
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString &name : qAsConst(names))
            result.append(qMakePair(name, byName.value(name)));
    }
    return result;
}

void PackageManagerCore::clearLicenses()
{
    d_func()->m_licenseItems.clear();
}

bool PackageManagerCore::loadComponentScripts(const QList<Component *> &components, bool loadPostLoadScript)
{
    return d_func()->loadComponentScripts(components, loadPostLoadScript);
}

bool PackageManagerCore::listAvailablePackages(const QString &regexp, const QHash<QString, QString> &filters)
{
    Q_D(PackageManagerCore);
    setPackageViewer();
    qCDebug(lcInstallerInstallLog) << "Searching packages with regular expression:" << regexp;
    // Fetched before the packages are loaded, so that the model is connected when the tree is
    // built and can be asked for tree names below.
    ComponentModel *model = defaultComponentModel();
    d->fetchMetaInformationFromRepositories(Regular);
    d->addUpdateResourcesFromRepositories(false);
    const QList<ZelUpdater::Update *> packages = d->remotePackages();
    // The tree is built with an empty map of local packages; the installed ones are read
    // separately for the printout at the end.
    if (!fetchAllPackages(packages, QMap<QString, ZelUpdater::LocalPackage>())) {
        qCWarning(lcInstallerInstallLog) << "There was a problem with loading the package data.";
        return false;
    }
    const QRegularExpression expression(regexp, QRegularExpression::CaseInsensitiveOption);
    QList<ZelUpdater::Update *> matching;
    for (ZelUpdater::Update *package : packages) {
        const QString name = package->data(ComponentKey::Name).toString();
        Component *component = componentByName(checkableName(name));
        // An invalid expression matches nothing and so ends in "No matching packages found", while
        // an empty one matches each name. The match is not anchored: "tool" also finds "my.tools".
        if (!component || !model->indexFromComponentName(component->treeName()).isValid()
            || !expression.isValid() || !expression.match(name).hasMatch()) {
            continue;
        }
        // All filters have to match. Each key names a component value and each expression is
        // searched in it; an empty value or an invalid expression rules the package out. With no
        // filters the name match alone decides.
        bool passes = true;
        for (auto it = filters.cbegin(); passes && it != filters.cend(); ++it) {
            const QString value = component->value(it.key());
            const QRegularExpression filter(it.value(), QRegularExpression::CaseInsensitiveOption);
            passes = !value.isEmpty() && filter.isValid() && filter.match(value).hasMatch();
        }
        if (passes)
            matching.append(package);
    }
    if (matching.isEmpty()) {
        qCInfo(lcInstallerInstallLog) << "No matching packages found.";
        return false;
    }
    LoggingHandler::instance().printPackageInformation(matching, localInstalledPackages());
    return true;
}

PackageManagerCore::Status PackageManagerCore::clearLocalCacheSilently()
{
    return status();
}

// Engine: tree building and selection state

void PackageManagerCorePrivate::clearAllComponentLists()
{
    // The doomed components are gathered first and the lists emptied before the deletion, so that
    // no member list holds a dangling pointer while destructors run. Only the roots and the
    // replaced components are deleted directly; the other lists are just emptied.
    QList<Component *> doomed = m_rootComponents;
    doomed.append(m_deletedReplacedComponents);
    m_rootComponents.clear();
    m_rootDependencyReplacements.clear();
    m_deletedReplacedComponents.clear();
    m_componentsToReplaceAllMode.clear();
    m_foundEssentialUpdate = false;
    qDeleteAll(doomed);
    cleanUpComponentEnvironment();
}

void PackageManagerCorePrivate::clearUpdaterComponentLists()
{
    // A set, because a component may stand in more than one of the lists and must be deleted only
    // once.
    QSet<Component *> doomed(m_updaterComponents.cbegin(), m_updaterComponents.cend());
    doomed.unite(QSet<Component *>(m_updaterComponentsDeps.cbegin(), m_updaterComponentsDeps.cend()));
    for (const auto &pair : qAsConst(m_componentsToReplaceUpdaterMode)) {
        // Only the replaced component of each pair is added here. One that is already in the set
        // is merely reported, as it will be deleted anyway.
        if (doomed.contains(pair.second))
            qCWarning(lcDeveloperBuild) << "a replacement was already in the list - is that correct?";
        else
            doomed.insert(pair.second);
    }
    m_updaterComponents.clear();
    m_updaterComponentsDeps.clear();
    m_updaterDependencyReplacements.clear();
    m_componentsToReplaceUpdaterMode.clear();
    m_foundEssentialUpdate = false;
    qDeleteAll(doomed);
    cleanUpComponentEnvironment();
}

// Drops what was derived from the components just deleted: name lookups, dependency hashes, the
// script engine and both calculators. Both clearing methods call it last.
void PackageManagerCorePrivate::cleanUpComponentEnvironment()
{
    m_componentReplaces.clear();
    m_autoDependencyComponentHash.clear();
    m_localDependencyComponentHash.clear();
    m_localVirtualComponents.clear();
    clearNameCache();
    // In the other modes the handler keeps its contents when the tree is cleared.
    if (isPackageManager() || isUpdater())
        BinaryFormatEngineHandler::instance()->clear();
    delete m_componentScriptEngine;
    m_componentScriptEngine = nullptr;
    // Calculators keep pointers to resolved components, which are gone by now. The next getter
    // call builds a new one from the current hashes.
    clearInstallerCalculator();
    clearUninstallerCalculator();
}

// Applies marks that were noted by component name before the component could be looked up, so it
// needs a built tree. Each entry holds the error code and its message.
void PackageManagerCorePrivate::commitPendingUnstableComponents()
{
    Q_Q(PackageManagerCore);
    for (auto it = m_pendingUnstableComponents.cbegin(); it != m_pendingUnstableComponents.cend(); ++it) {
        Component *component = q->componentByName(PackageManagerCore::checkableName(it.key()));
        if (!component) {
            qCWarning(lcInstallerInstallLog)
                << "Failure while marking component unstable. No such component exists:" << it.key();
            continue;
        }
        component->setUnstable(Component::UnstableError(it.value().first.toInt()), it.value().second);
    }
    // Entries whose component was not found are dropped too, so they are not tried again later.
    m_pendingUnstableComponents.clear();
}

// Links the given components into a tree, sets their first check states and proves that all their
// dependencies can be resolved together. It returns false on cancel, failure or an unsolvable set;
// the last two are shown to the user where they arise here.
bool PackageManagerCorePrivate::buildComponentTree(QHash<QString, Component *> &components, bool loadScript)
{
    Q_Q(PackageManagerCore);
    if (statusCanceledOrFailed())
        return false;
    try {
        for (auto it = components.cbegin(); it != components.cend(); ++it) {
            QString id = it.key();
            Component *component = it.value();
            // Cuts the identifier at its last dot until an existing ancestor takes the component.
            // "a.b.c" tries "a.b", then "a"; if neither is in the hash, the identifier runs empty
            // and the component becomes a root in the next loop.
            while (!id.isEmpty() && !component->parentComponent()) {
                const int dot = id.lastIndexOf(QLatin1Char('.'));
                id = dot < 0 ? QString() : id.left(dot);
                if (Component *parent = components.value(id))
                    parent->appendComponent(component);
            }
        }
        for (Component *component : qAsConst(components)) {
            if (!component->parentComponent())
                q->appendRootComponent(component);
        }
        if (loadScript && !loadComponentScripts(components, false))
            return false;
        for (Component *component : qAsConst(components)) {
            // A default component starts checked only in an installer; otherwise it is the
            // installed state that checks it. Of the tristate components, only virtual ones that
            // are installed are checked here.
            if (component->isCheckable() && !component->isTristate()) {
                if (component->isDefault() && isInstaller())
                    component->setCheckState(Qt::Checked);
                else if (component->isInstalled())
                    component->setCheckState(Qt::Checked);
            } else if (component->isVirtual() && component->isInstalled() && component->isTristate()) {
                component->setCheckState(Qt::Checked);
            }
        }
        Component::sortBySortingPriority(m_rootComponents);

        // A trial run follows: everything is checked and solved at once, so that a missing
        // dependency shows up now and not when the user happens to select the component. The real
        // check states must be stored first, as the loop below overwrites them.
        storeCheckState();
        for (Component *component : qAsConst(components))
            component->setCheckState(Qt::Checked);
        clearInstallerCalculator();
        InstallerCalculator *calculator = installerCalculator();
        if (!calculator->solve(components.values())) {
            setStatus(PackageManagerCore::Failure, calculator->error());
            MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(), QStringLiteral("Error"),
                                        PackageManagerCore::tr("Unresolved dependencies"),
                                        calculator->error());
            return false;
        }
        // The calculator still holds the trial result with all components, so
        // orderedComponentsToInstall() is meaningless until calculateComponentsToInstall() has
        // replaced it.
        restoreCheckState();
        if (LoggingHandler::instance().verboseLevel() == LoggingHandler::Detailed) {
            for (Component *component : qAsConst(components)) {
                const QStringList warnings = ComponentChecker::checkComponent(component);
                for (const QString &warning : warnings)
                    qCWarning(lcDeveloperBuild).noquote() << warning;
            }
        }
        return true;
    } catch (const Error &error) {
        // Takes down the half-built tree. The caller's hash can then hold pointers to deleted
        // components and must not be used after this failure.
        clearAllComponentLists();
        setStatus(PackageManagerCore::Failure, error.messageText());
        MessageBoxHandler::critical(MessageBoxHandler::currentBestSuitParent(), QStringLiteral("Error"),
                                    PackageManagerCore::tr("Error"), error.messageText());
        return false;
    }
}

bool PackageManagerCorePrivate::loadComponentScripts(const QList<Component *> &components,
                                                     bool loadPostLoadScript)
{
    Q_Q(PackageManagerCore);
    emit q->metaJobInfoMessage(PackageManagerCore::tr("Loading component scripts..."));
    int loaded = 0;
    for (Component *component : components) {
        // Asked before each script because processEvents() below lets a cancel come in between two
        // of them. Scripts that were already loaded stay loaded.
        if (statusCanceledOrFailed())
            return false;
        component->loadComponentScript(loadPostLoadScript);
        ++loaded;
        // Adding 0.5 before floor() rounds to the nearest percent: with three components the steps
        // are 33, 67 and 100. An empty list never gets here, so there is no division by zero.
        emit q->metaJobProgress(int(std::floor(loaded * 100.0 / components.size() + 0.5)));
        QCoreApplication::processEvents();
    }
    return true;
}

bool PackageManagerCorePrivate::loadComponentScripts(const QHash<QString, Component *> &components,
                                                     bool loadPostLoadScript)
{
    // values() comes in hash order, so scripts loaded this way must not count on one another's
    // order.
    return loadComponentScripts(components.values(), loadPostLoadScript);
}

// Changes the state through the model, as a click in the view would, and not on the component
// directly. An unknown name is logged; a component that the current model does not show is passed
// over silently.
void PackageManagerCorePrivate::setComponentSelection(const QString &id, Qt::CheckState state)
{
    Q_Q(PackageManagerCore);
    ComponentModel *model = isUpdater() ? q->updaterComponentModel() : q->defaultComponentModel();
    Component *component = q->componentByName(id);
    if (!component) {
        qCWarning(lcInstallerInstallLog).noquote()
            << "Unable to set selection for:" << QLatin1Char('"') + id + QLatin1Char('"')
            << ". Component not found.";
        return;
    }
    const QModelIndex index = model->indexFromComponentName(component->treeName());
    if (index.isValid())
        model->setData(index, int(state), Qt::CheckStateRole);
}

// The snapshot is keyed by component pointer, so it must be restored before any of these
// components is deleted. A second call replaces the first snapshot.
void PackageManagerCorePrivate::storeCheckState()
{
    Q_Q(PackageManagerCore);
    m_coreCheckedHash.clear();
    const QList<Component *> all = q->components(PackageManagerCore::AllNoReplacements);
    for (Component *component : all)
        m_coreCheckedHash.insert(component, component->checkState());
}

// Works once per snapshot: the hash is emptied at the end, and a call without a snapshot changes
// nothing.
void PackageManagerCorePrivate::restoreCheckState()
{
    if (m_coreCheckedHash.isEmpty())
        return;
    for (auto it = m_coreCheckedHash.cbegin(); it != m_coreCheckedHash.cend(); ++it) {
        Component *component = it.key();
        component->setCheckState(it.value());
        // An unstable component that is not installed ends up unchecked even if it was checked
        // when the states were stored; an installed one keeps its state.
        if (component->isUnstable() && !component->isInstalled())
            component->setCheckState(Qt::Unchecked);
    }
    m_coreCheckedHash.clear();
}

InstallerCalculator *PackageManagerCorePrivate::installerCalculator() const
{
    if (!m_installerCalculator)
        m_installerCalculator = new InstallerCalculator(q_ptr, m_autoDependencyComponentHash);
    return m_installerCalculator;
}

UninstallerCalculator *PackageManagerCorePrivate::uninstallerCalculator() const
{
    if (!m_uninstallerCalculator) {
        auto *self = const_cast<PackageManagerCorePrivate *>(this);
        // The returned packages are not used. The call stands before the constructor so that
        // whatever it loads into the hashes passed there is in place.
        self->localInstalledPackages();
        m_uninstallerCalculator = new UninstallerCalculator(
            q_ptr, m_autoDependencyComponentHash, m_localDependencyComponentHash, m_localVirtualComponents);
    }
    return m_uninstallerCalculator;
}

// Any calculator pointer taken earlier is dead after this. Setting the member to null is what
// makes the getter build a new calculator.
void PackageManagerCorePrivate::clearInstallerCalculator()
{
    delete m_installerCalculator;
    m_installerCalculator = nullptr;
}

void PackageManagerCorePrivate::clearUninstallerCalculator()
{
    delete m_uninstallerCalculator;
    m_uninstallerCalculator = nullptr;
}

// Later steps overwrite earlier ones: first each component keeps its present state, then removals
// are marked, then installs. A component found in both results, such as one that is reinstalled,
// therefore ends as Install.
void PackageManagerCorePrivate::updateComponentInstallActions()
{
    Q_Q(PackageManagerCore);
    const QList<Component *> all = q->components(PackageManagerCore::All);
    for (Component *component : all) {
        component->setInstallAction(component->isInstalled() ? ComponentModelHelper::KeepInstalled
                                                             : ComponentModelHelper::KeepUninstalled);
    }
    const QList<Component *> removals = uninstallerCalculator()->resolvedComponents();
    for (Component *component : removals)
        component->setInstallAction(ComponentModelHelper::Uninstall);
    const QList<Component *> installs = installerCalculator()->resolvedComponents();
    for (Component *component : installs)
        component->setInstallAction(ComponentModelHelper::Install);
}

bool PackageManagerCorePrivate::packageNeedsUpdate(const ZelUpdater::LocalPackage &localPackage,
                                                   const ZelUpdater::Update &update)
{
    const QString contentSha1 = update.data(ComponentKey::ContentSha1).toString();
    // When the repository gives a content checksum, it alone decides: a different one means an
    // update even at the same or a lower version. Versions are compared only without a checksum,
    // so 1.2.0 against an installed 1.1.0 gives true and equal versions give false.
    if (!contentSha1.isEmpty())
        return contentSha1 != localPackage.contentSha1;
    return ZelUpdater::compareVersion(update.data(ComponentKey::Version).toString(), localPackage.version)
        > 0;
}

// The hash depends on the mode at the time of the call, so it must be filled and read in the same
// mode. Callers get a reference and can change it.
QHash<QString, QPair<Component *, Component *>> &PackageManagerCorePrivate::componentsToReplace()
{
    return isUpdater() ? m_componentsToReplaceUpdaterMode : m_componentsToReplaceAllMode;
}

QList<Component *> &PackageManagerCorePrivate::replacementDependencyComponents()
{
    return isUpdater() ? m_updaterDependencyReplacements : m_rootDependencyReplacements;
}

QHash<QString, QStringList> &PackageManagerCorePrivate::componentReplaces()
{
    return m_componentReplaces;
}

// Builds the reverse lookup, from a dependency to the components that need it. Component "c" with
// dependencies "a,b" is added under "a" and under "b"; repeated calls add no duplicates.
void PackageManagerCorePrivate::createLocalDependencyHash(const QString &component,
                                                          const QString &dependencies)
{
    const QStringList entries = dependencies.split(commaRegExp(), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        QStringList &names = m_localDependencyComponentHash[entry];
        if (!names.contains(component))
            names.append(component);
    }
}

// Moves a component from its old automatic dependencies to its new ones. For "x" going from "a,b"
// to "b,c", "x" is taken out of "a" and "b" and then added to "b" and "c".
void PackageManagerCorePrivate::createAutoDependencyHash(const QString &component,
                                                         const QString &oldDependencies,
                                                         const QString &newDependencies)
{
    const QStringList oldEntries = oldDependencies.split(commaRegExp(), Qt::SkipEmptyParts);
    for (const QString &entry : oldEntries) {
        auto it = m_autoDependencyComponentHash.find(entry);
        if (it == m_autoDependencyComponentHash.end())
            continue;
        it->removeAll(component);
        // A dependency that no component waits for any longer loses its key, so the hash holds no
        // empty lists from removals.
        if (it->isEmpty())
            m_autoDependencyComponentHash.erase(it);
    }
    const QStringList newEntries = newDependencies.split(commaRegExp(), Qt::SkipEmptyParts);
    for (const QString &entry : newEntries) {
        QStringList &names = m_autoDependencyComponentHash[entry];
        if (!names.contains(component))
            names.append(component);
    }
}

} // namespace Ombrix
