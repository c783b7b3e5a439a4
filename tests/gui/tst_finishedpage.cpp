/*
 * Enters the real finished page with a chosen run status and checks its texts, its buttons, the
 * start of the configured program and the status left behind. FinishedFixture prepares the core's
 * values and a small script on disk, then puts the page into the wizard; enter() sets the status
 * and goes to the page. Whether the program ran is read from the disk, where the script leaves a
 * marker file, while failed or attempted starts are read from a MessageLog created before the
 * click.
 */
#include "finishedpage.h"
#include "wizardfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// Starts a program that writes its argument's path as a marker file, with the argument holding a
// variable the page must replace.
const QByteArray runProgramConfig = "<RunProgram>@TargetDir@/run.sh</RunProgram>"
                                    "<RunProgramArguments><Argument>@TargetDir@/marker</Argument>"
                                    "</RunProgramArguments>";

// A wizard whose finished page is the real one, over a core with a finished run.
struct FinishedFixture
{
    // With this fixture "@TargetDir@" stands for the directory "target" below the temporary
    // directory, so the default config runs target/run.sh with target/marker as "$1". The values
    // and the script are set up before the page exists.
    explicit FinishedFixture(const QString &mode, const QByteArray &config = runProgramConfig)
        : fixture(mode, config)
    {
        fixture.core.setValue(QStringLiteral("ProductName"), QStringLiteral("My Product"));
        fixture.core.setValue(QStringLiteral("TargetDir"), fixture.dir.filePath(QStringLiteral("target")));
        QDir().mkpath(fixture.dir.filePath(QStringLiteral("target")));
        const QString script
            = fixture.writeFile(QStringLiteral("target/run.sh"), "#!/bin/sh\ntouch \"$1\"\n");
        // The config names the script itself as the program, so its owner needs the execute bit;
        // or-ing it in keeps the other permissions.
        QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
        wizard = fixture.createWizard();
        // QWizard ignores setPage() for an id that is already taken, so the page registered there
        // has to go first.
        wizard->removePage(PackageManagerCore::InstallationFinished);
        page = new FinishedPage(&fixture.core);
        wizard->setPage(PackageManagerCore::InstallationFinished, page);
    }

    // The status comes first because the page picks its title, message and buttons by it. The
    // wizard must be shown as well: isVisible() is false for any widget whose window is hidden.
    bool enter(PackageManagerCore::Status status)
    {
        fixture.setStatus(status);
        wizard->show();
        return wizard->goTo(PackageManagerCore::InstallationFinished);
    }

    // Both widgets are looked up by object name, so renaming one in the page makes the lookup
    // return null here.
    QString message() const { return page->findChild<QLabel *>(QStringLiteral("MessageLabel"))->text(); }
    QCheckBox *runIt() const { return page->findChild<QCheckBox *>(QStringLiteral("RunItCheckBox")); }
    QString marker() const { return fixture.dir.filePath(QStringLiteral("target/marker")); }

    Fixture fixture;
    TestWizard *wizard = nullptr;
    FinishedPage *page = nullptr;
};

} // namespace

class tst_FinishedPage : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
    void runProgram_data();
    void runProgram();
    void programThatCannotStartIsReportedOnce();
    void maintenanceToolRestart();
    void windowClosedKeepsStatus_data();
    void windowClosedKeepsStatus();
};

void tst_FinishedPage::texts_data()
{
    QTest::addColumn<QString>("mode");
    // Kept as an int, which QTest can store without registering a type; texts() casts it back.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("finishedText");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("runIt"); // empty: hidden

    const QString done = "Completing the My Product Setup";
    const QString click = "Click Finish to exit the My Product Wizard.";
    QTest::newRow("installed") << "installer" << int(PackageManagerCore::Success) << QString() << done
                               << click << "Run My Product now.";
    // FinishedText takes the place of the "Click Finish" sentence alone; title and checkbox stay
    // as in the row above.
    QTest::newRow("finished text") << "installer" << int(PackageManagerCore::Success) << "All done." << done
                                   << "All done."
                                   << "Run My Product now.";
    QTest::newRow("essential update") << "installer" << int(PackageManagerCore::EssentialUpdated) << QString()
                                      << done << click << "Run My Product now.";
    // The finished text is set here too, yet the usual sentence is expected: it is meant for
    // successful runs.
    QTest::newRow("failed") << "installer" << int(PackageManagerCore::Failure) << "All done."
                            << "The My Product Setup failed." << click << QString();
    QTest::newRow("canceled") << "installer" << int(PackageManagerCore::Canceled) << QString()
                              << "The My Product Setup failed." << click << QString();
    QTest::newRow("uninstalled") << "uninstaller" << int(PackageManagerCore::Success) << QString() << done
                                 << click << QString();
}

void tst_FinishedPage::texts()
{
    QFETCH(QString, mode);
    QFETCH(int, status);
    QFETCH(QString, finishedText);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, runIt);

    FinishedFixture finished(mode);
    if (!finishedText.isEmpty())
        finished.fixture.core.setValue(QStringLiteral("FinishedText"), finishedText);
    QVERIFY(finished.enter(PackageManagerCore::Status(status)));

    QVERIFY2(finished.page->title().contains(title), qPrintable(finished.page->title()));
    QCOMPARE(finished.message(), message);
    // A hidden box must be unchecked too, since the box decides whether Finish starts the program,
    // as runProgram() shows.
    QCOMPARE(finished.runIt()->isVisible(), !runIt.isEmpty());
    QCOMPARE(finished.runIt()->isChecked(), !runIt.isEmpty());
    if (!runIt.isEmpty())
        QCOMPARE(finished.runIt()->text(), runIt);
    // This holds for the installer and uninstaller rows; in a package manager the Cancel button
    // stays and acts as Finish, see maintenanceToolRestart().
    QVERIFY(!finished.wizard->button(QWizard::CancelButton)->isVisible());
    QVERIFY(finished.wizard->button(QWizard::FinishButton)->isVisible());
}

void tst_FinishedPage::runProgram_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("checked") << true;
    QTest::newRow("unchecked") << false;
}

void tst_FinishedPage::runProgram()
{
    QFETCH(bool, checked);

    FinishedFixture finished(QStringLiteral("installer"));
    QVERIFY(finished.enter(PackageManagerCore::Success));
    finished.runIt()->setChecked(checked);
    QLoggingCategory::setFilterRules(QStringLiteral("obx.installer.installlog.debug=true"));
    MessageLog log;
    QTest::mouseClick(finished.wizard->button(QWizard::FinishButton), Qt::LeftButton);
    // Reset before the checks, because a failing QVERIFY returns at once and would leave the rule
    // active for later tests.
    QLoggingCategory::setFilterRules(QString());

    QVERIFY(!finished.wizard->isVisible());
    QCOMPARE(MessageLog::contains(QStringLiteral("starting")), checked);
    // The script runs in its own process, so the marker may appear a little later and is polled
    // for. Its absence can't be waited for; there the missing "starting" line above is the
    // stronger evidence.
    if (checked)
        QTRY_VERIFY(QFile::exists(finished.marker()));
    else
        QVERIFY(!QFile::exists(finished.marker()));
}

void tst_FinishedPage::programThatCannotStartIsReportedOnce()
{
    // The path holds a space and no arguments are given, so the whole text has to be taken as one
    // program name; the message must quote it in full.
    FinishedFixture finished(QStringLiteral("installer"),
                             "<RunProgram>@TargetDir@/missing program</RunProgram>");
    QVERIFY(finished.enter(PackageManagerCore::Success));
    // Entering again must not add a second start to the Finish button.
    finished.wizard->back();
    finished.wizard->next();
    QCOMPARE(finished.wizard->currentId(), int(PackageManagerCore::InstallationFinished));

    MessageLog log;
    QTest::mouseClick(finished.wizard->button(QWizard::FinishButton), Qt::LeftButton);
    const QString program = finished.fixture.dir.filePath(QStringLiteral("target/missing program"));
    QCOMPARE(MessageLog::lines().filter(QStringLiteral("Cannot start")).size(), 1);
    QCOMPARE(finished.message(), QStringLiteral("The program %1 could not be started.").arg(program));
}

// A package manager turns Commit into "Restart" and gives Cancel the text and task of Finish. Each
// way out gets its own fixture, since the first one ends with the status Canceled.
void tst_FinishedPage::maintenanceToolRestart()
{
    FinishedFixture finished(QStringLiteral("packagemanager"));
    QVERIFY(finished.enter(PackageManagerCore::Success));
    QAbstractButton *cancel = finished.wizard->button(QWizard::CancelButton);
    QAbstractButton *commit = finished.wizard->button(QWizard::CommitButton);
    QCOMPARE(commit->text(), QStringLiteral("Restart"));
    QCOMPARE(cancel->text(), finished.wizard->defaultButtonText(QWizard::FinishButton));
    QVERIFY(cancel->isVisible());
    QVERIFY(cancel->isEnabled());

    // Restart puts the Cancel button's own wiring back: closing then cancels the run again.
    QSignalSpy finishSpy(finished.wizard, &PackageManagerGui::finishButtonClicked);
    // Emitting the signal runs the connected slots even if the button could not take a mouse
    // click.
    emit commit->clicked();
    finished.wizard->rejectWithoutPrompt();
    QCOMPARE(finished.fixture.core.status(), PackageManagerCore::Canceled);
    QCOMPARE(finishSpy.count(), 0);

    // Finishing through the Cancel button does not mark the run canceled.
    FinishedFixture again(QStringLiteral("packagemanager"));
    QVERIFY(again.enter(PackageManagerCore::Success));
    QSignalSpy againSpy(again.wizard, &PackageManagerGui::finishButtonClicked);
    QTest::mouseClick(again.wizard->button(QWizard::CancelButton), Qt::LeftButton);
    QCOMPARE(againSpy.count(), 1);
    QVERIFY(!again.wizard->isVisible());
    QCOMPARE(again.fixture.core.status(), PackageManagerCore::Success);
    QTRY_VERIFY(QFile::exists(again.marker()));
}

void tst_FinishedPage::windowClosedKeepsStatus_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("status");
    QTest::newRow("installer, succeeded") << "installer" << int(PackageManagerCore::Success);
    QTest::newRow("installer, failed") << "installer" << int(PackageManagerCore::Failure);
    QTest::newRow("maintenance tool, succeeded") << "packagemanager" << int(PackageManagerCore::Success);
}

// The window's close button on the last page ends the run with the status it had, as Finish does: a
// successful installation is not reported canceled. Only Finish starts the program.
void tst_FinishedPage::windowClosedKeepsStatus()
{
    QFETCH(QString, mode);
    QFETCH(int, status);
    FinishedFixture finished(mode);
    QVERIFY(finished.enter(PackageManagerCore::Status(status)));
    QVERIFY(finished.wizard->close());
    QVERIFY(!finished.wizard->isVisible());
    QCOMPARE(int(finished.fixture.core.status()), status);
    // Accepted is expected for the failed run as well: the result tells how the dialog was closed,
    // the core's status how the run went.
    QCOMPARE(finished.wizard->result(), int(QDialog::Accepted));
    // After a successful installation the box is checked by default, so it is the way of closing,
    // not the box, that keeps the program from starting.
    QVERIFY(!QFile::exists(finished.marker()));
}

QTEST_MAIN(tst_FinishedPage)

#include "tst_finishedpage.moc"
