// Page requests, command-line repositories, administrator rights and target directory checks.

#include "packagemanagercore.h"

#include "adminrightsprovider.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "packagemanagercore_p.h"
#include "repository.h"
#include "settings.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

namespace Ombrix {

// Page requests

bool PackageManagerCore::addWizardPage(Component *component, const QString &name, int page)
{
    // A command-line run turns the request down before the widget is looked up, so false here
    // means "not applicable" as well as "no such widget".
    if (isCommandLineInstance()) {
        qCDebug(lcDeveloperBuild).noquote()
            << QLatin1String("Headless installation: skip wizard page addition: ") + name;
        return false;
    }
    QWidget *widget = userInterfaceWidget(component, name);
    if (!widget)
        return false;
    // The cast accepts every int. Callers are expected to pass a WizardPage value such as 0x3000
    // for ComponentSelection. The true returned next only says that the request was emitted, not
    // that a page was inserted.
    emit wizardPageInsertionRequested(widget, WizardPage(page));
    return true;
}

bool PackageManagerCore::removeWizardPage(Component *component, const QString &name)
{
    if (isCommandLineInstance()) {
        qCDebug(lcDeveloperBuild).noquote()
            << QLatin1String("Headless installation: skip wizard page removal: ") + name;
        return false;
    }
    QWidget *widget = userInterfaceWidget(component, name);
    if (!widget)
        return false;
    // The widget itself identifies the page to remove, so the name must resolve to the same widget
    // that was passed when the page was added.
    emit wizardPageRemovalRequested(widget);
    return true;
}

bool PackageManagerCore::addWizardPageItem(Component *component, const QString &name, int page, int position)
{
    if (isCommandLineInstance()) {
        qCDebug(lcDeveloperBuild).noquote()
            << QLatin1String("Headless installation: skip wizard page item addition: ") + name;
        return false;
    }
    QWidget *widget = userInterfaceWidget(component, name);
    if (!widget)
        return false;
    // The position goes to the receiver unchanged; callers that leave it out send 100.
    emit wizardWidgetInsertionRequested(widget, WizardPage(page), position);
    return true;
}

bool PackageManagerCore::removeWizardPageItem(Component *component, const QString &name)
{
    if (isCommandLineInstance())
        return false;
    QWidget *widget = userInterfaceWidget(component, name);
    if (!widget)
        return false;
    emit wizardWidgetRemovalRequested(widget);
    return true;
}

bool PackageManagerCore::setDefaultPageVisible(int page, bool visible)
{
    // There is neither a command-line check nor a widget lookup here: the request is emitted in
    // every mode and the result is true whatever the receivers do with it.
    emit wizardPageVisibilityChangeRequested(visible, page);
    return true;
}

void PackageManagerCore::setValidatorForCustomPage(Component *component, const QString &name,
                                                   const QString &callbackName)
{
    // Only names travel with the signal. Nothing here checks that the page or the callback exists.
    emit setValidatorForCustomPageRequested(component, name, callbackName);
}

// Repositories from the command line

void PackageManagerCore::setTemporaryRepositories(const QStringList &repositories, bool replace,
                                                  bool compressed)
{
    // Being a set, it keeps one copy of entries that compare equal and does not preserve the order
    // of the list. An empty list still reaches the settings, as an empty set.
    QSet<Repository> repositorySet;
    for (const QString &repository : repositories)
        repositorySet.insert(Repository::fromUserInput(repository, compressed));
    settings().setTemporaryRepositories(repositorySet, replace);
}

void PackageManagerCore::addUserRepositories(const QStringList &repositories)
{
    QSet<Repository> repositorySet;
    for (const QString &repository : repositories)
        repositorySet.insert(Repository::fromUserInput(repository));
    settings().addUserRepositories(repositorySet);
}

// Administrator rights

bool PackageManagerCore::gainAdminRights()
{
    AdminRightsProvider *rights = AdminRightsProvider::instance();
    // Rights already held are left as they are, so repeated calls are cheap and do not start
    // another elevation.
    if (rights->hasAdminRights())
        return true;
    if (isCommandLineInstance()) {
        // The refusal is recorded before the throw, so it stays known to the engine even when a
        // caller catches the error and carries on.
        d_func()->m_adminRightsRefused = true;
        throw Error(tr("Cannot elevate access rights while running from command line. "
                       "Please restart the application as administrator."));
    }
    rights->setActive(true);
    // setActive() is not asked for a result; whether the elevation worked is read back from the
    // provider. The method therefore either returns true or throws Ombrix::Error, and never
    // returns false.
    if (!rights->isActive()) {
        d_func()->m_adminRightsRefused = true;
        throw Error(tr("Error while elevating access rights."));
    }
    return true;
}

void PackageManagerCore::dropAdminRights()
{
    AdminRightsProvider::instance()->setActive(false);
}

// Target directory

QString PackageManagerCore::targetDirWarning(const QString &targetDirectory) const
{
    // Tested first because QDir takes an empty path as the current directory, which would then be
    // reported as a relative path.
    if (targetDirectory.isEmpty())
        return tr("The installation path cannot be empty, please specify a valid directory.");

    const QDir target(targetDirectory);
    if (target.isRelative())
        return tr("The installation path cannot be relative, please specify an absolute path.");

    const QString nativeTargetDir = QDir::toNativeSeparators(target.absolutePath());
    if (!settings().allowNonAsciiCharacters()) {
        for (const QChar c : nativeTargetDir) {
            // The mask keeps every bit above the low seven, so only codes 0 to 0x7f pass: "z"
            // (0x7a) gives 0, while "é" (0xe9) gives 0x80 and is refused.
            if (c.unicode() & 0xff80) {
                return tr("The path or installation directory contains non ASCII characters. This "
                          "is currently not supported! Please choose a different path or "
                          "installation directory.");
            }
        }
    }

    // The root, the home directory and the top-level system directories: an uninstallation that
    // removes the target directory would take everything in them.
    const QString canonicalPath = target.canonicalPath();
    // The same top-level system directories the removal guard keeps.
    if (!canonicalPath.isEmpty()
        && (target.isRoot() || canonicalPath == QDir::rootPath()
            || canonicalPath == QDir::home().canonicalPath()
            || PackageManagerCorePrivate::isProtectedDirectory(canonicalPath))) {
        // The canonical path is empty for a directory that does not exist yet, so only existing
        // ones are refused here. Links are resolved, so a link to the home directory is refused
        // too, and the message names the place it leads to.
        return tr("As the install directory is completely deleted, installing in %1 is forbidden.")
            .arg(QDir::toNativeSeparators(canonicalPath));
    }

    // Fixed for the rest of the process with the configuration of the first check.
    static const QRegularExpression ambiguousChars(settings().allowSpaceInPath()
                                                       ? QStringLiteral("[~<>|?*!@#$%^&:,;\\\\]")
                                                       : QStringLiteral("[~<>|?*!@#$%^&:,; \\\\]"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // Only the first hit is reported: "/opt/a&b#c" names "&". With spaces disallowed, "/opt/my
    // app" is refused for its space.
    const QRegularExpressionMatch match = ambiguousChars.match(nativeTargetDir);
    if (match.hasMatch()) {
        return tr("The installation path must not contain \"%1\", please specify a valid directory.")
            .arg(match.captured(0));
    }

    // No directory can be made below a file, with any rights. A path that ends in a slash names a
    // directory: its last part must be one too.
    const QString absolutePath = target.absolutePath();
    // "/opt/app" starts the search at "/opt", "/opt/app/" at "/opt/app" itself. A file named
    // without the slash is thus left to installationAllowedToDirectory(), which has its own
    // message for it.
    const QString file = nearestExistingPath(
        targetDirectory.endsWith(QLatin1Char('/')) ? absolutePath : QFileInfo(absolutePath).path());
    if (!QFileInfo(file).isDir()) {
        return tr("A part of the installation path is a file: \"%1\", please specify a valid directory.")
            .arg(QDir::toNativeSeparators(file));
    }
    // An empty string means that no check objected.
    return QString();
}

bool PackageManagerCore::installationAllowedToDirectory(const QString &targetDirectory)
{
    const QFileInfo info(targetDirectory);
    // exists() follows links and is false for a dangling one, hence the second test: such a link
    // still occupies the name and must reach the refusal below.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir()) {
        const QDir dir(targetDirectory);
        // Must come before the listing, so that the checks below judge the directory as this call
        // leaves it.
        d_func()->settleInterruptedInstallation(dir);
        if (dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            return true;
        // Tested before the general warning because an existing installation cannot be confirmed
        // away: the box offers only Ok and the answer is ignored.
        if (QFileInfo::exists(dir.filePath(settings().maintenanceToolName()))) {
            askUser(BoxKind::Critical, QStringLiteral("TargetDirectoryInUse"), tr("Error"),
                    tr("The directory you selected already exists and contains an installation. "
                       "Choose a different target for installation."),
                    QMessageBox::Ok, QMessageBox::NoButton);
            return false;
        }
        // Only an explicit Yes continues; any other answer counts as a refusal.
        return askUser(BoxKind::Warning, QStringLiteral("OverwriteTargetDirectory"), tr("Warning"),
                       tr("You have selected an existing, non-empty directory for installation.\n"
                          "Note that it will be completely wiped on uninstallation of this "
                          "application.\nIt is not advisable to install into this directory as "
                          "installation might fail.\nDo you want to continue?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
            == QMessageBox::Yes;
    }
    // A link to a directory was already handled as a directory above, so the links that arrive
    // here point to something else or to nothing.
    if (info.isFile() || info.isSymLink()) {
        askUser(BoxKind::Critical, QStringLiteral("WrongTargetDirectory"), tr("Error"),
                tr("You have selected an existing file or symlink, please choose a different target "
                   "for installation."),
                QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    }
    return true;
}

} // namespace Ombrix
