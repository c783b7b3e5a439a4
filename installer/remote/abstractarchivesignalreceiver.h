#ifndef OMBRIX_ABSTRACTARCHIVESIGNALRECEIVER_H
#define OMBRIX_ABSTRACTARCHIVESIGNALRECEIVER_H

#include <QMutex>
#include <QObject>
#include <QVariantList>

namespace Ombrix {

class LibArchiveArchive;

// Queues the signals of an archive served by the privileged helper until its client polls them:
// each signal as its name ("AbstractArchive::...") followed by its arguments, in one flat list. A
// child of the archive, living in the helper connection's thread, where the archive's worker signals
// arrive when that thread processes its events. The queue is guarded by a mutex. Never throws.
class AbstractArchiveSignalReceiver : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(AbstractArchiveSignalReceiver)

public:
    explicit AbstractArchiveSignalReceiver(LibArchiveArchive *archive);

    // An extraction was handed to the worker; it runs until the worker's end is queued.
    void setExtracting();
    // Returns and clears the queued signals. While an extraction runs, first processes the thread's
    // events for up to maxWaitMsecs, so that a client that polls in a loop waits here instead of
    // spinning: until the worker waits for an answer (data, a seek) or has finished, else until
    // batchMsecs after the first progress signal, so that progress travels in batches.
    QVariantList takeSignals(int maxWaitMsecs, int batchMsecs);

signals:
    void queued();

private slots:
    void onCurrentEntryChanged(const QString &filename);
    void onCompletedChanged(qulonglong completed, qulonglong total);
    void onDataBlockRequested();
    void onSeekRequested(qlonglong offset, int whence);
    void onWorkerFinished();

private:
    enum class Queue { Empty, Progress, Urgent };

    void append(const QVariantList &values, bool urgent = false);
    Queue queueState();

    QMutex m_mutex;
    QVariantList m_signals;
    bool m_extracting = false;
    bool m_urgent = false; // the queue holds a signal the worker waits on, or its end
};

} // namespace Ombrix

#endif // OMBRIX_ABSTRACTARCHIVESIGNALRECEIVER_H
