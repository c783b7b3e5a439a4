/*
 * Checks what the page shown before the work starts tells the user: its message, the details view,
 * the commit button and whether the user may go on. ReadyFixture sets up the core, the components
 * and the wizard in one mode, and the tests then enter the page with goTo(). Entering is the step
 * that matters, so mode, components, target directory and space check are all set before it. The
 * disk space test also needs a tiny volume of its own, which SmallVolume mounts and releases.
 */
#include "loggingutils.h"
#include "readyforinstallationpage.h"
#include "wizardfixture.h"

#include <QLabel>
#include <QTextBrowser>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A wizard whose ready page is the real one, standing on the page before it.
struct ReadyFixture
{
    ReadyFixture(const QString &mode, const QStringList &components)
        : fixture(mode)
    {
        fixture.core.setValue(QStringLiteral("ProductName"), QStringLiteral("My Product"));
        fixture.core.setValue(QStringLiteral("TargetDir"), fixture.dir.filePath(QStringLiteral("target")));
        // The components are in place before the wizard is created and well before the page is
        // entered, where the outcome of calculating them is shown.
        fixture.components.addAll(components);
        wizard = fixture.createWizard();
        page = wizard->replacePage<ReadyForInstallationPage>(PackageManagerCore::ReadyForInstallation);
    }

    QString message() const { return page->findChild<QLabel *>(QStringLiteral("MessageLabel"))->text(); }
    QTextBrowser *details() const
    {
        return page->findChild<QTextBrowser *>(QStringLiteral("TaskDetailsBrowser"));
    }

    Fixture fixture;
    TestWizard *wizard = nullptr;
    ReadyForInstallationPage *page = nullptr;
};

// A 1 MiB tmpfs, unmounted when the guard goes.
struct SmallVolume
{
    explicit SmallVolume(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(path);
        // QProcess::execute() returns the exit code, or a negative value when the program cannot
        // be started or crashes. Only 0 counts as mounted, so a system without the command or the
        // needed rights ends up with isMounted() false.
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=1m"), QStringLiteral("tmpfs"), path})
            == 0;
    }
    ~SmallVolume()
    {
        // Unmounts only what this guard mounted itself. After a failed mount the path is just a
        // plain directory and is left alone.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool isMounted() const { return m_mounted; }

private:
    const QString m_path;
    bool m_mounted = false;
};

} // namespace

class tst_ReadyForInstallationPage : public QObject
{
    Q_OBJECT

private slots:
    void modes_data();
    void modes();
    void pageListTitleFollowsMode();
    void notEnoughSpace();
};

void tst_ReadyForInstallationPage::modes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("message"); // the beginning; %1: the native target directory
    QTest::addColumn<bool>("details");
    QTest::addColumn<bool>("complete");

    // Shared by the three installer rows. The text stops before the amount of space, which is not
    // fixed, and modes() compares only the beginning.
    const QString installing
        = "All required information is now available to begin installing My Product on your computer. "
          "Installation will use ";
    QTest::newRow("uninstaller")
        << "uninstaller" << QStringList {"A[Checked=true]"} << false << "U&ninstall"
        << "All required information is now available to begin removing My Product "
           "from your computer.<br><font color=\"red\">The program directory %1 will "
           "be deleted completely</font>, including all content in that directory!"
        << false << true;
    QTest::newRow("installer") << "installer" << QStringList {"A[Checked=true]"} << false << "&Install"
                               << installing << false << true;
    QTest::newRow("installer, verbose")
        << "installer" << QStringList {"A[Checked=true]"} << true << "&Install" << installing << true << true;
    QTest::newRow("package manager") << "packagemanager" << QStringList {"A[Checked=true]"} << false
                                     << "U&pdate"
                                     << "All required information is now available to begin updating your "
                                        "installation. Installation will use "
                                     << false << true;
    // No component called Missing is in the list, so the dependency cannot be resolved. The
    // details must then open although verbose is false, since they carry the reason, and the page
    // must stay incomplete.
    QTest::newRow("calculation fails") << "installer" << QStringList {"A[Checked=true;Dependencies=Missing]"}
                                       << false << "&Install" << installing << true << false;
}

void tst_ReadyForInstallationPage::modes()
{
    QFETCH(QString, mode);
    QFETCH(QStringList, components);
    QFETCH(bool, verbose);
    QFETCH(QString, commit);
    QFETCH(QString, message);
    QFETCH(bool, details);
    QFETCH(bool, complete);

    ReadyFixture ready(mode, components);
    const bool wasVerbose = LoggingHandler::instance().isVerbose();
    LoggingHandler::instance().setVerbose(verbose);
    // The wizard must be visible before the details are examined, because isVisible() is false for
    // any widget inside a hidden window.
    ready.wizard->show();
    QVERIFY(ready.wizard->goTo(PackageManagerCore::ReadyForInstallation));
    LoggingHandler::instance().setVerbose(wasVerbose);

    const QString target = QDir::toNativeSeparators(ready.fixture.dir.filePath(QStringLiteral("target")));
    // Only the uninstaller's message has a %1 to fill with the target directory. QString::arg()
    // prints a warning when there is no place marker, so the other texts are used as they are.
    QVERIFY2(
        ready.message().startsWith(message.contains(QLatin1String("%1")) ? message.arg(target) : message),
        qPrintable(ready.message()));
    QCOMPARE(ready.details()->isVisible(), details);
    QCOMPARE(ready.page->isComplete(), complete);
    QAbstractButton *commitButton = ready.wizard->button(QWizard::CommitButton);
    QCOMPARE(commitButton->text(), commit);
    // The button has to follow isComplete(): in the row with the failing calculation it keeps its
    // Install text but cannot be clicked.
    QCOMPARE(commitButton->isEnabled(), complete);
    if (!complete)
        QVERIFY(ready.details()->toPlainText().contains(QLatin1String("Cannot resolve all dependencies.")));

    ready.wizard->back();
    QCOMPARE(ready.page->buttonText(QWizard::CommitButton),
             ready.wizard->defaultButtonText(QWizard::CommitButton));
}

// Switches the mode of one core under the same page, without entering it. The title must therefore
// follow the core's present mode and not the one the page was created in.
void tst_ReadyForInstallationPage::pageListTitleFollowsMode()
{
    ReadyFixture ready(QStringLiteral("packagemanager"), {});
    QCOMPARE(ready.page->pageListTitle(), QStringLiteral("Ready to Update"));
    ready.fixture.core.setUninstaller();
    QCOMPARE(ready.page->pageListTitle(), QStringLiteral("Ready to Uninstall"));
    ready.fixture.core.setUpdater();
    QCOMPARE(ready.page->pageListTitle(), QStringLiteral("Ready to Update"));
}

void tst_ReadyForInstallationPage::notEnoughSpace()
{
    // The component claims 104857600 bytes, which is 100 MiB, against a volume of 1 MiB, so the
    // space cannot suffice whatever else the installation needs.
    ReadyFixture ready(QStringLiteral("installer"), {"A[Checked=true;UncompressedSize=104857600]"});
    const QString volume = ready.fixture.dir.filePath(QStringLiteral("small"));
    // Declared after ready, so it is destroyed first: the volume is unmounted before the fixture
    // and its directory go away.
    SmallVolume small(volume);
    if (!small.isMounted())
        QSKIP("cannot mount a tmpfs here");
    ready.fixture.core.setValue(QStringLiteral("TargetDir"), volume);
    ready.fixture.core.setCheckAvailableSpace(true);
    QVERIFY(ready.wizard->goTo(PackageManagerCore::ReadyForInstallation));
    QVERIFY2(
        ready.message().startsWith(QLatin1String("Not enough disk space to store all selected components!")),
        qPrintable(ready.message()));
    QVERIFY(!ready.page->isComplete());
}

QTEST_MAIN(tst_ReadyForInstallationPage)

#include "tst_readyforinstallationpage.moc"
