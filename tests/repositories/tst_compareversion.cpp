/*
 * Runs compareVersion on a table of version pairs and compares its result with the exact number
 * wanted, -1, 0 or 1. Qt Test calls compare() once for each row that compare_data() adds, so a new
 * case takes only a new row.
 */
#include "compareversion.h"

#include <QtTest>

using ZelUpdater::compareVersion;

class tst_CompareVersion : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
};

void tst_CompareVersion::compare_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("expected");

    // Parts rank as numbers, so "1.10" beats "1.9" and "1.01" equals "1.1". A lower-case x matches
    // what stands opposite, but not a missing part: "1.x" against "1.2.3" gives 0, against "1"
    // gives -1.
    const struct
    {
        const char *first;
        const char *second;
        int expected;
    } rows[] = {
        {"1.2.3", "1.2.3", 0},
        {"1.10", "1.9", 1},
        {"1.01", "1.1", 0},
        {"1_0", "1.0", 0},
        {"1.0", "1.0.0", -1},
        {"1.0.1", "1.0", 1},
        {"2.0-beta", "2.0", -1},
        {"2.0-beta", "2.0-alpha", 1},
        {"1.0-rc2", "1.0-rc10", -1},
        {"1.0-rc1", "1.0-rc10", -1},
        {"1.2.x", "1.2.7", 0},
        {"1.3.x", "1.2.7", 1},
        {"1.x", "1", -1},
        {"1.0-rcx", "1.0-rc5", 0},
        {"1.0a", "1.0", 1},
        {"1.0a", "1.0b", -1},
        {"1..0", "1.0", -1},
        {"1.X", "1.5", 1},
        // edge cases
        {"", "", 0},
        {"", "1", -1},
        {"1", "", 1},
        {"1.99999999999999999999", "1.5", 1},
        {"2.x", "1.5", 1},
        {"1.x", "1.2.3", 0},
        {"1.2.3", "1.x", 0},
        {"1", "1.x", 1},
        {"2.0", "2.0-beta", 1},
        {"1.0-rc10", "1.0-rc2", 1},
    };
    for (const auto &row : rows) {
        QTest::addRow("%s vs %s", row.first, row.second)
            << QString::fromLatin1(row.first) << QString::fromLatin1(row.second) << row.expected;
    }
}

void tst_CompareVersion::compare()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, expected);
    // Equality is tested, so a result with the right sign alone does not pass.
    QCOMPARE(compareVersion(first, second), expected);
}

QTEST_GUILESS_MAIN(tst_CompareVersion)
#include "tst_compareversion.moc"
