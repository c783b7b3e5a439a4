#include "packagesource.h"
#include "repository.h"
#include "repositorycategory.h"

#include <QtTest>

using namespace Ombrix;

namespace {

Repository fullRepository()
{
    Repository repository(QUrl("https://example.com/repo"), true);
    repository.setUsername("user");
    repository.setPassword("secret");
    repository.setDisplayName("Main");
    repository.setCategoryName("Tools");
    repository.setXmlChecksum(QByteArray::fromHex("00ff10"));
    return repository;
}

template<typename T>
QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

} // namespace

class tst_Repository : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void displaynameFallsBackToUrl();
    void equality_data();
    void equality();
    void streamFormIsByteExact();
    void streamRoundTrip();
    void variantRoundTrip();
    void fromUserInput_data();
    void fromUserInput();
    void fromUserInputRelativeDirectory();
    void categoryEquality();
    void categorySetRepositories();
    void categoryStreamRoundTrip();
    void packageSourceHashing();
};

void tst_Repository::initTestCase()
{
    Repository::registerMetaType();
    RepositoryCategory::registerMetaType();
}

void tst_Repository::construction()
{
    const Repository empty;
    QVERIFY(!empty.isValid());
    QVERIFY(!empty.isDefault());
    QVERIFY(!empty.isEnabled());
    QVERIFY(!empty.isCompressed());
    QVERIFY(empty.username().isEmpty());
    QVERIFY(empty.xmlChecksum().isEmpty());

    const Repository fromUrl(QUrl("http://example.com/r"), true, true);
    QVERIFY(fromUrl.isValid());
    QVERIFY(fromUrl.isDefault());
    QVERIFY(fromUrl.isEnabled());
    QVERIFY(fromUrl.isCompressed());
    QVERIFY(fromUrl.categoryname().isEmpty());
}

void tst_Repository::displaynameFallsBackToUrl()
{
    Repository repository(QUrl("http://example.com/r"), false);
    QCOMPARE(repository.displayname(), QString("http://example.com/r"));

    // The fallback is only shown: a stored name equal to it still makes a different repository.
    Repository named = repository;
    named.setDisplayName("http://example.com/r");
    QCOMPARE(named.displayname(), repository.displayname());
    QVERIFY(named != repository);
}

void tst_Repository::equality_data()
{
    QTest::addColumn<Repository>("other");
    QTest::addColumn<bool>("equal");

    const Repository base = fullRepository();
    Repository r;

    QTest::newRow("copy") << base << true;
    r = base;
    r.setCategoryName("Other");
    QTest::newRow("category name ignored") << r << true;
    r = Repository(base.url(), base.isDefault(), true);
    r.setUsername(base.username());
    r.setPassword(base.password());
    r.setDisplayName(base.displayname());
    r.setXmlChecksum(base.xmlChecksum());
    QTest::newRow("compressed flag ignored") << r << true;
    r = base;
    r.setUrl(QUrl("https://example.com/other"));
    QTest::newRow("url") << r << false;
    r = Repository(base.url(), false);
    r.setUsername(base.username());
    r.setPassword(base.password());
    r.setDisplayName(base.displayname());
    r.setXmlChecksum(base.xmlChecksum());
    QTest::newRow("default flag") << r << false;
    r = base;
    r.setEnabled(false);
    QTest::newRow("enabled flag") << r << false;
    r = base;
    r.setUsername("someone");
    QTest::newRow("user name") << r << false;
    r = base;
    r.setPassword("other");
    QTest::newRow("password") << r << false;
    r = base;
    r.setDisplayName("Other");
    QTest::newRow("display name") << r << false;
    r = base;
    r.setXmlChecksum(QByteArray::fromHex("00ff11"));
    QTest::newRow("checksum") << r << false;
}

void tst_Repository::equality()
{
    QFETCH(Repository, other);
    QFETCH(bool, equal);

    const Repository base = fullRepository();
    QCOMPARE(base == other, equal);
    QCOMPARE(base != other, !equal);
    QSet<Repository> set {base};
    set.insert(other);
    QCOMPARE(set.size(), equal ? 1 : 2);
}

void tst_Repository::streamFormIsByteExact()
{
    Repository repository(QUrl("https://example.com/repo path"), true, true);
    repository.setEnabled(false);
    repository.setUsername(QString::fromUtf8("jürgen"));
    repository.setPassword("p@ss");
    repository.setCategoryName("Tools");
    repository.setXmlChecksum(QByteArray::fromHex("0001feff"));

    // Length-prefixed Base64 of the encoded URL, the two flags, then user name, password, the empty
    // display name (length 0, not the null marker), category name and checksum. No compressed flag.
    const QByteArray expected = QByteArray::fromHex(
        "0000002c6148523063484d364c79396c654746746347786c4c6d4e76625339795a5842764a5449776347463061413d3d"
        "0100"
        "0000000c61734f38636d646c62673d3d"
        "000000086345427a63773d3d"
        "00000000"
        "000000085647397662484d3d"
        "000000084141482b2f773d3d");
    QCOMPARE(streamed(repository).toHex(), expected.toHex());
}

void tst_Repository::streamRoundTrip()
{
    Repository first(QUrl("https://example.com/ünïcode/repo"), true, true);
    first.setUsername(QString::fromUtf8("ñame"));
    first.setPassword(QString::fromUtf8("pässwörd"));
    first.setDisplayName(QString::fromUtf8("Dïsplay"));
    first.setCategoryName(QString::fromUtf8("Catégorie"));
    first.setXmlChecksum(QByteArray::fromHex("deadbeef00"));
    Repository second(QUrl("file:///srv/repo"), false);
    second.setEnabled(false);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << first << second;
    }
    QDataStream in(bytes);
    Repository readFirst;
    Repository readSecond(QUrl(), false, true);
    in >> readFirst >> readSecond;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());

    QVERIFY(readFirst == first);
    QCOMPARE(readFirst.url(), first.url());
    QCOMPARE(readFirst.username(), first.username());
    QCOMPARE(readFirst.password(), first.password());
    QCOMPARE(readFirst.categoryname(), first.categoryname());
    QCOMPARE(readFirst.xmlChecksum(), first.xmlChecksum());
    QVERIFY(!readFirst.isCompressed()); // the target's flag stays
    QVERIFY(readSecond == second);
    QVERIFY(!readSecond.isEnabled());
    QVERIFY(readSecond.isCompressed());
}

void tst_Repository::variantRoundTrip()
{
    // Settings files keep repositories and categories as variants.
    RepositoryCategory category;
    category.setDisplayName("Tools");
    category.addRepository(fullRepository());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(fullRepository()) << QVariant::fromValue(category);
    }
    QDataStream in(bytes);
    QVariant repositoryVariant;
    QVariant categoryVariant;
    in >> repositoryVariant >> categoryVariant;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(repositoryVariant.value<Repository>() == fullRepository());
    QCOMPARE(repositoryVariant.value<Repository>().categoryname(), QString("Tools"));
    QCOMPARE(categoryVariant.value<RepositoryCategory>().repositories(), QSet<Repository> {fullRepository()});
    QCOMPARE(QMetaType::type("Repository"), qMetaTypeId<Repository>());
    QCOMPARE(QMetaType::type("RepositoryCategory"), qMetaTypeId<RepositoryCategory>());
}

void tst_Repository::fromUserInput_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");

    QTest::newRow("plain http") << "http://example.com/repo" << false << QUrl("http://example.com/repo") << ""
                                << "";
    QTest::newRow("credentials decoded and taken out")
        << "https://us%40er:p%3As%20s@example.com:8080/repo?x=1" << false
        << QUrl("https://example.com:8080/repo?x=1") << "us@er"
        << "p:s s";
    QTest::newRow("compressed archive") << "ftp://host/repo.7z" << true << QUrl("ftp://host/repo.7z") << ""
                                        << "";
    QTest::newRow("host name only") << "example.com/repo" << false << QUrl("http://example.com/repo") << ""
                                    << "";
}

void tst_Repository::fromUserInput()
{
    QFETCH(QString, input);
    QFETCH(bool, compressed);
    QFETCH(QUrl, url);
    QFETCH(QString, username);
    QFETCH(QString, password);

    const Repository repository = Repository::fromUserInput(input, compressed);
    QCOMPARE(repository.url(), url);
    QCOMPARE(repository.username(), username);
    QCOMPARE(repository.password(), password);
    QCOMPARE(repository.isCompressed(), compressed);
    QVERIFY(!repository.isDefault());
    QVERIFY(repository.isEnabled());
}

void tst_Repository::fromUserInputRelativeDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("local repo"));

    const Repository absolute = Repository::fromUserInput(dir.filePath("local repo"));
    QCOMPARE(absolute.url(), QUrl::fromLocalFile(dir.filePath("local repo")));

    const QString oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const Repository relative = Repository::fromUserInput("local repo");
    QVERIFY(QDir::setCurrent(oldCurrent));
    QCOMPARE(relative.url(), QUrl::fromLocalFile(dir.filePath("local repo")));
    QVERIFY(!relative.isDefault());
}

void tst_Repository::categoryEquality()
{
    RepositoryCategory empty;
    QVERIFY(empty.displayname().isEmpty());
    QVERIFY(empty.tooltip().isEmpty());
    QVERIFY(!empty.isEnabled());
    QVERIFY(empty.repositories().isEmpty());

    RepositoryCategory a;
    a.setDisplayName("Tools");
    a.addRepository(fullRepository());
    RepositoryCategory b;
    b.setDisplayName("Tools");
    b.setTooltip("other");
    b.setEnabled(true);
    RepositoryCategory c;
    c.setDisplayName("tools");

    QVERIFY(a == b);
    QVERIFY(a != c);
    const QSet<RepositoryCategory> set {a, b, c};
    QCOMPARE(set.size(), 2);

    // Copies share nothing.
    RepositoryCategory copy = a;
    copy.addRepository(Repository(QUrl("http://example.com/more"), false));
    copy.setTooltip("changed");
    QCOMPARE(a.repositories().size(), 1);
    QVERIFY(a.tooltip().isEmpty());
}

void tst_Repository::categorySetRepositories()
{
    const Repository r1(QUrl("http://example.com/1"), true);
    const Repository r2(QUrl("http://example.com/2"), true);
    const Repository r3(QUrl("http://example.com/3"), true);

    RepositoryCategory category;
    category.addRepository(r1);
    category.addRepository(r1);
    QCOMPARE(category.repositories(), QSet<Repository> {r1});

    category.setRepositories({r1, r2});
    QCOMPARE(category.repositories(), (QSet<Repository> {r1, r2}));

    category.setRepositories({r3}, true);
    QCOMPARE(category.repositories(), QSet<Repository> {r3});
}

void tst_Repository::categoryStreamRoundTrip()
{
    const Repository r1(QUrl("http://example.com/1"), true);
    Repository r2(QUrl("http://example.com/2"), true);
    r2.setCategoryName("Tools");

    RepositoryCategory category;
    category.setDisplayName(QString::fromUtf8("Tööls"));
    category.setTooltip("tip");
    category.setEnabled(true);
    category.setRepositories({r1, r2});

    const QByteArray bytes = streamed(category);
    // The name goes first as Base64 inside a byte array.
    const QByteArray name = QString::fromUtf8("Tööls").toUtf8().toBase64();
    QCOMPARE(bytes.mid(4, name.size()), name);

    RepositoryCategory target;
    target.setTooltip("target tip");
    target.addRepository(Repository(QUrl("http://example.com/stale"), false));
    QDataStream in(bytes);
    in >> target;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(target.displayname(), category.displayname());
    QCOMPARE(target.repositories(), category.repositories());
    QCOMPARE(target.tooltip(), QString("target tip"));
    QVERIFY(!target.isEnabled());
}

void tst_Repository::packageSourceHashing()
{
    const PackageSource a(QUrl("resource://metadata/"), 1);
    const PackageSource b(QUrl("resource://metadata/"), 0);
    const PackageSource c(QUrl("resource://metadata/"), 1);
    QVERIFY(a != b);
    QVERIFY(a == c);
    const QSet<PackageSource> set {a, b, c};
    QCOMPARE(set.size(), 2);
}

QTEST_GUILESS_MAIN(tst_Repository)

#include "tst_repository.moc"
