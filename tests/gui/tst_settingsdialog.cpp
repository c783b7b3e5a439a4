/*
 * Operates the settings dialog as a user would: child widgets are found by object name, edited or
 * clicked, and the outcome is read from the networkSettingsChanged signal. The tests fill a core's
 * settings first and build the dialog afterwards, since its fields start out with the core's
 * values. Testing a repository runs asynchronously and ends in a report box; the tests use a local
 * directory, a fixture server started once in initTestCase(), or a port with no listener. Two
 * tests follow a typed password further, into the files written from the emitted settings.
 */
#include "../repositories/testservers.h"
#include "credentialanswerer.h"
#include "errors.h"
#include "installerfixture.h"
#include "networksettingsfile.h"
#include "packagemanagercore.h"
#include "passworddelegate.h"
#include "repositoryitem.h"
#include "settingsdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Ombrix;

class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emission_data();
    void emission();
    void passwordsKeptOutOfNetworkFile();
    void temporaryRepositories();
    void groupButtons();
    void passwordMasking();
    void repositoryTest_data();
    void repositoryTest();
    void repositoriesTabHidden();
    void servedRepositoryTest_data();
    void servedRepositoryTest();
    void unreachableRepositoryTest_data();
    void unreachableRepositoryTest();
    void appliedSettingsKeepNetworkFilePrivate();

private:
    // Ends the whole run through qFatal() when no child has this name and type, so callers can use
    // the result without checking it for null.
    template<typename T>
    static T *child(QObject &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Index 0 is the group of default repositories, 1 the temporary ones and 2 the user's own. In
    // the rows below, column 1 holds the check box, 2 the user name, 3 the password and 4 the URL.
    static QTreeWidgetItem *group(SettingsDialog &dialog, int index)
    {
        return child<QTreeWidget>(dialog, "m_repositoriesView")->topLevelItem(index);
    }
    static void clickOk(SettingsDialog &dialog)
    {
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    }

    // Clicks Test on the item, lets the answerer meet the credential questions and returns the text
    // and details of the report box, closed with its default button.
    static QStringList runTest(SettingsDialog &dialog, QTreeWidgetItem *item);

    // Shared by the test functions, for served files as well as written ones. It is declared
    // before m_server, so the server is destroyed first, while the directory it serves still
    // exists.
    QTemporaryDir m_dir;
    FixtureServer m_server;
};

void tst_SettingsDialog::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the type has to be known to the
    // meta-object system before a spy records it. The tests later take the settings out again with
    // value<Settings>().
    qRegisterMetaType<Ombrix::Settings>();
    // Only the directory good is created. The rows that expect a failure rely on there being no
    // directory called missing beside it.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("good")));
    QFile index(m_dir.filePath(QStringLiteral("good/Updates.xml")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(
        "<Updates><ApplicationName>A</ApplicationName><ApplicationVersion>1</ApplicationVersion></Updates>");
    // Closing writes out the buffered index, so both the server and the tests reading the
    // directory directly find it complete.
    index.close();
    // Served below /files/good and, with basic authentication user:secret, below /private/good.
    QVERIFY(m_server.start({QStringLiteral("--root"), m_dir.path()}));
}

// Gives back an empty list when the report does not appear or the dialog does not become usable
// again in time. Callers therefore check for two entries, or use value(0), before they rely on the
// texts.
QStringList tst_SettingsDialog::runTest(SettingsDialog &dialog, QTreeWidgetItem *item)
{
    child<QTreeWidget>(dialog, "m_repositoriesView")->setCurrentItem(item);
    child<QPushButton>(dialog, "m_testRepository")->click();
    QMessageBox *box = nullptr;
    // The box appears only once the test has ended, so each poll looks it up afresh and also waits
    // until it is visible. The limit is 60 seconds because credential questions may have to be
    // answered in between.
    if (!QTest::qWaitFor([&] { return (box = dialog.findChild<QMessageBox *>()) && box->isVisible(); },
                         60000))
        return {};
    // Both texts are copied before the click, so nothing depends on the box outliving its closing.
    const QStringList report {box->text(), box->detailedText()};
    box->defaultButton()->click();
    // The dialog is locked while a test and its report are open. Waiting until the tabs are
    // enabled again lets the caller read the item or start the next test.
    if (!QTest::qWaitFor([&] { return child<QTabWidget>(dialog, "tabWidget")->isEnabled(); }))
        return {};
    return report;
}

void tst_SettingsDialog::emission_data()
{
    QTest::addColumn<int>("coreProxyType");
    // An empty action means clicking OK with nothing edited. When emitted is false, the columns
    // after it are placeholders, because emission() returns before comparing them.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("emitted");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<QString>("httpHost");
    QTest::addColumn<int>("httpPort");

    QTest::newRow("no change") << int(Settings::NoProxy) << QString() << false << 0 << QString() << 0;
    QTest::newRow("no change, manual proxy")
        << int(Settings::UserDefinedProxy) << QString() << false << 0 << QString() << 0;
    // Clearing the cache changes no field, yet OK must still report once, with the settings
    // otherwise as they were.
    QTest::newRow("only clear cache") << int(Settings::NoProxy) << QStringLiteral("clear") << true
                                      << int(Settings::NoProxy) << QString() << 0;
    QTest::newRow("manual proxy host and port")
        << int(Settings::NoProxy) << QStringLiteral("manual") << true << int(Settings::UserDefinedProxy)
        << QStringLiteral("proxy.example.org") << 3128;
    QTest::newRow("none to system") << int(Settings::NoProxy) << QStringLiteral("system") << true
                                    << int(Settings::SystemProxy) << QString() << 0;
    QTest::newRow("manual to none") << int(Settings::UserDefinedProxy) << QStringLiteral("none") << true
                                    << int(Settings::NoProxy) << QString() << 0;
    QTest::newRow("cache path") << int(Settings::NoProxy) << QStringLiteral("cache path") << true
                                << int(Settings::NoProxy) << QString() << 0;
    // Makes the same edit as the cache path row but leaves through Cancel, so the edit must not be
    // reported.
    QTest::newRow("cancel after changes")
        << int(Settings::NoProxy) << QStringLiteral("cancel") << false << 0 << QString() << 0;
}

// Sets up a core, performs the row's action on the dialog, closes it and counts the emitted
// signals. When one is expected, its settings are compared field by field, including those that
// the action did not touch.
void tst_SettingsDialog::emission()
{
    QFETCH(int, coreProxyType);
    QFETCH(QString, action);
    QFETCH(bool, emitted);
    QFETCH(int, proxyType);
    QFETCH(QString, httpHost);
    QFETCH(int, httpPort);

    PackageManagerCore core;
    core.settings().setProxyType(Settings::ProxyType(coreProxyType));
    // Set in each row, even without a manual proxy, so that the test can see the old host shown in
    // a disabled field and dropped from the settings when another proxy type is reported.
    core.settings().setHttpProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("old.example.org"), 8080));
    const QNetworkProxy ftpProxy(QNetworkProxy::HttpProxy, QStringLiteral("ftp.example.org"), 2121);
    core.settings().setFtpProxy(ftpProxy);
    core.settings().setLocalCachePath(m_dir.filePath(QStringLiteral("cache")));
    const QSet<Repository> defaults {Repository(QUrl(QStringLiteral("https://example.org/repo")), true)};
    core.settings().setDefaultRepositories(defaults);

    SettingsDialog dialog(&core);
    QSignalSpy changed(&dialog, &SettingsDialog::networkSettingsChanged);
    QSignalSpy clearClicked(&dialog, &SettingsDialog::clearLocalCacheClicked);
    auto *manual = child<QRadioButton>(dialog, "m_manualProxySettings");
    QCOMPARE(manual->isChecked(), coreProxyType == Settings::UserDefinedProxy);
    // The fields are filled with the stored host and port in either case; only the manual setting
    // makes them editable.
    QCOMPARE(child<QLineEdit>(dialog, "m_httpProxy")->isEnabled(), manual->isChecked());
    QCOMPARE(child<QLineEdit>(dialog, "m_httpProxy")->text(), QStringLiteral("old.example.org"));
    QCOMPARE(child<QSpinBox>(dialog, "m_httpProxyPort")->value(), 8080);

    if (action == QLatin1String("clear")) {
        child<QPushButton>(dialog, "m_clearPushButton")->click();
        QCOMPARE(clearClicked.count(), 1);
    } else if (action == QLatin1String("manual")) {
        manual->setChecked(true);
        QVERIFY(child<QSpinBox>(dialog, "m_httpProxyPort")->isEnabled());
        child<QLineEdit>(dialog, "m_httpProxy")->setText(httpHost);
        child<QSpinBox>(dialog, "m_httpProxyPort")->setValue(httpPort);
    } else if (action == QLatin1String("system")) {
        child<QRadioButton>(dialog, "m_systemProxySettings")->setChecked(true);
    } else if (action == QLatin1String("none")) {
        child<QRadioButton>(dialog, "m_noProxySettings")->setChecked(true);
        QVERIFY(!child<QLineEdit>(dialog, "m_httpProxy")->isEnabled());
    } else if (action == QLatin1String("cache path") || action == QLatin1String("cancel")) {
        child<QLineEdit>(dialog, "m_cachePathLineEdit")->setText(m_dir.filePath(QStringLiteral("other")));
    }
    if (action == QLatin1String("cancel"))
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    else
        clickOk(dialog);

    QCOMPARE(changed.count(), emitted ? 1 : 0);
    if (!emitted)
        return;
    // The first recorded signal has the settings as its only argument, hence first() twice.
    const Settings settings = changed.first().first().value<Settings>();
    QCOMPARE(int(settings.proxyType()), proxyType);
    QCOMPARE(settings.httpProxy().hostName(), httpHost);
    QCOMPARE(int(settings.httpProxy().port()), httpPort);
    // The FTP proxy is never edited. With a manual proxy it must come through as ftp.example.org,
    // port 2121; with any other type a default QNetworkProxy is expected, just as the HTTP host is
    // empty and its port 0.
    QCOMPARE(settings.ftpProxy(), proxyType == Settings::UserDefinedProxy ? ftpProxy : QNetworkProxy());
    QCOMPARE(settings.defaultRepositories(), defaults);
    QCOMPARE(settings.localCachePath(),
             m_dir.filePath(action == QLatin1String("cache path") ? QStringLiteral("other")
                                                                  : QStringLiteral("cache")));
    // The dialog only reports; the core's settings stay until the receiver applies them.
    QCOMPARE(int(core.settings().proxyType()), coreProxyType);
}

// A password typed into the dialog reaches the emitted settings, and the maintenance tool's network
// file written from them keeps it out and stays private to its owner.
void tst_SettingsDialog::passwordsKeptOutOfNetworkFile()
{
    PackageManagerCore core;
    Repository user(QUrl(QStringLiteral("https://example.org/user")), false);
    core.settings().setUserRepositories({user});
    SettingsDialog dialog(&core);
    QSignalSpy changed(&dialog, &SettingsDialog::networkSettingsChanged);
    QTreeWidgetItem *item = group(dialog, 2)->child(0);
    // Setting the edit role does what a finished in-place edit would do, without opening an
    // editor.
    item->setData(2, Qt::EditRole, QStringLiteral("alice"));
    item->setData(3, Qt::EditRole, QStringLiteral("pa55word"));
    clickOk(dialog);
    QCOMPARE(changed.count(), 1);
    const Settings settings = changed.first().first().value<Settings>();
    // Checked first, because the file can only prove that a password was left out if the settings
    // being written really contain one.
    QCOMPARE(settings.userRepositories().values().first().password(), QStringLiteral("pa55word"));

    const QString fileName = m_dir.filePath(QStringLiteral("network.xml"));
    QString error;
    QVERIFY2(NetworkSettingsFile::write(fileName, settings, nullptr, &error), qPrintable(error));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Finding the user name shows that the repository was written, so the missing password is not
    // just the result of an empty file.
    QVERIFY(content.contains("alice"));
    QVERIFY(!content.contains("pa55word"));
    // Masks out the read and write bits of group and others and expects none of them to be set.
    // The owner's own bits play no part in the comparison.
    QCOMPARE(file.permissions()
                 & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
}

void tst_SettingsDialog::temporaryRepositories()
{
    PackageManagerCore core;
    // The second argument makes the temporary repositories replace the others. The dialog must
    // therefore open with the box checked, the temporary group current and the other two groups
    // disabled.
    core.settings().setTemporaryRepositories(
        {Repository(QUrl(QStringLiteral("https://example.org/tmp")), false)}, true);
    SettingsDialog dialog(&core);
    QSignalSpy changed(&dialog, &SettingsDialog::networkSettingsChanged);
    auto *useTmp = child<QCheckBox>(dialog, "m_useTmpRepositories");
    auto *view = child<QTreeWidget>(dialog, "m_repositoriesView");
    QVERIFY(useTmp->isChecked() && useTmp->isEnabled());
    QCOMPARE(view->currentItem(), group(dialog, 1));
    QVERIFY(!(group(dialog, 0)->flags() & Qt::ItemIsEnabled));
    QVERIFY(!(group(dialog, 2)->flags() & Qt::ItemIsEnabled));
    QVERIFY(group(dialog, 1)->flags() & Qt::ItemIsEnabled);

    // Removing the last one: the other groups come back and the check box goes.
    view->setCurrentItem(group(dialog, 1)->child(0));
    // Remove acts on the current item, which is why the repository and not its group was selected
    // just before.
    child<QPushButton>(dialog, "m_removeRepository")->click();
    QCOMPARE(group(dialog, 1)->childCount(), 0);
    QVERIFY(!useTmp->isChecked());
    QVERIFY(!useTmp->isEnabled());
    QVERIFY(group(dialog, 0)->flags() & Qt::ItemIsEnabled);
    QVERIFY(group(dialog, 2)->flags() & Qt::ItemIsEnabled);

    // Adding one to the temporary group offers the check box again.
    view->setCurrentItem(group(dialog, 1));
    child<QPushButton>(dialog, "m_addRepository")->click();
    QCOMPARE(group(dialog, 1)->childCount(), 1);
    QVERIFY(useTmp->isEnabled());
    // The box can be used again but stays unchecked, so a repository that was just added does not
    // replace the others until the user asks for it.
    QVERIFY(!useTmp->isChecked());
    QCOMPARE(view->currentItem(), group(dialog, 1)->child(0));
    group(dialog, 1)->child(0)->setData(4, Qt::EditRole, QStringLiteral("example.com/added"));

    clickOk(dialog);
    QCOMPARE(changed.count(), 1);
    const Settings settings = changed.first().first().value<Settings>();
    // The box was left unchecked, so the temporary repository is reported without replacing the
    // others.
    QVERIFY(!settings.hasReplacementRepos());
    QCOMPARE(settings.temporaryRepositories().size(), 1);
    const Repository added = settings.temporaryRepositories().values().first();
    QCOMPARE(added.url(), QUrl(QStringLiteral("http://example.com/added")));
    QVERIFY(added.isEnabled());
}

void tst_SettingsDialog::groupButtons()
{
    PackageManagerCore core;
    // The second constructor argument marks a default repository; the user's repository below is
    // created with false.
    core.settings().setDefaultRepositories(
        {Repository(QUrl(QStringLiteral("https://example.org/default")), true)});
    core.settings().setUserRepositories(
        {Repository(QUrl(QStringLiteral("https://example.org/user")), false)});
    SettingsDialog dialog(&core);
    auto *view = child<QTreeWidget>(dialog, "m_repositoriesView");
    auto *add = child<QPushButton>(dialog, "m_addRepository");
    auto *remove = child<QPushButton>(dialog, "m_removeRepository");
    auto *test = child<QPushButton>(dialog, "m_testRepository");

    QCOMPARE(view->columnCount(), 5);
    QCOMPARE(view->headerItem()->text(4), QStringLiteral("Repository"));
    QCOMPARE(group(dialog, 0)->text(0), QStringLiteral("Default repositories"));
    QCOMPARE(group(dialog, 0)->checkState(1), Qt::Checked);

    QTreeWidgetItem *defaultItem = group(dialog, 0)->child(0);
    view->setCurrentItem(defaultItem);
    // A default repository can be tested but neither removed nor edited, and nothing can be added
    // to its group.
    QVERIFY(!add->isEnabled() && !remove->isEnabled() && test->isEnabled());
    QVERIFY(!(defaultItem->flags() & Qt::ItemIsEditable));
    view->setCurrentItem(group(dialog, 2));
    // On the group row itself only adding makes sense, as there is no single repository to remove
    // or test.
    QVERIFY(add->isEnabled() && !remove->isEnabled() && !test->isEnabled());
    QTreeWidgetItem *userItem = group(dialog, 2)->child(0);
    view->setCurrentItem(userItem);
    QVERIFY(add->isEnabled() && remove->isEnabled() && test->isEnabled());
    QCOMPARE(userItem->data(4, Qt::DisplayRole).toString(), QStringLiteral("https://example.org/user"));
    QCOMPARE(userItem->data(1, Qt::ToolTipRole).toString(),
             QStringLiteral("Check this to use repository during fetch."));

    // Deselect All reaches every repository, group placeholders included, which are never collected.
    QSignalSpy changed(&dialog, &SettingsDialog::networkSettingsChanged);
    child<QPushButton>(dialog, "m_deselectAll")->click();
    QCOMPARE(defaultItem->checkState(1), Qt::Unchecked);
    QCOMPARE(group(dialog, 0)->checkState(1), Qt::Unchecked);
    clickOk(dialog);
    QCOMPARE(changed.count(), 1);
    const Settings settings = changed.first().first().value<Settings>();
    // One repository went in and one must come out. The group row has a check box too, and
    // counting it as a repository would make this 2.
    QCOMPARE(settings.defaultRepositories().size(), 1);
    QVERIFY(!settings.defaultRepositories().values().first().isEnabled());
    QVERIFY(!settings.userRepositories().values().first().isEnabled());
}

void tst_SettingsDialog::passwordMasking()
{
    PackageManagerCore core;
    Repository repository(QUrl(QStringLiteral("https://example.org/user")), false);
    repository.setUsername(QStringLiteral("alice"));
    repository.setPassword(QStringLiteral("12345678"));
    core.settings().setUserRepositories({repository});
    SettingsDialog dialog(&core);
    auto *view = child<QTreeWidget>(dialog, "m_repositoriesView");
    auto *passwords = qobject_cast<PasswordDelegate *>(view->itemDelegateForColumn(3));
    QVERIFY(passwords);
    // Goes from the third top-level row, the user group, to its first repository and there to the
    // password column.
    const QModelIndex index = view->model()->index(0, 3, view->model()->index(2, 0));
    QCOMPARE(index.data().toString(), QStringLiteral("12345678"));
    const QLocale locale;

    // The mask expected is eight U+25CF characters, as many as this password has. The model still
    // returns the plain text, so hiding it is up to the delegate alone.
    QCOMPARE(passwords->displayText(index.data(), locale), QString(8, QChar(0x25CF)));
    // Calling the delegate directly leaves the editor with the caller. The pointer is declared
    // after the dialog, so the editor is deleted before the view that is its parent.
    std::unique_ptr<QWidget> editor(passwords->createEditor(view, QStyleOptionViewItem(), index));
    QCOMPARE(qobject_cast<QLineEdit *>(editor.get())->echoMode(), QLineEdit::Password);
    // The first two columns never open an editor.
    QVERIFY(!view->itemDelegateForColumn(1)->createEditor(view, QStyleOptionViewItem(),
                                                          index.siblingAtColumn(1)));

    auto *show = child<QPushButton>(dialog, "m_showPasswords");
    QCOMPARE(show->text(), QStringLiteral("Show Passwords"));
    show->click();
    QCOMPARE(show->text(), QStringLiteral("Hide Passwords"));
    QCOMPARE(passwords->displayText(index.data(), locale), QStringLiteral("12345678"));
    // An editor made earlier is not examined again: the changed echo mode is checked on a new one,
    // which also replaces and deletes the old.
    editor.reset(passwords->createEditor(view, QStyleOptionViewItem(), index));
    QCOMPARE(qobject_cast<QLineEdit *>(editor.get())->echoMode(), QLineEdit::Normal);
    show->click();
    QCOMPARE(passwords->displayText(index.data(), locale), QString(8, QChar(0x25CF)));
}

void tst_SettingsDialog::repositoryTest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("question"); // empty: only Close is offered
    QTest::addColumn<bool>("enabledAfterYes");

    const QString good = QStringLiteral("/good");
    const QString missing = QStringLiteral("/missing");
    const QString success = QStringLiteral("The repository was tested successfully.");
    const QString failure = QStringLiteral("An error occurred while testing this repository.");
    // A question is asked only when the result disagrees with the check box: a working repository
    // that is disabled, or a failing one that is enabled. The two other rows just report and leave
    // the state alone.
    QTest::newRow("enabled, answers") << good << true << success << QString() << true;
    QTest::newRow("disabled, answers")
        << good << false << success << QStringLiteral("Do you want to enable the repository?") << true;
    QTest::newRow("enabled, fails") << missing << true << failure
                                    << QStringLiteral("Do you want to disable the repository?") << false;
    QTest::newRow("disabled, fails") << missing << false << failure << QString() << false;
}

// Follows one test from the click to the closed report without runTest(), because the states in
// between are what it checks: the locked dialog, the kind of box and the buttons offered.
void tst_SettingsDialog::repositoryTest()
{
    QFETCH(QString, path);
    QFETCH(bool, enabled);
    QFETCH(QString, text);
    QFETCH(QString, question);
    QFETCH(bool, enabledAfterYes);

    PackageManagerCore core;
    // A file URL keeps the server out of this test. The path column begins with a slash, so /good
    // gives the directory made in initTestCase() and /missing one that does not exist.
    Repository repository(QUrl::fromLocalFile(m_dir.path() + path), false);
    repository.setEnabled(enabled);
    core.settings().setUserRepositories({repository});
    SettingsDialog dialog(&core);
    dialog.show();
    auto *view = child<QTreeWidget>(dialog, "m_repositoriesView");
    QTreeWidgetItem *item = group(dialog, 2)->child(0);
    view->setCurrentItem(item);
    child<QPushButton>(dialog, "m_testRepository")->click();

    // While the test and its report are open, the dialog stays and takes no OK.
    QVERIFY(!child<QTabWidget>(dialog, "tabWidget")->isEnabled());
    QVERIFY(!child<QDialogButtonBox>(dialog, "buttonBox")->isEnabled());
    // Called directly, as pressing Escape would, and so not stopped by the disabled button box.
    // The dialog itself has to refuse.
    dialog.reject();
    QVERIFY(dialog.isVisible());

    QMessageBox *box = nullptr;
    // The assignment is inside the condition so that every retry searches again, until the box
    // exists and is visible.
    QTRY_VERIFY((box = dialog.findChild<QMessageBox *>()) && box->isVisible());
    QCOMPARE(box->text(), text);
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    dialog.reject();
    QVERIFY(dialog.isVisible());
    if (question.isEmpty()) {
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Close));
        box->button(QMessageBox::Close)->click();
        // With no question there is nothing to say Yes to, so the repository must keep the state
        // it started with.
        enabledAfterYes = enabled;
    } else {
        QCOMPARE(box->informativeText(), question);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        box->button(QMessageBox::Yes)->click();
    }
    // The dialog is unlocked through the event loop after the box closes, so this has to be waited
    // for and cannot be checked at once.
    QTRY_VERIFY(child<QTabWidget>(dialog, "tabWidget")->isEnabled());
    QVERIFY(child<QDialogButtonBox>(dialog, "buttonBox")->isEnabled());
    QCOMPARE(item->checkState(1), enabledAfterYes ? Qt::Checked : Qt::Unchecked);
    // The check box and the repository stored in the item must agree, since one is what the user
    // sees and the other is what gets collected.
    QCOMPARE(static_cast<RepositoryItem *>(item)->repository().isEnabled(), enabledAfterYes);
    // The same call that was refused twice above must close the dialog now that the test is over.
    dialog.reject();
    QVERIFY(!dialog.isVisible());
}

void tst_SettingsDialog::repositoriesTabHidden()
{
    // Each pass uses a new core and dialog, as the setting is made before the dialog is built.
    for (const bool visible : {true, false}) {
        PackageManagerCore core;
        core.settings().setRepositorySettingsPageVisible(visible);
        SettingsDialog dialog(&core);
        dialog.show();
        auto *tabs = child<QTabWidget>(dialog, "tabWidget");
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles.append(tabs->tabText(i));
        QStringList expected {QStringLiteral("Network"), QStringLiteral("Local cache")};
        // Position 1 puts the tab between the other two, so hiding it must not change their order.
        if (visible)
            expected.insert(1, QStringLiteral("Repositories"));
        QCOMPARE(titles, expected);
        // False in both passes for different reasons: either the tab was left out, or it is there
        // but not the current one.
        QCOMPARE(child<QWidget>(dialog, "m_repositories")->isVisible(), false);
        QCOMPARE(tabs->currentIndex(), 0);
        // Asks isHidden() and not isVisible(), because the bar is on a tab that is not current.
        // There isVisible() would be false even after the bar has been shown.
        QVERIFY(child<QProgressBar>(dialog, "m_clearCacheProgressBar")->isHidden());
        dialog.showClearCacheProgress(true);
        QVERIFY(!child<QProgressBar>(dialog, "m_clearCacheProgressBar")->isHidden());
        // The dialog stays while the cache is being cleared for it.
        dialog.reject();
        QVERIFY(dialog.isVisible());
        dialog.showClearCacheProgress(false);
        QVERIFY(child<QLabel>(dialog, "m_clearCacheProgressLabel")->isHidden());
        dialog.reject();
        QVERIFY(!dialog.isVisible());
    }
}

void tst_SettingsDialog::servedRepositoryTest_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("proxy");
    QTest::addColumn<QStringList>("answers"); // to the credential dialogs; empty: Cancel
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("details"); // the start of the box's detailed text
    QTest::addColumn<QString>("user"); // what the item holds afterwards
    QTest::addColumn<QString>("password");

    const QString failed = QStringLiteral("Authentication failed.");
    QTest::newRow("credentials answered")
        << "/private/good" << false << QStringList {"user:secret"} << 1 << true << ""
        << "user"
        << "secret";
    // Each wrong answer brings up the question again until the third ends the test. The item keeps
    // the last answer even though it failed.
    QTest::newRow("wrong credentials, three questions")
        << "/private/good" << false << QStringList {"user:wrong"} << 3 << false << failed << "user"
        << "wrong";
    QTest::newRow("credentials refused")
        << "/private/good" << false << QStringList {""} << 1 << false << "Download canceled."
        << ""
        << "";
    // The user and password columns stay empty in the proxy rows, because an answer meant for the
    // proxy must not end up in the repository.
    QTest::newRow("proxy credentials answered")
        << "/files/good" << true << QStringList {"proxy:pass"} << 1 << true << ""
        << ""
        << "";
    QTest::newRow("proxy credentials wrong, three questions")
        << "/files/good" << true << QStringList {"proxy:wrong"} << 3 << false << failed << ""
        << "";
    QTest::newRow("proxy credentials refused")
        << "/files/good" << true << QStringList {""} << 1 << false << "Download canceled."
        << ""
        << "";
}

// Testing a repository on a real server: credential questions come up from inside the test, bounded
// as the fetch's are, and the answers stay in the tested item (which goes to the core only on OK).
void tst_SettingsDialog::servedRepositoryTest()
{
    QFETCH(QString, path);
    QFETCH(bool, proxy);
    QFETCH(QStringList, answers);
    QFETCH(int, asked);
    QFETCH(bool, success);
    QFETCH(QString, details);
    QFETCH(QString, user);
    QFETCH(QString, password);

    PackageManagerCore core;
    core.settings().setUserRepositories({Repository(m_server.url(path), false)});
    if (proxy) {
        // The fixture server is its own proxy and wants proxy:pass.
        core.settings().setProxyType(Settings::UserDefinedProxy);
        core.settings().setHttpProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(m_server.port())));
        core.networkSettingsChanged();
    }
    SettingsDialog dialog(&core);
    dialog.show();
    auto *item = static_cast<RepositoryItem *>(group(dialog, 2)->child(0));

    CredentialAnswerer answerer(answers);
    const QStringList report = runTest(dialog, item);
    // Stops here if runTest() timed out and returned nothing, since first() and last() below need
    // entries to read.
    QCOMPARE(report.size(), 2);
    QCOMPARE(answerer.asked(), asked);
    QCOMPARE(report.first(),
             success ? QStringLiteral("The repository was tested successfully.")
                     : QStringLiteral("An error occurred while testing this repository."));
    if (!details.isEmpty())
        QVERIFY2(report.last().startsWith(details), qPrintable(report.last()));
    QCOMPARE(item->repository().username(), user);
    QCOMPARE(item->repository().password(), password);
    // OK has not been clicked, so the core's own copy of the repository must still be without a
    // password.
    QCOMPARE(core.settings().userRepositories().values().first().password(), QString());
    if (!proxy)
        QCOMPARE(answerer.questions().first(), QStringLiteral("Fixture at 127.0.0.1"));

    // A second test takes the stored answer without asking again.
    if (success && !proxy) {
        CredentialAnswerer again({QString()});
        // value(0) gives an empty string for an empty report, so a timeout shows up as a failed
        // comparison and not as an access beyond the list.
        QCOMPARE(runTest(dialog, item).value(0), QStringLiteral("The repository was tested successfully."));
        QCOMPARE(again.asked(), 0);
    }
}

void tst_SettingsDialog::unreachableRepositoryTest_data()
{
    QTest::addColumn<QString>("path"); // on the fixture server; null: a port nobody listens on
    QTest::addColumn<QString>("reason");
    QTest::newRow("connection refused") << QString() << QStringLiteral("Connection refused");
    QTest::newRow("no index") << QStringLiteral("/files/missing") << QStringLiteral("404");
}

// The report of a repository whose index cannot be fetched tells why: the download's own error.
void tst_SettingsDialog::unreachableRepositoryTest()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QUrl url = m_server.url(path);
    if (path.isNull()) {
        // Listening without a port number makes the system pick a free one. The server goes away
        // at the end of this block, after its port has been put into the URL, so a connection to
        // it is then refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        url = QUrl(QStringLiteral("http://127.0.0.1:%1/repository").arg(closed.serverPort()));
    }
    PackageManagerCore core;
    core.settings().setUserRepositories({Repository(url, false)});
    SettingsDialog dialog(&core);
    dialog.show();
    const QStringList report = runTest(dialog, group(dialog, 2)->child(0));
    QCOMPARE(report.size(), 2);
    QCOMPARE(report.first(), QStringLiteral("An error occurred while testing this repository."));
    QVERIFY2(report.last().contains(reason), qPrintable(report.last()));
    // The address is compared without user information, so the check does not call for credentials
    // to appear in the report.
    QVERIFY2(report.last().contains(url.toString(QUrl::RemoveUserInfo)), qPrintable(report.last()));
}

// The settings a maintenance tool takes from the dialog rewrite its network file: private to its
// owner, whatever the older file allowed, and without the password typed into the dialog.
void tst_SettingsDialog::appliedSettingsKeepNetworkFilePrivate()
{
    QTemporaryDir target;
    PackageManagerCore core;
    const QString config = m_dir.filePath(QStringLiteral("config/config.xml"));
    QVERIFY(QDir().mkpath(QFileInfo(config).absolutePath()));
    QVERIFY(writeFixture(config, InstallerFixture::config()));
    // Replaces all of the core's settings at once, so the user repositories have to be set after
    // this line or they would be lost.
    core.settings()
        = Settings::fromFileAndPrefix(config, QFileInfo(config).absolutePath(), Settings::Relaxed);
    core.setPackageManager();
    core.setValue(QStringLiteral("TargetDir"), target.path());
    core.settings().setUserRepositories(
        {Repository(QUrl(QStringLiteral("https://example.org/user")), false)});
    const QString network = target.filePath(QStringLiteral("network.xml"));
    QVERIFY(writeFixture(network, "<Network/>"));
    // The older file is made readable by others on purpose. Only then does the check further down
    // show that rewriting tightens the permissions and does not merely keep them.
    QVERIFY(QFile::setPermissions(network, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));

    SettingsDialog dialog(&core);
    QSignalSpy changed(&dialog, &SettingsDialog::networkSettingsChanged);
    QTreeWidgetItem *item = group(dialog, 2)->child(0);
    item->setData(2, Qt::EditRole, QStringLiteral("alice"));
    item->setData(3, Qt::EditRole, QStringLiteral("typed-pa55word"));
    clickOk(dialog);
    QCOMPARE(changed.count(), 1);

    // What the tab controller does with the emitted value.
    const Settings settings = changed.first().first().value<Settings>();
    // Only the user repositories are copied, the one part edited in this test. The rest of the
    // core's settings stays as loaded from the configuration.
    core.settings().setUserRepositories(settings.userRepositories());
    QStringList log;
    {
        // A message handler is a plain function pointer, so the lambda cannot capture the local
        // list. It reaches the list through this static pointer, which is set before the handler
        // is installed.
        static QStringList *lines = nullptr;
        lines = &log;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { lines->append(message); });
        QString failure;
        // The error is kept as text and not checked yet, so that the previous message handler is
        // put back even when writing fails.
        try {
            core.networkSettingsChanged();
        } catch (const Error &error) {
            failure = error.messageText();
        }
        // Has to come before the next check: a failing QVERIFY2 leaves the function and destroys
        // log, while the handler would go on appending to it.
        qInstallMessageHandler(previous);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Stricter than checking group and others alone: any permission besides reading and writing by
    // the owner fails, execute bits included. QFile also reports the current user's rights, so
    // those two flags are allowed as well.
    QCOMPARE(QFile::permissions(network)
                 & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
             QFile::Permissions());
    const QStringList files = QDir(target.path()).entryList(QDir::Files);
    QVERIFY(files.size() >= 2); // the maintenance tool's settings and the network file
    // Looks through every file in the target directory, as the password could just as well have
    // landed in one other than the network file. The file name is printed if it did.
    for (const QString &name : files) {
        QFile file(target.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("typed-pa55word"), qPrintable(name));
    }
    QFile file(network);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The user name typed into the dialog must have arrived, which proves that the prepared file
    // was really rewritten with the new settings.
    QVERIFY(file.readAll().contains("alice"));
    // The messages caught while writing are searched too, so that the password is not merely kept
    // out of the files but out of the log as well.
    for (const QString &line : qAsConst(log))
        QVERIFY2(!line.contains(QLatin1String("typed-pa55word")), qPrintable(line));
}

QTEST_MAIN(tst_SettingsDialog)
#include "tst_settingsdialog.moc"
