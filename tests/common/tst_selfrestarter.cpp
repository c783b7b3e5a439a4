#include "selfrestarter.h"

#include <QtTest>

#include <unistd.h>

namespace {

const char RestartRole[] = "--restart-role";

// Runs in a re-launched copy of this binary. The first run asks for a restart and leaves its working
// directory; the restarted run records its arguments and working directory in "restarted".
int restartRole(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QString::fromLocal8Bit(argv[2]);
    QFile first(dir + "/first");
    if (!first.exists()) {
        SelfRestarter restarter(argc, argv);
        if (!first.open(QIODevice::WriteOnly))
            return 1;
        SelfRestarter::setRestartOnQuit(true);
        return QDir::setCurrent(QDir::rootPath()) ? 0 : 1; // the restart must not take this one
    }
    QSaveFile record(dir + "/restarted");
    if (!record.open(QIODevice::WriteOnly))
        return 1;
    const QStringList recorded = QStringList(QDir::currentPath()) + QCoreApplication::arguments().mid(1);
    record.write(recorded.join('\n').toUtf8());
    return record.commit() ? 0 : 1;
}

} // namespace

class tst_SelfRestarter : public QObject
{
    Q_OBJECT

private slots:
    void instance();
    void restartsWithRecordedArguments();
};

void tst_SelfRestarter::instance()
{
    QVERIFY(!SelfRestarter::restartOnQuit());
    SelfRestarter::setRestartOnQuit(true); // no restarter: nothing to set
    QVERIFY(!SelfRestarter::restartOnQuit());
    {
        char program[] = "/nonexistent/program";
        char *argv[] = {program, nullptr};
        SelfRestarter restarter(1, argv);
        QVERIFY(!SelfRestarter::restartOnQuit());
        SelfRestarter::setRestartOnQuit(true);
        QVERIFY(SelfRestarter::restartOnQuit());
        SelfRestarter::setRestartOnQuit(false);
    }
    QVERIFY(!SelfRestarter::restartOnQuit());
}

void tst_SelfRestarter::restartsWithRecordedArguments()
{
    QTemporaryDir dir;
    const QString workingDirectory = dir.filePath("work dir");
    QVERIFY(QDir().mkdir(workingDirectory));
    const QStringList arguments = {QLatin1String(RestartRole), dir.path(), "two words", "--flag=x", ""};

    QProcess first;
    first.setWorkingDirectory(workingDirectory);
    first.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);

    const QString restarted = dir.filePath("restarted");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(restarted), 30000);
    QFile record(restarted);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(record.readAll()).split('\n'), QStringList(workingDirectory) + arguments);
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], RestartRole) == 0)
        return restartRole(argc, argv);
    QCoreApplication app(argc, argv);
    tst_SelfRestarter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_selfrestarter.moc"
