/*
 * Runs an external program as an installation step and, on undo, the command stored behind the
 * "UNDOEXECUTE" marker in the same argument list. Both directions cut their part out of the list,
 * parse it into a Command and hand it to Private::run(), which starts the program detached or
 * follows it to its end. An attached run turns a local event loop on the application thread and
 * polls on other threads, so waiting and cancelling each exist in two forms. Output is read
 * through the process pointer that Private holds during an attached run. Failures end up in the
 * operation's error fields, not in exceptions.
 */
#include "elevatedexecuteoperation.h"

#include "adminrightsprovider.h"
#include "elevatedenvironment.h"
#include "environment.h"
#include "errors.h"
#include "globals.h"
#include "operationtracer.h"
#include "qprocesswrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>

#include <atomic>
#include <limits>

namespace Ombrix {

namespace {

const int StartTimeout = 30000; // ms, on the application thread
const int CancelTimeout = 10000; // ms between terminating and killing
const int CancelPollInterval = 100; // ms, how soon a waiting pool thread notices a cancel

const QString UndoExecute = QStringLiteral("UNDOEXECUTE");
const QString WorkingDirectoryOption = QStringLiteral("workingdirectory=");
const QString ErrorMessageOption = QStringLiteral("errormessage=");
const QString ShowStandardErrorOption = QStringLiteral("showStandardError");
const QString DetachedOption = QStringLiteral("&");

// RerunAdvised arises only for the Undo action, after the command's arguments were already
// rewritten in place for the second attempt.
enum class RunResult { Succeeded, Failed, RerunAdvised };

// One command with its options read from the stored arguments and its placeholders replaced.
struct Command
{
    QString workingDirectory;
    QString errorMessage;
    bool showStandardError = false;
    bool detached = false;
    // Without a "{...}" list only 0 counts as success. A given list replaces this default, so
    // "{5}" turns exit code 0 into a failure.
    QList<int> allowedExitCodes {0};
    QStringList arguments; // the program and its arguments
    QString text; // what messages show, a trailing "&" included
};

// The value of the first argument that starts with the option (any letter case); every argument
// equal to that one is taken out.
bool takePrefixOption(QStringList *arguments, const QString &option, QString *value)
{
    for (const QString &argument : qAsConst(*arguments)) {
        if (argument.startsWith(option, Qt::CaseInsensitive)) {
            *value = argument.mid(option.size());
            // The argument is a reference into the list being changed, so a copy is compared. The
            // reference and the loop's iterators are no longer usable afterwards, hence the
            // immediate return.
            arguments->removeAll(QString(argument));
            return true;
        }
    }
    return false;
}

bool takeExitCodes(QStringList *arguments, QList<int> *codes)
{
    // Matches "{0,5}" or "{-1}", but not "{}" or "{0, 5}" with a space; an argument that does not
    // match stays in the list and is taken for the program.
    static const QRegularExpression pattern(QStringLiteral("^\\{((-?\\d+,)*-?\\d+)\\}$"));
    if (arguments->isEmpty())
        return false;
    const QRegularExpressionMatch match = pattern.match(arguments->first());
    if (!match.hasMatch())
        return false;
    codes->clear();
    const QStringList numbers = match.captured(1).split(QLatin1Char(','));
    for (const QString &number : numbers)
        codes->append(number.toInt());
    arguments->removeFirst();
    return true;
}

// The order of the steps fixes where an option may stand: prefixed ones anywhere, then
// "showStandardError" last, the exit codes first, and "&" last of what remains. For example,
// "{0,2}", "tool", "-x", "&", "showStandardError" gives the codes 0 and 2, a detached run, the
// arguments "tool" and "-x", and the text "tool -x &".
Command parseCommand(QStringList arguments, const OperationHost *core)
{
    const auto replace = [core](const QString &text) { return core ? core->replaceVariables(text) : text; };

    Command command;
    QString value;
    if (takePrefixOption(&arguments, WorkingDirectoryOption, &value))
        command.workingDirectory = replace(value);
    if (takePrefixOption(&arguments, ErrorMessageOption, &value))
        command.errorMessage = replace(value);
    if (!arguments.isEmpty() && arguments.last() == ShowStandardErrorOption) {
        command.showStandardError = true;
        arguments.removeLast();
    }
    takeExitCodes(&arguments, &command.allowedExitCodes);
    // A lone "&" is left in place as the program, so the detached flag never leaves the argument
    // list empty.
    if (arguments.count() > 1 && arguments.last() == DetachedOption) {
        command.detached = true;
        arguments.removeLast();
    }
    // Placeholders are replaced only after the options were taken out, so a variable whose value
    // looks like an option is still passed to the program. Each value stays one argument, even
    // with spaces in it.
    for (const QString &argument : qAsConst(arguments))
        command.arguments.append(replace(argument));
    command.text = command.arguments.join(QLatin1Char(' '));
    if (command.detached)
        command.text += QLatin1Char(' ') + DetachedOption;
    return command;
}

} // namespace

class ElevatedExecuteOperation::Private
{
public:
    explicit Private(ElevatedExecuteOperation *operation)
        : q(operation)
    { }

    QStringList command(Operation::OperationType action) const;
    RunResult run(Command *command, Operation::OperationType action);
    RunResult runDetached(const Command &command);
    RunResult runAttached(Command *command, Operation::OperationType action);
    void configure(QProcessWrapper *process, const Command &command) const;
    bool waitForProcess(QProcessWrapper *process, bool onApplicationThread);
    void cancel(QProcessWrapper *process);
    RunResult finish(QProcessWrapper *process, Command *command, Operation::OperationType action);
    bool needsRerunWithReplacedVariables(Command *command, Operation::OperationType action) const;
    void fail(const QString &text);
    QString masked(const QString &text) const { return maskSecrets(text, q->packageManager()); }

    ElevatedExecuteOperation *const q;
    // Points to a local object of runAttached() and is null outside an attached run; it must be
    // reset before that object dies, on the exception path too.
    QProcessWrapper *process = nullptr;
    // This and the custom message are set by run() and never reset, so options given for perform
    // also hold for a later undo on the same object.
    bool showStandardError = false;
    QString customErrorMessage;
    std::atomic<bool> cancelRequested {false};
};

// With "a", "b", "UNDOEXECUTE", "c" perform gets "a", "b" and undo gets "c". Without the marker
// perform gets everything and undo an empty list, which undoOperation() treats as nothing to do.
QStringList ElevatedExecuteOperation::Private::command(Operation::OperationType action) const
{
    const QStringList args = q->arguments();
    const int separator = args.indexOf(UndoExecute);
    if (action == Operation::Undo)
        return separator < 0 ? QStringList() : QStringList(args.mid(separator + 1));
    return separator < 0 ? args : QStringList(args.mid(0, separator));
}

void ElevatedExecuteOperation::Private::fail(const QString &text)
{
    q->setError(Operation::OperationError, customErrorMessage.isEmpty() ? text : customErrorMessage);
}

RunResult ElevatedExecuteOperation::Private::run(Command *command, Operation::OperationType action)
{
    if (command->showStandardError)
        showStandardError = true;
    if (!command->errorMessage.isEmpty())
        customErrorMessage = command->errorMessage;
    // Reached when the list held options only: performOperation() counts the raw arguments, so a
    // single "workingdirectory=..." passes its check.
    if (command->arguments.isEmpty()) {
        fail(ElevatedExecuteOperation::tr("Cannot start: \"%1\": %2")
                 .arg(command->text, ElevatedExecuteOperation::tr("No program given.")));
        return RunResult::Failed;
    }
    if (command->detached)
        return runDetached(*command);
    try {
        return runAttached(command, action);
    } catch (const Ombrix::Error &error) {
        // The privileged helper went away: the step fails and the road rolls back.
        process = nullptr;
        qCWarning(lcInstallerInstallLog()).noquote() << error.messageText();
        fail(ElevatedExecuteOperation::tr("Program crashed: \"%1\"").arg(command->text));
        return RunResult::Failed;
    }
}

// Runs the program through the process wrapper, locally or by the privileged helper; throws
// Ombrix::Error when the helper goes away meanwhile.
RunResult ElevatedExecuteOperation::Private::runAttached(Command *command, Operation::OperationType action)
{
    QProcessWrapper child;
    process = &child;
    configure(&child, *command);
    const bool onApplicationThread
        = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();

    QEventLoop loop;
    QMetaObject::Connection cancelConnection;
    if (onApplicationThread) {
        QObject::connect(&child, &QProcessWrapper::finished, &loop, &QEventLoop::quit);
        // The child is the context object, so a cancel emitted from another thread is queued to
        // this one and handled by the loop. Exceptions are caught inside because they must not
        // travel through Qt's signal delivery.
        cancelConnection
            = QObject::connect(q, &ElevatedExecuteOperation::cancelProcess, &child, [this, &child, &loop] {
                  try {
                      cancel(&child);
                  } catch (const Ombrix::Error &) {
                      loop.quit(); // the helper went away
                  }
              });
    }
    // Direct, so that the output is read in the thread that runs the child, whichever thread the
    // operation object belongs to.
    QObject::connect(&child, &QProcessWrapper::readyRead, q, &ElevatedExecuteOperation::readProcessOutput,
                     Qt::DirectConnection);

    const QString program = command->arguments.first();
    const QStringList arguments = command->arguments.mid(1);
    // The application thread path never consumes this flag, so a cancel from an earlier run would
    // otherwise still be set here.
    cancelRequested = false;
    child.start(program, arguments, QIODevice::ReadWrite);
    qCDebug(lcInstallerInstallLog()).noquote()
        << QLatin1Char('"') + program + QLatin1Char('"') << "started, arguments:"
        << QLatin1Char('"') + masked(arguments.join(QLatin1Char(' '))) + QLatin1Char('"');

    const bool waited = waitForProcess(&child, onApplicationThread);
    RunResult result = RunResult::Failed;
    if (!waited) {
        fail(
            ElevatedExecuteOperation::tr("Cannot start: \"%1\": %2").arg(command->text, child.errorString()));
        if (needsRerunWithReplacedVariables(command, action))
            result = RunResult::RerunAdvised;
    }
    // A short program can end while its start is awaited. Its finished signal has then passed
    // before the loop runs, and entering the loop would wait for it forever.
    if (onApplicationThread && child.state() != QProcess::NotRunning)
        loop.exec();
    // Fetches what is still buffered before the child is destroyed.
    if (onApplicationThread || waited)
        q->readProcessOutput();
    q->setValue(QStringLiteral("ExitCode"), child.exitCode());
    if (waited)
        result = finish(&child, command, action);

    // The cancel handler refers to the local child and loop. Its sender is the operation, so
    // disconnecting the child's own signals would not remove it.
    QObject::disconnect(cancelConnection);
    child.disconnect();
    process = nullptr;
    return result;
}

// Only the start decides the result: no exit code is checked or stored, no output is read, and a
// cancel does not reach the program.
RunResult ElevatedExecuteOperation::Private::runDetached(const Command &command)
{
    bool started = false;
    try {
        started = QProcessWrapper::startDetached2(command.arguments.first(), command.arguments.mid(1));
    } catch (const Ombrix::Error &) {
        started = false; // the helper went away
    }
    if (!started) {
        fail(ElevatedExecuteOperation::tr("Cannot start detached: \"%1\"").arg(command.text));
        return RunResult::Failed;
    }
    return RunResult::Succeeded;
}

void ElevatedExecuteOperation::Private::configure(QProcessWrapper *child, const Command &command) const
{
    if (!command.workingDirectory.isEmpty()) {
        child->setWorkingDirectory(command.workingDirectory);
        qCDebug(lcInstallerInstallLog()).noquote()
            << "ElevatedExecuteOperation setWorkingDirectory:"
            << QLatin1Char('"') + masked(command.workingDirectory) + QLatin1Char('"');
    }
    // The system environment is first passed through elevatedEnvironment() if the step is marked
    // "admin" or the rights provider is active; the updater's own settings are applied last, in
    // both cases.
    const bool elevated
        = q->value(QStringLiteral("admin")).toBool() || AdminRightsProvider::instance()->isActive();
    child->setProcessEnvironment(ZelUpdater::Environment::instance().applyTo(
        elevated ? elevatedEnvironment(QProcessEnvironment::systemEnvironment())
                 : QProcessEnvironment::systemEnvironment()));
    // Error output then arrives through readProcessOutput() with the rest and is also sent to
    // listeners; otherwise finish() writes it to the log only.
    if (showStandardError)
        child->setProcessChannelMode(QProcessWrapper::MergedChannels);
}

// On the application thread: whether the program started in time (the caller then turns the event
// loop). Elsewhere: whether it ran to its end, which may take as long as the program runs.
bool ElevatedExecuteOperation::Private::waitForProcess(QProcessWrapper *child, bool onApplicationThread)
{
    if (onApplicationThread)
        return child->waitForStarted(StartTimeout);
    if (!child->waitForStarted(-1))
        return false;
    // False means either that the interval passed or that the process is not running; without the
    // state check the second case would loop endlessly.
    while (!child->waitForFinished(CancelPollInterval)) {
        if (child->state() == QProcess::NotRunning)
            return false;
        // Taking the flag clears it, so one request is handled once. Returning true sends the
        // cancelled program through finish(): if it reacts by exiting normally with an allowed
        // code, the step still succeeds.
        if (cancelRequested.exchange(false)) {
            cancel(child);
            return true;
        }
    }
    return true;
}

// Blocks until the process has ended: up to ten seconds for a voluntary exit, then without limit
// after the kill.
void ElevatedExecuteOperation::Private::cancel(QProcessWrapper *child)
{
    if (child->state() == QProcess::NotRunning)
        return;
    child->terminate();
    if (!child->waitForFinished(CancelTimeout)) {
        child->kill();
        child->waitForFinished(-1);
    }
}

RunResult ElevatedExecuteOperation::Private::finish(QProcessWrapper *child, Command *command,
                                                    Operation::OperationType action)
{
    const QByteArray errorOutput = child->readAllStandardError();
    if (!errorOutput.isEmpty())
        qCWarning(lcInstallerInstallLog()).noquote() << masked(QString::fromLocal8Bit(errorOutput));

    // Checked before the exit code, which means nothing after a crash. A crash also never leads to
    // a second attempt.
    if (child->exitStatus() == QProcess::CrashExit) {
        fail(ElevatedExecuteOperation::tr("Program crashed: \"%1\"").arg(command->text));
        return RunResult::Failed;
    }
    if (command->allowedExitCodes.contains(child->exitCode()))
        return RunResult::Succeeded;
    if (needsRerunWithReplacedVariables(command, action))
        return RunResult::RerunAdvised;
    fail(ElevatedExecuteOperation::tr("Execution failed (Unexpected exit code: %1): \"%2\"")
             .arg(QString::number(child->exitCode()), command->text));
    return RunResult::Failed;
}

// An undo argument that is the former value of a variable ("<name>_OLD") is replaced by the
// variable's current value, for a second attempt.
bool ElevatedExecuteOperation::Private::needsRerunWithReplacedVariables(Command *command,
                                                                        Operation::OperationType action) const
{
    const OperationHost *const core = q->packageManager();
    if (action != Operation::Undo || !core)
        return false;
    bool changed = false;
    for (QString &argument : command->arguments) {
        const QString name = core->key(argument);
        if (!name.endsWith(QLatin1String("_OLD")))
            continue;
        // Cuts the four characters of "_OLD": an argument whose value is stored under "Dir_OLD"
        // becomes the present value of "Dir", provided that "Dir" is known.
        const QString current = name.left(name.size() - 4);
        if (!core->containsValue(current))
            continue;
        argument = core->replaceVariables(QLatin1Char('@') + current + QLatin1Char('@'));
        changed = true;
    }
    // Rebuilt so that messages show the new arguments. No "&" has to be added, as detached
    // commands never get here.
    if (changed)
        command->text = command->arguments.join(QLatin1Char(' '));
    return changed;
}

// -- ElevatedExecuteOperation

ElevatedExecuteOperation::ElevatedExecuteOperation(OperationHost *core)
    : UpdateOperation(core)
    , d(new Private(this))
{
    setName(QStringLiteral("Execute"));
    // The stored arguments keep their placeholders, since parseCommand() replaces them itself,
    // with the values valid at the time of each run.
    setRequiresUnreplacedVariables(true);
}

ElevatedExecuteOperation::~ElevatedExecuteOperation() = default;

// Nothing needs saving: undo works from the stored arguments alone.
void ElevatedExecuteOperation::backup() { }

bool ElevatedExecuteOperation::performOperation()
{
    if (!checkArgumentCount(1, std::numeric_limits<int>::max()))
        return false;
    Command command = parseCommand(d->command(Perform), packageManager());
    return d->run(&command, Perform) == RunResult::Succeeded;
}

bool ElevatedExecuteOperation::undoOperation()
{
    const QStringList undoArguments = d->command(Undo);
    if (undoArguments.isEmpty())
        return true;
    Command command = parseCommand(undoArguments, packageManager());
    RunResult result = d->run(&command, Undo);
    if (result == RunResult::RerunAdvised) {
        qCDebug(lcInstallerInstallLog()).noquote()
            << QStringLiteral(
                   "Failed to run undo operation \"%1\" for component %2. Trying again with arguments %3")
                   .arg(name(), value(QStringLiteral("component")).toString(),
                        d->masked(command.arguments.join(QLatin1String(", "))));
        // The first attempt may have set an error, for instance when the start failed; it must not
        // outlast a successful second one.
        setError(NoError, QString(QLatin1String("")));
        // Run as Perform, because needsRerunWithReplacedVariables() refuses that action: there are
        // at most two attempts, and a failure of this one is reported as an error.
        result = d->run(&command, Perform);
    }
    return result == RunResult::Succeeded;
}

bool ElevatedExecuteOperation::testOperation()
{
    return true;
}

// Serves both ways of waiting: the flag is polled by a run on another thread, the signal reaches a
// run on the application thread.
void ElevatedExecuteOperation::cancelOperation()
{
    d->cancelRequested = true;
    emit cancelProcess();
}

void ElevatedExecuteOperation::readProcessOutput()
{
    QProcessWrapper *const child = d->process;
    if (!child)
        return;
    if (QThread::currentThread() != child->thread()) {
        qCDebug(lcInstallerInstallLog())
            << Q_FUNC_INFO << "can only be called from the same thread as the process is.";
    }
    QByteArray output;
    try {
        output = child->readAll();
    } catch (const Ombrix::Error &error) {
        qCWarning(lcInstallerInstallLog()).noquote() << error.messageText(); // the helper went away
        return;
    }
    if (output.isEmpty())
        return;
    const QString text = d->masked(QString::fromLocal8Bit(output));
    // Output read after a failure was recorded, such as a failed start, is logged as a warning so
    // that it stands out beside the error.
    if (error() == OperationError)
        qCWarning(lcInstallerInstallLog()).noquote() << text;
    else
        qCDebug(lcInstallerInstallLog()) << text;
    emit outputTextChanged(text);
}

} // namespace Ombrix
