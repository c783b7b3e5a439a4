#include "signalcanceller.h"

#include "globals.h"
#include "packagemanagercore.h"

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

void SignalCanceller::readSignal()
{
    unsigned char byte = 0;
    while (::read(signalPipe[0], &byte, 1) == 1) {
        const int signalNumber = byte;
        if (m_received != 0) {
            qCWarning(lcInstallerInstallLog).noquote()
                << QStringLiteral("Received %1 again; the cancellation runs to its end.")
                       .arg(QString::fromLocal8Bit(::strsignal(signalNumber)));
            continue;
        }
        if (m_core->status() != PackageManagerCore::Running) {
            // Nothing runs that a cancel could take back: the signal ends the process as it would
            // without this object.
            for (int i = 0; i < 3; ++i)
                ::sigaction(CancelSignals[i], &previousActions[i], nullptr);
            ::raise(signalNumber);
            return;
        }
        m_received = signalNumber;
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Received %1; canceling.")
                   .arg(QString::fromLocal8Bit(::strsignal(signalNumber)));
        m_core->interrupt();
    }
}

} // namespace Ombrix
