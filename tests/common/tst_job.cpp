/*
 * Checks the contract of the Job base class through a stub subclass that counts the calls the base
 * makes and finishes only when configured to. Each test sets the stub's public fields, calls
 * start() or cancel(), lets waitForStarted() or waitForFinished() run the job, then compares
 * counters, error state and recorded signals. Jobs on the stack must have auto-deletion switched
 * off before they run, because it is on by default.
 */
#include "job.h"

#include <QtTest>

namespace {

// Has to match the logged text exactly, since QTest::ignoreMessage() fails the test when the
// expected message never arrives.
const char NotCancelable[] = "The current job cannot be canceled, missing \"Cancelable\" capability.";

// Does nothing until told to finish; records what the base asked of it.
class TestJob : public Job
{
    Q_OBJECT

public:
    explicit TestJob(Capabilities capabilities, QObject *parent = nullptr)
        : Job(parent)
    {
        setCapabilities(capabilities);
        // Connected in the constructor, so it runs ahead of any spy a test adds later. The flag
        // tells something only on the first start, as doStartCalls is never reset.
        connect(this, &Job::started, this, [this] { startedAfterWork = doStartCalls > 0; });
    }

    int doStartCalls = 0;
    int doCancelCalls = 0;
    bool startedAfterWork = false;
    int cancelError = NoError; // set by doCancel when not NoError
    // Negative means never; 0 still finishes only once an event loop runs, after doStart has
    // returned.
    int finishAfterMs = -1; // doStart finishes the job by itself after this many milliseconds
    bool finishInStart = false; // doStart finishes the job before it returns

protected:
    void doStart() override
    {
        ++doStartCalls;
        if (finishInStart) {
            emitFinished();
            return;
        }
        if (finishAfterMs >= 0)
            QTimer::singleShot(finishAfterMs, this, [this] { emitFinished(); });
    }
    void doCancel() override
    {
        // Does not call emitFinished(): the tests expect the base to finish the job after a
        // cancel.
        ++doCancelCalls;
        if (cancelError != NoError) {
            setError(cancelError);
            setErrorString("Stopped by the job");
        }
    }
};

} // namespace

class tst_Job : public QObject
{
    Q_OBJECT

private slots:
    void startIsDeferred();
    // Qt Test calls a slot ending in _data first and runs the test of the same name once per row.
    void timeoutCancels_data();
    void timeoutCancels();
    void notCancelable();
    void autoDelete_data();
    void autoDelete();
    void progressSignals();
    void startsAgainAfterFinishing();
};

void tst_Job::startIsDeferred()
{
    TestJob job(Job::Cancelable);
    job.setAutoDelete(false);
    QSignalSpy started(&job, &Job::started);
    job.start();
    QCOMPARE(job.doStartCalls, 0);
    QCOMPARE(started.count(), 0);

    job.waitForStarted();
    QCOMPARE(job.doStartCalls, 1);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.at(0).at(0).value<Job *>(), &job);
    QVERIFY(job.startedAfterWork);
}

void tst_Job::timeoutCancels_data()
{
    QTest::addColumn<int>("cancelError");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("errorString");
    QTest::newRow("canceled") << int(Job::NoError) << int(Job::Canceled) << "Canceled";
    // An error set in doCancel must survive: 7 goes in through cancelError and 7 comes out, not
    // Canceled.
    QTest::newRow("error set by the job") << 7 << 7 << "Stopped by the job";
}

void tst_Job::timeoutCancels()
{
    QFETCH(int, cancelError);
    QFETCH(int, error);
    QFETCH(QString, errorString);

    TestJob job(Job::Cancelable);
    job.setAutoDelete(false);
    job.cancelError = cancelError;
    // With finishAfterMs left at -1 the stub never finishes by itself, so only this time-out can
    // end the wait below.
    job.setTimeout(10);
    QSignalSpy finished(&job, &Job::finished);
    job.start();
    job.waitForFinished();

    QCOMPARE(finished.count(), 1);
    QCOMPARE(job.doCancelCalls, 1);
    QCOMPARE(job.error(), error);
    QCOMPARE(job.errorString(), errorString);

    // The timer stopped with the finish: nothing fires again.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(job.doCancelCalls, 1);
}

void tst_Job::notCancelable()
{
    // Braces are needed: with parentheses this would declare a function instead of an object.
    TestJob job {Job::Capabilities()};
    job.setAutoDelete(false);
    QVERIFY(!job.hasCapability(Job::Cancelable));
    QSignalSpy finished(&job, &Job::finished);

    // Must come before cancel(), as it only covers messages logged afterwards.
    QTest::ignoreMessage(QtDebugMsg, NotCancelable);
    job.cancel();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(job.doCancelCalls, 0);
    QCOMPARE(job.error(), int(Job::NoError));
    QCOMPARE(job.errorString(), QString());

    // A time-out only logs; the wait lasts until the job finishes by itself.
    QLoggingCategory::setFilterRules("obx.installer.installlog.debug=false");
    // The time-out at 1 ms falls well before the finish at 50 ms, so it expires while the job is
    // still running.
    job.setTimeout(1);
    job.finishAfterMs = 50;
    job.start();
    job.waitForFinished();
    // Filter rules are process-wide and a failing QCOMPARE returns at once, so this comes before
    // the checks.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(job.error(), int(Job::NoError));
    QCOMPARE(job.doCancelCalls, 0);
}

void tst_Job::autoDelete_data()
{
    QTest::addColumn<bool>("autoDelete");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void tst_Job::autoDelete()
{
    QFETCH(bool, autoDelete);
    // QPointer turns null when the object is destroyed, which is how the deletion is observed.
    QPointer<TestJob> job = new TestJob(Job::Cancelable);
    QCOMPARE(job->autoDelete(), true);
    job->setAutoDelete(autoDelete);
    job->finishAfterMs = 0;
    job->start();
    job->waitForFinished();
    QVERIFY(job); // valid until control returns to an event loop
    QCOMPARE(job->error(), int(Job::NoError));

    // Deferred deletes are not handled by a plain processEvents(), so they are flushed by type
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(job.isNull(), autoDelete);
    // Frees the job in the "off" row; in the "on" row the pointer is already null and delete does
    // nothing.
    delete job;
}

void tst_Job::progressSignals()
{
    TestJob job(Job::Cancelable);
    job.setAutoDelete(false);
    QSignalSpy total(&job, &Job::totalProgress);
    QSignalSpy progress(&job, &Job::progress);

    QCOMPARE(job.totalAmount(), quint64(100));
    job.setTotalAmount(100); // unchanged, still announced
    job.setTotalAmount(400);
    QCOMPARE(total.count(), 2);
    QCOMPARE(total.at(1).at(0).toULongLong(), quint64(400));

    job.setProcessedAmount(0); // unchanged: silent
    job.setProcessedAmount(200);
    job.setProcessedAmount(200);
    // Of the three calls only the step from 0 to 200 signals; argument 1 carries the processed
    // amount, argument 2 the total.
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(1).toULongLong(), quint64(200));
    QCOMPARE(progress.at(0).at(2).toULongLong(), quint64(400));
    QCOMPARE(job.processedAmount(), quint64(200));
}

// The core reuses one job for several fetches, each finishing inside its own start.
void tst_Job::startsAgainAfterFinishing()
{
    TestJob job(Job::Cancelable);
    job.setAutoDelete(false);
    job.finishInStart = true;
    for (int run = 1; run <= 3; ++run) {
        job.start();
        job.waitForFinished();
        // The counter adds up over the runs, so run 3 expects 3; a start that was skipped would
        // leave it behind.
        QCOMPARE(job.doStartCalls, run);
        QCOMPARE(job.error(), int(Job::NoError));
    }
}

// Provides a QCoreApplication, which the timers and event loops need, without requiring a display.
QTEST_GUILESS_MAIN(tst_Job)

#include "tst_job.moc"
