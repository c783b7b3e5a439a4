#ifndef OMBRIX_OPERATIONSEQUENCERUNNER_H
#define OMBRIX_OPERATIONSEQUENCERUNNER_H

#include "updateoperation.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <exception>
#include <functional>

namespace Ombrix {

// Applies one step to the operations of a list in their order, all of them on one pool thread,
// while the calling thread waits in a local event loop: one hand-over for the whole list instead of
// one per operation, and the queued progress of the steps is handled as they go. The sequence ends
// early after a step for which the stop test says so (a failure the caller must answer before the
// next step), after a step that throws, or once cancel() was called. Neither copies nor owns the
// operations. run() does not throw: the exception of a step is handed back for the caller to
// raise. One run at a time; created, run and canceled in one thread.
class OperationSequenceRunner : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<bool(Operation *)>;
    // Called on the pool thread after each step with its operation and result.
    using StopTest = std::function<bool(Operation *, bool)>;

    struct Outcome
    {
        // The results of the steps that ran to their end, in order.
        QList<bool> results;
        // Set when the step after those threw.
        std::exception_ptr exception;
    };

    explicit OperationSequenceRunner(Step step, StopTest stopAfter, QObject *parent = nullptr);
    ~OperationSequenceRunner() override;

    Outcome run(const QList<Operation *> &operations);

signals:
    // Queued to the caller's thread once the step of the operation at the index has finished.
    void stepFinished(int index, bool result);

public slots:
    // Steps not started yet do not run; the running one runs to its end.
    void cancel();

private:
    Outcome runSequence(const QList<Operation *> &operations);
    Q_DISABLE_COPY(OperationSequenceRunner)

    const Step m_step;
    const StopTest m_stopAfter;
    std::atomic<bool> m_canceled {false};
};

} // namespace Ombrix

#endif // OMBRIX_OPERATIONSEQUENCERUNNER_H
