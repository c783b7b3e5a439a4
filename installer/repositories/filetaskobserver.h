#ifndef OMBRIX_FILETASKOBSERVER_H
#define OMBRIX_FILETASKOBSERVER_H

#include <QCryptographicHash>
#include <QObject>

#include <array>

namespace Ombrix {

// What a pool task reports for one transfer: a percentage and a one-line text.
class Observer : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(Observer)

public:
    Observer() = default;
    ~Observer() override = default;

    virtual int progressValue() const = 0;
    virtual QString progressText() const = 0;
};

// Counts the bytes of one transfer against the announced total, hashes the same bytes and measures
// the speed over the last five seconds (a sample every 100 ms on a timer of this object, so it needs
// its thread's event loop). Belongs to one thread; never throws.
class FileTaskObserver : public Observer
{
    Q_OBJECT
    Q_DISABLE_COPY(FileTaskObserver)

public:
    explicit FileTaskObserver(QCryptographicHash::Algorithm algorithm);
    ~FileTaskObserver() override;

    int progressValue() const override;
    QString progressText() const override;

    QByteArray checkSum() const;
    void addCheckSumData(const char *data, int length);

    void addSample(qint64 sample);
    void setBytesTransfered(qint64 bytesReceived);
    void addBytesTransfered(qint64 bytesReceived);
    // 0 or less: no total announced.
    void setBytesToTransfer(qint64 bytesToTransfer);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void init();

    static constexpr int SampleCount = 50;

    int m_timerId = -1;
    int m_timerInterval = 100;
    qint64 m_bytesTransfered = 0;
    qint64 m_bytesToTransfer = 0;
    std::array<qint64, SampleCount> m_samples {};
    quint32 m_sampleIndex = 0;
    qint64 m_bytesPerSecond = 0;
    qint64 m_currentSpeedBin = 0;
    QCryptographicHash m_hash;
};

} // namespace Ombrix

#endif // OMBRIX_FILETASKOBSERVER_H
