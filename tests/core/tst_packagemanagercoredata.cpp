/*
 * Checks how PackageManagerCoreData fills its table of variables, lets a caller's own variables
 * override them, and expands @name@ placeholders in strings and byte arrays. Each test builds its
 * own object from a hash of user variables and a flag that decides whether installer entries such
 * as StartMenuDir are present. The expected values rest on a configuration for a product called
 * Demo, which lookups also consult when no variable has the name. The table-driven tests take
 * their rows from the slot of the same name plus _data.
 */
#include "packagemanagercoredata.h"

#include <QtTest>

using namespace Ombrix;

using Variables = QHash<QString, QString>;

class tst_PackageManagerCoreData : public QObject
{
    Q_OBJECT

private slots:
    void predefinedVariables();
    void maintenanceToolVariables();
    void userVariablesWin();
    void targetDir_data();
    void targetDir();
    void replaceVariables_data();
    void replaceVariables();
    void replaceBytes();
    void keyAndSetValue();
};

void tst_PackageManagerCoreData::predefinedVariables()
{
    const PackageManagerCoreData data({}, true);
    const QString home = QDir::homePath();
    const QHash<QString, QString> expected {
        {"rootDir", "/"},
        {"homeDir", home},
        {"RootDir", "/"},
        {"HomeDir", home},
        {"ApplicationsDir", "/opt"},
        {"ApplicationsDirUser", "/opt"},
        {"ApplicationsDirX86", "/opt"},
        {"ApplicationsDirX64", "/opt"},
        {"FrameworkVersion", "4.6.1"},
        {"OBX_VERSION_STR", "4.6.1"},
        {"InstallerDirPath", QCoreApplication::applicationDirPath()},
        {"InstallerFilePath", QCoreApplication::applicationFilePath()},
        {"os", "x11"},
        {"ProductName", "Demo"},
        {"ProductVersion", "1.0-Demo"},
        {"Title", "Demo Setup"},
        {"Publisher", "Ombrix"},
        {"Url", "https://example.org"},
        {"Logo", ":/metadata/installer-config/images/logo.png"},
        {"Watermark", ""},
        {"Banner", ""},
        {"PageListPixmap", ""},
        {"TargetDir", home + "/Demo"},
        {"TargetConfigurationFile", "components.xml"},
        {"StartMenuDir", "Demo Apps"},
        {"RemoveTargetDir", "Ombrix"},
    };
    // QHash returns its keys in no fixed order, so both lists are sorted first. Comparing them is
    // what catches a missing Watermark or Banner: the expected value is empty, and an absent key
    // could also read as an empty string in the loop below.
    QStringList keys = data.keys();
    QStringList expectedKeys = expected.keys();
    keys.sort();
    expectedKeys.sort();
    QCOMPARE(keys, expectedKeys); // no RunProgramDescription: the configuration has none
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(data.value(it.key()).toString(), it.value());
    QCOMPARE(data.settings().applicationName(), QString("Demo"));
}

void tst_PackageManagerCoreData::maintenanceToolVariables()
{
    const PackageManagerCoreData data({}, false);
    QCOMPARE(data.value("TargetDir").toString(), QCoreApplication::applicationDirPath());
    QVERIFY(!data.keys().contains("TargetConfigurationFile"));
    QVERIFY(!data.keys().contains("StartMenuDir"));
    // StartMenuDir is no variable here, so value() has to answer with whatever the settings hold
    // under that key.
    QCOMPARE(data.value("StartMenuDir"), data.settings().value("StartMenuDir"));
}

void tst_PackageManagerCoreData::userVariablesWin()
{
    // User values must be in place before configured texts are expanded: with ProductName set to
    // X, the version becomes 1.0-X and the title X Setup.
    const PackageManagerCoreData data({{"ProductName", "X"}, {"os", "mine"}, {"Extra", "e"}}, true);
    QCOMPARE(data.value("ProductName").toString(), QString("X"));
    QCOMPARE(data.value("ProductVersion").toString(), QString("1.0-X"));
    QCOMPARE(data.value("Title").toString(), QString("X Setup"));
    QCOMPARE(data.value("os").toString(), QString("mine"));
    QCOMPARE(data.value("Extra").toString(), QString("e"));
}

void tst_PackageManagerCoreData::targetDir_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("expected"); // %1: the home directory

    QTest::newRow("configured, naming itself") << Variables() << "%1/Demo";
    QTest::newRow("user tilde") << Variables {{"TargetDir", "~/Apps"}} << "%1/Apps";
    // An empty user value counts as none, so the configured directory is used.
    QTest::newRow("empty falls back") << Variables {{"TargetDir", ""}} << "%1/Demo";
    // A tilde is expanded at the start of the path when a slash follows, as in ~/Apps; a lone ~,
    // ~user/x and /a/~/b stay as given.
    QTest::newRow("lone tilde") << Variables {{"TargetDir", "~"}} << "~";
    QTest::newRow("tilde user") << Variables {{"TargetDir", "~user/x"}} << "~user/x";
    QTest::newRow("tilde inside") << Variables {{"TargetDir", "/a/~/b"}} << "/a/~/b";
    QTest::newRow("placeholder kept as stored") << Variables {{"TargetDir", "@HomeDir@/x"}} << "@HomeDir@/x";
}

void tst_PackageManagerCoreData::targetDir()
{
    // QFETCH is a macro, so the type needs its alias: the comma in QHash<QString, QString> would
    // split it into two arguments.
    QFETCH(Variables, variables);
    QFETCH(QString, expected);
    const PackageManagerCoreData data(variables, true);
    QCOMPARE(data.value("TargetDir").toString(), expected.arg(QDir::homePath()));
}

void tst_PackageManagerCoreData::replaceVariables_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // %1: the home directory

    QTest::newRow("target dir") << "@TargetDir@/bin"
                                << "%1/Demo/bin";
    QTest::newRow("empty name") << "a@@b"
                                << "ab";
    // The first two at signs enclose the name "B ", which is unknown and becomes empty. TargetDir
    // is then plain text, and the last at sign has no partner and is kept.
    QTest::newRow("at signs pair in order") << "A@B @TargetDir@"
                                            << "ATargetDir@";
    QTest::newRow("trailing at sign") << "50@"
                                      << "50@";
    QTest::newRow("lone at sign") << "@"
                                  << "@";
    QTest::newRow("names are case-sensitive") << "@targetdir@"
                                              << "";
    QTest::newRow("unknown name") << "x@Unknown@y"
                                  << "xy";
    QTest::newRow("configuration key") << "?@UrlQueryString@"
                                       << "?q=1";
    // Nested is a user variable holding @ProductName@; its value goes into the result as it is,
    // with no second pass.
    QTest::newRow("values not scanned again") << "@Nested@"
                                              << "@ProductName@";
    QTest::newRow("name with line break") << "@a\nb@|@os@"
                                          << "|x11";
    QTest::newRow("two names") << "@ProductName@ @ProductVersion@"
                               << "Demo 1.0-Demo";
}

void tst_PackageManagerCoreData::replaceVariables()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const PackageManagerCoreData data({{"Nested", "@ProductName@"}}, true);
    QCOMPARE(data.replaceVariables(text), expected.arg(QDir::homePath()));
}

void tst_PackageManagerCoreData::replaceBytes()
{
    const PackageManagerCoreData data({}, true);
    QCOMPARE(data.replaceVariables(QByteArray("x@HomeDir@y")),
             QByteArray("x" + QDir::homePath().toLocal8Bit() + "y"));
    // The explicit length of 11 keeps the zero byte from ending the array. The name between the at
    // signs is cut at that zero, so it resolves as os and gives x11, while the bytes 0xff and 0x01
    // around it must come through untouched.
    QCOMPARE(data.replaceVariables(QByteArray("\xff@os\0junk@\x01", 11)), QByteArray("\xffx11\x01"));
    QCOMPARE(data.replaceVariables(QByteArray("a@@b@")), QByteArray("ab@"));
}

void tst_PackageManagerCoreData::keyAndSetValue()
{
    PackageManagerCoreData data({}, true);
    // Four variables hold /opt and any of them may be found first, so just the common prefix is
    // checked.
    QVERIFY(data.key("/opt").startsWith("ApplicationsDir"));
    QCOMPARE(data.key("q=1"), QString()); // configuration keys are not searched
    QCOMPARE(data.key("no such value"), QString());

    // setValue() returns false when the value is already the current one, and true on a change.
    QVERIFY(!data.setValue("ProductName", "Demo"));
    QVERIFY(data.contains("UrlQueryString"));
    QVERIFY(!data.keys().contains("UrlQueryString"));
    QVERIFY(data.setValue("UrlQueryString", "q=2"));
    QCOMPARE(data.value("UrlQueryString").toString(), QString("q=2"));
    // An empty string is a real value: once set, it hides the configured q=1 instead of letting it
    // show again.
    QVERIFY(data.setValue("UrlQueryString", ""));
    QCOMPARE(data.value("UrlQueryString").toString(), QString(""));
    QVERIFY(data.setValue("@Odd name@", "v"));
    QCOMPARE(data.value("Missing", "default").toString(), QString("default"));
    QVERIFY(!data.contains("Missing"));

    // addNewVariable() leaves an existing variable alone, whereas setUserDefinedVariables()
    // replaces it.
    data.addNewVariable("ProductName", "Other");
    QCOMPARE(data.value("ProductName").toString(), QString("Demo"));
    data.setUserDefinedVariables({{"ProductName", "Other"}});
    QCOMPARE(data.value("ProductName").toString(), QString("Other"));

    // Clearing also drops the configuration, so keys that were found through the fallback are gone
    // too.
    data.clear();
    QVERIFY(data.keys().isEmpty());
    QVERIFY(!data.contains("UrlQueryString"));
}

QTEST_GUILESS_MAIN(tst_PackageManagerCoreData)
#include "tst_packagemanagercoredata.moc"
