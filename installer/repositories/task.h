#ifndef OMBRIX_TASK_H
#define OMBRIX_TASK_H

#include <QObject>
#include <QString>

namespace ZelUpdater {

// A named unit of work that slots start, stop, pause and resume, and that reports progress, errors
// and completion through signals. run() does the work synchronously in the caller's thread; the work
// ends the task with reportDone() or reportError(). With auto-delete on (the default) the task
// schedules its own deletion when it finishes, stops or reports an error, so an owner that reads
// results afterwards switches it off. Never throws; refused requests are debug lines or errors.
class Task : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Task)

public:
    enum Capability { NoCapability = 0, Pausable = 1, Stoppable = 2 };
    enum Error { NoError = 0, EPaused = 2, EResume = 3, ECannotStop = 4, EUnknown = 5 };

    ~Task() override;

    QString name() const { return m_name; }
    int capabilities() const { return m_capabilities; }

    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    bool isRunning() const { return m_running; }
    bool isFinished() const { return m_finished; }
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return m_stopped; }

    int progressPercent() const { return m_progressPercent; }
    QString progressText() const { return m_progressText; }

    bool autoDelete() const { return m_autoDelete; }
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

public slots:
    void run();
    void stop();
    void pause();
    void resume();

signals:
    void error(int code, const QString &errorText);
    void progressValue(int percent);
    void progressText(const QString &progressText);
    void started();
    void paused();
    void resumed();
    void stopped();
    void finished();

protected:
    Task(const QString &name, int capabilities = NoCapability, QObject *parent = nullptr);

    // Only a changed percent is stored and signalled, together with its text.
    void reportProgress(int percent, const QString &text);
    void reportError(int code, const QString &errorText);
    void reportError(const QString &errorText) { reportError(EUnknown, errorText); }
    void reportDone();

    virtual void doRun() = 0;
    virtual bool doStop() = 0;
    virtual bool doPause() = 0;
    virtual bool doResume() = 0;

private:
    void deleteLaterIfWanted();

    QString m_name;
    int m_capabilities;
    int m_error = NoError;
    QString m_errorString;
    bool m_running = false;
    bool m_finished = false;
    bool m_paused = false;
    bool m_stopped = false;
    int m_progressPercent = 0;
    QString m_progressText;
    bool m_autoDelete = true;
};

} // namespace ZelUpdater

#endif // OMBRIX_TASK_H
