#include "configfixtures.h"
#include "errors.h"
#include "settings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QNetworkProxy>
#include <QtTest>

using namespace ConfigFixtures;
using namespace Ombrix;

namespace {

const QByteArray MinimalBody = "<Name>Demo</Name><Version>1.0</Version>";

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void readErrors_data();
    void readErrors();
    void unopenableFile();
    void relaxedWarnsAndReads();
    void relaxedSkipsWhatItCannotTake();
    void fullConfiguration();
    void defaultsWhenAbsent();
    void maintenanceToolNames_data();
    void maintenanceToolNames();
    void lists_data();
    void lists();
    void repositoriesAndCategories();
    void booleans_data();
    void booleans();
    void lengths_data();
    void lengths();
    void fileNames_data();
    void fileNames();
    void defaultConstructed();
    void copiesDetach();
    void localCache();
    void setters();
    void compiledResource();
    void overrideResource();

private:
    Settings read(const QByteArray &body, Settings::ParseMode mode = Settings::Relaxed,
                  const QString &prefix = "/cfg");
    QString configPath() const { return m_dir.filePath("config.xml"); }

    QTemporaryDir m_dir;
};

Settings tst_Settings::read(const QByteArray &body, Settings::ParseMode mode, const QString &prefix)
{
    writeFile(configPath(), "<Installer>" + body + "</Installer>");
    return Settings::fromFileAndPrefix(configPath(), prefix, mode);
}

void tst_Settings::readErrors_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message"); // %1 is the path
    QTest::addColumn<int>("warnings");

    const int strict = Settings::Strict;
    const int relaxed = Settings::Relaxed;
    const QByteArray ok = "<Name>A</Name>\n<Version>1</Version>\n";

    for (const int mode : {strict, relaxed}) {
        const QByteArray m = mode == strict ? " (strict)" : " (relaxed)";
        QTest::addRow("wrong root%s", m.constData())
            << QByteArray("<?xml version=\"1.0\"?>\n<Config>\n" + ok + "</Config>\n") << mode
            << "Error in %1, line 2, column 8: Unexpected element \"Config\" as "
               "root element."
            << 0;
        QTest::addRow("defined twice%s", m.constData())
            << QByteArray("<Installer>\n" + ok + "<Title>a</Title>\n<Title>b</Title>\n</Installer>") << mode
            << "Error in %1, line 5, column 7: Element \"Title\" has been defined before." << 0;
        QTest::addRow("Prefix is taken%s", m.constData())
            << QByteArray("<Installer>\n<Prefix>x</Prefix>\n" + ok + "</Installer>") << mode
            << "Error in %1, line 2, column 8: Element \"Prefix\" has been defined before."
            << (mode == relaxed ? 1 : 0);
        QTest::addRow("not well formed%s", m.constData())
            << QByteArray("<Installer>\n<Name>A</Nam>\n</Installer>") << mode
            << "Error in %1, line 2, column 13: Opening and ending tag mismatch." << 0;
        QTest::addRow("element inside a list entry%s", m.constData())
            << QByteArray("<Installer>\n" + ok
                          + "<Translations><Translation>a<b/></Translation></Translations>\n</Installer>")
            << mode << "Error in %1, line 4, column 32: Expected character data." << 0;
        QTest::addRow("empty document%s", m.constData())
            << QByteArray() << mode << "Error in %1, line 1, column 0: Premature end of document." << 0;
        QTest::addRow("no Name%s", m.constData()) << QByteArray("<Installer><Version>1</Version></Installer>")
                                                  << mode << "Missing or empty <Name> tag in %1." << 0;
        QTest::addRow("empty Name%s", m.constData())
            << QByteArray("<Installer><Name/><Version>1</Version></Installer>") << mode
            << "Missing or empty <Name> tag in %1." << 0;
        QTest::addRow("Name without text%s", m.constData())
            << QByteArray("<Installer><Name></Name><Version>1</Version></Installer>") << mode
            << "Missing or empty <Name> tag in %1." << 0;
        QTest::addRow("no Version%s", m.constData()) << QByteArray("<Installer><Name>A</Name></Installer>")
                                                     << mode << "Missing or empty <Version> tag in %1." << 0;
    }
    QTest::newRow("unknown element (strict)")
        << QByteArray("<Installer>\n" + ok + "<Foo>bar</Foo>\n</Installer>") << strict
        << "Error in %1, line 4, column 5: Unexpected element \"Foo\"." << 0;
    QTest::newRow("unknown element with attribute (strict)")
        << QByteArray("<Installer>\n" + ok + "<Foo a=\"1\">bar</Foo>\n</Installer>") << strict
        << "Error in %1, line 4, column 11: Unexpected attribute for element \"Foo\"." << 0;
    QTest::newRow("listed element with attribute (strict)")
        << QByteArray("<Installer>\n" + ok + "<Title a=\"1\">t</Title>\n</Installer>") << strict
        << "Error in %1, line 4, column 13: Unexpected attribute for element \"Title\"." << 0;
    QTest::newRow("Url with attribute (strict)")
        << QByteArray("<Installer>\n" + ok
                      + "<RemoteRepositories><Repository>\n<Url x=\"y\">http://a</Url>\n</Repository>"
                        "</RemoteRepositories>\n</Installer>")
        << strict << "Error in %1, line 5, column 11: Unexpected attribute for element \"Url\"." << 0;
    QTest::newRow("unknown element in a repository (strict)")
        << QByteArray("<Installer>\n" + ok
                      + "<RemoteRepositories><Repository>\n<Uri>http://a</Uri>\n</Repository>"
                        "</RemoteRepositories>\n</Installer>")
        << strict << "Error in %1, line 5, column 5: Unexpected element \"Uri\"." << 0;
    QTest::newRow("Argument with attribute (strict)")
        << QByteArray("<Installer>\n" + ok
                      + "<RunProgramArguments>\n<Argument a=\"1\">-x</Argument>\n</RunProgramArguments>\n"
                        "</Installer>")
        << strict << "Error in %1, line 5, column 16: Unexpected attribute for element \"Argument\"." << 0;
    QTest::newRow("unknown list entry (strict)")
        << QByteArray("<Installer>\n" + ok + "<Translations>\n<File>x</File>\n</Translations>\n</Installer>")
        << strict << "Error in %1, line 5, column 6: Unexpected element \"File\"." << 0;
    QTest::newRow("configuration-only key (strict)")
        << QByteArray("<Installer>\n" + ok + "<UserRepositories/>\n</Installer>") << strict
        << "Error in %1, line 4, column 19: Unexpected element \"UserRepositories\"." << 0;
}

void tst_Settings::readErrors()
{
    QFETCH(QByteArray, xml);
    QFETCH(int, mode);
    QFETCH(QString, message);
    QFETCH(int, warnings);

    writeFile(configPath(), xml);
    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Ignoring following settings reader error"));
    try {
        Settings::fromFileAndPrefix(configPath(), "/cfg", Settings::ParseMode(mode));
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.messageText(), message.arg(configPath()));
    }
}

void tst_Settings::unopenableFile()
{
    const QString missing = m_dir.filePath("missing/config.xml");
    try {
        Settings::fromFileAndPrefix(missing, "/cfg");
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.messageText(),
                 QString("Cannot open settings file %1 for reading: No such file or directory").arg(missing));
    }
}

void tst_Settings::relaxedWarnsAndReads()
{
    const QString prefix = "Ignoring following settings reader error in " + configPath();
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(prefix + ", line 3, column 5: Unexpected element \"Foo\"."));
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(prefix + ", line 4, column 13: Unexpected attribute for element \"Title\"."));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(prefix + ", line 5, column 17: Unexpected element \"UninstallerName\"."));
    const Settings s = read("<Name>A</Name><Version>1</Version>\n"
                            "\n"
                            "<Foo>bar<x>y</x></Foo>\n"
                            "<Title a=\"1\">T</Title>\n"
                            "<UninstallerName>old</UninstallerName>\n"
                            "<Publisher>P</Publisher>");
    QCOMPARE(s.value("Foo").toString(), QString("bar"));
    QCOMPARE(s.title(), QString("T"));
    QCOMPARE(s.maintenanceToolName(), QString("old"));
    QCOMPARE(s.maintenanceToolIniFile(), QString("old.ini"));
    QCOMPARE(s.publisher(), QString("P"));
}

void tst_Settings::relaxedSkipsWhatItCannotTake()
{
    // An element the reader cannot take is left out with a warning; everything after it is read. A
    // listed element with an attribute is only warned about and read.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("Unexpected attribute for element \"Argument\"\\.$"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected element \"Option\"\\.$"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected element \"Uri\"\\.$"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected attribute for element \"Url\"\\.$"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected element \"Extra\"\\.$"));
    const Settings s = read(
        "<RunProgramArguments>"
        "<Argument>-a</Argument><Argument x=\"1\">-b</Argument><Option>-o</Option>"
        "<Argument>-c</Argument>"
        "</RunProgramArguments>"
        "<RemoteRepositories><Repository>"
        "<Uri>http://wrong</Uri><Url kind=\"main\">http://right</Url><Extra><Url>http://inner</Url></Extra>"
        "<Username>u</Username>"
        "</Repository></RemoteRepositories>"
        "<ProductImages><Note><Image>n.png</Image></Note>"
        "<ProductImage><Caption><Url>c</Url></Caption><Image>a.png</Image><Url>l</Url>"
        "</ProductImage></ProductImages>"
        "<RepositoryCategories><Note><x/></Note>"
        "<RemoteRepositories><DisplayName>Cat</DisplayName></RemoteRepositories>"
        "</RepositoryCategories>"
        "<Name>A</Name><Version>1</Version>");
    QCOMPARE(s.runProgramArguments(), QStringList({"-a", "-c"}));
    const QSet<Repository> repositories = s.defaultRepositories();
    QCOMPARE(repositories.size(), 1);
    QCOMPARE(repositories.cbegin()->url(), QUrl("http://right"));
    QCOMPARE(repositories.cbegin()->username(), QString("u"));
    QCOMPARE(s.productImages(), (QVariantMap {{"a.png", "l"}}));
    QCOMPARE(s.organizedRepositoryCategories().keys(), QStringList({"Cat"}));
    QCOMPARE(s.applicationName(), QString("A"));
}

void tst_Settings::fullConfiguration()
{
    const Settings s
        = read("<Name>Demo Product</Name>"
               "<Version>2.1.0</Version>"
               "<Title>Demo Installer</Title>"
               "<Publisher>Demo Inc.</Publisher>"
               "<ProductUrl>https://example.com</ProductUrl>"
               "<TargetDir>@HomeDir@/Demo</TargetDir>"
               "<AdminTargetDir>/opt/demo</AdminTargetDir>"
               "<InstallerApplicationIcon>appicon</InstallerApplicationIcon>"
               "<InstallerWindowIcon>window.png</InstallerWindowIcon>"
               "<Logo>images/logo.png</Logo>"
               "<Watermark>/abs/watermark.png</Watermark>"
               "<Banner>banner.png</Banner>"
               "<Background>background.png</Background>"
               "<PageListPixmap>pagelist.png</PageListPixmap>"
               "<StartMenuDir>Demo</StartMenuDir>"
               "<MaintenanceToolName>DemoMaintenance</MaintenanceToolName>"
               "<MaintenanceToolIniFile>maintenance.ini</MaintenanceToolIniFile>"
               "<MaintenanceToolAlias>Demo Maintenance</MaintenanceToolAlias>"
               "<RemoveTargetDir>false</RemoveTargetDir>"
               "<LocalCacheDir>demo-cache</LocalCacheDir>"
               "<PersistentLocalCache>false</PersistentLocalCache>"
               "<RunProgram>@TargetDir@/bin/demo</RunProgram>"
               "<RunProgramArguments><Argument>--start</Argument></RunProgramArguments>"
               "<RunProgramDescription>Start Demo</RunProgramDescription>"
               "<DependsOnLocalInstallerBinary>true</DependsOnLocalInstallerBinary>"
               "<AllowSpaceInPath>false</AllowSpaceInPath>"
               "<AllowNonAsciiCharacters>true</AllowNonAsciiCharacters>"
               "<DisableAuthorizationFallback>true</DisableAuthorizationFallback>"
               "<DisableCommandLineInterface>true</DisableCommandLineInterface>"
               "<WizardStyle>Modern</WizardStyle>"
               "<StyleSheet>style.qss</StyleSheet>"
               "<TitleColor>#ff0000</TitleColor>"
               "<WizardDefaultWidth>640px</WizardDefaultWidth>"
               "<WizardDefaultHeight>480</WizardDefaultHeight>"
               "<WizardMinimumWidth>320</WizardMinimumWidth>"
               "<WizardMinimumHeight>240px</WizardMinimumHeight>"
               "<WizardShowPageList>false</WizardShowPageList>"
               "<ProductImages><ProductImage><Image>a.png</Image><Url>https://a</Url></ProductImage>"
               "</ProductImages>"
               "<RepositorySettingsPageVisible>false</RepositorySettingsPageVisible>"
               "<TargetConfigurationFile>record.xml</TargetConfigurationFile>"
               "<RemoteRepositories><Repository><Url>https://example.com/repo</Url></Repository>"
               "</RemoteRepositories>"
               "<Translations><Translation>demo_de.qm</Translation></Translations>"
               "<UrlQueryString>token=1</UrlQueryString>"
               "<ControlScript>control.qs</ControlScript>"
               "<CreateLocalRepository>true</CreateLocalRepository>"
               "<InstallActionColumnVisible>true</InstallActionColumnVisible>"
               "<SupportsModify>false</SupportsModify>"
               "<AllowUnstableComponents>true</AllowUnstableComponents>"
               "<SaveDefaultRepositories>false</SaveDefaultRepositories>"
               "<RepositoryCategories><RepositoryCategoryDisplayname>Extras</RepositoryCategoryDisplayname>"
               "</RepositoryCategories>",
               Settings::Strict);

    QCOMPARE(s.value("Prefix").toString(), QString("/cfg"));
    QCOMPARE(s.applicationName(), QString("Demo Product"));
    QCOMPARE(s.version(), QString("2.1.0"));
    QCOMPARE(s.title(), QString("Demo Installer"));
    QCOMPARE(s.publisher(), QString("Demo Inc."));
    QCOMPARE(s.url(), QString("https://example.com"));
    QCOMPARE(s.targetDir(), QString("@HomeDir@/Demo"));
    QCOMPARE(s.adminTargetDir(), QString("/opt/demo"));
    QCOMPARE(s.installerApplicationIcon(), QString("/cfg/appicon.png"));
    QCOMPARE(s.installerWindowIcon(), QString("/cfg/window.png"));
    QCOMPARE(s.logo(), QString("/cfg/images/logo.png"));
    QCOMPARE(s.watermark(), QString("/abs/watermark.png"));
    QCOMPARE(s.banner(), QString("/cfg/banner.png"));
    QCOMPARE(s.background(), QString("/cfg/background.png"));
    QCOMPARE(s.pageListPixmap(), QString("/cfg/pagelist.png"));
    QCOMPARE(s.startMenuDir(), QString("Demo"));
    QCOMPARE(s.maintenanceToolName(), QString("DemoMaintenance"));
    QCOMPARE(s.maintenanceToolIniFile(), QString("maintenance.ini"));
    QCOMPARE(s.maintenanceToolAlias(), QString("Demo Maintenance"));
    QCOMPARE(s.removeTargetDir(), QString("false"));
    QCOMPARE(s.localCacheDir(), QString("demo-cache"));
    QCOMPARE(s.persistentLocalCache(), false);
    QCOMPARE(s.runProgram(), QString("@TargetDir@/bin/demo"));
    QCOMPARE(s.runProgramArguments(), QStringList("--start"));
    QCOMPARE(s.runProgramDescription(), QString("Start Demo"));
    QCOMPARE(s.dependsOnLocalInstallerBinary(), true);
    QCOMPARE(s.allowSpaceInPath(), false);
    QCOMPARE(s.allowNonAsciiCharacters(), true);
    QCOMPARE(s.disableAuthorizationFallback(), true);
    QCOMPARE(s.disableCommandLineInterface(), true);
    QCOMPARE(s.wizardStyle(), QString("Modern"));
    QCOMPARE(s.styleSheet(), QString("/cfg/style.qss"));
    QCOMPARE(s.titleColor(), QString("#ff0000"));
    QCOMPARE(s.wizardDefaultWidth(), 640);
    QCOMPARE(s.wizardDefaultHeight(), 480);
    QCOMPARE(s.wizardMinimumWidth(), 320);
    QCOMPARE(s.wizardMinimumHeight(), 240);
    QCOMPARE(s.wizardShowPageList(), false);
    QCOMPARE(s.productImages(), (QVariantMap {{"a.png", "https://a"}}));
    QCOMPARE(s.repositorySettingsPageVisible(), false);
    QCOMPARE(s.configurationFileName(), QString("record.xml"));
    QCOMPARE(s.defaultRepositories().size(), 1);
    QCOMPARE(s.translations(), QStringList("demo_de.qm"));
    QCOMPARE(s.value("UrlQueryString").toString(), QString("token=1"));
    QCOMPARE(s.controlScript(), QString("control.qs"));
    QCOMPARE(s.createLocalRepository(), true);
    QCOMPARE(s.installActionColumnVisible(), true);
    QCOMPARE(s.supportsModify(), false);
    QCOMPARE(s.allowUnstableComponents(), true);
    QCOMPARE(s.saveDefaultRepositories(), false);
    QCOMPARE(s.repositoryCategoryDisplayName(), QString("Extras"));
    QVERIFY(s.repositoryCategories().isEmpty());
}

void tst_Settings::defaultsWhenAbsent()
{
    const Settings s = read(MinimalBody, Settings::Strict);

    // Defaults the reader stores.
    QCOMPARE(s.value("InstallerApplicationIcon"), QVariant(QString(":/installer")));
    QCOMPARE(s.installerApplicationIcon(), QString(":/installer.png"));
    QCOMPARE(s.installerWindowIcon(), QString(":/installer.png"));
    QCOMPARE(s.value("RemoveTargetDir"), QVariant(QString("true")));
    QCOMPARE(s.maintenanceToolName(), QString("maintenancetool"));
    QCOMPARE(s.maintenanceToolIniFile(), QString("maintenancetool.ini"));
    QCOMPARE(s.configurationFileName(), QString("components.xml"));
    for (const char *key : {"DependsOnLocalInstallerBinary", "CreateLocalRepository",
                            "InstallActionColumnVisible", "AllowUnstableComponents"}) {
        QCOMPARE(s.value(key), QVariant(false));
    }
    QCOMPARE(s.value("RepositorySettingsPageVisible"), QVariant(true));
    QCOMPARE(s.value("SaveDefaultRepositories"), QVariant(true));
    QCOMPARE(s.allowUnstableComponents(), false);

    // Defaults of the accessors.
    QVERIFY(s.title().isEmpty());
    QVERIFY(s.logo().isEmpty());
    QVERIFY(s.styleSheet().isEmpty());
    QVERIFY(s.targetDir().isEmpty());
    QVERIFY(s.controlScript().isEmpty());
    QVERIFY(s.runProgramArguments().isEmpty());
    QVERIFY(s.translations().isEmpty());
    QVERIFY(s.productImages().isEmpty());
    QVERIFY(s.persistentLocalCache());
    QVERIFY(s.allowSpaceInPath());
    QVERIFY(!s.allowNonAsciiCharacters());
    QVERIFY(s.wizardShowPageList());
    QVERIFY(s.supportsModify());
    QCOMPARE(s.wizardDefaultWidth(), 800);
    QCOMPARE(s.wizardDefaultHeight(), 0);
    QCOMPARE(s.repositoryCategoryDisplayName(), QString("Categories"));
    QVERIFY(s.defaultRepositories().isEmpty());
    QVERIFY(!s.containsValue("RepositoryCategories"));

    const Settings emptyIcon = read(MinimalBody + "<InstallerApplicationIcon/>");
    QVERIFY(emptyIcon.installerApplicationIcon().isEmpty());
}

void tst_Settings::maintenanceToolNames_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("iniFile");
    QTest::addColumn<int>("warnings");

    QTest::newRow("none") << QByteArray() << "maintenancetool"
                          << "maintenancetool.ini" << 0;
    QTest::newRow("name") << QByteArray("<MaintenanceToolName>tool</MaintenanceToolName>") << "tool"
                          << "tool.ini" << 0;
    QTest::newRow("empty name") << QByteArray("<MaintenanceToolName/>") << "maintenancetool"
                                << "maintenancetool.ini" << 0;
    QTest::newRow("old names") << QByteArray("<UninstallerName>old</UninstallerName>"
                                             "<UninstallerIniFile>old-settings.ini</UninstallerIniFile>")
                               << "old"
                               << "old-settings.ini" << 2;
    QTest::newRow("new name wins") << QByteArray("<UninstallerName>old</UninstallerName>"
                                                 "<MaintenanceToolName>new</MaintenanceToolName>")
                                   << "new"
                                   << "new.ini" << 1;
}

void tst_Settings::maintenanceToolNames()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, name);
    QFETCH(QString, iniFile);
    QFETCH(int, warnings);

    for (int i = 0; i < warnings; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unexpected element \"Uninstaller"));
    const Settings s = read(MinimalBody + body);
    QCOMPARE(s.maintenanceToolName(), name);
    QCOMPARE(s.maintenanceToolIniFile(), iniFile);
}

void tst_Settings::lists_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("entries") << QByteArray("<Argument>-a</Argument><Argument>two words</Argument>")
                             << QStringList({"-a", "two words"});
    QTest::newRow("loose text") << QByteArray("first  second") << QStringList({"first", "second"});
    QTest::newRow("mixed, document order")
        << QByteArray("\n  a <!-- note --> <Argument> b c </Argument>\n d\te\n")
        << QStringList({"a", " b c ", "d", "e"});
    QTest::newRow("empty") << QByteArray() << QStringList();
}

void tst_Settings::lists()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    const Settings s
        = read(MinimalBody + "<RunProgramArguments>" + content + "</RunProgramArguments>", Settings::Strict);
    QCOMPARE(s.runProgramArguments(), expected);

    QByteArray translations = content;
    translations.replace("Argument", "Translation");
    const Settings t
        = read(MinimalBody + "<Translations>" + translations + "</Translations>", Settings::Strict);
    QCOMPARE(t.translations(), expected);
}

void tst_Settings::repositoriesAndCategories()
{
    const Settings s
        = read(MinimalBody
                   + QByteArray("<RemoteRepositories>"
                                "<Repository><Url>http://example.com/on</Url><Enabled>1</Enabled>"
                                "<Username>u</Username><Password>p</Password>"
                                "<DisplayName>On</DisplayName></Repository>"
                                "<Repository><Url>http://example.com/word</Url><Enabled>true</Enabled>"
                                "</Repository>"
                                "<Repository><Url>http://example.com/zero</Url><Enabled>0</Enabled>"
                                "</Repository>"
                                "<Repository><Url>http://example.com/none</Url></Repository>"
                                "</RemoteRepositories>"
                                "<RemoteRepositories>"
                                "<Repository><Url>http://example.com/second</Url></Repository>"
                                "</RemoteRepositories>"
                                "<RepositoryCategories>"
                                "<RemoteRepositories><DisplayName>First</DisplayName>"
                                "<Tooltip>tip</Tooltip><Preselected>true</Preselected>"
                                "<Repository><Url>http://example.com/c1</Url></Repository>"
                                "</RemoteRepositories>"
                                "<RemoteRepositories>"
                                "<Repository><Url>http://example.com/c2</Url></Repository>"
                                "<DisplayName>Late</DisplayName><Preselected>True</Preselected>"
                                "</RemoteRepositories>"
                                "<RemoteRepositories><DisplayName>First</DisplayName>"
                                "<Repository><Url>http://example.com/dup</Url></Repository>"
                                "</RemoteRepositories>"
                                "</RepositoryCategories>"),
               Settings::Strict);

    QHash<QString, Repository> byPath;
    const QSet<Repository> defaults = s.defaultRepositories();
    for (const Repository &r : defaults)
        byPath.insert(r.url().path(), r);
    QCOMPARE(byPath.size(), 5);
    for (const Repository &r : defaults) {
        QVERIFY(r.isDefault());
        QVERIFY(!r.isCompressed());
    }
    QVERIFY(byPath.value("/on").isEnabled());
    QVERIFY(!byPath.value("/word").isEnabled());
    QVERIFY(!byPath.value("/zero").isEnabled());
    QVERIFY(byPath.value("/none").isEnabled());
    QCOMPARE(byPath.value("/on").username(), QString("u"));
    QCOMPARE(byPath.value("/on").password(), QString("p"));
    QCOMPARE(byPath.value("/on").displayname(), QString("On"));

    const QMap<QString, RepositoryCategory> categories = s.organizedRepositoryCategories();
    QCOMPARE(categories.keys(), QStringList({"First", "Late"}));
    const RepositoryCategory first = categories.value("First");
    QCOMPARE(first.tooltip(), QString("tip"));
    QVERIFY(first.isEnabled());
    QCOMPARE(first.repositories().size(), 1); // the second "First" is dropped
    QCOMPARE(first.repositories().cbegin()->url(), QUrl("http://example.com/c1"));
    QCOMPARE(first.repositories().cbegin()->categoryname(), QString("First"));
    const RepositoryCategory late = categories.value("Late");
    QVERIFY(!late.isEnabled());
    QVERIFY(late.repositories().cbegin()->categoryname().isEmpty());
}

void tst_Settings::booleans_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("no") << QByteArray("no") << true;
    QTest::newRow("FALSE") << QByteArray("FALSE") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_Settings::booleans()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);
    const Settings s = read(MinimalBody + "<AllowSpaceInPath>" + text + "</AllowSpaceInPath><SupportsModify>"
                            + text + "</SupportsModify>");
    QCOMPARE(s.allowSpaceInPath(), expected);
    QCOMPARE(s.supportsModify(), expected);
}

void tst_Settings::lengths_data()
{
    const QFontMetrics metrics(QGuiApplication::font());
    QTest::addColumn<QByteArray>("length");
    QTest::addColumn<int>("pixels");
    QTest::newRow("px with blanks") << QByteArray(" 640px ") << 640;
    QTest::newRow("PX") << QByteArray("640PX") << 640;
    QTest::newRow("plain number") << QByteArray("500") << 500;
    QTest::newRow("em") << QByteArray("2em") << 2 * metrics.height();
    QTest::newRow("fraction of em, half rounds up")
        << QByteArray("1.5em") << int(1.5 * metrics.height() + 0.5);
    QTest::newRow("ex") << QByteArray("1.5ex") << int(1.5 * metrics.xHeight() + 0.5);
    QTest::newRow("percent") << QByteArray("50%") << 0;
    QTest::newRow("fraction of pixels") << QByteArray("640.5") << 0;
    QTest::newRow("word em") << QByteArray("wideem") << 0;
    // Beyond the range of int: invalid, not a wrapped or undefined conversion.
    QTest::newRow("1e10em") << QByteArray("1e10em") << 0;
    QTest::newRow("-1e10ex") << QByteArray("-1e10ex") << 0;
    QTest::newRow("nan em") << QByteArray("nanem") << 0;
    QTest::newRow("inf em") << QByteArray("infem") << 0;
    QTest::newRow("px beyond int") << QByteArray("99999999999px") << 0;
}

void tst_Settings::lengths()
{
    QFETCH(QByteArray, length);
    QFETCH(int, pixels);
    const Settings s = read(MinimalBody + "<WizardDefaultWidth>" + length + "</WizardDefaultWidth>"
                            + "<WizardMinimumHeight>" + length + "</WizardMinimumHeight>");
    QCOMPARE(s.wizardDefaultWidth(), pixels);
    QCOMPARE(s.wizardMinimumHeight(), pixels);
}

void tst_Settings::fileNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QByteArray>("logo");
    QTest::addColumn<QString>("expected");
    QTest::newRow("relative to a resource prefix")
        << ":/metadata/installer-config" << QByteArray("images/logo.png")
        << ":/metadata/installer-config/images/logo.png";
    QTest::newRow("absolute") << "/cfg" << QByteArray("/opt/x.png") << "/opt/x.png";
    QTest::newRow("resource") << "/cfg" << QByteArray(":/images/x.png") << ":/images/x.png";
    QTest::newRow("empty prefix") << "" << QByteArray("logo.png") << "/logo.png";
}

void tst_Settings::fileNames()
{
    QFETCH(QString, prefix);
    QFETCH(QByteArray, logo);
    QFETCH(QString, expected);
    const Settings s = read(MinimalBody + "<Logo>" + logo + "</Logo>", Settings::Strict, prefix);
    QCOMPARE(s.logo(), expected);
}

void tst_Settings::defaultConstructed()
{
    const Settings s;
    QVERIFY(s.applicationName().isEmpty());
    QVERIFY(s.maintenanceToolName().isEmpty());
    QVERIFY(s.installerApplicationIcon().isEmpty());
    QVERIFY(s.logo().isEmpty());
    QCOMPARE(s.proxyType(), Settings::NoProxy);
    QCOMPARE(s.wizardDefaultWidth(), 800);
    QCOMPARE(s.wizardDefaultHeight(), 0);
    QVERIFY(s.wizardShowPageList());
    QVERIFY(s.allowSpaceInPath());
    QVERIFY(s.repositorySettingsPageVisible());
    QVERIFY(s.persistentLocalCache());
    QVERIFY(s.supportsModify());
    QVERIFY(s.allowUnstableComponents());
    QVERIFY(s.saveDefaultRepositories());
    QVERIFY(!s.createLocalRepository());
    QVERIFY(!s.dependsOnLocalInstallerBinary());
    QVERIFY(!s.disableCommandLineInterface());
    QCOMPARE(s.ftpProxy().type(), QNetworkProxy::DefaultProxy);
    QCOMPARE(s.repositoryCategoryDisplayName(), QString("Categories"));
    QCOMPARE(s.values("Missing", {1, 2}), QVariantList({1, 2}));
    QVERIFY(!s.containsValue("Missing"));
}

void tst_Settings::copiesDetach()
{
    const Settings original = read(MinimalBody);
    Settings copy = original;
    copy.setTranslations({"de.qm"});
    copy.setLocalCachePath("/tmp/cache");
    copy.setAllowUnstableComponents(true);
    copy.addUserRepositories({Repository(QUrl("http://example.com/u"), false)});

    QVERIFY(original.translations().isEmpty());
    QVERIFY(!original.containsValue("LocalCachePath"));
    QVERIFY(!original.allowUnstableComponents());
    QVERIFY(original.userRepositories().isEmpty());
    QCOMPARE(copy.translations(), QStringList("de.qm"));
    QCOMPARE(copy.applicationName(), QString("Demo"));
}

void tst_Settings::localCache()
{
    const Settings demo = read("<Name>Ombrix Demo</Name><Version>1</Version>");
    QCOMPARE(demo.localCacheDir(), QString("ombrix/4ddf2f4c-a868-3dde-bd80-917637b7ae31"));
    QCOMPARE(Settings().localCacheDir(), QString("ombrix/4ae71336-e44b-39bf-b9d2-752e234818a5"));
    QVERIFY(read(MinimalBody).localCacheDir() != demo.localCacheDir());

    const QString cacheRoot = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    Settings s = demo;
    QCOMPARE(s.localCachePath(), cacheRoot + "/ombrix/4ddf2f4c-a868-3dde-bd80-917637b7ae31");
    s.setLocalCacheDir("mine");
    QCOMPARE(s.localCacheDir(), QString("mine"));
    QCOMPARE(s.localCachePath(), cacheRoot + "/mine");
    s.setLocalCachePath("/var/cache/demo");
    s.setLocalCacheDir("other");
    QCOMPARE(s.localCachePath(), QString("/var/cache/demo"));
}

void tst_Settings::setters()
{
    Settings s;
    s.setProductImages({{"a.png", "1"}});
    s.setProductImages({{"b.png", "2"}});
    QCOMPARE(s.productImages(), (QVariantMap {{"b.png", "2"}}));

    s.setRunProgramArguments({"-a"});
    s.setRunProgramArguments({"-b"});
    QCOMPARE(s.values("RunProgramArguments").size(), 1);
    QCOMPARE(s.runProgramArguments(), QStringList("-b"));

    const QNetworkProxy ftp(QNetworkProxy::FtpCachingProxy, "ftp.proxy", 2121, "user", "pw");
    const QNetworkProxy http(QNetworkProxy::HttpProxy, "http.proxy", 3128);
    s.setProxyType(Settings::UserDefinedProxy);
    s.setFtpProxy(ftp);
    s.setHttpProxy(http);
    QCOMPARE(s.proxyType(), Settings::UserDefinedProxy);
    QCOMPARE(s.ftpProxy(), ftp);
    QCOMPARE(s.httpProxy(), http);

    s.setRepositoryCategoryDisplayName("Groups");
    QCOMPARE(s.repositoryCategoryDisplayName(), QString("Groups"));
    s.setPersistentLocalCache(false);
    s.setSaveDefaultRepositories(false);
    s.setRepositorySettingsPageVisible(false);
    QVERIFY(!s.persistentLocalCache());
    QVERIFY(!s.saveDefaultRepositories());
    QVERIFY(!s.repositorySettingsPageVisible());
}

void tst_Settings::compiledResource()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("config.xml"),
              "<?xml version=\"1.0\"?>\n<Installer><Name>Packed</Name>"
              "<Version>3.0</Version><Logo>images/logo.png</Logo></Installer>\n");
    writeFile(dir.filePath("images/logo.png"), "PNG");
    const QString rcc = compileResource(dir.path(), "/installer-config", {"config.xml", "images/logo.png"});
    QVERIFY(!rcc.isEmpty());

    const ResourceRegistration registration(rcc, "/metadata");
    QVERIFY(registration.isRegistered());
    const Settings s = Settings::fromFileAndPrefix(":/metadata/installer-config/config.xml",
                                                   ":/metadata/installer-config", Settings::Relaxed);
    QCOMPARE(s.applicationName(), QString("Packed"));
    QCOMPARE(s.version(), QString("3.0"));
    QCOMPARE(s.logo(), QString(":/metadata/installer-config/images/logo.png"));
    QVERIFY(QFile::exists(s.logo()));
    QCOMPARE(s.installerWindowIcon(), QString(":/installer.png"));
}

void tst_Settings::overrideResource()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeFile(dir.filePath("overrideconfig.xml"), "<Installer><Name>Override</Name></Installer>");
    const QString rcc = compileResource(dir.path(), "/", {"overrideconfig.xml"});
    QVERIFY(!rcc.isEmpty());
    const ResourceRegistration registration(rcc, QString());
    QVERIFY(registration.isRegistered());

    // The override is read whatever the caller names; the missing-tag text names the resource.
    const QString missing = m_dir.filePath("does-not-exist.xml");
    try {
        Settings::fromFileAndPrefix(missing, "/cfg");
        QFAIL("no error");
    } catch (const Error &error) {
        QCOMPARE(error.messageText(), QString("Missing or empty <Version> tag in :/overrideconfig.xml."));
    }
}

QTEST_MAIN(tst_Settings)

#include "tst_settings.moc"
