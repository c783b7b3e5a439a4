/*
 * Drives Task through a small subclass whose hooks count or return a preset result, and checks
 * which states, signals, error codes and texts come out. The calls to run(), pause(), resume() and
 * stop() enter the base class, which checks the state and the capabilities on the way to the
 * hooks. Tasks on the stack switch auto-delete off, since a failed task otherwise deletes itself.
 */
#include "task.h"

#include <QtTest>

using ZelUpdater::Task;

namespace {

class CountingTask : public Task
{
public:
    explicit CountingTask(int capabilities)
        : Task(QStringLiteral("Counter"), capabilities)
    { }

    // Makes the reporting calls of the base class reachable from the tests.
    void progress(int percent, const QString &text) { reportProgress(percent, text); }
    void done() { reportDone(); }

    int runs = 0;
    // Set to false to make the pause hook fail although the task is Pausable.
    bool pauseResult = true;

protected:
    void doRun() override { ++runs; }
    bool doStop() override { return true; }
    bool doPause() override { return pauseResult; }
    bool doResume() override { return true; }
};

} // namespace

class tst_Task : public QObject
{
    Q_OBJECT

private slots:
    void pauseWithoutSupport();
    void pauseAndResume();
    void secondRun();
    void samePercentTwice();
    void doneText();
};

void tst_Task::pauseWithoutSupport()
{
    // On the heap because the task deletes itself; QPointer turns null when that happens.
    QPointer<CountingTask> task = new CountingTask(Task::Stoppable);
    QSignalSpy errors(task.data(), QOverload<int, const QString &>::of(&Task::error));
    task->run();
    task->pause();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 2);
    QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("Counter cannot be paused"));
    QVERIFY(task->isRunning());
    QVERIFY(!task->isPaused());
    // auto-delete is on: the error schedules the deletion
    QTRY_VERIFY(task.isNull());
}

void tst_Task::pauseAndResume()
{
    CountingTask task(Task::Pausable);
    task.setAutoDelete(false);
    // ignoreMessage() also fails the test if the message never comes, so it proves that the early
    // resume() was noticed.
    QTest::ignoreMessage(QtDebugMsg, "Trying to resume an unpaused task");
    task.resume();
    task.run();
    task.pause();
    QVERIFY(task.isPaused() && task.isRunning());
    QSignalSpy resumed(&task, &Task::resumed);
    task.resume();
    QCOMPARE(resumed.count(), 1);
    QVERIFY(!task.isPaused() && task.isRunning());

    task.pauseResult = false;
    task.pause();
    // Code 2 covers both a pause that is not supported and one that fails; the text tells them
    // apart.
    QCOMPARE(task.error(), 2);
    QCOMPARE(task.errorString(), QStringLiteral("Cannot pause task Counter"));

    task.stop(); // not Stoppable
    QCOMPARE(task.error(), 4);
    QCOMPARE(task.errorString(), QStringLiteral("Counter cannot be stopped"));
}

void tst_Task::secondRun()
{
    CountingTask task(Task::Stoppable);
    task.setAutoDelete(false);
    QSignalSpy started(&task, &Task::started);
    QSignalSpy progress(&task, &Task::progressValue);
    task.run();
    // the start report of 0 % changes nothing on a fresh task
    QCOMPARE(progress.count(), 0);
    QVERIFY(task.progressText().isEmpty());
    QTest::ignoreMessage(QtDebugMsg, "Trying to start an already started task");
    // Neither calls doRun() nor emits started again, so both counts stay at 1.
    task.run();
    QCOMPARE(task.runs, 1);
    QCOMPARE(started.count(), 1);

    task.stop();
    QVERIFY(task.isStopped());
    QTest::ignoreMessage(QtDebugMsg, "Trying to start a finished or canceled task");
    task.run();
    QCOMPARE(task.runs, 1);
}

void tst_Task::samePercentTwice()
{
    CountingTask task(Task::NoCapability);
    task.setAutoDelete(false);
    QSignalSpy values(&task, &Task::progressValue);
    // The string form picks the signal, as progressText is also the name of the getter.
    QSignalSpy texts(&task, SIGNAL(progressText(QString)));
    task.progress(40, QStringLiteral("first"));
    // The percentage is still 40, so the new text is dropped together with the value.
    task.progress(40, QStringLiteral("second"));
    QCOMPARE(values.count(), 1);
    QCOMPARE(texts.count(), 1);
    QCOMPARE(task.progressText(), QStringLiteral("first"));
}

void tst_Task::doneText()
{
    CountingTask task(Task::NoCapability);
    task.setAutoDelete(false);
    task.run();
    task.done();
    QVERIFY(task.isFinished() && !task.isRunning());
    QCOMPARE(task.progressPercent(), 100);
    QCOMPARE(task.progressText(), QStringLiteral("Counter done"));

    CountingTask already(Task::NoCapability);
    already.setAutoDelete(false);
    already.run();
    // With 100 already reported, done() changes no percentage, and its text is dropped like that
    // of any repeat.
    already.progress(100, QStringLiteral("all there"));
    already.done();
    QCOMPARE(already.progressText(), QStringLiteral("all there"));
}

QTEST_GUILESS_MAIN(tst_Task)
#include "tst_task.moc"
