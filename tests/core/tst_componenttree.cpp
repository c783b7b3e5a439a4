/*
 * Feeds small XML package indexes and installed records to a package manager core and checks the
 * component tree it builds: names and parents, check states, replacements, offered updates,
 * errors, and the install and uninstall calculations. The helpers in the unnamed namespace write
 * the XML and return a core that reads it. A test then adjusts settings or private state, fetches
 * a tree and compares what the core reports. Log messages a test expects are announced before the
 * call that logs them, and QtTest fails the test if one does not arrive. Temporary directories are
 * declared before the core that reads them, so they outlive it.
 */
#include "../repositories/metadatafixtures.h"
#include "component.h"
#include "errors.h"
#include "localpackagehub.h"
#include "metadatajob.h"
#include "minimumprogressoperation.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "repositoryjobs.h"
#include "settings.h"
#include "update.h"

#include <QtTest>

#include <memory>

using namespace Ombrix;

namespace {

// One PackageUpdate element; extra holds further child elements verbatim.
QString package(const QString &name, const QString &extra = QString(), const QString &version = "1.0")
{
    // The arguments go in with one arg() call, which fills all places in a single pass, so a
    // percent sign and digit inside extra is not taken for a placeholder. The fixed release date
    // lies before the default last update date of installed(); tests that depend on dates use
    // released() instead.
    return QString("<PackageUpdate><Name>%1</Name><Version>%2</Version>"
                   "<ReleaseDate>2024-01-01</ReleaseDate>%3</PackageUpdate>")
        .arg(name, version, extra);
}

// Must stay a void function, because QVERIFY expands to a plain return. On failure that return
// leaves this helper alone: the failure is recorded and the calling test goes on.
void writeIndex(const QString &dir, const QStringList &packages)
{
    QFile file(dir + "/Updates.xml");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // With this application name the index is also accepted by a maintenance tool whose record
    // says "App". An index naming another application is refused, as statusTexts() shows.
    file.write("<Updates><ApplicationName>{AnyApplication}</ApplicationName>"
               "<ApplicationVersion>1.0</ApplicationVersion>");
    file.write(packages.join(QString()).toUtf8());
    file.write("</Updates>");
}

// An installer whose only package source is the index in dir.
std::unique_ptr<PackageManagerCore> installerOn(const QString &dir)
{
    // The core comes back configured but not fetched, so a test can still change settings, inject
    // a job or mark a checksum mismatch before it asks for the tree.
    auto core = std::make_unique<PackageManagerCore>();
    core->setInstaller();
    core->settings().setLocalCachePath(dir + "/.cache"); // a cache of its own: the lock is per cache
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    // Clearing first leaves the directory as the sole source, whatever the core set up on its own.
    d->m_packageSources.clear();
    d->m_packageSources.insert(PackageSource(QUrl::fromLocalFile(dir), 0));
    return core;
}

// A package with its own release date.
QString released(const QString &name, const QString &version, const QString &date,
                 const QString &extra = QString())
{
    // Tests choose the date relative to the last update date of the installed record, 2024-03-01
    // by default: 2024-06-01 is later, 2024-02-01 is earlier.
    return QString("<PackageUpdate><Name>%1</Name><Version>%2</Version><ReleaseDate>%3</ReleaseDate>%4"
                   "</PackageUpdate>")
        .arg(name, version, date, extra);
}

// One Package element of the installed record.
QString installed(const QString &name, const QString &version, const QString &lastUpdate = "2024-03-01",
                  const QString &extra = QString())
{
    // The name fills both Name and Title, since %1 occurs twice. The default date is the one that
    // the update tests measure their release dates against.
    return QString("<Package><Name>%1</Name><Title>%1</Title><Version>%2</Version>"
                   "<LastUpdateDate>%3</LastUpdateDate>%4</Package>")
        .arg(name, version, lastUpdate, extra);
}

// A maintenance tool (package manager, or updater) installed in target, whose record holds the given
// packages and whose only package source is the index in indexDir.
std::unique_ptr<PackageManagerCore> maintenanceToolOn(const QString &indexDir, const QString &target,
                                                      const QStringList &record, bool updater = false)
{
    // The function returns a value, so QVERIFY cannot be used here. A record that cannot be
    // written gives a null pointer instead, and the callers check for it before they touch the
    // core.
    QFile file(target + "/components.xml");
    if (!file.open(QIODevice::WriteOnly))
        return nullptr;
    file.write(
        "<Packages><ApplicationName>App</ApplicationName><ApplicationVersion>1.0</ApplicationVersion>");
    file.write(record.join(QString()).toUtf8());
    file.write("</Packages>");
    // Closing flushes the record to disk. The file object lives until the end of the function, and
    // its name is still needed below.
    file.close();

    auto core = std::make_unique<PackageManagerCore>();
    if (updater)
        core->setUpdater();
    else
        core->setPackageManager();
    core->setValue("TargetDir", target);
    core->settings().setLocalCachePath(target + "/.cache");
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    // Points the core at the record just written, so that the installed packages come from this
    // file.
    d->m_localPackageHub->setFileName(file.fileName());
    d->m_packageSources.clear();
    d->m_packageSources.insert(PackageSource(QUrl::fromLocalFile(indexDir), 0));
    return core;
}

// For comparisons where the order of the list is not part of the expectation.
QStringList sortedNames(const QList<Component *> &components)
{
    QStringList result;
    for (Component *component : components)
        result.append(component->name());
    result.sort();
    return result;
}

// Keeps the order of the list, so comparing the result also checks that order, for example the
// install order of dependencies.
QStringList names(const QList<Component *> &components)
{
    QStringList result;
    for (Component *component : components)
        result.append(component->name());
    return result;
}

// Adds a component without any index or record, for tests that need just a few named nodes. The
// pointer is handed to the core with appendRootComponent(), and no test deletes it.
Component *rootComponent(PackageManagerCore &core, const QString &name)
{
    auto *component = new Component(&core);
    component->setValue("Name", name);
    core.appendRootComponent(component);
    return component;
}

// A metadata job that ends at once with the given code and fetches nothing.
class EndingMetadataJob : public MetadataJob
{
public:
    explicit EndingMetadataJob(int code)
        : m_code(code)
    { }

private:
    // Finishes inside the start call, with the code repeated in the text: code 5 gives "The job
    // ended with 5." The test can thus tell that the core passes on the text of this job and not
    // one of its own.
    void doStart() override { emitFinishedWithError(m_code, QString("The job ended with %1.").arg(m_code)); }

    // May also be the code for no error, in which case the job ends through the error call and
    // still counts as a success.
    const int m_code;
};

} // namespace

// QtTest finds the tests through the meta object, so they have to be private slots. It runs them
// in the order of declaration, calls initTestCase() once before the others, and calls a slot
// ending in _data to fill the table for the test of the same name.
class tst_ComponentTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void treeShape();
    void scriptProgress_data();
    void scriptProgress();
    void unresolvedFullSelection();
    void statusTexts();
    void metadataJobResult_data();
    void metadataJobResult();
    void unsafeNamesRefused();
    void checksumMismatchLoadsIndexOnly();
    void repositoryData();
    void defaultCheckState();
    void dependencyMaps();
    void remoteTreeNameClash_data();
    void remoteTreeNameClash();
    void localTreeNameClash_data();
    void localTreeNameClash();
    void installedTreeNames_data();
    void installedTreeNames();
    void droppedRemoteReplacer();
    void droppedAutoTreeNameReplaced();

    void displayVersions_data();
    void displayVersions();
    void autoTreeNames_data();
    void autoTreeNames();
    void replacementsInInstaller();
    void replacementsInPackageManager_data();
    void replacementsInPackageManager();
    void forceUpdate_data();
    void forceUpdate();

    void updaterOffers();
    void updaterWithoutUpdates();
    void updaterEssential_data();
    void updaterEssential();
    void updaterUnstableUnchecked_data();
    void updaterUnstableUnchecked();
    void updaterReplacement();
    void updaterReplacementChain();

    void packageNeedsUpdate_data();
    void packageNeedsUpdate();
    void restoreCheckState();
    void selectUnknownComponent();
    void pendingUnstableMarks();
    void calculation();
    void installWinsOverUninstall();

    void sortedLicenses();

    void operationOrder();
    void operationOrderCycle_data();
    void operationOrderCycle();
};

void tst_ComponentTree::initTestCase()
{
    // QSignalSpy stores signal arguments by their meta type. updaterWithoutUpdates() reads such a
    // list back from a spy, which needs the type to be registered before the spy is made.
    qRegisterMetaType<QList<Component *>>();
}

// The index has no "a.b", so "a.b.c" has to hang below its nearest existing ancestor, "a". "x.y"
// has no ancestor at all and becomes a root under its full name.
void tst_ComponentTree::treeShape()
{
    QTemporaryDir dir;
    writeIndex(dir.path(), {package("a"), package("a.b.c"), package("x.y")});
    auto core = installerOn(dir.path());
    // The spy has to exist before the fetch, since it records nothing that was emitted earlier.
    QSignalSpy finished(core.get(), &PackageManagerCore::finishAllComponentsReset);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->status(), PackageManagerCore::Success);
    QCOMPARE(finished.count(), 1);

    QStringList roots = names(core->components(PackageManagerCore::Root));
    // Sorted because the test does not depend on the order in which roots are listed.
    roots.sort();
    QCOMPARE(roots, QStringList({"a", "x.y"}));
    Component *deep = core->componentByName("a.b.c");
    QVERIFY(deep);
    QCOMPARE(deep->parentComponent(), core->componentByName("a"));
}

// Each row lists the percentage after every component. With three components the steps are 33.3,
// 66.7 and 100, so the row expects 67 in the middle, where cutting off the fraction would give 66.
void tst_ComponentTree::scriptProgress_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("four") << 4 << QList<int>({25, 50, 75, 100});
    QTest::newRow("three") << 3 << QList<int>({33, 67, 100});
}

// The components have no script value, yet each of them still has to advance the progress by one
// step.
void tst_ComponentTree::scriptProgress()
{
    QFETCH(int, count);
    QFETCH(QList<int>, progress);
    PackageManagerCore core;
    QList<Component *> components;
    for (int i = 0; i < count; ++i)
        components.append(rootComponent(core, QString("c%1").arg(i)));
    QSignalSpy spy(&core, &PackageManagerCore::metaJobProgress);
    QVERIFY(core.loadComponentScripts(components));
    QList<int> seen;
    // The first argument of the signal is the percentage. Collecting all of them checks the number
    // of signals together with their values.
    for (const QVariantList &args : qAsConst(spy))
        seen.append(args.at(0).toInt());
    QCOMPARE(seen, progress);
}

// One unresolved dependency fails the whole tree when unstable components are not allowed,
// although "b" has no problem of its own. The missing name must appear in both the critical
// message and the error text.
void tst_ComponentTree::unresolvedFullSelection()
{
    QTemporaryDir dir;
    writeIndex(dir.path(), {package("a", "<Dependencies>missing</Dependencies>"), package("b")});
    auto core = installerOn(dir.path());
    core->settings().setAllowUnstableComponents(false);
    QSignalSpy recalculated(core.get(), &PackageManagerCore::componentsRecalculated);
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("missing"));
    QVERIFY(!core->fetchRemotePackagesTree());
    QCOMPARE(core->status(), PackageManagerCore::Failure);
    QVERIFY2(core->error().contains("missing"), qPrintable(core->error()));
    // The failure has to come before the recalculation is announced, so that no listener takes the
    // broken tree for a finished one.
    QCOMPARE(recalculated.count(), 0);
}

// Each block makes a core of its own, so the status and error of one case cannot leak into the
// next.
void tst_ComponentTree::statusTexts()
{
    {
        PackageManagerCore core;
        core.setUninstaller();
        QVERIFY(!core.fetchRemotePackagesTree());
        QCOMPARE(core.status(), PackageManagerCore::Failure);
        QCOMPARE(core.error(), QString("Application running in Uninstaller mode."));
    }
    {
        // The local tree is built from an installed record, which a core in installer mode does
        // not offer, so the request is refused because of the mode.
        PackageManagerCore core;
        core.setInstaller();
        QVERIFY(!core.fetchLocalPackagesTree());
        QCOMPARE(core.error(), QString("Application not running in Package Manager mode."));
    }
    {
        // A package manager must read its record; an installer has none to read.
        QTemporaryDir target;
        // The unclosed Package element makes the record malformed XML. The same directory serves
        // as package source and has no index either, so the text checked below also shows that the
        // unreadable record is what gets reported.
        auto core = maintenanceToolOn(target.path(), target.path(), {"<Package>"});
        QVERIFY(core);
        QVERIFY(!core->fetchRemotePackagesTree());
        QCOMPARE(core->status(), PackageManagerCore::Failure);
        QCOMPARE(core->error(),
                 QString("Failure to read packages from %1.")
                     .arg(QDir::toNativeSeparators(target.filePath("components.xml"))));
    }
    {
        QTemporaryDir empty;
        // A source is configured here, but its directory has no Updates.xml. The next block
        // differs in that no source is left at all.
        auto core = installerOn(empty.path());
        QVERIFY(!core->fetchRemotePackagesTree());
        QCOMPARE(core->status(), PackageManagerCore::Failure);
        QVERIFY2(core->error().startsWith("Cannot retrieve remote tree"), qPrintable(core->error()));
    }
    {
        // Nothing to read at all: the reason says so, it is never empty.
        QTemporaryDir dir;
        auto core = installerOn(dir.path());
        PackageManagerCorePrivate::get(core.get())->m_packageSources.clear();
        QVERIFY(!core->fetchRemotePackagesTree());
        QCOMPARE(core->error(),
                 QString("Cannot retrieve remote tree because no repository could be read: none "
                         "is configured, or none was fetched (see the warnings above)."));
    }
    {
        QTemporaryDir dir;
        // Written by hand because writeIndex() uses an application name that matches every record
        // here. "Other" in the index against "App" in the record must stop the fetch, even though
        // package "a" itself would fit.
        QVERIFY(Fixtures::writeFile(dir.filePath("Updates.xml"),
                                    "<Updates><ApplicationName>Other</ApplicationName><ApplicationVersion>1"
                                    "</ApplicationVersion>"
                                        + released("a", "1.0", "2024-01-01").toUtf8() + "</Updates>"));
        auto core = maintenanceToolOn(dir.path(), dir.path(), {installed("a", "1.0")});
        QVERIFY(core);
        QVERIFY(!core->fetchRemotePackagesTree());
        QCOMPARE(core->error(),
                 QString("Cannot retrieve remote tree because the repositories serve \"Other\", "
                         "not \"App\"."));
    }
}

// Checks the full way of a repository: index and metadata archives are fetched, scripts are run,
// and each component knows its source and its credentials.
void tst_ComponentTree::repositoryData()
{
    // A repository with a password, fetched through the metadata job into the cache.
    QTemporaryDir dir;
    const QString repository = dir.filePath("repo");
    QByteArray packages;
    for (const QString &name : QStringList {"one", "two"}) {
        // The archive name starts with the package version, and the archive lies in a directory
        // named after the package, so package "one" has one/1.0meta.7z.
        const QString archive = repository + "/" + name + "/1.0meta.7z";
        // The setValue() call stands outside the Component() function, so it takes effect as soon
        // as the script is evaluated. The value it leaves behind is the evidence, read further
        // down, that the script came out of the archive and ran.
        const QByteArray script = "installer.setValue(\"" + name.toUtf8()
            + "ScriptRan\", \"yes\");\n"
              "function Component() {}\n";
        QVERIFY(Fixtures::write7z(archive, {{name + "/installscript.qs", script, {}, false}}));
        // The checksum is taken from the archive on disk, so the archive has to be written before
        // its index entry. A wrong checksum would make the component unstable and keep its script
        // from loading.
        packages += "<PackageUpdate><Name>" + name.toUtf8()
            + "</Name><Version>1.0</Version>"
              "<ReleaseDate>2024-01-01</ReleaseDate><Script>installscript.qs</Script>"
              "<DownloadableArchives>data.7z</DownloadableArchives><SHA1>"
            + Fixtures::sha1(Fixtures::readFile(archive)) + "</SHA1></PackageUpdate>";
    }
    QVERIFY(Fixtures::writeFile(repository + "/Updates.xml", Fixtures::updatesXml(packages)));

    PackageManagerCore core;
    core.setInstaller();
    Repository source(QUrl::fromLocalFile(repository), true);
    source.setUsername("user");
    source.setPassword("secret");
    // The repository is set through the settings and not as a package source, because only this
    // way do the credentials and the download take part.
    core.settings().setDefaultRepositories({source});
    core.settings().setLocalCachePath(dir.filePath("cache"));
    QVERIFY2(core.fetchRemotePackagesTree(), qPrintable(core.error()));

    for (const QString &name : QStringList {"one", "two"}) {
        Component *component = core.componentByName(name);
        QVERIFY(component);
        // The files were read from the cache, but the component has to name the repository they
        // came from.
        QCOMPARE(component->repositoryUrl(), QUrl::fromLocalFile(repository));
        // The index says "data.7z"; the component puts its version in front, which gives
        // "1.0data.7z".
        QCOMPARE(component->downloadableArchives(), QStringList({"1.0data.7z"}));
        // The credentials are asked from the core by component name.
        QCOMPARE(core.downloadCredentials(name), qMakePair(QString("user"), QString("secret")));
        // Scripts read component values: the password is not one of them.
        QVERIFY(component->value("password").isEmpty());
        QCOMPARE(core.value(name + "ScriptRan"), QString("yes"));
    }
}

// An ignorable result counts as fetched, just like no error. A failed download and a cancellation
// both stop the tree.
void tst_ComponentTree::metadataJobResult_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("fetched");
    QTest::newRow("none") << int(Job::NoError) << true;
    QTest::newRow("ignorable") << int(Ignorable) << true;
    QTest::newRow("download failed") << int(DownloadFailed) << false;
    QTest::newRow("canceled") << int(Job::Canceled) << false;
}

// Replaces the real metadata job by one that ends at once, so the result code is the one thing
// that differs between the rows.
void tst_ComponentTree::metadataJobResult()
{
    QFETCH(int, code);
    QFETCH(bool, fetched);
    QTemporaryDir dir;
    writeIndex(dir.path(), {package("a")});
    auto core = installerOn(dir.path());
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->m_metadataJob = std::make_unique<EndingMetadataJob>(code);
    // The unique_ptr owns the job. If the job also deleted itself on finishing, it would be
    // destroyed twice.
    d->m_metadataJob->setAutoDelete(false);
    d->m_metadataJob->setPackageManagerCore(core.get());

    // The job fetches nothing, so in the good rows package "a" comes from the source that
    // installerOn() inserted.
    QCOMPARE(core->fetchRemotePackagesTree(), fetched);
    if (fetched) {
        QCOMPARE(core->status(), PackageManagerCore::Success);
        QVERIFY(core->componentByName("a"));
    } else {
        QCOMPARE(core->status(), PackageManagerCore::Failure);
        QCOMPARE(core->error(), QString("The job ended with %1.").arg(code));
        // A failed job must leave no component behind, not even those the configured source could
        // have supplied.
        QVERIFY(core->components(PackageManagerCore::All).isEmpty());
    }
}

// Names and archive names from an index end up in paths. A component called ".." and one with an
// archive that climbs out of its directory are both left out with a warning, while the fetch
// itself succeeds with the rest.
void tst_ComponentTree::unsafeNamesRefused()
{
    PackageManagerCore core;
    core.setInstaller();
    const PackageSource source(QUrl("file:///srv/repo"), 0);
    ZelUpdater::UpdateInfo good;
    good.data = {{"Name", "ok"}, {"Version", "1.0"}};
    ZelUpdater::UpdateInfo badName;
    badName.data = {{"Name", ".."}, {"Version", "1.0"}};
    ZelUpdater::UpdateInfo badArchive;
    // The first archive in the list is fine. One bad entry is enough to refuse the whole
    // component, and the warning has to name that entry.
    badArchive.data = {{"Name", "arch"}, {"Version", "1.0"}, {"DownloadableArchives", "a.7z, ../b.7z"}};
    // The updates are locals passed by address, so they have to stay alive during the call below.
    ZelUpdater::Update u1(source, good), u2(source, badName), u3(source, badArchive);

    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Ignoring component .. of repository file:///srv/repo"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Ignoring component arch of repository .*\\.\\./b\\.7z"));
    QVERIFY(core.fetchAllPackages({&u1, &u2, &u3}, {}));
    QCOMPARE(names(core.components(PackageManagerCore::All)), QStringList({"ok"}));
}

// Both settings for unstable components have to give the same result here: "bad" stays in the
// tree, marked unstable and unchecked, and "good" is not affected.
void tst_ComponentTree::checksumMismatchLoadsIndexOnly()
{
    // The index names a script that does not exist: loading it would fail the whole tree.
    QTemporaryDir dir;
    writeIndex(dir.path(), {package("bad", "<Script>installscript.qs</Script>"), package("good")});
    for (bool allowUnstable : {false, true}) {
        auto core = installerOn(dir.path());
        core->settings().setAllowUnstableComponents(allowUnstable);
        // The mismatch is entered by hand, in place of an archive with a wrong checksum. It has to
        // be there before the fetch, which looks at the list while it builds the tree.
        PackageManagerCorePrivate::get(core.get())->m_componentsWithMismatchedChecksum.append("bad");
        QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
        Component *bad = core->componentByName("bad");
        QVERIFY(bad);
        QVERIFY(bad->isUnstable());
        QCOMPARE(bad->checkState(), Qt::Unchecked);
        QVERIFY(!core->componentByName("good")->isUnstable());
    }
}

// The same index gives opposite results in the two modes: the installer checks "d", the default,
// and the maintenance tool checks "plain", the installed one.
void tst_ComponentTree::defaultCheckState()
{
    QTemporaryDir repository;
    writeIndex(repository.path(), {package("d", "<Default>true</Default>"), package("plain")});
    auto installer = installerOn(repository.path());
    QVERIFY2(installer->fetchRemotePackagesTree(), qPrintable(installer->error()));
    QCOMPARE(installer->componentByName("d")->checkState(), Qt::Checked);
    QCOMPARE(installer->componentByName("plain")->checkState(), Qt::Unchecked);

    // A maintenance tool checks what is installed, not what is a default.
    QTemporaryDir target;
    auto tool = maintenanceToolOn(repository.path(), target.path(), {installed("plain", "1.0")});
    QVERIFY(tool);
    QVERIFY2(tool->fetchRemotePackagesTree(), qPrintable(tool->error()));
    QCOMPARE(tool->componentByName("d")->checkState(), Qt::Unchecked);
    QCOMPARE(tool->componentByName("plain")->checkState(), Qt::Checked);
}

// The hashes run from a dependency name to the components that name it, the reverse of what is set
// on a component. Each setValue() call has to take out the old entries of that component before it
// adds the new ones.
void tst_ComponentTree::dependencyMaps()
{
    PackageManagerCore core;
    core.setInstaller();
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    Component *a = rootComponent(core, "a");
    Component *c = rootComponent(core, "c");
    Component *e = rootComponent(core, "e");
    c->setValue("AutoDependOn", "a, b");
    e->setValue("AutoDependOn", "b,a");
    // Both components name "a", in different positions and with different spacing, and are listed
    // in the order in which they were set.
    QCOMPARE(d->m_autoDependencyComponentHash.value("a"), QStringList({"c", "e"}));
    c->setValue("AutoDependOn", "b");
    QCOMPARE(d->m_autoDependencyComponentHash.value("a"), QStringList({"e"}));
    // "c" was ahead of "e" before. Setting its value again removes it and appends it, so it now
    // comes last.
    QCOMPARE(d->m_autoDependencyComponentHash.value("b"), QStringList({"e", "c"}));
    e->setValue("AutoDependOn", "b");
    // "e" was the last component under "a". The key has to go with it, not stay behind with an
    // empty list.
    QVERIFY(!d->m_autoDependencyComponentHash.contains("a"));
    // Four pieces come out of this value: "x", "y", a second "x" and an empty one. The repeated
    // and the empty piece must not add anything, so two keys remain and "x" lists "c" once.
    c->setValue("LocalDependencies", "x, y,x,");
    QCOMPARE(d->m_localDependencyComponentHash.keys().size(), 2);
    QCOMPARE(d->m_localDependencyComponentHash.value("x"), QStringList({"c"}));

    // The calculators of the next tree no longer see the cleared entries.
    c->setValue("AutoDependOn", "a");
    // Checking "a" is enough to bring in "c", which was just made to depend on it automatically.
    // "e" names "b" by now and stays out.
    a->setCheckState(Qt::Checked);
    QVERIFY(core.calculateComponentsToInstall());
    QCOMPARE(names(core.orderedComponentsToInstall()), QStringList({"a", "c"}));
    // The value of "c" still says "a" afterwards, but the hash is empty. The second calculation
    // therefore shows that the hash, not the component value, decides about automatic
    // dependencies.
    d->cleanUpComponentEnvironment();
    QVERIFY(d->m_autoDependencyComponentHash.isEmpty());
    QVERIFY(core.calculateComponentsToInstall());
    QCOMPARE(names(core.orderedComponentsToInstall()), QStringList({"a"}));
}

void tst_ComponentTree::remoteTreeNameClash_data()
{
    QTest::addColumn<bool>("allowUnstable");
    QTest::newRow("unstable allowed") << true;
    QTest::newRow("unstable refused") << false;
}

// Package "p" asks for the tree name "x", which is the real name of another package. The real name
// wins, and "p" either falls back to its own name as an unstable component or is left out. The
// fetch succeeds in both cases.
void tst_ComponentTree::remoteTreeNameClash()
{
    QFETCH(bool, allowUnstable);
    QTemporaryDir repository;
    writeIndex(repository.path(), {package("p", "<TreeName>x</TreeName>"), package("x")});
    auto core = installerOn(repository.path());
    core->settings().setAllowUnstableComponents(allowUnstable);
    QSignalSpy unstable(core.get(), &PackageManagerCore::unstableComponentFound);
    QTest::ignoreMessage(QtCriticalMsg,
                         "Cannot register component \"p\" with name \"x\" ! Component with "
                         "identifier \"x\" already exists.");
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));

    QCOMPARE(core->componentByName("x")->treeName(), QString("x"));
    Component *p = core->componentByName("p");
    if (!allowUnstable) {
        // Leaving out "p" is the whole effect when unstable components are refused, so nothing
        // more can be checked on it.
        QVERIFY(!p);
        return;
    }
    QVERIFY(p);
    QCOMPARE(p->treeName(), QString("p"));
    // The refused tree name is cleared as well, so that the value agrees with the name under which
    // the component is now registered.
    QCOMPARE(p->value("TreeName"), QString());
    QVERIFY(p->isUnstable());
    QCOMPARE(unstable.count(), 1);
    QCOMPARE(unstable.first().at(0).toString(), QString("InvalidTreeName"));
}

void tst_ComponentTree::localTreeNameClash_data()
{
    // The two rows are the same as for the remote tree, and so are the columns the test fetches.
    remoteTreeNameClash_data();
}

// Two installed packages want the tree name "t". The first in the record, "b", gets it, and "c" is
// the one that gives way. The directory has no index, which does not matter because the local tree
// is read from the record.
void tst_ComponentTree::localTreeNameClash()
{
    QFETCH(bool, allowUnstable);
    QTemporaryDir target;
    const QString treeName = "<TreeName moveChildren=\"false\">t</TreeName><Checkable>true</Checkable>";
    auto core = maintenanceToolOn(target.path(), target.path(),
                                  {installed("b", "1.0", "2024-03-01", treeName),
                                   installed("c", "1.0", "2024-03-01", treeName), installed("plain", "1.0")});
    QVERIFY(core);
    core->settings().setAllowUnstableComponents(allowUnstable);
    QTest::ignoreMessage(QtCriticalMsg,
                         "Cannot register component \"c\" with name \"t\" ! Component with "
                         "identifier \"t\" already exists.");
    QVERIFY2(core->fetchLocalPackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->status(), PackageManagerCore::Success);

    QCOMPARE(core->componentByName("b")->treeName(), QString("t"));
    Component *c = core->componentByName("c");
    if (!allowUnstable) {
        QVERIFY(!c);
        // "c" is missing from the tree, but the other installed components have to be there as
        // before.
        QCOMPARE(sortedNames(core->components(PackageManagerCore::AllNoReplacements)),
                 QStringList({"b", "plain"}));
        return;
    }
    QVERIFY(c);
    QCOMPARE(c->treeName(), QString("c"));
    QVERIFY(c->isUnstable());
    // An installed component keeps its check state: unchecking it would remove it.
    QCOMPARE(c->checkState(), Qt::Checked);
}

// Components are matched by tree name. If the installed "p" has the same one as the remote "p",
// the remote component takes its place with version 2.0. If they differ, the installed one stays
// with version 1.0 and the remote one is dropped.
void tst_ComponentTree::installedTreeNames_data()
{
    QTest::addColumn<QString>("installedTreeName");
    // The tree name that the one remaining "p" has to report. Without a TreeName element this is
    // the package name itself.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("version"); // 2.0: the remote component, 1.0: the installed one
    QTest::newRow("same tree name") << "t1"
                                    << "t1"
                                    << "2.0";
    QTest::newRow("other tree name") << "t2"
                                     << "t2"
                                     << "1.0";
    QTest::newRow("no installed tree name") << ""
                                            << "p"
                                            << "1.0";
}

// The index entry for "new" has no tree name, so it would be registered as "new", while the
// installed one is registered as "t". The two do not match, and the installed one stays.
void tst_ComponentTree::droppedRemoteReplacer()
{
    // The installed "new" keeps its tree name, so the remote "new" gives way, and its "Replaces" with it.
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(), {package("new", "<Replaces>old</Replaces>", "2.0"), package("old")});
    auto core = maintenanceToolOn(repository.path(), target.path(),
                                  {installed("new", "1.0", "2024-03-01", "<TreeName>t</TreeName>")});
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(sortedNames(core->components(PackageManagerCore::All)), QStringList({"new", "old"}));
    QCOMPARE(core->componentByName("new")->treeName(), QString("t"));
    // "old" would be listed here if the replacement declared by the dropped entry still counted.
    QVERIFY(core->components(PackageManagerCore::Replacements).isEmpty());
}

// Whatever the tree names are, one single "p" may remain, as two components with the same name
// would make lookups by name ambiguous.
void tst_ComponentTree::installedTreeNames()
{
    QFETCH(QString, installedTreeName);
    QFETCH(QString, key);
    QFETCH(QString, version);
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(), {package("p", "<TreeName>t1</TreeName>", "2.0")});
    const QString extra
        = installedTreeName.isEmpty() ? QString() : "<TreeName>" + installedTreeName + "</TreeName>";
    auto core
        = maintenanceToolOn(repository.path(), target.path(), {installed("p", "1.0", "2024-03-01", extra)});
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));

    const QList<Component *> all = core->components(PackageManagerCore::AllNoReplacements);
    QCOMPARE(names(all), QStringList({"p"}));
    QCOMPARE(all.first()->treeName(), key);
    QCOMPARE(all.first()->value("Version"), version);
    // The flag has to be set even when the remote component stands in the tree, since the package
    // it took over is on disk.
    QVERIFY(all.first()->isInstalled());
}

void tst_ComponentTree::droppedAutoTreeNameReplaced()
{
    // "a.b" cannot take the automatic tree name "x.b" and is left out, while "new" still replaces it.
    QTemporaryDir repository;
    QTemporaryDir target;
    // "a" moves to "x" together with its children, so "a.b" would turn into "x.b". A package of
    // that name is in the same index and keeps it.
    writeIndex(repository.path(),
               {package("a", "<TreeName moveChildren=\"true\">x</TreeName>"), package("a.b"), package("x.b"),
                package("new", "<Replaces>a.b</Replaces>")});
    auto core = maintenanceToolOn(repository.path(), target.path(), {installed("base", "1.0")});
    QVERIFY(core);
    // With unstable components refused, a name clash removes the component. If they were allowed,
    // it would stay in the tree under another name.
    core->settings().setAllowUnstableComponents(false);
    QTest::ignoreMessage(QtCriticalMsg,
                         "Cannot register component \"a.b\" with automatic tree name \"x.b\" ! "
                         "Component with identifier \"x.b\" already exists.");
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(sortedNames(core->components(PackageManagerCore::AllNoReplacements)),
             QStringList({"a", "base", "new", "x.b"}));
    core->selectComponent("new");
    QVERIFY(core->recalculateAllComponents());
    // The declared replacement now points to a component that is not in the tree. The calculation
    // has to cope with that and install "new" alone.
    QCOMPARE(names(core->orderedComponentsToInstall()), QStringList({"new"}));
}

// Covers a version of its own, one taken over from another component, and the two cases where
// following the references leads nowhere.
void tst_ComponentTree::displayVersions_data()
{
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<QString>("expected");
    // Writes a plain version next to the reference. The rows show that this version is not used as
    // a fallback when the reference cannot be resolved.
    const auto inherits = [](const QString &name, const QString &from, const QString &version) {
        return QString("<PackageUpdate><Name>%1</Name><Version inheritVersionFrom=\"%2\">%3</Version>"
                       "<ReleaseDate>2024-01-01</ReleaseDate></PackageUpdate>")
            .arg(name, from, version);
    };
    QTest::newRow("own") << QStringList({package("a", QString(), "2.5")}) << "2.5";
    // Two steps are followed: "a" refers to "b", "b" refers to "c", and "c" has the version 3.1
    // that "a" must show.
    QTest::newRow("chain") << QStringList(
        {inherits("a", "b", "1"), inherits("b", "c", "2"), package("c", QString(), "3.1")})
                           << "3.1";
    // "a" and "b" refer to each other, so following them without a stop would not end. The result
    // is the text "Invalid", as for a reference to an unknown component.
    QTest::newRow("cycle") << QStringList({inherits("a", "b", "1"), inherits("b", "a", "2")}) << "Invalid";
    QTest::newRow("missing") << QStringList({inherits("a", "nothere", "1")}) << "Invalid";
}

void tst_ComponentTree::displayVersions()
{
    QFETCH(QStringList, packages);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    writeIndex(dir.path(), packages);
    auto core = installerOn(dir.path());
    // A version that cannot be resolved is no reason to fail the tree, so the fetch must succeed
    // in every row.
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->componentByName("a")->value("RemoteDisplayVersion"), expected);
}

void tst_ComponentTree::autoTreeNames_data()
{
    QTest::addColumn<QString>("moveChildren");
    QTest::addColumn<QStringList>("expectedKeys"); // name=treeName() of a.b, a.c, a.a, p.q.r, p.qr
    // Only the leading part of a name is exchanged, at a dot: "a.a" becomes "x.a" and not "x.x",
    // and "p.q.r" becomes "z.r" because "p.q" moved to "z". "p.qr" begins with the same letters as
    // "p.q" but is no child of it.
    QTest::newRow("moved") << "true"
                           << QStringList({"a.b=x.b", "a.c=x.c", "a.a=x.a", "p.q.r=z.r", "p.qr=p.qr"});
    QTest::newRow("kept") << "false"
                          << QStringList({"a.b=a.b", "a.c=a.c", "a.a=a.a", "p.q.r=p.q.r", "p.qr=p.qr"});
}

// Components are looked up by their package names throughout, which do not change. What moves is
// the tree name, and with it the parent.
void tst_ComponentTree::autoTreeNames()
{
    QFETCH(QString, moveChildren);
    QFETCH(QStringList, expectedKeys);
    QTemporaryDir dir;
    const QString moving = QString("<TreeName moveChildren=\"%1\">%2</TreeName>");
    writeIndex(dir.path(),
               {package("a", moving.arg(moveChildren, "x")), package("a.b"), package("a.c"), package("a.a"),
                package("p.q", moving.arg(moveChildren, "z")), package("p.q.r"), package("p.qr")});
    auto core = installerOn(dir.path());
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QStringList keys;
    for (const QString &name : QStringList {"a.b", "a.c", "a.a", "p.q.r", "p.qr"})
        keys.append(name + "=" + core->componentByName(name)->treeName());
    QCOMPARE(keys, expectedKeys);
    if (moveChildren == "true") {
        QCOMPARE(core->componentByName("a.b")->parentComponent(), core->componentByName("a"));
        // p.qr is not below p.q: it keeps its own name.
        QCOMPARE(core->componentByName("p.q.r")->parentComponent(), core->componentByName("p.q"));
    } else {
        // "a" itself is registered as "x" in this row too. Its child keeps the name "a.b", finds
        // no "a" above it and becomes a root.
        QVERIFY(!core->componentByName("a.b")->parentComponent());
    }
}

// In an installer the replaced package leaves the tree at once. It is not forgotten, though: it is
// kept in a list of its own and is still reported as a replacement.
void tst_ComponentTree::replacementsInInstaller()
{
    QTemporaryDir dir;
    // "gone" is not in the index. It has to be passed over silently, and the space after the comma
    // must not become part of a name.
    writeIndex(dir.path(), {package("new", "<Replaces>old, gone</Replaces>"), package("old")});
    auto core = installerOn(dir.path());
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(names(core->components(PackageManagerCore::AllNoReplacements)), QStringList({"new"}));
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    QCOMPARE(names(d->m_deletedReplacedComponents), QStringList({"old"}));
    QCOMPARE(names(core->components(PackageManagerCore::Replacements)), QStringList({"old"}));
    QCOMPARE(d->componentReplaces().value("new"), QStringList({"old"}));
}

// The replaced package leaves the tree in just one of the four cases: the replacing one is
// installed and the replaced one is not. In the others "old" is either still on disk or may still
// be chosen.
void tst_ComponentTree::replacementsInPackageManager_data()
{
    QTest::addColumn<bool>("newInstalled");
    QTest::addColumn<bool>("oldInstalled");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QStringList>("deleted");
    QTest::newRow("replacing installed")
        << true << false << QStringList({"base", "new"}) << QStringList({"old"});
    QTest::newRow("neither installed")
        << false << false << QStringList({"base", "new", "old"}) << QStringList();
    QTest::newRow("replaced installed")
        << false << true << QStringList({"base", "new", "old"}) << QStringList();
    QTest::newRow("both installed") << true << true << QStringList({"base", "new", "old"}) << QStringList();
}

// The package "base" is in the record but not in the index, so it appears in the tree of every
// row.
void tst_ComponentTree::replacementsInPackageManager()
{
    QFETCH(bool, newInstalled);
    QFETCH(bool, oldInstalled);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, deleted);
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(), {package("new", "<Replaces>old</Replaces>", "2.0"), package("old")});
    QStringList record = {installed("base", "1.0")};
    if (newInstalled)
        record.append(installed("new", "2.0"));
    if (oldInstalled)
        record.append(installed("old", "1.0"));
    auto core = maintenanceToolOn(repository.path(), target.path(), record);
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->status(), PackageManagerCore::Success);

    QCOMPARE(sortedNames(core->components(PackageManagerCore::AllNoReplacements)), tree);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    QCOMPARE(names(d->m_deletedReplacedComponents), deleted);
    // The replacement tables are filled in the same way in all four rows. Whether "old" still
    // stands in the tree makes no difference to them.
    QCOMPARE(names(core->components(PackageManagerCore::Replacements)), QStringList({"old"}));
    QCOMPARE(d->componentReplaces().value("new"), QStringList({"old"}));
    QCOMPARE(d->componentsToReplace().value("old").first, core->componentByName("new"));
}

// For an installed package an update is forced if the version is newer and the release date is
// later than the last update. For a package that is not installed, Essential is enough by itself,
// while ForcedUpdate has no effect.
void tst_ComponentTree::forceUpdate_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("remoteVersion");
    QTest::addColumn<QString>("releaseDate");
    QTest::addColumn<bool>("isInstalled"); // version 1.0, last updated 2024-03-01
    QTest::addColumn<bool>("forced");
    const QString essential = "<Essential>true</Essential>";
    const QString forcedUpdate = "<ForcedUpdate>true</ForcedUpdate>";
    QTest::newRow("essential, newer, later") << essential << "2.0"
                                             << "2024-06-01" << true << true;
    // The value is compared without regard to case.
    QTest::newRow("essential in capitals") << "<Essential>TRUE</Essential>"
                                           << "2.0"
                                           << "2024-06-01" << true << true;
    // The release date equals the last update date and so is not later. This is stricter than what
    // the updater offers: updaterOffers() expects a newer version released on the same day to be
    // in the list.
    QTest::newRow("essential, newer, same day") << essential << "2.0"
                                                << "2024-03-01" << true << false;
    QTest::newRow("essential, same version") << essential << "1.0"
                                             << "2024-06-01" << true << false;
    // Version and date play no part here, as there is no installed package to compare with.
    QTest::newRow("essential, not installed") << essential << "1.0"
                                              << "2024-06-01" << false << true;
    QTest::newRow("forced update, newer, later") << forcedUpdate << "2.0"
                                                 << "2024-06-01" << true << true;
    QTest::newRow("forced update, not installed") << forcedUpdate << "2.0"
                                                  << "2024-06-01" << false << false;
    QTest::newRow("plain, newer, later") << QString() << "2.0"
                                         << "2024-06-01" << true << false;
}

// A package manager must not go on while an important update waits, so the fetch returns false
// with a status of its own instead of a failure.
void tst_ComponentTree::forceUpdate()
{
    QFETCH(QString, extra);
    QFETCH(QString, remoteVersion);
    QFETCH(QString, releaseDate);
    QFETCH(bool, isInstalled);
    QFETCH(bool, forced);
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(), {released("p", remoteVersion, releaseDate, extra), package("base")});
    QStringList record = {installed("base", "1.0")};
    if (isInstalled)
        record.append(installed("p", "1.0"));
    auto core = maintenanceToolOn(repository.path(), target.path(), record);
    QVERIFY(core);
    QSignalSpy recalculated(core.get(), &PackageManagerCore::componentsRecalculated);

    QCOMPARE(core->fetchRemotePackagesTree(), !forced);
    if (forced) {
        QCOMPARE(core->status(), PackageManagerCore::ForceUpdate);
        QCOMPARE(core->error(),
                 QString("There is an important update available, please run the updater first."));
        // No recalculation is announced in the forced case, as the user is sent to the updater
        // first.
        QCOMPARE(recalculated.count(), 0);
    } else {
        QCOMPARE(core->status(), PackageManagerCore::Success);
        QCOMPARE(recalculated.count(), 1);
    }
    // The tree stands either way, with the versions the views show.
    QCOMPARE(core->componentByName("p")->value("RemoteDisplayVersion"), remoteVersion);
}

// In updater mode the offered updates are the roots, and everything else that is known goes to the
// dependencies, whether installed or not.
void tst_ComponentTree::updaterOffers()
{
    QTemporaryDir repository;
    QTemporaryDir target;
    // Three of the six are offered. "newer" and "sameday" have version 2.0 and a date not before
    // 2024-03-01. "sha" keeps version 1.0 but its content checksum changed from aaa to bbb. "same"
    // changes nothing, "older" was released before the last update, and "fresh" is not installed.
    writeIndex(repository.path(),
               {released("newer", "2.0", "2024-06-01"), released("same", "1.0", "2024-06-01"),
                released("sameday", "2.0", "2024-03-01"), released("older", "2.0", "2024-02-01"),
                released("sha", "1.0", "2024-06-01",
                         "<ContentSha1>bbb</ContentSha1><SortingPriority>5</SortingPriority>"),
                released("fresh", "1.0", "2024-06-01")});
    // "localonly" is in the record but not in the index. It cannot be updated but has to be known,
    // because updates may depend on it.
    auto core = maintenanceToolOn(repository.path(), target.path(),
                                  {installed("newer", "1.0"), installed("same", "1.0"),
                                   installed("sameday", "1.0"), installed("older", "1.0"),
                                   installed("sha", "1.0", "2024-03-01", "<ContentSha1>aaa</ContentSha1>"),
                                   installed("localonly", "1.0")},
                                  true);
    QVERIFY(core);
    QSignalSpy finished(core.get(), &PackageManagerCore::finishUpdaterComponentsReset);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->status(), PackageManagerCore::Success);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!core->foundEssentialUpdate());

    const QList<Component *> updates = core->components(PackageManagerCore::Root);
    QCOMPARE(sortedNames(updates), QStringList({"newer", "sameday", "sha"}));
    QCOMPARE(updates.first()->name(), QString("sha")); // the highest sorting priority first
    for (Component *update : updates) {
        QVERIFY(update->isUpdateAvailable());
        QVERIFY(update->isInstalled());
        QCOMPARE(update->checkState(), Qt::Checked);
        QCOMPARE(update->value("InstalledVersion"), QString("1.0"));
    }
    const QList<Component *> dependencies = core->components(PackageManagerCore::Dependencies);
    QCOMPARE(sortedNames(dependencies), QStringList({"fresh", "localonly", "older", "same"}));
    // Dependencies are not offered for choice, so their check state just says whether they are
    // installed: "fresh" is unchecked, the other three are checked.
    for (Component *dependency : dependencies)
        QCOMPARE(dependency->checkState(), dependency->isInstalled() ? Qt::Checked : Qt::Unchecked);
    QVERIFY(!core->componentByName("fresh")->isInstalled());

    core->deselectComponent("newer"); // through the updater model
    QCOMPARE(core->componentByName("newer")->checkState(), Qt::Unchecked);
}

// Having nothing to offer is a success and not an error. The finishing signal still has to come,
// with an empty list, so that listeners are told the fetch is over. The installed "p" is not
// listed either.
void tst_ComponentTree::updaterWithoutUpdates()
{
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(), {released("p", "1.0", "2024-06-01")});
    auto core = maintenanceToolOn(repository.path(), target.path(), {installed("p", "1.0")}, true);
    QVERIFY(core);
    QSignalSpy finished(core.get(), &PackageManagerCore::finishUpdaterComponentsReset);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->status(), PackageManagerCore::Success);
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.first().at(0).value<QList<Component *>>().isEmpty());
    QVERIFY(core->components(PackageManagerCore::All).isEmpty());
}

void tst_ComponentTree::updaterReplacementChain()
{
    // "old" has an update that replaces "ancient", but "new" replaces "old": only "new" is offered, it
    // takes "old" away, and "ancient" stays, as nothing that is installed replaces it.
    QTemporaryDir repository;
    QTemporaryDir target;
    // Taken alone, the entry for "old" would qualify as an update, since 2.0 is newer than 1.0 and
    // the date is later. It is the replacement by "new" that keeps it out of the list.
    writeIndex(repository.path(),
               {released("new", "3.0", "2024-06-01", "<Replaces>old</Replaces>"),
                released("old", "2.0", "2024-06-01", "<Replaces>ancient</Replaces>")});
    auto core = maintenanceToolOn(repository.path(), target.path(),
                                  {installed("old", "1.0"), installed("ancient", "1.0")}, true);
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(names(core->components(PackageManagerCore::Root)), QStringList({"new"}));
    QVERIFY(core->recalculateAllComponents());
    QCOMPARE(names(core->orderedComponentsToInstall()), QStringList({"new"}));
    QCOMPARE(names(core->componentsToUninstall()), QStringList({"old"}));
}

// Same rule as in forceUpdate_data() for packages that are not installed: Essential counts,
// ForcedUpdate does not. The last row is therefore the one without an essential update.
void tst_ComponentTree::updaterEssential_data()
{
    QTest::addColumn<QString>("important"); // the index entry of "imp"
    QTest::addColumn<bool>("impInstalled");
    QTest::addColumn<bool>("essentialFound");
    QTest::newRow("essential") << released("imp", "2.0", "2024-06-01", "<Essential>true</Essential>") << true
                               << true;
    QTest::newRow("forced update") << released("imp", "2.0", "2024-06-01",
                                               "<ForcedUpdate>true</ForcedUpdate>")
                                   << true << true;
    QTest::newRow("essential, not installed")
        << released("imp", "2.0", "2024-06-01", "<Essential>true</Essential>") << false << true;
    QTest::newRow("forced update, not installed")
        << released("imp", "2.0", "2024-06-01", "<ForcedUpdate>true</ForcedUpdate>") << false << false;
}

// "other" has an ordinary update in every row, which shows what an important update does to the
// rest of the list.
void tst_ComponentTree::updaterEssential()
{
    QFETCH(QString, important);
    QFETCH(bool, impInstalled);
    QFETCH(bool, essentialFound);
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(), {important, released("other", "2.0", "2024-06-01")});
    QStringList record = {installed("other", "1.0")};
    if (impInstalled)
        record.append(installed("imp", "1.0"));
    auto core = maintenanceToolOn(repository.path(), target.path(), record, true);
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QCOMPARE(core->foundEssentialUpdate(), essentialFound);

    const QList<Component *> updates = core->components(PackageManagerCore::Root);
    Component *other = core->componentByName("other");
    QVERIFY(updates.contains(other));
    if (!essentialFound) {
        // A forced update counts only for an installed package; without it the update is not offered.
        QCOMPARE(names(updates), QStringList({"other"}));
        QCOMPARE(other->checkState(), Qt::Checked);
        QVERIFY(other->isEnabled());
        return;
    }
    Component *imp = core->componentByName("imp");
    QVERIFY(updates.contains(imp));
    QCOMPARE(imp->checkState(), Qt::Checked);
    QVERIFY(imp->isEnabled());
    // While an essential update is pending, ordinary updates are unchecked and disabled, so the
    // essential one is installed without them.
    QCOMPARE(other->checkState(), Qt::Unchecked);
    QVERIFY(!other->isEnabled());
    for (Component *update : updates) {
        // This holds for the essential update as well: it is checked and enabled, but the user can
        // neither uncheck nor select it.
        QVERIFY(!update->isCheckable());
        QVERIFY(!update->flags().testFlag(Qt::ItemIsSelectable));
    }
}

// Two ways for "p" to become unstable during the fetch: its script cannot be loaded, or its name
// is on the list of checksum mismatches. Both must lead to the same result.
void tst_ComponentTree::updaterUnstableUnchecked_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<bool>("mismatch");
    QTest::newRow("script fails") << "<Script>missing.qs</Script>" << false;
    QTest::newRow("checksum mismatch") << QString() << true;
}

// An installed package with an unstable update is still offered, but it is not preselected. The
// user would otherwise install something that is known to be broken.
void tst_ComponentTree::updaterUnstableUnchecked()
{
    QFETCH(QString, extra);
    QFETCH(bool, mismatch);
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(),
               {released("p", "2.0", "2024-06-01", extra), released("q", "2.0", "2024-06-01")});
    auto core = maintenanceToolOn(repository.path(), target.path(),
                                  {installed("p", "1.0"), installed("q", "1.0")}, true);
    QVERIFY(core);
    core->settings().setAllowUnstableComponents(true);
    if (mismatch)
        PackageManagerCorePrivate::get(core.get())->m_componentsWithMismatchedChecksum.append("p");
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));

    QCOMPARE(sortedNames(core->components(PackageManagerCore::Root)), QStringList({"p", "q"}));
    Component *p = core->componentByName("p");
    QVERIFY(p->isUnstable());
    QCOMPARE(p->checkState(), Qt::Unchecked);
    // The request for an update has to agree with the check state, or the calculation would still
    // include the unchecked component.
    QVERIFY(!p->updateRequested());
    // "q" shows that the problem stays with the one component.
    QCOMPARE(core->componentByName("q")->checkState(), Qt::Checked);
}

void tst_ComponentTree::updaterReplacement()
{
    QTemporaryDir repository;
    QTemporaryDir target;
    // There is no entry for "old" in the index, so all that is known about it comes from the
    // installed record.
    writeIndex(repository.path(), {released("new", "2.0", "2024-06-01", "<Replaces>old</Replaces>")});
    auto core = maintenanceToolOn(repository.path(), target.path(), {installed("old", "1.5")}, true);
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));

    // Only the replaced package is installed: the replacing one counts as installed, in its version.
    Component *replacing = core->componentByName("new");
    QCOMPARE(names(core->components(PackageManagerCore::Root)), QStringList({"new"}));
    QVERIFY(replacing->isInstalled());
    QCOMPARE(replacing->value("InstalledVersion"), QString("1.5"));
    QCOMPARE(replacing->checkState(), Qt::Checked);
    const QList<Component *> replaced = core->components(PackageManagerCore::Replacements);
    QCOMPARE(names(replaced), QStringList({"old"}));

    QVERIFY(core->recalculateAllComponents());
    QCOMPARE(names(core->orderedComponentsToInstall()), QStringList({"new"}));
    // Compares pointers: the component to be removed has to be the same object that is listed as
    // the replacement, not a second one with the same name.
    QCOMPARE(core->componentsToUninstall(), replaced);
    QCOMPARE(core->uninstallReason(replaced.first()), QString("Components replaced by \"new\":"));
    // The action has to be set on the replaced component although it is not among the offered
    // updates.
    QCOMPARE(replaced.first()->installAction(), ComponentModelHelper::Uninstall);
}

// If the remote side has a content checksum, it decides alone: equal means no update even for
// version 2.0 over 1.0, and different means an update even for 1.0 over 2.0. Without a remote
// checksum the versions are compared.
void tst_ComponentTree::packageNeedsUpdate_data()
{
    QTest::addColumn<QString>("localVersion");
    QTest::addColumn<QString>("localSha1");
    QTest::addColumn<QString>("remoteVersion");
    QTest::addColumn<QString>("remoteSha1");
    QTest::addColumn<bool>("needsUpdate");
    QTest::newRow("sha equal, newer version") << "1.0"
                                              << "abc"
                                              << "2.0"
                                              << "abc" << false;
    QTest::newRow("sha different, older version") << "2.0"
                                                  << "abc"
                                                  << "1.0"
                                                  << "abd" << true;
    // The checksums are compared letter by letter, so the same digits in capitals count as
    // different content.
    QTest::newRow("sha case differs") << "1.0"
                                      << "abc"
                                      << "1.0"
                                      << "ABC" << true;
    // Version parts are compared as numbers: 1.10 is newer than 1.9, although it sorts first as
    // text. The local checksum has nothing to be compared with and is left aside.
    QTest::newRow("no sha, newer") << "1.9"
                                   << "abc"
                                   << "1.10"
                                   << "" << true;
    QTest::newRow("no sha, equal") << "1.0"
                                   << ""
                                   << "1.0"
                                   << "" << false;
    QTest::newRow("no sha, older") << "2.0"
                                   << ""
                                   << "1.0"
                                   << "" << false;
}

void tst_ComponentTree::packageNeedsUpdate()
{
    QFETCH(QString, localVersion);
    QFETCH(QString, localSha1);
    QFETCH(QString, remoteVersion);
    QFETCH(QString, remoteSha1);
    QFETCH(bool, needsUpdate);
    ZelUpdater::LocalPackage local;
    local.name = "p";
    local.version = localVersion;
    local.contentSha1 = localSha1;
    ZelUpdater::UpdateInfo info;
    info.data = {{"Name", "p"}, {"Version", remoteVersion}, {"ContentSha1", remoteSha1}};
    const ZelUpdater::Update update(PackageSource(QUrl("file:///r"), 0), info);
    // The function is static and works on the two package descriptions alone, so no core, tree or
    // release date is involved.
    QCOMPARE(PackageManagerCorePrivate::packageNeedsUpdate(local, update), needsUpdate);
}

// A stored selection is put back after the tree was rebuilt, except for components that have
// become unstable in the meantime.
void tst_ComponentTree::restoreCheckState()
{
    PackageManagerCore core;
    core.setInstaller();
    Component *plain = rootComponent(core, "plain");
    Component *unstable = rootComponent(core, "unstable");
    plain->setCheckState(Qt::Checked);
    unstable->setCheckState(Qt::Checked);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    d->storeCheckState();
    plain->setCheckState(Qt::Unchecked);
    // Marked after the snapshot was taken with the component checked. Checking it again on the
    // next line makes sure that it is the restoring that unchecks it, not the mark.
    unstable->setValue("Unstable", "true");
    unstable->setCheckState(Qt::Checked);
    core.restoreCheckState();
    QCOMPARE(plain->checkState(), Qt::Checked);
    QCOMPARE(unstable->checkState(), Qt::Unchecked);

    plain->setCheckState(Qt::Unchecked);
    core.restoreCheckState(); // the snapshot is gone
    QCOMPARE(plain->checkState(), Qt::Unchecked);
}

// A name without a component gives a warning and nothing else. Passing means that the exact
// message was logged and the call came back.
void tst_ComponentTree::selectUnknownComponent()
{
    PackageManagerCore core;
    core.setInstaller();
    rootComponent(core, "known");
    QTest::ignoreMessage(QtWarningMsg, "Unable to set selection for: \"nothere\" . Component not found.");
    core.selectComponent("nothere");
}

// Marks are collected by name and applied later, when the components exist. A name that has no
// component by then gives a warning.
void tst_ComponentTree::pendingUnstableMarks()
{
    PackageManagerCore core;
    core.setInstaller();
    Component *known = rootComponent(core, "known");
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    // The pair holds the kind of error, as the enum number in text form, and the reason.
    const auto mark = qMakePair(QString::number(Component::InvalidTreeName), QString("reason"));
    d->m_pendingUnstableComponents.insert("ghost", mark);
    d->m_pendingUnstableComponents.insert("known", mark);
    QTest::ignoreMessage(QtWarningMsg,
                         "Failure while marking component unstable. No such component exists: \"ghost\"");
    d->commitPendingUnstableComponents();
    QVERIFY(known->isUnstable());
    // The list has to be empty afterwards, including "ghost", so that a later commit does not
    // apply or report the same marks again.
    QVERIFY(d->m_pendingUnstableComponents.isEmpty());
}

// Selecting "app" must also bring in "lib", ahead of it, and leave "extra" alone. The sizes in the
// index make the sum easy to check.
void tst_ComponentTree::calculation()
{
    QTemporaryDir dir;
    writeIndex(dir.path(),
               {package("app",
                        "<Dependencies>lib</Dependencies><UpdateFile UncompressedSize=\"100\" "
                        "CompressedSize=\"10\"/>"),
                package("lib", "<UpdateFile UncompressedSize=\"50\" CompressedSize=\"5\"/>"),
                package("extra")});
    auto core = installerOn(dir.path());
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    core->selectComponent("app");
    QVERIFY(core->calculateComponentsToInstall());
    QCOMPARE(names(core->orderedComponentsToInstall()), QStringList({"lib", "app"}));
    QCOMPARE(core->componentByName("lib")->installAction(), ComponentModelHelper::Install);
    QCOMPARE(core->componentByName("extra")->installAction(), ComponentModelHelper::KeepUninstalled);
    // The uncompressed sizes of the two components to install, 100 and 50. The package "extra" is
    // not selected and names no size, which counts as 0.
    QCOMPARE(core->requiredDiskSpace(), quint64(150));
    QCOMPARE(core->size(core->componentByName("extra"), "UncompressedSize"), quint64(0));
    const QString html = core->componentResolveReasons();
    QVERIFY2(html.contains("app") && html.contains("lib"), qPrintable(html));
    // An empty error text goes with a calculation that succeeded.
    QCOMPARE(core->componentsToInstallError(), QString());

    QSignalSpy uninstallCalculation(core.get(), &PackageManagerCore::aboutCalculateComponentsToUninstall);
    QVERIFY(core->recalculateAllComponents());
    QCOMPARE(uninstallCalculation.count(), 0); // an installer removes nothing
}

void tst_ComponentTree::installWinsOverUninstall()
{
    // "addon" gets an update, but it automatically depends on "old", which "new" replaces: the uninstall
    // calculation takes it along with "old" while the install calculation updates it.
    QTemporaryDir repository;
    QTemporaryDir target;
    writeIndex(repository.path(),
               {released("new", "2.0", "2024-06-01", "<Replaces>old</Replaces>"),
                released("addon", "2.0", "2024-06-01", "<AutoDependOn>old</AutoDependOn>")});
    // The record has to carry the automatic dependency too, because the uninstall calculation
    // looks at the installed "addon", not just at its update.
    auto core
        = maintenanceToolOn(repository.path(), target.path(),
                            {installed("old", "1.0"),
                             installed("addon", "1.0", "2024-03-01", "<AutoDependOn>old</AutoDependOn>")},
                            true);
    QVERIFY(core);
    QVERIFY2(core->fetchRemotePackagesTree(), qPrintable(core->error()));
    QVERIFY(core->recalculateAllComponents());

    Component *addon = core->componentByName("addon");
    // Both lists contain the component at the same time. The action is what resolves this, and
    // installing has to win, or the update would remove the package it is about to renew.
    QVERIFY(core->orderedComponentsToInstall().contains(addon));
    QVERIFY(core->componentsToUninstall().contains(addon));
    QCOMPARE(addon->installAction(), ComponentModelHelper::Install);
    QCOMPARE(core->componentsToUninstall().first()->name(), QString("old"));
    QCOMPARE(core->componentsToUninstall().first()->installAction(), ComponentModelHelper::Uninstall);
}

// Licenses are grouped by priority, and each group maps a license name to its entry. The
// priorities are text, not numbers.
void tst_ComponentTree::sortedLicenses()
{
    PackageManagerCore core;
    core.addLicenseItem({{"GPL", QVariantMap({{"priority", "1"}, {"content", "first"}})},
                         {"MIT", QVariantMap({{"priority", "2"}, {"content", "mit"}})},
                         {"BSD", QVariantMap({{"priority", "10"}, {"content", "bsd"}})}});
    // "GPL" is there already with priority 1. The first entry stays, and the new one must not turn
    // up under priority 10 either.
    core.addLicenseItem({{"GPL", QVariantMap({{"priority", "10"}, {"content", "second"}})}});
    const QHash<QString, QMap<QString, QString>> sorted = core.sortedLicenses();
    QStringList priorities = sorted.keys();
    // A QHash returns its keys in no fixed order, so they are sorted before the comparison. As
    // text the order is 1, 10, 2, and reversed it is 2, 10, 1.
    priorities.sort();
    std::reverse(priorities.begin(), priorities.end());
    QCOMPARE(priorities, QStringList({"2", "10", "1"}));
    QCOMPARE(sorted.value("1").value("GPL"), QString("first"));
    QCOMPARE(sorted.value("10").keys(), QStringList({"BSD"}));
    core.clearLicenses();
    QVERIFY(core.sortedLicenses().isEmpty());
}

// "A" needs "B" and "B" needs "C", so the operations have to run in the order C, B, A. The version
// condition behind the colon is not part of the name.
void tst_ComponentTree::operationOrder()
{
    PackageManagerCore core;
    core.setInstaller();
    rootComponent(core, "A")->setValue("Dependencies", "B:>=1.0");
    rootComponent(core, "B")->setValue("Dependencies", "C");
    rootComponent(core, "C");
    QList<Operation *> operations;
    // The position in this list is the tag checked below. Empty owners belong to no component, and
    // "unknown" names one that does not exist.
    QStringList owners = {"A", "", "C", "B", "unknown", "A", "", "C"};
    for (const QString &owner : owners) {
        auto *operation = new MinimumProgressOperation(&core);
        operation->setValue("component", owner);
        // Read before the operation is appended, so the size of the list is the index of this
        // operation.
        operation->setValue("tag", operations.size());
        operations.append(operation);
    }
    const QList<Operation *> sorted
        = PackageManagerCorePrivate::get(&core)->sortOperationsBasedOnComponentDependencies(operations);
    QList<int> order;
    for (Operation *operation : sorted)
        order.append(operation->value("tag").toInt());
    // The operations without owner come first (1, 6), then those of "C" (2, 7), "B" (3) and "A"
    // (0, 5), and last the one with the unknown owner (4). Within one owner the original order is
    // kept.
    QCOMPARE(order, QList<int>({1, 6, 2, 7, 3, 0, 5, 4}));
    // The sorted list holds the same pointers, so deleting through one of the two lists is enough,
    // and deleting through both would free them twice.
    qDeleteAll(operations);
}

// A component that depends on itself is the shortest cycle. In the second row the version
// condition must not hide that "a" and "b" need each other.
void tst_ComponentTree::operationOrderCycle_data()
{
    QTest::addColumn<QStringList>("components"); // name=dependencies
    QTest::addColumn<QString>("error"); // empty: any cycle between a and b
    QTest::newRow("self") << QStringList({"self=self"})
                          << "Dependency cycle between components \"self\" and \"self\" detected.";
    QTest::newRow("mutual") << QStringList({"a=b:>=1.0", "b=a"}) << QString();
}

void tst_ComponentTree::operationOrderCycle()
{
    QFETCH(QStringList, components);
    QFETCH(QString, error);
    PackageManagerCore core;
    core.setInstaller();
    // The name is the part before the first equals sign and the dependencies are everything after
    // it, including further equals signs: "a=b:>=1.0" gives "a" and "b:>=1.0".
    for (const QString &component : components)
        rootComponent(core, component.section('=', 0, 0))
            ->setValue("Dependencies", component.section('=', 1));
    try {
        // The list of operations is empty. The cycle is found from the dependencies of the
        // components and does not need an operation to show up.
        PackageManagerCorePrivate::get(&core)->sortOperationsBasedOnComponentDependencies({});
        QFAIL("no cycle reported");
    } catch (const Error &thrown) {
        // For the mutual cycle the message may name the two components in either order, as this
        // depends on where the search starts. The pattern accepts both but still fixes the rest of
        // the text.
        if (error.isEmpty()) {
            QVERIFY2(
                QRegularExpression("^Dependency cycle between components \"[ab]\" and \"[ab]\" detected\\.$")
                    .match(thrown.messageText())
                    .hasMatch(),
                qPrintable(thrown.messageText()));
        } else {
            QCOMPARE(thrown.messageText(), error);
        }
    }
}

// The tests need an event loop but no windows, so the main function without a GUI is enough and
// they also run where there is no display. The moc output is included below because the test class
// is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_ComponentTree)
#include "tst_componenttree.moc"
