/*
 * Runs the repository generator on small package trees in temporary directories and checks what
 * lands on disk. One static helper writes packages A and B, the other collects them and generates
 * a repository with split metadata, unified metadata, both or neither. The tests read the result
 * back through the index, the archives and the code that consumes repositories, and also cover
 * updating, failing, filtering and rebuilding. A test that generates twice gives each run its own
 * metadata directory, and no state is shared between tests.
 */
#include "toolstestutils.h"

#include "errors.h"
#include "offlinemetadata.h"
#include "packagedirectories.h"
#include "repositorygen.h"
#include "repositorypackages.h"
#include "updatesinfo.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace OmbrixTools;

class tst_RepositoryGen : public QObject
{
    Q_OBJECT

private slots:
    void createRepository_data();
    void createRepository();
    void updateUnifiedRepository();
    void failedUpdateKeepsIndex();
    void filterNewComponents();
    void missingUnifiedArchive();
    void rebuildGivesSameBytes();

private:
    static void writePackages(const QString &packages, const QString &versionA);
    static void create(const QString &packages, const QString &repository, const QString &meta, bool split,
                       bool unified);
};

// A takes its version and the text of its data file from versionA and names an install script; B
// stays at 1.0 and has none. The pair thus covers a component with metadata files and one without.
void tst_RepositoryGen::writePackages(const QString &packages, const QString &versionA)
{
    QVERIFY(writePackage(packages, QStringLiteral("A"), versionA, "  <Script>installscript.qs</Script>\n",
                         {{QStringLiteral("a.txt"), "a " + versionA.toUtf8()}}));
    QVERIFY(writeTree(packages + QStringLiteral("/A/meta/installscript.qs"), "function Component() {}\n"));
    QVERIFY(writePackage(packages, QStringLiteral("B"), QStringLiteral("1.0"), "  <Default>true</Default>\n",
                         {{QStringLiteral("lib/b.txt"), "b"}}));
}

// Collects the packages first and hands the resulting list to the generator. Leaving the
// collection out makes a run over an existing repository throw, which failedUpdateKeepsIndex()
// uses.
void tst_RepositoryGen::create(const QString &packages, const QString &repository, const QString &meta,
                               bool split, bool unified)
{
    RepositoryInfo info;
    info.packageDirectories << packages;
    info.repositoryDirectory = repository;
    QStringList filter;
    PackageInfoVector components = collectPackages(info, &filter, Exclude, false, {});
    // The qualification is needed: inside the class the plain name would find the test slot
    // createRepository() instead.
    OmbrixTools::createRepository(info, &components, meta, split, unified, QStringLiteral("7z"),
                                  Ombrix::AbstractArchive::Normal);
}

// The rows are the four combinations of two flags, which decide where A's script goes: into
// A/1.0meta.7z, into the one archive at the root, into both, or loose into A's directory.
void tst_RepositoryGen::createRepository_data()
{
    QTest::addColumn<bool>("split");
    QTest::addColumn<bool>("unified");
    QTest::newRow("split") << true << false;
    QTest::newRow("unified") << false << true;
    QTest::newRow("both") << true << true;
    QTest::newRow("neither") << false << false;
}

void tst_RepositoryGen::createRepository()
{
    QFETCH(bool, split);
    QFETCH(bool, unified);

    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    writePackages(packages, QStringLiteral("1.0"));
    const QString repository = dir.filePath(QStringLiteral("repository"));
    create(packages, repository, dir.filePath(QStringLiteral("meta")), split, unified);

    QDomDocument index;
    QVERIFY(index.setContent(readAll(repository + QStringLiteral("/Updates.xml"))));
    const QDomElement root = index.documentElement();
    QCOMPARE(root.firstChildElement(QStringLiteral("ApplicationName")).text(),
             QStringLiteral("{AnyApplication}"));
    const QString metadataName = root.firstChildElement(QStringLiteral("MetadataName")).text();
    QCOMPARE(!metadataName.isEmpty(), unified);
    if (unified) {
        QVERIFY(metadataName.endsWith(QLatin1String("_meta.7z")));
        // The SHA1 directly under the root belongs to the unified archive, while one inside a
        // PackageUpdate belongs to that component's own archive.
        QCOMPARE(root.firstChildElement(QStringLiteral("SHA1")).text().toLatin1(),
                 sha1sum(repository + QLatin1Char('/') + metadataName));
        // B has no metadata files and still gets its directory entry.
        QCOMPARE(
            archiveMembers(repository + QLatin1Char('/') + metadataName),
            QStringList({QStringLiteral("A/"), QStringLiteral("A/installscript.qs"), QStringLiteral("B/")}));
        QCOMPARE(root.lastChildElement().tagName(), QStringLiteral("MetadataName"));
    } else {
        // firstChildElement() looks at direct children only, so the SHA1 elements inside the
        // entries of a split repository do not count here.
        QVERIFY(root.firstChildElement(QStringLiteral("SHA1")).isNull());
    }

    const QString componentA = repository + QStringLiteral("/A/");
    QDomElement entryA = root.firstChildElement(QStringLiteral("PackageUpdate"));
    // The order of the entries is left open: if the first of the two is not A, the next must be.
    if (entryA.firstChildElement(QStringLiteral("Name")).text() != QLatin1String("A"))
        entryA = entryA.nextSiblingElement(QStringLiteral("PackageUpdate"));
    QCOMPARE(entryA.firstChildElement(QStringLiteral("Name")).text(), QStringLiteral("A"));
    // The index gives the bare archive name; on disk the version stands in front, so content.7z is
    // stored as 1.0content.7z.
    QCOMPARE(entryA.firstChildElement(QStringLiteral("DownloadableArchives")).text(),
             QStringLiteral("content.7z"));
    QCOMPARE(readAll(componentA + QStringLiteral("1.0content.7z.sha1")),
             sha1sum(componentA + QStringLiteral("1.0content.7z")));
    // Built in name order, because QDir sorts its listing by name by default; another expected
    // file has to go in at its sorted place.
    QStringList expectedFiles {QStringLiteral("1.0content.7z"), QStringLiteral("1.0content.7z.sha1")};
    if (split) {
        expectedFiles.append(QStringLiteral("1.0meta.7z"));
        QCOMPARE(entryA.firstChildElement(QStringLiteral("SHA1")).text().toLatin1(),
                 sha1sum(componentA + QStringLiteral("1.0meta.7z")));
        QCOMPARE(archiveMembers(componentA + QStringLiteral("1.0meta.7z")),
                 QStringList({QStringLiteral("A/"), QStringLiteral("A/installscript.qs")}));
    } else {
        QVERIFY(entryA.firstChildElement(QStringLiteral("SHA1")).isNull());
        // With unified metadata alone the script is in the root archive, so A's directory holds
        // just the data archive and its checksum. With neither flag the script lies there
        // unpacked.
        if (!unified)
            expectedFiles.append(QStringLiteral("installscript.qs"));
    }
    QCOMPARE(QDir(componentA).entryList(QDir::Files | QDir::Hidden), expectedFiles);

    // Read back as a source repository ...
    PackageInfoVector read = createListOfRepositoryPackages({repository}, nullptr, Exclude);
    std::sort(read.begin(), read.end(),
              [](const PackageInfo &l, const PackageInfo &r) { return l.name < r.name; });
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0).name, QStringLiteral("A"));
    // A component archive is reported for the split row alone. With both flags 1.0meta.7z is on
    // disk too, but the unified archive takes precedence and the field stays empty.
    QCOMPARE(read.at(0).metadataArchive,
             split && !unified ? componentA + QStringLiteral("1.0meta.7z") : QString());
    QCOMPARE(read.at(1).archiveFiles.size(), 2);
    QVERIFY(QFileInfo::exists(read.at(1).archiveFiles.first()));

    // ... by the repository index reader ...
    ZelUpdater::UpdatesInfo updates;
    updates.setFileName(repository + QStringLiteral("/Updates.xml"));
    updates.parseFile();
    QVERIFY2(updates.isValid(), qPrintable(updates.errorString()));
    QCOMPARE(updates.updateInfoCount(), 2);
    QStringList names {updates.updateInfo(0).data.value(QStringLiteral("Name")).toString(),
                       updates.updateInfo(1).data.value(QStringLiteral("Name")).toString()};
    names.sort();
    QCOMPARE(names, QStringList({QStringLiteral("A"), QStringLiteral("B")}));

    // ... and into the metadata of an installer.
    QStringList uniteMetadatas;
    // The package records do not carry the unified archive, so it has to be passed separately.
    if (unified)
        uniteMetadatas << repository + QLatin1Char('/') + metadataName;
    const QString target = dir.filePath(QStringLiteral("installer-metadata"));
    copyMetaData(target, dir.filePath(QStringLiteral("data")), read, QStringLiteral("Product"),
                 QStringLiteral("1.0"), uniteMetadatas);
    QCOMPARE(readAll(target + QStringLiteral("/A/installscript.qs")),
             QByteArray("function Component() {}\n"));
}

void tst_RepositoryGen::updateUnifiedRepository()
{
    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    writePackages(packages, QStringLiteral("1.0"));
    const QString repository = dir.filePath(QStringLiteral("repository"));
    create(packages, repository, dir.filePath(QStringLiteral("meta1")), false, true);

    // The second run writes only A, now with a second script; B comes over from the old archive.
    const QString update = dir.filePath(QStringLiteral("update"));
    QVERIFY(writePackage(update, QStringLiteral("A"), QStringLiteral("1.1"),
                         "  <Script>installscript.qs</Script>\n  <Script>extra.qs</Script>\n"));
    QVERIFY(writeTree(update + QStringLiteral("/A/meta/installscript.qs"), "function Component() {}\n"));
    QVERIFY(writeTree(update + QStringLiteral("/A/meta/extra.qs"), "function Component() {}\n"));
    create(update, repository, dir.filePath(QStringLiteral("meta2")), false, true);

    // The first run's archive must be gone, since the installer build collects every file in a
    // repository that matches this pattern.
    const QStringList archives = QDir(repository).entryList({QStringLiteral("*_meta.7z")}, QDir::Files);
    QCOMPARE(archives.size(), 1);
    QCOMPARE(archiveMembers(repository + QLatin1Char('/') + archives.first()),
             QStringList({QStringLiteral("A/"), QStringLiteral("A/extra.qs"),
                          QStringLiteral("A/installscript.qs"), QStringLiteral("B/")}));
    const PackageInfoVector read = createListOfRepositoryPackages({repository}, nullptr, Exclude);
    // Not sorted here, because the order is part of the check: B stays from the old index at
    // position 0 and the new A follows.
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(1).name, QStringLiteral("A")); // the entry written last comes last
    QCOMPARE(read.at(1).version, QStringLiteral("1.1"));
    QCOMPARE(existingUniteMeta7z(repository), archives.first());
}

// A generation that throws must leave the repository usable. The test makes a good one, records
// its index and root listing, provokes the failure and compares both.
void tst_RepositoryGen::failedUpdateKeepsIndex()
{
    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    writePackages(packages, QStringLiteral("1.0"));
    const QString repository = dir.filePath(QStringLiteral("repository"));
    create(packages, repository, dir.filePath(QStringLiteral("meta1")), true, true);
    const QByteArray index = readAll(repository + QStringLiteral("/Updates.xml"));
    // Hidden entries are included, so a temporary file left behind by the failed run would show up
    // as a difference.
    const QStringList before
        = QDir(repository).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // Without the collection step the old component metadata is still there, so moving the new one
    // in fails: the old index and unified archive must stay as they were.
    RepositoryInfo info;
    info.packageDirectories << packages;
    info.repositoryDirectory = repository;
    PackageInfoVector components = createListOfPackages(info.packageDirectories, nullptr, Exclude, {});
    QVERIFY_EXCEPTION_THROWN(
        OmbrixTools::createRepository(info, &components, dir.filePath(QStringLiteral("meta2")), true, true,
                                      QStringLiteral("7z"), Ombrix::AbstractArchive::Normal),
        Ombrix::Error);
    QCOMPARE(readAll(repository + QStringLiteral("/Updates.xml")), index);
    QCOMPARE(QDir(repository).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

// Filtering changes the vector itself and drops what the index already has. A 1.0 is equal and
// goes, A 1.1 is newer and stays, and B is not in the index, so it stays even at 0.1.
void tst_RepositoryGen::filterNewComponents()
{
    QTemporaryDir dir;
    QVERIFY(
        writeTree(dir.filePath(QStringLiteral("Updates.xml")),
                  "<Updates><PackageUpdate><Name>A</Name><Version>1.0</Version></PackageUpdate></Updates>"));
    PackageInfoVector components(3);
    components[0].name = QStringLiteral("A");
    components[0].version = QStringLiteral("1.0");
    components[1].name = QStringLiteral("A");
    components[1].version = QStringLiteral("1.1");
    components[2].name = QStringLiteral("B");
    components[2].version = QStringLiteral("0.1");
    OmbrixTools::filterNewComponents(dir.path(), components);
    QCOMPARE(components.size(), 2);
    QCOMPARE(components.at(0).version, QStringLiteral("1.1"));
    QCOMPARE(components.at(1).name, QStringLiteral("B"));

    // A root element other than Updates is refused rather than taken for an empty index.
    QVERIFY(writeTree(dir.filePath(QStringLiteral("Updates.xml")), "<Packages/>"));
    QVERIFY_EXCEPTION_THROWN(OmbrixTools::filterNewComponents(dir.path(), components), Ombrix::Error);
}

// Tells two cases apart: an index naming an archive that is not on disk is an error, while an
// index naming none gives an empty result.
void tst_RepositoryGen::missingUnifiedArchive()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("Updates.xml")),
                      "<Updates><MetadataName>2024-01-01-1200_meta.7z</MetadataName></Updates>"));
    try {
        existingUniteMeta7z(dir.path());
        QFAIL("no error");
    } catch (const Ombrix::Error &e) {
        QCOMPARE(
            e.messageText(),
            QStringLiteral("Unite meta7z \"%1/2024-01-01-1200_meta.7z\" does not exist in repository \"%1\"")
                .arg(dir.path()));
    }
    QVERIFY(writeTree(dir.filePath(QStringLiteral("Updates.xml")), "<Updates/>"));
    QCOMPARE(existingUniteMeta7z(dir.path()), QString());
}

// The same inputs built again, as a product author rebuilds a release: every file, the metadata
// archives and the index among them, comes out byte for byte the same.
void tst_RepositoryGen::rebuildGivesSameBytes()
{
    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    writePackages(packages, QStringLiteral("1.0"));
    // One map for each build, keyed by the path relative to the repository, because the absolute
    // paths of repository0 and repository1 differ.
    QMap<QString, QByteArray> built[2];
    for (int i = 0; i < 2; ++i) {
        const QString repository = dir.filePath(QStringLiteral("repository%1").arg(i));
        create(packages, repository, dir.filePath(QStringLiteral("meta%1").arg(i)), true, false);
        QDirIterator it(repository, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            built[i].insert(QDir(repository).relativeFilePath(path), readAll(path));
        }
    }
    // Without these two checks, two builds that both lack metadata archives would still compare as
    // equal.
    QVERIFY(built[0].contains(QStringLiteral("A/1.0meta.7z")));
    QVERIFY(built[0].contains(QStringLiteral("B/1.0meta.7z")));
    // Comparing the names first catches a file that exists in just one build; the loop then walks
    // the first map and reports the path where the bytes differ.
    QCOMPARE(built[1].keys(), built[0].keys());
    for (auto it = built[0].cbegin(); it != built[0].cend(); ++it)
        QVERIFY2(built[1].value(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_GUILESS_MAIN(tst_RepositoryGen)

#include "tst_repositorygen.moc"
