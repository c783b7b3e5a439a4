#ifndef OMBRIX_CONCURRENTOPERATIONRUNNER_H
#define OMBRIX_CONCURRENTOPERATIONRUNNER_H

#include "updateoperation.h"

#include <QFutureWatcher>
#include <QHash>
#include <QObject>

class QThreadPool;

namespace Ombrix {

// Applies one action (backup, perform or undo) to every operation of a list at once, on a thread pool
// of its own, while the calling thread waits in a local event loop. Operations can also be handed
// over one by one with add() while the caller does other work, and awaited with waitForAll(). Neither
// copies nor owns the list or the operations. run() does not throw: a step that throws counts as
// failed and is logged.
class ConcurrentOperationRunner : public QObject
{
    Q_OBJECT

public:
    explicit ConcurrentOperationRunner(QObject *parent = nullptr);
    explicit ConcurrentOperationRunner(QList<Operation *> *operations, Operation::OperationType type,
                                       QObject *parent = nullptr);
    ~ConcurrentOperationRunner() override;

    void setOperations(QList<Operation *> *operations);
    void setType(Operation::OperationType type);
    // 0 means one thread per processor core.
    void setMaxThreadCount(int count);
    // In a perform run, each operation is backed up by its worker right before it is performed.
    void setBackupFirst(bool backupFirst);

    // Returns when every step has finished; the result of each operation of this run.
    QHash<Operation *, bool> run();
    // Starts the step of one more operation at once; the caller's thread goes on.
    void add(Operation *operation);
    // Returns when every step added has finished; the result of each, and forgets them.
    QHash<Operation *, bool> waitForAll();

signals:
    void operationStarted(Ombrix::Operation *operation);
    void progressChanged(int completed, int total);
    void finished();

public slots:
    // Steps not started yet do not run; running ones run to their end. Both count as failed.
    void cancel();

private slots:
    void onOperationStarted(Ombrix::Operation *operation);
    void onOperationfinished();

private:
    Q_DISABLE_COPY(ConcurrentOperationRunner)

    // What a step gave. An exception is carried as a value: a future that holds one counts as
    // canceled, which would hide it among the steps that never ran.
    struct StepOutcome
    {
        enum Exception { None, Library, Unhandled };
        bool result = false;
        Exception exception = None;
        QString message;
    };

    bool runOperation(Operation *operation, Operation::OperationType type);
    void deleteWatchers();

    int m_completedOperations = 0;
    int m_totalOperations = 0;
    QHash<Operation *, QFutureWatcher<StepOutcome> *> m_operationWatchers;
    QHash<Operation *, bool> m_results;
    QList<Operation *> *m_operations = nullptr;
    Operation::OperationType m_type = Operation::Perform;
    bool m_backupFirst = false;
    QThreadPool *const m_threadPool;
};

} // namespace Ombrix

#endif // OMBRIX_CONCURRENTOPERATIONRUNNER_H
