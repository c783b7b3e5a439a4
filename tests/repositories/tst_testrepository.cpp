#include "packagemanagercore.h"
#include "repositoryjobs.h"
#include "testrepository.h"

#include "testservers.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QtTest>

using namespace Ombrix;

class tst_TestRepository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_core; }
    void outcomes_data();
    void outcomes();
    void missingCore();
    void timeout();
    void serverCredentialsAsked_data();
    void serverCredentialsAsked();

private:
    Repository repository(const QString &path);
    QPair<int, QString> test(TestRepository &job);

    QTemporaryDir m_dir;
    FixtureServer m_server;
    PackageManagerCore *m_core = nullptr;
};

void tst_TestRepository::initTestCase()
{
    QVERIFY(m_server.start({QStringLiteral("--root"), m_dir.path()}));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("good")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("broken")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("empty")));
    QVERIFY(writeFixture(m_dir.filePath(QStringLiteral("good/Updates.xml")), "<Anything><Here/></Anything>"));
    QVERIFY(writeFixture(m_dir.filePath(QStringLiteral("broken/Updates.xml")), "abc"));
    QVERIFY(writeFixture(m_dir.filePath(QStringLiteral("empty/Updates.xml")), ""));
    m_core = new PackageManagerCore;
}

Repository tst_TestRepository::repository(const QString &path)
{
    Repository repository;
    repository.setUrl(m_server.url(path));
    return repository;
}

QPair<int, QString> tst_TestRepository::test(TestRepository &job)
{
    job.start();
    job.waitForFinished();
    return {job.error(), job.errorString()};
}

void tst_TestRepository::outcomes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("well-formed") << QStringLiteral("/files/good") << 0 << QString();
    QTest::newRow("not XML") << QStringLiteral("/files/broken") << int(InvalidUpdatesFile)
                             << QStringLiteral("Cannot parse Updates.xml: ");
    QTest::newRow("no byte") << QStringLiteral("/files/empty") << int(DownloadFailed)
                             << QStringLiteral("Cannot open Updates.xml for reading: ");
    QTest::newRow("empty URL") << QString() << int(EmptyUrl) << QStringLiteral("Empty repository URL.");
}

void tst_TestRepository::outcomes()
{
    QFETCH(QString, path);
    QFETCH(int, error);
    QFETCH(QString, textStart);
    TestRepository job(m_core);
    job.setRepository(path.isNull() ? Repository() : repository(path));
    // twice with the same object: each run starts from a clean state
    for (int round = 0; round < 2; ++round) {
        const QPair<int, QString> result = test(job);
        QCOMPARE(result.first, error);
        QVERIFY2(result.second.startsWith(textStart), qPrintable(result.second));
    }
}

void tst_TestRepository::missingCore()
{
    TestRepository job(nullptr);
    job.setRepository(repository(QStringLiteral("/files/good")));
    const QPair<int, QString> result = test(job);
    QCOMPARE(result.first, int(Job::Canceled));
    QCOMPARE(result.second, QStringLiteral("Missing package manager core engine."));
}

void tst_TestRepository::timeout()
{
    TestRepository::setAttemptTimeout(300);
    TestRepository job(m_core);
    Repository stalling = repository(QStringLiteral("/data/5000?stall=0&x="));
    stalling.setDisplayName(QStringLiteral("Stalling"));
    job.setRepository(stalling);
    const QPair<int, QString> result = test(job);
    TestRepository::setAttemptTimeout(10000);
    QCOMPARE(result.first, int(Job::Canceled));
    QCOMPARE(result.second, QStringLiteral("Timeout while testing repository \"Stalling\"."));
}

void tst_TestRepository::serverCredentialsAsked_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("refused") << false;
}

void tst_TestRepository::serverCredentialsAsked()
{
    QFETCH(bool, accept);
    TestRepository job(m_core);
    job.setRepository(repository(QStringLiteral("/private/good")));
    int asked = 0;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ++asked;
        dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->setText(QStringLiteral("user"));
        dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(QStringLiteral("secret"));
        accept ? dialog->accept() : dialog->reject();
    });
    answerer.start(20);
    const QPair<int, QString> result = test(job);
    QCOMPARE(asked, 1);
    if (accept) {
        QVERIFY2(result.first == 0, qPrintable(result.second));
        QCOMPARE(job.repository().username(), QStringLiteral("user"));
        QCOMPARE(job.repository().password(), QStringLiteral("secret"));
    } else {
        QCOMPARE(result.first, int(Job::Canceled));
        QCOMPARE(result.second, QStringLiteral("Download canceled."));
    }
}

QTEST_MAIN(tst_TestRepository)
#include "tst_testrepository.moc"
