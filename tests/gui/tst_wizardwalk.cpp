#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "binaryformatenginehandler.h"
#include "init.h"
#include "introductionpage.h"
#include "licenseagreementpage.h"
#include "readyforinstallationpage.h"
#include "targetdirectorypage.h"
#include "wizardfixture.h"

#include <QResource>
#include <QTimer>
#include <QtTest>

using namespace Ombrix;
using namespace WizardFixture;

namespace {

// Stands in for the perform page: starts the core's installation road as that page does.
class InstallingPage : public PlaceholderPage
{
public:
    explicit InstallingPage(PackageManagerCore *core)
        : PlaceholderPage(core, PackageManagerCore::PerformInstallation)
    { }

    void entering() override
    {
        PlaceholderPage::entering();
        QTimer::singleShot(30, packageManagerCore(), &PackageManagerCore::runInstaller);
    }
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
      "Controller.prototype.ComponentSelectionPageCallback = function() { onward(\"ComponentSelection\"); }\n"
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
      "    gui.clickButton(buttons.FinishButton);\n"
      "}\n";

} // namespace

// A control script walks a wizard over the example product's offline installer payload, read and
// registered in this process as the application does, from the first page to the last.
class tst_WizardWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void walkExampleInstaller();

private:
    QTemporaryDir m_dir;
    QByteArray m_metaResource;
    QList<OperationBlob> m_operations;
    qint64 m_marker = 0;
};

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
    QVERIFY(build.waitForFinished(300000));
    QVERIFY2(build.exitCode() == 0, build.readAll().constData());

    QFile payload(installer);
    QVERIFY(payload.open(QIODevice::ReadOnly));
    ResourceCollectionManager collections;
    BinaryContent::readBinaryContent(&payload, &m_operations, &collections, &m_marker, ExecutableCookie);
    QCOMPARE(m_marker, InstallerMarker);
    const QList<QSharedPointer<Resource>> meta = collections.collectionByName("QResources").resources();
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
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toLocal8Bit());
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AutoReject);
}

void tst_WizardWalk::cleanupTestCase()
{
    QResource::unregisterResource(reinterpret_cast<const uchar *>(m_metaResource.constData()),
                                  QStringLiteral(":/metadata"));
}

void tst_WizardWalk::walkExampleInstaller()
{
    const QString target = m_dir.filePath(QStringLiteral("target"));
    PackageManagerCore core(m_marker, m_operations, QString(), QStringLiteral("socket"),
                            QStringLiteral("key"), Protocol::Mode::Production,
                            {{QStringLiteral("WalkTarget"), target}}, false);
    core.settings().setLocalCachePath(m_dir.filePath(QStringLiteral("cache")));
    core.disableWriteMaintenanceTool();

    // The pages that exist, and stand-ins for the others.
    TestWizard wizard(&core, {PackageManagerCore::InstallationFinished});
    wizard.setPage(PackageManagerCore::Introduction, new IntroductionPage(&core));
    wizard.setPage(PackageManagerCore::TargetDirectory, new TargetDirectoryPage(&core));
    wizard.setPage(PackageManagerCore::ComponentSelection,
                   new PlaceholderPage(&core, PackageManagerCore::ComponentSelection));
    wizard.setPage(PackageManagerCore::LicenseCheck, new LicenseAgreementPage(&core));
    wizard.setPage(PackageManagerCore::ReadyForInstallation, new ReadyForInstallationPage(&core));
    wizard.setPage(PackageManagerCore::PerformInstallation, new InstallingPage(&core));
    const QList<int> ids = wizard.pageIds();
    for (int id : ids)
        core.controlScriptEngine()->addToGlobalObject(wizard.page(id));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Example Notes Installer Setup"));
    const QString script = m_dir.filePath(QStringLiteral("walk.qs"));
    QVERIFY(writeFixture(script, WalkingScript));
    wizard.loadControlScript(script);

    QSignalSpy finished(&wizard, &QDialog::finished);
    wizard.restart();
    wizard.show();
    QVERIFY(finished.wait(120000));

    // The license page shows: a default component brings a license.
    QCOMPARE(core.value(QStringLiteral("visited")),
             QStringLiteral("Introduction;TargetDirectory;ComponentSelection;LicenseAgreement;Ready;Perform;"
                            "Finished;"));
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QCOMPARE(core.status(), PackageManagerCore::Success);
    QCOMPARE(core.value(QStringLiteral("TargetDir")), target);
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes")).isFile());
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes-export")).isFile());
    QVERIFY(!QFileInfo::exists(target + QLatin1String("/doc/guide.txt")));
}

QTEST_MAIN(tst_WizardWalk)

#include "tst_wizardwalk.moc"
