/*
 * Compares the XML listings of local packages, available packages and updates with what is
 * expected, by catching what is written to standard output. The first tests call LoggingHandler
 * directly with hand-made packages and compare the complete text, in the short and the detailed
 * form. The later ones prepare an installed record, and for available packages also a repository
 * index, let PackageManagerCore do the search and read the package names back from the XML. The
 * LoggingHandler is a single shared object, so a test that raises its verbosity has to lower it
 * again.
 */
#include "component.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "update.h"
#include "updatesinfo.h"

#include <QtTest>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace Ombrix;

namespace {

// What print writes to standard output.
QString captureStdout(const std::function<void()> &print)
{
    // Redirects the file descriptor itself, not a stream object, so that output is caught
    // whichever way print writes to standard output.
    QTemporaryFile file;
    if (!file.open())
        return QString();
    // Text still in the buffer belongs to the real output; without this flush it would turn up in
    // the file.
    std::fflush(stdout);
    // A second descriptor for the real output, needed because dup2 closes the original one when it
    // puts the file in its place.
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    print();
    // Has to come before the descriptor is switched back, or the end of the listing would go to
    // the real output and be missing from the result.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The duplicated descriptor shares its position with the file, which therefore stands at the
    // end of the written text; reading must start again at the beginning.
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

// The tests wrap it in a QString before adding text, because two plain character pointers cannot
// be added.
const char *const xmlHead = "<?xml version=\"1.0\"?>\n";

ZelUpdater::LocalPackage localPackage(const QString &name, const QString &title, const QString &version)
{
    // Only these three fields are filled; the others keep their defaults, which the detailed
    // listing below shows as empty, 0 or false.
    ZelUpdater::LocalPackage package;
    package.name = name;
    package.title = title;
    package.version = version;
    return package;
}

// A maintenance tool whose installed record lives in dir.
void writeRecord(const QString &dir, const QStringList &names)
{
    // There is no explicit call to write the file: it has to be on disk by the time hub goes out
    // of scope, because the core under test reads it under the same name.
    ZelUpdater::LocalPackageHub hub;
    hub.setFileName(dir + "/components.xml");
    hub.setApplicationName("App");
    hub.setApplicationVersion("1.0");
    for (const QString &name : names) {
        ZelUpdater::LocalPackage package;
        package.name = name;
        package.version = "1.0";
        package.title = name.toUpper();
        package.checkable = true;
        hub.addPackage(package);
    }
}

// The attributes "name" and "installedVersion" of every package of the listing in output; the text before
// the document (log lines) is skipped.
QStringList listedPackages(const QString &output)
{
    QStringList result;
    // Without a document the result is an empty list, the same as for a document without packages.
    const int start = output.indexOf("<?xml");
    if (start < 0)
        return result;
    QXmlStreamReader reader(output.mid(start));
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("package")) {
            QString entry = reader.attributes().value("name").toString();
            // Asks for the attribute instead of testing its value, so a package that is not
            // installed gives "org.Tool" and an installed one "org.lib=0.9".
            if (reader.attributes().hasAttribute("installedVersion"))
                entry += "=" + reader.attributes().value("installedVersion").toString();
            result.append(entry);
        }
    }
    // For broken XML the parser's message replaces the names read so far, so the comparison fails
    // and shows the reason instead of passing with a partial list.
    return reader.hasError() ? QStringList({reader.errorString()}) : result;
}

} // namespace

class tst_PackageListings : public QObject
{
    Q_OBJECT

private slots:
    void localListing();
    void detailedLocalListing();
    void availableListing();
    void detailedAvailableListing();
    void updateListing();
    void listInstalledPackages_data();
    void listInstalledPackages();
    void listAvailablePackages_data();
    void listAvailablePackages();
};

void tst_PackageListings::localListing()
{
    // With no packages the root is a single self-closing element, not a pair of tags.
    const QString empty = captureStdout([] { LoggingHandler::instance().printLocalPackageInformation({}); });
    QCOMPARE(empty, QString(xmlHead) + "<localpackages/>\n");

    // The ampersand in the first title shows that attribute values are escaped: "A & co" must be
    // printed as "A &amp; co".
    const QString two = captureStdout([] {
        LoggingHandler::instance().printLocalPackageInformation(
            {localPackage("a", "A & co", "1.0"), localPackage("b", "B", "2.0")});
    });
    QCOMPARE(two,
             QString(xmlHead)
                 + "<localpackages>\n"
                   "    <package name=\"a\" displayname=\"A &amp; co\" version=\"1.0\"/>\n"
                   "    <package name=\"b\" displayname=\"B\" version=\"2.0\"/>\n"
                   "</localpackages>\n");
}

void tst_PackageListings::detailedLocalListing()
{
    LoggingHandler &handler = LoggingHandler::instance();
    ZelUpdater::LocalPackage package = localPackage("a", "A", "1.0");
    // setVerbose works in steps: the first call leads to Verbose, the second further down to
    // Detailed. At Verbose the listing still has the short form.
    handler.setVerbose(true);
    QCOMPARE(handler.verboseLevel(), LoggingHandler::Verbose);
    const QString verbose = captureStdout([&] { handler.printLocalPackageInformation({package}); });
    QCOMPARE(verbose,
             QString(xmlHead)
                 + "<localpackages>\n"
                   "    <package name=\"a\" displayname=\"A\" version=\"1.0\"/>\n"
                   "</localpackages>\n");
    handler.setVerbose(true);
    QCOMPARE(handler.verboseLevel(), LoggingHandler::Detailed);
    package.dependencies = QStringList({"b", "c"});
    package.isVirtual = true;
    package.installDate = QDate(2024, 5, 31);
    // The detailed form joins the dependencies with a comma, writes the date as text, "Fri May 31
    // 2024", and leaves lastUpdateDate empty because it was never set.
    const QString listing = captureStdout([&] { handler.printLocalPackageInformation({package}); });
    // Two steps back for the two steps up. They come before the comparison because a failed
    // QCOMPARE leaves the function at once and later tests would then run with the detailed form.
    handler.setVerbose(false);
    handler.setVerbose(false);
    QCOMPARE(listing,
             QString(xmlHead)
                 + "<localpackages>\n"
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
    // Only "a" is in the table of installed packages. It gets the installedVersion 1.0 beside the
    // available 2.0, while for "b" the attribute is left out altogether, not printed empty.
    QMap<QString, ZelUpdater::LocalPackage> installed;
    installed.insert("a", localPackage("a", "A", "1.0"));
    const QString listing = captureStdout([&] {
        LoggingHandler::instance().printPackageInformation({&a, &b}, installed);
    });
    QCOMPARE(listing,
             QString(xmlHead)
                 + "<availablepackages>\n"
                   "    <package name=\"a\" displayname=\"A\" version=\"2.0\" installedVersion=\"1.0\"/>\n"
                   "    <package name=\"b\" displayname=\"B\" version=\"1.0\"/>\n"
                   "</availablepackages>\n");
    const QString empty = captureStdout([&] { LoggingHandler::instance().printPackageInformation({}, {}); });
    QCOMPARE(empty, QString(xmlHead) + "<availablepackages/>\n");
}

void tst_PackageListings::detailedAvailableListing()
{
    // Read from an index, so that the licenses and scripts are the tables the reader stores.
    QTemporaryDir repository;
    // The index has some elements filled and others missing, so that both cases appear among the
    // attributes.
    QFile index(repository.filePath("Updates.xml"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("<Updates><ApplicationName>{AnyApplication}</ApplicationName>"
                "<ApplicationVersion>1.0</ApplicationVersion><PackageUpdate>"
                "<Name>org.a</Name><DisplayName>A &amp; \"B\"</DisplayName><Version>2.0</Version>"
                "<ReleaseDate>2024-05-31</ReleaseDate><TreeName moveChildren=\"true\">x</TreeName>"
                "<Dependencies>b, c</Dependencies><Default>true</Default><Essential>false</Essential>"
                "<UpdateFile CompressedSize=\"10\" UncompressedSize=\"20\"/>"
                "<DownloadableArchives>data.7z</DownloadableArchives><SortingPriority>5</SortingPriority>"
                "<Licenses><License name=\"L\" file=\"l.txt\"/></Licenses><Script>install.qs</Script>"
                "</PackageUpdate></Updates>");
    // Closing writes out what is buffered; parseFile opens the file again by its name.
    index.close();
    ZelUpdater::UpdatesInfo info;
    info.setFileName(index.fileName());
    info.parseFile();
    QVERIFY2(info.isValid(), qPrintable(info.errorString()));
    ZelUpdater::Update package(PackageSource(QUrl::fromLocalFile(repository.path()), 0), info.updateInfo(0));
    QMap<QString, ZelUpdater::LocalPackage> installed;
    installed.insert("org.a", localPackage("org.a", "A", "1.0"));

    LoggingHandler &handler = LoggingHandler::instance();
    handler.setVerbose(true);
    handler.setVerbose(true);
    // The index names a license and a script, but both attributes stay empty in the listing, since
    // the stored values are tables and not text. The dependencies appear as written in the index,
    // "b, c" with the blank, and elements missing from the index give empty attributes.
    const QString listing = captureStdout([&] { handler.printPackageInformation({&package}, installed); });
    handler.setVerbose(false);
    handler.setVerbose(false);
    QCOMPARE(
        listing,
        QString(xmlHead)
            + "<availablepackages>\n"
              "    <package name=\"org.a\" displayname=\"A &amp; &quot;B&quot;\" version=\"2.0\" "
              "installedVersion=\"1.0\" description=\"\" treeName=\"x\" moveChildren=\"true\" "
              "dependencies=\"b, c\" autoDependencies=\"\" virtual=\"\" forcedInstallation=\"\" "
              "checkable=\"\" default=\"true\" essential=\"false\" forcedUpdate=\"\" compressedsize=\"10\" "
              "uncompressedsize=\"20\" releaseDate=\"2024-05-31\" downloadableArchives=\"data.7z\" "
              "licenses=\"\" script=\"\" sortingPriority=\"5\" replaces=\"\" requiresAdminRights=\"\"/>\n"
              "</availablepackages>\n");
}

void tst_PackageListings::updateListing()
{
    // The component refers to the core, so the core is declared first and destroyed last.
    PackageManagerCore core;
    Component component(&core);
    component.setValue("Name", "org.app");
    component.setValue("DisplayName", "App");
    component.setValue("Version", "3.0");
    component.setValue("UncompressedSize", "1024");
    // An update is listed by its display name; the component's own name goes into id and its
    // uncompressed size into size.
    const QString listing
        = captureStdout([&] { LoggingHandler::instance().printUpdateInformation({&component}); });
    QCOMPARE(listing,
             QString(xmlHead)
                 + "<updates>\n"
                   "    <update name=\"App\" version=\"3.0\" size=\"1024\" id=\"org.app\"/>\n"
                   "</updates>\n");
}

void tst_PackageListings::listInstalledPackages_data()
{
    QTest::addColumn<QString>("regexp");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all") << "" << QStringList({"Core", "a.b.Core", "other"});
    // The expression may match any part of the name and ignores case: "core" finds "Core" as well
    // as "a.b.Core".
    QTest::newRow("anywhere, any case") << "core" << QStringList({"Core", "a.b.Core"});
    QTest::newRow("anchored") << "^core$" << QStringList({"Core"});
    // An expression that cannot be compiled selects nothing, but a well-formed document must still
    // be printed, as listInstalledPackages() insists on finding one.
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
    // Setting TargetDir is not relied on to redirect the hub, so the hub is pointed at the record
    // written above.
    PackageManagerCorePrivate::get(&core)->m_localPackageHub->setFileName(dir.path() + "/components.xml");
    const QString listing = captureStdout([&] { core.listInstalledPackages(regexp); });
    QStringList names;
    // The test's own log lines share standard output with the listing.
    const int start = listing.indexOf("<?xml");
    QVERIFY2(start >= 0, qPrintable(listing));
    QXmlStreamReader reader(listing.mid(start));
    // Only names are collected here; the complete attributes are compared in the tests that call
    // LoggingHandler directly.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("package"))
            names.append(reader.attributes().value("name").toString());
    }
    QVERIFY2(!reader.hasError(), qPrintable(listing));
    QCOMPARE(names, listed);
    // The core was set up as a package manager above; the listing call itself has to turn it into
    // a viewer.
    QVERIFY(core.isPackageViewer());
}

void tst_PackageListings::listAvailablePackages_data()
{
    QTest::addColumn<QString>("regexp");
    QTest::addColumn<QStringList>("filters"); // element=expression
    QTest::addColumn<QStringList>("listed"); // name, or name=installedVersion
    // The repository offers org.lib in version 1.0, but the installed record has 0.9, and that is
    // the number shown after the equals sign. The virtual org.virt is not expected in any row.
    const QStringList all = {"org.Tool", "org.lib=0.9", "org.bare"};
    QTest::newRow("all but the virtual one") << "" << QStringList() << all;
    QTest::newRow("anywhere, any case") << "TOOL" << QStringList() << QStringList({"org.Tool"});
    QTest::newRow("anchored") << "^org\\.lib$" << QStringList() << QStringList({"org.lib=0.9"});
    // The name matches, but the package is virtual, so it must not be listed even when asked for
    // directly.
    QTest::newRow("virtual by name") << "virt" << QStringList() << QStringList();
    QTest::newRow("invalid expression") << "(" << QStringList() << QStringList();
    // "BUILD" is found in "A build tool": filters ignore case and match anywhere, like the name
    // expression.
    QTest::newRow("filter, any case")
        << "" << QStringList({"Description=BUILD"}) << QStringList({"org.Tool"});
    // The dot matches any character, so every package with some description passes. org.bare has
    // none and is dropped, since a missing element never satisfies a filter.
    QTest::newRow("filter on a missing element")
        << "" << QStringList({"Description=."}) << QStringList({"org.Tool", "org.lib=0.9"});
    // The letter l occurs in both "A build tool" and "library", but org.Tool has version 2.0 and
    // fails "^1". org.bare passes the version filter with 1.5 and fails for lack of a description,
    // which leaves org.lib.
    QTest::newRow("every filter must match")
        << "org" << QStringList({"Description=l", "Version=^1"}) << QStringList({"org.lib=0.9"});
    QTest::newRow("invalid filter") << "" << QStringList({"Version=("}) << QStringList();
}

void tst_PackageListings::listAvailablePackages()
{
    QFETCH(QString, regexp);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, listed);
    QTemporaryDir repository;
    QFile index(repository.filePath("Updates.xml"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // Builds one package entry; extra is inserted as raw XML, so it can hold several elements or
    // none.
    const auto entry = [](const char *name, const char *version, const char *extra) -> QByteArray {
        return QByteArray("<PackageUpdate><Name>") + name + "</Name><Version>" + version
            + "</Version><ReleaseDate>2024-01-01</ReleaseDate>" + extra + "</PackageUpdate>";
    };
    index.write("<Updates><ApplicationName>{AnyApplication}</ApplicationName>"
                "<ApplicationVersion>1.0</ApplicationVersion>");
    index.write(entry("org.Tool", "2.0", "<Description>A build tool</Description>"));
    index.write(entry("org.lib", "1.0", "<Description>library</Description>"));
    index.write(entry("org.virt", "1.0", "<Description>tool helper</Description><Virtual>true</Virtual>"));
    index.write(entry("org.bare", "1.5", ""));
    index.write("</Updates>");
    index.close();
    QTemporaryDir target;
    {
        // The block ends the life of this hub before the core's own hub is directed to the same
        // file.
        ZelUpdater::LocalPackageHub hub;
        hub.setFileName(target.filePath("components.xml"));
        hub.setApplicationName("App");
        hub.setApplicationVersion("1.0");
        ZelUpdater::LocalPackage package;
        package.name = "org.lib";
        package.version = "0.9";
        package.title = "Lib";
        package.checkable = true;
        hub.addPackage(package);
    }

    PackageManagerCore core;
    core.setPackageManager();
    core.setValue("TargetDir", target.path());
    // Keeps the cache inside the temporary directory, so that no earlier data is found there and
    // nothing stays behind.
    core.settings().setLocalCachePath(target.filePath(".cache"));
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    d->m_localPackageHub->setFileName(target.filePath("components.xml"));
    // Any sources set up beforehand are dropped, which leaves the test's directory as the only
    // repository and keeps the result independent of the configuration.
    d->m_packageSources.clear();
    d->m_packageSources.insert(PackageSource(QUrl::fromLocalFile(repository.path()), 0));
    QHash<QString, QString> filterTable;
    // Splits at the first equals sign only: "Version=^1" becomes the key "Version" with the
    // expression "^1", and further equals signs would stay in the expression.
    for (const QString &filter : filters)
        filterTable.insert(filter.section('=', 0, 0), filter.section('=', 1));

    // Announced before the call because QTest matches messages as they arrive. It is a check too:
    // the test fails if the announced message does not come, so an empty result has to be reported
    // to the user.
    if (listed.isEmpty())
        QTest::ignoreMessage(QtInfoMsg, "No matching packages found.");
    const QString output = captureStdout([&] { core.listAvailablePackages(regexp, filterTable); });
    // The order counts as well: packages are expected in the order in which the index lists them.
    QCOMPARE(listedPackages(output), listed);
    QVERIFY(core.isPackageViewer());
}

QTEST_GUILESS_MAIN(tst_PackageListings)
#include "tst_packagelistings.moc"
