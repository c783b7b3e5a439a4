/*
 * Tests the bookkeeping of FileDownloader without a network: speed, remaining time, SHA-1 sum,
 * credentials, proxy factory and the queued start. ProbeDownloader opens the protected methods and
 * counts the calls the base makes into its subclass, so a test can feed bytes or ticks by hand and
 * read the emitted signals through spies. The status text is checked apart from it, through the
 * free function transferStatusText().
 */
#include "filedownloader.h"
#include "filedownloaderproxyfactory.h"
#include "transferstatus.h"

#include <QCryptographicHash>
#include <QtTest>

using namespace ZelUpdater;

namespace {

// The units are powers of 1024, although the texts under test write them as KB and MB.
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * 1024;

// Exposes the protected bookkeeping of the base.
class ProbeDownloader : public FileDownloader
{
    Q_OBJECT

public:
    ProbeDownloader()
        : FileDownloader(QStringLiteral("probe"))
    { }

    bool canDownload() const override { return true; }
    bool isDownloaded() const override { return m_downloaded; }
    QString downloadedFileName() const override { return QString(); }
    void setDownloadedFileName(const QString &) override { }
    // The copy starts with fresh counters and an unset download flag; only the parent is taken
    // from the caller.
    FileDownloader *clone(QObject *parent) const override
    {
        auto *copy = new ProbeDownloader;
        copy->setParent(parent);
        return copy;
    }

    using FileDownloader::addCheckSumData;
    using FileDownloader::addSample;
    using FileDownloader::emitDownloadSpeed;
    using FileDownloader::emitEstimatedDownloadTime;
    using FileDownloader::resetCheckSumData;
    using FileDownloader::setDownloadCompleted;
    using FileDownloader::setProgress;

    // errors counts the calls of onError(), starts those of doDownload().
    int errors = 0;
    int starts = 0;

protected:
    void onError() override { ++errors; }
    // Reached through setDownloadCompleted() when the checksum is accepted, so isDownloaded()
    // tells which way the base went.
    void onSuccess() override { m_downloaded = true; }

private slots:
    void doDownload() override { ++starts; }

private:
    bool m_downloaded = false;
};

// Answers each query with a direct connection. clone() returns a new object, which lets
// proxyFactoryCopies() tell the copies apart by address.
class CountingProxyFactory : public FileDownloaderProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &) override { return {QNetworkProxy::NoProxy}; }
    FileDownloaderProxyFactory *clone() const override { return new CountingProxyFactory; }
};

} // namespace

class tst_FileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void statusText_data();
    void statusText();
    void speedSamples();
    void estimatedTime();
    void checksum_data();
    void checksum();
    void checksumOfPieces_data();
    void checksumOfPieces();
    void authenticatorChanged();
    void proxyFactoryCopies();
    void downloadIsQueued();
};

// A row value must have exactly the type of its column, hence qint64(0) instead of a plain 0. The
// unit of the received part is dropped when it equals that of the total, as in "1.50 of 3.00 MB".
void tst_FileDownloader::statusText_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("speed");
    QTest::addColumn<QString>("expected");

    QTest::newRow("half of 3 MB") << qint64(1.5 * MiB) << 3 * MiB
                                  << 512
            * KiB << QStringLiteral("1.50 of 3.00 MB (512.00 KB/sec) - 3 second(s) remaining.");
    // The rest is a little less than 3 MB, about 5.997 seconds at 512 KB/sec, and the fraction is
    // cut off, giving 5.
    QTest::newRow("units differ") << qint64(1.5 * KiB) << 3 * MiB
                                  << 512
            * KiB << QStringLiteral("1.50 KB of 3.00 MB (512.00 KB/sec) - 5 second(s) remaining.");
    // A total of 0 means unknown: the text falls back to "%1 downloaded." and gives no remaining
    // time, although the speed is known.
    QTest::newRow("no total") << 512 * KiB << qint64(0)
                              << 2
            * KiB << QStringLiteral("512.00 KB downloaded. (2.00 KB/sec) - unknown time remaining.");
    // With nothing received and no total the first part is empty, so the text begins with a space.
    QTest::newRow("nothing") << qint64(0) << qint64(0) << qint64(0)
                             << QStringLiteral(" (0.00 bytes/sec) - unknown time remaining.");
    // 100 MB at 10 KB/sec take 10240 seconds, which is 2 hours, 50 minutes and 40 seconds; the
    // seconds are left out once there are minutes.
    QTest::newRow("hours and minutes")
        << qint64(0) << 100 * MiB << 10 * KiB
        << QStringLiteral("0.00 bytes of 100.00 MB (10.00 KB/sec) - 2 hour(s), 50 minute(s) remaining.");
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, and the single second is left out again.
    QTest::newRow("day hour minute second")
        << qint64(0) << qint64(90061) << qint64(1)
        << QStringLiteral(
               "0.00 bytes of 87.95 KB (1.00 bytes/sec) - 1 day(s), 1 hour(s), 1 minute(s) remaining.");
    // 3605 seconds are one hour and 5 seconds. The minutes are zero and skipped, and here the
    // seconds do appear.
    QTest::newRow("hour and seconds")
        << qint64(0) << qint64(3605) << qint64(1)
        << QStringLiteral("0.00 bytes of 3.52 KB (1.00 bytes/sec) - 1 hour(s), 5 second(s) remaining.");
    // Nothing is left to receive, yet the text says 1 second and not 0.
    QTest::newRow("all received") << 3 * MiB << 3 * MiB
                                  << 512
            * KiB << QStringLiteral("3.00 of 3.00 MB (512.00 KB/sec) - 1 second(s) remaining.");
}

void tst_FileDownloader::statusText()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(qint64, speed);
    QFETCH(QString, expected);
    QCOMPARE(Ombrix::transferStatusText("ZelUpdater::FileDownloader", "%1 downloaded.", received, total,
                                        speed, true),
             expected);
}

// The speed is the mean of the samples per tick times ten. A tick takes in what was added since
// the last one: 1000 / 1 * 10 = 10000, then 3000 / 2 * 10 = 15000, then 6000 / 3 * 10 = 20000.
void tst_FileDownloader::speedSamples()
{
    ProbeDownloader downloader;
    QSignalSpy speeds(&downloader, &FileDownloader::downloadSpeed);
    for (qint64 sample : {1000, 2000, 3000}) {
        downloader.addSample(sample);
        downloader.emitDownloadSpeed();
    }
    QCOMPARE(speeds.at(0).at(0).toLongLong(), 10000);
    QCOMPARE(speeds.at(1).at(0).toLongLong(), 15000);
    QCOMPARE(speeds.at(2).at(0).toLongLong(), 20000);

    // These 47 ticks bring no bytes but still count, so with the first three the mean covers 50
    // ticks: 6000 / 50 * 10 = 1200.
    for (int tick = 3; tick < 50; ++tick)
        downloader.emitDownloadSpeed();
    QCOMPARE(speeds.last().at(0).toLongLong(), 6000 / 50 * 10);
    downloader.emitDownloadSpeed(); // the 51st tick drops the first sample
    QCOMPARE(speeds.last().at(0).toLongLong(), 5000 / 50 * 10);
}

// An estimate needs both a total and a speed; as long as one is missing the signal still comes,
// with -1. At the end 100000 bytes at 10000 per second give 10.
void tst_FileDownloader::estimatedTime()
{
    ProbeDownloader downloader;
    QSignalSpy estimates(&downloader, &FileDownloader::estimatedDownloadTime);
    downloader.setProgress(100, 0);
    downloader.emitEstimatedDownloadTime(); // no total
    downloader.setProgress(0, 100000);
    downloader.emitEstimatedDownloadTime(); // no speed yet
    // The sample has no effect on the estimate until emitDownloadSpeed() has turned it into a
    // speed, so the order of these calls matters.
    downloader.addSample(1000);
    downloader.emitDownloadSpeed();
    downloader.emitEstimatedDownloadTime();
    QCOMPARE(estimates.count(), 3);
    QCOMPARE(estimates.at(0).at(0).toInt(), -1);
    QCOMPARE(estimates.at(1).at(0).toInt(), -1);
    QCOMPARE(estimates.at(2).at(0).toInt(), 10);
}

// The expected sum is given as raw digest bytes, not as hex text. An empty one switches the
// comparison off.
void tst_FileDownloader::checksum_data()
{
    QTest::addColumn<QByteArray>("assumed");
    QTest::addColumn<bool>("completes");
    QTest::newRow("no expectation") << QByteArray() << true;
    QTest::newRow("match") << QCryptographicHash::hash("payload", QCryptographicHash::Sha1) << true;
    QTest::newRow("mismatch") << QCryptographicHash::hash("other", QCryptographicHash::Sha1) << false;
}

// setDownloadCompleted() compares the sum of the bytes fed in so far with the assumed one and goes
// either way. On a mismatch downloadCompleted stays silent, and the same text arrives as status,
// abort reason and errorString().
void tst_FileDownloader::checksum()
{
    QFETCH(QByteArray, assumed);
    QFETCH(bool, completes);
    ProbeDownloader downloader;
    downloader.setAssumedSha1Sum(assumed);
    downloader.addCheckSumData(QByteArray("payload"));
    QSignalSpy completed(&downloader, &FileDownloader::downloadCompleted);
    QSignalSpy aborted(&downloader, &FileDownloader::downloadAborted);
    QSignalSpy status(&downloader, &FileDownloader::downloadStatus);
    downloader.setDownloadCompleted();

    QCOMPARE(completed.count(), completes ? 1 : 0);
    QCOMPARE(downloader.isDownloaded(), completes);
    QCOMPARE(downloader.errors, completes ? 0 : 1);
    if (completes) {
        QCOMPARE(status.last().at(0).toString(), QStringLiteral("Download finished."));
        QVERIFY(downloader.errorString().isEmpty());
    } else {
        const QString message = QStringLiteral("Cryptographic hashes do not match.");
        QCOMPARE(status.last().at(0).toString(), message);
        QCOMPARE(aborted.last().at(0).toString(), message);
        QCOMPARE(downloader.errorString(), message);
    }
}

// SHA-1 works on blocks of 64 bytes, and the piece sizes are chosen around that: 200 single bytes
// fill three blocks and leave 8 over, while 1048653 bytes in pieces of 4093 make 256 full pieces
// and a last one of 845.
void tst_FileDownloader::checksumOfPieces_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("piece"); // bytes per call
    QByteArray random(MiB + 77, Qt::Uninitialized);
    for (int i = 0; i < random.size(); ++i)
        random[i] = char(QRandomGenerator::global()->bounded(256));
    QTest::newRow("nothing") << QByteArray() << 1;
    QTest::newRow("bytes across blocks") << random.left(200) << 1;
    QTest::newRow("odd pieces") << random << 4093;
    QTest::newRow("one piece") << random << int(random.size());
}

// Whatever the pieces, the digest is that of the whole; reading it midway does not disturb it, and a
// reset starts over.
void tst_FileDownloader::checksumOfPieces()
{
    QFETCH(QByteArray, data);
    QFETCH(int, piece);
    ProbeDownloader downloader;
    // These bytes must leave no trace, so the row without data has to end with the digest of empty
    // input.
    downloader.addCheckSumData(QByteArray("discarded"));
    downloader.resetCheckSumData();
    for (int at = 0; at < data.size(); at += piece) {
        // The last piece is cut to what remains, so the call never reads past the end of data.
        downloader.addCheckSumData(data.constData() + at, qMin(piece, int(data.size()) - at));
        if (at == 0)
            QCOMPARE(downloader.sha1Sum(),
                     QCryptographicHash::hash(data.left(piece), QCryptographicHash::Sha1));
    }
    QCOMPARE(downloader.sha1Sum(), QCryptographicHash::hash(data, QCryptographicHash::Sha1));
}

// Setting equal credentials again emits nothing. A changed password alone is enough for a second
// signal, even though the user stays the same.
void tst_FileDownloader::authenticatorChanged()
{
    ProbeDownloader downloader;
    QSignalSpy changes(&downloader, &FileDownloader::authenticatorChanged);
    QAuthenticator credentials;
    credentials.setUser(QStringLiteral("user"));
    credentials.setPassword(QStringLiteral("secret"));
    downloader.setAuthenticator(credentials);
    downloader.setAuthenticator(credentials);
    QCOMPARE(changes.count(), 1);
    credentials.setPassword(QStringLiteral("other"));
    downloader.setAuthenticator(credentials);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(downloader.authenticator().password(), QStringLiteral("other"));
}

// proxyFactory() is null until one is set. After that each call hands out a separate object that
// the caller owns, which is why the results go into unique_ptr.
void tst_FileDownloader::proxyFactoryCopies()
{
    ProbeDownloader downloader;
    QVERIFY(!downloader.proxyFactory());
    downloader.setProxyFactory(new CountingProxyFactory);
    std::unique_ptr<FileDownloaderProxyFactory> first(downloader.proxyFactory());
    std::unique_ptr<FileDownloaderProxyFactory> second(downloader.proxyFactory());
    QVERIFY(first && second);
    QVERIFY(first.get() != second.get());
}

// download() only queues the start, so doDownload() has not run when the call returns.
// QTRY_COMPARE then spins the event loop until it has.
void tst_FileDownloader::downloadIsQueued()
{
    ProbeDownloader downloader;
    downloader.download();
    QCOMPARE(downloader.starts, 0);
    QTRY_COMPARE(downloader.starts, 1);
}

QTEST_GUILESS_MAIN(tst_FileDownloader)
#include "tst_filedownloader.moc"
