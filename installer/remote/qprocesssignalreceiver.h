#ifndef OMBRIX_QPROCESSSIGNALRECEIVER_H
#define OMBRIX_QPROCESSSIGNALRECEIVER_H

#include <QMutex>
#include <QProcess>
#include <QVariantList>

namespace Ombrix {

// Records the signals of a process the helper serves, each as its name followed by its arguments,
// until the client fetches them. A child of the process, destroyed with it; lives in the
// connection's thread. takeQueue() may be called from any thread. Never throws.
class QProcessSignalReceiver : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QProcessSignalReceiver)

public:
    explicit QProcessSignalReceiver(QProcess *process);

    // The signals recorded since the last call, in the order they happened; empties the queue.
    QVariantList takeQueue();

private slots:
    void onBytesWritten(qint64 count);
    void onAboutToClose();
    void onReadChannelFinished();
    void onError(QProcess::ProcessError error);
    void onReadyReadStandardOutput();
    void onReadyReadStandardError();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onReadyRead();
    void onStarted();
    void onStateChanged(QProcess::ProcessState newState);

private:
    void record(const char *name, const QVariantList &arguments = QVariantList());

    QMutex m_lock;
    QVariantList m_queue;
};

} // namespace Ombrix

#endif // OMBRIX_QPROCESSSIGNALRECEIVER_H
