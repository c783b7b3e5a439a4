#ifndef OMBRIX_TASKEXCEPTION_H
#define OMBRIX_TASKEXCEPTION_H

#include "abstractfiletask.h"

#include <QException>
#include <QNetworkProxy>

namespace Ombrix {

// A failure of a pool task, carried to the requester through the task's future.
class TaskException : public QException
{
public:
    TaskException() = default;
    explicit TaskException(const QString &message)
        : m_message(message)
    { }
    ~TaskException() override = default;

    void raise() const override { throw *this; }
    TaskException *clone() const override { return new TaskException(*this); }

    QString message() const { return m_message; }

private:
    QString m_message;
};

// A proxy or a server asks for credentials: the requester asks the user and runs the orders again.
// For a server, taskItem() is the order whose Authenticator role holds the challenge.
class AuthenticationRequiredException : public TaskException
{
public:
    enum struct Type { Proxy = 0, Server = 1 };

    AuthenticationRequiredException(Type type, const QString &message)
        : TaskException(message)
        , m_type(type)
    { }
    ~AuthenticationRequiredException() override = default;

    void raise() const override { throw *this; }
    AuthenticationRequiredException *clone() const override
    {
        return new AuthenticationRequiredException(*this);
    }

    Type type() const { return m_type; }
    QNetworkProxy proxy() const { return m_proxy; }
    void setProxy(const QNetworkProxy &proxy) { m_proxy = proxy; }
    FileTaskItem taskItem() const { return m_fileTaskItem; }
    void setFileTaskItem(const FileTaskItem &item) { m_fileTaskItem = item; }

private:
    Type m_type;
    QNetworkProxy m_proxy;
    FileTaskItem m_fileTaskItem;
};

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::TaskException)

#endif // OMBRIX_TASKEXCEPTION_H
