#include "operationsequencerunner.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace Ombrix {

OperationSequenceRunner::OperationSequenceRunner(Step step, StopTest stopAfter, QObject *parent)
    : QObject(parent)
    , m_step(std::move(step))
    , m_stopAfter(std::move(stopAfter))
{ }

OperationSequenceRunner::~OperationSequenceRunner() = default;

OperationSequenceRunner::Outcome OperationSequenceRunner::run(const QList<Operation *> &operations)
{
    m_canceled = false;
    QFutureWatcher<Outcome> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const QFuture<Outcome> future = QtConcurrent::run([this, operations] { return runSequence(operations); });
    watcher.setFuture(future);
    // Also for a sequence that has already finished: the reports its steps queued before the end
    // are handled here while the operations still exist (the caller may delete them next).
    loop.exec();
    return future.result();
}

void OperationSequenceRunner::cancel()
{
    m_canceled = true;
}

OperationSequenceRunner::Outcome OperationSequenceRunner::runSequence(const QList<Operation *> &operations)
{
    Outcome outcome;
    for (int i = 0; i < operations.count() && !m_canceled; ++i) {
        Operation *operation = operations.at(i);
        bool result = false;
        try {
            result = m_step(operation);
        } catch (...) {
            outcome.exception = std::current_exception();
            break;
        }
        outcome.results.append(result);
        emit stepFinished(i, result);
        if (m_stopAfter && m_stopAfter(operation, result))
            break;
    }
    return outcome;
}

} // namespace Ombrix
