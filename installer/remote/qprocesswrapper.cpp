/*
 * Runs a program through the privileged helper when it can be reached and through the local
 * m_process otherwise, behind one interface shaped like QProcess. The calls that mirror QProcess
 * ask connected() which side to use, and m_remote remembers that the helper has been used. Signals
 * of m_process are forwarded directly, while those of the helper are polled by m_timer:
 * processSignals() fetches the recorded queue and emitSignals() replays it. The static detached
 * starts use a short-lived wrapper of their own and fall back to a local start.
 */
#include "qprocesswrapper.h"

#include "globals.h"
#include "remoteclient.h"
#include "utils.h"

#include <QDir>

namespace Ombrix {

namespace {

// In milliseconds: a signal from the helper can reach its slots about a quarter of a second late,
// and a shorter interval costs more round trips.
const int PollInterval = 250;
const int CancelTimeout = 10000;

// How many arguments follow each signal name in the fetched queue; -1 for an unknown name.
int argumentCount(const QString &name)
{
    if (name == QLatin1String(Protocol::QProcessSignalFinished))
        return 2;
    // These counts mirror what QProcessSignalReceiver records. A wrong one would make
    // emitSignals() take an argument for the next name, or a name for an argument.
    if (name == QLatin1String(Protocol::QProcessSignalBytesWritten)
        || name == QLatin1String(Protocol::QProcessSignalError)
        || name == QLatin1String(Protocol::QProcessSignalStateChanged))
        return 1;
    for (const char *plain :
         {Protocol::QProcessSignalAboutToClose, Protocol::QProcessSignalReadChannelFinished,
          Protocol::QProcessSignalReadyReadStandardOutput, Protocol::QProcessSignalReadyReadStandardError,
          Protocol::QProcessSignalReadyRead, Protocol::QProcessSignalStarted}) {
        if (name == QLatin1String(plain))
            return 0;
    }
    return -1;
}

} // namespace

QProcessWrapper::QProcessWrapper(QObject *parent)
    : RemoteObject(QLatin1String(Protocol::QProcess), parent)
{
    // Queued connections, as used between threads, can only carry argument types that are
    // registered.
    qRegisterMetaType<QProcess::ExitStatus>();
    qRegisterMetaType<QProcess::ProcessError>();
    qRegisterMetaType<QProcess::ProcessState>();

    // These forwards serve the local process only; a program run by the helper sends nothing
    // through m_process.
    connect(&m_process, &QProcess::bytesWritten, this, &QProcessWrapper::bytesWritten);
    connect(&m_process, &QProcess::aboutToClose, this, &QProcessWrapper::aboutToClose);
    connect(&m_process, &QProcess::readChannelFinished, this, &QProcessWrapper::readChannelFinished);
    connect(&m_process, &QProcess::errorOccurred, this, &QProcessWrapper::error);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &QProcessWrapper::readyReadStandardOutput);
    connect(&m_process, &QProcess::readyReadStandardError, this, &QProcessWrapper::readyReadStandardError);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &QProcessWrapper::finished);
    connect(&m_process, &QProcess::readyRead, this, &QProcessWrapper::readyRead);
    connect(&m_process, &QProcess::started, this, &QProcessWrapper::started);
    connect(&m_process, &QProcess::stateChanged, this, &QProcessWrapper::stateChanged);

    m_timer.setInterval(PollInterval);
    connect(&m_timer, &QTimer::timeout, this, &QProcessWrapper::processSignals);
    // The timer also runs while the program is local; processSignals() then returns early because
    // m_remote is false. It fires only while this thread's event loop runs.
    m_timer.start();
}

QProcessWrapper::~QProcessWrapper()
{
    m_timer.stop();
    // Members are destroyed after this body, and a QProcess still running is then killed and may
    // emit signals, which must not reach a half-destroyed wrapper.
    m_process.disconnect(this);
}

// A program the helper ran is not silently replaced by a local one (or by a fresh, never started
// process of a new connection) when the helper goes away: the calls that follow fail.
bool QProcessWrapper::connected() const
{
    // Const getters may also have to open the connection, so the cast is kept in this one place.
    auto *self = const_cast<QProcessWrapper *>(this);
    // This must come before connectToServer(), which could otherwise open a new connection and
    // hide the loss. If isHelperActive() is false, no error is thrown and the choice of side is
    // made anew.
    if (m_remote && RemoteClient::isHelperActive() && !isConnectedToServer())
        throw Error(tr("The privileged helper that runs the program went away."));
    if (!self->connectToServer())
        return false;
    self->m_remote = true;
    return true;
}

void QProcessWrapper::start(const QString &program, QIODevice::OpenMode mode)
{
    // With an explicit empty list QProcess takes program as one name, spaces included, where the
    // Qt 5 overload without a list would split it into arguments.
    if (connected())
        call<QString>(Protocol::QProcessStart2Arg, program, qint32(mode));
    else
        m_process.start(program, QStringList(), mode);
}

void QProcessWrapper::start(const QString &program, const QStringList &arguments, QIODevice::OpenMode mode)
{
    if (connected())
        call<QString>(Protocol::QProcessStart3Arg, program, arguments, qint32(mode));
    else
        m_process.start(program, arguments, mode);
}

void QProcessWrapper::setWorkingDirectory(const QString &dir)
{
    // The setting is kept by the side that takes this call, so start() has to reach the same side
    // for it to have an effect.
    if (connected())
        call<QString>(Protocol::QProcessSetWorkingDirectory, dir);
    else
        m_process.setWorkingDirectory(dir);
}

QString QProcessWrapper::workingDirectory() const
{
    if (connected())
        return call<QString>(Protocol::QProcessWorkingDirectory);
    return m_process.workingDirectory();
}

void QProcessWrapper::setEnvironment(const QStringList &environment)
{
    // The "NAME=value" entries replace the whole environment of the process; they are not added to
    // the inherited one.
    if (connected())
        call<QString>(Protocol::QProcessSetEnvironment, environment);
    else
        m_process.setEnvironment(environment);
}

QStringList QProcessWrapper::environment() const
{
    if (connected())
        return call<QStringList>(Protocol::QProcessEnvironment);
    return m_process.environment();
}

void QProcessWrapper::setProcessEnvironment(const QProcessEnvironment &environment)
{
    // Flattening to strings lets both sides share the path of setEnvironment(), with no separate
    // command for this type.
    setEnvironment(environment.toStringList());
}

void QProcessWrapper::setProcessChannelMode(ProcessChannelMode mode)
{
    // The casts here and in processChannelMode() hold only as long as the enum of this class has
    // the same values as that of QProcess.
    if (connected())
        call<QString>(Protocol::QProcessSetProcessChannelMode, qint32(mode));
    else
        m_process.setProcessChannelMode(QProcess::ProcessChannelMode(mode));
}

QProcessWrapper::ProcessChannelMode QProcessWrapper::processChannelMode() const
{
    if (connected())
        return ProcessChannelMode(call<qint32>(Protocol::QProcessProcessChannelMode));
    return ProcessChannelMode(m_process.processChannelMode());
}

void QProcessWrapper::setReadChannel(ProcessChannel channel)
{
    if (connected())
        call<QString>(Protocol::QProcessSetReadChannel, qint32(channel));
    else
        m_process.setReadChannel(QProcess::ProcessChannel(channel));
}

QProcessWrapper::ProcessChannel QProcessWrapper::readChannel() const
{
    if (connected())
        return ProcessChannel(call<qint32>(Protocol::QProcessReadChannel));
    return ProcessChannel(m_process.readChannel());
}

qint64 QProcessWrapper::write(const QByteArray &data)
{
    if (connected())
        return call<qint64>(Protocol::QProcessWrite, data);
    // The result counts the bytes QProcess accepted into its buffer, not those the program has
    // read; bytesWritten tells of the progress later.
    return m_process.write(data);
}

void QProcessWrapper::closeWriteChannel()
{
    // A program that reads its input to the end goes on waiting until this is called. QProcess
    // closes the channel only after the buffered data has been written.
    if (connected())
        call<QString>(Protocol::QProcessCloseWriteChannel);
    else
        m_process.closeWriteChannel();
}

bool QProcessWrapper::waitForStarted(int msecs)
{
    if (connected())
        return call<bool>(Protocol::QProcessWaitForStarted, qint32(msecs));
    return m_process.waitForStarted(msecs);
}

bool QProcessWrapper::waitForFinished(int msecs)
{
    // The limit is passed on unchanged to either side; for QProcess, -1 means to wait without one.
    if (connected())
        return call<bool>(Protocol::QProcessWaitForFinished, qint32(msecs));
    return m_process.waitForFinished(msecs);
}

QProcess::ProcessState QProcessWrapper::state() const
{
    if (connected())
        return QProcess::ProcessState(call<qint32>(Protocol::QProcessState));
    return m_process.state();
}

int QProcessWrapper::exitCode() const
{
    // The code is meaningful only when exitStatus() gives NormalExit.
    if (connected())
        return call<qint32>(Protocol::QProcessExitCode);
    return m_process.exitCode();
}

QProcess::ExitStatus QProcessWrapper::exitStatus() const
{
    if (connected())
        return QProcess::ExitStatus(call<qint32>(Protocol::QProcessExitStatus));
    return m_process.exitStatus();
}

QString QProcessWrapper::errorString() const
{
    if (connected())
        return call<QString>(Protocol::QProcessErrorString);
    return m_process.errorString();
}

QByteArray QProcessWrapper::readAll()
{
    // Reads the channel chosen with setReadChannel() and empties its buffer, so a second call
    // returns only what has arrived since.
    if (connected())
        return call<QByteArray>(Protocol::QProcessReadAll);
    return m_process.readAll();
}

QByteArray QProcessWrapper::readAllStandardOutput()
{
    if (connected())
        return call<QByteArray>(Protocol::QProcessReadAllStandardOutput);
    return m_process.readAllStandardOutput();
}

QByteArray QProcessWrapper::readAllStandardError()
{
    if (connected())
        return call<QByteArray>(Protocol::QProcessReadAllStandardError);
    return m_process.readAllStandardError();
}

void QProcessWrapper::terminate()
{
    if (connected())
        call<QString>(Protocol::QProcessTerminate);
    else
        m_process.terminate();
}

void QProcessWrapper::kill()
{
    if (connected())
        call<QString>(Protocol::QProcessKill);
    else
        m_process.kill();
}

// Tries the gentle way first: a program can ignore terminate() but not kill(). The wait blocks the
// caller for up to ten seconds. When nothing is running, the local waitForFinished() returns false
// at once and the kill() that follows has no effect.
void QProcessWrapper::cancel()
{
    if (state() == QProcess::Running)
        terminate();
    if (!waitForFinished(CancelTimeout))
        kill();
}

void QProcessWrapper::processSignals()
{
    QVariantList queue;
    bool lost = false;
    if (!isConnectedToServer()) {
        // The connection broke between two polls: report the helper's end once.
        if (!m_remote || !RemoteClient::isHelperActive() || !m_timer.isActive())
            return;
        lost = true;
    } else {
        // A poll never waits for a call in progress; the queue keeps the signals until the next one.
        if (!m_lock.tryLockForRead())
            return;
        // Catching the error here lets the lock be released below and keeps the exception from
        // passing through Qt's event loop, which called this slot.
        try {
            queue = callRemoteMethod<QVariantList>(QLatin1String(Protocol::GetQProcessSignals));
        } catch (const Error &error) {
            qCWarning(lcServer).noquote() << error.messageText();
            lost = true;
        }
        m_lock.unlock();
    }
    if (lost) {
        // Whoever waits for the end of the program learns that it will not come from the helper.
        m_timer.stop();
        // The timer is already stopped at this point, so a slot that runs an event loop or comes
        // back here does not cause a second report. The -1 goes with CrashExit because the real
        // exit code is not known.
        emit error(QProcess::Crashed);
        emit finished(-1, QProcess::CrashExit);
        return;
    }
    // Emitted without the lock: a slot may read the output through this wrapper.
    emitSignals(queue);
}

void QProcessWrapper::emitSignals(const QVariantList &queue)
{
    // The loop body moves the index by one name and its arguments. For started, finished, 3, 0 the
    // first round emits started() and leaves index 1; the second reads the name, finds 2 + 2 <= 4,
    // emits finished(3, NormalExit) and ends at 4.
    for (int index = 0; index < queue.size();) {
        const QString name = queue.at(index++).toString();
        const int count = argumentCount(name);
        // After an unknown name only that entry is skipped, and what follows is tried as a name
        // until a known one turns up. The second test drops a signal whose arguments are cut off.
        if (count < 0 || index + count > queue.size())
            continue;
        // value() gives an invalid QVariant past the end, so both can be read before it is known
        // whether the signal has arguments. For one without any, they hold later entries and are
        // not used.
        const QVariant first = queue.value(index);
        const QVariant second = queue.value(index + 1);
        index += count;
        if (name == QLatin1String(Protocol::QProcessSignalBytesWritten))
            emit bytesWritten(first.toLongLong());
        else if (name == QLatin1String(Protocol::QProcessSignalAboutToClose))
            emit aboutToClose();
        else if (name == QLatin1String(Protocol::QProcessSignalReadChannelFinished))
            emit readChannelFinished();
        else if (name == QLatin1String(Protocol::QProcessSignalError))
            emit error(QProcess::ProcessError(first.toInt()));
        else if (name == QLatin1String(Protocol::QProcessSignalReadyReadStandardOutput))
            emit readyReadStandardOutput();
        else if (name == QLatin1String(Protocol::QProcessSignalReadyReadStandardError))
            emit readyReadStandardError();
        else if (name == QLatin1String(Protocol::QProcessSignalFinished))
            emit finished(first.toInt(), QProcess::ExitStatus(second.toInt()));
        else if (name == QLatin1String(Protocol::QProcessSignalReadyRead))
            emit readyRead();
        else if (name == QLatin1String(Protocol::QProcessSignalStarted))
            emit started();
        else if (name == QLatin1String(Protocol::QProcessSignalStateChanged))
            emit stateChanged(QProcess::ProcessState(first.toInt()));
    }
}

// The result tells whether the helper took the request, and *started whether the program began.
// Keeping them apart stops the callers from trying a local start after the helper itself has
// failed to start the program.
bool QProcessWrapper::startDetachedThroughHelper(const char *command, const QString &program,
                                                 const QStringList &arguments,
                                                 const QString &workingDirectory, qint64 *pid, bool *started)
{
    QProcessWrapper wrapper;
    if (!wrapper.connectToServer())
        return false;
    const auto reply = wrapper.callRemoteMethod<QPair<bool, qint64>>(QLatin1String(command), program,
                                                                     arguments, workingDirectory);
    // The caller may pass a null pid. Otherwise it is written even when the start failed, so it
    // means something only together with *started.
    if (pid)
        *pid = reply.second;
    *started = reply.first;
    // The wrapper is destroyed on return, before its timer gets a turn, so its queue is fetched by
    // hand. With m_remote never set here, a connection already gone is passed over silently.
    wrapper.processSignals();
    return true;
}

bool QProcessWrapper::startDetached(const QString &program, const QStringList &arguments,
                                    const QString &workingDirectory, qint64 *pid)
{
    bool started = false;
    if (startDetachedThroughHelper(Protocol::QProcessStartDetached, program, arguments, workingDirectory, pid,
                                   &started))
        return started;
    // The namespace has to be spelled out: the plain name would find this class's own static
    // function and call it again without end.
    return Ombrix::startDetached(program, arguments, workingDirectory, pid);
}

bool QProcessWrapper::startDetached(const QString &program, const QStringList &arguments)
{
    // The directory is taken from this process, so the helper starts the program where the caller
    // is and not in a directory of its own.
    return startDetached(program, arguments, QDir::currentPath());
}

bool QProcessWrapper::startDetached(const QString &program)
{
    return startDetached(program, QStringList());
}

bool QProcessWrapper::startDetached2(const QString &program, const QStringList &arguments,
                                     const QString &workingDirectory, qint64 *pid)
{
    bool started = false;
    if (startDetachedThroughHelper(Protocol::QProcessStartDetached2, program, arguments, workingDirectory,
                                   pid, &started))
        return started;
    // Unlike startDetached(), this variant falls back to QProcess itself, and it sends a command
    // of its own to the helper; the two pairs should not be mixed.
    return QProcess::startDetached(program, arguments, workingDirectory, pid);
}

bool QProcessWrapper::startDetached2(const QString &program, const QStringList &arguments)
{
    return startDetached2(program, arguments, QDir::currentPath());
}

bool QProcessWrapper::startDetached2(const QString &program)
{
    // Goes through the list overload, which fills in the current directory, so all three forms
    // share one path to the helper.
    return startDetached2(program, QStringList());
}

} // namespace Ombrix
