/*
 * Drives the wizard's installation page and checks its titles, buttons, product images, details
 * view and timers. Each test builds its own PerformFixture, which puts the page into a test
 * wizard, and reaches the page through enter(). The work itself is imitated by emitting the core's
 * started and finished signals by hand, so nothing gets installed or removed. Images have to be
 * configured before entering, and the URL held by the image label tells the tests which picture is
 * showing.
 */
#include "loggingutils.h"
#include "performinstallationform.h"
#include "performinstallationpage.h"
#include "ratiolabel.h"
#include "wizardfixture.h"

#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// A wizard whose perform page is the real one, with the core's road signals recorded. The tests
// never return to the event loop while the page is current, so the scheduled road never starts.
struct PerformFixture
{
    explicit PerformFixture(const QString &mode)
        : fixture(mode)
        , installStarted(&fixture.core, &PackageManagerCore::installationStarted)
        , uninstallStarted(&fixture.core, &PackageManagerCore::uninstallationStarted)
    {
        fixture.core.setValue(QStringLiteral("ProductName"), QStringLiteral("My Product"));
        fixture.core.setValue(QStringLiteral("TargetDir"), fixture.dir.filePath(QStringLiteral("target")));
        fixture.core.disableWriteMaintenanceTool();
        wizard = fixture.createWizard();
        // QWizard ignores setPage() for an id that is already taken, so whatever page holds this
        // id has to be removed before the real one goes in.
        wizard->removePage(PackageManagerCore::PerformInstallation);
        page = new PerformInstallationPage(&fixture.core);
        wizard->setPage(PackageManagerCore::PerformInstallation, page);
    }

    // Writes the images (file name to URL) below the configuration's directory.
    void setImages(const QMap<QString, QVariant> &images)
    {
        // The pictures are 4 by 2 pixels of plain red, as only their files and URLs matter. The
        // name missing.png gets no file but stays in the map handed to the core, which is how a
        // test configures an image that does not exist.
        for (auto it = images.cbegin(); it != images.cend(); ++it) {
            QImage image(4, 2, QImage::Format_RGB32);
            image.fill(Qt::red);
            if (it.key() != QLatin1String("missing.png"))
                QVERIFY(image.save(fixture.dir.filePath(QStringLiteral("config/") + it.key())));
        }
        fixture.core.settings().setProductImages(images);
    }

    // Callers check the result, which is false when the page could not be reached. The wizard is
    // shown first because isVisible() on a child widget stays false until its window is shown.
    bool enter()
    {
        wizard->show();
        return wizard->goTo(PackageManagerCore::PerformInstallation);
    }

    // Images are told apart by this URL instead of by their pixels, so a test that follows the
    // order must give each image a different one.
    QString shownUrl() const
    {
        return page->findChild<AspectRatioLabel *>(QStringLiteral("ProductImagesLabel"))->url();
    }
    QAbstractButton *detailsButton() const
    {
        return page->findChild<QPushButton *>(QStringLiteral("DetailsButton"));
    }
    QWidget *details() const { return page->findChild<QTextEdit *>(QStringLiteral("DetailsBrowser")); }

    // Members are built in the order declared here. The spies connect to fixture.core in the
    // constructor's initializer list, so fixture has to stay ahead of them.
    Fixture fixture;
    QSignalSpy installStarted;
    QSignalSpy uninstallStarted;
    TestWizard *wizard = nullptr;
    PerformInstallationPage *page = nullptr;
};

} // namespace

class tst_PerformInstallationPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roadByMode_data();
    void roadByMode();
    void imagesCycleInFileNameOrder();
    void singleOrMissingImage();
    void verboseRunWaitsForNext();
    void leavingStopsTimers();
};

void tst_PerformInstallationPage::initTestCase()
{
    // The roads run unattended: no box may wait for an answer.
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoReject);
}

void tst_PerformInstallationPage::roadByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pageListTitle");
    QTest::addColumn<bool>("uninstalling");

    QTest::newRow("installer") << "installer"
                               << "&Install"
                               << "Installing My Product"
                               << "Installing" << false;
    QTest::newRow("package manager") << "packagemanager"
                                     << "&Update"
                                     << "Updating components of My Product"
                                     << "Updating" << false;
    QTest::newRow("uninstaller") << "uninstaller"
                                 << "U&ninstall"
                                 << "Uninstalling My Product"
                                 << "Uninstalling" << true;
}

// Runs once per data row: enters the page in the row's mode, compares the texts, then emits the
// started signal belonging to that mode. Both signals must set the progress updates going, and the
// uninstallation must also disable Cancel.
void tst_PerformInstallationPage::roadByMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, commit);
    QFETCH(QString, title);
    QFETCH(QString, pageListTitle);
    QFETCH(bool, uninstalling);

    PerformFixture perform(mode);
    QVERIFY(perform.enter());
    QVERIFY(perform.page->isInterruptible());
    QCOMPARE(perform.page->buttonText(QWizard::CommitButton), commit);
    // Finding the text anywhere in the title is enough, so a prefix or markup around it does not
    // matter.
    QVERIFY2(perform.page->title().contains(title), qPrintable(perform.page->title()));
    QCOMPARE(perform.page->pageListTitle(), pageListTitle);
    // The road starts from the event loop, never inside entering.
    QCOMPARE(perform.installStarted.count() + perform.uninstallStarted.count(), 0);

    // The road's own signals drive the page (emitted here: the road itself is the core's, and an
    // uninstallation would remove the running program).
    if (uninstalling) {
        emit perform.fixture.core.uninstallationStarted();
        QVERIFY(!perform.wizard->button(QWizard::CancelButton)->isEnabled());
    } else {
        emit perform.fixture.core.installationStarted();
    }
    QVERIFY(perform.page->form()->isUpdatingProgress());
}

void tst_PerformInstallationPage::imagesCycleInFileNameOrder()
{
    PerformFixture perform(QStringLiteral("installer"));
    // A QMap sorts by key, so the order c, a, b written here is gone as soon as the map is built.
    // Iterating it gives a.png, b.png, c.png, the order the test expects on the page.
    perform.setImages({{QStringLiteral("c.png"), QStringLiteral("https://c.example/")},
                       {QStringLiteral("a.png"), QStringLiteral("https://a.example/")},
                       {QStringLiteral("b.png"), QStringLiteral("https://b.example/")}});
    QVERIFY(perform.enter());
    QVERIFY(perform.page->isImageTimerActive());

    // Starts with the image shown on entering. Three changes then add b, c and a, and the last one
    // proves the wrap from the final image back to the first.
    QStringList shown {perform.shownUrl()};
    for (int i = 0; i < 3; ++i) {
        perform.page->changeCurrentImage();
        shown.append(perform.shownUrl());
    }
    QCOMPARE(shown,
             QStringList(
                 {"https://a.example/", "https://b.example/", "https://c.example/", "https://a.example/"}));
}

void tst_PerformInstallationPage::singleOrMissingImage()
{
    PerformFixture perform(QStringLiteral("installer"));
    perform.setImages({{QStringLiteral("only.png"), QStringLiteral("https://only.example/")}});
    QVERIFY(perform.enter());
    QCOMPARE(perform.shownUrl(), QStringLiteral("https://only.example/"));
    QVERIFY(!perform.page->isImageTimerActive());

    PerformFixture missing(QStringLiteral("installer"));
    missing.setImages({{QStringLiteral("missing.png"), QStringLiteral("https://missing.example/")},
                       {QStringLiteral("there.png"), QStringLiteral("https://there.example/")}});
    // Created before entering, because the missing file is reported during entering. By key,
    // missing.png sorts before there.png and so comes up first: the label has no URL then, and a
    // single change moves on to there.png.
    MessageLog log;
    QVERIFY(missing.enter());
    QVERIFY(MessageLog::contains(QStringLiteral("Image file does not exist: \"missing.png\"")));
    QVERIFY(missing.shownUrl().isEmpty());
    missing.page->changeCurrentImage();
    QCOMPARE(missing.shownUrl(), QStringLiteral("https://there.example/"));
}

void tst_PerformInstallationPage::verboseRunWaitsForNext()
{
    PerformFixture perform(QStringLiteral("installer"));
    const bool wasVerbose = LoggingHandler::instance().isVerbose();
    LoggingHandler::instance().setVerbose(true);
    // The result is kept and checked only after the verbose flag is back at its old value. A
    // failing QVERIFY returns at once and would otherwise leave the shared logging handler verbose
    // for later tests.
    const bool entered = perform.enter();
    LoggingHandler::instance().setVerbose(wasVerbose);
    QVERIFY(entered);
    QVERIFY(perform.details()->isVisible());
    QVERIFY(!perform.wizard->isAutomatedPageSwitchEnabled());
    QCOMPARE(perform.detailsButton()->text(), QStringLiteral("&Hide Details"));

    // After a finished verbose run the wizard stays on this page so that the details can be read.
    // The page counts as complete, and the commit button takes the text of Next to lead on.
    emit perform.fixture.core.installationStarted();
    emit perform.fixture.core.installationFinished();
    QCOMPARE(perform.wizard->currentId(), int(PackageManagerCore::PerformInstallation));
    QVERIFY(perform.page->isComplete());
    QVERIFY(!perform.detailsButton()->isEnabled());
    QCOMPARE(perform.wizard->button(QWizard::CommitButton)->text(),
             perform.wizard->defaultButtonText(QWizard::NextButton));

    // Hiding the details again gives the switching back to the wizard.
    perform.page->form()->enableDetails();
    perform.page->form()->toggleDetails();
    perform.page->form()->toggleDetails();
    QVERIFY(perform.wizard->isAutomatedPageSwitchEnabled());
}

void tst_PerformInstallationPage::leavingStopsTimers()
{
    PerformFixture perform(QStringLiteral("installer"));
    // Two images are needed to get the image timer running, since a single one leaves it off.
    // Empty URLs will do, as this test never asks which image is showing.
    perform.setImages({{QStringLiteral("a.png"), QString()}, {QStringLiteral("b.png"), QString()}});
    QVERIFY(perform.enter());
    QVERIFY(perform.page->isImageTimerActive());
    // Started by hand because no installation runs here. Without it, the check after leaving would
    // pass even if the page never stopped the progress updates.
    perform.page->form()->startUpdateProgress();
    perform.wizard->next();
    QCOMPARE(perform.wizard->currentId(), int(PackageManagerCore::InstallationFinished));
    QVERIFY(!perform.page->isImageTimerActive());
    QVERIFY(!perform.page->form()->isUpdatingProgress());
    // The page had put its own text on the commit button, so leaving must also bring back the
    // wizard's default.
    QCOMPARE(perform.page->buttonText(QWizard::CommitButton),
             perform.wizard->defaultButtonText(QWizard::CommitButton));
}

QTEST_MAIN(tst_PerformInstallationPage)

#include "tst_performinstallationpage.moc"
