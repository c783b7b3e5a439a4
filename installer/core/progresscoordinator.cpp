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
    return int(std::floor(value + 0.5));
}

} // namespace

ProgressCoordinator::ProgressCoordinator(QObject *parent)
    : QObject(parent)
{ }

ProgressCoordinator::~ProgressCoordinator() = default;

ProgressCoordinator *ProgressCoordinator::instance()
{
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
    connect(sender, signal, this, SLOT(partProgressChanged(double)), Qt::AutoConnection);
}

void ProgressCoordinator::disconnectAllSenders()
{
    for (auto it = m_senderPartProgressSizeHash.cbegin(); it != m_senderPartProgressSizeHash.cend(); ++it) {
        if (it.key())
            it.key()->disconnect(this);
    }
    m_senderPartProgressSizeHash.clear();
    m_senderPendingCalculatedPercentageHash.clear();
}

double ProgressCoordinator::pendingPointsOfOthers(QObject *sender) const
{
    double sum = 0;
    for (auto it = m_senderPendingCalculatedPercentageHash.cbegin();
         it != m_senderPendingCalculatedPercentageHash.cend(); ++it) {
        if (it.key() != sender)
            sum += it.value();
    }
    return sum;
}

void ProgressCoordinator::partProgressChanged(double fraction)
{
    if (fraction < 0 || fraction > 1) {
        qCWarning(lcInstallerInstallLog) << "The fraction is outside from possible value:" << fraction;
        return;
    }
    if (fraction == 0)
        return;

    QObject *origin = sender();
    const QPointer<QObject> key(origin);
    if (fraction == 1 && m_senderPendingCalculatedPercentageHash.contains(key)
        && m_senderPendingCalculatedPercentageHash.value(key) == 0) {
        return;
    }
    const double share = m_senderPartProgressSizeHash.value(key);
    if (share == 0) {
        qCWarning(lcInstallerInstallLog)
            << "It seems that this sender was not registered in the right way:" << origin;
        return;
    }

    double partPoints;
    double newValue;
    if (m_undoMode) {
        partPoints = fraction * share * m_reachedPercentageBeforeUndo;
        newValue = m_currentBasePercentage - partPoints + pendingPointsOfOthers(origin);
    } else {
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

    const bool wrongDirection = m_undoMode ? rounded(newValue) > progressInPercentage()
                                           : rounded(newValue) < progressInPercentage();
    if (wrongDirection)
        qCWarning(lcInstallerInstallLog) << "Something is wrong with the calculation of the progress.";

    m_currentCompletePercentage = newValue;
    if (fraction == 1) {
        m_currentBasePercentage += m_undoMode ? -partPoints : partPoints;
        m_senderPendingCalculatedPercentageHash.insert(key, 0);
    } else {
        m_senderPendingCalculatedPercentageHash.insert(key, partPoints);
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
    if (m_undoMode)
        return;
    m_currentCompletePercentage = qMin(m_currentCompletePercentage + value, 100.0);
    QCoreApplication::processEvents();
}

void ProgressCoordinator::addReservePercentagePoints(int value)
{
    m_reservedPercentage += value;
}

void ProgressCoordinator::emitDetailTextChanged(const QString &text)
{
    emit detailTextChanged(text);
}

void ProgressCoordinator::emitLabelAndDetailTextChanged(const QString &text)
{
    emit detailTextChanged(text);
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
    const QString line = QStringLiteral("[%1 %2%]").arg(QLatin1Char(spinner[m_spinnerIndex])).arg(progress);
    qCDebug(lcProgressIndicator).noquote() << line;
    m_spinnerIndex = (m_spinnerIndex + 1) % 4;
}

void ProgressCoordinator::printProgressMessage(const QString &message)
{
    qCDebug(lcInstallerInstallLog).noquote() << message;
}

} // namespace Ombrix
