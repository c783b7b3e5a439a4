/*
 * Exercises installer operations directly: a test builds an operation, gives it arguments or named
 * values, calls performOperation or undoOperation, and compares the return value, the error code
 * and text, and the effect left on disk, in the environment or in the restart request. The
 * registration test instead creates operations by name through the factory, which is why
 * Ombrix::init has to run first. Tests that write files do so in a temporary directory of their
 * own. The restart request and the process environment are shared by the whole run, so the tests
 * that change them clear them at the end.
 */
#include "consumeoutputoperation.h"
#include "copydirectoryoperation.h"
#include "createdesktopentryoperation.h"
#include "createlinkoperation.h"
#include "createlocalrepositoryoperation.h"
#include "createshortcutoperation.h"
#include "elevatedexecuteoperation.h"
#include "environment.h"
#include "environmentvariableoperation.h"
#include "extractarchiveoperation.h"
#include "fakestopprocessforupdateoperation.h"
#include "globalsettingsoperation.h"
#include "init.h"
#include "installiconsoperation.h"
#include "licenseoperation.h"
#include "linereplaceoperation.h"
#include "minimumprogressoperation.h"
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "registerfiletypeoperation.h"
#include "replaceoperation.h"
#include "selfrestarter.h"
#include "selfrestartoperation.h"
#include "settingsoperation.h"
#include "simplemovefileoperation.h"
#include "testhelpers.h"
#include "testoperation.h"
#include "updateoperationfactory.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Ombrix;

namespace {

// Gives every type test the same signature, so the instances can sit in one table. The cast also
// accepts classes derived from T, and a null operation yields false.
template<typename T>
bool isA(Operation *operation)
{
    return dynamic_cast<T *>(operation) != nullptr;
}

// Lets a data row, which can carry only a class name as text, select a compile-time type. A class
// name used in registration_data needs an entry here: value() returns an empty function for a
// missing key, and calling that throws std::bad_function_call.
const QHash<QString, std::function<bool(Operation *)>> &classChecks()
{
    static const QHash<QString, std::function<bool(Operation *)>> checks {
        {"CreateShortcutOperation", isA<CreateShortcutOperation>},
        {"CreateDesktopEntryOperation", isA<CreateDesktopEntryOperation>},
        {"GlobalSettingsOperation", isA<GlobalSettingsOperation>},
        {"RegisterFileTypeOperation", isA<RegisterFileTypeOperation>},
        {"InstallIconsOperation", isA<InstallIconsOperation>},
        {"CreateLinkOperation", isA<CreateLinkOperation>},
        {"SimpleMoveFileOperation", isA<SimpleMoveFileOperation>},
        {"CopyDirectoryOperation", isA<CopyDirectoryOperation>},
        {"ReplaceOperation", isA<ReplaceOperation>},
        {"LineReplaceOperation", isA<LineReplaceOperation>},
        {"SettingsOperation", isA<SettingsOperation>},
        {"CreateLocalRepositoryOperation", isA<CreateLocalRepositoryOperation>},
        {"ExtractArchiveOperation", isA<ExtractArchiveOperation>},
        {"EnvironmentVariableOperation", isA<EnvironmentVariableOperation>},
        {"SelfRestartOperation", isA<SelfRestartOperation>},
        {"ElevatedExecuteOperation", isA<ElevatedExecuteOperation>},
        {"FakeStopProcessForUpdateOperation", isA<FakeStopProcessForUpdateOperation>},
        {"MinimumProgressOperation", isA<MinimumProgressOperation>},
        {"LicenseOperation", isA<LicenseOperation>},
        {"ConsumeOutputOperation", isA<ConsumeOutputOperation>},
    };
    return checks;
}

// A copy of sleep under the name, started; killed when destroyed.
class NamedProcess
{
public:
    NamedProcess(const QString &directory, const QString &name)
    {
        // The file name of the copy becomes the name of the running process, which is what the
        // operation under test searches for.
        const QString program = directory + '/' + name;
        QFile::copy("/bin/sleep", program);
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The ten-minute sleep outlasts the test, yet ends by itself if the destructor never gets
        // to run.
        m_process.start(program, {"600"});
        // start() returns before the program is up; without this wait isRunning() could still be
        // false, and a search for the process could miss it. The result isn't checked here, so
        // callers check isRunning().
        m_process.waitForStarted();
    }
    ~NamedProcess()
    {
        m_process.kill();
        // kill() only requests the end. Waiting lets the process finish before the QProcess member
        // is destroyed.
        m_process.waitForFinished();
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

} // namespace

// Qt Test runs these slots in order of declaration, after initTestCase. A slot ending in _data
// supplies the rows for the slot it is named after, so the two names must stay in step.
class tst_InstallerOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registration_data();
    void registration();
    void minimumProgress();
    void fakeStopProcessForUpdate_data();
    void fakeStopProcessForUpdate();
    void license();
    void licenseRefused_data();
    void licenseRefused();
    void licensesSharingAFileName();
    void selfRestart();
    void environmentVariable();
};

void tst_InstallerOperations::initTestCase()
{
    // Passing null installs Qt's default handler and returns the one that was active, which is
    // kept for the exchange after init.
    const QtMessageHandler before = qInstallMessageHandler(nullptr);
    Ombrix::init();
    // The logging handler took over the process's messages.
    QVERIFY(qInstallMessageHandler(before) != nullptr);
    // Null selects Qt's default handler again, so the later tests run with neither the handler
    // from init nor the saved one.
    qInstallMessageHandler(nullptr);
}

// The row's tag is test input, not just a label: registration() passes it to the factory as the
// operation name. It can differ from the class name, as with "GlobalConfig" for
// GlobalSettingsOperation or "Execute" for ElevatedExecuteOperation, so rewording a tag changes
// what is created.
void tst_InstallerOperations::registration_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("CreateShortcut") << "CreateShortcutOperation";
    QTest::newRow("CreateDesktopEntry") << "CreateDesktopEntryOperation";
    QTest::newRow("CreateLocalRepository") << "CreateLocalRepositoryOperation";
    QTest::newRow("Extract") << "ExtractArchiveOperation";
    QTest::newRow("GlobalConfig") << "GlobalSettingsOperation";
    QTest::newRow("EnvironmentVariable") << "EnvironmentVariableOperation";
    QTest::newRow("RegisterFileType") << "RegisterFileTypeOperation";
    QTest::newRow("SelfRestart") << "SelfRestartOperation";
    QTest::newRow("InstallIcons") << "InstallIconsOperation";
    QTest::newRow("Execute") << "ElevatedExecuteOperation";
    QTest::newRow("FakeStopProcessForUpdate") << "FakeStopProcessForUpdateOperation";
    QTest::newRow("CreateLink") << "CreateLinkOperation";
    QTest::newRow("SimpleMoveFile") << "SimpleMoveFileOperation";
    QTest::newRow("CopyDirectory") << "CopyDirectoryOperation";
    QTest::newRow("Replace") << "ReplaceOperation";
    QTest::newRow("LineReplace") << "LineReplaceOperation";
    QTest::newRow("MinimumProgress") << "MinimumProgressOperation";
    QTest::newRow("License") << "LicenseOperation";
    QTest::newRow("ConsumeOutput") << "ConsumeOutputOperation";
    QTest::newRow("Settings") << "SettingsOperation";
}

void tst_InstallerOperations::registration()
{
    QFETCH(QString, className);
    const QString name = QTest::currentDataTag();
    // Declared before the operation so that it is destroyed after it; the operation keeps a
    // pointer to this core.
    PackageManagerCore core;
    const std::unique_ptr<Operation> operation(
        ZelUpdater::UpdateOperationFactory::instance().create(name, &core));
    // QVERIFY leaves the function on failure, so the lines below never dereference null.
    QVERIFY(operation);
    QVERIFY(classChecks().value(className)(operation.get()));
    QCOMPARE(operation->name(), name);
    QCOMPARE(operation->packageManager(), &core);
    // An unknown name yields null, so this unowned result leaks nothing.
    QVERIFY(!ZelUpdater::UpdateOperationFactory::instance().create("NoSuchOperation", &core));
}

void tst_InstallerOperations::minimumProgress()
{
    MinimumProgressOperation operation;
    // The spy has to be connected before the calls, since it records only later signals. Perform
    // and undo emit once each, and both report 1.0: undo also counts up to complete, not back to
    // 0.
    QSignalSpy progress(&operation, &MinimumProgressOperation::progressChanged);
    QVERIFY(operation.performOperation());
    QVERIFY(operation.undoOperation());
    QCOMPARE(progress.count(), 2);
    QCOMPARE(progress.at(0).first().toDouble(), 1.0);
    QCOMPARE(progress.at(1).first().toDouble(), 1.0);
}

void tst_InstallerOperations::fakeStopProcessForUpdate_data()
{
    // Names the processes to start for the row; the other two columns are what undo must return
    // and report.
    QTest::addColumn<QStringList>("running");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("error");
    QTest::newRow("none running") << QStringList() << true << "";
    // "obxfakeb" is the last entry of the operation's list, so finding it shows that the search
    // goes past the first name and the empty entry.
    QTest::newRow("one running") << QStringList {"obxfakeb"} << false
                                 << "This process should be stopped before continuing: obxfakeb";
    // Several names switch the message from a single line to a bulleted list. The text is compared
    // exactly, so the order of the names counts.
    QTest::newRow("two running") << QStringList {"obxfakea", "obxfakeb"} << false
                                 << QString("These processes should be stopped before continuing: "
                                            "\n   \u2022 obxfakea\n   \u2022 obxfakeb");
}

void tst_InstallerOperations::fakeStopProcessForUpdate()
{
    QFETCH(QStringList, running);
    QFETCH(bool, success);
    QFETCH(QString, error);

    QTemporaryDir dir;
    // Declared after the directory, hence destroyed before it: the processes have ended by the
    // time their program files are removed. Pointers are used because NamedProcess can't be
    // copied.
    std::vector<std::unique_ptr<NamedProcess>> processes;
    for (const QString &name : running) {
        processes.emplace_back(new NamedProcess(dir.path(), name));
        // Stops here if the copy didn't start, which would otherwise look like the operation
        // failing to find it.
        QVERIFY(processes.back()->isRunning());
    }

    PackageManagerCore core;
    FakeStopProcessForUpdateOperation operation(&core);
    // One argument holds the whole comma-separated list. The doubled comma makes an empty entry,
    // which must not turn up in the message: with nothing running the error text stays empty.
    operation.setArguments({"obxfakea,,obxfakeb"});
    // Perform succeeds even while the processes run; the search and its failure belong to undo.
    QVERIFY(operation.performOperation());
    QCOMPARE(operation.undoOperation(), success);
    QCOMPARE(operation.errorString(), error);
    QCOMPARE(operation.error(), success ? int(Operation::NoError) : int(Operation::OperationError));

    FakeStopProcessForUpdateOperation withoutCore;
    withoutCore.setArguments({"obxfakea"});
    QVERIFY(!withoutCore.undoOperation());
    QCOMPARE(withoutCore.errorString(), QString("Cannot get package manager core."));
}

void tst_InstallerOperations::license()
{
    QTemporaryDir dir;
    PackageManagerCore core;
    core.setValue("TargetDir", dir.path());
    // Lies beside the license directory, to show later that undo removes only what the operation
    // wrote.
    QVERIFY(writeFixture(dir.filePath("other.txt"), "other"));

    LicenseOperation operation(&core);
    // Each key is a file name and each value its text. The umlauts and the euro sign take two and
    // three bytes in UTF-8, so the byte comparison below would catch another encoding.
    operation.setValue("licenses",
                       QVariantMap {{"A.txt", QString("Lizenz \u00e4\u00f6\u00fc \u20ac")}, {"B.txt", "b"}});
    QVERIFY2(operation.performOperation(), qPrintable(operation.errorString()));
    const QString licenses = dir.filePath("Licenses");
    // The test sets no arguments; perform records the directory it used, which undo can then rely
    // on.
    QCOMPARE(operation.arguments(), QStringList {licenses});
    QCOMPARE(readAll(licenses + "/A.txt"), QString("Lizenz \u00e4\u00f6\u00fc \u20ac").toUtf8());
    QCOMPARE(readAll(licenses + "/B.txt"), QByteArray("b"));

    // Undo needs nothing but the saved arguments and value, no core.
    LicenseOperation restored;
    restored.setArguments(operation.arguments());
    restored.setValue("licenses", operation.value("licenses"));
    QVERIFY(restored.undoOperation());
    QVERIFY(!QFileInfo::exists(licenses));
    QVERIFY(QFileInfo::exists(dir.filePath("other.txt")));
}

void tst_InstallerOperations::licenseRefused_data()
{
    QTest::addColumn<QVariantMap>("licenses");
    QTest::addColumn<QString>("error"); // %1 the license directory
    QTest::newRow("no licenses") << QVariantMap() << "No license files found to copy.";
    // Joined to the license directory this would name escape.txt in the target directory itself,
    // one level too high.
    QTest::newRow("name with a directory")
        << QVariantMap {{"../escape.txt", "x"}} << "Can not write license file \"%1/../escape.txt\".";
    // Has no separator, so looking for slashes alone would let it through.
    QTest::newRow("dot-dot") << QVariantMap {{"..", "x"}} << "Can not write license file \"%1/..\".";
}

void tst_InstallerOperations::licenseRefused()
{
    QFETCH(QVariantMap, licenses);
    QFETCH(QString, error);
    QTemporaryDir dir;
    PackageManagerCore core;
    core.setValue("TargetDir", dir.path());
    LicenseOperation operation(&core);
    operation.setValue("licenses", licenses);
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(Operation::OperationError));
    // replace() changes the fetched local copy, not the stored row.
    QCOMPARE(operation.errorString(), error.replace("%1", dir.filePath("Licenses")));
    QVERIFY(!QFileInfo::exists(dir.filePath("escape.txt")));
    // Undo succeeds although perform failed, so a rollback can pass over a refused operation.
    QVERIFY(operation.undoOperation());
}

// Two components whose licenses are both named license.txt.
void tst_InstallerOperations::licensesSharingAFileName()
{
    QTemporaryDir dir;
    PackageManagerCore core;
    core.setValue("TargetDir", dir.path());
    const QString file = dir.filePath("Licenses/license.txt");
    LicenseOperation a(&core);
    a.setValue("component", "A");
    a.setValue("licenses", QVariantMap {{"license.txt", "text of A"}});
    LicenseOperation b(&core);
    b.setValue("component", "B");
    b.setValue("licenses", QVariantMap {{"license.txt", "text of B"}});

    QVERIFY2(a.performOperation(), qPrintable(a.errorString()));
    // The file already holds "text of A", which differs from "text of B", so B is refused and the
    // file stays as it is.
    QVERIFY(!b.performOperation());
    QCOMPARE(b.error(), int(Operation::OperationError));
    QCOMPARE(b.errorString(),
             QString("Can not write license file \"%1\": it holds another license text.").arg(file));
    // The rollback of B keeps A's text; A performed again (a retry) finds its own text.
    QVERIFY(b.undoOperation());
    QCOMPARE(readAll(file), QByteArray("text of A"));
    QVERIFY2(a.performOperation(), qPrintable(a.errorString()));

    // An installation made before perform refused to replace the text holds B's text over A's. As
    // operations stored in the target (read back by its maintenance tool), removing A keeps it;
    // removing B removes it and the emptied directory.
    QVERIFY(writeFixture(file, "text of B"));
    LicenseOperation storedA;
    // The XML form carries the values of the operation across, as only "text of A" lets undo tell
    // that the file now holds a different text.
    QVERIFY(storedA.fromXml(operationDocument(a).toString(), dir.path()));
    QVERIFY(storedA.undoOperation());
    QCOMPARE(readAll(file), QByteArray("text of B"));
    LicenseOperation storedB;
    // Although B's perform failed, its stored form is enough for undo to find the file and
    // recognise its text.
    QVERIFY(storedB.fromXml(operationDocument(b).toString(), dir.path()));
    QVERIFY(storedB.undoOperation());
    QVERIFY(!QFileInfo::exists(dir.filePath("Licenses")));
}

void tst_InstallerOperations::selfRestart()
{
    // A writable array, because argv takes char pointers and a string literal is const. The list
    // ends with null, as it does in main().
    char program[] = "tst_installeroperations";
    char *argv[] = {program, nullptr};
    // Lives until the end of the test, so the static calls on SelfRestarter below all happen while
    // it exists.
    SelfRestarter restarter(1, argv);

    SelfRestartOperation withoutCore;
    QVERIFY(!withoutCore.performOperation());
    QCOMPARE(withoutCore.errorString(),
             QString("Installer object needed in operation SelfRestart is empty."));

    // Left in its initial mode, which perform refuses; the failed attempt must not set the restart
    // request.
    PackageManagerCore installer;
    SelfRestartOperation operation(&installer);
    operation.backup();
    QVERIFY(!operation.performOperation());
    QCOMPARE(operation.error(), int(Operation::OperationError));
    QCOMPARE(operation.errorString(),
             QString("Self Restart: Only valid within updater or package manager mode."));
    QVERIFY(!SelfRestarter::restartOnQuit());

    PackageManagerCore maintainer;
    // Satisfies the mode check, so the next failure can come only from the argument.
    maintainer.setPackageManager();
    SelfRestartOperation withArguments(&maintainer);
    withArguments.setArguments({"now"});
    QVERIFY(!withArguments.performOperation());
    QCOMPARE(withArguments.error(), int(Operation::InvalidArguments));
    QCOMPARE(withArguments.errorString(), QString("Self Restart: Invalid arguments"));

    SelfRestartOperation restart(&maintainer);
    // Saves the current request, false here. Perform then sets it to true, and undo returns it to
    // false.
    restart.backup();
    QVERIFY(restart.performOperation());
    QVERIFY(SelfRestarter::restartOnQuit());
    QVERIFY(restart.undoOperation());
    QVERIFY(!SelfRestarter::restartOnQuit());

    // Undo puts back the request that was there before.
    SelfRestarter::setRestartOnQuit(true);
    // Replaces the false saved by the earlier backup with true. Undo then has to turn the request
    // on, which shows that it restores the saved state and doesn't simply clear it.
    operation.backup();
    SelfRestarter::setRestartOnQuit(false);
    QVERIFY(operation.undoOperation());
    QVERIFY(SelfRestarter::restartOnQuit());
    // The request is static and would otherwise stay set after this test.
    SelfRestarter::setRestartOnQuit(false);
}

void tst_InstallerOperations::environmentVariable()
{
    ZelUpdater::Environment &environment = ZelUpdater::Environment::instance();
    const QString name = "OMBRIX_OPERATION_TEST";
    // Set in the process environment, not through the Environment object, so an old value of
    // "system" shows that the operation sees inherited variables too.
    qputenv(qPrintable(name), "system");

    EnvironmentVariableOperation first;
    // Two further arguments are accepted after the name and value, and don't affect the outcome
    // here.
    first.setArguments({name, "first", "ignored", "ignored"});
    QVERIFY(first.performOperation());
    // Perform saves the value it replaces; undo needs it to go back.
    QCOMPARE(first.value("oldvalue").toString(), QString("system"));
    EnvironmentVariableOperation second;
    second.setArguments({name, "second"});
    QVERIFY(second.performOperation());
    QCOMPARE(environment.value(name), QString("second"));

    // Undoing the first while the second's value is in place leaves it.
    QVERIFY(first.undoOperation());
    QCOMPARE(environment.value(name), QString("second"));
    // The current value is the one this operation set, so undo restores what it had saved,
    // "first".
    QVERIFY(second.undoOperation());
    QCOMPARE(environment.value(name), QString("first"));
    // The same undo that changed nothing before now takes effect, as "first" is current again. The
    // values thus run system, first, second, then back through first to system.
    QVERIFY(first.undoOperation());
    QCOMPARE(environment.value(name), QString("system"));

    EnvironmentVariableOperation wrong;
    // A name without a value is too few arguments, and undo rejects them as perform does.
    wrong.setArguments({name});
    QVERIFY(!wrong.performOperation());
    QCOMPARE(wrong.error(), int(Operation::InvalidArguments));
    QVERIFY(!wrong.undoOperation());
    qunsetenv(qPrintable(name));
}

// Creates a QCoreApplication, so the tests run without a display. The moc output is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(tst_InstallerOperations)

#include "tst_installeroperations.moc"
