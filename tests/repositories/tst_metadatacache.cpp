/*
 * Tests the on-disk metadata cache and the metadata sets it holds, by laying out real directories
 * and checking what is accepted and what is left on disk. makeItem() writes a set, a Metadata
 * object is opened on it, and a MetadataCache registers, saves, reloads or clears it. Each test
 * works in its own temporary directory, so none depends on another's files. The program has a
 * second role: started with an environment variable set, main() runs no tests but holds a cache
 * open, which secondProcessRefused() uses to check the lock between two processes.
 */
#include "metadatacache.h"
#include "metadatafixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Ombrix;

// Qt Test runs the private slots in the order declared and takes a slot ending in _data as the
// table of rows for the test of the same name. A new test has to be declared under private slots
// to be run.
class tst_MetadataCache : public QObject
{
    Q_OBJECT

private slots:
    void manifestGolden();
    void secondProcessRefused();
    void oldVersionDiscarded();
    void clear();
    void invalidatedTexts_data();
    void invalidatedTexts();
    void hostileManifestEntryDropped();
    void verifyMetaFiles_data();
    void verifyMetaFiles();
    void verifyMetaFilesHostileIndex_data();
    void verifyMetaFilesHostileIndex();
    void changeAfterVerification_data();
    void changeAfterVerification();
    void obsoletes();

private:
    // A complete metadata directory with one package and its script.
    static QString makeItem(const QString &dir, const QByteArray &sha1Content = QByteArray(),
                            const QByteArray &checksumElement = QByteArray());
};

// Returns dir so that the call can be passed straight to the Metadata constructor. A null
// sha1Content leaves the .sha1 file out altogether, which is a different case from a file with
// wrong content. checksumElement goes into Updates.xml as it stands.
QString tst_MetadataCache::makeItem(const QString &dir, const QByteArray &sha1Content,
                                    const QByteArray &checksumElement)
{
    // Callers pass Fixtures::sha1("// script") as the matching checksum, so this text and theirs
    // must change together.
    const QByteArray script = "// script";
    Fixtures::writeFile(
        dir + QLatin1String("/Updates.xml"),
        Fixtures::updatesXml(Fixtures::packageUpdate(QStringLiteral("A"), QStringLiteral("1.0")),
                             checksumElement));
    Fixtures::writeFile(dir + QLatin1String("/A/installscript.qs"), script);
    if (!sha1Content.isNull())
        Fixtures::writeFile(dir + QLatin1String("/A/installscript.qs.sha1"), sha1Content);
    return dir;
}

void tst_MetadataCache::manifestGolden()
{
    QTemporaryDir tmp;
    const QString cachePath = tmp.path() + QLatin1String("/cache");
    auto *item = new Metadata(makeItem(tmp.path() + QLatin1String("/fresh"), Fixtures::sha1("// script")));
    // Read before registering, because Move takes the source directory away. The value then serves
    // as the key for itemByChecksum() and as the one entry expected in the manifest.
    const QByteArray checksum = item->checksum();
    {
        // The scope destroys this cache, and its hold on cache.lock with it, before a second one
        // is opened on the same directory below.
        MetadataCache cache(cachePath);
        QVERIFY2(cache.isValid(), qPrintable(cache.errorString()));
        QVERIFY(QFile::exists(cachePath + QLatin1String("/cache.lock")));
        QVERIFY2(cache.registerItem(item, false, MetadataCache::Move), qPrintable(cache.errorString()));
        QVERIFY(!QFile::exists(tmp.path() + QLatin1String("/fresh")));
        // Compares pointers: the cache must hand back the very object that was registered, not a
        // new one opened from the moved directory.
        QCOMPARE(cache.itemByChecksum(checksum), item);
        QVERIFY(cache.sync());
    }
    // The manifest is pinned byte for byte: keys in alphabetical order, four spaces per level and
    // a final line feed. A change of layout or version fails here even if the cache could still
    // read its own file.
    const QByteArray expected = "{\n    \"items\": [\n        \"" + checksum
        + "\"\n    ],\n    \"type\": \"Metadata\",\n    \"version\": \"1.1.0\"\n}\n";
    QCOMPARE(Fixtures::readFile(cachePath + QLatin1String("/manifest.json")), expected);

    // Reading the directory back shows that the manifest and the moved set are enough to rebuild a
    // valid item without the first cache object.
    MetadataCache again(cachePath);
    QVERIFY(again.isValid());
    QCOMPARE(again.items().count(), 1);
    QVERIFY(again.items().first()->isValid());
}

void tst_MetadataCache::secondProcessRefused()
{
    const QByteArray held = qgetenv("OBX_TEST_HOLD_CACHE");
    if (!held.isEmpty()) // the child: hold the cache until stdin closes
        return;
    QTemporaryDir tmp;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OBX_TEST_HOLD_CACHE"), tmp.path());
    child.setProcessEnvironment(env);
    // The child is this same executable. The variable in its environment, not the argument, makes
    // main() take the branch that holds the cache.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-holdcache")});
    QVERIFY(child.waitForStarted());
    // The parent has to wait for the child's line before it opens the cache itself. Otherwise it
    // could take the lock first, and the refusal checked below would depend on timing.
    QVERIFY(child.waitForReadyRead());
    QCOMPARE(child.readLine().trimmed(), QByteArray("locked"));

    MetadataCache cache(tmp.path());
    QVERIFY(!cache.isValid());
    QVERIFY2(cache.errorString().startsWith(QLatin1String("Cannot initialize cache: ")),
             qPrintable(cache.errorString()));
    // Closing the child's stdin ends its readAll(), so it leaves main() and gives up the lock.
    // Once it has finished, initialize() must succeed on the same object that was refused before,
    // without constructing a new cache.
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished());
    QVERIFY(cache.initialize());
}

void tst_MetadataCache::oldVersionDiscarded()
{
    QTemporaryDir tmp;
    // Forty hex digits have the form of a SHA-1, so the entry looks like an ordinary item name.
    // The manifest says version 1.0.0, while manifestGolden() expects 1.1.0 to be written.
    const QString old = QString::fromLatin1(QByteArray(40, 'a'));
    makeItem(tmp.path() + QLatin1Char('/') + old, Fixtures::sha1("// script"));
    Fixtures::writeFile(tmp.path() + QLatin1String("/manifest.json"),
                        "{\"items\": [\"" + old.toLatin1()
                            + "\"], \"type\": \"Metadata\", \"version\": \"1.0.0\"}");
    MetadataCache cache(tmp.path());
    QVERIFY(cache.isValid());
    QVERIFY(cache.items().isEmpty());
    // An old manifest gives a valid but empty cache. Its entries are not loaded, yet opening the
    // cache does not delete their directories.
    QVERIFY(QFileInfo::exists(tmp.path() + QLatin1Char('/') + old));
}

void tst_MetadataCache::clear()
{
    QTemporaryDir tmp;
    const QString cachePath = tmp.path() + QLatin1String("/cache");
    MetadataCache cache(cachePath);
    QVERIFY(cache.registerItem(
        new Metadata(makeItem(tmp.path() + QLatin1String("/a"), Fixtures::sha1("// script")))));
    QVERIFY(cache.sync());
    QVERIFY(cache.clear());
    // Clearing also invalidates the object, so it cannot go on being used as an empty cache
    // without being initialized again.
    QVERIFY(!cache.isValid());
    // The lock file stays by the lock's own rule; manifest and items are gone.
    QCOMPARE(QDir(cachePath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList() << QStringLiteral("cache.lock"));
    QVERIFY(QFileInfo::exists(tmp.path() + QLatin1String("/a/Updates.xml"))); // copied, not moved
}

void tst_MetadataCache::invalidatedTexts_data()
{
    // The number selects the case in the switch of invalidatedTexts(), so rows and cases must be
    // kept in step. Number 4 is handled by the default branch.
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("text");
    QTest::newRow("items") << 0 << QStringLiteral("Cannot retrieve items from invalidated cache.");
    QTest::newRow("sync") << 1 << QStringLiteral("Cannot synchronize invalidated cache.");
    QTest::newRow("register") << 2 << QStringLiteral("Cannot register item to invalidated cache.");
    QTest::newRow("remove") << 3 << QStringLiteral("Cannot remove item from invalidated cache.");
    QTest::newRow("clear") << 4 << QStringLiteral("Cannot clear invalidated cache.");
}

void tst_MetadataCache::invalidatedTexts()
{
    QFETCH(int, operation);
    QFETCH(QString, text);
    QTemporaryDir tmp;
    MetadataCache cache(tmp.path());
    // Changing the path invalidates a cache that was valid until then, and does not open the new
    // directory by itself. Each operation must then refuse and leave its own text in
    // errorString().
    cache.setPath(tmp.path() + QLatin1String("/elsewhere"));
    QVERIFY(!cache.isValid());
    // The item lives on the stack, so a refused registration must leave it with the caller.
    // Deleting it in the cache would destroy it twice.
    Metadata item;
    switch (operation) {
    case 0:
        QVERIFY(cache.items().isEmpty());
        break;
    case 1:
        QVERIFY(!cache.sync());
        break;
    case 2:
        QVERIFY(!cache.registerItem(&item));
        break;
    case 3:
        QVERIFY(!cache.removeItem(QByteArray(40, 'a')));
        break;
    default:
        QVERIFY(!cache.clear());
        break;
    }
    QCOMPARE(cache.errorString(), text);
}

void tst_MetadataCache::hostileManifestEntryDropped()
{
    QTemporaryDir tmp;
    // The cache lies two levels deep so that the entry "../../x" resolves to the x directory
    // beside a, where keep.txt is. The other entry, "ABCDEF", stays inside but does not have the
    // form of a checksum.
    const QString cachePath = tmp.path() + QLatin1String("/a/b");
    Fixtures::writeFile(tmp.path() + QLatin1String("/x/keep.txt"), "precious");
    Fixtures::writeFile(
        cachePath + QLatin1String("/manifest.json"),
        "{\"items\": [\"../../x\", \"ABCDEF\"], \"type\": \"Metadata\", \"version\": \"1.1.0\"}");
    {
        MetadataCache cache(cachePath);
        QVERIFY(cache.isValid());
        QVERIFY(cache.items().isEmpty());
        // clear() is the step that removes items from disk. Had the entry been kept, this call
        // could have deleted x, so the file is read again afterwards.
        QVERIFY(cache.clear());
    }
    QCOMPARE(Fixtures::readFile(tmp.path() + QLatin1String("/x/keep.txt")), QByteArray("precious"));
}

void tst_MetadataCache::verifyMetaFiles_data()
{
    QTest::addColumn<QByteArray>("sha1File");
    QTest::addColumn<QByteArray>("checksumElement");
    QTest::addColumn<bool>("valid");
    const QByteArray good = Fixtures::sha1("// script");
    QTest::newRow("good") << good << QByteArray() << true;
    // The .sha1 file must equal the lower-case hex digest exactly. One added line feed makes 41
    // bytes instead of 40, and upper case is refused as well, although both name the same digest.
    QTest::newRow("trailing line feed") << QByteArray(good + '\n') << QByteArray() << false;
    QTest::newRow("upper case") << good.toUpper() << QByteArray() << false;
    QTest::newRow("missing .sha1") << QByteArray() << QByteArray() << false;
    // With Checksum set to FALSE a missing .sha1 file is accepted. TRUE behaves like leaving the
    // element out: the file is required.
    QTest::newRow("Checksum FALSE, no .sha1")
        << QByteArray() << QByteArray("  <Checksum>FALSE</Checksum>\n") << true;
    QTest::newRow("Checksum TRUE, no .sha1")
        << QByteArray() << QByteArray("  <Checksum>TRUE</Checksum>\n") << false;
}

void tst_MetadataCache::verifyMetaFiles()
{
    QFETCH(QByteArray, sha1File);
    QFETCH(QByteArray, checksumElement);
    QFETCH(bool, valid);
    QTemporaryDir tmp;
    const Metadata item(makeItem(tmp.path(), sha1File.isEmpty() ? QByteArray() : sha1File, checksumElement));
    QCOMPARE(item.isValid(), valid);
}

void tst_MetadataCache::verifyMetaFilesHostileIndex_data()
{
    QTest::addColumn<QByteArray>("package"); // a PackageUpdate beside the good package A
    // The name ".." with the script outside.qs gives meta/../outside.qs, which is the outside.qs
    // written beside the set.
    QTest::newRow("name is the parent")
        << QByteArray("<Name>..</Name><Version>1.0</Version><Script>outside.qs</Script>");
    // This script exists nowhere, so a check that did not pass over the package because of its
    // version would fail to open the file.
    QTest::newRow("version leads out")
        << QByteArray("<Name>B</Name><Version>../1.0</Version><Script>missing.qs</Script>");
    QTest::newRow("name leads out") << QByteArray(
        "<Name>../outside</Name><Version>1.0</Version><Script>installscript.qs</Script>");
    QTest::newRow("script leads out")
        << QByteArray("<Name>B</Name><Version>1.0</Version><Script>../../outside.qs</Script>");
    QTest::newRow("license leads out") << QByteArray(
        "<Name>B</Name><Version>1.0</Version><Licenses><License name=\"L\" file=\"../../outside.qs\"/>"
        "</Licenses>");
    QTest::newRow("user interface leads out")
        << QByteArray("<Name>B</Name><Version>1.0</Version>"
                      "<UserInterfaces><UserInterface>../../outside.qs</UserInterface></UserInterfaces>");
    QTest::newRow("translation leads out")
        << QByteArray("<Name>B</Name><Version>1.0</Version>"
                      "<Translations><Translation>../../outside.qs</Translation></Translations>");
}

// Names from the index never lead the check to files outside the fetched metadata: such a package is
// passed over, as the index reader and the metadata job pass it over. The files outside have no
// checksum, so opening them would make the set invalid.
void tst_MetadataCache::verifyMetaFilesHostileIndex()
{
    QFETCH(QByteArray, package);
    QTemporaryDir tmp;
    const QString dir = tmp.path() + QLatin1String("/meta");
    makeItem(dir, Fixtures::sha1("// script"));
    Fixtures::writeFile(
        dir + QLatin1String("/Updates.xml"),
        Fixtures::updatesXml(Fixtures::packageUpdate(QStringLiteral("A"), QStringLiteral("1.0"))
                             + "  <PackageUpdate>" + package + "</PackageUpdate>\n"));
    // Directory B must exist, or a path such as meta/B/../../outside.qs would not resolve on
    // systems that walk each component. The open would then fail for the wrong reason.
    QVERIFY(QDir().mkpath(dir + QLatin1String("/B")));
    Fixtures::writeFile(tmp.path() + QLatin1String("/outside.qs"), "// outside");
    Fixtures::writeFile(tmp.path() + QLatin1String("/outside/installscript.qs"), "// outside");
    // Qt Test fails the test if an announced message does not arrive, so this also requires that
    // the package is reported and not dropped silently.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Ignoring .*not a plain file name")));
    QVERIFY(Metadata(dir).isValid());
}

// A set verified once is not read again while its files stay as they were; any change is noticed.
void tst_MetadataCache::changeAfterVerification_data()
{
    QTest::addColumn<QString>("file"); // relative to the set
    QTest::addColumn<QByteArray>("content"); // null: removed
    QTest::addColumn<bool>("valid");
    // "// SCRIPT" has the same nine bytes in length as "// script", so comparing sizes alone would
    // miss the change.
    QTest::newRow("script changed, same size")
        << QStringLiteral("A/installscript.qs") << QByteArray("// SCRIPT") << false;
    QTest::newRow("checksum removed") << QStringLiteral("A/installscript.qs.sha1") << QByteArray() << false;
    // The stamp just saves work. If it is unreadable or gone, the files are checked in full again,
    // and as they are unchanged the set stays valid.
    QTest::newRow("stamp garbled") << QStringLiteral(".verified") << QByteArray("garbage") << true;
    QTest::newRow("stamp removed") << QStringLiteral(".verified") << QByteArray() << true;
}

void tst_MetadataCache::changeAfterVerification()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    QTemporaryDir tmp;
    const QString dir = makeItem(tmp.path(), Fixtures::sha1("// script"));
    // This temporary object does the first verification and leaves the .verified stamp behind. It
    // is gone before the file is changed, so the object opened at the end has to judge from the
    // disk.
    QVERIFY(Metadata(dir).isValid());
    QVERIFY(QFile::exists(dir + QLatin1String("/.verified")));
    const QString path = dir + QLatin1Char('/') + file;
    if (content.isNull())
        QVERIFY(QFile::remove(path));
    else
        Fixtures::writeFile(path, content);
    if (!valid)
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^(Cannot open|Unexpected checksum)")));
    QCOMPARE(Metadata(dir).isValid(), valid);
}

void tst_MetadataCache::obsoletes()
{
    QTemporaryDir tmp;
    // These sets have no .sha1 files and would fail verification, as the "missing .sha1" row
    // shows. The answer of obsoletes() does not depend on that.
    Metadata active(makeItem(tmp.path() + QLatin1String("/active")));
    Metadata inactive(makeItem(tmp.path() + QLatin1String("/inactive")));
    Metadata otherInactive(makeItem(tmp.path() + QLatin1String("/other")));
    const QUrl url(QStringLiteral("https://example.com/repo one"));
    // Only this set is given a repository. It replaces a set with the same persistent path, but
    // not the other way round, and two sets without a repository do not replace each other.
    active.setRepository(Repository(url, true));
    active.setPersistentRepositoryPath(url);
    // Only the path of the URL is stored, percent-encoded and without scheme or host.
    QCOMPARE(Fixtures::readFile(tmp.path() + QLatin1String("/active/repository.txt")),
             QByteArray("/repo%20one"));
    inactive.setPersistentRepositoryPath(url);
    otherInactive.setPersistentRepositoryPath(url);

    QVERIFY(active.obsoletes(&inactive));
    QVERIFY(!inactive.obsoletes(&active));
    QVERIFY(!inactive.obsoletes(&otherInactive));
    otherInactive.setPersistentRepositoryPath(QUrl(QStringLiteral("https://example.com/elsewhere")));
    QVERIFY(!active.obsoletes(&otherInactive));

    // A repository at a server's root has an empty path: it is written all the same, so reading it
    // back finds the file instead of warning that it is missing.
    Metadata root(makeItem(tmp.path() + QLatin1String("/root")));
    root.setPersistentRepositoryPath(QUrl(QStringLiteral("http://127.0.0.1:8000")));
    QVERIFY(QFileInfo::exists(tmp.path() + QLatin1String("/root/repository.txt")));
    Metadata reread(tmp.path() + QLatin1String("/root"));
    QCOMPARE(reread.persistentRepositoryPath(), QString());
}

int main(int argc, char **argv)
{
    // This has to come before the test run, so that the child started by secondProcessRefused()
    // holds the cache instead of running the tests and starting children of its own.
    const QByteArray held = qgetenv("OBX_TEST_HOLD_CACHE");
    if (!held.isEmpty()) {
        QCoreApplication app(argc, argv);
        MetadataCache cache(QString::fromLocal8Bit(held));
        QFile out;
        out.open(stdout, QIODevice::WriteOnly);
        out.write(cache.isValid() ? "locked\n" : "failed\n");
        // Without the flush the line could stay in the buffer while readAll() blocks, with the
        // parent waiting for it in vain. The cache is a local variable, so the lock is held until
        // the return.
        out.flush();
        QFile in;
        in.open(stdin, QIODevice::ReadOnly);
        in.readAll();
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_MetadataCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_metadatacache.moc"
