#include "exampleproduct.h"
#include "httpserver.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QtTest>

// The graphical wizard as a user meets it, started without a command word and driven by a control
// script: the example product installed with its default components, extended from a served
// repository, updated and removed with the maintenance tool; an installation canceled on the perform
// page and one that fails. Offscreen, and once on a real X server (Xvfb).
class tst_GraphicalEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installExtendUpdateRemove_data();
    void installExtendUpdateRemove();
    void cancelOnPerformPage();
    void failingInstallation_data();
    void failingInstallation();
    void germanSizes();

private:
    ExampleProduct::Result runWizard(const QString &program, const QStringList &arguments,
                                     const QStringList &wrapper = QStringList()) const;
    QString componentVersion(const QString &target, const QString &name) const;
    static bool isEmptyOrMissing(const QString &directory);

    ExampleProduct m_product;
    QString m_installer;
    QString m_onlineInstaller;
    QString m_script;
    QString m_repository10;
    QString m_repository11;
};

ExampleProduct::Result tst_GraphicalEndToEnd::runWizard(const QString &program, const QStringList &arguments,
                                                        const QStringList &wrapper) const
{
    // A wizard that waits for a user has gone wrong: stop it well before the test's own time runs out.
    return m_product.run(program, QStringList {QStringLiteral("--script"), m_script} + arguments, wrapper,
                         true, 120000);
}

QString tst_GraphicalEndToEnd::componentVersion(const QString &target, const QString &name) const
{
    const QString record = QString::fromUtf8(readAll(target + QLatin1String("/components.xml")));
    const QRegularExpression pattern(
        QStringLiteral("<Name>%1</Name>.*?<Version>([^<]*)</Version>").arg(QRegularExpression::escape(name)),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(record).captured(1);
}

bool tst_GraphicalEndToEnd::isEmptyOrMissing(const QString &directory)
{
    return !QFileInfo::exists(directory)
        || QDir(directory).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

void tst_GraphicalEndToEnd::initTestCase()
{
    QVERIFY(m_product.prepare());
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    m_script = m_product.path(QStringLiteral("guirun.qs"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/guirun.qs"), m_script));
    QVERIFY(QFile::setPermissions(m_script, QFileDevice::Permissions(0x6444)));

    m_installer = m_product.path(QStringLiteral("ExampleNotesInstaller"));
    const QString built = m_product.buildInstaller(examples, QStringLiteral(OMBRIX_BASE_BINARY));
    QVERIFY2(built.isEmpty(), qPrintable(built));
    m_onlineInstaller = m_product.path(QStringLiteral("ExampleNotesOnlineInstaller"));
    const ExampleProduct::Result result = m_product.build(
        {QStringLiteral("online-installer"), examples + QLatin1String("/product/config-online/config.xml"),
         examples + QLatin1String("/product/packages"), QStringLiteral(OMBRIX_BASE_BINARY),
         m_onlineInstaller});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    m_repository10 = m_product.path(QStringLiteral("repository-1.0"));
    m_repository11 = m_product.path(QStringLiteral("repository-1.1"));
    const QString failure = m_product.buildUpdateRepositories(examples);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_GraphicalEndToEnd::installExtendUpdateRemove_data()
{
    QTest::addColumn<QStringList>("wrapper");
    QTest::newRow("offscreen") << QStringList();
    // A real X server: window mapping, focus and painting that the offscreen platform skips. The wizard
    // draws nothing with OpenGL: without the GLX integration no graphics driver is loaded, whose
    // leaked buffer the leak check would otherwise report after the driver is unloaded.
    QTest::newRow("xvfb") << QStringList {QStringLiteral("xvfb-run"),
                                          QStringLiteral("--auto-servernum"),
                                          QStringLiteral("--server-args=-screen 0 1024x768x24"),
                                          QStringLiteral("env"),
                                          QStringLiteral("QT_QPA_PLATFORM=xcb"),
                                          QStringLiteral("QT_XCB_GL_INTEGRATION=none")};
}

void tst_GraphicalEndToEnd::installExtendUpdateRemove()
{
    QFETCH(QStringList, wrapper);
    if (!wrapper.isEmpty() && QStandardPaths::findExecutable(wrapper.first()).isEmpty())
        QSKIP("xvfb-run is not installed (scripts/install-deps.sh installs it)");
    const QString target
        = m_product.path(QLatin1String(QTest::currentDataTag()) + QLatin1String("/ExampleNotes"));
    const QString tool = target + QLatin1String("/ExampleNotesMaintenance");

    ExampleProduct::Result result = runWizard(m_installer, {QStringLiteral("GuiTarget=") + target}, wrapper);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes")).isFile());
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes-export")).isFile());
    QVERIFY2(!QFileInfo::exists(target + QLatin1String("/doc/guide.txt")), "documentation is not a default");
    QVERIFY(QFileInfo(tool).isExecutable());
    QCOMPARE(componentVersion(target, QStringLiteral("com.example.app")), QStringLiteral("1.0"));

    {
        HttpServer server(m_repository10);
        QVERIFY(server.isRunning());
        result = runWizard(tool,
                           {QStringLiteral("GuiSelect=com.example.doc"),
                            QStringLiteral("--set-temp-repository"), server.url()},
                           wrapper);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        QVERIFY(QFileInfo(target + QLatin1String("/doc/guide.txt")).isFile());
    }
    const QString network = target + QLatin1String("/network.xml");
    if (QFileInfo::exists(network))
        QCOMPARE(QFileInfo(network).permissions() & 0x0077, QFileDevice::Permissions());
    {
        HttpServer server(m_repository11);
        QVERIFY(server.isRunning());
        result = runWizard(
            tool, {QStringLiteral("--start-updater"), QStringLiteral("--set-temp-repository"), server.url()},
            wrapper);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        QCOMPARE(componentVersion(target, QStringLiteral("com.example.app")), QStringLiteral("1.1"));
        QVERIFY(QFileInfo(target + QLatin1String("/doc/guide.txt")).isFile());
    }

    result = runWizard(tool, {QStringLiteral("--start-uninstaller")}, wrapper);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(isEmptyOrMissing(target), qPrintable(QDir(target).entryList().join(QLatin1Char(' '))));
}

void tst_GraphicalEndToEnd::cancelOnPerformPage()
{
    const QString target = m_product.path(QStringLiteral("canceled/ExampleNotes"));
    const ExampleProduct::Result result = runWizard(
        m_installer, {QStringLiteral("GuiTarget=") + target, QStringLiteral("GuiCancel=perform")});
    QVERIFY2(result.exitCode == 3, qPrintable(result.output));
    QVERIFY2(isEmptyOrMissing(target), qPrintable(QDir(target).entryList().join(QLatin1Char(' '))));
}

void tst_GraphicalEndToEnd::failingInstallation_data()
{
    QTest::addColumn<bool>("checksumFits");
    // The download does not match its checksum and is given up.
    QTest::newRow("checksum mismatch") << false;
    // The download passes, the extraction fails and its question is answered Cancel.
    QTest::newRow("damaged archive") << true;
}

// A failed installation exits 1, whoever answered the question of its error.
void tst_GraphicalEndToEnd::failingInstallation()
{
    QFETCH(bool, checksumFits);
    const QString name = checksumFits ? QStringLiteral("damaged") : QStringLiteral("mismatch");
    const QString repository = m_product.path(QStringLiteral("repository-corrupt-") + name);
    QVERIFY(ExampleProduct::copyTree(m_repository10, repository));
    // A data archive, not the metadata: the fetch passes and the installation fails.
    QVERIFY(
        ExampleProduct::corruptDataArchive(repository, QStringLiteral("com.example.tools"), checksumFits));

    HttpServer server(repository);
    QVERIFY(server.isRunning());
    const QString target = m_product.path(QStringLiteral("failing-%1/ExampleNotes").arg(name));
    const ExampleProduct::Result result = runWizard(
        m_onlineInstaller,
        {QStringLiteral("GuiTarget=") + target, QStringLiteral("--set-temp-repository"), server.url()});
    QVERIFY2(result.exitCode == 1, qPrintable(result.output));
    QVERIFY2(isEmptyOrMissing(target), qPrintable(QDir(target).entryList().join(QLatin1Char(' '))));
}

// A German user's wizard writes sizes in German: the translation's unit and a decimal comma (the
// control script's lines are printed in a verbose run).
void tst_GraphicalEndToEnd::germanSizes()
{
    const QString target = m_product.path(QStringLiteral("german/ExampleNotes"));
    const ExampleProduct::Result result = runWizard(
        m_installer, {QStringLiteral("GuiTarget=") + target, QStringLiteral("--verbose")},
        {QStringLiteral("env"), QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QRegularExpression germanSize(
        QStringLiteral("guirun: ready for installation: .* \\d+,\\d\\d Bytes"));
    QVERIFY2(germanSize.match(result.output).hasMatch(), qPrintable(result.output));
}

QTEST_GUILESS_MAIN(tst_GraphicalEndToEnd)

#include "tst_graphicalendtoend.moc"
