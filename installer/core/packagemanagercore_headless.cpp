// The headless path from a selection to a finished road: calculation, license acceptance and
// confirmation on the console, then the road of the core's mode; and the headless install commands.

#include "component.h"
#include "componentmodel.h"
#include "errors.h"
#include "globals.h"
#include "installercalculator.h"
#include "packagemanagercore_p.h"

#include <QMap>

#include <algorithm>

namespace Ombrix {

namespace {

// No answer: the console input ended, or the run was canceled while it waited.
bool consoleInputEnded(const QString &answer)
{
    // Only a null string counts as no answer; an empty line is not null and goes on to the
    // callers' "Unknown answer" branch, which asks again.
    return answer.isNull();
}

} // namespace

// Takes the command through its gates in a fixed order, where the first one that fails ends it
// with the status already set. True means the road ran and the status was not Failure once the
// maintenance tool had been written.
bool PackageManagerCorePrivate::calculateComponentsAndRun()
{
    // The result is kept and the status looked at first, so a cancel during the calculation is
    // logged as a cancel and m_error is not used as a reason.
    const bool calculated = q_ptr->recalculateAllComponents();
    if (statusCanceledOrFailed()) {
        qCDebug(lcInstallerInstallLog()) << "Installation canceled.";
        return false;
    }
    // A command that does not run its road never ends as a success: declined by the user it is
    // canceled, stopped by a check it failed.
    if (!calculated) {
        failUnlessStatusSays(m_error);
        return false;
    }
    if (!acceptLicenseAgreements()) {
        q_ptr->setCanceled();
        return false;
    }
    try {
        // Scripts are loaded only after the licenses are accepted, so a refusal ends the command
        // before this step.
        loadComponentScripts(installerCalculator()->resolvedComponents(), true);
    } catch (const Error &error) {
        failUnlessStatusSays(error.messageText());
        return false;
    }
    qCDebug(lcInstallerInstallLog()).noquote() << componentResolveReasonsText();

    // Filled for both outcomes: it is the failure reason when space is short and a log line
    // otherwise.
    QString spaceMessage;
    const bool spaceOk = q_ptr->checkAvailableSpace(spaceMessage);
    if (!spaceOk) {
        failUnlessStatusSays(spaceMessage);
        return false;
    }
    qCDebug(lcInstallerInstallLog()).noquote() << spaceMessage;
    // With m_autoConfirmCommand set, the console is not read at all.
    if (m_autoConfirmCommand || askUserConfirmCommand()) {
        if (!q_ptr->run())
            return false;
        q_ptr->writeMaintenanceTool();
        // Read again after the tool is written, because a Failure set at that point must still
        // turn a finished road into a failed command.
        return m_status != PackageManagerCore::Failure;
    }
    qCDebug(lcInstallerInstallLog()) << "Installation aborted.";
    // Reached both by a "No" and by console input that ended, since askUserConfirmCommand()
    // returns false for either.
    q_ptr->setCanceled();
    return false;
}

// Ends the command as failed with the reason, logged once, unless a cancel or failure was set already.
void PackageManagerCorePrivate::failUnlessStatusSays(const QString &reason)
{
    if (!statusCanceledOrFailed())
        setStatus(PackageManagerCore::Failure, reason);
}

// Gathers the licenses of all components to install in the core first, then asks for them one by
// one; the first refusal stops the questions. With no licenses the loop does not run and the
// result is true.
bool PackageManagerCorePrivate::acceptLicenseAgreements() const
{
    if (isUninstaller())
        return true;
    for (Component *component : q_ptr->orderedComponentsToInstall()) {
        // Only a maintainer run skips installed components, so it asks just for what it adds. In
        // other modes an installed component in the list contributes its licenses too.
        if (q_ptr->isMaintainer() && component->isInstalled())
            continue;
        q_ptr->addLicenseItem(component->licenses());
    }
    const QList<QPair<QString, QString>> licenses = q_ptr->orderedLicenses();
    for (const QPair<QString, QString> &license : licenses) {
        if (!m_autoAcceptLicenses && !askUserAcceptLicense(license.first, license.second)) {
            qCDebug(lcInstallerInstallLog())
                << "License" << license.first << "not accepted by user. Aborting.";
            return false;
        }
        // Also logged when m_autoAcceptLicenses skipped the question.
        qCDebug(lcInstallerInstallLog()) << "License" << license.first << "accepted by user.";
    }
    return true;
}

// Leaves the loop only on acceptance, rejection or ended input. Showing the text or an unknown
// answer leads back to the prompt.
bool PackageManagerCorePrivate::askUserAcceptLicense(const QString &name, const QString &content) const
{
    qCDebug(lcInstallerInstallLog())
        << "You must accept the terms contained in the following license agreement "
           "before continuing with the installation:"
        << name;
    forever {
        const QString answer = q_ptr->readConsoleLine(QStringLiteral("Accept|Reject|Show"));
        if (consoleInputEnded(answer))
            return false;
        const auto is = [&answer](const char *word) {
            // Compares the whole answer without regard to case: "a" and "ACCEPT" match, "acc" does
            // not.
            return answer.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
        };
        if (is("Accept") || is("A"))
            return true;
        if (is("Reject") || is("R"))
            return false;
        if (is("Show") || is("S"))
            qCDebug(lcInstallerInstallLog()).noquote() << content;
        else
            qCDebug(lcInstallerInstallLog()) << "Unknown answer:" << answer;
    }
}

// There is no default answer: an empty line is unknown and the question comes again, while ended
// input counts as a no.
bool PackageManagerCorePrivate::askUserConfirmCommand() const
{
    qCDebug(lcInstallerInstallLog()) << "Do you want to continue?";
    forever {
        const QString answer = q_ptr->readConsoleLine(QStringLiteral("Yes|No"));
        if (consoleInputEnded(answer))
            return false;
        const auto is = [&answer](const char *word) {
            return answer.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
        };
        if (is("Yes") || is("Y"))
            return true;
        if (is("No") || is("N"))
            return false;
        qCDebug(lcInstallerInstallLog()) << "Unknown answer:" << answer;
    }
}

// Checks each name by itself, ticks the installable ones in the model and appends one line to
// errorMessage for a refused one. One success is enough for true: with one unknown and one
// installable name the result is true and errorMessage still holds a line.
bool PackageManagerCorePrivate::checkComponentsForInstallation(const QStringList &components,
                                                               QString &errorMessage)
{
    ComponentModel *model = q_ptr->defaultComponentModel();
    bool found = false;
    for (const QString &name : components) {
        Component *component = q_ptr->componentByName(name);
        if (!component) {
            errorMessage.append(tr("Cannot install %1. Component not found.").arg(name) + QLatin1Char('\n'));
            continue;
        }
        // A null model gives an invalid index, and the branch below then continues before the
        // model is dereferenced.
        const QModelIndex index
            = model ? model->indexFromComponentName(component->treeName()) : QModelIndex();
        if (!index.isValid()) {
            Component *virtualAncestor = nullptr;
            // Climbs from the direct parent and stops at the nearest virtual ancestor, which is
            // the one named in the message.
            for (Component *parent = component->parentComponent(); parent && !virtualAncestor;
                 parent = parent->parentComponent()) {
                if (parent->isVirtual())
                    virtualAncestor = parent;
            }
            if (component->isVirtual())
                errorMessage.append(tr("Cannot install %1. Component is virtual.").arg(name));
            else if (virtualAncestor)
                errorMessage.append(
                    tr("Cannot install %1. Component is a descendant of a virtual component %2.")
                        .arg(name, virtualAncestor->name()));
            else
                errorMessage.append(tr("Cannot install %1. Component not found.").arg(name));
            errorMessage.append(QLatin1Char('\n'));
            continue;
        }
        // A valid check state means the row can be ticked; a forced component is accepted even
        // without one.
        if (model->data(index, Qt::CheckStateRole).isValid() || component->forcedInstallation()) {
            // An installed component adds a message but does not set found, so a request naming
            // nothing else ends as canceled.
            if (component->isInstalled()) {
                errorMessage.append(tr("Component %1 already installed").arg(name) + QLatin1Char('\n'));
            } else {
                model->setData(index, Qt::Checked, Qt::CheckStateRole);
                found = true;
            }
            continue;
        }
        // Only the first matching reason is reported, so a component that is both an automatic
        // dependency and unstable gets the dependency message.
        if (!component->autoDependencies().isEmpty()) {
            errorMessage.append(tr("Cannot install component %1. Component is installed only as automatic "
                                   "dependency to %2.")
                                    .arg(name, component->autoDependencies().join(QLatin1Char(',')))
                                + QLatin1Char('\n'));
        } else if (!component->isCheckable()) {
            errorMessage.append(
                tr("Cannot install component %1. Component is not checkable, meaning you have "
                   "to select one of the subcomponents.")
                    .arg(name)
                + QLatin1Char('\n'));
        } else if (component->isUnstable()) {
            errorMessage.append(tr("Cannot install component %1. There was a problem loading this component, "
                                   "so it is marked unstable and cannot be selected.")
                                    .arg(name)
                                + QLatin1Char('\n'));
        }
    }
    if (!found)
        q_ptr->setCanceled();
    return found;
}

// Outside an installer this becomes a package manager run and ends early when nothing new is asked
// for. Otherwise the result is the core's status, not the outcome of a single step.
PackageManagerCore::Status
PackageManagerCore::installSelectedComponentsSilently(const QStringList &components)
{
    Q_D(PackageManagerCore);
    if (!isInstaller()) {
        setPackageManager();
        const QStringList installed = localInstalledPackages().keys();
        QStringList all = installed + components;
        all.removeDuplicates();
        // The map's keys are unique, so equal counts mean nothing new was named. With A and B
        // installed, asking for B gives A, B, B, reduced to 2, which equals 2; asking for C gives
        // 3 and goes on.
        if (all.count() == installed.count()) {
            qCDebug(lcInstallerInstallLog()) << "Components already installed.";
            return Canceled;
        }
    }
    defaultComponentModel();
    if (!fetchRemotePackagesTree())
        return failedFetchStatus();

    QString errorMessage;
    if (d->checkComponentsForInstallation(components, errorMessage)) {
        // Refused names are logged here, and the installation goes on with the rest.
        if (!errorMessage.isEmpty())
            qCDebug(lcInstallerInstallLog()).noquote().nospace() << errorMessage;
        if (d->calculateComponentsAndRun())
            qCDebug(lcInstallerInstallLog()) << "Components installed successfully";
    } else {
        qCDebug(lcInstallerInstallLog()).noquote().nospace()
            << errorMessage << "\nNo components available for installation with the current selection.";
    }
    return status();
}

PackageManagerCore::Status PackageManagerCore::installDefaultComponentsSilently()
{
    Q_D(PackageManagerCore);
    // Set before the tree is fetched, so it already holds during the fetch.
    d->m_defaultInstall = true;
    ComponentModel *model = defaultComponentModel();
    if (!fetchRemotePackagesTree())
        return failedFetchStatus();

    // Without a model, or with nothing checked in it after the fetch, the command ends as canceled
    // rather than failed.
    if (!model || model->checkedState().testFlag(ComponentModel::AllUnchecked)) {
        qCDebug(lcInstallerInstallLog()) << "No components available for default installation.";
        setCanceled();
    } else if (d->calculateComponentsAndRun()) {
        qCDebug(lcInstallerInstallLog()) << "Components installed successfully.";
    }
    return status();
}

// A tree that could not be fetched ends the command as a failure with its reason.
PackageManagerCore::Status PackageManagerCore::failedFetchStatus()
{
    Q_D(PackageManagerCore);
    // A cancel or failure set during the fetch is kept; otherwise the fetch error becomes the
    // reason of the failure.
    if (d->m_status != Canceled && d->m_status != Failure)
        d->setStatus(Failure, error());
    else
        qCCritical(lcInstallerInstallLog()).noquote() << error(); // said once: the handler drops repeats
    return status();
}

} // namespace Ombrix
