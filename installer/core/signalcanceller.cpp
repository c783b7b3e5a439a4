#include "signalcanceller.h"

#include "globals.h"
#include "packagemanagercore.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const int CancelSignals[] = {SIGINT, SIGTERM, SIGHUP};
int signalPipe[2] = {-1, -1};
bool instanceAlive = false;

// Once the core is gone no event loop reads the pipe: the handler itself writes the signal's line,
// made beforehand, to standard error.
const int LateLineSize = 256;
char lateLines[3][LateLineSize];
size_t lateLengths[3];
std::atomic<bool> late {false};
static_assert(std::atomic<bool>::is_always_lock_free, "read in a signal handler");

extern "C" void writeSignalToPipe(int signalNumber)
{
    const int savedErrno = errno;
    if (late.load()) {
        for (int i = 0; i < 3; ++i) {
            if (CancelSignals[i] == signalNumber) {
                [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, lateLines[i], lateLengths[i]);
            }
        }
    } else {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds a signal the main thread has yet to read: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    }
    errno = savedErrno;
}

QString endedLine(const QString &name)
{
    return QStringLiteral("Received %1 after the run ended: it exits with the run's status.").arg(name);
}

bool makePipe()
{
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0)
        return true;
    signalPipe[0] = signalPipe[1] = -1;
    return false;
}

} // namespace

SignalCanceller::SignalCanceller(PackageManagerCore *core, QObject *parent)
    : QObject(parent)
    , m_core(core)
{
    if (instanceAlive || (signalPipe[0] < 0 && !makePipe())) {
        qCWarning(lcInstallerInstallLog) << "Signals cannot cancel this run.";
        return;
    }
    instanceAlive = true;
    late.store(false);
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalCanceller::readSignal);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(CancelSignals[i], &action, nullptr);
}

// The handler stays, and so does the pipe it may still be writing to from another thread: a signal
// on the way out, while the log is written or the undo trash emptied, must not end the process.
SignalCanceller::~SignalCanceller()
{
    if (!m_notifier)
        return;
    detachCore();
    delete m_notifier;
    instanceAlive = false;
}

void SignalCanceller::detachCore()
{
    m_core = nullptr;
    if (!m_notifier || late.load())
        return;
    for (int i = 0; i < 3; ++i) {
        const QByteArray line
            = (QLatin1String("Warning: ") + endedLine(QString::fromLocal8Bit(::strsignal(CancelSignals[i]))))
                  .toLocal8Bit()
                  .left(LateLineSize - 1)
            + '\n';
        std::memcpy(lateLines[i], line.constData(), size_t(line.size()));
        lateLengths[i] = size_t(line.size());
    }
    late.store(true);
    // What came before the switch is said as before.
    readSignal();
}

void SignalCanceller::readSignal()
{
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1)
        handleSignal(byte);
}

void SignalCanceller::handleSignal(int signalNumber)
{
    const QString name = QString::fromLocal8Bit(::strsignal(signalNumber));
    if (m_received == 0)
        m_received = signalNumber;
    if (m_canceled) {
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Received %1 again; the cancellation runs to its end.").arg(name);
        return;
    }
    const PackageManagerCore::RoadPhase phase
        = m_core ? m_core->roadPhase() : PackageManagerCore::RoadPhase::Ended;
    const bool graphical = m_core && !m_core->isCommandLineInstance();
    switch (phase) {
    case PackageManagerCore::RoadPhase::None:
    case PackageManagerCore::RoadPhase::Running:
        m_canceled = true;
        qCWarning(lcInstallerInstallLog).noquote()
            << (phase == PackageManagerCore::RoadPhase::Running
                    ? QStringLiteral("Received %1 before the commit point: canceling; the changes of this "
                                     "run are rolled back.")
                    : QStringLiteral("Received %1: canceling; nothing was changed."))
                   .arg(name);
        m_core->cancelRun();
        if (graphical && phase == PackageManagerCore::RoadPhase::None)
            QCoreApplication::exit(3);
        else if (graphical)
            quitAfterRoad();
        return;
    case PackageManagerCore::RoadPhase::Committed:
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Received %1 after the commit point: the run goes on to its end.").arg(name);
        if (graphical)
            quitAfterRoad();
        return;
    case PackageManagerCore::RoadPhase::Ended:
        qCWarning(lcInstallerInstallLog).noquote() << endedLine(name);
        // The graphical run turns the road's status into its exit code once its loop ends.
        if (graphical)
            QCoreApplication::exit(0);
        return;
    }
}

void SignalCanceller::quitAfterRoad()
{
    if (m_quitAfterRoad)
        return;
    m_quitAfterRoad = true;
    connect(
        m_core, &PackageManagerCore::roadEnded, this, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
}

} // namespace Ombrix
