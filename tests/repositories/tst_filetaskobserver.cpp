/*
 * Checks a download observer's status text, its whole-number percentage and its running SHA-1. The
 * text table calls the formatting function directly through observerText and needs no timing; the
 * other tests go through an observer object. Byte counts, checksum data and speed samples enter
 * the observer by separate calls, and the speed alone waits for a timer.
 */
#include "filetaskobserver.h"
#include "transferstatus.h"

#include <QtTest>

using Ombrix::FileTaskObserver;

namespace {

constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * 1024;

// The "%1 received." phrase is used when bytes have arrived but no total is known; with a total
// the text reads "x of y" instead.
QString observerText(qint64 received, qint64 total, qint64 speed)
{
    return Ombrix::transferStatusText("Ombrix::FileTaskObserver", "%1 received.", received, total, speed,
                                      false);
}

} // namespace

class tst_FileTaskObserver : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void progressValue_data();
    void progressValue();
    void observerState();
    void speedFromSamples();
};

void tst_FileTaskObserver::text_data()
{
    // Row values must have exactly the column types, hence the casts: a bare 0 is an int and 1.5 *
    // MiB is a double.
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("speed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << qint64(0) << qint64(0) << qint64(0)
                             << QStringLiteral("(0.00 bytes/sec) - unknown time remaining.");
    QTest::newRow("no total") << 2 * KiB << qint64(-1) << KiB
                              << QStringLiteral("2.00 KB received. (1.00 KB/sec) - unknown time remaining.");
    // 1.5 MiB are left, and 1572864 / 524288 gives 3 seconds. The unit is written once because
    // both amounts are in MB.
    QTest::newRow("half of 3 MB") << qint64(1.5 * MiB) << 3 * MiB
                                  << 512
            * KiB << QStringLiteral("1.50 of 3.00 MB (512.00 KB/sec) - 3 second(s) remaining.");
    // 90061 seconds are 86400 + 3600 + 60 + 1; once days are shown, the odd second is left out.
    QTest::newRow("day hour minute second")
        << qint64(0) << qint64(90061) << qint64(1)
        << QStringLiteral(
               "0.00 bytes of 87.95 KB (1.00 bytes/sec) - 1 day(s), 1 hour(s), 1 minute(s) remaining.");
    QTest::newRow("exactly an hour")
        << qint64(0) << qint64(3600) << qint64(1)
        << QStringLiteral("0.00 bytes of 3.52 KB (1.00 bytes/sec) - 1 hour(s), 1 second(s) remaining.");
    // One byte at 1000 bytes/sec takes a millisecond, which is still shown as a full second.
    QTest::newRow("under a second")
        << qint64(999) << qint64(1000) << qint64(1000)
        << QStringLiteral("999.00 of 1000.00 bytes (1000.00 bytes/sec) - 1 second(s) remaining.");
    QTest::newRow("more than announced")
        << qint64(2000) << qint64(1000) << qint64(1000)
        << QStringLiteral("1.95 KB of 1000.00 bytes (1000.00 bytes/sec) -  remaining.");
}

void tst_FileTaskObserver::text()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(qint64, speed);
    QFETCH(QString, expected);
    QCOMPARE(observerText(received, total, speed), expected);
}

void tst_FileTaskObserver::progressValue_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("expected");
    QTest::newRow("half") << qint64(1.5 * MiB) << 3 * MiB << 50;
    QTest::newRow("no total") << qint64(100) << qint64(-1) << 0;
    // More bytes than announced give 0, not 200.
    QTest::newRow("more than announced") << qint64(2000) << qint64(1000) << 0;
    // 2 of 3 is 66.67 percent; the fraction is cut off, not rounded up to 67.
    QTest::newRow("truncated") << qint64(2) << qint64(3) << 66;
}

void tst_FileTaskObserver::progressValue()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(int, expected);
    FileTaskObserver observer(QCryptographicHash::Sha1);
    observer.setBytesToTransfer(total);
    observer.setBytesTransfered(received);
    QCOMPARE(observer.progressValue(), expected);
}

void tst_FileTaskObserver::observerState()
{
    FileTaskObserver observer(QCryptographicHash::Sha1);
    QCOMPARE(observer.progressText(), QStringLiteral("(0.00 bytes/sec) - unknown time remaining."));
    // Hashing and counting are separate calls. If the checksum call counted bytes too, the text
    // below would say 6.00 instead of 3.00.
    observer.addCheckSumData("abc", 3);
    observer.addBytesTransfered(3);
    QCOMPARE(observer.checkSum(), QCryptographicHash::hash("abc", QCryptographicHash::Sha1));
    QCOMPARE(observer.progressText(),
             QStringLiteral("3.00 bytes received. (0.00 bytes/sec) - unknown time remaining."));
}

void tst_FileTaskObserver::speedFromSamples()
{
    FileTaskObserver observer(QCryptographicHash::Sha1);
    // A sample does not count as received bytes, so the text still begins with the speed and the
    // prefix check below can see it change. QTRY_VERIFY runs the event loop while it waits, which
    // lets the timer fire.
    observer.addSample(1000);
    // the sampling timer picks the bytes up: the speed shows at the next tick
    QTRY_VERIFY(!observer.progressText().startsWith(QLatin1String("(0.00 bytes/sec)")));
}

QTEST_GUILESS_MAIN(tst_FileTaskObserver)
#include "tst_filetaskobserver.moc"
