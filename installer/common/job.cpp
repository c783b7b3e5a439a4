/*
 * Runs an asynchronous job whose work subclasses supply in doStart and doCancel. start() only
 * queues delayedStart, so the work begins once the event loop runs, and the job ends by emitting
 * finished, with error and errorString set beforehand. The constructor ties that signal to
 * onFinished, which stops the timer and may schedule deletion. A timeout takes effect only during
 * and after a waitFor call, and acts through cancel().
 */
#include "job.h"

#include "globals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QTimer>

class JobPrivate
{
public:
    int error = Job::NoError;
    QString errorString;
    Job::Capabilities capabilities;
    bool autoDelete = true;
    quint64 totalAmount = 100;
    quint64 processedAmount = 0;
    // In milliseconds; negative means no limit.
    int timeout = -1;
    QTimer timer;
};

Job::Job(QObject *parent)
    : QObject(parent)
    , d_ptr(new JobPrivate)
{
    connect(&d_ptr->timer, &QTimer::timeout, this, &Job::cancel);
    connect(this, &Job::finished, this, &Job::onFinished);
}

Job::~Job()
{
    d_ptr->timer.stop();
}

int Job::error() const
{
    return d_ptr->error;
}

void Job::setError(int error)
{
    d_ptr->error = error;
}

QString Job::errorString() const
{
    return d_ptr->errorString;
}

void Job::setErrorString(const QString &errorString)
{
    d_ptr->errorString = errorString;
}

Job::Capabilities Job::capabilities() const
{
    return d_ptr->capabilities;
}

bool Job::hasCapability(Capability capability) const
{
    return d_ptr->capabilities.testFlag(capability);
}

void Job::setCapabilities(Capabilities capabilities)
{
    d_ptr->capabilities = capabilities;
}

bool Job::autoDelete() const
{
    return d_ptr->autoDelete;
}

void Job::setAutoDelete(bool autoDelete)
{
    d_ptr->autoDelete = autoDelete;
}

int Job::timeout() const
{
    return d_ptr->timeout;
}

void Job::setTimeout(int milliseconds)
{
    d_ptr->timeout = milliseconds;
}

quint64 Job::totalAmount() const
{
    return d_ptr->totalAmount;
}

void Job::setTotalAmount(quint64 total)
{
    d_ptr->totalAmount = total;
    emit totalProgress(total);
}

quint64 Job::processedAmount() const
{
    return d_ptr->processedAmount;
}

void Job::setProcessedAmount(quint64 amount)
{
    // Repeated amounts emit nothing, so progress reports only real changes.
    if (d_ptr->processedAmount == amount)
        return;
    d_ptr->processedAmount = amount;
    emit progress(this, amount, d_ptr->totalAmount);
}

void Job::waitForStarted()
{
    waitFor(&Job::started);
}

void Job::waitForFinished()
{
    waitFor(&Job::finished);
}

// Blocks the caller in a nested event loop until the signal is next emitted, so call it before
// that happens. Calling it right after start() works, because the queued start is delivered inside
// this loop.
void Job::waitFor(void (Job::*signal)(Job *))
{
    QEventLoop loop;
    connect(this, signal, &loop, &QEventLoop::quit);
    if (d_ptr->timeout < 0)
        d_ptr->timer.stop();
    else
        d_ptr->timer.start(d_ptr->timeout);
    loop.exec();
}

void Job::start()
{
    QMetaObject::invokeMethod(this, "delayedStart", Qt::QueuedConnection);
}

void Job::cancel()
{
    // This also applies to a timeout: without the capability the job keeps running.
    if (!hasCapability(Cancelable)) {
        qCDebug(Ombrix::lcInstallerInstallLog)
            << "The current job cannot be canceled, missing \"Cancelable\" capability.";
        return;
    }
    doCancel();
    // An error that doCancel has already set is kept.
    if (d_ptr->error == NoError) {
        d_ptr->error = Canceled;
        d_ptr->errorString = QCoreApplication::translate("QObject", "Canceled");
    }
    emitFinished();
}

void Job::emitFinished()
{
    emit finished(this);
}

void Job::emitFinishedWithError(int error, const QString &errorString)
{
    d_ptr->error = error;
    d_ptr->errorString = errorString;
    emit finished(this);
}

void Job::onFinished()
{
    d_ptr->timer.stop();
    // Deletion is deferred because other receivers of finished may still use the job pointer.
    if (d_ptr->autoDelete)
        deleteLater();
}

void Job::delayedStart()
{
    // A job that finishes inside doStart emits finished before started.
    doStart();
    emit started(this);
}
