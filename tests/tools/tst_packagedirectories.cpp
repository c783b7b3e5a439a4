/*
 * Turns package directories into a repository and checks the result. The usual path is to write
 * packages into a temporary directory, let createListOfPackages() read their descriptions into a
 * PackageInfoVector, and hand that vector to copyComponentData(), which packs each data/ directory
 * and records the archives it made in the same vector. Listing therefore has to come before
 * copying. The filter and description tests stop after the listing, and the last test calls
 * createArchive() directly. Each test has its own QTemporaryDir, so no files carry over from one
 * to the next.
 */
#include "toolstestutils.h"

#include "archivereporter.h"
#include "errors.h"
#include "packagedirectories.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace OmbrixTools;

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data is
// not a test: it fills the table whose rows are passed, one at a time, to the slot of the same
// name without that ending.
class tst_PackageDirectories : public QObject
{
    Q_OBJECT

private slots:
    void dataDirectoryToArchives();
    void onlySubdirectoriesOrNothing();
    void entriesDirectlyInData_data();
    void entriesDirectlyInData();
    void descriptions_data();
    void descriptions();
    void filter();
    void createArchiveErrors();
};

// Package A mixes the three kinds of entry data/ can hold: a directory, loose files and a ready
// archive. With version 1.0 they become 1.0lib.7z, 1.0content.7z for a.txt and b.txt together, and
// 1.0setup.7z.
void tst_PackageDirectories::dataDirectoryToArchives()
{
    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    QVERIFY(writePackage(packages, QStringLiteral("A"), QStringLiteral("1.0"), QByteArray(),
                         {{QStringLiteral("lib/x.txt"), "x"},
                          {QStringLiteral("a.txt"), "a"},
                          {QStringLiteral("b.txt"), "b"}}));
    QVERIFY(writeTree(dir.filePath(QStringLiteral("setup/s.txt")), "setup"));
    // A real archive made by another program goes into data/, so that copying it can be told from
    // packing it again. The -C option makes bsdtar store the member as s.txt, without the path of
    // the temporary directory.
    QCOMPARE(runProgram(QStringLiteral("bsdtar"),
                        {QStringLiteral("-cf"), packages + QStringLiteral("/A/data/setup.7z"),
                         QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-C"),
                         dir.filePath(QStringLiteral("setup")), QStringLiteral("s.txt")}),
             0);

    // A null filter with Exclude leaves nothing out. The last argument names packages that have to
    // be found, and A, being named there, comes back with writeContentChecksum set.
    PackageInfoVector found = createListOfPackages({packages}, nullptr, Exclude, {QStringLiteral("A")});
    QCOMPARE(found.size(), 1);
    QVERIFY(found.first().writeContentChecksum);
    const QString repository = dir.filePath(QStringLiteral("repository"));
    QList<ArchiveProgress> reports; // the reporter's calls come one at a time
    // The reporter keeps a reference to the local list, so it is replaced by an empty one right
    // after the copy. Left installed, it would write to a list that is gone once this test
    // returns.
    setArchiveReporter([&reports](const ArchiveProgress &progress) { reports.append(progress); });
    copyComponentData({packages}, repository, &found, QStringLiteral("7z"), Ombrix::AbstractArchive::Normal);
    setArchiveReporter(ArchiveReporter());

    // Each archive made, not the one copied, is told when it starts and when it is complete.
    QMap<QString, quint64> started;
    QStringList completed;
    for (const ArchiveProgress &report : qAsConst(reports)) {
        const QString name = QFileInfo(report.archive).fileName();
        // A negative archiveBytes stands for a size that is not known yet, so together with no
        // bytes done it marks the start of an archive. Inserting into a map means that a repeated
        // start report changes nothing.
        if (report.archiveBytes < 0 && report.doneBytes == 0)
            started.insert(name, report.dataBytes);
        if (report.archiveBytes >= 0) {
            // Completions go into a list rather than a map, so an archive reported complete twice
            // would show up as a duplicate and fail the comparison below.
            completed.append(name);
            QCOMPARE(report.doneBytes, report.dataBytes);
            // The size is compared after the whole copy has finished, so the reported path has to
            // be the one where the archive stays.
            QCOMPARE(report.archiveBytes, QFileInfo(report.archive).size());
        }
    }
    // The data size counts the bytes of the packed files: a.txt and b.txt hold one byte each,
    // which gives 2, and lib/x.txt gives 1.
    QCOMPARE(
        started,
        (QMap<QString, quint64> {{QStringLiteral("1.0content.7z"), 2}, {QStringLiteral("1.0lib.7z"), 1}}));
    // The order in which archives are completed is not part of what is checked, so the names are
    // sorted first.
    completed.sort();
    QCOMPARE(completed, QStringList({QStringLiteral("1.0content.7z"), QStringLiteral("1.0lib.7z")}));

    const QString component = repository + QStringLiteral("/A/");
    QStringList archives;
    const QStringList files = found.first().archiveFiles;
    // Three archives, each directly followed by its checksum file, make six entries. The loop
    // relies on this pairing by going two steps at a time.
    QCOMPARE(files.size(), 6);
    for (int i = 0; i < files.size(); i += 2) {
        QCOMPARE(files.at(i + 1), files.at(i) + QStringLiteral(".sha1"));
        QCOMPARE(readAll(files.at(i + 1)), sha1sum(files.at(i)));
        // Cutting off the component directory leaves the bare file name, as 1.0lib.7z.
        archives << files.at(i).mid(component.size());
    }
    // The order matters here, so this is checked before sorting: the archive of the loose files
    // comes last.
    QCOMPARE(archives.last(), QStringLiteral("1.0content.7z"));
    archives.sort();
    QCOMPARE(archives,
             QStringList({QStringLiteral("1.0content.7z"), QStringLiteral("1.0lib.7z"),
                          QStringLiteral("1.0setup.7z")}));
    // The checksum kept for the package is that of the content archive alone, not one taken over
    // all three archives.
    QCOMPARE(found.first().contentChecksum,
             QString::fromLatin1(sha1sum(component + QStringLiteral("1.0content.7z"))));

    // The ready archive keeps its bytes and only gains the version in front of its name.
    QCOMPARE(readAll(component + QStringLiteral("1.0setup.7z")),
             readAll(packages + QStringLiteral("/A/data/setup.7z")));
    // An archive made from a directory has that directory as its top entry, while the loose files
    // lie at the root of the content archive. Unpacking both into one place thus gives the layout
    // of data/ again.
    QCOMPARE(archiveMembers(component + QStringLiteral("1.0lib.7z")),
             QStringList({QStringLiteral("lib/"), QStringLiteral("lib/x.txt")}));
    QCOMPARE(archiveMembers(component + QStringLiteral("1.0content.7z")),
             QStringList({QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    // The directory holds the three archives and their checksum files only. Hidden entries and
    // directories are counted too, so a leftover working file would raise the number above 6.
    QCOMPARE(QDir(component).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).size(),
             6);
}

// Covers the two cases without a content archive: A has only directories in data/, and B is
// written without any files.
void tst_PackageDirectories::onlySubdirectoriesOrNothing()
{
    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    QVERIFY(writePackage(packages, QStringLiteral("A"), QStringLiteral("2.0"), QByteArray(),
                         {{QStringLiteral("one/x.txt"), "x"}, {QStringLiteral("two/y.txt"), "y"}}));
    QVERIFY(writePackage(packages, QStringLiteral("B"), QStringLiteral("1.0")));
    PackageInfoVector found = createListOfPackages({packages}, nullptr, Exclude, {});
    QCOMPARE(found.size(), 2);
    const QString repository = dir.filePath(QStringLiteral("repository"));
    copyComponentData({packages}, repository, &found, QStringLiteral("tar.gz"),
                      Ombrix::AbstractArchive::Fast);
    // The packages are told apart by name, so the test does not depend on the order in which they
    // were listed.
    for (const PackageInfo &info : qAsConst(found)) {
        if (info.name == QLatin1String("B")) {
            QVERIFY(info.archiveFiles.isEmpty());
            // A package without data still gets its directory in the repository, although its
            // archive list stays empty.
            QVERIFY(QDir(repository + QStringLiteral("/B")).exists());
        } else {
            // One archive for each of the two directories and a checksum file for each make 4. An
            // empty content archive would bring it to 6.
            QCOMPARE(info.archiveFiles.size(), 4);
            QVERIFY(QFileInfo::exists(repository + QStringLiteral("/A/2.0one.tar.gz")));
            QCOMPARE(archiveMembers(repository + QStringLiteral("/A/2.0two.tar.gz")),
                     QStringList({QStringLiteral("two/"), QStringLiteral("two/y.txt")}));
        }
    }
}

// Each row puts one more entry beside a.txt and gives the archive it must end up in, with the full
// list of that archive's members.
void tst_PackageDirectories::entriesDirectlyInData_data()
{
    QTest::addColumn<QString>("entry"); // below data/
    QTest::addColumn<QString>("linkTarget"); // empty: a file
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("members");

    QTest::newRow("hidden file") << QStringLiteral(".env") << QString() << QStringLiteral("1.0content.7z")
                                 << QStringList({QStringLiteral(".env"), QStringLiteral("a.txt")});
    // The version is put straight in front of the directory name, dot included, so 1.0 and .config
    // give 1.0.config.7z.
    QTest::newRow("hidden directory")
        << QStringLiteral(".config/x.txt") << QString() << QStringLiteral("1.0.config.7z")
        << QStringList({QStringLiteral(".config/"), QStringLiteral(".config/x.txt")});
    // A link is packed as a link and not followed, so a target that does not exist is no error.
    // The member list shows it as name and target.
    QTest::newRow("dangling link") << QStringLiteral("broken") << QStringLiteral("nowhere")
                                   << QStringLiteral("1.0content.7z")
                                   << QStringList(
                                          {QStringLiteral("a.txt"), QStringLiteral("broken -> nowhere")});
}

// Everything directly in data/ is installed, so it is packed, as it is below data/<dir>/.
void tst_PackageDirectories::entriesDirectlyInData()
{
    QFETCH(QString, entry);
    QFETCH(QString, linkTarget);
    QFETCH(QString, archive);
    QFETCH(QStringList, members);

    QTemporaryDir dir;
    const QString packages = dir.filePath(QStringLiteral("packages"));
    QVERIFY(writePackage(packages, QStringLiteral("A"), QStringLiteral("1.0"), QByteArray(),
                         {{QStringLiteral("a.txt"), "a"}}));
    const QString path = packages + QStringLiteral("/A/data/") + entry;
    // QFile::link() takes the target first and the link's own name second. The parent directory
    // already exists here because a.txt was written into data/.
    QVERIFY(linkTarget.isEmpty() ? writeTree(path, "x") : QFile::link(linkTarget, path));

    PackageInfoVector found = createListOfPackages({packages}, nullptr, Exclude, {});
    const QString repository = dir.filePath(QStringLiteral("repository"));
    copyComponentData({packages}, repository, &found, QStringLiteral("7z"), Ombrix::AbstractArchive::Normal);
    const QString made = repository + QStringLiteral("/A/") + archive;
    // The archives actually made are printed on failure, which shows whether the entry was dropped
    // or went into another one.
    QVERIFY2(found.first().archiveFiles.contains(made), qPrintable(found.first().archiveFiles.join(' ')));
    QCOMPARE(archiveMembers(made), members);
}

// An empty error means that the description has to be accepted. Otherwise the text has to occur in
// the message of the error thrown.
void tst_PackageDirectories::descriptions_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("releaseDate");
    QTest::addColumn<QString>("error");

    QTest::newRow("plain") << QStringLiteral("1.0") << QStringLiteral("2024-01-02") << QString();
    QTest::newRow("beta") << QStringLiteral("2.0-beta") << QStringLiteral("2024-01-02") << QString();
    // Blanks are refused only at the ends of a version, as two rows below show; one in the middle
    // is kept.
    QTest::newRow("inner blank") << QStringLiteral("1 0") << QStringLiteral("2024-01-02") << QString();
    QTest::newRow("empty date") << QStringLiteral("1.0") << QString() << QString();
    // The form is right, but February 2024 has 29 days, so the date has to be checked against the
    // calendar and not just by its pattern.
    QTest::newRow("no such day")
        << QStringLiteral("1.0") << QStringLiteral("2024-02-30")
        << QStringLiteral("<ReleaseDate>2024-02-30</ReleaseDate>. Supported format: YYYY-MM-DD");
    QTest::newRow("short year") << QStringLiteral("1.0") << QStringLiteral("24-01-01")
                                << QStringLiteral("is invalid!");
    QTest::newRow("leading blank") << QStringLiteral(" 1.0") << QStringLiteral("2024-01-02")
                                   << QStringLiteral("Component version for");
    QTest::newRow("trailing blank") << QStringLiteral("1.0 ") << QStringLiteral("2024-01-02")
                                    << QStringLiteral("<Version>1.0 </Version>");
    // A bare > is allowed in XML text, so this version gets past the parser and is refused by the
    // check of the version itself.
    QTest::newRow("comparison") << QStringLiteral(">1.0") << QStringLiteral("2024-01-02")
                                << QStringLiteral("<Version>>1.0</Version>");
    QTest::newRow("equals") << QStringLiteral("=1.0") << QStringLiteral("2024-01-02")
                            << QStringLiteral("is invalid!");
    // Archive names begin with the version. With this one, A/1/../../xcontent.7z would resolve to
    // a file beside A/ instead of one inside it.
    QTest::newRow("slash") << QStringLiteral("1/../../x") << QStringLiteral("2024-01-02")
                           << QStringLiteral("is not a plain file name.");
    QTest::newRow("backslash") << QStringLiteral("1\\x") << QStringLiteral("2024-01-02")
                               << QStringLiteral("is not a plain file name.");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("2024-01-02")
                             << QStringLiteral("is not a plain file name.");
}

void tst_PackageDirectories::descriptions()
{
    QFETCH(QString, version);
    QFETCH(QString, releaseDate);
    QFETCH(QString, error);

    QTemporaryDir dir;
    // The Name element differs from the directory on purpose: the package takes its name from the
    // directory, A, as checked below.
    QVERIFY(writeTree(dir.filePath(QStringLiteral("A/meta/package.xml")),
                      "<Package><Name>Other</Name><Version>" + version.toUtf8() + "</Version><ReleaseDate>"
                          + releaseDate.toUtf8()
                          + "</ReleaseDate><Dependencies>B,C</Dependencies></Package>"));
    // Both outcomes go through one block. A row that expects an error fails at the first check if
    // nothing is thrown, and a row that expects none fails in the handler, which prints the
    // message.
    try {
        const PackageInfoVector found = createListOfPackages({dir.path()}, nullptr, Exclude, {});
        QVERIFY2(error.isEmpty(), "no error");
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().name, QStringLiteral("A"));
        QCOMPARE(found.first().version, version);
        QCOMPARE(found.first().directory, dir.filePath(QStringLiteral("A")));
        QCOMPARE(found.first().dependencies, QStringList({QStringLiteral("B"), QStringLiteral("C")}));
    } catch (const Ombrix::Error &e) {
        QVERIFY2(!error.isEmpty() && e.messageText().contains(error), qPrintable(e.messageText()));
    }
}

// Two package directories both hold an A, in versions 1.0 and 2.0, so the version found tells
// which of them was taken. The unfinished XML of Broken makes any attempt to read it throw.
void tst_PackageDirectories::filter()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    QVERIFY(writePackage(first, QStringLiteral("A"), QStringLiteral("1.0")));
    QVERIFY(writeTree(first + QStringLiteral("/Broken/meta/package.xml"), "<Package><Version>"));
    QVERIFY(writePackage(second, QStringLiteral("A"), QStringLiteral("2.0")));

    // An unlisted package is not read; the name leaves the list at its first match.
    QStringList include {QStringLiteral("A"), QStringLiteral("Missing")};
    // The list is changed in place. The first A uses up its name, so the A in the second directory
    // is no longer listed and is passed over. Missing stays in the list and raises no error.
    PackageInfoVector found = createListOfPackages({first, second}, &include, Include, {});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().version, QStringLiteral("1.0"));
    QCOMPARE(include, QStringList(QStringLiteral("Missing")));

    // The same rule turned round: the first A is left out and its name used up, so the A of the
    // second directory, version 2.0, is no longer excluded.
    QStringList exclude {QStringLiteral("A"), QStringLiteral("Broken")};
    found = createListOfPackages({first, second}, &exclude, Exclude, {});
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().version, QStringLiteral("2.0"));

    // Without a filter Broken is read, which proves that the two calls above succeeded because
    // they skipped it.
    QVERIFY_EXCEPTION_THROWN(createListOfPackages({first}, nullptr, Exclude, {}), Ombrix::Error);
    try {
        // Broken is excluded here so that the only thing left to fail is the required package that
        // does not exist.
        QStringList none {QStringLiteral("Broken")};
        createListOfPackages({first}, &none, Exclude, {QStringLiteral("Nowhere")});
        QFAIL("no error");
    } catch (const Ombrix::Error &e) {
        QCOMPARE(e.messageText(),
                 QStringLiteral("The following packages could not be found in package directory:  Nowhere"));
    }
}

// A failed createArchive() has to throw and leave the directory as it was, whether or not the
// target existed before.
void tst_PackageDirectories::createArchiveErrors()
{
    QTemporaryDir dir;
    QVERIFY(writeTree(dir.filePath(QStringLiteral("x.txt")), "x"));
    // The source file exists, so it is the target name ending in .rar that is refused.
    QVERIFY_EXCEPTION_THROWN(createArchive(dir.filePath(QStringLiteral("a.rar")),
                                           {dir.filePath(QStringLiteral("x.txt"))},
                                           Ombrix::AbstractArchive::Normal),
                             Ombrix::Error);
    QVERIFY_EXCEPTION_THROWN(createArchive(dir.filePath(QStringLiteral("a.7z")),
                                           {dir.filePath(QStringLiteral("none"))},
                                           Ombrix::AbstractArchive::Normal),
                             Ombrix::Error);
    // The old content is plain text and no valid archive; it only serves to show that a failed
    // call does not touch a file already there.
    QVERIFY(writeTree(dir.filePath(QStringLiteral("old.7z")), "old"));
    QVERIFY_EXCEPTION_THROWN(createArchive(dir.filePath(QStringLiteral("old.7z")),
                                           {dir.filePath(QStringLiteral("none"))},
                                           Ombrix::AbstractArchive::Normal),
                             Ombrix::Error);
    QCOMPARE(readAll(dir.filePath(QStringLiteral("old.7z"))), QByteArray("old"));
    // Neither a.rar nor a.7z may remain, nor a working file under another name, hence the listing
    // with hidden entries.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("old.7z"), QStringLiteral("x.txt")}));
}

// Starts the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_PackageDirectories)

#include "tst_packagedirectories.moc"
