#include "undotrash.h"

#include <QtTest>

using namespace Ombrix;

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A tree that an undo pass empties: product/lib/a.so, product/lib/b.so and product/empty/.
class TrashFixture
{
public:
    TrashFixture()
        : product(dir.filePath(QStringLiteral("product")))
        , trash(dir.filePath(QStringLiteral("tool.trash")))
    {
        QDir().mkpath(product + QLatin1String("/lib"));
        QDir().mkpath(product + QLatin1String("/empty"));
        writeFile(product + QLatin1String("/lib/a.so"), "a");
        writeFile(product + QLatin1String("/lib/b.so"), "b");
        QFile::setPermissions(product + QLatin1String("/lib"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Takes what an undo pass would: the files, then the directories they left empty.
    bool takeAll()
    {
        UndoTrash *undo = UndoTrash::instance();
        const bool taken = undo->open(trash) && undo->take(product + QLatin1String("/lib/a.so"))
            && undo->take(product + QLatin1String("/lib/b.so"))
            && undo->takeEmptyDirectory(product + QLatin1String("/lib"))
            && undo->takeEmptyDirectory(product + QLatin1String("/empty"));
        undo->close();
        return taken;
    }

    QTemporaryDir dir;
    const QString product;
    const QString trash;
};

} // namespace

class tst_UndoTrash : public QObject
{
    Q_OBJECT

private slots:
    void restoresDirectoriesWithTheirFiles();
    void takesOnlyEmptyDirectories();
    void discardRemovesEverything();
    void discardCutShortRestoresNothing();
};

void tst_UndoTrash::restoresDirectoriesWithTheirFiles()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    QCOMPARE(UndoTrash::restore(fixture.trash), 4);
    QCOMPARE(readFile(fixture.product + "/lib/a.so"), QByteArray("a"));
    QCOMPARE(readFile(fixture.product + "/lib/b.so"), QByteArray("b"));
    QVERIFY(QFileInfo(fixture.product + "/empty").isDir());
    // The directory itself came back, not a new one.
    QCOMPARE(QFile::permissions(fixture.product + "/lib") & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    QVERIFY(!QFileInfo::exists(fixture.trash));
}

void tst_UndoTrash::takesOnlyEmptyDirectories()
{
    TrashFixture fixture;
    const QString lib = fixture.product + QLatin1String("/lib");
    const QString link = fixture.product + QLatin1String("/link");
    QVERIFY(QFile::link(fixture.product + QLatin1String("/empty"), link));

    UndoTrash *undo = UndoTrash::instance();
    QVERIFY(!undo->takeEmptyDirectory(fixture.product + QLatin1String("/empty"))); // closed
    QVERIFY(undo->open(fixture.trash));
    QVERIFY(!undo->takeEmptyDirectory(lib));
    QVERIFY(!undo->takeEmptyDirectory(link));
    QVERIFY(!undo->takeEmptyDirectory(lib + QLatin1String("/a.so")));
    undo->close();

    QCOMPARE(UndoTrash::restore(fixture.trash), 0);
    QCOMPARE(readFile(lib + QLatin1String("/a.so")), QByteArray("a"));
    QVERIFY(QFileInfo(link).isSymLink());
}

void tst_UndoTrash::discardRemovesEverything()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    // A directory that came into the trash with content goes as a whole.
    QVERIFY(QDir().mkpath(fixture.trash + QLatin1String("/99/deep")));
    writeFile(fixture.trash + QLatin1String("/99/deep/f"), "f");

    UndoTrash::discard(fixture.trash);
    QVERIFY(!QFileInfo::exists(fixture.trash));
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_UndoTrash::discardCutShortRestoresNothing()
{
    TrashFixture fixture;
    QVERIFY(fixture.takeAll());
    // A discard killed right after its first step, the list, leaves the entries behind.
    QVERIFY(QFile::remove(fixture.trash + QLatin1String("/list")));

    QCOMPARE(UndoTrash::restore(fixture.trash), 0);
    QVERIFY(!QFileInfo::exists(fixture.trash));
    QCOMPARE(QDir(fixture.product).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_GUILESS_MAIN(tst_UndoTrash)
#include "tst_undotrash.moc"
