#include "signalcanceller.h"

#include "globals.h"
#include "packagemanagercore.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const int CancelSignals[] = {SIGINT, SIGTERM, SIGHUP};
int signalPipe[2] = {-1, -1};
struct sigaction previousActions[3];

extern "C" void writeSignalToPipe(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a signal the main thread has yet to read: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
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
    if (signalPipe[0] >= 0 || !makePipe()) {
        qCWarning(lcInstallerInstallLog) << "Signals cannot cancel this run.";
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalCanceller::readSignal);

    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = writeSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i)
        ::sigaction(CancelSignals[i], &action, &previousActions[i]);
}

SignalCanceller::~SignalCanceller()
{
    if (!m_notifier)
        return;
    for (int i = 0; i < 3; ++i)
        ::sigaction(CancelSignals[i], &previousActions[i], nullptr);
    delete m_notifier;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void SignalCanceller::detachCore()
{
    m_core = nullptr;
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
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Received %1 after the run ended: it exits with the run's status.").arg(name);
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
