#include "binarycontent.h"
#include "binaryformatengine.h"
#include "binaryformatenginehandler.h"
#include "fileio.h"
#include "payloadtestutils.h"

#include <QtTest>

using namespace Ombrix;

class tst_BinaryFormatEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void fileInfo_data();
    void fileInfo();
    void listing_data();
    void listing();
    void listCollections();
    void read();
    void copy();
    void registration();
    void payloadArchives();

private:
    // Lives as long as the test object, so the files behind registered names stay available across
    // tests.
    QTemporaryDir m_dir;
    QByteArray m_data;
};

void tst_BinaryFormatEngine::init()
{
    // installer://Comp/data.7z (1,000 bytes) and installer://Comp/readme.txt
    BinaryFormatEngineHandler::instance()->clear();
    m_data = patternBytes(1000);
    QVERIFY(writeFixture(m_dir.filePath("data.7z"), m_data));
    QVERIFY(writeFixture(m_dir.filePath("readme.txt"), "read me"));
    BinaryFormatEngineHandler::instance()->registerResource("installer://Comp/data.7z",
                                                            m_dir.filePath("data.7z"));
    BinaryFormatEngineHandler::instance()->registerResource("installer://Comp/readme.txt",
                                                            m_dir.filePath("readme.txt"));
}

void tst_BinaryFormatEngine::cleanupTestCase()
{
    // The registered resources refer to files in m_dir, which is removed once the test object is
    // destroyed.
    BinaryFormatEngineHandler::instance()->clear();
}

void tst_BinaryFormatEngine::fileInfo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("isFile");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");

    QTest::newRow("resource") << "installer://Comp/data.7z" << true << true << qint64(1000) << "data.7z"
                              << "installer://Comp";
    // The scheme is recognised in either case and a trailing slash is ignored, but the path is
    // given back as the caller spelled it.
    QTest::newRow("scheme in capitals, trailing slash")
        << "INSTALLER://Comp/data.7z/" << true << true << qint64(1000) << "data.7z"
        << "INSTALLER://Comp";
    QTest::newRow("collection") << "installer://Comp" << true << false << qint64(0) << "Comp"
                                << "installer:";
    QTest::newRow("collection with slash") << "installer://Comp/" << true << false << qint64(0) << "Comp"
                                           << "installer:";
    // A name that matches no resource still exists, as a directory of size 0. To find out whether
    // a resource is registered, use isFile() and not exists().
    QTest::newRow("collection names keep their case")
        << "installer://comp/data.7z" << true << false << qint64(0) << "data.7z"
        << "installer://comp";
    QTest::newRow("unknown resource")
        << "installer://Comp/other.7z" << true << false << qint64(0) << "other.7z"
        << "installer://Comp";
    // The first two parts decide which resource is meant, so this has the size of data.7z,
    // although the file name and path are split at the last slash.
    QTest::newRow("third part") << "installer://Comp/data.7z/x" << true << true << qint64(1000) << "x"
                                << "installer://Comp/data.7z";
    // The second part here is "sub", which is no resource, so the name does not reach data.7z.
    QTest::newRow("sub-directory") << "installer://Comp/sub/data.7z" << true << false << qint64(0)
                                   << "data.7z"
                                   << "installer://Comp/sub";
    QTest::newRow("unregistered collection")
        << "installer://Nothing/data.7z" << true << false << qint64(0) << "data.7z"
        << "installer://Nothing";
    // The only row that does not exist, although it still reports being a directory and can be
    // listed.
    QTest::newRow("scheme alone") << "installer://" << false << false << qint64(0) << "installer:"
                                  << "";
}

void tst_BinaryFormatEngine::fileInfo()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(bool, isFile);
    QFETCH(qint64, size);
    QFETCH(QString, fileName);
    QFETCH(QString, path);

    const QFileInfo info(name);
    QCOMPARE(info.exists(), exists);
    QCOMPARE(info.isFile(), isFile);
    // File and directory exclude each other, with everything that is not a registered resource
    // falling on the directory side.
    QCOMPARE(info.isDir(), !isFile);
    QCOMPARE(info.size(), size);
    QCOMPARE(info.filePath(), name);
    QVERIFY(!info.isWritable());
    QCOMPARE(QFile(name).open(QIODevice::ReadOnly), isFile);

    // QFileInfo splits names itself; the engine's own answers:
    const QScopedPointer<QAbstractFileEngine> engine(BinaryFormatEngineHandler::instance()->create(name));
    QCOMPARE(engine->fileName(QAbstractFileEngine::BaseName), fileName);
    QCOMPARE(engine->fileName(QAbstractFileEngine::PathName), path);
    QCOMPARE(engine->fileName(QAbstractFileEngine::AbsolutePathName), path);
    QCOMPARE(engine->fileName(QAbstractFileEngine::DefaultName), name);
    QCOMPARE(engine->fileName(QAbstractFileEngine::CanonicalName), name);
    QCOMPARE(engine->fileName(QAbstractFileEngine::LinkName), QString());
}

void tst_BinaryFormatEngine::listing_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("nameFilters");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("collection") << "installer://Comp" << QStringList()
                                << QStringList {"data.7z", "readme.txt"};
    QTest::newRow("trailing slash") << "installer://Comp/" << QStringList()
                                    << QStringList {"data.7z", "readme.txt"};
    // Filters ignore case, whereas collection names do not.
    QTest::newRow("filter in other case")
        << "installer://Comp" << QStringList {"*.7Z"} << QStringList {"data.7z"};
    QTest::newRow("two filters") << "installer://Comp" << QStringList {"*.zip", "read*"}
                                 << QStringList {"readme.txt"};
    QTest::newRow("no match") << "installer://Comp" << QStringList {"*.zip"} << QStringList();
    QTest::newRow("unregistered collection") << "installer://Nothing" << QStringList() << QStringList();
    // A resource is not a directory, so listing it gives nothing and does not fall back to its
    // collection.
    QTest::newRow("resource") << "installer://Comp/data.7z" << QStringList() << QStringList();
}

void tst_BinaryFormatEngine::listing()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, nameFilters);
    QFETCH(QStringList, entries);
    QCOMPARE(QDir(directory).entryList(nameFilters, QDir::Files), entries);
    // Without a type filter the result is the same, so "." and ".." are not reported.
    QCOMPARE(QDir(directory).entryList(nameFilters), entries);
}

void tst_BinaryFormatEngine::listCollections()
{
    BinaryFormatEngineHandler::instance()->registerResource("installer://Other/x.7z",
                                                            m_dir.filePath("data.7z"));
    QStringList names;
    // The bare scheme lists the collections as directories, even though it does not count as
    // existing itself.
    QDirIterator it("installer://", QDir::Dirs);
    while (it.hasNext()) {
        it.next();
        names.append(it.fileName());
    }
    // Sorted because the test does not depend on the order in which collections are listed.
    names.sort();
    QCOMPARE(names, QStringList({"Comp", "Other"}));
}

void tst_BinaryFormatEngine::read()
{
    QFile file("installer://Comp/data.7z");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(1000));
    // Reading starts at the sought position: 990 of 1000 leaves the last ten bytes.
    QVERIFY(file.seek(990));
    QCOMPARE(file.readAll(), m_data.right(10));
    QVERIFY(file.seek(0));
    QVERIFY(file.readAll() == m_data);

    // Both names resolve to one shared resource, which is open already.
    QFile second("installer://Comp/data.7z/");
    QVERIFY(!second.open(QIODevice::ReadOnly));
    file.close();

    // A name opened for writing is opened for reading; writes fail.
    QFile writable("installer://Comp/readme.txt");
    // Unbuffered sends the write straight to the engine. With a buffer, QFile would accept the
    // byte and report success until the flush.
    QVERIFY(writable.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QCOMPARE(writable.write("x"), qint64(-1));
    // The resource has one open state for all its users, so readAll() could not open it while this
    // file is.
    writable.close();
    QCOMPARE(readAll("installer://Comp/readme.txt"), QByteArray("read me"));
}

void tst_BinaryFormatEngine::copy()
{
    const QString target = m_dir.filePath("copy.7z");
    QVERIFY(QFile::copy("installer://Comp/data.7z", target));
    QVERIFY(readAll(target) == m_data);

    // Onto an existing target: refused, the target stays as it was.
    QVERIFY(writeFixture(target, "keep"));
    QFile source("installer://Comp/data.7z");
    QVERIFY(!source.copy(target));
    QCOMPARE(readAll(target), QByteArray("keep"));

    // Nothing to copy: no target appears.
    const QString none = m_dir.filePath("none.7z");
    QVERIFY(!QFile::copy("installer://Nothing/data.7z", none));
    QVERIFY(!QFile::exists(none));

    // A resource reaching past its file's end fails and leaves no truncated copy behind.
    ResourceCollection broken("Broken");
    // The segment claims bytes 500 to 1500 of a file with 1000, so the copy can begin but cannot
    // finish. The resource takes the name data.7z from its path.
    broken.appendResource(QSharedPointer<Resource>::create(m_dir.filePath("data.7z"),
                                                           Range<qint64>::fromStartAndLength(500, 1000)));
    BinaryFormatEngineHandler::instance()->registerResources({broken});
    const QString cut = m_dir.filePath("cut.7z");
    QVERIFY(!QFile::copy("installer://Broken/data.7z", cut));
    QVERIFY(!QFile::exists(cut));
}

void tst_BinaryFormatEngine::registration()
{
    BinaryFormatEngineHandler *handler = BinaryFormatEngineHandler::instance();
    // The same name again (a downloaded archive named like one of the payload's) replaces the
    // first: the name is listed once and reads the new file.
    QVERIFY(writeFixture(m_dir.filePath("later.7z"), "later"));
    handler->registerResource("installer://Comp/data.7z", m_dir.filePath("later.7z"));
    QCOMPARE(readAll("installer://Comp/data.7z"), QByteArray("later"));
    // Unsorted shows the table's own order. The replaced name has moved behind readme.txt, so the
    // old entry is removed and the new one appended.
    QCOMPARE(QDir("installer://Comp").entryList(QDir::Files, QDir::Unsorted),
             QStringList({"readme.txt", "data.7z"}));

    // A registered list replaces a collection of the same name as a whole.
    ResourceCollection comp("Comp");
    comp.appendResource(QSharedPointer<Resource>::create(m_dir.filePath("later.7z")));
    handler->registerResources({comp});
    // The new list has later.7z alone. Nothing of the old collection is merged in, unlike with
    // registerResource(), which keeps the other resources.
    QVERIFY(!QFileInfo("installer://Comp/data.7z").isFile());
    QCOMPARE(readAll("installer://Comp/later.7z"), QByteArray("later"));

    // An engine made earlier keeps the table it was made with.
    QFile earlier("installer://Comp/later.7z");
    // Makes QFile create its engine now. Without this call the engine would first be made by
    // open(), after the table has been cleared.
    QVERIFY(earlier.exists());
    handler->clear();
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    earlier.close();
    // A new lookup sees the cleared table, so the same name is no longer a file.
    QVERIFY(!QFileInfo("installer://Comp/later.7z").isFile());
    QVERIFY(!QFile("/nonexistent/installer://x").exists()); // only names that begin with the scheme
}

void tst_BinaryFormatEngine::payloadArchives()
{
    // The collections of a payload, registered as the application start does, are ordinary files.
    ResourceCollection comp("org.example.tool");
    comp.appendResource(
        QSharedPointer<Resource>::create(m_dir.filePath("data.7z"), QByteArray("1.0data.7z")));
    ResourceCollectionManager manager;
    manager.insertCollection(comp);
    const QString installer = m_dir.filePath("installer");
    {
        QFile file(installer);
        openForWrite(&file);
        file.write(QByteArray(5000, 'e'));
        BinaryContent::writeBinaryContent(&file, {}, manager, InstallerMarker, ExecutableCookie);
    }
    QFile file(installer);
    openForRead(&file);
    ResourceCollectionManager read;
    BinaryContent::readBinaryContent(&file, nullptr, &read, nullptr, ExecutableCookie);
    // Resources open the installer by its path when they are needed, so the copy below works
    // without this file.
    file.close();
    BinaryFormatEngineHandler::instance()->clear();
    BinaryFormatEngineHandler::instance()->registerResources(read.collections());

    QCOMPARE(QDir("installer://org.example.tool").entryList(), QStringList {"1.0data.7z"});
    const QString target = m_dir.filePath("extracted.7z");
    QVERIFY(QFile::copy("installer://org.example.tool/1.0data.7z", target));
    QVERIFY(readAll(target) == m_data);
}

QTEST_GUILESS_MAIN(tst_BinaryFormatEngine)
#include "tst_binaryformatengine.moc"
