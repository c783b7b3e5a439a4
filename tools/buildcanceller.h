#ifndef OMBRIX_BUILDCANCELLER_H
#define OMBRIX_BUILDCANCELLER_H

namespace OmbrixTools {

// Stops a build on SIGINT, SIGTERM or SIGHUP once a building program has called install(). The
// handler only stores the first signal's number in a lock-free atomic and writes one fixed line,
// "Stopping the build: its work files are being removed.", to standard error (both
// async-signal-safe). The building library looks at the number between its steps and while it
// compresses (from any thread, the compressing ones among them) and then throws, so that each step's
// temporary files and directories go with the unwinding and an output is either replaced whole or
// left as it was. Once the last step has put the output in place a signal no longer stops the build.
// A program whose build was stopped exits with exitStatus(). Without install() nothing stops a
// build: a program with handlers of its own keeps them. Process-wide, no instances; any thread.
class BuildCanceller
{
public:
    BuildCanceller() = delete;

    // Sets the handler of the three signals, for the rest of the process. Never throws.
    static void install();
    // The number of the first signal received since install(), 0 when none came.
    static int receivedSignal();
    static bool isStopped() { return receivedSignal() != 0; }
    // Throws Ombrix::Error saying which signal stopped the build, when one did.
    static void throwIfStopped();
    // The status of a program stopped by the signal, as a shell reports it: 128 plus its number.
    static int exitStatus() { return 128 + receivedSignal(); }
};

} // namespace OmbrixTools

#endif // OMBRIX_BUILDCANCELLER_H
