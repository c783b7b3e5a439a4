#ifndef OMBRIX_JOB_H
#define OMBRIX_JOB_H

#include <QObject>
#include <QString>

#include <memory>

class JobPrivate;

// Base of the asynchronous jobs. start() defers doStart() to the event loop; the job ends with
// finished(), carrying error() and errorString(), and by default deletes itself (deferred) afterwards.
// A job lives in the thread that created it; the waits run a nested event loop there. Never throws.
class Job : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Job)
    Q_PROPERTY(int timeout READ timeout WRITE setTimeout)
    Q_PROPERTY(bool autoDelete READ autoDelete WRITE setAutoDelete)

public:
    enum Error { NoError = 0, Canceled = 1 }; // subclasses add their own codes
    enum Capability { Cancelable = 0x1 };
    Q_DECLARE_FLAGS(Capabilities, Capability)

    explicit Job(QObject *parent = nullptr);
    ~Job() override;

    int error() const;
    void setError(int error);
    QString errorString() const;
    void setErrorString(const QString &errorString);

    Capabilities capabilities() const;
    bool hasCapability(Capability capability) const;
    void setCapabilities(Capabilities capabilities);

    bool autoDelete() const;
    void setAutoDelete(bool autoDelete);

    // A non-negative time-out makes the waits cancel the job every time-out period until it finishes.
    int timeout() const;
    void setTimeout(int milliseconds);

    quint64 totalAmount() const;
    void setTotalAmount(quint64 total);
    quint64 processedAmount() const;
    void setProcessedAmount(quint64 amount);

    // Call right after start(): the awaited signal must not have been emitted yet.
    void waitForStarted();
    void waitForFinished();

Q_SIGNALS:
    void started(Job *job);
    void finished(Job *job);
    void infoMessage(Job *job, const QString &message);
    void progress(Job *job, qulonglong processed, qulonglong total);
    void totalProgress(qulonglong total);

public Q_SLOTS:
    void start();
    void cancel();

protected:
    // Neither may throw: both run from slots.
    // Begins the work; finishes later through emitFinished() or emitFinishedWithError().
    virtual void doStart() = 0;
    // Stops the work; must not emit finished() itself.
    virtual void doCancel() = 0;

    void emitFinished();
    void emitFinishedWithError(int error, const QString &errorString);

private Q_SLOTS:
    void onFinished();
    void delayedStart();

private:
    void waitFor(void (Job::*signal)(Job *));

    const std::unique_ptr<JobPrivate> d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Job::Capabilities)

#endif // OMBRIX_JOB_H
