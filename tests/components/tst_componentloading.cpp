/*
 * Loads components from a temporary repository or an installed record and checks the values,
 * licenses, user interface and scripts they end up with. MetadataRepository writes an index,
 * parses it back and hands out the entry; loadedComponent() gives that entry to a new component of
 * a core, and the tests then run its scripts. Failures arrive as Error exceptions, which errorOf()
 * turns into text. Loading depends on the default locale, so init() saves it and cleanup()
 * restores it. The case without widgets needs another kind of application object, so the binary
 * starts itself again and main() branches on the first argument.
 */
#include "component.h"
#include "errors.h"
#include "localpackagehub.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "settings.h"
#include "update.h"
#include "updatesinfo.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace Ombrix;

namespace {

// Passed by headlessLoad() to the second process and recognised by main() before Qt Test sees the
// arguments.
const char HeadlessRole[] = "--headless-load";
const QString ToolName = QStringLiteral("com.example.tool");

// Copies plain files only, without sub-directories. QFile::copy() does not overwrite, so a file
// already present in the target makes the whole call fail, possibly with some files copied.
bool copyDirectory(const QString &source, const QString &target)
{
    if (!QDir().mkpath(target))
        return false;
    const QStringList entries = QDir(source).entryList(QDir::Files);
    for (const QString &entry : entries) {
        if (!QFile::copy(source + QLatin1Char('/') + entry, target + QLatin1Char('/') + entry))
            return false;
    }
    return true;
}

// Replaces existing content, which lets tests overwrite the scripts copied from the fixture. The
// file is closed on return, so it can be read at once.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A repository directory holding the component's metadata (install script, licenses in German and
// by default, a user interface file, a German translation) and one index entry for it.
class MetadataRepository
{
public:
    // The name sets both the directory and the entry's Name, while the files always come from the
    // same fixture directory. A test can thus use an unusual name with ordinary content.
    explicit MetadataRepository(const QString &name = ToolName)
        : m_name(name)
    {
        // Stops at the first failing step. The macros have to expand to string literals, because
        // they are joined with the literal next to them at compile time.
        m_valid = m_dir.isValid()
            && copyDirectory(QStringLiteral(OMBRIX_TEST_SOURCE_DIR "/data/loading/com.example.tool"),
                             metadataDirectory())
            && QFile::copy(QStringLiteral(OMBRIX_TEST_QM), metadataDirectory() + QLatin1String("/de.qm"));
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString metadataDirectory() const { return m_dir.path() + QLatin1Char('/') + m_name; }

    // The index entry of the component; elements replaces the default extra elements.
    ZelUpdater::Update
    update(const QString &elements
           = QStringLiteral("<Default>script</Default><Script>installscript.qs</"
                            "Script><UserInterfaces>page.ui</UserInterfaces>"
                            "<Translations>de.qm</Translations>"
                            "<Licenses><License name=\"Tool License\" file=\"license.txt\"/></Licenses>"),
           const QString &checksum = QString()) const
    {
        // The three values are replaced by one arg() call, so a percent sign followed by a digit
        // in the name or the elements is not taken for another placeholder. The name is escaped as
        // text, but the elements go in as raw XML. A null checksum leaves the element out, while
        // an empty one writes an empty element.
        const QString index
            = QStringLiteral(
                  "<Updates><ApplicationName>{AnyApplication}</ApplicationName>"
                  "<ApplicationVersion>1.0.0</ApplicationVersion>%1"
                  "<PackageUpdate><Name>%2</Name><DisplayName>Tool</DisplayName><Description>A "
                  "tool</Description>"
                  "<Version>1.0</Version><ReleaseDate>2024-01-01</ReleaseDate>%3</PackageUpdate></Updates>")
                  .arg(checksum.isNull() ? QString()
                                         : QStringLiteral("<Checksum>%1</Checksum>").arg(checksum),
                       m_name.toHtmlEscaped(), elements);
        // Each call rewrites the same index file, so an entry reflects only the arguments of its
        // own call.
        const QString indexFile = m_dir.filePath(QStringLiteral("Updates.xml"));
        writeFile(indexFile, index.toUtf8());
        ZelUpdater::UpdatesInfo info;
        info.setFileName(indexFile);
        info.parseFile();
        // If nothing could be parsed, the entry is empty instead of reading past the end of the
        // list. Tests then fail on the missing values.
        return ZelUpdater::Update(PackageSource(QUrl::fromLocalFile(m_dir.path()), 0),
                                  info.updateInfoCount() ? info.updateInfo(0) : ZelUpdater::UpdateInfo());
    }

    // An entry built directly, for values an index reader would refuse.
    ZelUpdater::Update update(const QHash<QString, QVariant> &data) const
    {
        ZelUpdater::UpdateInfo info;
        info.data = data;
        // Inserted last, so the repository's name wins over a Name in the given data and the
        // metadata directory still matches.
        info.data.insert(QStringLiteral("Name"), m_name);
        return ZelUpdater::Update(PackageSource(QUrl::fromLocalFile(m_dir.path()), 0), info);
    }

private:
    // Deletes the directory when the repository goes out of scope. The tests declare the
    // repository before the core, so the files outlast the components that refer to them.
    QTemporaryDir m_dir;
    const QString m_name;
    bool m_valid = false;
};

// Returns an empty string if nothing was thrown, so an Error without text would look like success.
// Exceptions of other types pass through.
QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Error &error) {
        return error.messageText();
    }
    return QString();
}

// A component of the core (which owns it), loaded from the entry.
Component *loadedComponent(PackageManagerCore *core, const ZelUpdater::Update &update)
{
    // Appended to the core before loading, so the component already has its place in the tree when
    // its data arrives. If loading throws, the core still has it.
    auto *component = new Component(core);
    core->appendRootComponent(component);
    component->loadDataFromPackage(update);
    return component;
}

// Runs in a re-launched copy of this binary as a console application, with the user interface
// languages of its environment: loads the fixture with one more license translation "de-DE".
int loadHeadless(int argc, char **argv)
{
    // Deliberately not a QApplication: without widget support the user interface file must be
    // skipped while the licenses are still loaded.
    QCoreApplication app(argc, argv);
    MetadataRepository repository;
    // Sits beside the fixture's license_de.txt, so the output shows whether the regional or the
    // plain German text was picked.
    writeFile(repository.metadataDirectory() + QLatin1String("/license_de-DE.txt"), "de-DE\n");
    PackageManagerCore core;
    Component *component = loadedComponent(&core, repository.update());
    // This is the only output on the standard channel, and headlessLoad() compares it byte by
    // byte. The line end comes from the license text itself, as in "interfaces 0, page none,
    // license de-DE".
    std::printf("interfaces %d, page %s, license %s", int(component->userInterfaces().size()),
                component->userInterface(QStringLiteral("ToolPage")) ? "loaded" : "none",
                component->licenses()
                    .value(QStringLiteral("Tool License"))
                    .value(QStringLiteral("content"))
                    .toString()
                    .toUtf8()
                    .constData());
    return 0;
}

} // namespace

class tst_ComponentLoading : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fixtureComponent();
    void checkSha1CheckSum_data();
    void checkSha1CheckSum();
    void licenseLanguage_data();
    void licenseLanguage();
    void licenseName_data();
    void licenseName();
    void headlessLoad_data();
    void headlessLoad();
    void installedRecord();
    void scriptFailures_data();
    void scriptFailures();
    void injectedName();
    void postLoadScript();
    void isDefaultFailure();

private:
    QLocale m_locale;
};

void tst_ComponentLoading::init()
{
    // A default-constructed QLocale is a copy of the current default, which the tests below
    // replace.
    m_locale = QLocale();
    // The message box handler is shared by the process, so a default action set elsewhere must not
    // answer questions in this test.
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AskUser);
}

void tst_ComponentLoading::cleanup()
{
    // Runs after a failed test as well, so a German or English locale does not leak into the next
    // one.
    QLocale::setDefault(m_locale);
}

void tst_ComponentLoading::fixtureComponent()
{
    // Set before loading, because the license translation is chosen while the data is loaded.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    MetadataRepository repository;
    QVERIFY(repository.isValid());
    PackageManagerCore core;
    auto *component = new Component(&core);
    core.appendRootComponent(component);
    QSignalSpy loaded(component, &Component::loaded);

    component->loadDataFromPackage(repository.update());
    QCOMPARE(component->name(), ToolName);
    QCOMPARE(component->displayName(), QStringLiteral("Tool"));
    QCOMPARE(component->value(QStringLiteral("Version")), QStringLiteral("1.0"));
    // This is the repository root, not the component's own directory below it.
    QCOMPARE(component->localTempPath(), repository.path());
    QCOMPARE(component->data(Qt::DisplayRole).toString(), QStringLiteral("Tool"));
    QCOMPARE(component->data(Qt::ToolTipRole).toString(), QStringLiteral("<html><body>A tool</body></html>"));

    // Looked up by the name of the widget, not by the file name page.ui.
    QWidget *page = component->userInterface(QStringLiteral("ToolPage"));
    QVERIFY(page);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("greeting"))->text(), QStringLiteral("Welcome"));
    QCOMPARE(component->userInterfaces(), QStringList(QStringLiteral("ToolPage")));

    const QHash<QString, QVariantMap> licenses = component->licenses();
    QCOMPARE(licenses.keys(), QStringList(QStringLiteral("Tool License")));
    // The content comes from the German file, yet the "file" entry below keeps the name given in
    // the index.
    QCOMPARE(licenses.value(QStringLiteral("Tool License")).value(QStringLiteral("content")).toString(),
             QStringLiteral("Deutsche Lizenz\n"));
    QCOMPARE(licenses.value(QStringLiteral("Tool License")).value(QStringLiteral("file")).toString(),
             QStringLiteral("license.txt"));

    // The install script: loaded into its context, seeing its component, translated through the .qm.
    QCOMPARE(loaded.count(), 0);
    component->loadComponentScript();
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(component->value(QStringLiteral("ScriptSawName")), ToolName);
    QCOMPARE(component->value(QStringLiteral("Greeting")), QStringLiteral("Hallo"));
    // The entry has Default set to "script", so the answer depends on the script having been
    // loaded above.
    QVERIFY(component->isDefault());
    QVERIFY(!component->isUnstable());
    component->loadComponentScript(true); // no post-load script: nothing happens
    QCOMPARE(loaded.count(), 1);
}

void tst_ComponentLoading::checkSha1CheckSum_data()
{
    QTest::addColumn<QString>("checksum"); // null: no Checksum element
    QTest::addColumn<QString>("expected");

    // A null string leaves the element out, and the value still becomes "true"; the empty element
    // in the next row gives the same result.
    QTest::newRow("absent") << QString() << "true";
    QTest::newRow("empty") << ""
                           << "true";
    // The value is stored in lower case, whatever the spelling in the index.
    QTest::newRow("False") << "False"
                           << "false";
    QTest::newRow("true") << "true"
                          << "true";
}

void tst_ComponentLoading::checkSha1CheckSum()
{
    QFETCH(QString, checksum);
    QFETCH(QString, expected);

    MetadataRepository repository;
    PackageManagerCore core;
    // The empty elements string replaces the default argument, so the entry has no script, license
    // or user interface that could affect the result.
    Component *component = loadedComponent(&core, repository.update(QString(), checksum));
    QCOMPARE(component->value(QStringLiteral("CheckSha1CheckSum")), expected);
}

void tst_ComponentLoading::licenseLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("translatedFiles");
    QTest::addColumn<QString>("expected");

    // The user interface languages of de_AT begin with "de-AT".
    QTest::newRow("de-AT") << "de_AT" << QStringList {"license_de-AT.txt", "license_de.txt"} << "de-AT";
    // With no file for de-AT, the search falls back to the plain language.
    QTest::newRow("de") << "de_AT" << QStringList {"license_de.txt"} << "de";
    QTest::newRow("default") << "de_AT" << QStringList() << "default";
    // For an English user the default text counts as the right one: neither the English file nor
    // the German one is taken.
    QTest::newRow("English first") << "en_GB" << QStringList {"license_de.txt", "license_en.txt"}
                                   << "default";
}

void tst_ComponentLoading::licenseLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, translatedFiles);
    QFETCH(QString, expected);

    QLocale::setDefault(QLocale(locale));
    MetadataRepository repository;
    // The fixture brings its own German license. It is removed so that only the files listed in
    // the row can be found.
    QVERIFY(QFile::remove(repository.metadataDirectory() + QLatin1String("/license_de.txt")));
    for (const QString &file : translatedFiles) {
        // Cuts "license_" (8 characters) and ".txt" (4) away: "license_de-AT.txt" has 17
        // characters, so 5 remain, "de-AT". Each file holds its own language, so the content tells
        // which one was read.
        const QString language = file.mid(8, file.size() - 12);
        QVERIFY(writeFile(repository.metadataDirectory() + QLatin1Char('/') + file, language.toUtf8()));
    }
    PackageManagerCore core;
    Component *component = loadedComponent(
        &core,
        repository.update(QStringLiteral("<Licenses><License name=\"L\" file=\"license.txt\"/></Licenses>")));
    const QString content
        = component->licenses().value(QStringLiteral("L")).value(QStringLiteral("content")).toString();
    QCOMPARE(content, expected == QLatin1String("default") ? QStringLiteral("Default license\n") : expected);
}

// Each name here must be refused by its form alone, whether or not the path leads to a real file.
void tst_ComponentLoading::licenseName_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("parent") << "../x";
    QTest::newRow("parent, deeper") << "../../etc/passwd";
    QTest::newRow("sub-directory") << "sub/license.txt";
    QTest::newRow("absolute") << "/etc/passwd";
    // Would resolve to the fixture's existing license.txt, but is refused because it contains a
    // path.
    QTest::newRow("dot dot inside") << "a/../license.txt";
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("backslash") << "..\\x";
}

void tst_ComponentLoading::licenseName()
{
    QFETCH(QString, file);

    MetadataRepository repository;
    // Makes "../x" lead to a readable file, so the expected error cannot come from a file that is
    // merely absent.
    QVERIFY(writeFile(repository.path() + QLatin1String("/x"), "outside"));
    PackageManagerCore core;
    // Appears in the expected error text, which is why a fixed path is set.
    core.settings().setLocalCachePath(QStringLiteral("/cache/path"));
    // Same shape as a parsed entry: the license name maps to its attributes, here only "file".
    // Building it directly keeps the index reader from rejecting the name first.
    QVariantHash license;
    license.insert(QStringLiteral("file"), file);
    QVariantHash licenses;
    licenses.insert(QStringLiteral("L"), license);
    QHash<QString, QVariant> data;
    data.insert(QStringLiteral("Licenses"), licenses);

    auto *component = new Component(&core);
    core.appendRootComponent(component);
    const QString error = errorOf([&] { component->loadDataFromPackage(repository.update(data)); });
    // The message shows the directory and the name joined as they are, without resolving the dots.
    QCOMPARE(error,
             QStringLiteral("Cannot open the requested license file \"%1\": "
                            "The license file name is not a plain file name.\n\n"
                            "This may be solved by restarting the application after clearing the cache "
                            "from: \"/cache/path\"")
                 .arg(repository.metadataDirectory() + QLatin1Char('/') + file));
    // The refused license must not leave a partial entry behind.
    QVERIFY(component->licenses().isEmpty());
}

void tst_ComponentLoading::headlessLoad_data()
{
    QTest::addColumn<QString>("languages"); // the LANGUAGE list of the environment
    QTest::addColumn<QByteArray>("license");

    QTest::newRow("de-DE, then English") << "de_DE:en_US" << QByteArray("de-DE");
    // Only "de" is asked for, so the text is that of license_de.txt although the more specific
    // de-DE file exists as well.
    QTest::newRow("de, then English") << "de:en_US" << QByteArray("Deutsche Lizenz");
    // English in front ends the search with the default text, even though a German translation is
    // available for the second language.
    QTest::newRow("English, then de-DE") << "en_US:de_DE" << QByteArray("Default license");
}

void tst_ComponentLoading::headlessLoad()
{
    QFETCH(QString, languages);
    QFETCH(QByteArray, license);

    QProcess process;
    // Starts from the full environment, so that the child still finds its libraries, and changes
    // only the language settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANGUAGE"), languages);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the machine
    // running the test would change the outcome.
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    process.setProcessEnvironment(environment);
    // Messages of the child go to this process's error output, which keeps its standard output
    // clean for the exact comparison.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(HeadlessRole)});
    // Waits up to two minutes; a child that hangs fails the test instead of blocking it.
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);
    // The row gives the license text without its line end, which is added here. No interface and
    // no page may be reported, since the child has no widget support.
    QCOMPARE(process.readAllStandardOutput(), "interfaces 0, page none, license " + license + "\n");
}

// Loads from the record of an installed package instead of a repository entry, so there is no
// metadata directory and localTempPath() stays empty.
void tst_ComponentLoading::installedRecord()
{
    ZelUpdater::LocalPackage package;
    package.name = QStringLiteral("installed.tool");
    package.title = QStringLiteral("Installed");
    package.version = QStringLiteral("2.0");
    package.dependencies = QStringList {QStringLiteral("a"), QStringLiteral("b")};
    package.installDate = QDate(2024, 2, 3);
    package.uncompressedSize = 300;
    package.treeName = qMakePair(QStringLiteral("tree.name"), true);

    PackageManagerCore core;
    auto *component = new Component(&core);
    core.appendRootComponent(component);
    component->loadDataFromPackage(package);
    QCOMPARE(component->name(), QStringLiteral("installed.tool"));
    QCOMPARE(component->value(QStringLiteral("InstalledVersion")), QStringLiteral("2.0"));
    // The list is stored as one string joined with a comma and a blank, under both the current and
    // the local key.
    QCOMPARE(component->value(QStringLiteral("Dependencies")), QStringLiteral("a, b"));
    QCOMPARE(component->value(QStringLiteral("LocalDependencies")), QStringLiteral("a, b"));
    QCOMPARE(component->value(QStringLiteral("InstallDate")), QDate(2024, 2, 3).toString(Qt::TextDate));
    QCOMPARE(component->value(QStringLiteral("UncompressedSize")), QStringLiteral("300"));
    QCOMPARE(component->value(QStringLiteral("CurrentState")), QStringLiteral("Installed"));
    QVERIFY(component->isInstalled());
    // The pair in the record is split: its first part is the tree name, its second tells whether
    // children move along.
    QCOMPARE(component->treeName(), QStringLiteral("tree.name"));
    QVERIFY(component->treeNameMoveChildren());
    QVERIFY(component->localTempPath().isEmpty());
}

void tst_ComponentLoading::scriptFailures_data()
{
    QTest::addColumn<QByteArray>("statement");
    QTest::addColumn<QString>("loadDetail");
    QTest::addColumn<QString>("hookText");

    // The line number is 3 because scriptFailures() writes the statement into the third line of
    // the script. Errors from a hook are expected without a line number.
    QTest::newRow("Error") << QByteArray("throw new Error('boom');") << "Error: boom on line number: 3"
                           << "Error: boom";
    // A thrown value that is not an Error object carries no line, so the text is just the value.
    QTest::newRow("string") << QByteArray("throw 'plain text';") << "plain text"
                            << "plain text";
    QTest::newRow("number") << QByteArray("throw 7;") << "7"
                            << "7";
    // An exception whose value is undefined must still be noticed as a failure, not mistaken for a
    // normal return.
    QTest::newRow("undefined") << QByteArray("throw undefined;") << "undefined"
                               << "undefined";
    QTest::newRow("syntax error") << QByteArray("var x = ;")
                                  << "SyntaxError: Expected token `numeric literal' on line number: 3"
                                  << "SyntaxError: Expected token `numeric literal'";
}

void tst_ComponentLoading::scriptFailures()
{
    QFETCH(QByteArray, statement);
    QFETCH(QString, loadDetail);
    QFETCH(QString, hookText);

    // Recognises the syntax error row by its text, so a new row starting with "var" would be
    // treated as one too.
    const bool syntaxError = statement.startsWith("var");
    for (const bool allowUnstable : {false, true}) {
        const QString round
            = allowUnstable ? QStringLiteral("unstable allowed") : QStringLiteral("not allowed");
        // Loading: the constructor throws (or the file does not parse).
        {
            MetadataRepository repository;
            QVERIFY(writeFile(repository.metadataDirectory() + QLatin1String("/installscript.qs"),
                              "function Component() {\n    var unused = 1;\n    " + statement + "\n}\n"));
            PackageManagerCore core;
            core.settings().setAllowUnstableComponents(allowUnstable);
            Component *component = loadedComponent(&core, repository.update());
            auto *child = new Component(&core);
            child->setValue(QStringLiteral("Name"), QStringLiteral("child"));
            // Added before the script runs, to show that the unstable state also reaches the
            // children.
            component->appendComponent(child);
            QSignalSpy loaded(component, &Component::loaded);

            const QString expected = QStringLiteral("Exception while loading the component script \"%1\": %2")
                                         .arg(QDir::toNativeSeparators(repository.metadataDirectory()
                                                                       + QLatin1String("/installscript.qs")),
                                              loadDetail);
            const QString error = errorOf([&] { component->loadComponentScript(); });
            // When unstable components are allowed, the error is swallowed, loading completes and
            // the signal is sent; otherwise the error is thrown and no signal follows. The
            // component is marked unstable either way.
            QCOMPARE(error, allowUnstable ? QString() : expected);
            QCOMPARE(loaded.count(), allowUnstable ? 1 : 0);
            QVERIFY2(component->isUnstable(), qPrintable(round));
            QVERIFY(child->isUnstable());
            // After a failed load there is no script object to call, so the call yields undefined
            // instead of another error.
            QVERIFY(component->callScriptMethod(QStringLiteral("retranslateUi")).isUndefined());
        }
        // A hook throws: the error reaches the caller whatever the setting.
        {
            MetadataRepository repository;
            // A syntax error written directly into the hook would keep the whole file from
            // parsing. Wrapping it in eval() delays it until the hook is called, so loading
            // succeeds first.
            QVERIFY(writeFile(
                repository.metadataDirectory() + QLatin1String("/installscript.qs"),
                "function Component() { }\nComponent.prototype.beginInstallation = function () {\n    "
                    + (syntaxError ? QByteArray("eval('var x = ;');") : statement) + "\n};\n"));
            PackageManagerCore core;
            core.settings().setAllowUnstableComponents(allowUnstable);
            // Set so that a hint to clear the cache, if one were added, would show up and break
            // the check on the end of the message.
            core.settings().setLocalCachePath(QStringLiteral("/cache/path"));
            Component *component = loadedComponent(&core, repository.update());
            component->loadComponentScript();
            // What failed and where, not a hint at the cache.
            const QString error = errorOf([&] { component->beginInstallation(); });
            QVERIFY2(error.startsWith(QLatin1String("Error in the script function beginInstallation (\"")
                                      + QDir::toNativeSeparators(repository.metadataDirectory())),
                     qPrintable(error));
            QVERIFY2(error.endsWith(QLatin1String("): ") + hookText), qPrintable(error));
            // Only a failure while loading marks a component unstable, not one in a hook.
            QVERIFY2(!component->isUnstable(), qPrintable(round));
        }
    }
}

void tst_ComponentLoading::injectedName()
{
    // Pasted into a quoted script string, this name would close the string and run the throw
    // statement. It must reach the script as plain data instead.
    const QString name = QStringLiteral("x'); throw 1; ('");
    MetadataRepository repository(name);
    QVERIFY(writeFile(repository.metadataDirectory() + QLatin1String("/installscript.qs"),
                      "function Component() { component.setValue('ScriptSawName', component.name); }\n"));
    PackageManagerCore core;
    Component *component
        = loadedComponent(&core, repository.update(QStringLiteral("<Script>installscript.qs</Script>")));
    QCOMPARE(component->name(), name);
    QCOMPARE(errorOf([&] { component->loadComponentScript(); }), QString());
    QCOMPARE(component->value(QStringLiteral("ScriptSawName")), name);
    QVERIFY(!component->isUnstable());
}

void tst_ComponentLoading::postLoadScript()
{
    MetadataRepository repository;
    QVERIFY(writeFile(repository.metadataDirectory() + QLatin1String("/installscript.qs"),
                      "function Component() { }\n"
                      "Component.prototype.createOperations = function () { return 'install'; };\n"
                      "Component.prototype.beginInstallation = function () { return 'install'; };\n"));
    // Defines createOperations a second time but not beginInstallation, which shows both the
    // override and the fallback.
    QVERIFY(writeFile(repository.metadataDirectory() + QLatin1String("/postload.qs"),
                      "function Component() { }\n"
                      "Component.prototype.createOperations = function () { return 'post-load'; };\n"
                      "Component.prototype.check = function () { return false; };\n"));
    PackageManagerCore core;
    Component *component = loadedComponent(
        &core,
        repository.update(QStringLiteral(
            "<Script>installscript.qs</Script><Script postLoad=\"true\">postload.qs</Script>")));
    // The install script is loaded before the post-load one, and each call loads only its own
    // kind.
    component->loadComponentScript();
    component->loadComponentScript(true);
    QCOMPARE(component->callScriptMethod(QStringLiteral("createOperations")).toString(),
             QStringLiteral("post-load"));
    // The post-load script lacks this function, so the call goes to the install script.
    QCOMPARE(component->callScriptMethod(QStringLiteral("beginInstallation")).toString(),
             QStringLiteral("install"));

    // Without a callback name the page counts as valid. A callback returning false makes it
    // invalid, and so does a name that no script defines.
    QVERIFY(component->validatePage());
    component->setValidatorCallbackName(QStringLiteral("check"));
    QVERIFY(!component->validatePage());
    component->setValidatorCallbackName(QStringLiteral("absent"));
    QVERIFY(!component->validatePage());
}

void tst_ComponentLoading::isDefaultFailure()
{
    MetadataRepository repository;
    QVERIFY(writeFile(repository.metadataDirectory() + QLatin1String("/installscript.qs"),
                      "function Component() { }\n"
                      "Component.prototype.isDefault = function () { throw new Error('no default'); };\n"));
    PackageManagerCore core;
    Component *component = loadedComponent(
        &core,
        repository.update(QStringLiteral("<Default>script</Default><Script>installscript.qs</Script>")));
    component->loadComponentScript();
    // Answers the error box by its identifier; without this the test would wait for a user.
    MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("isDefaultError"), QMessageBox::Ok);
    // Has to be announced before the call. Qt Test fails the test if the message does not appear,
    // which proves that the error box was reached.
    QTest::ignoreMessage(QtDebugMsg, "Automatic answer for isDefaultError: Ok");
    QVERIFY(!component->isDefault());
}

int main(int argc, char **argv)
{
    // Decided before an application object exists, because a process can have only one and the
    // headless run needs the kind without widgets.
    if (argc > 1 && qstrcmp(argv[1], HeadlessRole) == 0)
        return loadHeadless(argc, argv);
    QApplication app(argc, argv);
    tst_ComponentLoading test;
    // Records the source directory of this file, so that Qt Test can locate test data relative to
    // it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_componentloading.moc"
