/*
 * Feeds hand-written Updates.xml files to createListOfRepositoryPackages() and checks the package
 * records or errors that come back. The helpers build an entry, wrap entries into an index and
 * turn records into short comparable lines, so a test is mostly its input text and the expected
 * result. Covered are merging several repositories, filling the fields of a record, filtering by
 * name, finding a component's metadata archive and refusing unusable indexes. Each test has a
 * temporary directory to itself, and component files are created just where the lookup depends on
 * them.
 */
#include "toolstestutils.h"

#include "errors.h"
#include "repositorypackages.h"
#include "updatesinfo.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace OmbrixTools;

class tst_RepositoryPackages : public QObject
{
    Q_OBJECT

private slots:
    void mergeRules();
    void entryFields();
    void repeatedName();
    void filter_data();
    void filter();
    void metadataSearch_data();
    void metadataSearch();
    void refusedIndexes_data();
    void refusedIndexes();
};

// Builds one entry without escaping its arguments. The extra elements go behind Name and Version,
// and repeatedName() relies on that to place a second Name after the first.
static QByteArray entry(const QByteArray &name, const QByteArray &version,
                        const QByteArray &extra = QByteArray())
{
    return "<PackageUpdate><Name>" + name + "</Name><Version>" + version + "</Version>" + extra
        + "</PackageUpdate>";
}

// Puts the entries into an otherwise valid index. rootExtra follows them directly under the root,
// where metadataSearch() needs its SHA1 and MetadataName.
static bool writeIndex(const QString &repository, const QByteArray &entries,
                       const QByteArray &rootExtra = QByteArray())
{
    return writeTree(repository + QStringLiteral("/Updates.xml"),
                     "<Updates><ApplicationName>{AnyApplication}</ApplicationName>"
                     "<ApplicationVersion>1.0.0</ApplicationVersion><Checksum>true</Checksum>"
                         + entries + rootExtra + "</Updates>");
}

// Gives one line for each package, such as "A 2.0 three". The last word tells which repository the
// record came from: it is the name of the directory above the component's own.
static QStringList namesAndVersions(const PackageInfoVector &packages)
{
    QStringList result;
    for (const PackageInfo &info : packages)
        result << info.name + QLatin1Char(' ') + info.version + QLatin1Char(' ')
                + QFileInfo(info.directory).dir().dirName();
    return result;
}

// Reads three repositories in order. A 1.0 from two ties with the first and C 0.9 is older, so
// both are dropped; A 2.0 from three beats A 1.0, and D is new. That gives B, C, A, D.
void tst_RepositoryPackages::mergeRules()
{
    QTemporaryDir dir;
    QVERIFY(writeIndex(dir.filePath(QStringLiteral("one")),
                       entry("A", "1.0") + entry("B", "1.0") + entry("C", "1.0")));
    QVERIFY(writeIndex(dir.filePath(QStringLiteral("two")), entry("A", "1.0") + entry("C", "0.9")));
    QVERIFY(writeIndex(dir.filePath(QStringLiteral("three")), entry("A", "2.0") + entry("D", "1.0")));

    QStringList filter;
    const PackageInfoVector packages = createListOfRepositoryPackages({dir.filePath(QStringLiteral("one")),
                                                                       dir.filePath(QStringLiteral("two")),
                                                                       dir.filePath(QStringLiteral("three"))},
                                                                      &filter, Exclude);
    // Equal and older versions keep the first record; a newer one replaces it and moves to the end.
    QCOMPARE(namesAndVersions(packages),
             QStringList({QStringLiteral("B 1.0 one"), QStringLiteral("C 1.0 one"),
                          QStringLiteral("A 2.0 three"), QStringLiteral("D 1.0 three")}));
}

// Nothing but the index exists here, so the paths must come from its text alone. For A 1.0,
// content.7z becomes A/1.0content.7z and is followed by its .sha1 partner.
void tst_RepositoryPackages::entryFields()
{
    QTemporaryDir dir;
    const QString repository = dir.filePath(QStringLiteral("repo"));
    QVERIFY(writeIndex(repository,
                       entry("A", "1.0",
                             "<Dependencies>B, C,,D</Dependencies>"
                             "<DownloadableArchives>content.7z,lib.7z</DownloadableArchives>")));
    const PackageInfoVector packages = createListOfRepositoryPackages({repository}, nullptr, Exclude);
    QCOMPARE(packages.size(), 1);
    const PackageInfo &info = packages.first();
    QCOMPARE(info.directory, repository + QStringLiteral("/A"));
    // Blanks around names are trimmed and the empty item between the two commas is dropped.
    QCOMPARE(info.dependencies, QStringList({QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    QCOMPARE(info.archiveFiles,
             QStringList({repository + QStringLiteral("/A/1.0content.7z"),
                          repository + QStringLiteral("/A/1.0content.7z.sha1"),
                          repository + QStringLiteral("/A/1.0lib.7z"),
                          repository + QStringLiteral("/A/1.0lib.7z.sha1")}));
    QVERIFY(info.updateElement.startsWith(QLatin1String("<PackageUpdate>")));
    QVERIFY(info.updateElement.contains(QLatin1String("<Dependencies>B, C,,D</Dependencies>")));
    QVERIFY(info.metadataArchive.isEmpty());
}

// An entry names its component once; where it names it twice, the tools take the name the index reader
// takes, a later Name replacing an earlier one.
void tst_RepositoryPackages::repeatedName()
{
    QTemporaryDir dir;
    QVERIFY(writeIndex(dir.path(), entry("first", "1.0", "<Name>B</Name>")));
    ZelUpdater::UpdatesInfo index;
    index.setFileName(dir.filePath(QStringLiteral("Updates.xml")));
    index.setCompletenessRequired(false);
    index.parseFile();
    // Settles what the index reader answers first, so that the result below has something to be
    // measured against.
    QCOMPARE(index.updateInfo(0).data.value(QStringLiteral("Name")).toString(), QStringLiteral("B"));

    const PackageInfoVector packages = createListOfRepositoryPackages({dir.path()}, nullptr, Exclude);
    QCOMPARE(namesAndVersions(packages), QStringList(QStringLiteral("B 1.0 ") + QDir(dir.path()).dirName()));
}

void tst_RepositoryPackages::filter_data()
{
    QTest::addColumn<QStringList>("filter");
    // The enum travels as an int, and filter() casts it back to FilterType.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("exclude nothing") << QStringList() << int(Exclude)
                                     << QStringList({QStringLiteral("A"), QStringLiteral("B")});
    // Include with an empty list selects nothing, whereas Exclude with an empty list selects
    // everything.
    QTest::newRow("include nothing") << QStringList() << int(Include) << QStringList();
    QTest::newRow("include B") << QStringList(QStringLiteral("B")) << int(Include)
                               << QStringList(QStringLiteral("B"));
    QTest::newRow("exclude B") << QStringList(QStringLiteral("B")) << int(Exclude)
                               << QStringList(QStringLiteral("A"));
    QTest::newRow("case matters") << QStringList(QStringLiteral("b")) << int(Include) << QStringList();
}

void tst_RepositoryPackages::filter()
{
    QFETCH(QStringList, filter);
    QFETCH(int, type);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(writeIndex(dir.path(), entry("A", "1.0") + entry("B", "1.0")));
    // The filter is passed by a non-const pointer, so a copy is kept to check that the call leaves
    // it alone.
    const QStringList before = filter;
    const PackageInfoVector packages
        = createListOfRepositoryPackages({dir.path()}, &filter, FilterType(type));
    QStringList names;
    for (const PackageInfo &info : packages)
        names << info.name;
    QCOMPARE(names, expected);
    QCOMPARE(filter, before);
}

// A row gives an index entry, the files on disk and the archive that must be found. The search
// starts from an SHA1 in the entry; the rows then vary where the archive lies, whether the
// metadata is there unpacked and whether the root announces unified metadata.
void tst_RepositoryPackages::metadataSearch_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<QByteArray>("rootExtra");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected"); // relative to the repository; "error" for the missing archive

    // This value matches none of the test files, which all contain "x": the lookup depends on the
    // element and the file being there, not on the checksum.
    const QByteArray sha = "<SHA1>00</SHA1>";
    const QByteArray script = "<Script>installscript.qs</Script>";
    const QStringList archives {QStringLiteral("A/1.0content.7z"), QStringLiteral("A/1.0content.7z.sha1")};
    QTest::newRow("in the component directory")
        << sha << QByteArray() << (archives + QStringList(QStringLiteral("A/1.0meta.7z")))
        << QStringLiteral("A/1.0meta.7z");
    QTest::newRow("beside the component directory")
        << sha << QByteArray() << (archives + QStringList(QStringLiteral("A-1.0-meta.7z")))
        << QStringLiteral("A-1.0-meta.7z");
    // The script named by the entry lies unpacked in the component directory, so no archive is
    // needed.
    QTest::newRow("unpacked metadata")
        << sha + script << QByteArray() << (archives + QStringList(QStringLiteral("A/installscript.qs")))
        << QString();
    // The entry names a script that is there neither packed nor unpacked, which is an error. In
    // the next row no script is named, so nothing is missed.
    QTest::newRow("missing archive") << sha + script << QByteArray() << archives << QStringLiteral("error");
    QTest::newRow("no metadata files") << sha << QByteArray() << archives << QString();
    QTest::newRow("no SHA1, no search")
        << script << QByteArray() << (archives + QStringList(QStringLiteral("A/1.0meta.7z"))) << QString();
    // MetadataName in the root turns the search off, even though A/1.0meta.7z exists.
    QTest::newRow("unified repository")
        << sha + script << QByteArray("<SHA1>11</SHA1><MetadataName>m_meta.7z</MetadataName>")
        << (archives + QStringList(QStringLiteral("A/1.0meta.7z"))) << QString();
}

void tst_RepositoryPackages::metadataSearch()
{
    QFETCH(QByteArray, extra);
    QFETCH(QByteArray, rootExtra);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(writeIndex(dir.path(), entry("A", "1.0", extra), rootExtra));
    for (const QString &file : qAsConst(files))
        QVERIFY(writeTree(dir.filePath(file), "x"));

    if (expected == QLatin1String("error")) {
        try {
            createListOfRepositoryPackages({dir.path()}, nullptr, Exclude);
            QFAIL("no error");
        } catch (const Ombrix::Error &error) {
            QCOMPARE(error.messageText(),
                     QStringLiteral("Could not find metadata archive for component A 1.0 in repository %1.")
                         .arg(dir.path()));
        }
        return;
    }
    const PackageInfoVector packages = createListOfRepositoryPackages({dir.path()}, nullptr, Exclude);
    QCOMPARE(packages.size(), 1);
    QCOMPARE(packages.first().metadataArchive, expected.isEmpty() ? QString() : dir.filePath(expected));
}

// The error column holds a fragment of the message. Names, versions and archive names become parts
// of paths, so one that contains a separator must be refused before it can point elsewhere.
void tst_RepositoryPackages::refusedIndexes_data()
{
    QTest::addColumn<QByteArray>("index"); // null: no index at all
    QTest::addColumn<QString>("error");

    QTest::newRow("missing index") << QByteArray()
                                   << QStringLiteral(
                                          "does not contain a update description (Updates.xml is missing).");
    QTest::newRow("wrong root") << QByteArray("<Packages/>") << QStringLiteral("Invalid content in");
    const QString plain = QStringLiteral("is not a plain file name.");
    QTest::newRow("name leaves the repository")
        << QByteArray("<Updates>" + entry("../../etc", "1.0") + "</Updates>") << plain;
    QTest::newRow("name with a slash")
        << QByteArray("<Updates>" + entry("a/b", "1.0") + "</Updates>") << plain;
    QTest::newRow("version with a slash")
        << QByteArray("<Updates>" + entry("A", "1/../../x") + "</Updates>") << plain;
    // The version goes in front of the archive name, so this would give A/1.0/../../x.7z, which is
    // x.7z beside the component directory.
    QTest::newRow("archive leaves the component") << QByteArray(
        "<Updates>" + entry("A", "1.0", "<DownloadableArchives>/../../x.7z</DownloadableArchives>")
        + "</Updates>") << plain;
}

void tst_RepositoryPackages::refusedIndexes()
{
    QFETCH(QByteArray, index);
    QFETCH(QString, error);

    QTemporaryDir dir;
    // Null means that no file is written at all; an array that is empty but not null would still
    // produce one.
    if (!index.isNull())
        QVERIFY(writeFixture(dir.filePath(QStringLiteral("Updates.xml")), index));
    try {
        createListOfRepositoryPackages({dir.path()}, nullptr, Exclude);
        QFAIL("no error");
    } catch (const Ombrix::Error &e) {
        QVERIFY2(e.messageText().contains(error), qPrintable(e.messageText()));
    }
}

QTEST_GUILESS_MAIN(tst_RepositoryPackages)

#include "tst_repositorypackages.moc"
