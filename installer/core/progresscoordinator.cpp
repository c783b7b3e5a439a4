/*
 * Turns the fractions that many senders report into one percentage from 0 to 100. A registered
 * sender's signal reaches its ProgressRelay, which calls reportPartProgress() with the sender
 * named; the sender's share turns the fraction into points. Points of finished senders gather in
 * m_currentBasePercentage, those of senders under way in the pending hash and its running total.
 * setUndoMode() makes the count run down from the percentage reached; it drops all registrations,
 * so senders for the undo have to be registered after it.
 */
#include "progresscoordinator.h"

#include "globals.h"
#include "loggingutils.h"

#include <QCoreApplication>

#include <cmath>

// A guarded pointer hashes by the address it still holds, so entries of a destroyed sender no longer
// match any live object.
inline uint qHash(const QPointer<QObject> &key, uint seed = 0)
{
    return qHash(key.data(), seed);
}

namespace Ombrix {

namespace {

int rounded(double value)
{
    // Halves go up: 49.5 becomes 50, 49.4 becomes 49.
    return int(std::floor(value + 0.5));
}

} // namespace

// Passes one sender's reports on with the sender named: QObject::sender() walks every sender
// connected to the coordinator, thousands in a large run. A child of the coordinator.
class ProgressRelay : public QObject
{
    Q_OBJECT

public:
    ProgressRelay(QObject *origin, ProgressCoordinator *coordinator)
        : QObject(coordinator)
        , m_origin(origin)
        , m_coordinator(coordinator)
    { }

public slots:
    void relay(double fraction)
    {
        // A queued report can arrive after its sender is destroyed; the guarded pointer is null by
        // then and the report is dropped.
        if (m_origin)
            m_coordinator->reportPartProgress(m_origin, fraction);
    }

private:
    QPointer<QObject> m_origin;
    ProgressCoordinator *const m_coordinator;
};

ProgressCoordinator::ProgressCoordinator(QObject *parent)
    : QObject(parent)
{ }

ProgressCoordinator::~ProgressCoordinator() = default;

ProgressCoordinator *ProgressCoordinator::instance()
{
    // The application object deletes the coordinator as its child. The guarded pointer then turns
    // null, so a later call creates a new one instead of returning a dangling pointer.
    static QPointer<ProgressCoordinator> coordinator;
    if (!coordinator)
        coordinator = new ProgressCoordinator(QCoreApplication::instance());
    return coordinator;
}

void ProgressCoordinator::reset()
{
    disconnectAllSenders();
    m_installationLabelText.clear();
    m_currentCompletePercentage = 0;
    m_currentBasePercentage = 0;
    m_manualAddedPercentage = 0;
    m_reservedPercentage = 0;
    m_reachedPercentageBeforeUndo = 0;
    m_undoMode = false;
    emit detailTextResetNeeded();
}

void ProgressCoordinator::registerPartProgress(QObject *sender, const char *signal, double partProgressSize)
{
    m_senderPartProgressSizeHash.insert(sender, partProgressSize);
    auto *relay = new ProgressRelay(sender, this);
    m_relays.append(relay);
    // The relay lives in the thread that registers, so signals emitted in another thread are
    // queued to it.
    connect(sender, signal, relay, SLOT(relay(double)), Qt::AutoConnection);
}

void ProgressCoordinator::disconnectAllSenders()
{
    for (auto it = m_senderPartProgressSizeHash.cbegin(); it != m_senderPartProgressSizeHash.cend(); ++it) {
        // This cuts connections made straight to the coordinator, such as those to
        // partProgressChanged(); the relays' connections end when the relays are deleted. The key
        // is null for a sender already destroyed.
        if (it.key())
            it.key()->disconnect(this);
    }
    // Reports still queued for a relay go with it.
    qDeleteAll(m_relays);
    m_relays.clear();
    m_senderPartProgressSizeHash.clear();
    m_senderPendingCalculatedPercentageHash.clear();
    m_pendingPointsTotal = 0;
    m_finishedSenders.clear();
}

double ProgressCoordinator::pendingPointsOfOthers(QObject *sender) const
{
    // A sender that stopped short of its end keeps its points pending for good: the total is kept
    // as reports come, so that a report does not walk every sender of the run.
    if (m_senderPendingCalculatedPercentageHash.isEmpty())
        return 0;
    // With a total of 12, of which 5 are the sender's own, this gives 7. A sender with nothing
    // pending counts as 0.
    return m_pendingPointsTotal - m_senderPendingCalculatedPercentageHash.value(sender);
}

void ProgressCoordinator::setPendingPoints(const QPointer<QObject> &sender, double points)
{
    // The old points leave the total before the new ones enter: a total of 12 with 5 replaced by 8
    // goes to 7, then 15.
    m_pendingPointsTotal -= m_senderPendingCalculatedPercentageHash.value(sender);
    if (points == 0) {
        m_senderPendingCalculatedPercentageHash.remove(sender);
    } else {
        m_senderPendingCalculatedPercentageHash.insert(sender, points);
        m_pendingPointsTotal += points;
    }
    // Repeated adding and subtracting of doubles can leave a tiny remainder; an empty hash is the
    // chance to return to an exact 0.
    if (m_senderPendingCalculatedPercentageHash.isEmpty())
        m_pendingPointsTotal = 0;
}

void ProgressCoordinator::partProgressChanged(double fraction)
{
    reportPartProgress(sender(), fraction);
}

void ProgressCoordinator::reportPartProgress(QObject *origin, double fraction)
{
    if (fraction < 0 || fraction > 1) {
        qCWarning(lcInstallerInstallLog) << "The fraction is outside from possible value:" << fraction;
        return;
    }
    // A report of 0 changes nothing, so points the sender already has pending stay.
    if (fraction == 0)
        return;

    const QPointer<QObject> key(origin);
    // A repeated 1 would add the sender's points to the base a second time.
    if (fraction == 1 && m_finishedSenders.contains(key))
        return;
    // An unknown sender yields 0 here, so a share registered as 0 is treated like a missing
    // registration.
    const double share = m_senderPartProgressSizeHash.value(key);
    if (share == 0) {
        qCWarning(lcInstallerInstallLog)
            << "It seems that this sender was not registered in the right way:" << origin;
        return;
    }

    double partPoints;
    double newValue;
    if (m_undoMode) {
        // Shares are parts of the percentage reached before the undo. With 60 reached, a share of
        // 0.5 at fraction 0.5 is 15 points, and with no other sender under way the result is 45.
        partPoints = fraction * share * m_reachedPercentageBeforeUndo;
        newValue = m_currentBasePercentage - partPoints + pendingPointsOfOthers(origin);
    } else {
        // Senders divide what manual and reserved points leave. With 10 of each, a share of 0.5 at
        // fraction 0.5 is 0.5 * 0.5 * 80 = 20 points, and the first report gives 10 + 0 + 20 = 30.
        // Reserved points are not added to the value, so shares that sum to 1 end at 90 here.
        partPoints = fraction * share * (100 - m_manualAddedPercentage - m_reservedPercentage);
        newValue
            = m_manualAddedPercentage + m_currentBasePercentage + partPoints + pendingPointsOfOthers(origin);
    }

    if (newValue < 0) {
        qCDebug(lcDeveloperBuild) << newValue << "is smaller than 0 - this should not happen more than once";
        newValue = 0;
    }
    if (newValue > 100) {
        qCDebug(lcDeveloperBuild) << newValue << "is bigger than 100 - this should not happen more than once";
        newValue = 100;
    }

    // Whole percentages are compared, so a step back from 49.9 to 49.6 passes without a warning.
    // The warning does not stop the new value from being stored.
    const bool wrongDirection = m_undoMode ? rounded(newValue) > progressInPercentage()
                                           : rounded(newValue) < progressInPercentage();
    if (wrongDirection)
        qCWarning(lcInstallerInstallLog) << "Something is wrong with the calculation of the progress.";

    m_currentCompletePercentage = newValue;
    // A finished sender is remembered apart from those under way.
    if (fraction == 1) {
        // The points of a finished sender move from pending to the base, where they stay when
        // other senders report.
        m_currentBasePercentage += m_undoMode ? -partPoints : partPoints;
        setPendingPoints(key, 0);
        m_finishedSenders.insert(key);
    } else {
        setPendingPoints(key, partPoints);
        m_finishedSenders.remove(key);
    }
    printProgressPercentage(progressInPercentage());
}

int ProgressCoordinator::progressInPercentage() const
{
    return rounded(m_currentCompletePercentage);
}

void ProgressCoordinator::setUndoMode()
{
    disconnectAllSenders();
    m_undoMode = true;
    // Dropping the senders leaves the current percentage as it was, so points of senders that were
    // still under way count towards the start of the undo. The start is a whole number: 62.4
    // begins at 62.
    m_currentBasePercentage = progressInPercentage();
    m_reachedPercentageBeforeUndo = progressInPercentage();
}

QString ProgressCoordinator::labelText() const
{
    return m_installationLabelText;
}

void ProgressCoordinator::setLabelText(const QString &text)
{
    if (m_installationLabelText == text)
        return;
    m_installationLabelText = text;
    printProgressMessage(text);
    printProgressPercentage(progressInPercentage());
}

void ProgressCoordinator::addManualPercentagePoints(int value)
{
    m_manualAddedPercentage += value;
    // The undo calculation does not use manual points, so the value shown must not move either.
    if (m_undoMode)
        return;
    // The sum is raised above as well because the next report calculates from it, not from this
    // value.
    m_currentCompletePercentage = qMin(m_currentCompletePercentage + value, 100.0);
    // Queued reports may be delivered inside this call, so both fields have to be up to date
    // before it.
    QCoreApplication::processEvents();
}

void ProgressCoordinator::addReservePercentagePoints(int value)
{
    // This does not move the percentage; it lowers what later reports earn, while points already
    // in the base keep their size.
    m_reservedPercentage += value;
}

void ProgressCoordinator::emitDetailTextChanged(const QString &text)
{
    emit detailTextChanged(text);
}

void ProgressCoordinator::emitLabelAndDetailTextChanged(const QString &text)
{
    emit detailTextChanged(text);
    // The label is a single line: line breaks are dropped without a blank in their place, while
    // the detail text keeps them.
    setLabelText(QString(text).remove(QLatin1Char('\n')));
    QCoreApplication::processEvents();
}

void ProgressCoordinator::emitAdditionalProgressStatus(const QString &status)
{
    emit additionalProgressStatusChanged(status);
}

void ProgressCoordinator::printProgressPercentage(int progress)
{
    if (!LoggingHandler::instance().isVerbose())
        return;
    static const char spinner[4] = {'/', '-', '\\', '|'};
    // The last percent sign starts no placeholder and stays as text, as in "[/ 42%]".
    const QString line = QStringLiteral("[%1 %2%]").arg(QLatin1Char(spinner[m_spinnerIndex])).arg(progress);
    qCDebug(lcProgressIndicator).noquote() << line;
    m_spinnerIndex = (m_spinnerIndex + 1) % 4;
}

void ProgressCoordinator::printProgressMessage(const QString &message)
{
    qCDebug(lcInstallerInstallLog).noquote() << message;
}

} // namespace Ombrix

#include "progresscoordinator.moc"
