/*
 * Checks that a path can be reserved by one holder at a time, and that a scoped locker waits for a
 * taken path while its thread keeps handling events.
 */
#include "fileguard.h"

#include <QtTest>

using namespace Ombrix;

class tst_FileGuard : public QObject
{
    Q_OBJECT

private slots:
    void tryLock();
    void lockerWaitsForRelease();
};

void tst_FileGuard::tryLock()
{
    FileGuard guard;
    QVERIFY(!guard.tryLock(QString()));
    QVERIFY(guard.tryLock("/opt/app/file"));
    QVERIFY(!guard.tryLock("/opt/app/file"));
    QVERIFY(guard.tryLock("/opt/app/FILE")); // case counts
    guard.release("/opt/app/file");
    guard.release("/opt/app/never-reserved");
    QVERIFY(guard.tryLock("/opt/app/file"));

    QVERIFY(FileGuard::globalObject());
    QCOMPARE(FileGuard::globalObject(), FileGuard::globalObject());
}

void tst_FileGuard::lockerWaitsForRelease()
{
    FileGuard guard;
    const QString path = "/opt/app/shared";
    QSemaphore held;
    QSemaphore mayRelease;
    QThread *holder = QThread::create([&] {
        {
            FileGuardLocker locker(path, &guard);
            held.release();
            mayRelease.acquire();
        }
    });
    holder->start();
    // Ensures that the holder has the path first; otherwise the locker below might not have to
    // wait at all.
    held.acquire();

    // The waiting thread keeps handling its own events; one of them lets the holder go.
    bool handledWhileWaiting = false;
    // The timer fires in this thread, so only if the waiting locker runs events. If it did not,
    // the holder would never let go and the test would hang.
    QTimer::singleShot(50, this, [&] {
        handledWhileWaiting = true;
        mayRelease.release();
    });
    {
        FileGuardLocker locker(path, &guard);
        QVERIFY(handledWhileWaiting);
        QVERIFY(!guard.tryLock(path));
    }
    QVERIFY(guard.tryLock(path));
    holder->wait();
    delete holder;
}

QTEST_GUILESS_MAIN(tst_FileGuard)
#include "tst_fileguard.moc"
