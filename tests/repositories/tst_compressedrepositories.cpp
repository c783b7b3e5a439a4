/*
 * Packs small repositories into 7z files, hands them to a MetadataJob as temporary repositories
 * and checks what the job reports, what it leaves in the temporary directory and how it changes
 * the repository settings. packRepository() builds an archive below the work directory,
 * useArchives() puts archives into the core's settings, and fetch() runs the job to its end. The
 * settings must be filled before fetch(), and each test starts with the new core and directories
 * that init() makes.
 */
#include "metadatafixtures.h"
#include "metadatajobfixture.h"

#include <QDirIterator>
#include <QProcess>
#include <QTest>

using namespace Ombrix;

// Fetches of repositories given as archive files: unpacked into temporary directories, tested and
// read like any other repository.
class tst_CompressedRepositories
    : public QObject
    , private MetadataJobFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingToUnpack();
    void twoGoodArchives();
    void brokenArchive_data();
    void brokenArchive();
    void failedTest();
    void cancel();
    void noTemporaryDirectory();

private:
    Run fetch(MetadataJob &job);
    QString packRepository(const QString &name, const QStringList &packages);
    void useArchives(const QStringList &archives);
};

void tst_CompressedRepositories::init()
{
    setUpFixture();
    // Needs the core and the work directory that setUpFixture() has just made.
    useLocalCache();
}

void tst_CompressedRepositories::cleanup()
{
    tearDownFixture();
}

// A repository with one meta archive per package, packed whole into "<name>.7z".
QString tst_CompressedRepositories::packRepository(const QString &name, const QStringList &packages)
{
    const QString dir = m_tmp->path() + QLatin1String("/src/") + name;
    Fixtures::writeRepository(dir, packages);
    QList<Fixtures::Entry> entries;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        entries.append({QDir(dir).relativeFilePath(file), Fixtures::readFile(file), {}, false});
    }
    const QString archive = m_tmp->path() + QLatin1Char('/') + name + QLatin1String(".7z");
    Fixtures::write7z(archive, entries);
    return archive;
}

void tst_CompressedRepositories::useArchives(const QStringList &archives)
{
    // A set has no fixed order, so a test must not rely on which archive is fetched first.
    QSet<Repository> repositories;
    for (const QString &archive : archives)
        repositories.insert(Repository(QUrl::fromLocalFile(archive), false, true));
    m_core->settings().setTemporaryRepositories(repositories, true);
}

tst_CompressedRepositories::Run tst_CompressedRepositories::fetch(MetadataJob &job)
{
    // The tests keep the job on the stack and read it after it has finished, so it must not delete
    // itself. This also lets twoGoodArchives() run the same job twice.
    job.setAutoDelete(false); // as the core keeps it
    job.setDownloadType(Compressed);
    return runJob(job);
}

void tst_CompressedRepositories::nothingToUnpack()
{
    // A plain temporary repository and a disabled archive are not unpacked.
    Repository disabled(QUrl::fromLocalFile(packRepository(QStringLiteral("one"), {QStringLiteral("A")})),
                        false, true);
    // The archive itself is good, so only this switch keeps it from being unpacked.
    disabled.setEnabled(false);
    m_core->settings().setTemporaryRepositories(
        {disabled, Repository(QUrl::fromLocalFile(m_tmp->path()), false, false)}, true);
    MetadataJob job;
    const Run run = fetch(job);
    QCOMPARE(run.error, 0);
    QVERIFY(!run.messages.contains(
        QStringLiteral("Unpacking compressed repositories. This may take a while...")));
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_CompressedRepositories::twoGoodArchives()
{
    const QString one = packRepository(QStringLiteral("one"), {QStringLiteral("A"), QStringLiteral("B")});
    const QString two = packRepository(QStringLiteral("two"), {QStringLiteral("C")});
    useArchives({one, two});
    {
        // The job lives in its own block so that the check for leftovers comes after its
        // destruction.
        MetadataJob job;
        const Run run = fetch(job);
        QVERIFY2(run.error == 0, qPrintable(run.text));
        QVERIFY(run.messages.contains(
            QStringLiteral("Unpacking compressed repositories. This may take a while...")));
        const QList<Metadata *> sets = job.metadata();
        QCOMPARE(sets.count(), 2);
        QStringList packages;
        for (Metadata *set : sets) {
            QVERIFY(set->repository().isCompressed());
            // The set's repository now names the unpacked directory instead of the .7z file.
            QVERIFY(QFileInfo(set->repository().url().toLocalFile())
                        .fileName()
                        .startsWith(QLatin1String("compressedRepo-")));
            packages += QDir(set->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        }
        packages.sort();
        QCOMPARE(packages, QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        // Each archive is unpacked once: its repository is disabled now.
        for (const Repository &repository : m_core->settings().temporaryRepositories())
            QVERIFY(!repository.isEnabled());
        // With both repositories disabled, a second run has nothing left to unpack and must still
        // succeed.
        QCOMPARE(fetch(job).error, 0);
    }
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_CompressedRepositories::brokenArchive_data()
{
    QTest::addColumn<QString>("kind");
    // A piece of the error text that must appear, so that each archive is known to fail for its
    // own reason.
    QTest::addColumn<QString>("textPart");
    QTest::newRow("damaged") << QStringLiteral("damaged") << QStringLiteral("two.7z");
    QTest::newRow("unsupported suffix") << QStringLiteral("suffix") << QStringLiteral("Unsupported archive");
    QTest::newRow("entry outside") << QStringLiteral("dotdot") << QStringLiteral("lies outside");
}

void tst_CompressedRepositories::brokenArchive()
{
    QFETCH(QString, kind);
    QFETCH(QString, textPart);
    // A good archive goes along with the bad one: one failure must fail the whole fetch, with no
    // metadata kept from the good one.
    const QString one = packRepository(QStringLiteral("one"), {QStringLiteral("A")});
    QString two = packRepository(QStringLiteral("two"), {QStringLiteral("B")});
    const QString outside = m_tmp->path() + QLatin1String("/outside");
    if (kind == QLatin1String("damaged")) {
        QByteArray bytes = Fixtures::readFile(two);
        // A 7z file keeps its main header at the end, so the first half alone cannot be opened.
        bytes.truncate(bytes.size() / 2);
        QVERIFY(Fixtures::writeFile(two, bytes));
    } else if (kind == QLatin1String("suffix")) {
        // The content stays a good 7z archive; only the name changes, which shows that the suffix
        // decides.
        QVERIFY(QFile::rename(two, two + QLatin1String(".unknown")));
        two += QLatin1String(".unknown");
    } else {
        // Overwrites the good archive with one that has an entry climbing out of the directory it
        // is unpacked into.
        QVERIFY(Fixtures::write7z(two,
                                  {{QStringLiteral("Updates.xml"), "<Updates/>", {}, false},
                                   {QStringLiteral("../../outside/evil"), "owned", {}, false}}));
    }
    useArchives({one, two});
    {
        MetadataJob job;
        const Run run = fetch(job);
        QCOMPARE(run.error, int(ExtractionFailed));
        QVERIFY2(run.text.contains(textPart), qPrintable(run.text));
        QVERIFY(job.metadata().isEmpty());
        // The job is still alive here, so after a failure the directories must be gone by the time
        // it finishes, not when it is destroyed.
        QCOMPARE(leftoverTemporaries(), QStringList());
    }
    QVERIFY(!QFileInfo::exists(outside));
}

void tst_CompressedRepositories::failedTest()
{
    // It unpacks, but holds no index: the test of the unpacked directory fails.
    const QString archive = m_tmp->path() + QLatin1String("/noindex.7z");
    QVERIFY(Fixtures::write7z(archive, {{QStringLiteral("readme.txt"), "no index here", {}, false}}));
    useArchives({archive});
    MetadataJob job;
    const Run run = fetch(job);
    // DownloadFailed and not ExtractionFailed: the unpacking itself went well.
    QCOMPARE(run.error, int(DownloadFailed));
    QVERIFY(!run.text.isEmpty());
    // The repository must have been dropped from the settings, not just disabled as after a good
    // fetch.
    QVERIFY(m_core->settings().temporaryRepositories().isEmpty());
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_CompressedRepositories::cancel()
{
    useArchives({packRepository(QStringLiteral("one"), {QStringLiteral("A")}),
                 packRepository(QStringLiteral("two"), {QStringLiteral("B")})});
    {
        MetadataJob job;
        connect(&job, &Job::infoMessage, &job, [&job](Job *, const QString &text) {
            if (text.startsWith(QLatin1String("Unpacking compressed repositories.")))
                job.cancel();
        });
        const Run run = fetch(job);
        QCOMPARE(run.error, int(Job::Canceled));
        QCOMPARE(run.text, QStringLiteral("Metadata download canceled."));
        QCOMPARE(leftoverTemporaries(), QStringList());
        // What the unpacking tasks report after the cancel changes nothing.
        QCoreApplication::processEvents();
        QCOMPARE(job.error(), int(Job::Canceled));
    }
    QCOMPARE(leftoverTemporaries(), QStringList());
}

void tst_CompressedRepositories::noTemporaryDirectory()
{
    useArchives({packRepository(QStringLiteral("one"), {QStringLiteral("A")})});
    // An immutable temporary directory: not even root can create anything in it.
    const QString locked = m_tmp->path() + QLatin1String("/locked");
    QVERIFY(QDir().mkpath(locked));
    // execute() gives a negative number when the program cannot be started, so a missing chattr
    // skips the test just as a refused one does.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), locked}) != 0)
        QSKIP("chattr +i is not available here");
    // Set only now, after the archive is packed and the directory locked; tearDownFixture() unsets
    // it.
    qputenv("TMPDIR", QFile::encodeName(locked));
    MetadataJob job;
    const Run run = fetch(job);
    // Has to come before the checks: a failing check returns at once, and a directory still
    // immutable could not be removed with the work directory.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), locked});
    QCOMPARE(run.error, int(DownloadFailed));
    QVERIFY2(run.text.contains(QLatin1String("no temporary directory could be created")),
             qPrintable(run.text));
}

QTEST_GUILESS_MAIN(tst_CompressedRepositories)

#include "tst_compressedrepositories.moc"
