/*
 * Runs the controller against real installer and maintenance wizards and checks how it moves them
 * from one pass to the next. start() prepares the core, joins it to the controller and the wizard,
 * and lets init() show the first page; the tests then click through, emit the wizard's signals or
 * call a slot by name. Restarts are partly queued, so several tests check the state right after a
 * call and again once the event loop has run. Settings edited by the user travel from the dialog
 * or slot through the controller into the core, which announces them with
 * coreNetworkSettingsChanged.
 */
#include "installergui.h"
#include "introductionpage.h"
#include "maintenancegui.h"
#include "settingsdialog.h"
#include "tabcontroller.h"
#include "wizardfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

// The controller over the real wizard variants: the pages each registers, the new pass after the
// restart page or a change of network settings, the hard restart, and clearing the cache from the
// settings dialog. The core is a fixture core that never writes a maintenance tool.
class tst_TabController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesPerVariant_data();
    void pagesPerVariant();
    void restartPageFollowsMode();
    void restartCopiesNetworkSettings();
    void restartPageBeginsNewPass();
    void hardRestartClosesWizard();
    void settingsDialogRestartsOnlyOnChange_data();
    void settingsDialogRestartsOnlyOnChange();
    void clearCache();

private:
    // A controller over a wizard of the variant on the fixture's core, started at startId.
    static std::unique_ptr<TabController> start(Fixture &fixture, PackageManagerGui *wizard,
                                                int startId = PackageManagerCore::Introduction);
    static void clickClear(QDialog *dialog, QString *text, QMessageBox::Icon *icon);
};

void tst_TabController::initTestCase()
{
    // Registered under the qualified name, the same spelling Q_ARG uses below. Qt needs the
    // registration to copy such an argument into a queued call.
    qRegisterMetaType<Ombrix::Settings>();
    // Questions that pass through the handler get an automatic answer, so an unattended run does
    // not wait for a click.
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoReject);
}

// The caller declares its fixture before the returned controller, so the controller is destroyed
// first and does not outlive the core it points to.
std::unique_ptr<TabController> tst_TabController::start(Fixture &fixture, PackageManagerGui *wizard,
                                                        int startId)
{
    fixture.core.disableWriteMaintenanceTool();
    const QString target = fixture.dir.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    fixture.core.setValue(QStringLiteral("TargetDir"), target);
    auto controller = std::make_unique<TabController>();
    controller->setManager(&fixture.core);
    controller->setGui(wizard);
    // Has to come before init(), which starts the wizard: the start id decides the page it opens
    // on. Changing it later affects only the next restart.
    wizard->setStartId(startId);
    controller->init();
    return controller;
}

void tst_TabController::pagesPerVariant_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("pages");
    const QList<int> installer = installerPages();
    // The last id, 0x8001, is the restart page, the one the uninstaller row lacks. There is no
    // 0x5000 here, the id of the start menu page.
    const QList<int> maintenance = {0x1000, 0x3000, 0x4000, 0x6000, 0x7000, 0x8000, 0x8001};
    QTest::newRow("installer") << QStringLiteral("installer") << installer;
    QTest::newRow("package manager") << QStringLiteral("packagemanager") << maintenance;
    QTest::newRow("updater") << QStringLiteral("updater") << maintenance;
    QTest::newRow("uninstaller, no restart page")
        << QStringLiteral("uninstaller") << QList<int> {0x1000, 0x3000, 0x4000, 0x6000, 0x7000, 0x8000};
}

void tst_TabController::pagesPerVariant()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, pages);
    Fixture fixture(mode);
    PackageManagerGui *wizard = nullptr;
    // The mode given to the fixture decides the class: package manager, updater and uninstaller
    // share MaintenanceGui and differ only in the core's state.
    if (fixture.core.isInstaller())
        wizard = new InstallerGui(&fixture.core);
    else
        wizard = new MaintenanceGui(&fixture.core);
    const std::unique_ptr<TabController> controller = start(fixture, wizard);

    // Compares the whole list, so an extra page fails the test just as a missing one does.
    QCOMPARE(wizard->pageIds(), pages);
    QCOMPARE(wizard->currentId(), int(PackageManagerCore::Introduction));
    QVERIFY(wizard->isVisible());
    const QStringList names = {QStringLiteral("IntroductionPage"), QStringLiteral("ComponentSelectionPage"),
                               QStringLiteral("LicenseAgreementPage"), QStringLiteral("FinishedPage")};
    for (const QString &name : names) {
        QVERIFY2(wizard->pageByObjectName(name), qPrintable(name));
        // Published to the scripts under the page's name.
        QCOMPARE(fixture.core.controlScriptEngine()->evaluate(name + QLatin1String(".objectName")).toString(),
                 name);
    }
}

void tst_TabController::restartPageFollowsMode()
{
    Fixture fixture(QStringLiteral("packagemanager"));
    auto *wizard = new MaintenanceGui(&fixture.core);
    const std::unique_ptr<TabController> controller = start(fixture, wizard);
    QVERIFY(wizard->pageIds().contains(MaintenanceGui::RestartPageId));
    // Kept to compare addresses later: the page must be taken out of the wizard without being
    // deleted, then put back as the same object.
    QWidget *restartPage = wizard->page(MaintenanceGui::RestartPageId);

    // No event loop runs between the mode change and the check, so the wizard has to drop the page
    // within this call.
    fixture.core.setUninstaller();
    QVERIFY(!wizard->pageIds().contains(MaintenanceGui::RestartPageId));
    fixture.core.setPackageManager();
    QCOMPARE(wizard->page(MaintenanceGui::RestartPageId), restartPage);
}

void tst_TabController::restartCopiesNetworkSettings()
{
    Fixture fixture(QStringLiteral("packagemanager"));
    auto *wizard = new MaintenanceGui(&fixture.core);
    const std::unique_ptr<TabController> controller = start(fixture, wizard);
    // Puts the wizard on the finished page, away from the introduction. Otherwise the later move
    // to the introduction would not be visible as a change of page.
    wizard->setStartId(PackageManagerCore::InstallationFinished);
    wizard->restart();
    // A status other than Unfinished, so the check after the restart proves that it was reset.
    fixture.setStatus(PackageManagerCore::Failure);

    Settings edited;
    edited.setProxyType(Settings::UserDefinedProxy);
    edited.setHttpProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.test"), 3128));
    edited.setFtpProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("ftp.test"), 21));
    Repository user(QUrl(QStringLiteral("http://127.0.0.1:1/user")), false);
    Repository temporary(QUrl(QStringLiteral("http://127.0.0.1:1/temp")), false);
    edited.setUserRepositories({user});
    // The flag true marks the temporary repositories as replacements, which hasReplacementRepos()
    // reports after the copy.
    edited.setTemporaryRepositories({temporary}, true);
    edited.setLocalCachePath(fixture.dir.filePath(QStringLiteral("new-cache")));
    // Called by name through the meta object. invokeMethod() returns false when no slot matches
    // the name and argument type, hence the QVERIFY around it.
    QVERIFY(QMetaObject::invokeMethod(controller.get(), "onNetworkSettingsChanged",
                                      Q_ARG(Ombrix::Settings, edited)));

    // Created after the slot call, so the single signal counted below comes from handling
    // gotRestarted.
    QSignalSpy networkChanged(&fixture.core, &PackageManagerCore::coreNetworkSettingsChanged);
    // Sets the target of the new pass; the wizard itself stays on the finished page until it
    // restarts.
    wizard->setStartId(PackageManagerCore::Introduction);
    MessageLog log;
    emit wizard->gotRestarted();

    QCOMPARE(fixture.core.status(), PackageManagerCore::Unfinished);
    QCOMPARE(networkChanged.count(), 1);
    const Settings &settings = fixture.core.settings();
    QCOMPARE(settings.proxyType(), Settings::UserDefinedProxy);
    QCOMPARE(settings.httpProxy().hostName(), QStringLiteral("proxy.test"));
    QCOMPARE(settings.ftpProxy().port(), quint16(21));
    QCOMPARE(settings.userRepositories(), QSet<Repository> {user});
    QCOMPARE(settings.temporaryRepositories(), QSet<Repository> {temporary});
    QVERIFY(settings.hasReplacementRepos());
    QCOMPARE(settings.localCachePath(), fixture.dir.filePath(QStringLiteral("new-cache")));
    // The restart reaches the core's writing step, which start() has turned off, so this message
    // appears in place of a written tool.
    QVERIFY(MessageLog::contains(QStringLiteral("Maintenance tool writing disabled.")));
    // The new pass starts from the event loop, not inside the restart.
    QCOMPARE(wizard->currentId(), int(PackageManagerCore::InstallationFinished));
    // Spins the event loop until the page changes or the macro's timeout runs out.
    QTRY_COMPARE(wizard->currentId(), int(PackageManagerCore::Introduction));

    // The settings are applied once: the next restart leaves them alone.
    emit wizard->gotRestarted();
    QCOMPARE(networkChanged.count(), 1);
}

void tst_TabController::restartPageBeginsNewPass()
{
    Fixture fixture(QStringLiteral("packagemanager"));
    auto *wizard = new MaintenanceGui(&fixture.core);
    const std::unique_ptr<TabController> controller
        = start(fixture, wizard, PackageManagerCore::InstallationFinished);
    auto *introduction = qobject_cast<IntroductionPage *>(wizard->page(PackageManagerCore::Introduction));
    // Leftover from the previous pass; the loop at the end checks that the restart has removed it
    // from the page.
    introduction->setErrorMessage(QStringLiteral("old error"));
    // The wizard already stands on the finished page, so this only chooses where the restart will
    // lead.
    wizard->setStartId(PackageManagerCore::Introduction);
    QSignalSpy restarted(wizard, &PackageManagerGui::gotRestarted);
    QSignalSpy accepted(wizard, &QDialog::accepted);

    wizard->next();
    QCOMPARE(wizard->currentId(), MaintenanceGui::RestartPageId);
    // The restart page comes last, where a wizard would normally offer Finish; here the pass goes
    // on by itself, so the button stays hidden.
    QVERIFY(!wizard->button(QWizard::FinishButton)->isVisible());
    QCOMPARE(restarted.count(), 0); // queued
    QTRY_COMPARE(wizard->currentId(), int(PackageManagerCore::Introduction));
    QCOMPARE(restarted.count(), 1);
    // A soft restart keeps the same dialog open: it is neither accepted nor hidden, unlike the
    // hard restart in the next test.
    QCOMPARE(accepted.count(), 0);
    QVERIFY(wizard->isVisible());
    const QList<QLabel *> labels = introduction->findChildren<QLabel *>();
    for (const QLabel *label : labels)
        QVERIFY2(!label->text().contains(QLatin1String("old error")), qPrintable(label->objectName()));
}

void tst_TabController::hardRestartClosesWizard()
{
    Fixture fixture(QStringLiteral("updater"));
    auto *wizard = new MaintenanceGui(&fixture.core);
    const std::unique_ptr<TabController> controller
        = start(fixture, wizard, PackageManagerCore::InstallationFinished);
    // Set before next(), as the way on from the finished page depends on it.
    fixture.core.setNeedsHardRestart(true);
    QSignalSpy restarted(wizard, &PackageManagerGui::gotRestarted);
    QSignalSpy accepted(wizard, &QDialog::accepted);

    wizard->next();
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!wizard->isVisible());
    // The soft restart emits gotRestarted from the queue, so a zero count would prove nothing
    // until pending events have been delivered.
    QCoreApplication::processEvents();
    QCOMPARE(restarted.count(), 0);
}

void tst_TabController::settingsDialogRestartsOnlyOnChange_data()
{
    QTest::addColumn<bool>("change");
    // This row rejects the dialog; it does not accept it with unedited fields.
    QTest::newRow("closed without change") << false;
    QTest::newRow("cache path changed") << true;
}

void tst_TabController::settingsDialogRestartsOnlyOnChange()
{
    QFETCH(bool, change);
    Fixture fixture(QStringLiteral("installer"));
    auto *wizard = new InstallerGui(&fixture.core);
    const std::unique_ptr<TabController> controller = start(fixture, wizard);
    QSignalSpy networkChanged(&fixture.core, &PackageManagerCore::coreNetworkSettingsChanged);
    const QString newCache = fixture.dir.filePath(QStringLiteral("other-cache"));

    // The dialog runs modally inside the click: answer it from the event loop.
    bool answered = false;
    // Scheduled before the signal is emitted, because the emit does not return until the dialog is
    // closed. The zero timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        // With no settings dialog in front, answered stays false and the QVERIFY after the emit
        // reports it.
        if (!dialog)
            return;
        answered = true;
        if (!change) {
            dialog->reject();
            return;
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("m_cachePathLineEdit"))->setText(newCache);
        dialog->accept();
    });
    emit wizard->settingsButtonClicked();
    QVERIFY(answered);

    QCOMPARE(networkChanged.count(), change ? 1 : 0);
    // Checks both directions: the new path must be stored when changed and must not be when the
    // dialog was rejected.
    QCOMPARE(fixture.core.settings().localCachePath() == newCache, change);
    // The wizard ends on the introduction in both rows, whether a new pass began or it never left
    // that page.
    QTRY_COMPARE(wizard->currentId(), int(PackageManagerCore::Introduction));
}

void tst_TabController::clearCache()
{
    Fixture fixture(QStringLiteral("installer"));
    auto *wizard = new InstallerGui(&fixture.core);
    const std::unique_ptr<TabController> controller = start(fixture, wizard);
    SettingsDialog dialog(&fixture.core);
    // The test builds its own dialog, so it makes the connection itself. The string form is
    // resolved at run time, so renaming the signal or slot breaks it without a compile error.
    connect(&dialog, SIGNAL(clearLocalCacheClicked()), controller.get(), SLOT(onClearCacheClicked()));
    // Shown without exec(), so control returns here and the test can click in it.
    dialog.show();

    // A cache never opened cannot be cleared: the core's reason in a critical box.
    QString text;
    // Starts as a value no result uses, so a box that was never read cannot pass for a critical
    // one.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    clickClear(&dialog, &text, &icon);
    QCOMPARE(text, QStringLiteral("Cannot clear invalidated cache."));
    QCOMPARE(icon, QMessageBox::Critical);

    // Opens the cache, the step that turns the refusal above into a success.
    QVERIFY(fixture.core.resetLocalCache(true));
    // The second round shows that clearing leaves the cache open: were it invalid after the first,
    // the refusal text would come back.
    for (int round = 0; round < 2; ++round) {
        clickClear(&dialog, &text, &icon);
        QCOMPARE(text, QStringLiteral("Cache cleared successfully!"));
        QCOMPARE(icon, QMessageBox::Information);
    }
    // The dialog stays open and usable.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("m_clearPushButton"))->isEnabled());
}

// Clicks Clear cache and reads the box that reports the result, then closes it.
void tst_TabController::clickClear(QDialog *dialog, QString *text, QMessageBox::Icon *icon)
{
    // A failing check in this helper returns from the helper only. The calling test continues with
    // the old text and icon, though it is already marked as failed.
    dialog->findChild<QPushButton *>(QStringLiteral("m_clearPushButton"))->click();
    QMessageBox *box = nullptr;
    // The box is found as a child of the dialog; waiting covers a box that appears only after the
    // click has returned.
    QTRY_VERIFY((box = dialog->findChild<QMessageBox *>()) && box->isVisible());
    // The dialog must be usable again while the result is still on screen.
    QVERIFY(dialog->isEnabled());
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Close));
    *text = box->text();
    *icon = box->icon();
    // Text and icon are read before this click, since closing the box leads to its deletion.
    box->button(QMessageBox::Close)->click();
    // Waits until the box is gone, so that the next call cannot find this one and read its old
    // result.
    QTRY_VERIFY(!dialog->findChild<QMessageBox *>());
}

// Provides main() with a QApplication, which widgets need. The moc output is included below it
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(tst_TabController)

#include "tst_tabcontroller.moc"
