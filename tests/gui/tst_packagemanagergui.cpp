/*
 * Exercises the wizard window as a whole, from title, style and size to cancelling, page switching
 * and the settings button. Apart from getStyle, the tests build a Fixture from a mode and a piece
 * of configuration XML and then ask it for the wizard; files named in the configuration are
 * written between those two steps. Wizard and core are checked against each other: a test clicks a
 * button or emits a core signal and then looks at the state or the spied signals on the other
 * side. Where a reaction is queued, a QTRY macro runs the event loop until it arrives.
 */
#include "wizardfixture.h"

#include <QApplication>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

class tst_PackageManagerGui : public QObject
{
    Q_OBJECT

private slots:
    void windowTitle_data();
    void windowTitle();
    void getStyle_data();
    void getStyle();
    void configuredStyle_data();
    void configuredStyle();
    void cancel_data();
    void cancel();
    void settingsButton();
    void finishedPageSwitch_data();
    void finishedPageSwitch();
    void finishButtonSignals();
    void defaultButtonTexts();
    void styleSheet_data();
    void styleSheet();
    void pageListOrBackground();
    void defaultSize();
    void silent();
};

void tst_PackageManagerGui::windowTitle_data()
{
    // The installer has a title of its own, while the three maintenance modes share one.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("installer") << "installer"
                               << "Fixture Setup";
    QTest::newRow("package manager") << "packagemanager"
                                     << "Maintain Fixture";
    QTest::newRow("updater") << "updater"
                             << "Maintain Fixture";
    QTest::newRow("uninstaller") << "uninstaller"
                                 << "Maintain Fixture";
}

void tst_PackageManagerGui::windowTitle()
{
    QFETCH(QString, mode);
    QFETCH(QString, title);
    Fixture fixture(mode);
    TestWizard *wizard = fixture.createWizard();
    QCOMPARE(wizard->windowTitle(), title);
    QVERIFY(!wizard->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(fixture.core.guiObject(), wizard);
    // Destroying the wizard must also clear the core's pointer to it, or the core would keep a
    // dangling GUI object. The local wizard pointer is invalid from here on.
    fixture.wizard.reset();
    QCOMPARE(fixture.core.guiObject(), nullptr);
}

void tst_PackageManagerGui::getStyle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("style");
    QTest::newRow("Classic") << "Classic" << int(QWizard::ClassicStyle);
    QTest::newRow("Modern") << "Modern" << int(QWizard::ModernStyle);
    QTest::newRow("Mac") << "Mac" << int(QWizard::MacStyle);
    QTest::newRow("Aero") << "Aero" << int(QWizard::AeroStyle);
    // Names are matched with exact case, so "aero" and "CLASSIC" miss their styles and get
    // ModernStyle, the same fallback as an unknown or empty name.
    QTest::newRow("aero") << "aero" << int(QWizard::ModernStyle);
    QTest::newRow("CLASSIC") << "CLASSIC" << int(QWizard::ModernStyle);
    QTest::newRow("other") << "Fancy" << int(QWizard::ModernStyle);
    QTest::newRow("empty") << "" << int(QWizard::ModernStyle);
}

void tst_PackageManagerGui::getStyle()
{
    // getStyle is static and needs no fixture. The result is cast to int to match the type of the
    // style column.
    QFETCH(QString, name);
    QFETCH(int, style);
    QCOMPARE(int(PackageManagerGui::getStyle(name)), style);
}

void tst_PackageManagerGui::configuredStyle_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("style");
    // An empty configuration names no style, so the wizard ends up with the same ModernStyle
    // fallback as for an unknown name.
    QTest::newRow("unset") << QByteArray() << int(QWizard::ModernStyle);
    QTest::newRow("Classic") << QByteArray("<WizardStyle>Classic</WizardStyle>")
                             << int(QWizard::ClassicStyle);
    QTest::newRow("classic") << QByteArray("<WizardStyle>classic</WizardStyle>") << int(QWizard::ModernStyle);
}

void tst_PackageManagerGui::configuredStyle()
{
    QFETCH(QByteArray, config);
    QFETCH(int, style);
    // The configuration has to be passed here, before createWizard, because the style is checked
    // on the freshly made wizard with no further call in between.
    Fixture fixture(QStringLiteral("installer"), config);
    QCOMPARE(int(fixture.createWizard()->wizardStyle()), style);
}

void tst_PackageManagerGui::cancel_data()
{
    // Pages, statuses and answers are kept as plain ints. QtTest compares the type of a streamed
    // value with that of its column, so an enum value has to be converted first.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: no box
    QTest::addColumn<QString>("outcome"); // "closed" (canceled), "finished" (closed, status kept),
                                          // "interrupted" or "open"

    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const int running = PackageManagerCore::Running;
    const QString quitInstaller = QStringLiteral("Do you want to quit the installer application?");
    const QString quitMaintenance = QStringLiteral("Do you want to quit the maintenance application?");
    // The wizard closes at once from the introduction. The Yes in this row is never used, because
    // no box appears.
    QTest::newRow("introduction") << int(PackageManagerCore::Introduction) << "installer" << running << yes
                                  << QString() << "closed";
    // The prepared answer is No, yet the wizard still closes, which shows that nothing was asked.
    // The status stays Success instead of turning into Canceled.
    QTest::newRow("finished") << int(PackageManagerCore::InstallationFinished) << "packagemanager"
                              << int(PackageManagerCore::Success) << no << QString() << "finished";
    // While the work is running, Yes interrupts it but leaves the window open, so that the page
    // can still show how the work ends.
    QTest::newRow("perform running") << int(PackageManagerCore::PerformInstallation) << "installer" << running
                                     << yes << "Do you want to cancel the installation process?"
                                     << "interrupted";
    QTest::newRow("perform running, uninstaller")
        << int(PackageManagerCore::PerformInstallation) << "uninstaller" << running << yes
        << "Do you want to cancel the removal process?"
        << "interrupted";
    // Answering No changes nothing: no interruption is signalled, the status stays Running and the
    // window remains.
    QTest::newRow("perform running, No") << int(PackageManagerCore::PerformInstallation) << "installer"
                                         << running << no << "Do you want to cancel the installation process?"
                                         << "open";
    // Once the status is no longer Running there is nothing to interrupt, so the same page asks
    // the general quit question and Yes closes the window.
    QTest::newRow("perform failed") << int(PackageManagerCore::PerformInstallation) << "installer"
                                    << int(PackageManagerCore::Failure) << yes << quitInstaller << "closed";
    QTest::newRow("perform canceled")
        << int(PackageManagerCore::PerformInstallation) << "installer" << int(PackageManagerCore::Canceled)
        << yes << quitInstaller << "closed";
    QTest::newRow("ready, installer") << int(PackageManagerCore::ReadyForInstallation) << "installer"
                                      << running << yes << quitInstaller << "closed";
    QTest::newRow("ready, installer, No") << int(PackageManagerCore::ReadyForInstallation) << "installer"
                                          << running << no << quitInstaller << "open";
    QTest::newRow("ready, package manager")
        << int(PackageManagerCore::ReadyForInstallation) << "packagemanager" << running << yes
        << quitMaintenance << "closed";
    QTest::newRow("ready, updater") << int(PackageManagerCore::ReadyForInstallation) << "updater" << running
                                    << yes << quitMaintenance << "closed";
    // The uninstaller has its own wording here, unlike the package manager and the updater, which
    // share the maintenance question.
    QTest::newRow("ready, uninstaller")
        << int(PackageManagerCore::ReadyForInstallation) << "uninstaller" << running << yes
        << "Do you want to quit the uninstaller application?"
        << "closed";
}

void tst_PackageManagerGui::cancel()
{
    QFETCH(int, page);
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, outcome);

    Fixture fixture(mode);
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QVERIFY(wizard->goTo(page));
    // Set after the navigation and right before the click, so that this is the status the cancel
    // handling meets.
    fixture.setStatus(PackageManagerCore::Status(status));
    // The flag is raised so that its fate can be observed: closing without a question clears it,
    // while a question leaves it set whatever the answer is.
    fixture.core.setNeedsHardRestart(true);
    // The namespace has to be spelled out because the local variable answer, created by QFETCH
    // above, hides the function of that name.
    WizardFixture::answer(QStringLiteral("cancelInstallation"), QMessageBox::StandardButton(answer));
    QSignalSpy interrupted(wizard, &PackageManagerGui::interrupted);
    QSignalSpy coreInterrupted(&fixture.core, &PackageManagerCore::installationInterrupted);

    MessageLog log;
    wizard->button(QWizard::CancelButton)->click();

    const QStringList boxes = MessageLog::boxes();
    if (question.isEmpty()) {
        QCOMPARE(boxes, QStringList());
        QVERIFY(!fixture.core.needsHardRestart());
    } else {
        QCOMPARE(boxes.size(), 1);
        // A logged box starts with its identifier, title and text, joined by " : ". Only the
        // beginning is compared, so anything logged after the question does not matter.
        QVERIFY2(
            boxes.first().startsWith(QStringLiteral("cancelInstallation : Fixture Question : ") + question),
            qPrintable(boxes.first()));
        QVERIFY(fixture.core.needsHardRestart());
    }
    // The wizard's signal fires once for a confirmed interruption and not at all otherwise; the
    // core's own signal has to keep the same count.
    QCOMPARE(interrupted.count(), outcome == QLatin1String("interrupted") ? 1 : 0);
    QCOMPARE(coreInterrupted.count(), interrupted.count());
    // That leaves "interrupted" and "open" as the outcomes with a visible window.
    QCOMPARE(wizard->isVisible(), outcome != QLatin1String("closed") && outcome != QLatin1String("finished"));
    // A row that starts with Failure and ends "closed" must therefore read Canceled, whereas
    // "finished" keeps Success and "open" keeps Running.
    if (outcome == QLatin1String("closed") || outcome == QLatin1String("interrupted"))
        QCOMPARE(fixture.core.status(), PackageManagerCore::Canceled);
    else
        QCOMPARE(int(fixture.core.status()), status);
}

void tst_PackageManagerGui::settingsButton()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QVERIFY(wizard->goTo(PackageManagerCore::Introduction));
    QSignalSpy clicked(wizard, &PackageManagerGui::settingsButtonClicked);

    // A page's wish shows the button at the far left.
    QVERIFY(!wizard->testOption(QWizard::HaveCustomButton1));
    wizard->requestSettingsButtonByInstaller(true);
    QVERIFY(wizard->testOption(QWizard::HaveCustomButton1));
    QAbstractButton *settings = wizard->button(QWizard::CustomButton1);
    QCOMPARE(settings->text(), QStringLiteral("&Settings"));
    QCOMPARE(settings->toolTip(),
             QStringLiteral("Specify proxy settings and configure repositories for add-on components."));
    // The button row is laid out again after the option changes, so the test waits for the button
    // to be visible before it compares positions.
    QTRY_VERIFY(settings->isVisible());
    QVERIFY(settings->x() < wizard->button(QWizard::NextButton)->x());
    QVERIFY(settings->x() < wizard->button(QWizard::CancelButton)->x());

    // The settings button and only that one reports a click.
    wizard->setOption(QWizard::HaveCustomButton2);
    // A second custom button is switched on just to be clicked. QWizard reports both through one
    // signal with an id, so the wizard has to filter for CustomButton1.
    wizard->button(QWizard::CustomButton2)->click();
    QCOMPARE(clicked.count(), 0);
    settings->click();
    QCOMPARE(clicked.count(), 1);
    wizard->setSettingsButtonEnabled(false);
    QVERIFY(!settings->isEnabled());

    // A script's choice wins over every later wish.
    wizard->showSettingsButton(false);
    // The script's choice is also stored in the core as "0" or "1". With "0" stored, the request
    // for the button that follows has no effect.
    QCOMPARE(fixture.core.value(QStringLiteral("ShowSettingsButton")), QStringLiteral("0"));
    QVERIFY(!wizard->testOption(QWizard::HaveCustomButton1));
    wizard->requestSettingsButtonByInstaller(true);
    QVERIFY(!wizard->testOption(QWizard::HaveCustomButton1));
    wizard->showSettingsButton(true);
    QCOMPARE(fixture.core.value(QStringLiteral("ShowSettingsButton")), QStringLiteral("1"));
    QVERIFY(wizard->testOption(QWizard::HaveCustomButton1));
    // The same rule in the other direction: after the script asked for the button, a page can no
    // longer hide it.
    wizard->requestSettingsButtonByInstaller(false);
    QVERIFY(wizard->testOption(QWizard::HaveCustomButton1));
}

void tst_PackageManagerGui::finishedPageSwitch_data()
{
    QTest::addColumn<bool>("uninstallation");
    QTest::addColumn<bool>("automatic");
    QTest::newRow("installation") << false << true;
    QTest::newRow("uninstallation") << true << true;
    QTest::newRow("installation, by hand") << false << false;
}

void tst_PackageManagerGui::finishedPageSwitch()
{
    QFETCH(bool, uninstallation);
    QFETCH(bool, automatic);
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QVERIFY(wizard->goTo(PackageManagerCore::PerformInstallation));
    // The switch is turned off through the core's signal, as a script would do it, and the wizard
    // has to follow before the next line reads its state.
    if (!automatic)
        emit fixture.core.setAutomatedPageSwitchEnabled(false);
    QCOMPARE(wizard->isAutomatedPageSwitchEnabled(), automatic);

    if (uninstallation)
        emit fixture.core.uninstallationFinished();
    else
        emit fixture.core.installationFinished();
    // Queued: nothing happens inside the core's emitting call.
    QCOMPARE(wizard->currentId(), int(PackageManagerCore::PerformInstallation));
    if (automatic) {
        QTRY_COMPARE(wizard->currentId(), int(PackageManagerCore::InstallationFinished));
    } else {
        // The Cancel button going grey is the sign that the queued reaction has run. Without
        // waiting for it, the page check below would pass simply because nothing had happened yet.
        QTRY_VERIFY(!wizard->button(QWizard::CancelButton)->isEnabled());
        QCOMPARE(wizard->currentId(), int(PackageManagerCore::PerformInstallation));
    }
}

void tst_PackageManagerGui::finishButtonSignals()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QVERIFY(wizard->goTo(PackageManagerCore::InstallationFinished));
    // The spies are created after the navigation, so they count just what the click and the
    // restart cause.
    QSignalSpy wizardFinish(wizard, &PackageManagerGui::finishButtonClicked);
    QSignalSpy coreFinish(&fixture.core, &PackageManagerCore::finishButtonClicked);
    QSignalSpy corePage(&fixture.core, &PackageManagerCore::currentPageChanged);
    wizard->button(QWizard::FinishButton)->click();
    QCOMPARE(wizardFinish.count(), 1);
    QCOMPARE(coreFinish.count(), 1);
    QCOMPARE(wizard->result(), int(QDialog::Accepted));

    // The core relays every page change for scripts (a restart passes through -1).
    wizard->restart();
    // Since the restart reports more than one change, the exact count is left open and the last
    // reported page is what matters.
    QVERIFY(corePage.count() >= 1);
    QCOMPARE(corePage.last().first().toInt(), int(PackageManagerCore::Introduction));
}

void tst_PackageManagerGui::defaultButtonTexts()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    // The ids run from BackButton to HelpButton, the built-in buttons of QWizard. Custom buttons
    // come after them and have no default text, and an id outside the range, such as -1, also
    // gives an empty string.
    for (int id = QWizard::BackButton; id <= QWizard::HelpButton; ++id)
        QCOMPARE(wizard->defaultButtonText(id), wizard->buttonText(QWizard::WizardButton(id)));
    QCOMPARE(wizard->defaultButtonText(QWizard::CustomButton1), QString());
    QCOMPARE(wizard->defaultButtonText(-1), QString());

    // The texts are taken again only once the event loop ran after a language change.
    const QString original = wizard->defaultButtonText(QWizard::NextButton);
    // Changing the visible text must not touch the stored default. It makes the two differ, so
    // that the refresh below can be noticed.
    wizard->setButtonText(QWizard::NextButton, QStringLiteral("Onward"));
    QSignalSpy changed(wizard, &PackageManagerGui::languageChanged);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event before it returns, so languageChanged has already been counted
    // in the next line, while the stored texts are still the old ones.
    QApplication::sendEvent(wizard, &change);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(wizard->defaultButtonText(QWizard::NextButton), original);
    // The comparison is with the button's current text and not a fixed word, so it holds whatever
    // the language change did to "Onward".
    QTRY_COMPARE(wizard->defaultButtonText(QWizard::NextButton), wizard->buttonText(QWizard::NextButton));
}

void tst_PackageManagerGui::styleSheet_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("applied");
    QTest::newRow("missing") << QByteArray() << "A style sheet file is specified, but it does not exist."
                             << "";
    // The length is given because a QByteArray made from a plain literal would stop at the zero
    // byte. It covers 23 characters, the zero, 22 more characters and the literal's closing zero,
    // 47 in all. Only the first 23 may be applied.
    QTest::newRow("read up to a zero byte")
        << QByteArray("QLabel { color: blue; }\0QLabel { color: red; }", 47) << ""
        << "QLabel { color: blue; }";
}

void tst_PackageManagerGui::styleSheet()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, warning);
    QFETCH(QString, applied);
    // The style sheet belongs to the application, not to the wizard. It is cleared here as well as
    // at the end, because a failing check returns early and would leave the sheet behind for the
    // next row.
    qApp->setStyleSheet(QString());
    Fixture fixture(QStringLiteral("installer"), "<StyleSheet>style.qss</StyleSheet>");
    // A null array writes no file, which is how the "missing" row is made. The file has to exist
    // before createWizard, where the sheet is applied.
    if (!content.isNull())
        QVERIFY(!fixture.writeFile(QStringLiteral("config/style.qss"), content).isEmpty());
    // The message must be announced before it is logged. QtTest also fails the test if an
    // announced message never comes, so this checks the warning and does not just silence it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    fixture.createWizard();
    QCOMPARE(qApp->styleSheet(), applied);
    qApp->setStyleSheet(QString());
}

void tst_PackageManagerGui::pageListOrBackground()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    {
        // The inner blocks keep the two fixtures apart: the first wizard and its directory are
        // gone before the second is made.
        Fixture fixture(QStringLiteral("installer"), "<Background>bg.png</Background>");
        QVERIFY(image.save(fixture.dir.filePath(QStringLiteral("config/bg.png"))));
        TestWizard *wizard = fixture.createWizard();
        // By default the page list takes the side of the window, and the configured background is
        // then left unused even though its file exists.
        QVERIFY(wizard->pixmap(QWizard::BackgroundPixmap).isNull());
        QVERIFY(wizard->sideWidget());
        QCOMPARE(wizard->sideWidget()->objectName(), QStringLiteral("SideWidget"));
        QVERIFY(wizard->pageListWidget());
    }
    {
        // With the page list switched off the result is reversed: the background is set, and
        // neither the side widget nor the list exists.
        Fixture fixture(QStringLiteral("installer"),
                        "<Background>bg.png</Background><WizardShowPageList>false</WizardShowPageList>");
        QVERIFY(image.save(fixture.dir.filePath(QStringLiteral("config/bg.png"))));
        TestWizard *wizard = fixture.createWizard();
        QVERIFY(!wizard->pixmap(QWizard::BackgroundPixmap).isNull());
        QVERIFY(!wizard->sideWidget());
        QVERIFY(!wizard->pageListWidget());
        wizard->updatePageListWidget(); // nothing to update, nothing happens
    }
}

void tst_PackageManagerGui::defaultSize()
{
    // The width has both a default and a minimum, so 900 must win as the actual width while 500
    // stays as the lower limit.
    Fixture fixture(
        QStringLiteral("installer"),
        "<WizardDefaultWidth>900</WizardDefaultWidth><WizardDefaultHeight>700</WizardDefaultHeight>"
        "<WizardMinimumWidth>500</WizardMinimumWidth>");
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    QCOMPARE(wizard->minimumWidth(), 500);
    QCOMPARE(wizard->width(), 900);
    QCOMPARE(wizard->height(), 700);
    // QWizard shows its header in the classic and modern styles only for pages with a subtitle. A
    // single space is enough to keep the header without visible text.
    for (int id : wizard->pageIds())
        QCOMPARE(wizard->page(id)->subTitle(), QStringLiteral(" "));
}

void tst_PackageManagerGui::silent()
{
    Fixture fixture;
    TestWizard *wizard = fixture.createWizard();
    wizard->show();
    // Silent mode hides a window that is already shown, and leaving the mode brings it back
    // without another call to show().
    wizard->setSilent(true);
    QVERIFY(wizard->isSilent());
    QVERIFY(!wizard->isVisible());
    wizard->setSilent(false);
    QVERIFY(wizard->isVisible());
}

QTEST_MAIN(tst_PackageManagerGui)

#include "tst_packagemanagergui.moc"
