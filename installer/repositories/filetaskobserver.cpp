/*
 * Measures a file transfer: its digest, byte counts and speed. The methods that take data are
 * independent of each other, so the owner must feed received bytes to the checksum, the sample and
 * the byte count separately. The speed is worked out in timerEvent(), which needs a running event
 * loop in the observer's thread.
 */
#include "filetaskobserver.h"

#include "transferstatus.h"

#include <QTimerEvent>

namespace Ombrix {

FileTaskObserver::FileTaskObserver(QCryptographicHash::Algorithm algorithm)
    : m_hash(algorithm)
{
    init();
}

FileTaskObserver::~FileTaskObserver()
{
    if (m_timerId >= 0)
        killTimer(m_timerId);
}

void FileTaskObserver::init()
{
    m_hash.reset();
    m_sampleIndex = 0;
    m_timerId = -1;
    m_timerInterval = 100;
    m_bytesTransfered = 0;
    m_bytesToTransfer = 0;
    m_bytesPerSecond = 0;
    m_currentSpeedBin = 0;
    m_samples.fill(0);
    m_timerId = startTimer(m_timerInterval, Qt::CoarseTimer);
}

int FileTaskObserver::progressValue() const
{
    // Zero also stands for an unknown total and for more bytes than announced. Multiplying first
    // keeps the fraction: 512 of 2048 gives 51200 / 2048 = 25.
    if (m_bytesToTransfer <= 0 || m_bytesTransfered > m_bytesToTransfer)
        return 0;
    return int(100 * m_bytesTransfered / m_bytesToTransfer);
}

QString FileTaskObserver::progressText() const
{
    return transferStatusText("Ombrix::FileTaskObserver", "%1 received.", m_bytesTransfered,
                              m_bytesToTransfer, m_bytesPerSecond, false);
}

QByteArray FileTaskObserver::checkSum() const
{
    return m_hash.result();
}

void FileTaskObserver::addCheckSumData(const char *data, int length)
{
    m_hash.addData(data, length);
}

void FileTaskObserver::addSample(qint64 sample)
{
    m_currentSpeedBin += sample;
}

void FileTaskObserver::setBytesTransfered(qint64 bytesReceived)
{
    m_bytesTransfered = bytesReceived;
}

void FileTaskObserver::addBytesTransfered(qint64 bytesReceived)
{
    m_bytesTransfered += bytesReceived;
}

void FileTaskObserver::setBytesToTransfer(qint64 bytesToTransfer)
{
    m_bytesToTransfer = bytesToTransfer;
}

void FileTaskObserver::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return;
    m_samples[m_sampleIndex % SampleCount] = m_currentSpeedBin;
    m_currentSpeedBin = 0;
    ++m_sampleIndex;
    m_bytesPerSecond = 0;

    // Until the array is full just the filled slots count, or its zeros would pull the early speed
    // down.
    const quint32 count = qMin<quint32>(m_sampleIndex, SampleCount);
    qint64 sum = 0;
    for (quint32 i = 0; i < count; ++i)
        sum += m_samples[i];
    const qint64 average = count == 0 ? 0 : sum / qint64(count);
    // Ticks of 1000, 2000 and 3000 bytes average 2000; at 100 ms a tick that makes 20000 bytes per
    // second.
    m_bytesPerSecond = qint64((1000.0 / m_timerInterval) * double(average));
}

} // namespace Ombrix
