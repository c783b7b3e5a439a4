#ifndef OMBRIX_PROGRESSCOORDINATOR_H
#define OMBRIX_PROGRESSCOORDINATOR_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

namespace Ombrix {

class ProgressRelay;

// Folds the progress of registered senders, each with its share of the run, into one percentage,
// and carries the label and detail texts. One per process (instance()), a child of the application
// object when one exists. Lives on the application thread; senders in other threads reach it through
// queued connections. Bad reports are logged and ignored; nothing throws.
class ProgressCoordinator : public QObject
{
    Q_OBJECT

public:
    static ProgressCoordinator *instance();
    ~ProgressCoordinator() override;

    // Connects the sender's signal (a SIGNAL() signature taking one double) to partProgressChanged.
    void registerPartProgress(QObject *sender, const char *signal, double partProgressSize);
    // The senders whose progress is under way (reported, not finished); finished ones leave.
    int pendingSenderCount() const { return m_senderPendingCalculatedPercentageHash.size(); }

public slots:
    void reset();
    void setUndoMode();

    QString labelText() const;
    void setLabelText(const QString &text);

    int progressInPercentage() const;
    // For a sender connected directly, not through registerPartProgress.
    void partProgressChanged(double fraction);

    void addManualPercentagePoints(int value);
    void addReservePercentagePoints(int value);

    void emitDetailTextChanged(const QString &text);
    void emitLabelAndDetailTextChanged(const QString &text);
    void emitAdditionalProgressStatus(const QString &status);

    void printProgressPercentage(int progress);
    void printProgressMessage(const QString &message);

signals:
    void detailTextChanged(const QString &text);
    void detailTextResetNeeded();
    void additionalProgressStatusChanged(const QString &status);

private:
    friend class ProgressRelay;
    explicit ProgressCoordinator(QObject *parent);
    Q_DISABLE_COPY(ProgressCoordinator)

    void reportPartProgress(QObject *origin, double fraction);
    void setPendingPoints(const QPointer<QObject> &sender, double points);

    void disconnectAllSenders();
    double pendingPointsOfOthers(QObject *sender) const;

    QHash<QPointer<QObject>, double> m_senderPartProgressSizeHash;
    QHash<QPointer<QObject>, double> m_senderPendingCalculatedPercentageHash; // senders under way
    double m_pendingPointsTotal = 0; // the sum of the values above
    QSet<QPointer<QObject>> m_finishedSenders; // reported 1 since their last lower fraction
    QList<QObject *> m_relays; // children, one per registration
    QString m_installationLabelText;
    double m_currentCompletePercentage = 0;
    double m_currentBasePercentage = 0;
    int m_manualAddedPercentage = 0;
    int m_reservedPercentage = 0;
    bool m_undoMode = false;
    double m_reachedPercentageBeforeUndo = 0;
    int m_spinnerIndex = 0;
};

} // namespace Ombrix

#endif // OMBRIX_PROGRESSCOORDINATOR_H
