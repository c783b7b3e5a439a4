/*
 * Checks OfflineGenerator step by step without any download, then the complete run of
 * PackageManagerCore as an offline generator in two cases that stop early. The step tests build a
 * generator for an output path, mostly call checkPaths first, and then look at the base executable
 * or configuration it writes into its private work directory. Faults in the input are expected as
 * Ombrix::Error. The run tests replace the shared AdminRightsProvider instance for their duration
 * and observe the core through its signals, its status and the progress labels.
 */
#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "component.h"
#include "errors.h"
#include "installerfixture.h"
#include "offlinegenerator.h"
#include "offlineinstallerbuilder.h"
#include "packagemanagercore.h"
#include "progresscoordinator.h"
#include "testhelpers.h"

#include <QtTest>

using Ombrix::OfflineGenerator;

// The parts of an offline generation that do not need a repository: the argument record handed to
// the installer assembly, the base executable cut from an installer and the trimmed configuration.
class tst_OfflineGenerator : public QObject
{
    Q_OBJECT

private slots:
    void creatorArguments();
    void badOutputPath_data();
    void badOutputPath();
    void baseBinaryIsTheExecutablePart();
    void baseBinaryOfDamagedInstaller();
    void configurationWithoutRepositories();
    void workDirectoryRemoved();
    void roadEndsEarly_data();
    void roadEndsEarly();
};

void tst_OfflineGenerator::creatorArguments()
{
    Ombrix::PackageManagerCore core;
    // Owns the components while the plain pointers in components are handed to the generator.
    // Being declared after core, it is destroyed before the core its components were created with.
    std::vector<std::unique_ptr<Ombrix::Component>> owned;
    QList<Ombrix::Component *> components;
    // The names are deliberately not in alphabetical order and "/cache/one" occurs twice, so that
    // lost order and repeated directories both show up below.
    const QList<QPair<QString, QString>> table {{QStringLiteral("b"), QStringLiteral("/cache/one")},
                                                {QStringLiteral("a"), QStringLiteral("/cache/two")},
                                                {QStringLiteral("c"), QStringLiteral("/cache/one")}};
    for (const auto &entry : table) {
        owned.emplace_back(new Ombrix::Component(&core));
        owned.back()->setValue(QStringLiteral("Name"), entry.first);
        owned.back()->setLocalTempPath(entry.second);
        components.append(owned.back().get());
    }

    OfflineGenerator generator(QStringLiteral("/out/Product_offline"));
    const QStringList repositories = generator.repositoryDirectories(components, QString());
    // Three components yield two directories: "b" and "c" share "/cache/one", which must be listed
    // once, or its packages would be handed over twice.
    QCOMPARE(repositories, (QStringList {QStringLiteral("/cache/one"), QStringLiteral("/cache/two")}));

    const QStringList resources {QStringLiteral("/extra/a.rcc")};
    // No installer is built here; the request is only translated into the arguments that would go
    // to the assembly.
    const OmbrixTools::BinaryCreatorArgs args = OmbrixTools::OfflineInstallerBuilder::creatorArguments(
        generator.installerRequest(repositories, components, resources));
    QCOMPARE(args.outputPath, QStringLiteral("/out/Product_offline"));
    // Configuration and base executable must be the generator's own work files, the same paths
    // that writeConfiguration and writeBaseBinary fill.
    QCOMPARE(args.configFile, generator.configurationPath());
    QCOMPARE(args.baseExecutable, generator.baseBinaryPath());
    // The packages come from the downloaded repositories, so there are no plain package
    // directories.
    QVERIFY(args.packageDirectories.isEmpty());
    QCOMPARE(args.repositoryDirectories, repositories);
    QCOMPARE(args.archiveSuffix, QStringLiteral("7z"));
    QCOMPARE(int(args.compressionLevel), 5);
    QVERIFY(!args.onlineOnly);
    QVERIFY(args.offlineOnly);
    QCOMPARE(args.resourceFiles, resources);
    // The filter names the selected components in the order they were given: b, a, c, not sorted.
    QCOMPARE(args.packageFilter,
             (QStringList {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    QCOMPARE(int(args.filterType), 0);
    QVERIFY(!args.compileResourceOnly);
    QVERIFY(!args.createMaintenanceTool);

    // The work files lie in a private directory, not beside the output.
    QVERIFY(!args.baseExecutable.startsWith(QLatin1String("/out/")));
    QVERIFY(!args.configFile.startsWith(QLatin1String("/out/")));
    // The mask keeps only the read bit for other users of the directory that holds the work files;
    // the result must be empty.
    QCOMPARE(QFileInfo(QFileInfo(args.baseExecutable).path()).permissions() & QFile::ReadOther,
             QFileDevice::Permissions());
}

void tst_OfflineGenerator::badOutputPath_data()
{
    QTest::addColumn<QString>("name"); // below the test's directory

    // With no name the path ends in a slash, so there is nothing the installer file could be
    // called.
    QTest::newRow("no file name") << QString();
    QTest::newRow("a directory") << QStringLiteral("existing");
}

void tst_OfflineGenerator::badOutputPath()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("existing")));
    OfflineGenerator generator(dir.path() + QLatin1Char('/') + name);
    // The exception has to come from checkPaths, before anything has been written.
    QVERIFY_EXCEPTION_THROWN(generator.checkPaths(), Ombrix::Error);

    // Counterpart to the bad rows: a free name in an existing directory passes. An exception here
    // would fail the test.
    OfflineGenerator good(dir.filePath(QStringLiteral("Installer")));
    good.checkPaths();
}

void tst_OfflineGenerator::baseBinaryIsTheExecutablePart()
{
    QTemporaryDir dir;
    // The literal is split after \x7f because a hexadecimal escape takes in all hex digits that
    // follow; the E of ELF would otherwise become part of the number.
    const QByteArray executable = QByteArray("\x7f"
                                             "ELF not really an executable ")
        + QByteArray(70000, 'x');
    const QString base = dir.filePath(QStringLiteral("base"));
    QVERIFY(writeFixture(base, executable));
    const QString installer = dir.filePath(QStringLiteral("installer"));
    QVERIFY(InstallerFixture::make(installer, base, QByteArray("meta resource"), Ombrix::InstallerMarker));
    // Makes sure that the fixture really added something behind the executable; without it the
    // comparison below would also pass for a plain copy of the file.
    QVERIFY(QFileInfo(installer).size() > executable.size());

    OfflineGenerator generator(dir.filePath(QStringLiteral("Offline")));
    generator.checkPaths();
    generator.writeBaseBinary(installer);
    // Byte for byte the file the installer was made from: nothing of the added data remains and
    // nothing of the executable is missing.
    QCOMPARE(readAll(generator.baseBinaryPath()), executable);
    // Cutting the executable must not touch the place of the output, neither under its final name
    // nor under the name with ".new".
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Offline"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("Offline.new"))));
}

void tst_OfflineGenerator::baseBinaryOfDamagedInstaller()
{
    QTemporaryDir dir;
    const QString installer = dir.filePath(QStringLiteral("installer"));
    // 4096 equal bytes contain no marker, so there is no way to tell where the executable part
    // would end.
    QVERIFY(writeFixture(installer, QByteArray(4096, 'x')));
    OfflineGenerator generator(dir.filePath(QStringLiteral("Offline")));
    generator.checkPaths();
    QVERIFY_EXCEPTION_THROWN(generator.writeBaseBinary(installer), Ombrix::Error);
}

void tst_OfflineGenerator::configurationWithoutRepositories()
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config.xml"));
    // Repositories appear both directly and inside a category, so removing just the first kind
    // would leave the second in the copy.
    QVERIFY(writeFixture(
        config,
        InstallerFixture::config("<RemoteRepositories><Repository><Url>http://127.0.0.1:1/repo</Url>"
                                 "</Repository></RemoteRepositories>\n"
                                 "<RepositoryCategories><RemoteRepositories><Displayname>x</Displayname>"
                                 "</RemoteRepositories></RepositoryCategories>\n")));
    OfflineGenerator generator(dir.filePath(QStringLiteral("Offline")));
    generator.checkPaths();
    generator.writeConfiguration(config);
    const QByteArray copy = readAll(generator.configurationPath());
    // Shows that the rest of the configuration survives; an empty file would satisfy the next
    // check too.
    QVERIFY2(copy.contains("<Name>Fixture</Name>"), copy.constData());
    // The shortened word is found in Repository, RemoteRepositories and RepositoryCategories
    // alike, so one search covers all those elements.
    QVERIFY2(!copy.contains("Repositor"), copy.constData());
}

void tst_OfflineGenerator::workDirectoryRemoved()
{
    QString work;
    {
        OfflineGenerator generator(QStringLiteral("/nonexistent/Offline"));
        // A missing parent directory of the output is no error for checkPaths.
        generator.checkPaths();
        work = QFileInfo(generator.baseBinaryPath()).path();
        // Puts a file into the work directory, so that remove() has to delete a directory that is
        // not empty.
        QVERIFY(writeFixture(generator.baseBinaryPath(), "x"));
        QVERIFY(generator.remove());
        QVERIFY(!QFileInfo::exists(work));
        // A second call finds nothing to delete and still reports success, so calling it again
        // does no harm.
        QVERIFY(generator.remove());
    }
    {
        // This time remove() is not called: the destructor has to clean up. The work directory
        // exists as soon as the generator is constructed, even without checkPaths.
        OfflineGenerator generator(QStringLiteral("/nonexistent/Offline"));
        work = QFileInfo(generator.baseBinaryPath()).path();
        QVERIFY(QFileInfo::exists(work));
    }
    QVERIFY(!QFileInfo::exists(work));
}

void tst_OfflineGenerator::roadEndsEarly_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");

    // The test program is no installer: the base executable cannot be cut from it.
    QTest::newRow("executable without payload")
        << false << int(Ombrix::PackageManagerCore::Failure) << QStringLiteral("No marker found");
    QTest::newRow("canceled") << true << int(Ombrix::PackageManagerCore::Canceled) << QString();
}

// The road stops before anything is assembled, ends with its finished signal and the aborted label,
// and leaves no installer behind.
void tst_OfflineGenerator::roadEndsEarly()
{
    QFETCH(bool, cancel);
    QFETCH(int, status);
    QFETCH(QString, error);

    // The run is to happen without administrator rights. The instance is shared, so it is set
    // before the core is created and taken out again at the end of the test.
    auto rights = std::make_unique<Ombrix::InProcessAdminRights>();
    rights->setHasAdminRights(false);
    Ombrix::AdminRightsProvider::setInstance(std::move(rights));
    Ombrix::PackageManagerCore core(Ombrix::InstallerMarker, QList<Ombrix::OperationBlob>(), QString(),
                                    QStringLiteral("socket"), QStringLiteral("key"),
                                    Ombrix::Protocol::Mode::Production, QHash<QString, QString>(), true);
    // The test has no user interface on which a question could be answered.
    core.autoRejectMessageBoxes();
    core.setOfflineGenerator();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("output"));
    core.setValue(QStringLiteral("TargetDir"), target);
    core.setOfflineBinaryName(QStringLiteral("Offline"));
    // run() does not return before the generation has ended, so the cancellation has to come from
    // inside it, through the signal that reports the start.
    if (cancel)
        connect(&core, &Ombrix::PackageManagerCore::offlineGenerationStarted, &core,
                &Ombrix::PackageManagerCore::setCanceled);
    // Both spies must be in place before run(), because they record only signals emitted after
    // their creation.
    QSignalSpy finished(&core, &Ombrix::PackageManagerCore::offlineGenerationFinished);
    QSignalSpy labels(Ombrix::ProgressCoordinator::instance(),
                      &Ombrix::ProgressCoordinator::detailTextChanged);

    QVERIFY(!core.run());
    QCOMPARE(int(core.status()), status);
    QVERIFY2(core.error().contains(error), qPrintable(core.error()));
    // Exactly one finished signal, for a failure as well as for a cancellation; a listener waiting
    // for it would otherwise wait forever or react twice.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!labels.isEmpty());
    // Only the last label counts, since earlier steps may report their own. last() is the latest
    // emission and first() its text argument, including the line break at its start.
    QCOMPARE(labels.last().first().toString(), QStringLiteral("\nOffline generation aborted!"));
    QVERIFY(!QFileInfo::exists(target + QLatin1String("/Offline")));
    Ombrix::AdminRightsProvider::setInstance(nullptr);
}

QTEST_GUILESS_MAIN(tst_OfflineGenerator)

#include "tst_offlinegenerator.moc"
