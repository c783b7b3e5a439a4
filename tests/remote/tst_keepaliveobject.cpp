#include "keepaliveobject.h"
#include "remoteserver.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Ombrix;

// The keep-alive against a production helper in this process, both with shorter times than the real
// ones (a 30 second idle time, a ping every 5 seconds) so that nothing waits half a minute.
class tst_KeepAliveObject : public QObject
{
    Q_OBJECT

private slots:
    void keepsHelperPastIdleTime();
};

void tst_KeepAliveObject::keepsHelperPastIdleTime()
{
    const int idleTime = 2500;
    QTemporaryDir dir; // private to its owner, as a production helper's socket directory must be
    const QString socket = dir.filePath(QStringLiteral("socket"));
    const QString key = QStringLiteral("key-of-the-keep-alive-test");
    QPointer<RemoteServer> server = new RemoteServer;
    server->init(socket, key, Protocol::Mode::Production);
    server->setWatchdogInterval(idleTime);
    QVERIFY(server->start());

    {
        KeepAliveObject keepAlive(socket, key, 0, idleTime / 25);
        QSignalSpy answered(&keepAlive, &KeepAliveObject::answered);
        keepAlive.start();
        // Answers over more than three idle times: each authorized ping restarted the watchdog.
        QTRY_VERIFY_WITH_TIMEOUT(answered.count() >= 80 || !server, 120000);
        QVERIFY2(server, "the helper ended although it was kept alive");
    }
    // Without pings it ends after its idle time.
    QTRY_VERIFY_WITH_TIMEOUT(!server, 60000);
}

QTEST_GUILESS_MAIN(tst_KeepAliveObject)
#include "tst_keepaliveobject.moc"
