/*
 * Runs operations on a thread pool and gathers their results on the runner's thread. run() passes
 * each operation to add(), which starts a worker and a watcher; the watcher's finished signal
 * brings the outcome to onOperationfinished(), and when no watcher is left finished() ends the
 * event loop in waitForAll(). The watcher map is thus the record of unfinished steps. Workers
 * leave the maps and counters alone, so these need no lock.
 */
#include "concurrentoperationrunner.h"

#include "errors.h"
#include "operationtracer.h"

#include <QDebug>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace Ombrix {

namespace {

QString actionWord(Operation::OperationType type)
{
    switch (type) {
    case Operation::Backup:
        return QStringLiteral("backup");
    case Operation::Perform:
        return QStringLiteral("perform");
    case Operation::Undo:
        return QStringLiteral("undo");
    }
    // Reached only by a value outside the enumeration; onOperationStarted() then traces nothing.
    return QString();
}

} // namespace

ConcurrentOperationRunner::ConcurrentOperationRunner(QObject *parent)
    : QObject(parent)
    , m_threadPool(new QThreadPool(this))
{
    // The signal is emitted on a pool thread. The queued connection moves the tracing to the
    // runner's thread, where it may appear after the step has already begun or ended.
    connect(this, &ConcurrentOperationRunner::operationStarted, this,
            &ConcurrentOperationRunner::onOperationStarted, Qt::QueuedConnection);
}

ConcurrentOperationRunner::ConcurrentOperationRunner(QList<Operation *> *operations,
                                                     Operation::OperationType type, QObject *parent)
    : ConcurrentOperationRunner(parent)
{
    setOperations(operations);
    m_type = type;
}

ConcurrentOperationRunner::~ConcurrentOperationRunner()
{
    // Workers use this object to emit operationStarted, so they must end before it goes.
    m_threadPool->waitForDone();
    deleteWatchers();
}

void ConcurrentOperationRunner::setOperations(QList<Operation *> *operations)
{
    m_operations = operations;
    m_totalOperations = operations ? operations->size() : 0;
}

void ConcurrentOperationRunner::setType(Operation::OperationType type)
{
    m_type = type;
}

void ConcurrentOperationRunner::setMaxThreadCount(int count)
{
    m_threadPool->setMaxThreadCount(count == 0 ? QThread::idealThreadCount() : count);
}

void ConcurrentOperationRunner::setBackupFirst(bool backupFirst)
{
    m_backupFirst = backupFirst;
}

QHash<Operation *, bool> ConcurrentOperationRunner::run()
{
    // Results of earlier add() calls that were not collected with waitForAll() are dropped here.
    deleteWatchers();
    m_results.clear();
    m_completedOperations = 0;
    if (!m_operations)
        return m_results;
    // setOperations() has already counted the list and add() counts again: without the zero, three
    // operations would show a total of six. A list A, B, A gives two, as add() skips the repeated
    // A.
    m_totalOperations = 0;
    for (Operation *operation : qAsConst(*m_operations))
        add(operation);
    return waitForAll();
}

void ConcurrentOperationRunner::add(Operation *operation)
{
    // The same operation must never run twice at once.
    if (m_operationWatchers.contains(operation))
        return;
    ++m_totalOperations;
    // Copied on the caller's thread, so a later setType() or setBackupFirst() does not alter a
    // step still waiting in the pool.
    const Operation::OperationType type = m_type;
    const bool backupFirst = m_backupFirst && type == Operation::Perform;
    auto *watcher = new QFutureWatcher<StepOutcome>;
    // Connected and entered in the map before setFuture(), so that even a step that ends at once
    // is reported and found.
    connect(watcher, &QFutureWatcherBase::finished, this, &ConcurrentOperationRunner::onOperationfinished);
    m_operationWatchers.insert(operation, watcher);
    watcher->setFuture(QtConcurrent::run(m_threadPool, [this, operation, type, backupFirst]() {
        StepOutcome outcome;
        try {
            // A backup that throws skips the action itself, and the operation counts as failed.
            if (backupFirst)
                operation->backup();
            outcome.result = runOperation(operation, type);
        } catch (const Ombrix::Error &error) {
            outcome.exception = StepOutcome::Library;
            outcome.message = error.messageText();
        } catch (...) {
            outcome.exception = StepOutcome::Unhandled;
        }
        return outcome;
    }));
}

QHash<Operation *, bool> ConcurrentOperationRunner::waitForAll()
{
    // With no watcher left finished() would not come and the loop would never end. A step that is
    // already done but not yet handled is still in the map, and its signal is delivered inside the
    // loop.
    if (!m_operationWatchers.isEmpty()) {
        QEventLoop loop;
        connect(this, &ConcurrentOperationRunner::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QHash<Operation *, bool> results;
    // The swap leaves m_results empty, so the next round starts without these results.
    results.swap(m_results);
    m_completedOperations = 0;
    m_totalOperations = 0;
    return results;
}

void ConcurrentOperationRunner::cancel()
{
    // Canceled watchers still emit finished, so a caller in waitForAll() gets its loop ended.
    for (QFutureWatcher<StepOutcome> *watcher : qAsConst(m_operationWatchers))
        watcher->cancel();
}

bool ConcurrentOperationRunner::runOperation(Operation *operation, Operation::OperationType type)
{
    emit operationStarted(operation);
    switch (type) {
    case Operation::Backup:
        operation->backup();
        // backup() reports failure only by throwing, so getting here is success.
        return true;
    case Operation::Perform:
        return operation->performOperation();
    case Operation::Undo:
        return operation->undoOperation();
    }
    return false;
}

void ConcurrentOperationRunner::onOperationStarted(Operation *operation)
{
    const QString word = actionWord(m_type);
    if (word.isEmpty())
        return;
    ConcurrentOperationTracer tracer(operation);
    tracer.trace(word);
}

void ConcurrentOperationRunner::onOperationfinished()
{
    auto *watcher = static_cast<QFutureWatcher<StepOutcome> *>(sender());
    Operation *operation = m_operationWatchers.key(watcher);

    // A canceled future may hold no result, so none is read. The progress does not advance either:
    // with one of three steps canceled it ends at 2 of 3.
    if (!watcher->isCanceled()) {
        const StepOutcome outcome = watcher->result();
        switch (outcome.exception) {
        case StepOutcome::None:
            break;
        case StepOutcome::Library:
            qCritical() << "Caught exception:" << outcome.message;
            break;
        case StepOutcome::Unhandled:
            qCritical() << "Caught unhandled exception in:" << Q_FUNC_INFO;
            break;
        }
        // Success takes both: no exception, and true from the operation.
        m_results.insert(operation, outcome.exception == StepOutcome::None && outcome.result);
        ++m_completedOperations;
        emit progressChanged(m_completedOperations, m_totalOperations);
    } else {
        m_results.insert(operation, false);
    }

    // Removed before the test for emptiness, so that the last step emits finished(). The watcher
    // is deleted later because its own signal is still being delivered.
    m_operationWatchers.remove(operation);
    watcher->deleteLater();
    if (m_operationWatchers.isEmpty())
        emit finished();
}

void ConcurrentOperationRunner::deleteWatchers()
{
    qDeleteAll(m_operationWatchers);
    m_operationWatchers.clear();
}

} // namespace Ombrix
