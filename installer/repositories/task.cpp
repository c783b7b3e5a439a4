/*
 * Guards the life cycle of a task and leaves the work itself to the subclass's doRun(), doStop(),
 * doPause() and doResume(). Each public slot first checks the capabilities or state flags, then
 * calls its hook, and updates the flags before it emits the matching signal, so connected slots
 * see the new state. The work reports back through reportProgress(), reportError() and
 * reportDone().
 */
#include "task.h"

#include "globals.h"

namespace ZelUpdater {

Task::Task(const QString &name, int capabilities, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_capabilities(capabilities)
{ }

Task::~Task() = default;

void Task::run()
{
    if (m_running) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to start an already started task";
        return;
    }
    // A task object runs once: after a finish or a stop, new work needs a new task.
    if (m_finished || m_stopped) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to start a finished or canceled task";
        return;
    }
    m_running = true;
    m_finished = false;
    emit started();
    reportProgress(0, tr("%1 started").arg(m_name));
    doRun();
}

void Task::stop()
{
    if (!(m_capabilities & Stoppable)) {
        reportError(ECannotStop, tr("%1 cannot be stopped").arg(m_name));
        return;
    }
    if (!m_running) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to stop an unstarted task";
        return;
    }
    if (m_finished || m_stopped) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to stop a finished or canceled task";
        return;
    }
    // The subclass has the last word: when doStop() returns false, the task stays running and the
    // refusal is reported as an error.
    m_stopped = doStop();
    if (!m_stopped) {
        reportError(ECannotStop, tr("Cannot stop task %1").arg(m_name));
        return;
    }
    m_running = false;
    m_finished = false;
    emit stopped();
    deleteLaterIfWanted();
}

void Task::pause()
{
    if (!(m_capabilities & Pausable)) {
        reportError(EPaused, tr("%1 cannot be paused").arg(m_name));
        return;
    }
    if (!m_running) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to pause an unstarted task";
        return;
    }
    if (m_finished || m_stopped) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to pause a finished or canceled task";
        return;
    }
    m_paused = doPause();
    if (!m_paused) {
        reportError(EPaused, tr("Cannot pause task %1").arg(m_name));
        return;
    }
    m_stopped = false;
    // A paused task still counts as running, so run() refuses to start it again while stop() still
    // accepts it.
    m_running = true;
    m_finished = false;
    emit paused();
}

void Task::resume()
{
    if (!m_paused) {
        qCDebug(Ombrix::lcInstallerInstallLog) << "Trying to resume an unpaused task";
        return;
    }
    if (!doResume()) {
        reportError(EResume, tr("Cannot resume task %1").arg(m_name));
        return;
    }
    m_running = true;
    m_finished = false;
    m_paused = false;
    m_stopped = false;
    emit resumed();
}

void Task::reportProgress(int percent, const QString &text)
{
    if (percent == m_progressPercent)
        return;
    m_progressPercent = percent;
    m_progressText = text;
    emit progressValue(percent);
    emit progressText(text);
}

void Task::reportError(int code, const QString &errorText)
{
    m_error = code;
    m_errorString = errorText;
    emit error(code, errorText);
    // Refused stop and pause requests come through here too, so with auto-delete on they also
    // schedule the deletion.
    deleteLaterIfWanted();
}

void Task::reportDone()
{
    reportProgress(100, tr("%1 done").arg(m_name));
    m_running = false;
    m_paused = false;
    m_stopped = false;
    m_finished = true;
    m_error = NoError;
    m_errorString.clear();
    // Flags and error are final before this signal, and deletion is only scheduled after it, so
    // directly connected slots can still query the task.
    emit finished();
    deleteLaterIfWanted();
}

void Task::deleteLaterIfWanted()
{
    if (m_autoDelete)
        deleteLater();
}

} // namespace ZelUpdater
