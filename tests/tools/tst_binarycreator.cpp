/*
 * Runs createBinary() on argument sets laid out in temporary directories and judges it by its
 * return value, the message it hands back and the files it leaves. validArgs() builds a complete
 * set on disk, and the tests start from it and change the part they are about. A finished
 * installer is read back through BinaryContent, and its metadata is registered as a Qt resource so
 * that its files can be opened by path. TMPDIR points to m_temp during the tests, and cleanup()
 * expects that directory to be empty after each one, so a test must not keep a temporary directory
 * beyond its return.
 */
#include "toolstestutils.h"

#include "binarycontent.h"
#include "binarycreator.h"
#include "installerassembly.h"
#include "repositorygen.h"

#include <QDomDocument>
#include <QResource>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace OmbrixTools;

// Qt Test runs the private slots in the order of their declaration, and a slot with a matching
// _data slot once per row. cleanup() follows every test and every row. validArgs() is private but
// not a slot, so it is not run as a test.
class tst_BinaryCreator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void argumentChecks_data();
    void argumentChecks();
    void installerFromRepositories_data();
    void installerFromRepositories();
    void compileResourceOnly();
    void maintenanceTool();
    void failureKeepsOldOutput();
    void noTemporaryDirectory();

private:
    // A private temporary location, so that the test can see that nothing is left behind there.
    QTemporaryDir m_temp;
    QByteArray m_oldTemp;
    BinaryCreatorArgs validArgs(const QString &dir, const QByteArray &configExtra = QByteArray());
};

// m_temp is created together with the test object, so it still lies in the original temporary
// location. On Unix, Qt reads TMPDIR whenever it looks up the temporary path, so each
// QTemporaryDir that a test makes after this point is created below m_temp.
void tst_BinaryCreator::initTestCase()
{
    QVERIFY(m_temp.isValid());
    m_oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

// By the time this runs the test function has returned and its local QTemporaryDir objects have
// removed their directories. An entry still found here, hidden or not, fails the test or row that
// has just run.
void tst_BinaryCreator::cleanup()
{
    QCOMPARE(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Lays out config/config.xml, the file base and the empty folders out and repository below dir,
// and leaves the remaining arguments at their defaults. The output file itself is not created.
// configExtra is pasted as raw XML into the Installer element, so it has to be complete elements.
BinaryCreatorArgs tst_BinaryCreator::validArgs(const QString &dir, const QByteArray &configExtra)
{
    BinaryCreatorArgs args;
    args.outputPath = dir + QStringLiteral("/out/installer");
    args.configFile = dir + QStringLiteral("/config/config.xml");
    args.baseExecutable = dir + QStringLiteral("/base");
    writeConfig(args.configFile, configExtra);
    // The first ten bytes are the word "executable", which maintenanceTool() looks for again in
    // its result. The NUL bytes come from a sized QByteArray because a literal would be cut at its
    // first NUL when appended.
    writeTree(args.baseExecutable, "executable " + creationTimeText() + QByteArray(11, '\0') + " end");
    // The folder has to exist beforehand: two tests make it their current directory, and
    // argumentChecks() expects it to stay empty.
    QDir().mkpath(dir + QStringLiteral("/out"));
    QDir().mkpath(dir + QStringLiteral("/repository"));
    args.repositoryDirectories << dir + QStringLiteral("/repository");
    return args;
}

void tst_BinaryCreator::argumentChecks_data()
{
    QTest::addColumn<int>("check");
    // The numbers select the cases of the switch in argumentChecks(), so a new case also needs a
    // higher bound here. A number without a case would run with unchanged, valid arguments and an
    // empty expected message.
    for (int check = 1; check <= 11; ++check)
        QTest::addRow("check %d", check) << check;
}

// Several cases break two things at once, so that the expected message also fixes which check
// comes first. Case 2, for example, has both a missing repository and a missing base executable
// and expects the repository message; case 4 lacks the base executable and the configuration and
// expects the template message.
void tst_BinaryCreator::argumentChecks()
{
    QFETCH(int, check);

    QTemporaryDir dir;
    BinaryCreatorArgs args = validArgs(dir.path());
    const QString missing = dir.filePath(QStringLiteral("missing"));
    QString expected;
    switch (check) {
    case 1:
        // The first directory exists and only the second is missing, so every entry of the list
        // has to be checked, not just the first.
        args.packageDirectories << dir.path() << missing;
        args.repositoryDirectories << missing; // checked after the package directories
        expected = QStringLiteral("Error: Package directory not found at the specified location.");
        break;
    case 2:
        args.repositoryDirectories << missing;
        args.baseExecutable = missing;
        expected = QStringLiteral("Error: Only local filesystem repositories now supported.");
        break;
    case 3: // comes before the check of both flags
        args.onlineOnly = true;
        args.offlineOnly = true;
        args.packageFilter << QStringLiteral("A");
        expected = QStringLiteral(
            "Error: 'online-only' option cannot be used in conjunction with the 'include' or "
            "'exclude' option. An 'online-only' installer will never contain any components "
            "apart from the root component.");
        break;
    case 4:
        args.baseExecutable = missing;
        args.configFile.clear();
        expected = QStringLiteral("Error: Template not found at the specified location.");
        break;
    case 5:
        args.configFile.clear();
        expected = QStringLiteral("Error: No configuration file selected.");
        break;
    case 6:
        // A relative name is reported as an absolute path, resolved against the current directory.
        args.configFile = QStringLiteral("missing.xml");
        expected = QStringLiteral("Error: Config file %1 not found at the specified location.")
                       .arg(QDir::current().absoluteFilePath(QStringLiteral("missing.xml")));
        break;
    case 7:
        // This is the folder that validArgs() made around config.xml, so the path exists but is no
        // file.
        args.configFile = dir.filePath(QStringLiteral("config"));
        expected = QStringLiteral("Error: Configuration %1 is not a file.").arg(args.configFile);
        break;
    case 8:
        // File permissions do not stop root from reading, so the error could not occur. QSKIP
        // returns from the function, which leaves the other rows unaffected.
        if (geteuid() == 0)
            QSKIP("Every file is readable for root.");
        QFile::setPermissions(args.configFile, QFile::WriteOwner);
        expected = QStringLiteral("Error: Config file %1 is not readable.").arg(args.configFile);
        break;
    case 9:
        args.onlineOnly = true;
        args.offlineOnly = true;
        // An empty output path is an error of its own, as case 10 shows, so the clash of the two
        // flags must be found before it.
        args.outputPath.clear();
        expected = QStringLiteral("You cannot use --online-only and --offline-only at the same time.");
        break;
    case 10:
        args.outputPath.clear();
        args.repositoryDirectories.clear();
        expected = QStringLiteral("Error: Target parameter missing.");
        break;
    case 11:
        args.repositoryDirectories.clear();
        expected = QStringLiteral("Error: Both Package directory and Repository parameters missing.");
        break;
    }
    QString message;
    QCOMPARE(createBinary(args, message), 1);
    QCOMPARE(message, expected);
    QVERIFY(QDir(dir.filePath(QStringLiteral("out"))).isEmpty());
}

// The last column tells which value the installer's internal settings must hold. It is true with
// the offline flag, but also without any flag when the configuration names no remote repository;
// adding one turns it to false. An online-only installer carries no component collections, hence
// its empty list.
void tst_BinaryCreator::installerFromRepositories_data()
{
    QTest::addColumn<bool>("onlineOnly");
    QTest::addColumn<bool>("offlineOnly");
    QTest::addColumn<QByteArray>("configExtra");
    QTest::addColumn<QStringList>("collections");
    QTest::addColumn<bool>("offlineOnlyWritten");

    const QByteArray remote
        = "    <RemoteRepositories><Repository><Url>http://127.0.0.1:9/repo</Url></Repository>"
          "</RemoteRepositories>\n";
    QTest::newRow("offline only, as generated by the core")
        << false << true << QByteArray() << QStringList({QStringLiteral("A"), QStringLiteral("C")}) << true;
    QTest::newRow("configuration without repositories")
        << false << false << QByteArray() << QStringList({QStringLiteral("A"), QStringLiteral("C")}) << true;
    QTest::newRow("with repositories")
        << false << false << remote << QStringList({QStringLiteral("A"), QStringLiteral("C")}) << false;
    QTest::newRow("online only") << true << false << remote << QStringList() << false;
}

// Builds two real repositories, makes an installer from them and takes the result apart: first the
// collections appended to the executable, then the metadata resource inside. B is left out by the
// filter, and A exists in both repositories, so the test also shows which version is taken.
void tst_BinaryCreator::installerFromRepositories()
{
    QFETCH(bool, onlineOnly);
    QFETCH(bool, offlineOnly);
    QFETCH(QByteArray, configExtra);
    QFETCH(QStringList, collections);
    QFETCH(bool, offlineOnlyWritten);

    QTemporaryDir dir;
    BinaryCreatorArgs args = validArgs(dir.path(), configExtra);

    // Two local repositories: A and B with unified metadata, C (and an older A) with split metadata.
    const QString packages = dir.filePath(QStringLiteral("packages"));
    QVERIFY(writePackage(packages + QStringLiteral("/one"), QStringLiteral("A"), QStringLiteral("2.0"),
                         "<Script>installscript.qs</Script>", {{QStringLiteral("a.txt"), "a"}}));
    QVERIFY(writeTree(packages + QStringLiteral("/one/A/meta/installscript.qs"), "function Component() {}"));
    QVERIFY(writePackage(packages + QStringLiteral("/one"), QStringLiteral("B"), QStringLiteral("1.0")));
    QVERIFY(writePackage(packages + QStringLiteral("/two"), QStringLiteral("A"), QStringLiteral("1.0")));
    QVERIFY(writePackage(packages + QStringLiteral("/two"), QStringLiteral("C"), QStringLiteral("1.0"),
                         "<Script>c.qs</Script>", {{QStringLiteral("c/c.txt"), "c"}}));
    QVERIFY(writeTree(packages + QStringLiteral("/two/C/meta/c.qs"), "function Component() {}"));
    const QStringList repositories {dir.filePath(QStringLiteral("r1")), dir.filePath(QStringLiteral("r2"))};
    for (int i = 0; i < 2; ++i) {
        RepositoryInfo info;
        info.packageDirectories << packages + (i ? QStringLiteral("/two") : QStringLiteral("/one"));
        info.repositoryDirectory = repositories.at(i);
        PackageInfoVector components = collectPackages(info, nullptr, Exclude, false, {});
        // The two flags are opposites: the first repository gets false and true, the second true
        // and false. That is how one run covers both kinds of metadata.
        createRepository(info, &components, dir.filePath(QStringLiteral("meta%1").arg(i)), i == 1, i == 0,
                         QStringLiteral("7z"), Ombrix::AbstractArchive::Normal);
    }

    args.repositoryDirectories = repositories;
    args.onlineOnly = onlineOnly;
    args.offlineOnly = offlineOnly;
    // Online-only together with a filter is refused, as case 3 of argumentChecks() shows, so that
    // row has to go without one.
    if (!onlineOnly) {
        args.packageFilter << QStringLiteral("A") << QStringLiteral("C");
        args.filterType = Include;
    }
    QString message;
    QCOMPARE(createBinary(args, message), 0);
    QVERIFY(message.isEmpty());
    // The mask 0x0777 keeps the bits for user, group and others and drops Qt's separate owner bits
    // at 0x7000. The expected flags add up to 0x0755, so group and others may read and run the
    // installer but not write it.
    QCOMPARE(QFileInfo(args.outputPath).permissions() & 0x0777,
             QFile::ExeOther | QFile::ReadOther | QFile::ExeGroup | QFile::ReadGroup | QFile::ExeUser
                 | QFile::WriteUser | QFile::ReadUser);

    QFile installer(args.outputPath);
    QVERIFY(installer.open(QIODevice::ReadOnly));
    Ombrix::ResourceCollectionManager manager;
    qint64 marker = 0;
    Ombrix::BinaryContent::readBinaryContent(&installer, nullptr, &manager, &marker,
                                             Ombrix::ExecutableCookie);
    QCOMPARE(marker, Ombrix::InstallerMarker);
    QStringList names;
    for (const Ombrix::ResourceCollection &collection : manager.collections())
        names << QString::fromUtf8(collection.name());
    // The metadata collection is present beside the component collections and is examined
    // separately below. Sorting makes the comparison independent of the order in which the manager
    // returns the collections.
    names.removeAll(QStringLiteral("QResources"));
    names.sort();
    QCOMPARE(names, collections);
    if (!collections.isEmpty()) {
        QStringList archives;
        // Version 2.0 comes from the first repository and 1.0 from the second; only the files of
        // 2.0 may appear. The names are not sorted, so the archive must also come before its
        // checksum.
        for (const QSharedPointer<Ombrix::Resource> &resource : manager.collectionByName("A").resources())
            archives << QString::fromUtf8(resource->name());
        QCOMPARE(archives,
                 QStringList({QStringLiteral("2.0content.7z"), QStringLiteral("2.0content.7z.sha1")}));
    }

    const QList<QSharedPointer<Ombrix::Resource>> meta = manager.collectionByName("QResources").resources();
    QCOMPARE(meta.size(), 1);
    QVERIFY(meta.first()->open());
    const QByteArray metadata = meta.first()->readAll();
    meta.first()->close();
    // Qt does not copy the data it registers, so metadata has to stay alive and unchanged until
    // the matching unregisterResource() call, which needs the same pointer and the same root.
    QVERIFY(QResource::registerResource(reinterpret_cast<const uchar *>(metadata.constData()),
                                        QStringLiteral("/metadata")));
    {
        // The objects reading from the resource live in this inner block because
        // unregisterResource() returns false while the resource is still in use.
        QSettings internal(QStringLiteral(":/metadata/config/config-internal.ini"), QSettings::IniFormat);
        QCOMPARE(internal.status(), QSettings::NoError);
        QCOMPARE(internal.allKeys(), QStringList(QStringLiteral("offlineOnly")));
        QCOMPARE(internal.value(QStringLiteral("offlineOnly")).toBool(), offlineOnlyWritten);
        QVERIFY(QFileInfo::exists(QStringLiteral(":/metadata/installer-config/config.xml")));
        QFile index(QStringLiteral(":/metadata/Updates.xml"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&index));
        QCOMPARE(document.documentElement().firstChildElement(QStringLiteral("ApplicationName")).text(),
                 QStringLiteral("Product"));
        // The index lists just the packages taken in: two for A and C, none for the online-only
        // installer.
        QCOMPARE(document.elementsByTagName(QStringLiteral("PackageUpdate")).size(), collections.size());
        if (!collections.isEmpty()) {
            QVERIFY(QFileInfo::exists(QStringLiteral(":/metadata/A/installscript.qs")));
            QVERIFY(QFileInfo::exists(QStringLiteral(":/metadata/C/c.qs")));
        }
    }
    QVERIFY(QResource::unregisterResource(reinterpret_cast<const uchar *>(metadata.constData()),
                                          QStringLiteral("/metadata")));
}

// Clears the output path and the repositories, which cases 10 and 11 of argumentChecks() show to
// be errors otherwise; in this mode neither is required. The result is update.rcc in the current
// directory.
void tst_BinaryCreator::compileResourceOnly()
{
    QTemporaryDir dir;
    BinaryCreatorArgs args = validArgs(dir.path());
    args.outputPath.clear();
    args.repositoryDirectories.clear();
    args.compileResourceOnly = true;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("out"))));
    QString message;
    const int result = createBinary(args, message);
    // The directory is restored before any check, because a failing QCOMPARE returns at once and
    // would leave the process inside a directory that is about to be removed.
    QDir::setCurrent(before);
    QCOMPARE(result, 0);
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
             QStringList(QStringLiteral("update.rcc")));
    QVERIFY(QResource::registerResource(dir.filePath(QStringLiteral("out/update.rcc")),
                                        QStringLiteral("/update")));
    QVERIFY(QFileInfo::exists(QStringLiteral(":/update/installer-config/config.xml")));
    QVERIFY(QFileInfo::exists(QStringLiteral(":/update/config/config-internal.ini")));
    QVERIFY(QResource::unregisterResource(dir.filePath(QStringLiteral("out/update.rcc")),
                                          QStringLiteral("/update")));
}

// As in compileResourceOnly(), neither an output path nor a repository is given. The name of the
// written file comes from the MaintenanceToolName element, and it lands in the current directory.
void tst_BinaryCreator::maintenanceTool()
{
    QTemporaryDir dir;
    BinaryCreatorArgs args
        = validArgs(dir.path(), "    <MaintenanceToolName>uninstall</MaintenanceToolName>\n");
    args.outputPath.clear();
    args.repositoryDirectories.clear();
    args.createMaintenanceTool = true;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.filePath(QStringLiteral("out"))));
    QString message;
    const int result = createBinary(args, message);
    QDir::setCurrent(before);
    QCOMPARE(result, 0);
    const QByteArray written = readAll(dir.filePath(QStringLiteral("out/uninstall")));
    const QByteArray base = readAll(args.baseExecutable);
    // The tool is the base executable plus 48 bytes. Only the first ten bytes and the last 16,
    // written as 32 hex digits, are compared by content.
    QCOMPARE(written.size(), base.size() + 48);
    QCOMPARE(written.left(10), base.left(10));
    QCOMPARE(written.right(16).toHex(), QByteArray("3432021200000000f868d6991c0a63c2"));
}

void tst_BinaryCreator::failureKeepsOldOutput()
{
    QTemporaryDir dir;
    BinaryCreatorArgs args = validArgs(dir.path());
    QVERIFY(writeTree(args.outputPath, "old installer"));
    // The file is well-formed XML but has the wrong root element, so the arguments pass their
    // checks and the failure comes later, when the repository is read.
    QVERIFY(writeTree(args.repositoryDirectories.first() + QStringLiteral("/Updates.xml"), "<Wrong/>"));
    QString message;
    QCOMPARE(createBinary(args, message), 1);
    // The reason goes to the caller, who prints it once.
    QCOMPARE(
        message,
        QStringLiteral("Invalid content in \"%1/Updates.xml\".").arg(args.repositoryDirectories.first()));
    QCOMPARE(readAll(args.outputPath), QByteArray("old installer"));
}

// The arguments are valid, so the only cause of failure is the temporary location. dir has to be
// made before TMPDIR is changed, since it could not be created afterwards.
void tst_BinaryCreator::noTemporaryDirectory()
{
    QTemporaryDir dir;
    const BinaryCreatorArgs args = validArgs(dir.path());
    QVERIFY(writeTree(dir.filePath(QStringLiteral("not-a-directory")), "x"));
    // TMPDIR now names a regular file, and no directory can be created below a file.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("not-a-directory"))));
    QString message;
    const int result = createBinary(args, message);
    // Set back before the checks, since a failing one returns early and the following code would
    // inherit the unusable location.
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
    QCOMPARE(result, 1);
    QVERIFY2(message.startsWith(QLatin1String("Cannot create a temporary directory: ")), qPrintable(message));
    QVERIFY(!QFileInfo::exists(args.outputPath));
    // Only files directly in dir are listed, so config/config.xml does not show up. The two names
    // are exactly what the test itself put there.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList({QStringLiteral("base"), QStringLiteral("not-a-directory")}));
}

// Starts the tests with a QCoreApplication, so no display is needed. The class with Q_OBJECT is
// defined in a source file, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(tst_BinaryCreator)

#include "tst_binarycreator.moc"
