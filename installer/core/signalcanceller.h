#ifndef OMBRIX_SIGNALCANCELLER_H
#define OMBRIX_SIGNALCANCELLER_H

#include <QObject>

class QSocketNotifier;

namespace Ombrix {

class PackageManagerCore;

// Turns SIGINT, SIGTERM and SIGHUP into the Cancel answer: the first one while the core runs a road
// (or fetches for one) interrupts it, and the road then rolls back and ends with the status Canceled;
// later ones are only logged, so a rollback is never cut short. While nothing runs, a signal ends the
// process as it would without this object. The handler only writes the signal's number into a pipe (it is
// async-signal-safe); the core is called from the event loop of the thread that created this object.
// One instance per process; it restores the previous handlers when destroyed. Does not own the core.
// Never throws; when the pipe cannot be made the signals keep their old handling.
class SignalCanceller : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SignalCanceller)

public:
    explicit SignalCanceller(PackageManagerCore *core, QObject *parent = nullptr);
    ~SignalCanceller() override;

    // The number of the first signal received, 0 when none came.
    int receivedSignal() const { return m_received; }

private:
    void readSignal();

    PackageManagerCore *const m_core;
    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};

} // namespace Ombrix

#endif // OMBRIX_SIGNALCANCELLER_H
