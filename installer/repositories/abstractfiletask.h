#ifndef OMBRIX_ABSTRACTFILETASK_H
#define OMBRIX_ABSTRACTFILETASK_H

#include "abstracttask.h"
#include "networkmetatypes.h"

#include <QHash>
#include <QList>
#include <QReadWriteLock>
#include <QVariant>

namespace Ombrix {

// Roles of transfer orders and their answers; the numbers are fixed.
enum FileTaskRole {
    Checksum = 0, // order: expected SHA-1 as lower-case hexadecimal; answer: the raw digest
    TaskItem = 1, // answer: the order as it stood when its transfer ended
    SourceFile = 2, // order: the URL to fetch, as text
    TargetFile = 3, // order: the file to write (absent or empty: a temporary file); answer: the file written
    MetadataRole
    = 4, // order: a tag of the requester's, carried through (named apart from the Metadata class)
    ChecksumMismatch = 5, // answer: the order's Checksum differs from the computed one
    TransferError = 6, // answer: why the transfer brought no file (an HTTP error status, a network error)
    Authenticator = 13, // order: a QAuthenticator answering one server challenge
    RepositoryRole
    = 1000 // order: the requester's context, carried through (named apart from the Repository class)
};

// A table from a role to a value, shared on copy; orders and answers cross threads by value.
class AbstractTaskData
{
public:
    virtual ~AbstractTaskData() = 0;

    // An invalid variant when the role is absent.
    QVariant value(int role) const { return m_data.value(role); }
    void insert(int role, const QVariant &value) { m_data.insert(role, value); }

protected:
    AbstractTaskData() = default;
    AbstractTaskData(const AbstractTaskData &) = default;
    AbstractTaskData &operator=(const AbstractTaskData &) = default;

private:
    QHash<int, QVariant> m_data;
};

// One transfer order.
class FileTaskItem : public AbstractTaskData
{
public:
    FileTaskItem() = default;
    explicit FileTaskItem(const QString &source);
    FileTaskItem(const QString &source, const QString &target);
    ~FileTaskItem() override;
};

// The answer for one finished transfer.
class FileTaskResult : public AbstractTaskData
{
public:
    FileTaskResult() = default;
    FileTaskResult(const QString &target, const QByteArray &checksum, const FileTaskItem &item,
                   bool checksumMismatch);
    ~FileTaskResult() override;

    QString target() const { return value(TargetFile).toString(); }
};

// The base of pool tasks that transfer files: the list of orders behind a read-write lock, so the
// requester may change it while a run works on its own copy. Every constructor registers the meta
// types of orders, answers and task exceptions.
class AbstractFileTask : public AbstractTask<FileTaskResult>
{
public:
    AbstractFileTask();
    explicit AbstractFileTask(const QString &source);
    explicit AbstractFileTask(const FileTaskItem &item);
    AbstractFileTask(const QString &source, const QString &target);
    ~AbstractFileTask() override;

    QList<FileTaskItem> taskItems() const;
    void clearTaskItems();
    void addTaskItem(const FileTaskItem &item);
    void addTaskItems(const QList<FileTaskItem> &items);
    void setTaskItem(const FileTaskItem &item);
    void setTaskItems(const QList<FileTaskItem> &items);

    static void registerMetaTypes();

private:
    QList<FileTaskItem> m_items;
    mutable QReadWriteLock m_lock;
};

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::FileTaskItem)
Q_DECLARE_METATYPE(Ombrix::FileTaskResult)

#endif // OMBRIX_ABSTRACTFILETASK_H
