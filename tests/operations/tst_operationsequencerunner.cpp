#include "operationsequencerunner.h"
#include "testoperation.h"

#include <QtTest>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Ombrix;

using Results = QList<bool>;
Q_DECLARE_METATYPE(Results)

namespace {

// The operations of a test, each named by its index.
class Operations
{
public:
    explicit Operations(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_owned.emplace_back(new TestOperation(nullptr, QString::number(i)));
            list.append(m_owned.back().get());
        }
    }

    QList<Operation *> list;

private:
    std::vector<std::unique_ptr<TestOperation>> m_owned;
};

} // namespace

class tst_OperationSequenceRunner : public QObject
{
    Q_OBJECT

private slots:
    void stopsAfterTheStepAsked_data();
    void stopsAfterTheStepAsked();
    void throwingStepEndsTheSequence();
    void cancelLetsTheRunningStepFinish();
};

void tst_OperationSequenceRunner::stopsAfterTheStepAsked_data()
{
    QTest::addColumn<Results>("stepResults");
    QTest::addColumn<Results>("expected");

    QTest::newRow("none") << Results {} << Results {};
    QTest::newRow("all succeed") << Results {true, true, true} << Results {true, true, true};
    QTest::newRow("stops at the failed step") << Results {true, false, true} << Results {true, false};
    QTest::newRow("first fails") << Results {false, true} << Results {false};
}

void tst_OperationSequenceRunner::stopsAfterTheStepAsked()
{
    QFETCH(Results, stepResults);
    QFETCH(Results, expected);

    Operations operations(stepResults.count());
    QStringList ran;
    QSet<QThread *> threads;
    OperationSequenceRunner runner(
        [&](Operation *operation) {
            ran.append(operation->name());
            threads.insert(QThread::currentThread());
            return stepResults.at(operation->name().toInt());
        },
        [](Operation *, bool result) { return !result; });
    QList<int> reported;
    connect(&runner, &OperationSequenceRunner::stepFinished, this, [&](int index, bool result) {
        QCOMPARE(result, stepResults.at(index));
        reported.append(index);
    });

    const OperationSequenceRunner::Outcome outcome = runner.run(operations.list);
    QCOMPARE(outcome.results, expected);
    QVERIFY(!outcome.exception);
    QStringList inOrder;
    QList<int> indexes;
    for (int i = 0; i < expected.count(); ++i) {
        inOrder.append(QString::number(i));
        indexes.append(i);
    }
    QCOMPARE(ran, inOrder);
    // Every report has arrived when run() returns.
    QCOMPARE(reported, indexes);
    // All steps on one thread, not the caller's.
    QVERIFY(threads.size() <= 1);
    QVERIFY(!threads.contains(QThread::currentThread()));
}

void tst_OperationSequenceRunner::throwingStepEndsTheSequence()
{
    Operations operations(3);
    QStringList ran;
    OperationSequenceRunner runner(
        [&](Operation *operation) {
            ran.append(operation->name());
            if (operation->name() == QLatin1String("1"))
                throw std::runtime_error("broken");
            return true;
        },
        nullptr);
    const OperationSequenceRunner::Outcome outcome = runner.run(operations.list);
    QCOMPARE(ran, QStringList({"0", "1"}));
    QCOMPARE(outcome.results, Results {true});
    QVERIFY(outcome.exception);
    QVERIFY_EXCEPTION_THROWN(std::rethrow_exception(outcome.exception), std::runtime_error);
}

void tst_OperationSequenceRunner::cancelLetsTheRunningStepFinish()
{
    Operations operations(4);
    QStringList ran;
    OperationSequenceRunner *runnerPointer = nullptr;
    OperationSequenceRunner runner(
        [&](Operation *operation) {
            ran.append(operation->name());
            // Step 1 cancels from the calling thread, as a cancel button would, and still finishes.
            if (operation->name() == QLatin1String("1")) {
                QMetaObject::invokeMethod(runnerPointer, &OperationSequenceRunner::cancel,
                                          Qt::BlockingQueuedConnection);
            }
            return true;
        },
        nullptr);
    runnerPointer = &runner;
    QCOMPARE(runner.run(operations.list).results, Results({true, true}));
    QCOMPARE(ran, QStringList({"0", "1"}));

    // The next run starts afresh.
    ran.clear();
    QCOMPARE(runner.run(operations.list.mid(2)).results.count(), 2);
    QCOMPARE(ran, QStringList({"2", "3"}));
}

QTEST_GUILESS_MAIN(tst_OperationSequenceRunner)
#include "tst_operationsequencerunner.moc"
