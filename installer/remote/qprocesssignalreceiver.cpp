/*
 * Turns the signals of one QProcess into a flat list that can be fetched later in one piece. Each
 * slot passes a name from Protocol and the signal's arguments to record(), and takeQueue() hands
 * over what has gathered. The list carries no argument counts, so what a slot records must match
 * what argumentCount() in qprocesswrapper.cpp expects for that name.
 */
#include "qprocesssignalreceiver.h"

#include "protocol.h"

namespace Ombrix {

QProcessSignalReceiver::QProcessSignalReceiver(QProcess *process)
    : QObject(process)
{
    connect(process, &QProcess::bytesWritten, this, &QProcessSignalReceiver::onBytesWritten);
    connect(process, &QProcess::aboutToClose, this, &QProcessSignalReceiver::onAboutToClose);
    connect(process, &QProcess::readChannelFinished, this, &QProcessSignalReceiver::onReadChannelFinished);
    connect(process, &QProcess::errorOccurred, this, &QProcessSignalReceiver::onError);
    connect(process, &QProcess::readyReadStandardOutput, this,
            &QProcessSignalReceiver::onReadyReadStandardOutput);
    connect(process, &QProcess::readyReadStandardError, this,
            &QProcessSignalReceiver::onReadyReadStandardError);
    // In Qt 5 finished is overloaded, so the form that also carries the exit status has to be
    // picked by its type.
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &QProcessSignalReceiver::onFinished);
    connect(process, &QProcess::readyRead, this, &QProcessSignalReceiver::onReadyRead);
    connect(process, &QProcess::started, this, &QProcessSignalReceiver::onStarted);
    connect(process, &QProcess::stateChanged, this, &QProcessSignalReceiver::onStateChanged);
}

QVariantList QProcessSignalReceiver::takeQueue()
{
    QMutexLocker locker(&m_lock);
    QVariantList queue;
    // The swap under the lock leaves an empty queue behind, so a signal recorded meanwhile lands
    // whole in this batch or the next.
    queue.swap(m_queue);
    return queue;
}

void QProcessSignalReceiver::record(const char *name, const QVariantList &arguments)
{
    QMutexLocker locker(&m_lock);
    m_queue.append(QString::fromLatin1(name));
    // Appending a list adds its elements, not a nested list: a normal finish with code 3 adds the
    // name, 3 and 0 as three entries. One lock covers both appends, which keeps them together.
    m_queue.append(arguments);
}

void QProcessSignalReceiver::onBytesWritten(qint64 count)
{
    record(Protocol::QProcessSignalBytesWritten, {count});
}

void QProcessSignalReceiver::onAboutToClose()
{
    record(Protocol::QProcessSignalAboutToClose);
}

void QProcessSignalReceiver::onReadChannelFinished()
{
    record(Protocol::QProcessSignalReadChannelFinished);
}

void QProcessSignalReceiver::onError(QProcess::ProcessError error)
{
    // The enum is stored as a plain int, which a QVariant can stream without a registered type.
    record(Protocol::QProcessSignalError, {int(error)});
}

void QProcessSignalReceiver::onReadyReadStandardOutput()
{
    record(Protocol::QProcessSignalReadyReadStandardOutput);
}

void QProcessSignalReceiver::onReadyReadStandardError()
{
    record(Protocol::QProcessSignalReadyReadStandardError);
}

void QProcessSignalReceiver::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // The order counts: emitSignals() takes the first value as the exit code and the second as the
    // status.
    record(Protocol::QProcessSignalFinished, {exitCode, int(exitStatus)});
}

void QProcessSignalReceiver::onReadyRead()
{
    record(Protocol::QProcessSignalReadyRead);
}

void QProcessSignalReceiver::onStarted()
{
    record(Protocol::QProcessSignalStarted);
}

void QProcessSignalReceiver::onStateChanged(QProcess::ProcessState newState)
{
    record(Protocol::QProcessSignalStateChanged, {int(newState)});
}

} // namespace Ombrix
