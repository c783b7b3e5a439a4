/*
 * Runs the introduction page's fetch against repositories in a local directory or on a fixture
 * server and checks what it leaves behind: completeness, error text, the wizard's mode, stored
 * credentials and files. IntroductionFixture writes the record of installed components and sets
 * the repositories before it creates the page, and most tests then call validatePage() directly,
 * which has fetched by the time it returns. The server is started once in initTestCase() and
 * shared by the tests that follow. Where a repository or proxy asks for credentials, a
 * CredentialAnswerer created before the fetch answers the dialogs.
 */
#include "../repositories/metadatafixtures.h"
#include "../repositories/testservers.h"
#include "credentialanswerer.h"
#include "introductionpage.h"
#include "repository.h"
#include "wizardfixture.h"

#include <QLabel>
#include <QNetworkProxy>
#include <QRadioButton>
#include <QTcpServer>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A wizard whose introduction page is the real one, over a core whose only repository is served from
// a local directory ("valid": an index with one package, "broken": a directory without an index,
// "none": no repository), or over the given repositories.
struct IntroductionFixture
{
    // installed: names of packages in the record of installed components.
    IntroductionFixture(const QString &mode, const QString &repository, const QStringList &installed = {})
        : fixture(mode)
    {
        // Record and repositories have to be in place before createPage(), because entering the
        // page already depends on them: maintenanceModeChoice() reads the radio buttons straight
        // after construction.
        writeRecord(installed);
        const QString dir = fixture.dir.filePath(QStringLiteral("repository"));
        // Created for "broken" as well, so that the fetch there fails on the missing Updates.xml
        // and not on a missing directory.
        QDir().mkpath(dir);
        if (repository == QLatin1String("valid")) {
            QVERIFY(Fixtures::writeFile(dir + QLatin1String("/Updates.xml"),
                                        Fixtures::updatesXml("<PackageUpdate><Name>Remote</Name><Version>1.0"
                                                             "</Version><ReleaseDate>2024-01-01</ReleaseDate>"
                                                             "</PackageUpdate>")));
        }
        if (repository != QLatin1String("none"))
            fixture.core.settings().setDefaultRepositories({Repository(QUrl::fromLocalFile(dir), true)});
        createPage();
    }

    IntroductionFixture(const QString &mode, const QSet<Repository> &repositories,
                        const QStringList &installed)
        : fixture(mode)
    {
        // The set is taken as it is and may be empty; enteredCredentialsStayOutOfFiles() starts
        // that way and adds a user repository later.
        writeRecord(installed);
        fixture.core.settings().setDefaultRepositories(repositories);
        createPage();
    }

    QString errorText() const { return page->findChild<QLabel *>(QStringLiteral("ErrorLabel"))->text(); }
    QRadioButton *radio(const QString &name) const { return page->findChild<QRadioButton *>(name); }

    Fixture fixture;
    TestWizard *wizard = nullptr;
    IntroductionPage *page = nullptr;

private:
    void writeRecord(const QStringList &installed)
    {
        // Without installed packages no record is written and TargetDir is left as the fixture set
        // it, which is what the installer rows use.
        if (installed.isEmpty())
            return;
        QByteArray record = "<Packages><ApplicationName>Fixture</ApplicationName>"
                            "<ApplicationVersion>1.0.0</ApplicationVersion>";
        // Every package is recorded with version 1.0. For {"Local"} this gives one Package element
        // named Local, which the 2.0 in the "forced" repository then counts as an update of.
        for (const QString &name : installed) {
            record += "<Package><Name>" + name.toUtf8() + "</Name><Title>" + name.toUtf8()
                + "</Title><Version>1.0</Version><LastUpdateDate>2024-03-01</LastUpdateDate></Package>";
        }
        const QString file
            = fixture.writeFile(QStringLiteral("target/components.xml"), record + "</Packages>");
        // The core is given the directory and the package hub the file itself, so both refer to
        // the same record.
        fixture.core.setValue(QStringLiteral("TargetDir"), QFileInfo(file).absolutePath());
        PackageManagerCorePrivate::get(&fixture.core)->m_localPackageHub->setFileName(file);
    }

    void createPage()
    {
        // The wizard comes with its own page under this id, which is swapped for the real one;
        // restart() then begins the wizard afresh so that the new page is entered as the first
        // page.
        wizard = fixture.createWizard();
        page = wizard->replacePage<IntroductionPage>(PackageManagerCore::Introduction);
        wizard->restart();
    }
};

// A port on 127.0.0.1 where nothing listens: a repository that is down.
int closedPort()
{
    // Without a port argument the system picks a free one. The number is read while the probe
    // still listens, and the probe's destructor closes the port on return, so a connection to it
    // is refused. A result of 0 means that listening failed.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

} // namespace

// QTest calls initTestCase() once before the other slots and runs none of the tests if it fails;
// each slot ending in _data fills the table for the test it is named after.
class tst_IntroductionPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void validatePage_data();
    void validatePage();
    void fetchOncePerPass();
    void quitButtonText();
    void maintenanceModeChoice_data();
    void maintenanceModeChoice();
    void servedRepositories_data();
    void servedRepositories();
    void forceUpdate();
    void enteredCredentialsStayOutOfFiles();

private:
    // Declared before the server because members are destroyed in reverse order: the server goes
    // first, then the directory it serves from is removed.
    QTemporaryDir m_www;
    FixtureServer m_server;
};

// The served repositories: "repo" with one package, "forced" with a forced update of the installed
// package "Local". Below /files/ they are open, below /private/ they ask for user:secret, and in proxy
// form the server asks for proxy:pass.
void tst_IntroductionPage::initTestCase()
{
    const QByteArray remote
        = Fixtures::packageUpdate(QStringLiteral("Remote"), QStringLiteral("1.0"), {}, false);
    QVERIFY(Fixtures::writeFile(m_www.filePath(QStringLiteral("repo/Updates.xml")),
                                Fixtures::updatesXml(remote)));
    // The version must be higher than the 1.0 that writeRecord() gives "Local", or there would be
    // nothing to update.
    const QByteArray forced = "<PackageUpdate><Name>Local</Name><Version>2.0</Version><ReleaseDate>2025-01-01"
                              "</ReleaseDate><ForcedUpdate>true</ForcedUpdate></PackageUpdate>";
    QVERIFY(Fixtures::writeFile(m_www.filePath(QStringLiteral("forced/Updates.xml")),
                                Fixtures::updatesXml(remote + forced)));
    QVERIFY(m_server.start({QStringLiteral("--root"), m_www.path()}));
}

void tst_IntroductionPage::validatePage_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("repository");
    QTest::addColumn<QStringList>("installed");
    // Expected from validatePage(), from isComplete() and as the enabled state of the Next button
    // alike.
    QTest::addColumn<bool>("complete");
    // An empty value wants an empty label, "*" alone any text, "*" with more a label ending in the
    // rest, and anything else the exact text.
    QTest::addColumn<QString>("error");
    // The page id expected from nextId() afterwards, also for rows where the page stays
    // incomplete.
    QTest::addColumn<int>("next");

    const QStringList installed = {"Local"};
    const int ready = PackageManagerCore::ReadyForInstallation;
    const int target = PackageManagerCore::TargetDirectory;
    // An uninstaller needs neither a repository nor a target directory page, so it goes straight
    // on to ReadyForInstallation.
    QTest::newRow("uninstaller") << "uninstaller"
                                 << "none" << QStringList() << true << "" << ready;
    QTest::newRow("installer, no repository")
        << "installer"
        << "none" << QStringList() << false
        << "<font color=\"red\">At least one valid and enabled repository required for this action to "
           "succeed.</font>"
        << target;
    QTest::newRow("installer") << "installer"
                               << "valid" << QStringList() << true << "" << target;
    QTest::newRow("installer, fetch fails") << "installer"
                                            << "broken" << QStringList() << false << "*" << target;
    // The failed fetch is reported but does not stop the user, since the installed components can
    // still be managed; the installer in the row above has nothing to fall back on.
    QTest::newRow("package manager, remote fails")
        << "packagemanager"
        << "broken" << installed << true << "* Only local package management available.</font>" << target;
    // The repository offers only "Remote" while "Local" is installed, so the fetch succeeds and
    // still finds no update.
    QTest::newRow("updater, no updates")
        << "updater"
        << "valid" << installed << false << "<b>No updates available.</b>" << target;
}

void tst_IntroductionPage::validatePage()
{
    QFETCH(QString, mode);
    QFETCH(QString, repository);
    QFETCH(QStringList, installed);
    QFETCH(bool, complete);
    QFETCH(QString, error);
    QFETCH(int, next);

    IntroductionFixture intro(mode, repository, installed);
    // Connected after the fixture is built, so it records just the messages that validatePage()
    // causes.
    QSignalSpy fetched(&intro.fixture.core, &PackageManagerCore::metaJobInfoMessage);
    QCOMPARE(intro.page->validatePage(), complete);
    QCOMPARE(intro.page->isComplete(), complete);
    QCOMPARE(intro.wizard->button(QWizard::NextButton)->isEnabled(), complete);
    // The lone "*" has to be handled first. It would match the next branch too, where mid(1)
    // leaves an empty string, and as every text ends with an empty string that check would pass
    // even for an empty label.
    if (error == QLatin1String("*"))
        QVERIFY2(!intro.errorText().isEmpty(), "the fetch error is shown");
    else if (error.startsWith(QLatin1Char('*')))
        QVERIFY2(intro.errorText().endsWith(error.mid(1)), qPrintable(intro.errorText()));
    else
        QCOMPARE(intro.errorText(), error);
    // No message from the metadata job means that the uninstaller did not start a fetch at all.
    if (mode == QLatin1String("uninstaller"))
        QVERIFY(fetched.isEmpty());
    QCOMPARE(intro.page->nextId(), next);
}

void tst_IntroductionPage::fetchOncePerPass()
{
    IntroductionFixture intro(QStringLiteral("installer"), QStringLiteral("valid"));
    // The reset signal serves as the sign of a fetch. How often one fetch emits it is left open:
    // the test compares counts instead of expecting a fixed number.
    QSignalSpy reset(&intro.fixture.core, &PackageManagerCore::startAllComponentsReset);
    QVERIFY(intro.page->validatePage());
    const int fetches = reset.count();
    QVERIFY(fetches > 0);
    // A second pass with unchanged settings must reuse the result, so the count stays the same.
    QVERIFY(intro.page->validatePage());
    QCOMPARE(reset.count(), fetches);

    // Changed network settings make the earlier result stale, so the next validation has to fetch
    // again.
    emit intro.fixture.core.coreNetworkSettingsChanged();
    QVERIFY(intro.page->validatePage());
    QVERIFY(reset.count() > fetches);
}

void tst_IntroductionPage::quitButtonText()
{
    IntroductionFixture intro(QStringLiteral("installer"), QStringLiteral("valid"));
    QCOMPARE(intro.wizard->button(QWizard::CancelButton)->text(), QStringLiteral("&Quit"));
    QVERIFY(intro.page->settingsButtonRequested());
    // Leaving the page must give the Cancel button its default text back; "&Quit" belongs to the
    // introduction page alone.
    intro.wizard->next();
    QCOMPARE(intro.wizard->currentId(), int(PackageManagerCore::TargetDirectory));
    QCOMPARE(intro.wizard->button(QWizard::CancelButton)->text(),
             intro.wizard->defaultButtonText(QWizard::CancelButton));
}

void tst_IntroductionPage::maintenanceModeChoice_data()
{
    QTest::addColumn<QString>("repository");
    QTest::addColumn<QString>("checked");
    // Covers the updater and package manager choices together, as both need a repository; the
    // uninstaller can be chosen in either row.
    QTest::addColumn<bool>("maintainerToolsEnabled");
    QTest::newRow("valid repository") << "valid"
                                      << "PackageManagerRadioButton" << true;
    QTest::newRow("no repository") << "none"
                                   << "UninstallerRadioButton" << false;
}

void tst_IntroductionPage::maintenanceModeChoice()
{
    QFETCH(QString, repository);
    QFETCH(QString, checked);
    QFETCH(bool, maintainerToolsEnabled);
    IntroductionFixture intro(QStringLiteral("uninstaller"), repository);
    auto *radio = intro.page->findChild<QRadioButton *>(checked);
    QVERIFY(radio->isChecked());
    // The fixture starts the core as an uninstaller, so with a valid repository this shows that
    // the page itself switched the core to the package manager it preselects.
    QCOMPARE(intro.fixture.core.isPackageManager(), maintainerToolsEnabled);
    QCOMPARE(intro.fixture.core.isUninstaller(), !maintainerToolsEnabled);
    QCOMPARE(intro.page->findChild<QRadioButton *>(QStringLiteral("UpdaterRadioButton"))->isEnabled(),
             maintainerToolsEnabled);
    QCOMPARE(intro.page->findChild<QRadioButton *>(QStringLiteral("PackageManagerRadioButton"))->isEnabled(),
             maintainerToolsEnabled);
    QVERIFY(intro.page->findChild<QRadioButton *>(QStringLiteral("UninstallerRadioButton"))->isEnabled());
}

void tst_IntroductionPage::servedRepositories_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("paths"); // "down": a repository where nothing listens
    QTest::addColumn<bool>("proxy");
    // An answer has the form "name:password". One answer can serve several questions: the row with
    // a single wrong answer expects to be asked three times.
    QTest::addColumn<QStringList>("answers"); // to the credential dialogs; empty: Cancel
    QTest::addColumn<QString>("question"); // what the dialogs asked, %1 the server's port
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("error"); // the end of the error label's text

    const QStringList local {"Local"};
    const QString server = QStringLiteral("Fixture at 127.0.0.1");
    // The port is known only once the server runs, so the test fills in %1 when it compares.
    const QString proxy = QStringLiteral("The proxy 127.0.0.1:%1 requires a username and password.");
    const QString failed = QStringLiteral("Authentication failed.");
    QTest::newRow("open repository") << "installer" << QStringList {"/files/repo"} << false << QStringList()
                                     << QString() << 0 << true << "";
    QTest::newRow("credentials answered") << "installer" << QStringList {"/private/repo"} << false
                                          << QStringList {"user:secret"} << server << 1 << true << "";
    QTest::newRow("right at the second try")
        << "installer" << QStringList {"/private/repo"} << false << QStringList {"user:wrong", "user:secret"}
        << server << 2 << true << "";
    QTest::newRow("wrong credentials, three questions")
        << "installer" << QStringList {"/private/repo"} << false << QStringList {"user:wrong"} << server << 3
        << false << failed;
    QTest::newRow("credentials refused") << "installer" << QStringList {"/private/repo"} << false
                                         << QStringList {""} << server << 1 << false << failed;
    QTest::newRow("package manager, credentials answered")
        << "packagemanager" << QStringList {"/private/repo"} << false << QStringList {"user:secret"} << server
        << 1 << true << "";
    // A repository that is down is passed over while another one answers.
    QTest::newRow("installer, one of two down") << "installer" << QStringList {"/files/repo", "down"} << false
                                                << QStringList() << QString() << 0 << true << "";
    QTest::newRow("package manager, one of two down")
        << "packagemanager" << QStringList {"down", "/files/repo"} << false << QStringList() << QString() << 0
        << true << "";
    QTest::newRow("installer, all down")
        << "installer" << QStringList {"down"} << false << QStringList() << QString() << 0 << false << "*";
    // Same repository as in the row above, different outcome: a package manager stays complete
    // without any remote repository, an installer does not.
    QTest::newRow("package manager, all down")
        << "packagemanager" << QStringList {"down"} << false << QStringList() << QString() << 0 << true
        << " Only local package management available.</font>";
    // The path lies below /files/, which asks for nothing itself, so the one question can only
    // come from the proxy.
    QTest::newRow("proxy credentials answered") << "installer" << QStringList {"/files/repo"} << true
                                                << QStringList {"proxy:pass"} << proxy << 1 << true << "";
    QTest::newRow("proxy credentials refused")
        << "installer" << QStringList {"/files/repo"} << true << QStringList {""} << proxy << 1 << false
        << "Missing proxy credentials.";
}

// Next on the introduction page fetches from repositories on a real server; credential questions are
// answered as a user would, at most three times per fetch, and a refusal ends the fetch with the
// core's error on the page.
void tst_IntroductionPage::servedRepositories()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, paths);
    QFETCH(bool, proxy);
    QFETCH(QStringList, answers);
    QFETCH(QString, question);
    QFETCH(int, asked);
    QFETCH(bool, complete);
    QFETCH(QString, error);

    // A set has no fixed order, so the position of "down" in a row does not decide which
    // repository is tried first.
    QSet<Repository> repositories;
    for (const QString &path : qAsConst(paths)) {
        const QUrl url = path == QLatin1String("down")
            ? QUrl(QStringLiteral("http://127.0.0.1:%1/repo").arg(closedPort()))
            : m_server.url(path);
        repositories.insert(Repository(url, true));
    }
    // The maintenance modes need an installed package on record; an installer starts without one.
    IntroductionFixture intro(mode, repositories,
                              mode == QLatin1String("installer") ? QStringList() : QStringList {"Local"});
    if (proxy) {
        // The fixture server is its own proxy.
        intro.fixture.core.settings().setProxyType(Settings::UserDefinedProxy);
        // The settings object is changed directly, so the signal below has to be emitted by hand
        // to announce the new proxy before the fetch.
        intro.fixture.core.settings().setHttpProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(m_server.port())));
        emit intro.fixture.core.coreNetworkSettingsChanged();
    }
    // Shows the settings button, which is QWizard::CustomButton1, so that its state can be checked
    // after the fetch.
    intro.wizard->showSettingsButton(true);

    // Must exist before validatePage() is called, because the dialogs open and are answered while
    // that call is still running.
    CredentialAnswerer answerer(answers);
    QCOMPARE(intro.page->validatePage(), complete);
    QCOMPARE(answerer.asked(), asked);
    // Only the proxy's question contains %1. QString::arg() prints a warning when the text has no
    // place marker, so it is not called for the server's question.
    if (asked > 0)
        QCOMPARE(answerer.questions().first(),
                 question.contains(QLatin1String("%1")) ? question.arg(m_server.port()) : question);
    // A question after a wrong answer offers the user name tried.
    for (int later = 1; later < asked; ++later)
        QCOMPARE(answerer.prefilledUsers().at(later), answers.first().section(QLatin1Char(':'), 0, 0));
    QCOMPARE(intro.wizard->button(QWizard::NextButton)->isEnabled(), complete);
    if (error.isEmpty())
        QCOMPARE(intro.errorText(), QString());
    else if (error == QLatin1String("*"))
        QVERIFY2(!intro.errorText().isEmpty(), "the fetch error is shown");
    else
        QVERIFY2(intro.errorText().endsWith(error), qPrintable(intro.errorText()));
    // Expected after a failed fetch too, so that the user can still get to the settings and change
    // the repositories.
    QVERIFY(intro.wizard->button(QWizard::CustomButton1)->isEnabled());
    if (complete) {
        // QWizard::next() validates the page a second time; the finished fetch is reused, so no
        // further question comes up.
        intro.wizard->next();
        QCOMPARE(intro.wizard->currentId(), int(PackageManagerCore::TargetDirectory));
    }
}

// A fetch that finds a forced update switches a package manager to the updater and says why.
void tst_IntroductionPage::forceUpdate()
{
    // The record holds "Local" 1.0 and the index a forced 2.0, which is what triggers the switch.
    IntroductionFixture intro(QStringLiteral("packagemanager"),
                              {Repository(m_server.url("/files/forced"), true)}, {"Local"});
    // The fetch itself works, but the page must not let the user go on as a package manager, so
    // validation fails with the status ForceUpdate.
    QVERIFY(!intro.page->validatePage());
    QCOMPARE(intro.fixture.core.status(), PackageManagerCore::ForceUpdate);
    // Polled, as the radio button and the error text may change only when the event loop runs
    // after validatePage() has returned.
    QTRY_VERIFY(intro.radio(QStringLiteral("UpdaterRadioButton"))->isChecked());
    QVERIFY(intro.fixture.core.isUpdater());
    QTRY_COMPARE(
        intro.errorText(),
        QStringLiteral("There is an important update available. Please select 'Update components' first"));
    QVERIFY(!intro.radio(QStringLiteral("PackageManagerRadioButton"))->isEnabled());

    // Entering the page again keeps the package manager out of reach until the settings change.
    intro.page->entering();
    QVERIFY(!intro.radio(QStringLiteral("PackageManagerRadioButton"))->isEnabled());
}

// A maintenance tool keeps the answer for its repository, but neither its configuration files nor
// the log ever hold the password, and "network.xml" is its owner's alone.
void tst_IntroductionPage::enteredCredentialsStayOutOfFiles()
{
    IntroductionFixture intro(QStringLiteral("packagemanager"), QSet<Repository>(), {"Local"});
    // Set as a user repository, not a default one: the entered password is later read back from
    // the user repositories.
    const Repository user(m_server.url(QStringLiteral("/private/repo")), false);
    intro.fixture.core.settings().setUserRepositories({user});
    const QString target = intro.fixture.core.value(QStringLiteral("TargetDir"));

    // Created before the first fetch so that it sees the log of both attempts, the refused one and
    // the accepted one.
    MessageLog log;
    {
        // The server wants "secret": three questions, then only the installed components are managed.
        CredentialAnswerer wrong({QStringLiteral("user:s3cr3t-in-dialog")});
        intro.page->validatePage();
        QCOMPARE(wrong.asked(), 3);
        QVERIFY2(intro.errorText().contains(QLatin1String("Authentication failed.")),
                 qPrintable(intro.errorText()));
    }
    // The first answerer went out of scope with its block, so just this one replies. The failed
    // fetch is not reused: validatePage() asks again, and one right answer is enough.
    CredentialAnswerer right({QStringLiteral("user:secret")});
    QVERIFY(intro.page->validatePage());
    QCOMPARE(right.asked(), 1);
    // The password is kept in the settings in memory; the checks below show that it does not reach
    // the files.
    QCOMPARE(intro.fixture.core.settings().userRepositories().values().first().password(),
             QStringLiteral("secret"));

    const QString network = target + QLatin1String("/network.xml");
    QVERIFY(QFileInfo::exists(network));
    // Takes out reading and writing for the owner; what is left must be nothing. Qt reports the
    // current user's rights in separate User flags, so these are masked as well. Mode 0600 leaves
    // no flag, while 0644 would leave ReadGroup and ReadOther and fail.
    QCOMPARE(QFile::permissions(network)
                 & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    // Either password, but not the name of the secret store.
    const QRegularExpression password(QStringLiteral("s3cr3t|\\bsecret\\b(?! store)"));
    // Listed after both attempts, so it covers whatever either of them wrote directly into the
    // target directory, network.xml included.
    const QStringList files = QDir(target).entryList(QDir::Files);
    for (const QString &name : files) {
        const QString content = QString::fromUtf8(Fixtures::readFile(target + QLatin1Char('/') + name));
        QVERIFY2(!content.contains(password), qPrintable(name));
    }
    // The same pattern is applied to each captured log line, so a password inside a logged address
    // or message would be found too.
    const QStringList lines = MessageLog::lines();
    for (const QString &line : lines)
        QVERIFY2(!line.contains(password), qPrintable(line));
}

QTEST_MAIN(tst_IntroductionPage)

#include "tst_introductionpage.moc"
