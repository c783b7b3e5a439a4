#ifndef OMBRIX_SIGNALCANCELLER_H
#define OMBRIX_SIGNALCANCELLER_H

#include <QObject>

class QSocketNotifier;

namespace Ombrix {

class PackageManagerCore;

// Turns SIGINT, SIGTERM and SIGHUP into one rule. A signal before the road's commit point cancels the
// run: a running road rolls back, none starts any more, and the run ends canceled (exit code 3). A
// signal from the commit point on lets the road run to its end, and the run ends with the road's
// status; so does a signal after the road or once the core is gone. One line in the log says which.
// A graphical run quits once the road has ended (at once when none runs). Later signals never cut
// a rollback short. The handler only writes the signal's number into a pipe (it is
// async-signal-safe); the core is called from the event loop of the thread that created this object.
// The rule holds until the process exits: the handler is never taken back, and once the core is
// detached (or this object gone) the handler itself writes the line to standard error and the
// process goes on to its end. One instance at a time. Does not own the core. Never throws; when the
// pipe cannot be made the signals keep their old handling.
class SignalCanceller : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SignalCanceller)

public:
    explicit SignalCanceller(PackageManagerCore *core, QObject *parent = nullptr);
    ~SignalCanceller() override;

    // The number of the first signal received, 0 when none came.
    int receivedSignal() const { return m_received; }
    // True when a signal canceled the run: the process exits with 3.
    bool hasCanceledRun() const { return m_canceled; }
    // The core is about to go: later signals only wait for the end of the process, each said by
    // the handler; those that came before are handled now.
    void detachCore();
    // Handles the signals that came while no event loop ran.
    void takePending() { readSignal(); }

private:
    void readSignal();
    void handleSignal(int signalNumber);
    void quitAfterRoad();

    PackageManagerCore *m_core;
    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
    bool m_canceled = false;
    bool m_quitAfterRoad = false;
};

} // namespace Ombrix

#endif // OMBRIX_SIGNALCANCELLER_H
