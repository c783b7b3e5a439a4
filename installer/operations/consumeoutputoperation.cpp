/*
 * Runs an external program through QProcess and turns what it prints into a variable of the
 * operation's host. performOperation() checks its arguments and then loops over runOnce(), which
 * makes one launch and hands back the bytes and a reason for having none through its out
 * parameters. Only a crash comes back as a separate result; other outcomes are judged by whether
 * the output is empty. Undo changes nothing, so the variable keeps the stored value.
 */
#include "consumeoutputoperation.h"

#include "globals.h"
#include "operationtracer.h"
#include "utils.h"

#include <QDir>
#include <QProcess>

#include <limits>

namespace Ombrix {

namespace {
// Limits one launch, not the whole step: three launches that run into it, with two pauses between
// them, take about 3 * 10000 + 2 * 500 = 31000 ms, plus the waits after each kill.
const int AttemptTimeout = 10000; // ms
const int AttemptPause = 500; // ms
const int MaxEmptyAttempts = 3;
} // namespace

ConsumeOutputOperation::ConsumeOutputOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("ConsumeOutput"));
}

void ConsumeOutputOperation::backup() { }

bool ConsumeOutputOperation::performOperation()
{
    if (!checkArgumentCount(
            2, std::numeric_limits<int>::max(),
            tr("<to be saved installer key name> <executable> [argument1] [argument2] [...]"))) {
        return false;
    }
    OperationHost *const core = packageManager();
    if (!core) {
        setError(OperationError, tr("Needed installer object in %1 operation is empty.").arg(name()));
        return false;
    }

    const QStringList args = arguments();
    const QString key = args.at(0);
    const QString program = args.at(1);
    const QStringList programArguments = args.mid(2);
    if (key.isEmpty()) {
        setError(OperationError,
                 tr("Cannot save the output of \"%1\" to an empty installer key value.")
                     .arg(QDir::toNativeSeparators(program)));
        return false;
    }

    QByteArray output;
    QString failure;
    for (int emptyAttempts = 0; output.isEmpty();) {
        // A crash is not retried. runOnce() has already set the error, and the variable keeps
        // whatever it held before.
        if (runOnce(program, programArguments, &output, &failure) == Attempt::Crashed)
            return false;
        if (!output.isEmpty())
            break;
        if (++emptyAttempts == MaxEmptyAttempts) {
            // Scripts use this step as a probe, so it succeeds, but an empty variable is never silent.
            qCWarning(lcInstallerInstallLog()).noquote()
                << QStringLiteral("Cannot get any query output from executable \"%1\"%2")
                       .arg(program, failure.isEmpty() ? QString() : QLatin1String(": ") + failure);
            break;
        }
        uiDetachedWait(AttemptPause);
    }

    // The loop tests the raw bytes and trimming comes after it, so output of only "\n" counts as
    // an answer: it is not retried and is stored as an empty string.
    core->setValue(key, QString::fromLocal8Bit(output).trimmed());
    return true;
}

ConsumeOutputOperation::Attempt ConsumeOutputOperation::runOnce(const QString &program,
                                                                const QStringList &arguments,
                                                                QByteArray *output, QString *failure)
{
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    if (process.waitForFinished(AttemptTimeout)) {
        // A non-zero exit code is not a crash: what such a program printed is used like any other
        // output.
        if (process.exitStatus() == QProcess::CrashExit) {
            qCWarning(lcInstallerInstallLog()).noquote()
                << QLatin1Char('"') + program + QLatin1Char('"')
                << maskSecrets(arguments.join(QLatin1Char(' ')), packageManager())
                << QLatin1String("crashed with exit code") << process.exitCode()
                << QLatin1String("standard output: \"")
                    + maskSecrets(QString::fromLocal8Bit(process.readAllStandardOutput()), packageManager())
                    + QLatin1Char('"')
                << QLatin1String("error output: \"")
                    + maskSecrets(QString::fromLocal8Bit(process.readAllStandardError()), packageManager())
                    + QLatin1Char('"');
            setError(OperationError,
                     tr("Failed to run command: \"%1\": %2")
                         .arg(QDir::toNativeSeparators(program), process.errorString()));
            return Attempt::Crashed;
        }
        output->append(process.readAllStandardOutput());
        if (output->isEmpty())
            *failure = tr("no output");
        return Attempt::Output;
    }

    // waitForFinished() also returns false when the program never started, so the process state
    // tells a timeout from a failed start.
    if (process.state() != QProcess::NotRunning) {
        *failure = tr("no result within %1 ms").arg(AttemptTimeout);
        qCWarning(lcInstallerInstallLog()).noquote() << QLatin1Char('"') + program
                + QLatin1Char('"') << QLatin1String("process is still running, need to kill it.");
        process.kill();
        // Waits for the killed process to end before another attempt begins. What it had printed
        // by then is not read, so the attempt counts as empty.
        process.waitForFinished();
    } else {
        *failure = process.errorString();
        qCWarning(lcInstallerInstallLog()).noquote()
            << QStringLiteral("Cannot run \"%1\": %2").arg(program, process.errorString());
    }
    return Attempt::Output;
}

bool ConsumeOutputOperation::undoOperation()
{
    return true;
}

bool ConsumeOutputOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
