/*
 * Fills the role tables of transfer orders and answers and guards a task's order list.
 * Constructors put source and target under their roles; an answer also embeds the order it belongs
 * to. Each AbstractFileTask constructor registers the meta types first, and access to the list
 * goes through m_lock, so requester and run can share the task.
 */
#include "abstractfiletask.h"

#include "taskexception.h"

namespace Ombrix {

// The destructor is pure virtual but still needs this body, because the derived destructors call
// it.
AbstractTaskData::~AbstractTaskData() = default;

FileTaskItem::FileTaskItem(const QString &source)
{
    insert(SourceFile, source);
}

FileTaskItem::FileTaskItem(const QString &source, const QString &target)
{
    insert(SourceFile, source);
    insert(TargetFile, target);
}

FileTaskItem::~FileTaskItem() = default;

FileTaskResult::FileTaskResult(const QString &target, const QByteArray &checksum, const FileTaskItem &item,
                               bool checksumMismatch)
{
    insert(Checksum, checksum);
    insert(TargetFile, target);
    insert(TaskItem, QVariant::fromValue(item));
    insert(ChecksumMismatch, checksumMismatch);
}

FileTaskResult::~FileTaskResult() = default;

void AbstractFileTask::registerMetaTypes()
{
    // A static local is initialised once even when threads race, so later tasks skip the
    // registration.
    static const int types[] = {
        qRegisterMetaType<FileTaskItem>("Ombrix::FileTaskItem"),
        qRegisterMetaType<FileTaskResult>("Ombrix::FileTaskResult"),
        qRegisterMetaType<TaskException>("Ombrix::TaskException"),
        qRegisterMetaType<QAuthenticator>("QAuthenticator"),
    };
    Q_UNUSED(types)
}

AbstractFileTask::AbstractFileTask()
{
    registerMetaTypes();
}

AbstractFileTask::AbstractFileTask(const QString &source)
{
    registerMetaTypes();
    setTaskItem(FileTaskItem(source));
}

AbstractFileTask::AbstractFileTask(const FileTaskItem &item)
{
    registerMetaTypes();
    setTaskItem(item);
}

AbstractFileTask::AbstractFileTask(const QString &source, const QString &target)
{
    registerMetaTypes();
    setTaskItem(FileTaskItem(source, target));
}

AbstractFileTask::~AbstractFileTask() = default;

QList<FileTaskItem> AbstractFileTask::taskItems() const
{
    QReadLocker locker(&m_lock);
    // The copy is made under the lock; later changes to m_items do not reach it.
    return m_items;
}

void AbstractFileTask::clearTaskItems()
{
    QWriteLocker locker(&m_lock);
    m_items.clear();
}

void AbstractFileTask::addTaskItem(const FileTaskItem &item)
{
    QWriteLocker locker(&m_lock);
    m_items.append(item);
}

void AbstractFileTask::addTaskItems(const QList<FileTaskItem> &items)
{
    QWriteLocker locker(&m_lock);
    m_items.append(items);
}

void AbstractFileTask::setTaskItem(const FileTaskItem &item)
{
    // No lock is held here: both calls lock m_lock, which is not recursive, so holding it would
    // deadlock.
    clearTaskItems();
    addTaskItem(item);
}

void AbstractFileTask::setTaskItems(const QList<FileTaskItem> &items)
{
    clearTaskItems();
    addTaskItems(items);
}

} // namespace Ombrix
