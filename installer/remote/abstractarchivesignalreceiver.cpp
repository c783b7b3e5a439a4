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

bool AbstractArchiveSignalReceiver::isWaitWorthwhile()
{
    QMutexLocker locker(&m_mutex);
    return m_extracting && m_signals.isEmpty();
}

QVariantList AbstractArchiveSignalReceiver::takeSignals(int maxWaitMsecs)
{
    if (maxWaitMsecs > 0 && isWaitWorthwhile()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, &AbstractArchiveSignalReceiver::queued, &loop, &QEventLoop::quit);
        timer.start(maxWaitMsecs);
        // Signals already posted by the worker arrive here, before the loop could miss them.
        loop.processEvents();
        if (isWaitWorthwhile())
            loop.exec();
    }
    QMutexLocker locker(&m_mutex);
    QVariantList taken;
    taken.swap(m_signals);
    return taken;
}

void AbstractArchiveSignalReceiver::append(const QVariantList &values)
{
    {
        QMutexLocker locker(&m_mutex);
        m_signals.append(values);
    }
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
    append({QStringLiteral("AbstractArchive::dataBlockRequested")});
}

void AbstractArchiveSignalReceiver::onSeekRequested(qlonglong offset, int whence)
{
    append({QStringLiteral("AbstractArchive::seekRequested"), offset, whence});
}

void AbstractArchiveSignalReceiver::onWorkerFinished()
{
    {
        QMutexLocker locker(&m_mutex);
        m_extracting = false;
    }
    append({QStringLiteral("AbstractArchive::workerFinished")});
}

} // namespace Ombrix
