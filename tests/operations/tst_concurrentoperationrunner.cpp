/*
 * Checks how the runner spreads operations over threads, collects a result per operation and
 * reports progress. The tests build lists of scriptable operations, give them steps as lambdas and
 * call run, which returns a hash from operation to success. Signal spies count what is emitted
 * meanwhile. State touched by the steps is atomic or a semaphore, because the steps run on the
 * runner's threads.
 */
#include "concurrentoperationrunner.h"
#include "errors.h"
#include "testoperation.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace Ombrix;

namespace {

// Owns the operations and offers them as the plain pointer list the runner takes. It must outlive
// the run. The operations carry the component names "c0", "c1" and so on, which appear in the
// trace.
class OperationList
{
public:
    explicit OperationList(int count, const QString &name = "Fake")
    {
        for (int i = 0; i < count; ++i) {
            m_owned.emplace_back(new TestOperation(nullptr, name));
            m_owned.back()->setValue("component", QString("c%1").arg(i));
            list.append(m_owned.back().get());
        }
    }
    TestOperation *at(int i) const { return m_owned.at(size_t(i)).get(); }

    QList<Operation *> list;

private:
    std::vector<std::unique_ptr<TestOperation>> m_owned;
};

} // namespace

class tst_ConcurrentOperationRunner : public QObject
{
    Q_OBJECT

private slots:
    void emptyList();
    void maximumThreadCount_data();
    void maximumThreadCount();
    void exceptions();
    void cancel();
    void backupAndUnknownAction();
    void tracing();
};

// With nothing to do, run returns an empty hash and emits neither progress nor finished. A runner
// that was never given a list behaves the same way.
void tst_ConcurrentOperationRunner::emptyList()
{
    QList<Operation *> operations;
    ConcurrentOperationRunner runner(&operations, Operation::Perform);
    QSignalSpy progress(&runner, &ConcurrentOperationRunner::progressChanged);
    QSignalSpy finished(&runner, &ConcurrentOperationRunner::finished);
    QVERIFY(runner.run().isEmpty());
    QCOMPARE(progress.count(), 0);
    QCOMPARE(finished.count(), 0);

    ConcurrentOperationRunner withoutList;
    QVERIFY(withoutList.run().isEmpty());
}

void tst_ConcurrentOperationRunner::maximumThreadCount_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("expectedLimit");
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
    // Zero stands for no explicit limit, where the number of cores reported by Qt applies.
    QTest::newRow("cores") << 0 << QThread::idealThreadCount();
}

// Each step counts itself in and out, and the highest count seen is compared with the limit.
void tst_ConcurrentOperationRunner::maximumThreadCount()
{
    QFETCH(int, maximum);
    QFETCH(int, expectedLimit);

    std::atomic<int> running {0};
    std::atomic<int> peak {0};
    OperationList operations(12);
    for (Operation *operation : qAsConst(operations.list)) {
        static_cast<TestOperation *>(operation)->perform = [&running, &peak] {
            const int now = ++running;
            int seen = peak.load();
            // Raises the peak without a lock. If now is 3 and the peak is 2, the exchange stores
            // 3. If another thread stored 4 in between, the exchange fails, seen becomes 4 and the
            // loop ends.
            while (now > seen && !peak.compare_exchange_weak(seen, now)) { }
            QThread::msleep(5); // gives the others a chance to overlap
            --running;
            return true;
        };
    }

    ConcurrentOperationRunner runner;
    runner.setOperations(&operations.list);
    runner.setMaxThreadCount(maximum);
    const QHash<Operation *, bool> results = runner.run();
    QCOMPARE(results.size(), 12);
    for (Operation *operation : qAsConst(operations.list))
        QVERIFY(results.value(operation));
    // The runner was given no type, so a peak of at least 1 also shows that it performs by
    // default.
    QVERIFY(peak.load() >= 1);
    // Tested as an upper bound alone, since the scheduler decides how many steps really overlap.
    QVERIFY2(peak.load() <= expectedLimit, qPrintable(QString::number(peak.load())));
}

// A step that throws counts as failed, like one that returns false, and does not stop the others.
void tst_ConcurrentOperationRunner::exceptions()
{
    OperationList operations(4);
    operations.at(0)->perform = [] { return true; };
    operations.at(1)->perform = []() -> bool { throw Error("boom"); };
    operations.at(2)->perform = [] { return false; };
    operations.at(3)->perform = []() -> bool { throw std::runtime_error("not ours"); };

    ConcurrentOperationRunner runner(&operations.list, Operation::Perform);
    QSignalSpy progress(&runner, &ConcurrentOperationRunner::progressChanged);
    QSignalSpy finished(&runner, &ConcurrentOperationRunner::finished);
    // These also act as checks: Qt Test fails the test if an announced message does not appear.
    QTest::ignoreMessage(QtCriticalMsg, "Caught exception: \"boom\"");
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression("^Caught unhandled exception in: .*onOperationfinished"));
    const QHash<Operation *, bool> results = runner.run();

    QCOMPARE(results.value(operations.at(0)), true);
    QCOMPARE(results.value(operations.at(1)), false);
    QCOMPARE(results.value(operations.at(2)), false);
    QCOMPARE(results.value(operations.at(3)), false);
    QCOMPARE(progress.count(), 4);
    // Progress runs 1 of 4 to 4 of 4, so failed operations advance it as well.
    for (int i = 0; i < progress.count(); ++i) {
        QCOMPARE(progress.at(i).at(0).toInt(), i + 1);
        QCOMPARE(progress.at(i).at(1).toInt(), 4);
    }
    QCOMPARE(finished.count(), 1);
}

void tst_ConcurrentOperationRunner::cancel()
{
    OperationList operations(5);
    // Starts with no permits, so the first step blocks until the slot below releases it.
    QSemaphore release;
    std::atomic<int> ran {0};
    for (Operation *operation : qAsConst(operations.list)) {
        static_cast<TestOperation *>(operation)->perform = [&ran] {
            ++ran;
            return true;
        };
    }
    // Replaces the step the loop gave to the first operation.
    operations.at(0)->perform = [&ran, &release] {
        ++ran;
        release.acquire();
        return true;
    };

    ConcurrentOperationRunner runner(&operations.list, Operation::Perform);
    runner.setMaxThreadCount(1);
    // Cancel while the first step holds the only thread; the others never start.
    connect(&runner, &ConcurrentOperationRunner::operationStarted, this, [&runner, &release] {
        // Cancel has to come before the release. The other way round, the freed thread could start
        // the second step before the runner is canceled.
        runner.cancel();
        release.release();
    });
    QSignalSpy progress(&runner, &ConcurrentOperationRunner::progressChanged);
    QSignalSpy finished(&runner, &ConcurrentOperationRunner::finished);
    const QHash<Operation *, bool> results = runner.run();

    QCOMPARE(results.size(), 5);
    // The default of true makes a missing entry fail the comparison. Even the first operation,
    // whose step returned true, is reported as false after the cancel.
    for (Operation *operation : qAsConst(operations.list))
        QCOMPARE(results.value(operation, true), false);
    QCOMPARE(ran.load(), 1);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(finished.count(), 1);
}

// The perform steps return false, so the true results of the first run can come from the backup
// alone.
void tst_ConcurrentOperationRunner::backupAndUnknownAction()
{
    OperationList operations(3);
    std::atomic<int> backups {0};
    for (Operation *operation : qAsConst(operations.list)) {
        auto *test = static_cast<TestOperation *>(operation);
        test->onBackup = [&backups] { ++backups; };
        test->perform = [] { return false; };
    }

    ConcurrentOperationRunner runner(&operations.list, Operation::Backup);
    QHash<Operation *, bool> results = runner.run();
    QCOMPARE(backups.load(), 3);
    for (Operation *operation : qAsConst(operations.list))
        QCOMPARE(results.value(operation), true);

    // Another action word: every step fails and nothing is traced, but progress still counts.
    runner.setType(Operation::OperationType(7));
    // Created after the backup run, so it counts the second run's three steps alone.
    QSignalSpy progress(&runner, &ConcurrentOperationRunner::progressChanged);
    MessageCapture capture;
    results = runner.run();
    QCOMPARE(results.size(), 3);
    for (Operation *operation : qAsConst(operations.list))
        QCOMPARE(results.value(operation), false);
    QCOMPARE(progress.count(), 3);
    QCOMPARE(capture.messages(), QStringList());
}

void tst_ConcurrentOperationRunner::tracing()
{
    OperationList operations(1);
    operations.at(0)->setArguments({"a", "b"});
    // An operation of this name runs but leaves no trace, so the three lines expected below all
    // belong to the first operation.
    OperationList silent(1, "MinimumProgress");
    QList<Operation *> both {operations.at(0), silent.at(0)};

    ConcurrentOperationRunner runner(&both, Operation::Undo);
    MessageCapture capture;
    const QHash<Operation *, bool> results = runner.run();
    QCOMPARE(results.value(silent.at(0)), true);
    QCOMPARE(capture.messages(),
             QStringList({"undo c0 concurrent operation: Fake", "\t- arguments: a, b", "Started"}));
}

// No widgets are involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_ConcurrentOperationRunner)
#include "tst_concurrentoperationrunner.moc"
