#include "buildcanceller.h"

#include "errors.h"

#include <QString>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace OmbrixTools {

namespace {

std::atomic<int> stopSignal {0};
static_assert(std::atomic<int>::is_always_lock_free, "written in a signal handler");

const char StoppingLine[] = "Stopping the build: its work files are being removed.\n";

// The first signal counts and is said at once, as the build may take a moment to reach its next look
// at it; a second Ctrl-C while the work files are removed changes nothing.
extern "C" void storeStopSignal(int signalNumber)
{
    int none = 0;
    if (!stopSignal.compare_exchange_strong(none, signalNumber))
        return;
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, StoppingLine, sizeof(StoppingLine) - 1);
    errno = savedErrno;
}

QString signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QString::number(signalNumber);
    }
}

} // namespace

void BuildCanceller::install()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof(action));
    action.sa_handler = storeStopSignal;
    sigemptyset(&action.sa_mask);
    // The build goes on to its next look at the signal: calls it is in are not cut short.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}

int BuildCanceller::receivedSignal()
{
    return stopSignal.load();
}

void BuildCanceller::throwIfStopped()
{
    if (isStopped())
        throw Ombrix::Error(QStringLiteral("The build was stopped by %1.").arg(signalName(receivedSignal())));
}

} // namespace OmbrixTools
