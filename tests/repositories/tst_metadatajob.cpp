/*
 * Tests the job that fetches repository metadata into the local cache, mostly against repositories
 * written to a temporary directory and in two cases against a local HTTP server. A typical test
 * writes the repositories, names them in the core's settings through configure(), runs a
 * MetadataJob through fetch() and then checks the error, the text and the messages in the returned
 * Run. Failing runs are also checked for temporaries left behind in several tests. init() and
 * cleanup() build and remove the shared fixture, so the settings and directories of one run do not
 * reach the next.
 */
#include "metadatafixtures.h"
#include "metadatajobfixture.h"
#include "testservers.h"

#include <QTest>

using namespace Ombrix;

// Needed so that a list of entries can be a test data column, as in hostileMetadata_data(). Qt
// derives the list's meta type once the element type is declared, and the macro must stand outside
// any namespace.
Q_DECLARE_METATYPE(Fixtures::Entry)

class tst_MetadataJob
    : public QObject
    , private MetadataJobFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test, and for a test with data around
    // each row. Every row therefore starts with a newly set up fixture.
    void init();
    void cleanup();
    void chunkSizeFromEnvironment_data();
    void chunkSizeFromEnvironment();
    void fetchIntoCache();
    void batches();
    void cacheReuse();
    void checksumMismatch_data();
    void checksumMismatch();
    void cancel();
    void everyRepositoryFailing();
    void oneRepositoryFailing();
    void addAction_data();
    void addAction();
    void restartCap();
    void hostileMetadata_data();
    void hostileMetadata();
    void unsafeVersionSkipped_data();
    void unsafeVersionSkipped();
    void credentialsInConsoleRun();
    void httpErrorStatus();

private:
    Run fetch(MetadataJob &job);
    void configure(const QStringList &repositoryDirs, bool allowUnstable = false);
};

void tst_MetadataJob::init()
{
    setUpFixture();
}

void tst_MetadataJob::cleanup()
{
    tearDownFixture();
    // The variable belongs to the whole process. Left set, the value "2" from batches() would
    // change the chunk size of the jobs in later tests.
    qunsetenv("OBX_METADATA_SIZE");
}

// Writes into m_core, so it can be called only once init() has run, and must come before the job
// is started. The repositories are held in a set: duplicates merge and their order is not fixed,
// so tests with several of them must not rely on which is fetched first.
void tst_MetadataJob::configure(const QStringList &repositoryDirs, bool allowUnstable)
{
    QSet<Repository> repositories;
    for (const QString &dir : repositoryDirs)
        repositories.insert(Repository(QUrl::fromLocalFile(dir), true));
    m_core->settings().setDefaultRepositories(repositories);
    useLocalCache();
    m_core->settings().setAllowUnstableComponents(allowUnstable);
}

tst_MetadataJob::Run tst_MetadataJob::fetch(MetadataJob &job)
{
    return runJob(job);
}

void tst_MetadataJob::chunkSizeFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("size");
    QTest::newRow("250") << QByteArray("250") << 250;
    // Zero, negative numbers, text and an empty value all fall back to 1000. A chunk size of zero
    // would never get through the list of packages.
    QTest::newRow("0") << QByteArray("0") << 1000;
    QTest::newRow("-3") << QByteArray("-3") << 1000;
    QTest::newRow("abc") << QByteArray("abc") << 1000;
    QTest::newRow("empty") << QByteArray("") << 1000;
}

void tst_MetadataJob::chunkSizeFromEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(int, size);
    // Set before the job is constructed, so the test holds whether the job reads the variable in
    // its constructor or later.
    qputenv("OBX_METADATA_SIZE", value);
    MetadataJob job;
    QCOMPARE(job.chunkSize(), size);
}

void tst_MetadataJob::fetchIntoCache()
{
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    Fixtures::writeRepository(repo, {QStringLiteral("A"), QStringLiteral("B")});
    configure({repo});
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, 0);
    const QList<Metadata *> sets = job.metadata();
    QCOMPARE(sets.count(), 1);
    const QString dir = sets.first()->path();
    // The set must lie in the cache directory, not in the temporary directory used while
    // downloading.
    QVERIFY(dir.startsWith(m_tmp->path() + QLatin1String("/cache/")));
    QCOMPARE(Fixtures::readFile(dir + QLatin1String("/B/installscript.qs.sha1")),
             Fixtures::sha1("// script of B"));
    // The archive itself must not stay in the finished set; what remains is its extracted content.
    QVERIFY(!QFile::exists(dir + QLatin1String("/A-1.0-meta.7z")));
    QVERIFY(sets.first()->isValid());
    // The set carries the index the job read, for the core to use.
    QCOMPARE(sets.first()->index().updateInfoCount(), 2);
    // The way back from a cache directory to the repository it came from has to work after the set
    // has been moved into the cache.
    QCOMPARE(job.repositoryForCacheDirectory(dir).url(), QUrl::fromLocalFile(repo));
    QVERIFY(run.messages.contains(QStringLiteral("Updating local cache with 1 new items...")));
}

void tst_MetadataJob::batches()
{
    // Five packages with a chunk size of 2 need three batches, of two, two and one, which gives
    // the counters 1/3 to 3/3 below. A rounded-down division would announce two.
    qputenv("OBX_METADATA_SIZE", "2");
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    Fixtures::writeRepository(repo,
                              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D"), QStringLiteral("E")});
    configure({repo});
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, 0);
    QStringList retrieving;
    for (const QString &message : run.messages) {
        if (message.startsWith(QLatin1String("Retrieving")))
            retrieving.append(message);
    }
    // The comparison is exact and includes the order and the space at the end of each message.
    // Extraction is announced once for the whole fetch, not once per batch.
    QCOMPARE(retrieving,
             QStringList({QStringLiteral("Retrieving meta information from remote repository... 1/3 "),
                          QStringLiteral("Retrieving meta information from remote repository... 2/3 "),
                          QStringLiteral("Retrieving meta information from remote repository... 3/3 ")}));
    QCOMPARE(run.messages.count(QStringLiteral("Extracting meta information...")), 1);
}

void tst_MetadataJob::cacheReuse()
{
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    Fixtures::writeRepository(repo, {QStringLiteral("A")});
    configure({repo});
    {
        // The first job fills the cache and is destroyed with the scope, so the second cannot draw
        // on anything kept in the job object.
        MetadataJob job;
        QCOMPARE(fetch(job).error, 0);
    }
    // The archives are gone: only the cache can serve the unchanged index.
    QVERIFY(QDir(repo + QLatin1String("/A")).removeRecursively());
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, 0);
    QCOMPARE(job.metadata().count(), 1);
    // Success alone would not show that the cache was used. The absence of a "Retrieving" message
    // shows that no batch of archives was announced.
    for (const QString &message : run.messages)
        QVERIFY2(!message.startsWith(QLatin1String("Retrieving")), qPrintable(message));
}

void tst_MetadataJob::checksumMismatch_data()
{
    QTest::addColumn<bool>("allowUnstable");
    QTest::newRow("refused") << false;
    QTest::newRow("unstable allowed") << true;
}

void tst_MetadataJob::checksumMismatch()
{
    QFETCH(bool, allowUnstable);
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    // Package B is written with a checksum that does not fit its archive, while A stays correct.
    Fixtures::writeRepository(repo, {QStringLiteral("A"), QStringLiteral("B")}, true, QStringLiteral("B"));
    configure({repo}, allowUnstable);
    MetadataJob job;
    const Run run = fetch(job);
    if (allowUnstable) {
        QCOMPARE(run.error, 0);
        QCOMPARE(job.shaMismatchPackages(), QStringList(QStringLiteral("B")));
        // With unstable components allowed the job succeeds and names the package, but the whole
        // repository yields no set, not even for the correct package A.
        QVERIFY(job.metadata().isEmpty());
    } else {
        QCOMPARE(run.error, int(DownloadFailed));
        QCOMPARE(run.text,
                 QStringLiteral("Checksum mismatch detected for \"%1\".")
                     .arg(QUrl::fromLocalFile(repo).toString() + QLatin1String("/B/1.0meta.7z")));
        // The mismatch must stop the job before extraction begins, so content that differs from
        // the index is not unpacked.
        QVERIFY(!run.messages.contains(QStringLiteral("Extracting meta information...")));
        QCOMPARE(leftoverTemporaries(), QStringList());
    }
}

void tst_MetadataJob::cancel()
{
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    Fixtures::writeRepository(repo, {QStringLiteral("A")});
    configure({repo});
    MetadataJob job;
    // Cancelling from the started signal makes the moment the same in each run, without a timer.
    // The job must report Job::Canceled with its own text, not a download failure.
    connect(&job, &Job::started, &job, &Job::cancel);
    const Run run = fetch(job);
    QCOMPARE(run.error, int(Job::Canceled));
    QCOMPARE(run.text, QStringLiteral("Metadata download canceled."));
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_MetadataJob::everyRepositoryFailing()
{
    // Neither directory exists. The job fails here because no repository is left to use;
    // oneRepositoryFailing() shows that one missing repository beside a working one is tolerated.
    configure({m_tmp->path() + QLatin1String("/missing1"), m_tmp->path() + QLatin1String("/missing2")});
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, int(DownloadFailed));
    QVERIFY2(run.text.startsWith(QLatin1String("Failure to fetch repositories.")), qPrintable(run.text));
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_MetadataJob::oneRepositoryFailing()
{
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    Fixtures::writeRepository(repo, {QStringLiteral("A")});
    configure({repo, m_tmp->path() + QLatin1String("/missing")});
    MetadataJob job;
    const Run run = fetch(job);
    // The missing repository must not surface as an error of the job, and the working one must
    // still deliver its set.
    QCOMPARE(run.error, 0);
    QCOMPARE(job.metadata().count(), 1);
}

void tst_MetadataJob::hostileMetadata_data()
{
    QTest::addColumn<QList<Fixtures::Entry>>("entries");
    QTest::addColumn<bool>("fails");
    using E = Fixtures::Entry;
    const QByteArray bad = "owned";
    // Each entry starts with its path, content and link target. The rows marked true expect
    // ExtractionFailed, because one bad entry refuses the whole archive even when the entries
    // before it are harmless.
    QTest::newRow("dotdot") << QList<E> {{QStringLiteral("A/installscript.qs"), "// s", {}, false},
                                         {QStringLiteral("A/../../../outside/evil"), bad, {}, false}}
                            << true;
    QTest::newRow("absolute") << QList<E> {{QStringLiteral("A/installscript.qs"), "// s", {}, false},
                                           {QStringLiteral("/tmp/obx-absolute-evil"), bad, {}, false}}
                              << true;
    // The archive belongs to package A, so it may not write into the directory of package B, even
    // though that path stays inside the fetched metadata.
    QTest::newRow("other component") << QList<E> {{QStringLiteral("A/installscript.qs"), "// s", {}, false},
                                                  {QStringLiteral("B/installscript.qs"), bad, {}, false}}
                                     << true;
    // Neither name looks wrong by itself. The first entry makes A/dir a link to the outside
    // directory, and the second would then be written through it.
    QTest::newRow("link then file")
        << QList<E> {{QStringLiteral("A/installscript.qs"), "// s", {}, false},
                     {QStringLiteral("A/dir"), {}, QStringLiteral("OUTSIDE"), false},
                     {QStringLiteral("A/dir/evil"), bad, {}, false}}
        << true;
    // Such a name breaks the resource compile of every offline installer made from the repository.
    QTest::newRow("carriage return in a name")
        << QList<E> {{QStringLiteral("A/installscript.qs"), "// s", {}, false},
                     {QStringLiteral("A/license\r.txt"), "text", {}, false}}
        << true;
    QTest::newRow("control character in a name")
        << QList<E> {{QStringLiteral("A/installscript.qs"), "// s", {}, false},
                     {QStringLiteral("A/a\x01b"), "text", {}, false}}
        << true;
    // The link takes the name of the script's checksum file, so writing a checksum through it
    // would create outside/evil. The row is marked false since the outcome of the job is left open
    // and just the untouched directory counts.
    QTest::newRow("planted .sha1 link")
        << QList<E> {{QStringLiteral("A/installscript.qs.sha1"), {}, QStringLiteral("OUTSIDE/evil"), false},
                     {QStringLiteral("A/installscript.qs"), "// s", {}, false}}
        << false;
}

void tst_MetadataJob::hostileMetadata()
{
    QFETCH(QList<Fixtures::Entry>, entries);
    QFETCH(bool, fails);
    const QString outside = m_tmp->path() + QLatin1String("/outside");
    QVERIFY(QDir().mkpath(outside));
    // Rows are built before the fixture exists, so they cannot know the temporary path and use the
    // word OUTSIDE in its place. For example, "OUTSIDE/evil" becomes the path of evil in the
    // directory created above.
    for (Fixtures::Entry &entry : entries)
        entry.linkTarget.replace(QLatin1String("OUTSIDE"), outside);

    const QString repo = m_tmp->path() + QLatin1String("/repo");
    QVERIFY(Fixtures::write7z(repo + QLatin1String("/A/1.0meta.7z"), entries));
    // No archive checksum is passed to packageUpdate() here, unlike in addAction(), as this test
    // is about what happens when the archive is unpacked.
    Fixtures::writeFile(
        repo + QLatin1String("/Updates.xml"),
        Fixtures::updatesXml(Fixtures::packageUpdate(QStringLiteral("A"), QStringLiteral("1.0"))));
    configure({repo});
    MetadataJob job;
    const Run run = fetch(job);
    if (fails)
        QCOMPARE(run.error, int(ExtractionFailed));
    // Checked for each row, whether or not the job failed: an error reported after a file had
    // already been written outside would still fail the test.
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/obx-absolute-evil")));
    QVERIFY(!QFile::exists(m_tmp->path() + QLatin1String("/cache/B")));
}

void tst_MetadataJob::unsafeVersionSkipped_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("dot dot") << QStringLiteral("..");
    QTest::newRow("backslash") << QStringLiteral("1\\x");
    QTest::newRow("slash") << QStringLiteral("1/x");
}

// A package whose version cannot be part of a file name is passed over, as the index reader passes it
// over, instead of failing the whole fetch on a metadata archive that is not there.
void tst_MetadataJob::unsafeVersionSkipped()
{
    QFETCH(QString, version);
    const QString repo = m_tmp->path() + QLatin1String("/repo");
    Fixtures::writeRepository(repo, {QStringLiteral("A")});
    QByteArray index = Fixtures::readFile(repo + QLatin1String("/Updates.xml"));
    // Adds B in front of the closing tag and leaves A's entry as it was. No archive is written for
    // B, so the fetch can succeed only if the job does not ask for one.
    index.replace("</Updates>", Fixtures::packageUpdate(QStringLiteral("B"), version) + "</Updates>");
    QVERIFY(Fixtures::writeFile(repo + QLatin1String("/Updates.xml"), index));
    configure({repo});
    MetadataJob job;
    const Run run = fetch(job);
    QVERIFY2(run.error == 0, qPrintable(run.text));
    // One set for the one repository: the package passed over does not cost the repository its
    // other content.
    QCOMPARE(job.metadata().count(), 1);
}

void tst_MetadataJob::addAction_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("sets");
    // The relative address is taken from the first repository's directory, so "../second" reaches
    // its sibling and gives a second set. The data: address is refused, and the fetch goes on with
    // the first repository alone.
    QTest::newRow("relative") << QStringLiteral("../second") << 2;
    QTest::newRow("refused scheme") << QStringLiteral("data:text/plain,x") << 1;
}

void tst_MetadataJob::addAction()
{
    QFETCH(QString, url);
    QFETCH(int, sets);
    const QString first = m_tmp->path() + QLatin1String("/first");
    const QString second = m_tmp->path() + QLatin1String("/second");
    Fixtures::writeRepository(second, {QStringLiteral("B")});
    Fixtures::writeRepository(first, {QStringLiteral("A")});
    // Replaces the index from writeRepository() with one that also adds a repository. The
    // archive's checksum is computed from the file on disk, so writeRepository() must have run
    // before this.
    Fixtures::writeFile(
        first + QLatin1String("/Updates.xml"),
        Fixtures::updatesXml(Fixtures::packageUpdate(
                                 QStringLiteral("A"), QStringLiteral("1.0"),
                                 Fixtures::sha1(Fixtures::readFile(first + QLatin1String("/A/1.0meta.7z")))),
                             "  <RepositoryUpdate>\n    <Repository action=\"add\" url=\"" + url.toUtf8()
                                 + "\" displayname=\"second\"/>\n  </RepositoryUpdate>\n"));
    configure({first});
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, 0);
    // An added repository makes the job start over, and each start announces itself once. That is
    // why the number of sets is also the number of these messages: two after one restart, one if
    // the address was refused.
    QCOMPARE(run.messages.count(QStringLiteral("Fetching latest update information...")), sets);
    QCOMPARE(job.metadata().count(), sets);
}

void tst_MetadataJob::restartCap()
{
    // Each repository adds the next one: twelve repositories need eleven restarts.
    for (int i = 0; i < 12; ++i) {
        // r0 adds r1, r1 adds r2 and so on. The last index, r11, names an r12 that is not written,
        // but the job gives up before it gets that far: ten restarts reach r10, and the eleventh,
        // for r11, is one too many.
        const QByteArray next = "../r" + QByteArray::number(i + 1);
        Fixtures::writeFile(m_tmp->path() + QStringLiteral("/r%1/Updates.xml").arg(i),
                            Fixtures::updatesXml({},
                                                 "  <RepositoryUpdate><Repository action=\"add\" url=\""
                                                     + next + "\"/></RepositoryUpdate>\n"));
    }
    configure({m_tmp->path() + QLatin1String("/r0")});
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, int(DownloadFailed));
    // The text tells the cap apart from an ordinary download failure, which has the same error
    // code.
    QVERIFY2(run.text.contains(QLatin1String("more than 10 times")), qPrintable(run.text));
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_MetadataJob::credentialsInConsoleRun()
{
    // No dialog can be shown: the fetch fails at once with the server's question.
    Fixtures::writeRepository(m_tmp->path() + QLatin1String("/www/repo"), {QStringLiteral("A")});
    FixtureServer server;
    QVERIFY(server.start({QStringLiteral("--root"), m_tmp->path() + QLatin1String("/www")}));
    // The same files are asked for below /private, where the fixture server demands credentials.
    // The repository is configured without any.
    const QUrl url = server.url(QStringLiteral("/private/repo"));
    m_core->settings().setDefaultRepositories({Repository(url, true)});
    m_core->settings().setLocalCachePath(m_tmp->path() + QLatin1String("/cache"));
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, int(DownloadFailed));
    // The expected text is built from the server's URL because that is known only at run time. It
    // must name the file asked for, not just the repository.
    QCOMPARE(run.text,
             QStringLiteral("Authentication failed. Fixture at 127.0.0.1 requires valid credentials "
                            "for \"%1/Updates.xml\".")
                 .arg(url.toString()));
    QCOMPARE(leftoverTemporaries(), QStringList());
}

// An error page is never read as an index: the failure names the status and the URL.
void tst_MetadataJob::httpErrorStatus()
{
    // The served directory is left empty, so the index cannot be found and the server answers with
    // status 404.
    QDir().mkpath(m_tmp->path() + QLatin1String("/www"));
    FixtureServer server;
    QVERIFY(server.start({QStringLiteral("--root"), m_tmp->path() + QLatin1String("/www")}));
    const QUrl url = server.url(QStringLiteral("/files/missing"));
    m_core->settings().setDefaultRepositories({Repository(url, true)});
    m_core->settings().setLocalCachePath(m_tmp->path() + QLatin1String("/cache"));
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, int(DownloadFailed));
    QVERIFY2(run.text.contains(QLatin1String("404")), qPrintable(run.text));
    QVERIFY2(run.text.contains(url.toString() + QLatin1String("/Updates.xml")), qPrintable(run.text));
    // "tag mismatch" is what an XML parser would report if it were given an HTML error page, so
    // its absence shows that the page was not parsed.
    QVERIFY2(!run.text.contains(QLatin1String("tag mismatch")), qPrintable(run.text));
    QCOMPARE(leftoverTemporaries(), QStringList());
}

// Runs the tests with a QCoreApplication, which gives the job an event loop but no windows.
// credentialsInConsoleRun() depends on this, as a GUI application could show a dialog and wait for
// an answer.
QTEST_GUILESS_MAIN(tst_MetadataJob)

#include "tst_metadatajob.moc"
