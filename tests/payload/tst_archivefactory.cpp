/*
 * Checks which file names the archive factory accepts and that an accepted name yields a
 * LibArchiveWrapper owned by the given parent. Each row's expected flag is compared with both
 * create() and isSupportedType(), so the two answers cannot drift apart. A small Shape hierarchy
 * exercises the generic factory template without archives, covering lookup, constructor arguments
 * and replacement of a registered product.
 */
#include "archivefactory.h"
#include "libarchivewrapper.h"

#include <QtTest>

using namespace Ombrix;

namespace {

struct Shape
{
    // Products are deleted through a Shape pointer held by unique_ptr, which needs a virtual
    // destructor.
    virtual ~Shape() = default;
    virtual QString name() const = 0;
    int size = 0;
};
struct Square : Shape
{
    explicit Square(int s) { size = s; }
    QString name() const override { return "square"; }
};
struct Circle : Shape
{
    explicit Circle(int s) { size = s; }
    QString name() const override { return "circle"; }
};

class ShapeFactory : public GenericFactory<Shape, QString, int>
{
public:
    ShapeFactory() = default;
};

} // namespace

class tst_ArchiveFactory : public QObject
{
    Q_OBJECT

private slots:
    void create_data();
    void create();
    void supportedTypes();
    void genericFactory();
};

void tst_ArchiveFactory::create_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("handled");
    QTest::newRow("tar.gz") << "setup.tar.gz" << true;
    QTest::newRow("upper case") << "DATA.TAR.XZ" << true;
    QTest::newRow("dotted version") << "release-1.2.3.zip" << true;
    QTest::newRow("7z") << "meta.7z" << true;
    QTest::newRow("vaxo") << "board.vaxo" << true;
    QTest::newRow("tar.bz2 in a path") << "/tmp/x.y/pkg.tar.bz2" << true;
    // The suffix "mytar" equals no supported type, so this row holds the rule that a suffix is
    // matched by how it ends.
    QTest::newRow("ends with tar") << "backup.mytar" << true;
    QTest::newRow("resource path") << "installer://component/1.0data.7z" << true;
    QTest::newRow("tgz") << "file.tgz" << false;
    QTest::newRow("gz") << "file.gz" << false;
    QTest::newRow("no dot") << "archive" << false;
    // A supported type in the middle of the name does not count.
    QTest::newRow("zip, then bak") << "archive.zip.bak" << false;
    QTest::newRow("dots only in directories") << "/opt/a.b/readme" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_ArchiveFactory::create()
{
    QFETCH(QString, fileName);
    QFETCH(bool, handled);

    QObject parent;
    AbstractArchive *archive = ArchiveFactory::instance().create(fileName, &parent);
    QCOMPARE(archive != nullptr, handled);
    QCOMPARE(ArchiveFactory::isSupportedType(fileName), handled);
    if (archive) {
        QVERIFY(qobject_cast<LibArchiveWrapper *>(archive));
        QCOMPARE(archive->parent(), &parent);
    }
}

void tst_ArchiveFactory::supportedTypes()
{
    QCOMPARE(ArchiveFactory::supportedTypes(),
             QStringList({"tar", "tar.gz", "tar.bz2", "tar.xz", "zip", "7z", "vaxo"}));
    // The suffix starts after the first dot of the file name, and dots in directories are skipped:
    // "tools-1.2.tar.gz" gives "2.tar.gz". That is why matching has to look at the end.
    QCOMPARE(ArchiveFactory::completeSuffix("/a.b/tools-1.2.tar.gz"), QString("2.tar.gz"));
    QCOMPARE(ArchiveFactory::completeSuffix("tools.1.2.tar.gz"), QString("1.2.tar.gz"));
    QCOMPARE(&ArchiveFactory::instance(), &ArchiveFactory::instance());
}

void tst_ArchiveFactory::genericFactory()
{
    ShapeFactory factory;
    // An unregistered key gives a null pointer, not an error.
    QVERIFY(!factory.create("square", 1));
    factory.registerProduct<Square>("square");
    factory.registerProduct<Circle>("circle");
    QVERIFY(factory.containsProduct("square"));
    QVERIFY(!factory.containsProduct("Square"));

    std::unique_ptr<Shape> shape(factory.create("square", 4));
    QCOMPARE(shape->name(), QString("square"));
    QCOMPARE(shape->size, 4);

    // The last registration wins, without a second entry.
    factory.registerProduct<Circle>("square");
    QCOMPARE(factory.productCount(), 2);
    // reset() deletes the earlier square before the new product is checked.
    shape.reset(factory.create("square", 2));
    QCOMPARE(shape->name(), QString("circle"));
}

QTEST_GUILESS_MAIN(tst_ArchiveFactory)
#include "tst_archivefactory.moc"
