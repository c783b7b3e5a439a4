/*
 * Checks the containers that carry an order to a file task and its result or failure back.
 * FileTaskItem and FileTaskResult are read by role, with a copy of the order travelling inside the
 * result. The later tests send both kinds of answer from EchoTask through a real QFuture, where an
 * exception has to be cloned on the worker side and raised again, with its full type, for whoever
 * waits.
 */
#include "abstractfiletask.h"
#include "taskexception.h"

#include <QNetworkProxy>
#include <QtConcurrent>
#include <QtTest>

using namespace Ombrix;

namespace {

// Answers each order with one result, or fails with the exception given.
class EchoTask : public AbstractFileTask
{
public:
    using AbstractFileTask::AbstractFileTask;

    // A set failure replaces all results. The future keeps a clone of the exception, not the
    // object itself, so clone() has to preserve the derived type.
    void doTask(QFutureInterface<FileTaskResult> &future) override
    {
        future.reportStarted();
        if (failure) {
            future.reportException(*failure);
            return;
        }
        for (const FileTaskItem &item : taskItems())
            future.reportResult(FileTaskResult(item.value(TargetFile).toString(), "digest", item, false));
    }

    // Null means success. It has to be set before the task runs, since doTask() reads it on
    // another thread.
    std::unique_ptr<TaskException> failure;
};

} // namespace

class tst_FileTaskItems : public QObject
{
    Q_OBJECT

private slots:
    void absentRoles();
    void copiesAreIndependent();
    void resultRoles();
    void exceptionCopies();
    void metaTypes();
    void itemList();
    void runThroughFuture();
    void exceptionThroughFuture();
};

// A role that was never inserted yields an invalid QVariant, which converts to an empty text,
// empty bytes or false. Callers can therefore read optional roles without asking first whether
// they exist.
void tst_FileTaskItems::absentRoles()
{
    const FileTaskItem item(QStringLiteral("http://127.0.0.1/a"));
    QVERIFY(!item.value(TargetFile).isValid());
    QVERIFY(item.value(TargetFile).toString().isEmpty());
    QVERIFY(item.value(Checksum).toByteArray().isEmpty());
    QVERIFY(!item.value(ChecksumMismatch).toBool());
    QCOMPARE(item.value(SourceFile).toString(), QStringLiteral("http://127.0.0.1/a"));

    FileTaskItem empty = item;
    // Inserting an empty value reads back as null, so credentials can be blanked in this way.
    empty.insert(Authenticator, QVariant());
    QVERIFY(empty.value(Authenticator).isNull());
}

// Writing to a copy, whether it replaces a role or adds one, must not reach the original, because
// orders are copied into results and exceptions.
void tst_FileTaskItems::copiesAreIndependent()
{
    const FileTaskItem original(QStringLiteral("a"), QStringLiteral("b"));
    FileTaskItem copy = original;
    copy.insert(TargetFile, QStringLiteral("c"));
    copy.insert(RepositoryRole, 42);
    QCOMPARE(original.value(TargetFile).toString(), QStringLiteral("b"));
    QVERIFY(!original.value(RepositoryRole).isValid());
}

// The order sits inside the result as a value of its own, so a role the task knows nothing about
// is still there for the requester.
void tst_FileTaskItems::resultRoles()
{
    FileTaskItem item(QStringLiteral("http://127.0.0.1/a"));
    item.insert(MetadataRole, QStringLiteral("tag"));
    const FileTaskResult result(QStringLiteral("/tmp/a"), "raw", item, true);
    QCOMPARE(result.target(), QStringLiteral("/tmp/a"));
    QCOMPARE(result.value(Checksum).toByteArray(), QByteArray("raw"));
    QVERIFY(result.value(ChecksumMismatch).toBool());
    QCOMPARE(result.value(TaskItem).value<FileTaskItem>().value(MetadataRole).toString(),
             QStringLiteral("tag"));
}

// clone() returns a new object that the caller owns, and raise() throws it. Both have to keep the
// derived class: the proxy and the order must survive the copy, and the catch below must match
// although the call goes through a TaskException pointer.
void tst_FileTaskItems::exceptionCopies()
{
    QVERIFY(TaskException().message().isEmpty());

    AuthenticationRequiredException exception(AuthenticationRequiredException::Type::Proxy,
                                              QStringLiteral("proxy"));
    exception.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 3128));
    exception.setFileTaskItem(FileTaskItem(QStringLiteral("source")));

    std::unique_ptr<TaskException> clone(exception.clone());
    auto *copy = dynamic_cast<AuthenticationRequiredException *>(clone.get());
    QVERIFY(copy);
    QCOMPARE(copy->proxy().port(), quint16(3128));
    QCOMPARE(copy->taskItem().value(SourceFile).toString(), QStringLiteral("source"));

    try {
        clone->raise();
        // Reached only if raise() returns. QFAIL records the failure and leaves the function; it
        // does not throw into the catch below.
        QFAIL("raise() did not throw");
    } catch (const AuthenticationRequiredException &raised) {
        QCOMPARE(raised.type(), AuthenticationRequiredException::Type::Proxy);
        QCOMPARE(raised.message(), QStringLiteral("proxy"));
        QCOMPARE(raised.proxy().hostName(), QStringLiteral("127.0.0.1"));
    }
}

// A lookup by name finds a type only after it was registered, so a task has to be constructed
// first. The second task must not change the ids, and the compile-time lookup has to agree with
// the names.
void tst_FileTaskItems::metaTypes()
{
    EchoTask first;
    const int item = QMetaType::type("Ombrix::FileTaskItem");
    const int result = QMetaType::type("Ombrix::FileTaskResult");
    const int exception = QMetaType::type("Ombrix::TaskException");
    QVERIFY(item != QMetaType::UnknownType && result != QMetaType::UnknownType
            && exception != QMetaType::UnknownType);
    EchoTask second;
    QCOMPARE(QMetaType::type("Ombrix::FileTaskItem"), item);
    QCOMPARE(qMetaTypeId<FileTaskItem>(), item);
    QCOMPARE(qMetaTypeId<FileTaskResult>(), result);
}

// Adding appends behind the order from the constructor, so "three" ends up at index 2.
// setTaskItem() drops the earlier orders and leaves just its own.
void tst_FileTaskItems::itemList()
{
    EchoTask task(QStringLiteral("one"));
    task.addTaskItems({FileTaskItem(QStringLiteral("two")), FileTaskItem(QStringLiteral("three"))});
    QCOMPARE(task.taskItems().size(), 3);
    QCOMPARE(task.taskItems().at(2).value(SourceFile).toString(), QStringLiteral("three"));
    task.setTaskItem(FileTaskItem(QStringLiteral("only")));
    QCOMPARE(task.taskItems().size(), 1);
    task.clearTaskItems();
    QVERIFY(task.taskItems().isEmpty());
}

// The task lives on the stack and is passed by pointer, so the test waits before it goes on. The
// results keep the sequence of the orders: index 1 belongs to the one added second.
void tst_FileTaskItems::runThroughFuture()
{
    EchoTask task(QStringLiteral("a"), QStringLiteral("/tmp/a"));
    task.addTaskItem(FileTaskItem(QStringLiteral("b"), QStringLiteral("/tmp/b")));
    QFuture<FileTaskResult> future = QtConcurrent::run(&EchoTask::doTask, &task);
    future.waitForFinished();
    const QList<FileTaskResult> results = future.results();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(1).target(), QStringLiteral("/tmp/b"));
}

void tst_FileTaskItems::exceptionThroughFuture()
{
    EchoTask task(QStringLiteral("a"));
    // The typed pointer is needed for setFileTaskItem(), as the member only knows the base class.
    // Ownership passes to the task with reset().
    auto *failure = new AuthenticationRequiredException(AuthenticationRequiredException::Type::Server,
                                                        QStringLiteral("Realm at host"));
    failure->setFileTaskItem(FileTaskItem(QStringLiteral("a")));
    task.failure.reset(failure);
    QFuture<FileTaskResult> future = QtConcurrent::run(&EchoTask::doTask, &task);
    // waitForFinished() rethrows on this thread. The derived type is caught first, so landing in
    // the second branch means that it was cut down to its base on the way.
    try {
        future.waitForFinished();
        QFAIL("no exception came through the future");
    } catch (const AuthenticationRequiredException &exception) {
        QCOMPARE(exception.type(), AuthenticationRequiredException::Type::Server);
        QCOMPARE(exception.taskItem().value(SourceFile).toString(), QStringLiteral("a"));
    } catch (const TaskException &) {
        QFAIL("the exception lost its type");
    }
    // Reporting an exception also cancels the future, so requesters see isCanceled() after a
    // failure, too.
    QVERIFY(future.isCanceled());
}

QTEST_GUILESS_MAIN(tst_FileTaskItems)
#include "tst_filetaskitems.moc"
