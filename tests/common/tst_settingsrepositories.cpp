/*
 * Checks how Settings stores, merges and updates the repositories and repository categories it is
 * given. The tests build repositories with repo(), put update actions into a table with update()
 * and table(), hand that to a fresh Settings object, and compare what comes back as sorted text
 * from urls(). No state is shared between tests, so they can run in any order. The update rules
 * are covered row by row in one data-driven test for default repositories, with separate tests for
 * user repositories and categories.
 */
#include "settings.h"

#include <QtTest>

using namespace Ombrix;

namespace {

// Builds the repositories the tests compare. The user name matters because some updates match on
// the URL alone and others on URL and user name together; left out, it is an empty string.
Repository repo(const QString &url, const QString &user = QString())
{
    Repository repository(QUrl(url), true);
    repository.setUsername(user);
    return repository;
}

using Update = QPair<QString, QPair<Repository, Repository>>;

// Inserts the pairs in list order. That order is part of the test, since Settings works through
// the pairs of one action from the newest to the oldest.
Settings::RepositoryUpdates table(const QList<Update> &updates)
{
    Settings::RepositoryUpdates result;
    for (const Update &update : updates)
        result.insert(update.first, update.second);
    return result;
}

// The second repository is needed for "replace" only, as the new value; "add" and "remove" use the
// first and leave the second default-constructed.
Update update(const QString &action, const Repository &first, const Repository &second = Repository())
{
    return {action, {first, second}};
}

QStringList urls(const QSet<Repository> &repositories)
{
    QStringList result;
    for (const Repository &repository : repositories)
        result.append(repository.username().isEmpty()
                          ? repository.url().toString()
                          : repository.url().toString() + ' ' + repository.username());
    result.sort();
    return result;
}

} // namespace

class tst_SettingsRepositories : public QObject
{
    Q_OBJECT

private slots:
    void equalMembersStoredTwiceReadOnce();
    void temporaryRepositories();
    void defaultWinsOverEqualUserRepository();
    void updateDefaultRepositories_data();
    void updateDefaultRepositories();
    void updateUserRepositoriesLeavesDefaults();
    void updateRepositoryCategories();
    void organizedRepositoryCategories();
};

// Two repositories that differ only in category name count as equal. Both stay in the stored
// values, so the raw count is 2, but reading them as a set gives one, and the later addition is
// the one that survives.
void tst_SettingsRepositories::equalMembersStoredTwiceReadOnce()
{
    Settings s;
    Repository older = repo("http://example.com/a");
    older.setCategoryName("old");
    Repository newer = older;
    newer.setCategoryName("new");
    s.addDefaultRepositories({older});
    s.addDefaultRepositories({newer});
    QCOMPARE(s.values("Repositories").size(), 2);
    QCOMPARE(s.defaultRepositories().size(), 1);
    QCOMPARE(s.defaultRepositories().cbegin()->categoryname(), QString("new"));
    QCOMPARE(s.value("Repositories").value<Repository>().categoryname(), QString("new"));

    // Setting, unlike adding, drops what was stored before: both entries for a are gone and only b
    // remains.
    s.setDefaultRepositories({repo("http://example.com/b")});
    QCOMPARE(urls(s.defaultRepositories()), QStringList("http://example.com/b"));
}

// The flag given with temporary repositories decides whether they replace the default and user
// repositories or join them. The steps build on one another, since the same Settings object is
// used throughout.
void tst_SettingsRepositories::temporaryRepositories()
{
    Settings s;
    s.addDefaultRepositories({repo("http://example.com/default")});
    s.addUserRepositories({repo("http://example.com/user")});
    QVERIFY(!s.hasReplacementRepos());

    // Even an empty set with the flag on replaces the others, so repositories() is empty although
    // a default and a user repository are stored.
    s.addTemporaryRepositories({}, true);
    QVERIFY(s.hasReplacementRepos());
    QVERIFY(s.repositories().isEmpty());

    // With the flag off the replacement mode ends again and all three kinds are merged.
    s.setTemporaryRepositories({repo("http://example.com/temp")}, false);
    QVERIFY(!s.hasReplacementRepos());
    QCOMPARE(
        urls(s.repositories()),
        QStringList({"http://example.com/default", "http://example.com/temp", "http://example.com/user"}));

    // Setting also discards the earlier "temp" entry, so only the new one is listed.
    s.setTemporaryRepositories({repo("http://example.com/only")}, true);
    QCOMPARE(urls(s.repositories()), QStringList("http://example.com/only"));
    QCOMPARE(urls(s.temporaryRepositories()), QStringList("http://example.com/only"));
}

// The three repositories are equal but carry different category names, which shows whose copy is
// returned. The default is added last here, so its precedence can't come from being stored first.
void tst_SettingsRepositories::defaultWinsOverEqualUserRepository()
{
    Settings s;
    Repository asDefault = repo("http://example.com/a");
    asDefault.setCategoryName("from default");
    Repository asUser = asDefault;
    asUser.setCategoryName("from user");
    s.addUserRepositories({asUser});
    s.addTemporaryRepositories({asUser}, false);
    s.addDefaultRepositories({asDefault});
    QCOMPARE(s.repositories().size(), 1);
    QCOMPARE(s.repositories().cbegin()->categoryname(), QString("from default"));
}

void tst_SettingsRepositories::updateDefaultRepositories_data()
{
    QTest::addColumn<QStringList>("initial"); // "url" or "url user"
    QTest::addColumn<QList<Update>>("updates"); // in the order they are put into the table
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QStringList>("expected");

    // The column is declared as int, and a row's value must have exactly the column's type, so the
    // enum values are converted first.
    const int changed = Settings::ChangesApplied;
    const int unchanged = Settings::NoChangesApplied;
    const QString a = "http://example.com/a";
    const QString b = "http://example.com/b";
    const QString c = "http://example.com/c";

    QTest::newRow("empty table") << QStringList(a) << QList<Update>() << unchanged << QStringList(a);
    QTest::newRow("add new url") << QStringList(a) << QList<Update> {update("add", repo(b))} << changed
                                 << QStringList({a, b});
    // The user name differs, but a known URL is enough for the addition to be ignored, and the
    // stored entry keeps its empty user name.
    QTest::newRow("add known url") << QStringList(a) << QList<Update> {update("add", repo(a, "other"))}
                                   << unchanged << QStringList(a);
    // Removal ignores user names, so one pair without a user name takes out both entries for a.
    QTest::newRow("remove known url, both user names")
        << QStringList({a + " one", a + " two", b}) << QList<Update> {update("remove", repo(a))} << changed
        << QStringList(b);
    QTest::newRow("remove unknown url")
        << QStringList(a) << QList<Update> {update("remove", repo(b))} << unchanged << QStringList(a);
    QTest::newRow("replace matches by url alone")
        << QStringList(a + " old") << QList<Update> {update("replace", repo(a, "different"), repo(a, "new"))}
        << changed << QStringList(a + " new");
    // The pair b to c was put in last and is tried first, when there is no b yet; then a becomes
    // b. In the order of the list the result would have been c.
    QTest::newRow("replace chain, newest pair first")
        << QStringList(a)
        << QList<Update> {update("replace", repo(a), repo(b)), update("replace", repo(b), repo(c))} << changed
        << QStringList(b);
    // Carried out in the order of the list, these would leave b and c: a is known, c is not there
    // to remove, and then a turns into c.
    QTest::newRow("replace, remove, then add")
        << QStringList({a, b})
        << QList<Update> {update("add", repo(a)), update("remove", repo(c)),
                          update("replace", repo(a), repo(c))}
        << changed << QStringList({a, b}); // c replaces a, the removal takes c, the addition brings a back
    // An action that is none of the three known ones changes nothing and isn't reported as a
    // change.
    QTest::newRow("unknown action") << QStringList(a) << QList<Update> {update("rename", repo(a), repo(b))}
                                    << unchanged << QStringList(a);
}

void tst_SettingsRepositories::updateDefaultRepositories()
{
    QFETCH(QStringList, initial);
    QFETCH(QList<Update>, updates);
    QFETCH(int, outcome);
    QFETCH(QStringList, expected);

    Settings s;
    QSet<Repository> repositories;
    for (const QString &entry : initial) {
        const QStringList parts = entry.split(' ');
        // An entry without a user name has a single part; value(1) then gives an empty string
        // where at(1) would be out of range.
        repositories.insert(repo(parts.at(0), parts.value(1)));
    }
    s.addDefaultRepositories(repositories);
    // Taken before the update, so that a row reporting no change can also show that the number of
    // stored entries stayed the same.
    const QVariantList before = s.values("Repositories");

    QCOMPARE(int(s.updateDefaultRepositories(table(updates))), outcome);
    QCOMPARE(urls(s.defaultRepositories()), expected);
    if (outcome == Settings::NoChangesApplied)
        QCOMPARE(s.values("Repositories").size(), before.size());
}

// One table names both a default and a user repository. Only the user entry u becomes v; the pair
// for a finds no user repository and must not reach the defaults.
void tst_SettingsRepositories::updateUserRepositoriesLeavesDefaults()
{
    Settings s;
    s.addDefaultRepositories({repo("http://example.com/a")});
    s.addUserRepositories({repo("http://example.com/u")});
    const auto updates
        = table({update("replace", repo("http://example.com/a"), repo("http://example.com/x")),
                 update("replace", repo("http://example.com/u"), repo("http://example.com/v"))});
    QCOMPARE(s.updateUserRepositories(updates), Settings::ChangesApplied);
    QCOMPARE(urls(s.userRepositories()), QStringList("http://example.com/v"));
    QCOMPARE(urls(s.defaultRepositories()), QStringList("http://example.com/a"));
}

// In categories a replacement matches on URL and user name together, unlike the update of default
// repositories, which looks at the URL alone. The calls expected to change nothing come first, so
// the last one still finds the original categories.
void tst_SettingsRepositories::updateRepositoryCategories()
{
    const Repository old = repo("http://example.com/a", "old");
    const Repository sameUrl = repo("http://example.com/a", "other");
    const Repository fresh = repo("http://example.com/a", "new");

    RepositoryCategory holding;
    holding.setDisplayName("Holding");
    holding.setRepositories({old, repo("http://example.com/b")});
    // Holds the same URL under another user name, so a match by URL alone would show up here.
    RepositoryCategory similar;
    similar.setDisplayName("Similar");
    similar.setRepositories({sameUrl});

    Settings s;
    s.addRepositoryCategories({holding, similar});

    QCOMPARE(s.updateRepositoryCategories({}), Settings::NoChangesApplied);
    // Additions have no effect on categories; only replacements do.
    QCOMPARE(s.updateRepositoryCategories(table({update("add", repo("http://example.com/z"))})),
             Settings::NoChangesApplied);
    // Only the pair put in last counts.
    QCOMPARE(s.updateRepositoryCategories(table(
                 {update("replace", old, fresh), update("replace", repo("http://example.com/none"), fresh)})),
             Settings::NoChangesApplied);

    // Now the matching pair is the only one. In Holding the user name goes from "old" to "new"
    // while b is untouched, and Similar keeps "other".
    QCOMPARE(s.updateRepositoryCategories(table({update("replace", old, fresh)})), Settings::ChangesApplied);
    const QMap<QString, RepositoryCategory> categories = s.organizedRepositoryCategories();
    QCOMPARE(urls(categories.value("Holding").repositories()),
             QStringList({"http://example.com/a new", "http://example.com/b"}));
    QCOMPARE(urls(categories.value("Similar").repositories()), QStringList("http://example.com/a other"));
    // The changed category takes the place of the old one; appending it would make this 3.
    QCOMPARE(s.values("RepositoryCategories").size(), 2);
}

// The categories come back in a map keyed by display name. Its keys compare by character code, so
// "A" (65) precedes "a" (97) and "b" (98), and names differing only in case stay separate.
void tst_SettingsRepositories::organizedRepositoryCategories()
{
    Settings s;
    QSet<RepositoryCategory> categories;
    for (const char *name : {"b", "A", "a"}) {
        RepositoryCategory category;
        category.setDisplayName(name);
        categories.insert(category);
    }
    s.setRepositoryCategories(categories);
    QCOMPARE(s.organizedRepositoryCategories().keys(), QStringList({"A", "a", "b"}));
    // Setting an empty set clears the stored categories.
    s.setRepositoryCategories({});
    QVERIFY(s.repositoryCategories().isEmpty());
}

// Runs without a display, as nothing here needs a GUI. The class has Q_OBJECT in a .cpp file, so
// its moc output has to be included below.
QTEST_GUILESS_MAIN(tst_SettingsRepositories)

#include "tst_settingsrepositories.moc"
