#include "component.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "update.h"

#include <QtTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Ombrix;

namespace {

// What print writes to standard output.
QString captureStdout(const std::function<void()> &print)
{
    QTemporaryFile file;
    if (!file.open())
        return QString();
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    print();
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

const char *const xmlHead = "<?xml version=\"1.0\"?>\n";

ZelUpdater::LocalPackage localPackage(const QString &name, const QString &title, const QString &version)
{
    ZelUpdater::LocalPackage package;
    package.name = name;
    package.title = title;
    package.version = version;
    return package;
}

// A maintenance tool whose installed record lives in dir.
void writeRecord(const QString &dir, const QStringList &names)
{
    ZelUpdater::LocalPackageHub hub;
    hub.setFileName(dir + "/components.xml");
    hub.setApplicationName("App");
    hub.setApplicationVersion("1.0");
    for (const QString &name : names) {
        hub.addPackage(name, "1.0", name.toUpper(), {}, QString(), 0, {}, {}, false, false, 0, QString(),
                       true, false, QString());
    }
}

} // namespace

class tst_PackageListings : public QObject
{
    Q_OBJECT

private slots:
    void localListing();
    void detailedLocalListing();
    void availableListing();
    void updateListing();
    void listInstalledPackages_data();
    void listInstalledPackages();
};

void tst_PackageListings::localListing()
{
    const QString empty = captureStdout([] { LoggingHandler::instance().printLocalPackageInformation({}); });
    QCOMPARE(empty, QString(xmlHead) + "<localpackages/>\n");

    const QString two = captureStdout([] {
        LoggingHandler::instance().printLocalPackageInformation(
            {localPackage("a", "A & co", "1.0"), localPackage("b", "B", "2.0")});
    });
    QCOMPARE(two, QString(xmlHead) + "<localpackages>\n"
                  "    <package name=\"a\" displayname=\"A &amp; co\" version=\"1.0\"/>\n"
                  "    <package name=\"b\" displayname=\"B\" version=\"2.0\"/>\n"
                  "</localpackages>\n");
}

void tst_PackageListings::detailedLocalListing()
{
    LoggingHandler &handler = LoggingHandler::instance();
    handler.setVerbose(true);
    handler.setVerbose(true);
    QCOMPARE(handler.verboseLevel(), LoggingHandler::Detailed);
    ZelUpdater::LocalPackage package = localPackage("a", "A", "1.0");
    package.dependencies = QStringList({"b", "c"});
    package.isVirtual = true;
    package.installDate = QDate(2024, 5, 31);
    const QString listing = captureStdout([&] { handler.printLocalPackageInformation({package}); });
    handler.setVerbose(false);
    handler.setVerbose(false);
    QCOMPARE(listing, QString(xmlHead) + "<localpackages>\n"
                      "    <package name=\"a\" displayname=\"A\" version=\"1.0\" description=\"\" "
                      "sortingPriority=\"0\" treeName=\"\" moveChildren=\"false\" dependencies=\"b,c\" "
                      "autoDependencies=\"\" virtual=\"true\" forcedInstallation=\"false\" checkable=\"false\" "
                      "uncompressedSize=\"0\" installDate=\"Fri May 31 2024\" lastUpdateDate=\"\"/>\n"
                      "</localpackages>\n");
}

void tst_PackageListings::availableListing()
{
    ZelUpdater::UpdateInfo info;
    info.data = {{"Name", "a"}, {"DisplayName", "A"}, {"Version", "2.0"}};
    ZelUpdater::UpdateInfo other;
    other.data = {{"Name", "b"}, {"DisplayName", "B"}, {"Version", "1.0"}};
    ZelUpdater::Update a(PackageSource(QUrl("file:///r"), 0), info);
    ZelUpdater::Update b(PackageSource(QUrl("file:///r"), 0), other);
    QMap<QString, ZelUpdater::LocalPackage> installed;
    installed.insert("a", localPackage("a", "A", "1.0"));
    const QString listing = captureStdout([&] {
        LoggingHandler::instance().printPackageInformation({&a, &b}, installed);
    });
    QCOMPARE(listing, QString(xmlHead) + "<availablepackages>\n"
                      "    <package name=\"a\" displayname=\"A\" version=\"2.0\" installedVersion=\"1.0\"/>\n"
                      "    <package name=\"b\" displayname=\"B\" version=\"1.0\"/>\n"
                      "</availablepackages>\n");
    const QString empty = captureStdout([&] { LoggingHandler::instance().printPackageInformation({}, {}); });
    QCOMPARE(empty, QString(xmlHead) + "<availablepackages/>\n");
}

void tst_PackageListings::updateListing()
{
    PackageManagerCore core;
    Component component(&core);
    component.setValue("Name", "org.app");
    component.setValue("DisplayName", "App");
    component.setValue("Version", "3.0");
    component.setValue("UncompressedSize", "1024");
    const QString listing = captureStdout([&] { LoggingHandler::instance().printUpdateInformation({&component}); });
    QCOMPARE(listing, QString(xmlHead) + "<updates>\n"
                      "    <update name=\"App\" version=\"3.0\" size=\"1024\" id=\"org.app\"/>\n"
                      "</updates>\n");
}

void tst_PackageListings::listInstalledPackages_data()
{
    QTest::addColumn<QString>("regexp");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all") << "" << QStringList({"Core", "a.b.Core", "other"});
    QTest::newRow("anywhere, any case") << "core" << QStringList({"Core", "a.b.Core"});
    QTest::newRow("anchored") << "^core$" << QStringList({"Core"});
    QTest::newRow("invalid") << "(" << QStringList();
}

void tst_PackageListings::listInstalledPackages()
{
    QFETCH(QString, regexp);
    QFETCH(QStringList, listed);
    QTemporaryDir dir;
    writeRecord(dir.path(), {"Core", "a.b.Core", "other"});
    PackageManagerCore core;
    core.setPackageManager();
    core.setValue("TargetDir", dir.path());
    PackageManagerCorePrivate::get(&core)->m_localPackageHub->setFileName(dir.path() + "/components.xml");
    const QString listing = captureStdout([&] { core.listInstalledPackages(regexp); });
    QStringList names;
    // The test's own log lines share standard output with the listing.
    const int start = listing.indexOf("<?xml");
    QVERIFY2(start >= 0, qPrintable(listing));
    QXmlStreamReader reader(listing.mid(start));
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("package"))
            names.append(reader.attributes().value("name").toString());
    }
    QVERIFY2(!reader.hasError(), qPrintable(listing));
    QCOMPARE(names, listed);
    QVERIFY(core.isPackageViewer());
}

QTEST_GUILESS_MAIN(tst_PackageListings)
#include "tst_packagelistings.moc"
