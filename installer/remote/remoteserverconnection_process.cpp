/*
 * Serves process requests from a table of small functions that act on the connection's one
 * QProcess, and reports what happened to that process between requests. createQProcess() has to
 * run first: it attaches the signal receiver and the two flags that waitFor() consults.
 * handleQProcess() then finds the function for a command through processCall(), while
 * sendQProcessSignals() hands out the queued signals. Detached starts go through startDetached()
 * and leave the served process untouched.
 */
#include "remoteserverconnection.h"

#include "elevatedenvironment.h"
#include "globals.h"
#include "qprocesssignalreceiver.h"
#include "remoteserverreply.h"
#include "utils.h"

#include <QDataStream>
#include <QPair>
#include <QProcess>

#include <functional>
#include <utility>

// The helper's side of a process: each request is the same call on the connection's process. Programs
// start from a program and an argument list, never through a shell, and without the loader's
// variables.

namespace Ombrix {

namespace {

// withHelperRules picks the Ombrix variant of the start; otherwise Qt's own is called. Both take
// the same payload: program, arguments, working directory.
QPair<bool, qint64> startDetached(QDataStream &in, bool withHelperRules)
{
    const QString program = readArgument<QString>(in);
    const QStringList arguments = readStringList(in, "arguments");
    const QString workingDirectory = readArgument<QString>(in);
    qint64 pid = -1;
    const bool started = withHelperRules
        ? Ombrix::startDetached(program, arguments, workingDirectory, &pid)
        : QProcess::startDetached(program, arguments, workingDirectory, &pid);
    // After a failed start the pid is answered as -1, whatever the call may have stored in it.
    return qMakePair(started, started ? pid : -1);
}

// The helper's loop delivers the process's events between two requests, so a short program may have
// started and ended before the client asks to wait for that. A wait answers as it would have
// right after the start: a start or end that no wait has reported yet counts as waited for.
const char StartedUnseen[] = "ombrixStartedUnseen";
// Names of dynamic properties on the QProcess. They are set by the handlers connected in
// createQProcess() and cleared by waitFor().
const char FinishedUnseen[] = "ombrixFinishedUnseen";

// Takes the flag first and waits only if it does not settle the answer. Say a program ends while
// the loop processes events: its flag is set and the state is NotRunning, so a wait for its end
// returns true at once, where QProcess::waitForFinished() would return false because nothing runs
// any more.
bool waitFor(QProcess *process, const char *unseen, int msecs)
{
    const bool happened = process->property(unseen).toBool();
    // Cleared as soon as it is read, so that one event satisfies one wait.
    process->setProperty(unseen, false);
    // In the Starting state a newer start is still under way, so a flag left from before does not
    // answer for it.
    if (happened && process->state() != QProcess::Starting)
        return true;
    // Compares addresses, not text: callers have to pass one of the two arrays above, not an equal
    // string.
    const bool waited
        = unseen == StartedUnseen ? process->waitForStarted(msecs) : process->waitForFinished(msecs);
    // The wait itself emits the signal and so sets the flag again. Without this reset the next
    // wait would report the same event a second time.
    process->setProperty(unseen, false);
    return waited;
}

// Masks are checked before the value becomes an open mode; both kinds of start use it for their
// last argument.
QIODevice::OpenMode readOpenMode(QDataStream &in)
{
    return readFlags<QIODevice::OpenMode>(in, OpenModeBits, "open mode");
}

using ProcessCall = std::function<void(RemoteServerReply &, QDataStream &, QProcess *)>;

// In the order the requests are compared.
const std::pair<const char *, ProcessCall> &processCall(int index)
{
    using R = RemoteServerReply;
    using S = QDataStream;
    // Created on first use and shared by all connection threads; the process comes in as a
    // parameter, so nothing of one connection is kept here. The last entry has to stay null for
    // the search to end.
    static const std::pair<const char *, ProcessCall> calls[] = {
        {Protocol::QProcessStart3Arg,
         [](R &, S &in, QProcess *p) {
             // Program and arguments are read into locals to fix their order; the open mode, last
             // in the payload, can then be read inside the call.
             const QString program = readArgument<QString>(in);
             const QStringList arguments = readStringList(in, "arguments");
             p->start(program, arguments, readOpenMode(in));
         }},
        {Protocol::QProcessStart2Arg,
         [](R &, S &in, QProcess *p) {
             const QString program = readArgument<QString>(in);
             p->start(program, QStringList(), readOpenMode(in));
         }},
        {Protocol::QProcessSetWorkingDirectory,
         [](R &, S &in, QProcess *p) { p->setWorkingDirectory(readArgument<QString>(in)); }},
        {Protocol::QProcessWorkingDirectory, [](R &r, S &, QProcess *p) { r.send(p->workingDirectory()); }},
        {Protocol::QProcessSetEnvironment,
         [](R &, S &in, QProcess *p) {
             // The client's list replaces the whole environment of the process, so the loader's
             // variables have to be removed from it again here.
             p->setEnvironment(withoutLoaderVariables(readStringList(in, "environment")));
         }},
        {Protocol::QProcessEnvironment, [](R &r, S &, QProcess *p) { r.send(p->environment()); }},
        {Protocol::QProcessSetProcessChannelMode,
         [](R &, S &in, QProcess *p) {
             p->setProcessChannelMode(
                 readEnum(in, QProcess::SeparateChannels, QProcess::ForwardedErrorChannel, "channel mode"));
         }},
        {Protocol::QProcessProcessChannelMode,
         [](R &r, S &, QProcess *p) { r.send(qint32(p->processChannelMode())); }},
        {Protocol::QProcessSetReadChannel,
         [](R &, S &in, QProcess *p) {
             p->setReadChannel(
                 readEnum(in, QProcess::StandardOutput, QProcess::StandardError, "read channel"));
         }},
        {Protocol::QProcessReadChannel, [](R &r, S &, QProcess *p) { r.send(qint32(p->readChannel())); }},
        {Protocol::QProcessWrite,
         [](R &r, S &in, QProcess *p) { r.send(p->write(readArgument<QByteArray>(in))); }},
        {Protocol::QProcessCloseWriteChannel, [](R &, S &, QProcess *p) { p->closeWriteChannel(); }},
        {Protocol::QProcessWaitForStarted,
         [](R &r, S &in, QProcess *p) { r.send(waitFor(p, StartedUnseen, readArgument<qint32>(in))); }},
        {Protocol::QProcessWaitForFinished,
         [](R &r, S &in, QProcess *p) { r.send(waitFor(p, FinishedUnseen, readArgument<qint32>(in))); }},
        {Protocol::QProcessState, [](R &r, S &, QProcess *p) { r.send(qint32(p->state())); }},
        {Protocol::QProcessExitCode, [](R &r, S &, QProcess *p) { r.send(qint32(p->exitCode())); }},
        {Protocol::QProcessExitStatus, [](R &r, S &, QProcess *p) { r.send(qint32(p->exitStatus())); }},
        {Protocol::QProcessErrorString, [](R &r, S &, QProcess *p) { r.send(p->errorString()); }},
        {Protocol::QProcessReadAll, [](R &r, S &, QProcess *p) { r.send(p->readAll()); }},
        {Protocol::QProcessReadAllStandardOutput,
         [](R &r, S &, QProcess *p) { r.send(p->readAllStandardOutput()); }},
        {Protocol::QProcessReadAllStandardError,
         [](R &r, S &, QProcess *p) { r.send(p->readAllStandardError()); }},
        {Protocol::QProcessTerminate, [](R &, S &, QProcess *p) { p->terminate(); }},
        {Protocol::QProcessKill, [](R &, S &, QProcess *p) { p->kill(); }},
        {Protocol::QProcessStartDetached, [](R &r, S &in, QProcess *) { r.send(startDetached(in, true)); }},
        {Protocol::QProcessStartDetached2, [](R &r, S &in, QProcess *) { r.send(startDetached(in, false)); }},
        {nullptr, nullptr},
    };
    // Indexes without a bounds check, relying on the caller to stop at the null entry.
    return calls[index];
}

} // namespace

void RemoteServerConnection::createQProcess()
{
    // A second Create replaces the process; destroying a QProcess that still runs kills its
    // program.
    m_process = std::make_unique<QProcess>();
    // No pointer is kept: the receiver belongs to the process and is found again with findChild().
    new QProcessSignalReceiver(m_process.get());
    QProcess *process = m_process.get();
    // With the process as context object, the connection ends together with the process the lambda
    // points to.
    connect(process, &QProcess::started, process, [process] { process->setProperty(StartedUnseen, true); });
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
            [process] { process->setProperty(FinishedUnseen, true); });
    // A QProcess without an environment of its own inherits the helper's unfiltered. Setting the
    // filtered one now covers programs started before any environment request.
    m_process->setEnvironment(
        withoutLoaderVariables(QProcessEnvironment::systemEnvironment().toStringList()));
}

void RemoteServerConnection::sendQProcessSignals(RemoteServerReply &reply)
{
    // Tested here because dispatchRequest() calls this method without looking at m_process.
    if (!m_process)
        return;
    if (auto *receiver = m_process->findChild<QProcessSignalReceiver *>())
        reply.send(receiver->takeQueue());
}

// dispatchRequest() has made sure that m_process is set. A refused argument leaves this method as
// an exception, before the process is called.
void RemoteServerConnection::handleQProcess(RemoteServerReply &reply, const QString &command,
                                            QDataStream &stream)
{
    for (int index = 0; processCall(index).first; ++index) {
        const auto &call = processCall(index);
        // An exact match, needed because the names share one prefix and dispatchRequest() has
        // compared no more than that.
        if (command == QLatin1String(call.first)) {
            call.second(reply, stream, m_process.get());
            return;
        }
    }
    if (!command.isEmpty())
        qCDebug(lcServer) << "Unknown QProcess command:" << command;
}

} // namespace Ombrix
