// The uninstall road: undo every stored operation, delete the maintenance tool with its files and,
// when configured, the target directory; and the headless remove and purge commands.

#include "component.h"
#include "componentmodel.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "interruptionpoint.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "purgejournal.h"
#include "scopedadminrights.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

namespace Ombrix {

// Takes a whole installation away again, or only the components named on the command line. For a
// whole removal, runUninstaller() hands uninstallationBody() to the road runner, which undoes the
// stored operations in reverse, then empties the target directory if that is wanted, deletes the
// maintenance tool and finally removes the directory itself. The forceremoval flags on the
// operations are the shared state: they are cleared before the undo starts, so that no undo takes
// a protected directory or the running tool with it. The two silent commands at the end report
// through the core's status.
bool PackageManagerCorePrivate::isProtectedDirectory(const QString &path)
{
    // Matched as exact paths, not as prefixes: "/opt" is protected, "/opt/app" is not.
    static const QStringList systemDirectories
        = {QStringLiteral("/"),       QStringLiteral("/usr"),     QStringLiteral("/opt"),
           QStringLiteral("/etc"),    QStringLiteral("/var"),     QStringLiteral("/home"),
           QStringLiteral("/srv"),    QStringLiteral("/boot"),    QStringLiteral("/root"),
           QStringLiteral("/tmp"),    QStringLiteral("/bin"),     QStringLiteral("/sbin"),
           QStringLiteral("/lib"),    QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"),
           QStringLiteral("/usr/lib")};
    // An empty path counts as unprotected, so callers that delete must test for it themselves.
    if (path.isEmpty())
        return false;
    // Cleaning makes spellings comparable: "/usr/" and "/opt/../usr" both become "/usr". The
    // canonical form also resolves links, so a link "/data" that points to "/usr" is caught by the
    // second candidate although the first does not match.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    const QString home = QDir::cleanPath(QDir::homePath());
    for (const QString &candidate : {absolute, canonical}) {
        // The canonical path is empty when nothing exists at that path; the cleaned absolute one
        // still decides.
        if (candidate.isEmpty())
            continue;
        if (candidate == home || systemDirectories.contains(candidate))
            return true;
        // The home directory may itself be reached through a link; a path given in its resolved
        // form would match only here.
        const QString canonicalHome = QFileInfo(home).canonicalFilePath();
        if (!canonicalHome.isEmpty() && candidate == canonicalHome)
            return true;
    }
    return false;
}

// A forced removal of a protected directory would take everything in it; there only the
// recorded paths go, so the directory is removed only when it ends up empty.
void PackageManagerCorePrivate::keepProtectedDirectories(const QList<Operation *> &operations)
{
    for (Operation *operation : operations) {
        if (operation->name() != QLatin1String("Mkdir")
            || !operation->value(QStringLiteral("forceremoval")).toBool()) {
            continue;
        }
        // An operation without arguments yields an empty string here, which is not protected, so
        // its flag stays.
        if (isProtectedDirectory(operation->arguments().value(0))) {
            qCWarning(lcInstallerInstallLog())
                << "Not removing the directory" << operation->arguments().value(0) << "as a whole.";
            operation->setValue(QStringLiteral("forceremoval"), false);
        }
    }
}

bool PackageManagerCorePrivate::runUninstaller()
{
    Road road {&PackageManagerCorePrivate::uninstallationStarted,
               &PackageManagerCorePrivate::uninstallationFinished,
               QT_TR_NOOP("Removal completed successfully."), QT_TR_NOOP("Removal aborted.")};
    road.announceFirst = true;
    road.reserveProgress = false;
    road.rollBack = false;
    road.warnOnFailure = true;
    road.committedAtStart = true;
    return runRoad(road, [this] { uninstallationBody(); });
}

void PackageManagerCorePrivate::uninstallationBody()
{
    // Must precede the test of the admin flags below: once the road holds rights,
    // authorizationWish stays false and the later steps do not ask again.
    if (!directoryWritable(targetDir()))
        roadRights().gain();

    QList<Operation *> undoOperations = storedOperations();
    // Later operations may build on earlier ones, for example files put into a directory made
    // before them, so the last stored is undone first.
    std::reverse(undoOperations.begin(), undoOperations.end());

    const bool authorizationWish = !roadHoldsRights()
        && std::any_of(undoOperations.cbegin(), undoOperations.cend(),
                       [](Operation *op) { return op->value(QStringLiteral("admin")).toBool(); });
    authorizeAheadIf(authorizationWish);

    // Both calls edit the flags that the undo reads, so they come before it. Their order counts
    // too: for a forced Mkdir of a target "/opt", the first clears the flag, the second then finds
    // nothing forced, and removeTarget depends on RemoveTargetDir alone.
    keepProtectedDirectories(undoOperations);
    const bool targetForced = keepTargetDirectoryForTool(undoOperations);
    const int progressCount = countProgressOperations(undoOperations);
    // Each counted operation gets an equal share, 0.125 for eight of them; the fallback to 1.0
    // avoids a division by zero when none is counted.
    runUndoOperations(undoOperations, progressCount > 0 ? 1.0 / progressCount : 1.0, false);

    // The tool and its data go last: a removal cut short leaves a tool that can finish it.
    const bool removeTarget = targetForced || valueIsTrue(q_ptr->value(QStringLiteral("RemoveTargetDir")));
    if (removeTarget)
        removeTargetDirectoryContents(authorizationWish);
    deleteMaintenanceTool(removeTarget);
    if (removeTarget)
        removeTargetDirectory(authorizationWish);

    m_needToWriteMaintenanceTool = false;
    setStatus(PackageManagerCore::Success);
}

// The forced removal of the target directory would take the maintenance tool with it in listing
// order; the directory goes after the tool instead. True when an operation asked for it.
bool PackageManagerCorePrivate::keepTargetDirectoryForTool(const QList<Operation *> &operations)
{
    const QString target = QDir::cleanPath(QFileInfo(targetDir()).absoluteFilePath());
    bool forced = false;
    for (Operation *operation : operations) {
        if (operation->name() != QLatin1String("Mkdir")
            || !operation->value(QStringLiteral("forceremoval")).toBool()
            || QDir::cleanPath(QFileInfo(operation->arguments().value(0)).absoluteFilePath()) != target) {
            continue;
        }
        operation->setValue(QStringLiteral("forceremoval"), false);
        // The loop goes on after a match, since a second Mkdir of the same directory would
        // otherwise keep its flag and take the tool along.
        forced = true;
    }
    return forced;
}

// Removes everything in the target directory but the maintenance tool and its data.
void PackageManagerCorePrivate::removeTargetDirectoryContents(bool authorizationWish)
{
    const QString target = targetDir();
    // The empty test is needed because a QDir made from an empty path stands for the current
    // working directory, whose entries would then be deleted.
    if (target.isEmpty() || isProtectedDirectory(target))
        return;
    if (authorizationWish)
        roadRights().gain();
    // Made absolute because the kept names are compared as strings with the absolute paths of the
    // entries.
    const QString binary = QFileInfo(installerBinaryPath()).absoluteFilePath();
    const QStringList kept = toolFiles().writtenFiles() << binary << MaintenanceToolFiles::lock(binary);
    removeDirectoryEntries(QDir(target), QSet<QString>(kept.cbegin(), kept.cend()));
}

// Compares only the direct entries of the directory with keep; a kept path deeper down does not
// hold back the subdirectory around it.
void PackageManagerCorePrivate::removeDirectoryEntries(const QDir &directory, const QSet<QString> &keep)
{
    // Hidden and System bring in dot files and, on Unix, broken links, which would otherwise be
    // left behind. Without NoDotAndDotDot the parent directory would be listed and removed as
    // well.
    const QFileInfoList entries
        = directory.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (keep.contains(entry.absoluteFilePath()))
            continue;
        // isDir() is also true for a link to a directory. Such a link is removed as a file, so
        // that what it points to outside the target stays.
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryThreaded(entry.absoluteFilePath(), true);
        else
            QFile::remove(entry.absoluteFilePath());
    }
}

void PackageManagerCorePrivate::removeTargetDirectory(bool authorizationWish)
{
    const QString target = targetDir();
    if (target.isEmpty())
        return;
    // Tested again here because RemoveTargetDir can ask for the removal even when no operation was
    // forced.
    if (isProtectedDirectory(target)) {
        qCWarning(lcInstallerInstallLog())
            << "Not removing the directory" << target << "as a whole; only the installed files were removed.";
        return;
    }
    if (authorizationWish)
        roadRights().gain();
    removeDirectoryThreaded(target, true);
    qCDebug(lcInstallerInstallLog()) << "Complete uninstallation was chosen.";
}

void PackageManagerCorePrivate::deleteMaintenanceTool(bool removeTarget)
{
    const QDir target(targetDir());
    const QString binary = installerBinaryPath();
    // A relative log name lands in the target directory; filePath() returns an absolute one
    // unchanged.
    const QString log
        = target.filePath(q_ptr->value(QStringLiteral("LogFileName"), QStringLiteral("InstallationLog.txt")));
    // The record first and the tool last: what is left can always be removed by what is left.
    const QStringList files = QStringList {log} + toolFiles().filesBesideTool();
    // Once the data file is gone the tool no longer starts as itself: the journal lets it finish.
    const bool targetIsToolDirectory
        = QDir::cleanPath(target.absolutePath()) == QFileInfo(binary).absolutePath();
    try {
        // Written before the first file is deleted, as it has to cover the deletions that follow.
        // The directory is passed as removable only if it is to go and the tool lies directly in
        // it: true for "/opt/app/tool" with target "/opt/app", false for "/opt/app/bin/tool". A
        // failed write is logged and the removal goes on.
        PurgeJournal::write(binary, files, removeTarget && targetIsToolDirectory);
    } catch (const Error &error) {
        qCWarning(lcInstallerInstallLog()).noquote() << error.messageText();
    }

    if (VerboseWriter *writer = VerboseWriter::instance())
        writer->setFileName(QString());
    for (const QString &file : files)
        QFile::remove(file);
    interruptionPoint("tool-data-removed");
    PurgeJournal::removeTool(binary, false);
}

// A component qualifies only if its whole subtree does: the first child that fails ends the check,
// and the warning logged names that child rather than the parent. An unknown name returns false
// without a warning.
bool PackageManagerCorePrivate::componentUninstallableFromCommandLine(const QString &componentName) const
{
    Component *component = q_ptr->componentByName(componentName);
    if (!component)
        return false;
    for (int i = 0; i < component->childCount(); ++i) {
        Component *child = component->childAt(i);
        if (child && !componentUninstallableFromCommandLine(child->name()))
            return false;
    }
    ComponentModel *model = q_ptr->defaultComponentModel();
    // Without a model the index is invalid, which also keeps the next condition from dereferencing
    // the null pointer.
    const QModelIndex index = model ? model->indexFromComponentName(component->treeName()) : QModelIndex();
    // A valid check state means the model offers a checkbox for the component, and unchecking it
    // is how the caller requests the removal.
    if (index.isValid() && model->data(index, Qt::CheckStateRole).isValid())
        return true;

    QString warning;
    // The refusal is already settled; these branches only choose its wording, and the first match
    // wins: a component both forced and virtual is reported as forced.
    if (component->forcedInstallation()) {
        warning = QLatin1String("Cannot uninstall ForcedInstallation component ") + component->name();
    } else if (!component->autoDependencies().isEmpty()) {
        warning = QLatin1String("Cannot uninstall component ") + componentName
            + QLatin1String(" because it is added as auto dependency to ")
            + component->autoDependencies().join(QLatin1Char(','));
    } else if (component->isVirtual() && !PackageManagerCore::virtualComponentsVisible()) {
        warning = QLatin1String("Cannot uninstall virtual component ") + componentName;
    } else {
        warning = QLatin1String("Cannot uninstall component ") + componentName;
    }
    qCWarning(lcInstallerInstallLog()).noquote().nospace() << warning;
    return false;
}

PackageManagerCore::Status PackageManagerCore::uninstallComponentsSilently(const QStringList &components)
{
    Q_D(PackageManagerCore);
    if (components.isEmpty()) {
        qCDebug(lcInstallerInstallLog()) << "No components selected for uninstallation.";
        return Canceled;
    }
    ComponentModel *model = defaultComponentModel();
    // Has to run before the names are looked up, as a name that is not in the tree is skipped as
    // not found.
    fetchLocalPackagesTree();

    int unchecked = 0;
    for (const QString &name : components) {
        Component *component = componentByName(name);
        if (!component) {
            qCWarning(lcInstallerInstallLog()).noquote().nospace()
                << "Cannot uninstall component " << name << ". Component not found in install tree.";
            continue;
        }
        if (!d->componentUninstallableFromCommandLine(component->name()))
            continue;
        // Valid at this point, because the check above has just found a check state under the same
        // tree name.
        const QModelIndex index = model->indexFromComponentName(component->treeName());
        model->setData(index, Qt::Unchecked, Qt::CheckStateRole);
        // Only compared with zero, so a name given twice does no harm. Of three names with one
        // unknown and one refused, the count is 1 and the run proceeds with the remaining one.
        ++unchecked;
    }
    if (unchecked == 0) {
        // Nothing named can be removed: the command failed, whatever the tree building left.
        d->setStatus(Failure, tr("No named component can be uninstalled."));
        qCWarning(lcInstallerInstallLog()).noquote() << error();
        return status();
    }
    // The result only decides the log line; the caller learns of a failure from status().
    if (d->calculateComponentsAndRun())
        qCDebug(lcInstallerInstallLog()) << "Components uninstalled successfully";
    return status();
}

PackageManagerCore::Status PackageManagerCore::removeInstallationSilently()
{
    Q_D(PackageManagerCore);
    setCompleteUninstallation(true);
    qCDebug(lcInstallerInstallLog()) << "Complete uninstallation was chosen.";
    // With automatic confirmation the user is not asked, as the second operand is then not
    // evaluated.
    if (d->m_autoConfirmCommand || d->askUserConfirmCommand()) {
        // A failed run returns Canceled only if the status says so; every other status is turned
        // into Failure.
        if (!run())
            return status() == Canceled ? Canceled : Failure;
        return Success;
    }
    qCDebug(lcInstallerInstallLog()) << "Uninstallation aborted.";
    setCanceled();
    return status();
}

} // namespace Ombrix
