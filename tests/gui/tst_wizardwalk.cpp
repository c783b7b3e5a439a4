/*
 * Drives the real installer wizard from start to finish with a control script and checks what is
 * left on disk. The example installer is built once, and the operations, marker and metadata read
 * from it are kept in the fixture. Each test then makes a fresh core with its own target directory
 * and hands it to the walk, which loads the script, shows the wizard and waits until it closes.
 * Script and test exchange data through the core's values: the target goes in as "WalkTarget",
 * while "visited" and "finishedTitle" come back.
 */
#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "binaryformatenginehandler.h"
#include "componentselectionpage.h"
#include "finishedpage.h"
#include "init.h"
#include "interruptioncanceller.h"
#include "introductionpage.h"
#include "licenseagreementpage.h"
#include "performinstallationpage.h"
#include "readyforinstallationpage.h"
#include "targetdirectorypage.h"
#include "wizardfixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QResource>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// The installer's wizard with its real pages, published to the control script as the installer
// variant does.
class InstallerWizard : public PackageManagerGui
{
public:
    // The wizard takes ownership of the pages handed to setPage, so nothing here deletes them.
    explicit InstallerWizard(PackageManagerCore *core)
        : PackageManagerGui(core)
    {
        setPage(PackageManagerCore::Introduction, new IntroductionPage(core));
        setPage(PackageManagerCore::TargetDirectory, new TargetDirectoryPage(core));
        setPage(PackageManagerCore::ComponentSelection, new ComponentSelectionPage(core));
        setPage(PackageManagerCore::LicenseCheck, new LicenseAgreementPage(core));
        setPage(PackageManagerCore::ReadyForInstallation, new ReadyForInstallationPage(core));
        setPage(PackageManagerCore::PerformInstallation, new PerformInstallationPage(core));
        setPage(PackageManagerCore::InstallationFinished, new FinishedPage(core));
        // The ids are read back after the last setPage call, so that each page registered above is
        // published. The script reaches pages as global objects and its callbacks are named after
        // them.
        const QList<int> ids = pageIds();
        for (int id : ids)
            core->controlScriptEngine()->addToGlobalObject(page(id));
    }
    ~InstallerWizard() override = default;
};

// Answers as a user would: Next on the introduction, the target directory typed in, the license
// accepted, Install on the ready page, Finish at the end (the perform page moves on by itself); each
// callback adds its page to the value "visited".
const QByteArray WalkingScript
    = "function Controller() {}\n"
      "function visit(page) { installer.setValue(\"visited\", installer.value(\"visited\") + page + \";\"); "
      "}\n"
      "function onward(page) { visit(page); gui.clickButton(buttons.NextButton); }\n"
      "Controller.prototype.IntroductionPageCallback = function() { onward(\"Introduction\"); }\n"
      "Controller.prototype.TargetDirectoryPageCallback = function() {\n"
      "    gui.currentPageWidget().TargetDirectoryLineEdit.setText(installer.value(\"WalkTarget\"));\n"
      "    onward(\"TargetDirectory\");\n"
      "}\n"
      "Controller.prototype.ComponentSelectionPageCallback = function() {\n"
      "    gui.currentPageWidget().selectDefault();\n"
      "    onward(\"ComponentSelection\");\n"
      "}\n"
      "Controller.prototype.LicenseAgreementPageCallback = function() {\n"
      "    gui.currentPageWidget().AcceptLicenseCheckBox.setChecked(true);\n"
      "    onward(\"LicenseAgreement\");\n"
      "}\n"
      "Controller.prototype.ReadyForInstallationPageCallback = function() {\n"
      "    visit(\"Ready\");\n"
      "    gui.clickButton(buttons.CommitButton);\n"
      "}\n"
      "Controller.prototype.PerformInstallationPageCallback = function() { visit(\"Perform\"); }\n"
      "Controller.prototype.FinishedPageCallback = function() {\n"
      "    visit(\"Finished\");\n"
      "    installer.setValue(\"finishedTitle\", gui.currentPageWidget().title);\n"
      "    gui.clickButton(buttons.FinishButton);\n"
      "}\n";

// Must match the names the script passes to visit, each followed by a semicolon. The comparison is
// exact, so a page that is skipped, entered twice or reached out of order fails the walk.
const QString FullWalk = QStringLiteral(
    "Introduction;TargetDirectory;ComponentSelection;LicenseAgreement;Ready;Perform;Finished;");

// Answers the open-files dialog with one file as soon as the dialog shows, and notes its title and
// filters.
class FileDialogAnswer : public QObject
{
public:
    // Keeps the path to select. The object has to be alive when the dialog opens, and QObject's
    // destructor takes the filter off the application again.
    explicit FileDialogAnswer(const QString &file)
        : m_file(file)
    {
        // The filter sits on the application because the dialog is created inside the page's code,
        // where the test gets no pointer to it.
        qApp->installEventFilter(this);
    }

    // Sees the events of all objects in the main thread and picks out the moment a file dialog is
    // shown. The title and filters are copied right away, since the dialog may be gone by the time
    // the test compares them.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QFileDialog *>(watched);
        if (dialog && event->type() == QEvent::Show) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            // Queued, so that the file is chosen after the show event has been handled and the
            // dialog's event loop is running. With the dialog as context object, the call is
            // dropped if the dialog is destroyed first.
            QMetaObject::invokeMethod(
                dialog,
                [dialog, file = m_file] {
                    dialog->selectFile(file);
                    // Called by name because accept is protected in QFileDialog, while the
                    // meta-object still reaches it as a slot.
                    QMetaObject::invokeMethod(dialog, "accept");
                },
                Qt::QueuedConnection);
        }
        // Returning false lets the event go on to its receiver; the filter merely watches.
        return false;
    }

    // Both stay empty if no file dialog was shown, which makes the comparisons in the test fail.
    QString title;
    QStringList filters;

private:
    const QString m_file;
};

} // namespace

// A control script walks a wizard over the example product's offline installer payload, read and
// registered in this process as the application does, from the first page to the last.
class tst_WizardWalk : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last, so the
    // tests share the payload that was read here.
    void initTestCase();
    void cleanupTestCase();
    void walkExampleInstaller();
    void cancelDuringUnpack();
    void compressedRepositoryChosenOnPage();

private:
    std::unique_ptr<PackageManagerCore> makeCore(const QString &target) const;
    // The defaults describe the full walk with the default selection. A test passes its own script
    // when a page needs other answers.
    void walk(PackageManagerCore *core, const QByteArray &script = WalkingScript,
              const QString &visited = FullWalk);
    bool run(const QString &program, const QStringList &arguments, const QString &directory = QString());

    // Shared by the tests for the built installer, the cache, the script and the targets, so each
    // test uses a target name of its own: "target", "canceled" or "extra-target".
    QTemporaryDir m_dir;
    // Backs the registered resource. Qt does not copy registered data, so this array must stay
    // unchanged until cleanupTestCase has unregistered it.
    QByteArray m_metaResource;
    QList<OperationBlob> m_operations;
    qint64 m_marker = 0;
};

// Builds the example installer with the build tool, reads its payload back and sets up the
// process-wide state. A failed check here makes Qt Test skip the tests, as none of them can work
// without the payload.
void tst_WizardWalk::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString installer = m_dir.filePath(QStringLiteral("Installer"));
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(QStringLiteral(OMBRIX_BUILDEXAMPLE),
                {QStringLiteral("installer"), QStringLiteral(OMBRIX_EXAMPLE_DIR "/config/config.xml"),
                 QStringLiteral(OMBRIX_EXAMPLE_DIR "/packages"), QStringLiteral(OMBRIX_BASE_BINARY),
                 installer});
    // The limit is 300000 ms, five minutes, because the build packs the whole example product.
    QVERIFY(build.waitForFinished(300000));
    QVERIFY2(build.exitCode() == 0, build.readAll().constData());

    QFile payload(installer);
    QVERIFY(payload.open(QIODevice::ReadOnly));
    ResourceCollectionManager collections;
    // Fills the operations and the marker that makeCore later passes to each core, and the
    // collections from which the metadata is taken below.
    BinaryContent::readBinaryContent(&payload, &m_operations, &collections, &m_marker, ExecutableCookie);
    QCOMPARE(m_marker, InstallerMarker);
    const QList<QSharedPointer<Resource>> meta = collections.collectionByName("QResources").resources();
    // Exactly one metadata resource is expected, as just the first is read and registered.
    QCOMPARE(meta.size(), 1);
    QVERIFY(meta.first()->open());
    m_metaResource = meta.first()->readAll();
    meta.first()->close();
    QVERIFY(QResource::registerResource(reinterpret_cast<const uchar *>(m_metaResource.constData()),
                                        QStringLiteral(":/metadata")));
    BinaryFormatEngineHandler::instance()->registerResources(collections.collections());

    Ombrix::init();
    // Installed for the user of the test (desktop entry and icon below XDG_DATA_HOME), never into
    // the system's directories.
    auto rights = std::make_unique<InProcessAdminRights>();
    // Must come before the move below, which leaves the local pointer empty.
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    // A box without an answer of its own is rejected instead of blocking the run. A test that
    // needs another choice sets it on its core, as cancelDuringUnpack does.
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoReject);
}

void tst_WizardWalk::cleanupTestCase()
{
    // Qt finds the registration by the same data pointer and root that were used to register it,
    // so both must match initTestCase.
    QResource::unregisterResource(reinterpret_cast<const uchar *>(m_metaResource.constData()),
                                  QStringLiteral(":/metadata"));
}

// Makes a core over the shared payload. The target is not set as the target directory but stored
// under "WalkTarget"; the script types it into the page's line edit, so the page itself has to
// carry it into the core.
std::unique_ptr<PackageManagerCore> tst_WizardWalk::makeCore(const QString &target) const
{
    auto core = std::make_unique<PackageManagerCore>(
        m_marker, m_operations, QString(), QStringLiteral("socket"), QStringLiteral("key"),
        Protocol::Mode::Production, QHash<QString, QString> {{QStringLiteral("WalkTarget"), target}}, false);
    // Keeps the cache inside the temporary directory, away from the user's own.
    core->settings().setLocalCachePath(m_dir.filePath(QStringLiteral("cache")));
    core->disableWriteMaintenanceTool();
    return core;
}

// Runs the installer's wizard under the walking script until it closes.
void tst_WizardWalk::walk(PackageManagerCore *core, const QByteArray &walkingScript, const QString &visited)
{
    // Lives on the stack, so the wizard is gone when walk returns while the core stays for the
    // caller's checks. The core must outlive this call.
    InstallerWizard wizard(core);
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Example Notes Installer Setup"));
    const QString script = m_dir.filePath(QStringLiteral("walk.qs"));
    QVERIFY(writeFixture(script, walkingScript));
    // Loaded before restart, so that the callbacks exist when the first page is entered.
    wizard.loadControlScript(script);

    QSignalSpy finished(&wizard, &QDialog::finished);
    wizard.restart();
    wizard.show();
    // The wait runs the event loop in which the walk proceeds, for at most 120 seconds. A script
    // that gets stuck on a page therefore ends as a failure here and not as a hang.
    QVERIFY(finished.wait(120000));
    QCOMPARE(core->value(QStringLiteral("visited")), visited);
    // Holds for a canceled installation too: the script still reaches the finished page and
    // presses Finish there, which accepts the dialog. Whether the installation succeeded is told
    // by the core's status.
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
}

// Runs a tool to its end and returns true for exit code 0. A program that cannot start or takes
// over five minutes gives false, and its merged output is logged to explain the failure. An empty
// directory means the test's own working directory.
bool tst_WizardWalk::run(const QString &program, const QStringList &arguments, const QString &directory)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        qWarning().noquote() << program << process.readAll();
        return false;
    }
    return true;
}

// The license page shows: a default component brings a license.
void tst_WizardWalk::walkExampleInstaller()
{
    const QString target = m_dir.filePath(QStringLiteral("target"));
    const std::unique_ptr<PackageManagerCore> core = makeCore(target);
    walk(core.get());
    // A failed check inside walk returns from walk alone, so the test has to ask for it before
    // going on to checks that would fail as a consequence.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(core->status(), PackageManagerCore::Success);
    QCOMPARE(core->value(QStringLiteral("TargetDir")), target);
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes")).isFile());
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes-export")).isFile());
    // The guide must be absent after a walk with the default selection, which shows that not
    // everything in the product was installed.
    QVERIFY(!QFileInfo::exists(target + QLatin1String("/doc/guide.txt")));
}

// Cancel on the perform page while an archive unpacks: the core is interrupted and rolls back, the
// finished page shows the failure and the target holds what it held before. The extraction waits for
// the test at a FIFO while Cancel is pressed.
void tst_WizardWalk::cancelDuringUnpack()
{
    const QString target = m_dir.filePath(QStringLiteral("canceled"));
    // The target is filled beforehand with one file at a path the installer writes to and one it
    // does not know. Rolling back has to bring back the first and leave the second alone.
    QVERIFY(QDir().mkpath(target + QLatin1String("/bin")));
    QVERIFY(writeFixture(target + QLatin1String("/bin/example-notes"), "mine"));
    QVERIFY(writeFixture(target + QLatin1String("/notes.txt"), "my notes"));
    const std::unique_ptr<PackageManagerCore> core = makeCore(target);
    // Both questions need Yes: the target already exists and is not empty, and Cancel asks for
    // confirmation. The default set in initTestCase would reject them.
    core->setMessageBoxAutomaticAnswer(QStringLiteral("OverwriteTargetDirectory"), QMessageBox::Yes);
    core->setMessageBoxAutomaticAnswer(QStringLiteral("cancelInstallation"), QMessageBox::Yes);

    QString pageAtCancel;
    PackageManagerCore *const installer = core.get();
    // The callback refers to locals by reference. They are declared before the canceller and so
    // are destroyed after it.
    InterruptionCanceller canceller(m_dir.filePath(QStringLiteral("unpacking")), "extracted", installer, [&] {
        // Looked up when the callback runs, because the wizard is created inside walk and does not
        // exist yet at this point.
        auto *wizard = qobject_cast<PackageManagerGui *>(installer->guiObject());
        pageAtCancel = wizard->currentPage()->objectName();
        wizard->button(QWizard::CancelButton)->click();
    });
    // Has to be armed before the walk starts, or the extraction could pass the waiting point
    // unnoticed.
    QVERIFY(canceller.arm());

    walk(core.get());
    const bool reached = canceller.finish();
    // Without this check, an installation that ended before the cancel point would be reported by
    // the less telling comparisons below; the core's error is printed instead.
    QVERIFY2(reached, qPrintable(core->error()));
    QCOMPARE(pageAtCancel, QStringLiteral("PerformInstallationPage"));
    QCOMPARE(core->status(), PackageManagerCore::Canceled);
    QVERIFY2(core->value(QStringLiteral("finishedTitle"))
                 .contains(QLatin1String("The Example Notes Setup failed.")),
             qPrintable(core->value(QStringLiteral("finishedTitle"))));
    QCOMPARE(readAll(target + QLatin1String("/bin/example-notes")), QByteArray("mine"));
    QCOMPARE(readAll(target + QLatin1String("/notes.txt")), QByteArray("my notes"));
    // Hidden entries are listed as well, so backups or temporary files left behind by the rollback
    // would show up.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({QStringLiteral("bin"), QStringLiteral("notes.txt")}));
    QCOMPARE(QDir(target + QLatin1String("/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("example-notes")});
}

// The user adds a repository packed into one 7z file through the selection page's browse button, and
// the component only that repository has is installed.
void tst_WizardWalk::compressedRepositoryChosenOnPage()
{
    // The component's files lie below data in the layout they get in the target:
    // data/extra/extra.txt is installed as extra/extra.txt, which the last check reads.
    const QString packages = m_dir.filePath(QStringLiteral("extra-packages/com.example.extra"));
    QVERIFY(QDir().mkpath(packages + QLatin1String("/meta")));
    QVERIFY(QDir().mkpath(packages + QLatin1String("/data/extra")));
    QVERIFY(writeFixture(packages + QLatin1String("/meta/package.xml"),
                         "<?xml version=\"1.0\"?><Package><DisplayName>Extra</DisplayName>"
                         "<Description>More notes.</Description><Version>1.0</Version>"
                         "<ReleaseDate>2026-12-01</ReleaseDate></Package>"));
    QVERIFY(writeFixture(packages + QLatin1String("/data/extra/extra.txt"), "extra"));
    const QString repository = m_dir.filePath(QStringLiteral("extra-repository"));
    QVERIFY(
        run(QStringLiteral(OMBRIX_BUILDEXAMPLE),
            {QStringLiteral("repository"), repository, m_dir.filePath(QStringLiteral("extra-packages"))}));
    const QString archive = m_dir.filePath(QStringLiteral("extra.7z"));
    // Packed from inside the repository with "." as input, so that the entries are relative to the
    // repository's root and carry no leading directory name.
    QVERIFY(run(QStringLiteral("bsdtar"),
                {QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-cf"), archive,
                 QStringLiteral(".")},
                repository));

    // A copy, so the shared script stays as it is for the other tests. The texts replaced below
    // must occur literally in it, since replace changes nothing when it finds no match.
    QByteArray script = WalkingScript;
    // The call goes into the constructor, which runs before any page callback, so the selection
    // page is already prepared when it is entered.
    script.replace(
        "function Controller() {}",
        "function Controller() {\n"
        "    gui.pageWidgetByObjectName(\"ComponentSelectionPage\").allowCompressedRepositoryInstall();\n"
        "}");
    // The order counts: visibility is noted before the click, and the component can be selected
    // only after the click has brought in the repository that holds it.
    script.replace("    gui.currentPageWidget().selectDefault();\n",
                   "    var page = gui.currentPageWidget();\n"
                   "    var browse = page.findChild(\"BrowseVaxoFilesButton\");\n"
                   "    installer.setValue(\"browseShown\", browse.visible);\n"
                   "    browse.click();\n"
                   "    page.selectComponent(\"com.example.extra\");\n");

    const QString target = m_dir.filePath(QStringLiteral("extra-target"));
    const std::unique_ptr<PackageManagerCore> core = makeCore(target);
    // Must exist before the walk, as the dialog opens in the middle of the script's callback for
    // the selection page.
    FileDialogAnswer answer(archive);
    walk(core.get(), script);
    QCOMPARE(answer.title, QStringLiteral("Open File"));
    QCOMPARE(answer.filters, QStringList {QStringLiteral("VAXO or 7z Files (*.vaxo *.7z)")});
    // The script stored a boolean, which the core's value returns as text.
    QCOMPARE(core->value(QStringLiteral("browseShown")), QStringLiteral("true"));
    QCOMPARE(core->status(), PackageManagerCore::Success);
    QCOMPARE(readAll(target + QLatin1String("/extra/extra.txt")), QByteArray("extra"));
}

// Creates the application object with GUI support that the wizard's widgets need.
QTEST_MAIN(tst_WizardWalk)

#include "tst_wizardwalk.moc"
