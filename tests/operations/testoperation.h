/*
 * Gives operation tests a scriptable operation and a recorder for log messages. A test assigns
 * callbacks to the operation before running it; an unset step does nothing and succeeds. The
 * recorder replaces Qt's message handler for its lifetime and guards its shared list with a mutex,
 * since operations may log from worker threads.
 */
#ifndef OMBRIX_TESTOPERATION_H
#define OMBRIX_TESTOPERATION_H

#include "updateoperation.h"

#include <QMutex>
#include <QStringList>

#include <functional>

// An operation whose steps the test sets.
class TestOperation : public ZelUpdater::UpdateOperation
{
public:
    explicit TestOperation(Ombrix::OperationHost *core = nullptr, const QString &name = "Fake")
        : UpdateOperation(core)
    {
        setName(name);
    }

    void backup() override
    {
        if (onBackup)
            onBackup();
    }
    bool performOperation() override { return perform ? perform() : true; }
    bool undoOperation() override { return undo ? undo() : true; }
    bool testOperation() override { return true; }

    std::function<void()> onBackup;
    std::function<bool()> perform;
    std::function<bool()> undo;
};

// Collects every message while it exists, from any thread.
class MessageCapture
{
public:
    // The list is static because Qt's handler is a plain function, so captures must not overlap.
    MessageCapture()
    {
        QMutexLocker locker(&s_mutex);
        s_messages.clear();
        m_previous = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture() { qInstallMessageHandler(m_previous); }

    QStringList messages() const
    {
        QMutexLocker locker(&s_mutex);
        return s_messages;
    }

private:
    // Messages are not passed on to the previous handler.
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        QMutexLocker locker(&s_mutex);
        s_messages.append(message);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_messages;
};

#endif // OMBRIX_TESTOPERATION_H
