/*
 * Feeds UpdateFinder with small package indexes, read from disk or over HTTP, and compares the
 * updates it picks. source() writes one index into a new directory and wraps it as a package
 * source. find() runs a finder over a set of sources and turns the result into plain strings,
 * along with the error, the emitted errors and the progress text. The hub is shared and carries
 * the application name that decides which indexes apply, so a test that changes the name sets it
 * back to Tools.
 */
#include "localpackagehub.h"
#include "update.h"
#include "updatefinder.h"

#include "testservers.h"

#include <QtTest>

#include <memory>

using namespace ZelUpdater;
using Ombrix::PackageSource;

namespace {

// Only points at its strings, so whatever they belong to must outlive the building of the index.
struct Package
{
    const char *name;
    const char *version;
};

QByteArray indexFor(const QByteArray &applicationName, const QList<Package> &packages)
{
    QByteArray xml = "<Updates><ApplicationName>" + applicationName
        + "</ApplicationName><ApplicationVersion>1.0</ApplicationVersion>";
    for (const Package &package : packages) {
        // Starts from a QByteArray because two plain char pointers cannot be added.
        xml += QByteArray("<PackageUpdate><Name>") + package.name + "</Name><Version>" + package.version
            + "</Version><ReleaseDate/></PackageUpdate>";
    }
    return xml + "</Updates>";
}

} // namespace

class tst_UpdateFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionAndPriority_data();
    void versionAndPriority();
    void applicationNames_data();
    void applicationNames();
    void foundText();
    void missingLocalIndex();
    void remoteSources();
    void failedRemoteSource();
    void refusals();

private:
    // A source directory holding the given index; a null index leaves the directory without one.
    PackageSource source(const QByteArray &index, int priority);
    // Runs a finder over the sources; returns the updates by name as "version@priority".
    QMap<QString, QString> find(const QSet<PackageSource> &sources, QString *errorText = nullptr,
                                QStringList *errors = nullptr, QString *progressText = nullptr);

    QTemporaryDir m_dir;
    std::shared_ptr<LocalPackageHub> m_hub = std::make_shared<LocalPackageHub>();
    FixtureServer m_server;
    int m_sources = 0;
};

void tst_UpdateFinder::initTestCase()
{
    QVERIFY(m_server.start({QStringLiteral("--root"), m_dir.path()}));
    m_hub->setApplicationName(QStringLiteral("Tools"));
}

PackageSource tst_UpdateFinder::source(const QByteArray &index, int priority)
{
    // A new number per call gives each source its own directory, even when two hold the same
    // content.
    const QString name = QStringLiteral("repo%1").arg(++m_sources);
    QDir(m_dir.path()).mkdir(name);
    // Tests for null and not for empty: an empty index that is not null is still written, as a
    // file without bytes.
    if (!index.isNull())
        writeFixture(m_dir.filePath(name + QStringLiteral("/Updates.xml")), index);
    return PackageSource(QUrl::fromLocalFile(m_dir.filePath(name)), priority);
}

QMap<QString, QString> tst_UpdateFinder::find(const QSet<PackageSource> &sources, QString *errorText,
                                              QStringList *errors, QString *progressText)
{
    UpdateFinder finder;
    // The finder is on the stack and must not delete itself.
    finder.setAutoDelete(false);
    finder.setLocalPackageHub(m_hub);
    finder.setPackageSources(sources);
    QStringList reported;
    connect(&finder, QOverload<int, const QString &>::of(&Task::error), &finder,
            [&](int, const QString &text) { reported.append(text); });
    // The search is over when run() returns, so the results can be read right below.
    finder.run();

    QMap<QString, QString> found;
    for (const Update *update : finder.updates()) {
        // Copied into strings while the finder still exists. Version 1.1 of A from a source with
        // priority 0 becomes "1.1@0".
        found.insert(update->data(QStringLiteral("Name")).toString(),
                     update->data(QStringLiteral("Version")).toString() + QLatin1Char('@')
                         + QString::number(update->packageSource().priority));
    }
    if (errorText)
        *errorText = finder.errorString();
    if (errors)
        *errors = reported;
    if (progressText)
        *progressText = finder.progressText();
    return found;
}

void tst_UpdateFinder::versionAndPriority_data()
{
    QTest::addColumn<QString>("firstVersion");
    QTest::addColumn<int>("firstPriority");
    QTest::addColumn<QString>("secondVersion");
    QTest::addColumn<int>("secondPriority");
    QTest::addColumn<QString>("expected");
    // The first source offers 1.0 with priority 2, the second 1.1 with priority 0. The version
    // decides, and priority counts only between equal versions.
    QTest::newRow("higher version wins over priority") << "1.0" << 2 << "1.1" << 0 << "1.1@0";
    QTest::newRow("same version, higher priority wins") << "1.0" << 0 << "1.0" << 1 << "1.0@1";
    // The suffix makes a version lower: 2.0-beta loses to 2.0 at the same priority.
    QTest::newRow("lower version loses") << "2.0-beta" << 0 << "2.0" << 0 << "2.0@0";
}

void tst_UpdateFinder::versionAndPriority()
{
    QFETCH(QString, firstVersion);
    QFETCH(int, firstPriority);
    QFETCH(QString, secondVersion);
    QFETCH(int, secondPriority);
    QFETCH(QString, expected);
    const QByteArray first = firstVersion.toLatin1();
    const QByteArray second = secondVersion.toLatin1();
    // B is only in the first index and must be found even when that source loses A, so the choice
    // is made per package and not per source. A QSet has no fixed order, so the result must not
    // depend on which source is read first.
    const QSet<PackageSource> sources {
        source(indexFor("{AnyApplication}", {{"A", first.constData()}, {"B", "1"}}), firstPriority),
        source(indexFor("{AnyApplication}", {{"A", second.constData()}}), secondPriority)};
    const QMap<QString, QString> found = find(sources);
    QCOMPARE(found.value(QStringLiteral("A")), expected);
    QCOMPARE(found.size(), 2);
}

void tst_UpdateFinder::applicationNames_data()
{
    QTest::addColumn<QByteArray>("indexName");
    QTest::addColumn<QString>("hubName");
    QTest::addColumn<bool>("served");
    QTest::newRow("SDK, Tools serves Tools") << QByteArray("SDK, Tools") << QStringLiteral("Tools") << true;
    // Names are split at commas and the space around them is dropped, as the one before the second
    // comma shows.
    QTest::newRow("SDK,Tools ,Other serves SDK")
        << QByteArray("SDK,Tools ,Other") << QStringLiteral("SDK") << true;
    QTest::newRow("SDK,Tools ,Other serves Tools")
        << QByteArray("SDK,Tools ,Other") << QStringLiteral("Tools") << true;
    QTest::newRow("SDK,Tools ,Other serves Other")
        << QByteArray("SDK,Tools ,Other") << QStringLiteral("Other") << true;
    QTest::newRow("case matters") << QByteArray("SDK, Tools") << QStringLiteral("tools") << false;
    QTest::newRow("other application") << QByteArray("Editor") << QStringLiteral("Tools") << false;
    // A hub without a name gets nothing from an index that names its applications, but is served
    // by one for any application.
    QTest::newRow("empty name, named index") << QByteArray("SDK, Tools") << QString() << false;
    QTest::newRow("empty name, any application") << QByteArray("{AnyApplication}") << QString() << true;
}

void tst_UpdateFinder::applicationNames()
{
    QFETCH(QByteArray, indexName);
    QFETCH(QString, hubName);
    QFETCH(bool, served);
    m_hub->setApplicationName(hubName);
    const QMap<QString, QString> found = find({source(indexFor(indexName, {{"A", "1"}}), 0)});
    // Reset before the comparison, since a failing QCOMPARE returns at once and the hub is shared.
    m_hub->setApplicationName(QStringLiteral("Tools"));
    QCOMPARE(found.contains(QStringLiteral("A")), served);
}

void tst_UpdateFinder::foundText()
{
    QString progress;
    QString errorText;
    // The second source cannot be read, yet the search goes on with the first, and both its
    // packages count in the final text.
    const QMap<QString, QString> found
        = find({source(indexFor("{AnyApplication}", {{"A", "1"}, {"B", "1"}}), 0),
                PackageSource(QUrl(QStringLiteral("resource://nothing/here")), 1)},
               &errorText, nullptr, &progress);
    QCOMPARE(found.size(), 2);
    QCOMPARE(progress, QStringLiteral("2 update(s) found."));
}

void tst_UpdateFinder::missingLocalIndex()
{
    const PackageSource empty = source(QByteArray(), 0);
    QString errorText;
    QStringList errors;
    const QMap<QString, QString> found = find({empty}, &errorText, &errors);
    QVERIFY(found.isEmpty());
    const QString expected
        = QStringLiteral("Cannot read \"%1\"").arg(empty.url.toLocalFile() + QStringLiteral("/Updates.xml"));
    QCOMPARE(errorText, expected);
    // One error signal and no more, with the same text as errorString().
    QCOMPARE(errors, QStringList {expected});

    // with a second, readable source the missing one is only dropped
    const QMap<QString, QString> others
        = find({empty, source(indexFor("Tools", {{"A", "1"}}), 0)}, &errorText);
    QCOMPARE(others.keys(), QStringList {QStringLiteral("A")});
}

void tst_UpdateFinder::remoteSources()
{
    const PackageSource local = source(indexFor("{AnyApplication}", {{"A", "1.0"}}), 0);
    const QString remoteName = local.url.fileName();
    // The same directory seen through the server, with priority 1 in place of 0, so "1.0@1" shows
    // that the remote source was used.
    const PackageSource remote(m_server.url(QStringLiteral("/files/") + remoteName), 1);
    const QMap<QString, QString> found = find({remote});
    QCOMPARE(found.value(QStringLiteral("A")), QStringLiteral("1.0@1"));
}

void tst_UpdateFinder::failedRemoteSource()
{
    // As this is the only source, its failed download becomes the error of the whole search.
    const PackageSource remote(m_server.url(QStringLiteral("/files/no-such-repository")), 0);
    QString errorText;
    QStringList errors;
    const QMap<QString, QString> found = find({remote}, &errorText, &errors);
    QVERIFY(found.isEmpty());
    const QString expected = QStringLiteral("Cannot download package source Updates.xml from \"%1\".")
                                 .arg(remote.url.toString());
    QCOMPARE(errorText, expected); // the download error, not an empty text
    QCOMPARE(errors, QStringList {expected});
}

void tst_UpdateFinder::refusals()
{
    QString errorText;
    // An empty set of sources is an error and not just an empty result.
    find({}, &errorText);
    QCOMPARE(errorText, QStringLiteral("No package sources set for this application."));

    UpdateFinder finder;
    finder.setAutoDelete(false);
    {
        // The hub dies with this scope because the finder does not keep it alive. The run below
        // has to notice that and report it.
        auto gone = std::make_shared<LocalPackageHub>();
        finder.setLocalPackageHub(gone);
    }
    // A readable source, so that the vanished hub is the only reason left to refuse.
    finder.setPackageSources({source(indexFor("Tools", {{"A", "1"}}), 0)});
    finder.run();
    QCOMPARE(finder.errorString(),
             QStringLiteral("Cannot access the package information of this application."));
    QVERIFY(finder.updates().isEmpty());
}

QTEST_GUILESS_MAIN(tst_UpdateFinder)
#include "tst_updatefinder.moc"
