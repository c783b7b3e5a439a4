/*
 * Turns the archive's signals into entries of one queue, which takeSignals() empties. Each slot
 * hands its signal to append(), which stores it under the mutex and then emits queued(). A waiting
 * takeSignals() reacts to that in a local event loop, where queueState() decides between answering
 * now, gathering a batch and waiting on. It waits only between setExtracting() and
 * onWorkerFinished().
 */
#include "abstractarchivesignalreceiver.h"

#include "libarchivearchive.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QTimer>

namespace Ombrix {

AbstractArchiveSignalReceiver::AbstractArchiveSignalReceiver(LibArchiveArchive *archive)
    : QObject(archive)
{
    connect(archive, &AbstractArchive::currentEntryChanged, this,
            &AbstractArchiveSignalReceiver::onCurrentEntryChanged);
    connect(archive, &AbstractArchive::completedChanged, this,
            &AbstractArchiveSignalReceiver::onCompletedChanged);
    connect(archive, &LibArchiveArchive::dataBlockRequested, this,
            &AbstractArchiveSignalReceiver::onDataBlockRequested);
    connect(archive, &LibArchiveArchive::seekRequested, this,
            &AbstractArchiveSignalReceiver::onSeekRequested);
    connect(archive, &LibArchiveArchive::workerFinished, this,
            &AbstractArchiveSignalReceiver::onWorkerFinished);
}

void AbstractArchiveSignalReceiver::setExtracting()
{
    QMutexLocker locker(&m_mutex);
    m_extracting = true;
}

AbstractArchiveSignalReceiver::Queue AbstractArchiveSignalReceiver::queueState()
{
    QMutexLocker locker(&m_mutex);
    // With no extraction running there is nothing to wait for, so even an empty queue is answered
    // at once.
    if (!m_extracting || m_urgent)
        return Queue::Urgent;
    return m_signals.isEmpty() ? Queue::Empty : Queue::Progress;
}

QVariantList AbstractArchiveSignalReceiver::takeSignals(int maxWaitMsecs, int batchMsecs)
{
    if (maxWaitMsecs > 0) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer batch;
        batch.setSingleShot(true);
        connect(&batch, &QTimer::timeout, &loop, &QEventLoop::quit);
        // True when the answer should go now.
        const auto ready = [this, &batch, batchMsecs] {
            const Queue state = queueState();
            // Started only when idle, so later progress does not extend the wait: with a batch
            // time of 100 ms and signals at 0, 40 and 80 ms, the loop ends at about 100 ms, not
            // 180.
            if (state == Queue::Progress && !batch.isActive())
                batch.start(batchMsecs);
            return state == Queue::Urgent;
        };
        // With the loop as context the connection ends with it, so the captured references are not
        // used after this call.
        connect(this, &AbstractArchiveSignalReceiver::queued, &loop, [&loop, &ready] {
            if (ready())
                loop.quit();
        });
        deadline.start(maxWaitMsecs);
        // Signals the worker posted already arrive here; a quit() before exec() would be lost.
        loop.processEvents();
        if (!ready())
            loop.exec();
    }
    // Locked only after the loop has ended, because the slots run inside it on this thread and
    // append() takes the same non-recursive mutex.
    QMutexLocker locker(&m_mutex);
    QVariantList taken;
    taken.swap(m_signals);
    m_urgent = false;
    return taken;
}

void AbstractArchiveSignalReceiver::append(const QVariantList &values, bool urgent)
{
    {
        QMutexLocker locker(&m_mutex);
        // Appends the elements, not the list as one value: two progress signals of 10 and 20 out
        // of 100 give six entries, each name followed by its two numbers.
        m_signals.append(values);
        m_urgent = m_urgent || urgent;
    }
    // Emitted after the mutex is released, since the connected lambda locks it again through
    // queueState().
    emit queued();
}

void AbstractArchiveSignalReceiver::onCurrentEntryChanged(const QString &filename)
{
    append({QStringLiteral("AbstractArchive::currentEntryChanged"), filename});
}

void AbstractArchiveSignalReceiver::onCompletedChanged(qulonglong completed, qulonglong total)
{
    append({QStringLiteral("AbstractArchive::completedChanged"), completed, total});
}

void AbstractArchiveSignalReceiver::onDataBlockRequested()
{
    append({QStringLiteral("AbstractArchive::dataBlockRequested")}, true);
}

void AbstractArchiveSignalReceiver::onSeekRequested(qlonglong offset, int whence)
{
    append({QStringLiteral("AbstractArchive::seekRequested"), offset, whence}, true);
}

void AbstractArchiveSignalReceiver::onWorkerFinished()
{
    {
        QMutexLocker locker(&m_mutex);
        m_extracting = false;
    }
    append({QStringLiteral("AbstractArchive::workerFinished")}, true);
}

} // namespace Ombrix
