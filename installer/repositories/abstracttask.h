#ifndef OMBRIX_ABSTRACTTASK_H
#define OMBRIX_ABSTRACTTASK_H

#include <QFuture>
#include <QFutureInterface>
#include <QObject>
#include <QRunnable>
#include <QThreadPool>

namespace Ombrix {

// The base of work done on the global thread pool: doTask() runs there and reports its results,
// progress and failures (as exceptions derived from QException) through the future interface it is
// given; it never throws. Start it with QtConcurrent::run(&Task::doTask, task) below; the requester
// keeps the task object alive until the future has finished and deletes it afterwards.
template<typename T>
class AbstractTask : public QObject
{
public:
    AbstractTask() = default;
    ~AbstractTask() override = default;

    virtual void doTask(QFutureInterface<T> &future) = 0;

private:
    Q_DISABLE_COPY(AbstractTask)
};

namespace Internal {

// Calls one task's doTask on a pool thread and reports the future finished when it returns.
template<typename T, typename Class>
class TaskRunnable : public QRunnable
{
public:
    using Function = void (Class::*)(QFutureInterface<T> &);

    TaskRunnable(Function function, Class *object)
        : m_function(function)
        , m_object(object)
    { }

    QFuture<T> start()
    {
        m_future.reportStarted();
        QFuture<T> future = m_future.future();
        QThreadPool::globalInstance()->start(this);
        return future;
    }

    void run() override
    {
        (m_object->*m_function)(m_future);
        m_future.reportFinished();
    }

private:
    Function m_function;
    Class *m_object;
    QFutureInterface<T> m_future;
};

} // namespace Internal

} // namespace Ombrix

namespace QtConcurrent {

// Runs task->doTask(future) on the global thread pool and returns the future. Neither owns nor
// deletes the task.
template<typename T, typename Class>
QFuture<T> run(void (Class::*function)(QFutureInterface<T> &), Class *task)
{
    return (new Ombrix::Internal::TaskRunnable<T, Class>(function, task))->start();
}

} // namespace QtConcurrent

#endif // OMBRIX_ABSTRACTTASK_H
