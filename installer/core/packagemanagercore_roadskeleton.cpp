// The frame every road runs in: status, start and end signals, the progress reserve, the road's
// administrator rights, the failure box and the rollback of this run's operations.

#include "component.h"
#include "errors.h"
#include "globals.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scopedadminrights.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>

namespace Ombrix {

bool PackageManagerCorePrivate::runRoad(const Road &road, const std::function<void()> &body,
                                        const std::function<void()> &cleanup)
{
    // A run canceled before its road began never starts one.
    if (m_runCanceled) {
        setStatus(PackageManagerCore::Canceled);
        return false;
    }
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    ScopedAdminRights rights(q_ptr);
    m_roadRights = &rights;
    m_roadErrorShown = false;
    m_givenUpFailure.clear();
    const int storedBefore = m_performedOperationsOld.size();
    m_undoneOperationCount = 0;
    bool succeeded = false;
    if (road.announceFirst)
        emit(this->*road.started)();
    try {
        setStatus(PackageManagerCore::Running);
        m_roadPhase = road.committedAtStart ? PackageManagerCore::RoadPhase::Committed
                                            : PackageManagerCore::RoadPhase::Running;
        if (!road.announceFirst)
            emit(this->*road.started)();
        if (road.reserveProgress)
            coordinator->addReservePercentagePoints(1);
        body();
        succeeded = true;
        m_installationChanged = true;
    } catch (const Error &error) {
        // Checked before the rollback empties the lists: a road that did anything changed the
        // installation, even when it is taken back.
        if (!m_performedOperationsCurrentSession.isEmpty() || m_undoneOperationCount > 0
            || m_performedOperationsOld.size() != storedBefore) {
            m_installationChanged = true;
        }
        failRoad(road, error);
    }
    if (cleanup)
        cleanup();
    rights.release();
    m_roadRights = nullptr;
    coordinator->emitLabelAndDetailTextChanged(QLatin1Char('\n')
                                               + tr(succeeded ? road.finishedText : road.abortedText));
    m_roadPhase = PackageManagerCore::RoadPhase::Ended;
    emit(this->*road.finished)();
    emit q_ptr->roadEnded();
    return succeeded;
}

void PackageManagerCorePrivate::giveUpRoad(const QString &failure)
{
    if (m_givenUpFailure.isEmpty())
        m_givenUpFailure = failure;
    q_ptr->interrupt();
}

void PackageManagerCorePrivate::failRoad(const Road &road, const Error &error)
{
    // A failure given up at its question stopped the road like a cancel, but the run failed, whoever
    // answered; a signal's cancel stays a cancel. The question has said the failure already.
    if (m_status == PackageManagerCore::Canceled && !m_runCanceled && !m_givenUpFailure.isEmpty()) {
        setStatus(PackageManagerCore::Failure);
        m_error = m_givenUpFailure;
    } else if (m_status != PackageManagerCore::Canceled) {
        setStatus(PackageManagerCore::Failure, road.warnOnFailure ? error.messageText() : QString());
        m_error = error.messageText();
        if (!m_roadErrorShown) {
            q_ptr->askUser(PackageManagerCore::BoxKind::Critical, QStringLiteral("installationError"),
                           tr("Error"), error.messageText(), QMessageBox::Ok, QMessageBox::Ok);
        }
        if (road.rollBack) {
            qCDebug(lcInstallerInstallLog())
                << "ROLLING BACK operations=" << m_performedOperationsCurrentSession.count();
        }
    } else if (road.keepsErrorWhenCanceled) {
        m_error = error.messageText();
    }
    if (road.rollBack)
        q_ptr->rollBackInstallation();
}

QList<Component *> PackageManagerCorePrivate::startComponentInstallation(const char *networkLocationError)
{
    const QList<Component *> components = q_ptr->orderedComponentsToInstall();
    qCDebug(lcInstallerInstallLog()) << "Install size:" << components.size() << "components";
    callBeginInstallation(components);
    stopProcessesForUpdates(components);
    if (m_dependsOnLocalInstallerBinary
        && !ZelUpdater::pathIsOnLocalDevice(QCoreApplication::applicationFilePath())) {
        throw Error(tr(networkLocationError));
    }
    return components;
}

void PackageManagerCorePrivate::commitRoad()
{
    emit q_ptr->titleMessageChanged(tr("Creating Maintenance Tool"));
    m_needToWriteMaintenanceTool = true;
    q_ptr->writeMaintenanceTool();
    // A road whose tool, data and record could not be written did not happen: it is taken back
    // like any other failure, the error having been shown already.
    if (m_status == PackageManagerCore::Failure) {
        m_roadErrorShown = true;
        throw Error(m_error);
    }
    // Canceled before the commit point: the tool was not written, the road is taken back.
    if (m_status == PackageManagerCore::Canceled)
        throw Error(tr("Installation canceled by user"));
}

void PackageManagerCorePrivate::fillProgress()
{
    ProgressCoordinator *coordinator = ProgressCoordinator::instance();
    const int missing = 100 - coordinator->progressInPercentage();
    if (missing > 0)
        coordinator->addManualPercentagePoints(missing);
}

ScopedAdminRights &PackageManagerCorePrivate::roadRights() const
{
    if (!m_roadRights)
        throw Error(QStringLiteral("No road is running."));
    return *m_roadRights;
}

bool PackageManagerCorePrivate::roadHoldsRights() const
{
    return m_roadRights && m_roadRights->isGained();
}

void PackageManagerCorePrivate::authorizeAheadIf(bool wish)
{
    if (wish && !roadHoldsRights())
        ScopedAdminRights::authorizeAhead(q_ptr);
}

bool PackageManagerCorePrivate::componentsRequireRights(const QList<Component *> &components)
{
    return std::any_of(components.cbegin(), components.cend(), [](Component *component) {
        return component->value(QStringLiteral("RequiresAdminRights"), QStringLiteral("false"))
            != QLatin1String("false");
    });
}

} // namespace Ombrix
