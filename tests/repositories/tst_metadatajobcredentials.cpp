/*
 * Runs a metadata fetch against a local server that demands credentials and answers the dialogs it
 * opens. fetch() starts a timer and then hands the job to runJob(); while a modal dialog is up,
 * the timer finds it, fills it in or rejects it, and counts it. A test first sets repositories or
 * a proxy in the core settings, then checks the error, the text and how often a dialog came up.
 * The server and its directory are shared by the tests, while the fixture is set up and torn down
 * around each one.
 */
#include "dialogcredentialprompter.h"
#include "metadatafixtures.h"
#include "metadatajobfixture.h"
#include "proxycredentialsdialog.h"
#include "testservers.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Ombrix;

// A graphical run: a server or a proxy that asks for credentials is answered through a dialog, and
// the fetch starts over with the answer.
class tst_MetadataJobCredentials
    : public QObject
    , private MetadataJobFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void serverCredentials_data();
    void serverCredentials();
    void proxyCredentials_data();
    void proxyCredentials();

private:
    struct Run : MetadataJobFixture::Run
    {
        // Dialogs answered or refused during the run, counted by the timer in fetch().
        int asked = 0;
    };
    // Answers every dialog with user and password, or refuses it when user is null.
    Run fetch(MetadataJob &job, const QString &user, const QString &password);

    QTemporaryDir m_www;
    FixtureServer m_server;
};

void tst_MetadataJobCredentials::initTestCase()
{
    Fixtures::writeRepository(m_www.path() + QLatin1String("/repo"),
                              {QStringLiteral("A"), QStringLiteral("B")});
    QVERIFY(m_server.start({QStringLiteral("--root"), m_www.path()}));
    DialogCredentialPrompter::install();
}

void tst_MetadataJobCredentials::init()
{
    setUpFixture();
    useLocalCache();
}

void tst_MetadataJobCredentials::cleanup()
{
    tearDownFixture();
}

tst_MetadataJobCredentials::Run tst_MetadataJobCredentials::fetch(MetadataJob &job, const QString &user,
                                                                  const QString &password)
{
    Run run;
    QTimer answerer;
    // A modal dialog blocks the job in a nested event loop, so the answer has to come from a timer
    // that keeps firing in that loop.
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // Ticks without a visible dialog do nothing. accept() and reject() hide the dialog, so one
        // dialog is counted once.
        if (!dialog || !dialog->isVisible())
            return;
        ++run.asked;
        // Only a null name refuses; an empty one would still be typed in and accepted.
        if (user.isNull()) {
            dialog->reject();
            return;
        }
        if (auto *proxyDialog = qobject_cast<ProxyCredentialsDialog *>(dialog)) {
            proxyDialog->setUserName(user);
            proxyDialog->setPassword(password);
        } else {
            // The fields of the server dialog are found by object name, so renaming them there
            // breaks this test.
            dialog->findChild<QLineEdit *>(QStringLiteral("userEdit"))->setText(user);
            dialog->findChild<QLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
        }
        dialog->accept();
    });
    answerer.start(20);
    // Assigns only the base part. The timer has raised run.asked by now, and replacing the whole
    // struct would lose the count.
    static_cast<MetadataJobFixture::Run &>(run) = runJob(job);
    return run;
}

void tst_MetadataJobCredentials::serverCredentials_data()
{
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<QString>("password"); // null: the dialog is refused
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("error");
    QTest::newRow("default repository, accepted") << false << QStringLiteral("secret") << 1 << 0;
    QTest::newRow("temporary repository, accepted") << true << QStringLiteral("secret") << 1 << 0;
    QTest::newRow("refused") << false << QString() << 1 << int(DownloadFailed);
    // The same wrong answer is given each time, so the dialog returns until the limit on prompts
    // ends the fetch.
    QTest::newRow("wrong every time")
        << false << QStringLiteral("wrong") << int(MetadataJob::MaxCredentialPrompts) << int(DownloadFailed);
}

void tst_MetadataJobCredentials::serverCredentials()
{
    QFETCH(bool, temporary);
    QFETCH(QString, password);
    QFETCH(int, asked);
    QFETCH(int, error);
    const Repository repository(m_server.url(QStringLiteral("/private/repo")), !temporary);
    if (temporary)
        m_core->settings().setTemporaryRepositories({repository}, true);
    else
        m_core->settings().setDefaultRepositories({repository});
    {
        // The job has its own scope so that it is destroyed before the leftover files are looked
        // for.
        MetadataJob job;
        const Run run = fetch(job, password.isNull() ? QString() : QStringLiteral("user"), password);
        QCOMPARE(run.asked, asked);
        QCOMPARE(run.error, error);
        const QSet<Repository> stored = temporary ? m_core->settings().temporaryRepositories()
                                                  : m_core->settings().defaultRepositories();
        // Holds for a failed fetch too: asking must not add a second entry.
        QCOMPARE(stored.count(), 1);
        if (error == 0) {
            QCOMPARE(job.metadata().count(), 1);
            // The answer is kept, and the old entry without credentials is gone.
            QCOMPARE(stored.values().first().username(), QStringLiteral("user"));
            QCOMPARE(stored.values().first().password(), QStringLiteral("secret"));
        } else {
            QCOMPARE(run.text, QStringLiteral("Authentication failed."));
        }
    }
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_MetadataJobCredentials::proxyCredentials_data()
{
    QTest::addColumn<QString>("password"); // null: the dialog is refused
    QTest::addColumn<int>("error");
    QTest::newRow("accepted") << QStringLiteral("pass") << 0;
    QTest::newRow("refused") << QString() << int(DownloadFailed);
}

void tst_MetadataJobCredentials::proxyCredentials()
{
    QFETCH(QString, password);
    QFETCH(int, error);
    // The fixture server is also the proxy; a request in proxy form needs proxy:pass.
    m_core->settings().setProxyType(Settings::UserDefinedProxy);
    m_core->settings().setHttpProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(m_server.port())));
    // A path outside /private, so the one dialog expected below has to come from the proxy.
    m_core->settings().setDefaultRepositories(
        {Repository(m_server.url(QStringLiteral("/files/repo")), true)});
    MetadataJob job;
    const Run run = fetch(job, password.isNull() ? QString() : QStringLiteral("proxy"), password);
    // One question in both rows: a right answer ends the asking, and a refusal is not followed by
    // another dialog.
    QCOMPARE(run.asked, 1);
    QCOMPARE(run.error, error);
    if (error == 0)
        QCOMPARE(job.metadata().count(), 1);
    else
        QCOMPARE(run.text, QStringLiteral("Missing proxy credentials."));
}

QTEST_MAIN(tst_MetadataJobCredentials)

#include "tst_metadatajobcredentials.moc"
