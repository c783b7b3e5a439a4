#ifndef OMBRIX_QPROCESSWRAPPER_H
#define OMBRIX_QPROCESSWRAPPER_H

#include "remoteobject.h"

#include <QProcess>
#include <QReadWriteLock>
#include <QTimer>

namespace Ombrix {

// A process with the interface and signals of QProcess that runs in this program, or in the
// privileged helper while helper mode is on; each call decides anew. The helper's process is started
// from a program and an argument list (never through a shell) with the loader's variables removed
// and a fixed search path. Its signals are fetched every 250 ms while the wrapper's thread runs an
// event loop and emitted here after the connection's lock is released, so slots may call the
// wrapper. Owns its local process, poll timer and connection. Calls may come from several threads;
// the lock lets one exchange use the connection at a time. A connection that breaks during a call,
// and every call after a helper that served the program went away, throws Ombrix::Error; the poll
// never throws: when the helper went away it emits error(Crashed) and finished(-1, CrashExit).
class QProcessWrapper : public RemoteObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QProcessWrapper)

public:
    enum ProcessChannelMode { SeparateChannels, MergedChannels, ForwardedChannels };
    enum ProcessChannel { StandardOutput, StandardError };

    explicit QProcessWrapper(QObject *parent = nullptr);
    ~QProcessWrapper() override;

    void start(const QString &program, QIODevice::OpenMode mode = QIODevice::ReadWrite);
    void start(const QString &program, const QStringList &arguments,
               QIODevice::OpenMode mode = QIODevice::ReadWrite);
    void setWorkingDirectory(const QString &dir);
    QString workingDirectory() const;
    void setEnvironment(const QStringList &environment);
    QStringList environment() const;
    // Sets the environment as a list of variables (the same request as setEnvironment).
    void setProcessEnvironment(const QProcessEnvironment &environment);
    void setProcessChannelMode(ProcessChannelMode mode);
    ProcessChannelMode processChannelMode() const;
    void setReadChannel(ProcessChannel channel);
    ProcessChannel readChannel() const;
    qint64 write(const QByteArray &data);
    void closeWriteChannel();
    bool waitForStarted(int msecs = 30000);
    bool waitForFinished(int msecs = 30000);
    QProcess::ProcessState state() const;
    int exitCode() const;
    QProcess::ExitStatus exitStatus() const;
    QString errorString() const;
    QByteArray readAll();
    QByteArray readAllStandardOutput();
    QByteArray readAllStandardError();
    void terminate();
    void kill();

    static bool startDetached(const QString &program, const QStringList &arguments,
                              const QString &workingDirectory, qint64 *pid = nullptr);
    static bool startDetached(const QString &program, const QStringList &arguments);
    static bool startDetached(const QString &program);
    static bool startDetached2(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory, qint64 *pid = nullptr);
    static bool startDetached2(const QString &program, const QStringList &arguments);
    static bool startDetached2(const QString &program);

    // Emits the signals recorded in a list fetched from the helper; an unknown name is dropped.
    void emitSignals(const QVariantList &queue);

signals:
    void bytesWritten(qint64 count);
    void aboutToClose();
    void readChannelFinished();
    void error(QProcess::ProcessError error);
    void readyReadStandardOutput();
    void readyReadStandardError();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void readyRead();
    void started();
    void stateChanged(QProcess::ProcessState newState);

public slots:
    void cancel();

private slots:
    void processSignals();

private:
    bool connected() const;
    // One forwarded exchange under the write lock, released also when it throws.
    template<typename T, typename... Args>
    T call(const char *command, const Args &...arguments) const
    {
        QWriteLocker locker(&m_lock);
        return callRemoteMethod<T>(QLatin1String(command), arguments...);
    }
    static bool startDetachedThroughHelper(const char *command, const QString &program,
                                           const QStringList &arguments, const QString &workingDirectory,
                                           qint64 *pid, bool *started);

    QTimer m_timer;
    QProcess m_process;
    bool m_remote = false; // a call went to the helper
    mutable QReadWriteLock m_lock;
};

} // namespace Ombrix

#endif // OMBRIX_QPROCESSWRAPPER_H
