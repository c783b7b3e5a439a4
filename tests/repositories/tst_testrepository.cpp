/*
 * Checks how the test of a single repository ends: with a good or bad index, a timeout, a demand
 * for credentials or a cancel. Apart from the cancel case, a TestRepository job gets its
 * repository and test() runs it to the end and returns the error code with its text, while a timer
 * answers dialogs where they are expected. The server, its directory and one core are shared. The
 * prompter and the attempt timeout are global, so a test that changes one puts it back.
 */
#include "dialogcredentialprompter.h"
#include "packagemanagercore.h"
#include "packagemanagerproxyfactory.h"
#include "proxycredentialsdialog.h"
#include "repositoryjobs.h"
#include "serverauthenticationdialog.h"
#include "settings.h"
#include "testrepository.h"

#include "testservers.h"

#include <QApplication>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QtTest>

#include <memory>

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
    void credentialsAsked_data();
    void credentialsAsked();
    void credentialsWithoutPrompter();
    void cancelRemovesDownload();

private:
    Repository repository(const QString &path);
    QPair<int, QString> test(TestRepository &job);

    QTemporaryDir m_dir;
    FixtureServer m_server;
    PackageManagerCore *m_core = nullptr;
};

void tst_TestRepository::initTestCase()
{
    // The server gets the directory while it is still empty; the files written below are found
    // when a request asks for them.
    QVERIFY(m_server.start({QStringLiteral("--root"), m_dir.path()}));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("good")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("broken")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("empty")));
    // Any well-formed XML counts as a good index here. cancelRemovesDownload() relies on the 28
    // bytes of this text, so changing it means changing that number.
    QVERIFY(writeFixture(m_dir.filePath(QStringLiteral("good/Updates.xml")), "<Anything><Here/></Anything>"));
    QVERIFY(writeFixture(m_dir.filePath(QStringLiteral("broken/Updates.xml")), "abc"));
    QVERIFY(writeFixture(m_dir.filePath(QStringLiteral("empty/Updates.xml")), ""));
    m_core = new PackageManagerCore;
    DialogCredentialPrompter::install();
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
    // The text abc arrives but is no XML, while a file without a byte already counts as a failed
    // download, hence two different codes.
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
    // A null path stands for a repository without a URL; repository() would build a server address
    // from it.
    job.setRepository(path.isNull() ? Repository() : repository(path));
    // twice with the same object: each run starts from a clean state
    for (int round = 0; round < 2; ++round) {
        const QPair<int, QString> result = test(job);
        QCOMPARE(result.first, error);
        // Only the start is compared, because the messages for a bad index go on with a detail.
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
    // The limit is static and so holds for later jobs as well. It is put back before the
    // comparisons, because a failing QCOMPARE returns from the function at once.
    TestRepository::setAttemptTimeout(300);
    TestRepository job(m_core);
    // A file name added to the end of this URL lands in the value of x and leaves the path alone.
    Repository stalling = repository(QStringLiteral("/data/5000?stall=0&x="));
    stalling.setDisplayName(QStringLiteral("Stalling"));
    job.setRepository(stalling);
    const QPair<int, QString> result = test(job);
    TestRepository::setAttemptTimeout(10000);
    QCOMPARE(result.first, int(Job::Canceled));
    QCOMPARE(result.second, QStringLiteral("Timeout while testing repository \"Stalling\"."));
}

void tst_TestRepository::credentialsAsked_data()
{
    QTest::addColumn<bool>(
        "proxy"); // the fixture server as proxy wants proxy:pass, else /private user:secret
    QTest::addColumn<QString>("password"); // null: the question is refused
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    const int most = TestRepository::MaxCredentialPrompts;
    QTest::newRow("server, accepted") << false << QStringLiteral("secret") << 1 << 0 << QString();
    // A refusal cancels the test after one question, whereas a wrong answer is asked again up to
    // the limit and then ends as a failed download.
    QTest::newRow("server, refused") << false << QString() << 1 << int(Job::Canceled)
                                     << QStringLiteral("Download canceled.");
    QTest::newRow("server, wrong every time")
        << false << QStringLiteral("wrong") << most << int(DownloadFailed)
        << QStringLiteral("Authentication failed.");
    QTest::newRow("proxy, accepted") << true << QStringLiteral("pass") << 1 << 0 << QString();
    QTest::newRow("proxy, refused") << true << QString() << 1 << int(Job::Canceled)
                                    << QStringLiteral("Download canceled.");
    QTest::newRow("proxy, wrong every time") << true << QStringLiteral("wrong") << most << int(DownloadFailed)
                                             << QStringLiteral("Authentication failed.");
}

void tst_TestRepository::credentialsAsked()
{
    QFETCH(bool, proxy);
    QFETCH(QString, password);
    QFETCH(int, asked);
    QFETCH(int, error);
    QFETCH(QString, text);
    // A core of its own: the proxy credentials stay in its proxy factory.
    PackageManagerCore core;
    if (proxy) {
        core.settings().setProxyType(Settings::UserDefinedProxy);
        core.settings().setHttpProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(m_server.port())));
    }
    const QString user = proxy ? QStringLiteral("proxy") : QStringLiteral("user");
    TestRepository job(&core);
    // Each row meets one barrier: /files/good asks for nothing once the proxy lets the request
    // through, and /private/good is fetched without a proxy.
    job.setRepository(repository(proxy ? QStringLiteral("/files/good") : QStringLiteral("/private/good")));
    int questions = 0;
    QTimer answerer;
    // test() blocks this function, so the dialog is answered from a timer that fires inside the
    // dialog's own event loop.
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A tick between dialogs is not a question, and an answered dialog is hidden and not
        // counted again.
        if (!dialog || !dialog->isVisible())
            return;
        ++questions;
        if (password.isNull()) {
            dialog->reject();
            return;
        }
        if (auto *proxyDialog = qobject_cast<ProxyCredentialsDialog *>(dialog)) {
            proxyDialog->setUserName(user);
            proxyDialog->setPassword(password);
        } else {
            // A dialog that is not the proxy one must be the server one, whose fields are reached
            // by object name.
            QVERIFY(qobject_cast<ServerAuthenticationDialog *>(dialog));
            dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->setText(user);
            dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
        }
        dialog->accept();
    });
    answerer.start(20);
    const QPair<int, QString> result = test(job);
    QCOMPARE(questions, asked);
    QCOMPARE(result.first, error);
    QCOMPARE(result.second, text.isNull() ? QString() : text);
    // The accepted answer is kept in the job's repository, where the caller can pick it up.
    if (error == 0 && !proxy) {
        QCOMPARE(job.repository().username(), QStringLiteral("user"));
        QCOMPARE(job.repository().password(), QStringLiteral("secret"));
    }
    if (error == 0 && proxy) {
        // The caller owns the factory it gets, hence the unique_ptr. It carries the proxy
        // credentials that were typed in.
        const std::unique_ptr<PackageManagerProxyFactory> factory(core.proxyFactory());
        const QList<ProxyCredential> stored = factory->proxyCredentials();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().user, QStringLiteral("proxy"));
    }
}

void tst_TestRepository::credentialsWithoutPrompter()
{
    // A widget application without a registered prompter is headless: nobody is asked.
    CredentialPrompter::setInstance(nullptr);
    TestRepository job(m_core);
    job.setRepository(repository(QStringLiteral("/private/good")));
    const QPair<int, QString> result = test(job);
    // Put back before the comparisons, since a failure there would leave later tests without a
    // prompter.
    DialogCredentialPrompter::install();
    QCOMPARE(result.first, int(DownloadFailed));
    QCOMPARE(result.second, QStringLiteral("Fixture at 127.0.0.1"));
}

// However an attempt ends, the downloaded index goes with it: a test canceled after the download
// ended, before its result was read, leaves no file behind.
void tst_TestRepository::cancelRemovesDownload()
{
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary directory from TMPDIR. With an empty one of its own,
    // whatever turns up there comes from this test.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const auto downloaded = [&temp] { // the size of the largest file, -1 without any
        qint64 size = -1;
        for (const QFileInfo &file : QDir(temp.path()).entryInfoList(QDir::Files))
            size = qMax(size, file.size());
        return size;
    };
    {
        TestRepository job(m_core);
        job.setRepository(repository(QStringLiteral("/files/good")));
        job.start();
        // Delivering only the calls queued for this job gets the download going and leaves other
        // events waiting.
        QCoreApplication::sendPostedEvents(&job, QEvent::MetaCall); // the start, nothing else
        // Polled without handling events, so that the finished download is not read meanwhile.
        const qint64 whole = 28;
        // Bounds the wait: if the file never reaches its full size, the comparison below fails and
        // the loop does not hang.
        QDeadlineTimer deadline(60000);
        while (downloaded() < whole && !deadline.hasExpired())
            QThread::msleep(5);
        QCOMPARE(downloaded(), whole);
        job.cancel();
        QCOMPARE(job.error(), int(Job::Canceled));
        // Checked while the job still exists, so cancel() and not the destructor has to remove the
        // file.
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
    qputenv("TMPDIR", oldTemp);
}

QTEST_MAIN(tst_TestRepository)
#include "tst_testrepository.moc"
