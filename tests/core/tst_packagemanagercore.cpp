/*
 * Runs PackageManagerCore and its private half under Qt Test with no GUI, from status, modes and
 * start-up to operations, path checks and console input. Before each test init() installs a fresh
 * process-wide provider of admin rights, and a test that wants other rights replaces it before it
 * makes its core. Start-up tests write a component record to a temporary directory, build
 * operation blobs, and pass both to makeCore(), the record by way of the TargetDir parameter.
 * Tests of plain queries and settings use a default-constructed core instead. Expected log
 * messages are registered before the call that emits them, because Qt Test fails a test whose
 * announced message does not arrive.
 */
#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "component.h"
#include "errors.h"
#include "localpackagehub.h"
#include "operationdocument.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "progresscoordinator.h"
#include "scriptengine.h"
#include "testhelpers.h"
#include "updateoperationfactory.h"
#include "writeaccess.h"

#include <QMessageBox>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace Ombrix;

namespace {

// Replaces the provider for the whole process, so counters and flags start afresh. The tests call
// it before they make a core, since start-up already consults the rights: see
// adminTargetDirMissingFallsBack().
void useAdminRights(bool admin, bool canElevate = false)
{
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(admin);
    rights->setCanElevate(canElevate);
    AdminRightsProvider::setInstance(std::move(rights));
}

// The cast is unchecked. It holds because init() and useAdminRights() install an
// InProcessAdminRights; a test that installed another kind of provider could not use this helper.
InProcessAdminRights *adminRights()
{
    return static_cast<InProcessAdminRights *>(AdminRightsProvider::instance());
}

// A stored operation of the component, as a payload keeps it.
OperationBlob storedOperation(const QString &component)
{
    // The core is needed just to create the operation. The blob keeps text, so it can outlive
    // both, and the operation, declared second, is destroyed before the core it was given.
    PackageManagerCore core;
    const std::unique_ptr<Operation> operation(
        ZelUpdater::UpdateOperationFactory::instance().create(QStringLiteral("Mkdir"), &core));
    // The path need not exist, since the operation is turned into text here and not performed.
    operation->setArguments({"/nonexistent/" + component});
    // The sanity check matches operations with installed packages by this value; without it the
    // blob could not be assigned to a component.
    operation->setValue(QStringLiteral("component"), component);
    return OperationBlob(QStringLiteral("Mkdir"), documentText(operationDocument(*operation)));
}

// Writes the components.xml that a maintenance tool's core reads from its TargetDir. A failing
// QVERIFY2 leaves just this helper, so the calling test still runs on, though it is marked as
// failed.
void writeRecord(const QString &dir, const QStringList &installed)
{
    ZelUpdater::LocalPackageHub hub;
    hub.setFileName(dir + "/components.xml");
    hub.setApplicationName("Demo");
    // Differs on purpose from the 1.0.0 that an installer reports, so that recordNameAndVersion()
    // can tell which source was used.
    hub.setApplicationVersion("2.0");
    for (const QString &name : installed) {
        ZelUpdater::LocalPackage package;
        package.name = name;
        package.version = "1.0";
        package.title = name;
        package.checkable = true;
        hub.addPackage(package);
    }
    QVERIFY2(hub.writeToDisk(), qPrintable(hub.errorString()));
}

// The marker selects the mode and params carries the TargetDir. With commandLine set, missing
// rights lead to an error instead of an attempt to elevate, as the rows of gainAdminRights() show.
std::unique_ptr<PackageManagerCore> makeCore(qint64 marker, const QHash<QString, QString> &params,
                                             const QList<OperationBlob> &operations = {},
                                             bool commandLine = false)
{
    return std::make_unique<PackageManagerCore>(marker, operations, QString(), "socket", "key",
                                                Protocol::Mode::Production, params, commandLine);
}

// Sets the values before the component is appended, so the core gets it with its name, version and
// dependencies complete. An empty dependency string leaves the value unset.
Component *addComponent(PackageManagerCore *core, const QString &name, const QString &version,
                        const QString &dependencies = QString())
{
    auto *component = new Component(core);
    component->setValue("Name", name);
    component->setValue("Version", version);
    if (!dependencies.isEmpty())
        component->setValue("Dependencies", dependencies);
    core->appendRootComponent(component);
    return component;
}

} // namespace

// Qt Test runs the private slots in the order declared here, not in the order of the definitions
// below. A slot with the suffix _data supplies the rows for the test of the same name, and init()
// runs before each row.
class tst_PackageManagerCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void status();
    void setStatusKeepsSameStatus();
    void finishedWithSuccess_data();
    void finishedWithSuccess();
    void modes_data();
    void modes();
    void sanityCheck_data();
    void sanityCheck();
    void helperClientOnlyOutsideUpdater_data();
    void helperClientOnlyOutsideUpdater();
    void adminTargetDirMissingFallsBack();
    void initializeTwiceConnectsOnce();
    void recordNameAndVersion();
    void gainAdminRights_data();
    void gainAdminRights();
    void gainRightsToWriteBelowFile_data();
    void gainRightsToWriteBelowFile();
    void componentQueries();
    void scriptEngines();
    void dependees();
    void requirementParsing_data();
    void requirementParsing();
    void versionMatches_data();
    void versionMatches();
    void targetDirWarning_data();
    void targetDirWarning();
    void installationAllowedToDirectory_data();
    void installationAllowedToDirectory();
    void execute();
    void readConsoleLineOutsideCommandLine();
    void readConsoleLineAtEndOfInput();
    void isFileExtensionRegistered();
    void values();
    void performOperation();
    void performOperationUndoesFailure();
};

void tst_PackageManagerCore::status()
{
    PackageManagerCore core;
    QCOMPARE(core.status(), PackageManagerCore::Unfinished);
    // Read by name through the meta-object, which covers the property declaration as well as the
    // getter.
    QCOMPARE(core.property("status").toInt(), int(PackageManagerCore::Unfinished));

    QSignalSpy changed(&core, &PackageManagerCore::statusChanged);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    // A failure is said as an error.
    QTest::ignoreMessage(QtCriticalMsg, "Something failed");
    d->setStatus(PackageManagerCore::Failure, "Something failed");
    QCOMPARE(core.error(), QString("Something failed"));
    QVERIFY(d->statusCanceledOrFailed());
    // The same status again, now without a text: the old error text is cleared, but statusChanged
    // is not emitted, so the count below stays at one.
    d->setStatus(PackageManagerCore::Failure);
    QCOMPARE(core.error(), QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<PackageManagerCore::Status>(), PackageManagerCore::Failure);
}

void tst_PackageManagerCore::values()
{
    PackageManagerCore core;
    QSignalSpy changed(&core, &PackageManagerCore::valueChanged);
    core.setValue("Base", "/opt/app");
    core.setValue("Bin", "@Base@/bin");
    // Variables are expanded when a value is set, so the line before already stored /opt/app/bin.
    // This call changes nothing and emits nothing: three calls, two signals.
    core.setValue("Bin", "/opt/app/bin");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1), QVariantList({"Bin", "/opt/app/bin"}));

    QCOMPARE(core.value("Bin"), QString("/opt/app/bin"));
    QCOMPARE(core.value("Missing", "default"), QString("default"));
    QVERIFY(core.containsValue("Base"));
    QVERIFY(!core.containsValue("Missing"));
    // The reverse lookup, from a value to the key that holds it.
    QCOMPARE(core.key("/opt/app"), QString("Base"));
    // An unknown variable is replaced by nothing rather than left in the text: "@Missing@" becomes
    // an empty string.
    QCOMPARE(core.replaceVariables(QStringList {"@Base@", "x@Bin@", "@Missing@"}),
             QStringList({"/opt/app", "x/opt/app/bin", ""}));
    QCOMPARE(core.replaceVariables(QByteArray("@Base@")), QByteArray("/opt/app"));

    core.addFilesForDelayedDeletion({"/a"});
    // A second call adds to the list and does not replace it.
    core.addFilesForDelayedDeletion({"/b"});
    QCOMPARE(core.filesForDelayedDeletion(), QStringList({"/a", "/b"}));
}

void tst_PackageManagerCore::performOperation()
{
    QTemporaryDir dir;
    PackageManagerCore core;
    core.setValue("Dir", dir.path());

    QVERIFY(core.operationExists("Mkdir"));
    QVERIFY(!core.operationExists("NoSuchOperation"));
    // An unknown operation is reported by the return value, and the entry list below shows that
    // nothing was created for it.
    QVERIFY(!core.performOperation("NoSuchOperation", {"@Dir@/x"}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // Arguments are expanded before the operation runs, and both missing levels, a and b, are
    // created.
    QVERIFY(core.performOperation("Mkdir", {"@Dir@/a/b"}));
    QVERIFY(QFileInfo(dir.filePath("a/b")).isDir());
    // A successful Mkdir leaves no backup behind that would have to be deleted later.
    QVERIFY(core.filesForDelayedDeletion().isEmpty());
}

void tst_PackageManagerCore::performOperationUndoesFailure()
{
    QTemporaryDir dir;
    const QString destination = dir.filePath("dst.txt");
    QVERIFY(writeFixture(destination, "old"));

    // Backup moves the destination aside, perform fails, and undo puts it back.
    PackageManagerCore core;
    // The source file is not created anywhere in this test, which is what makes the copy fail.
    QVERIFY(!core.performOperation("Copy", {dir.filePath("missing"), destination}));
    QCOMPARE(readAll(destination), QByteArray("old"));
    // Checks that dst.txt is the sole entry, so a backup left lying beside the restored file would
    // fail the test too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"dst.txt"});
}

// The default for each test is a user without admin rights and without a helper to gain them. The
// new provider also resets the shutdown count that helperClientOnlyOutsideUpdater() compares with
// 1.
void tst_PackageManagerCore::init()
{
    useAdminRights(false);
}

void tst_PackageManagerCore::setStatusKeepsSameStatus()
{
    PackageManagerCore core;
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    QSignalSpy changed(&core, &PackageManagerCore::statusChanged);
    d->setStatus(PackageManagerCore::Running);
    // The text of a status other than Failure is logged as a warning, where status() expects a
    // critical message.
    QTest::ignoreMessage(QtWarningMsg, "new text");
    // The text is updated although the status stays Running, and no second signal is sent.
    d->setStatus(PackageManagerCore::Running, "new text");
    QCOMPARE(core.error(), QString("new text"));
    QCOMPARE(changed.count(), 1);

    core.setCanceled();
    // Cancelling twice counts once: one signal for Running and one for Canceled make the two
    // expected below.
    core.setCanceled();
    QCOMPARE(core.status(), PackageManagerCore::Canceled);
    QCOMPARE(changed.count(), 2);
}

void tst_PackageManagerCore::finishedWithSuccess_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("toolPending");
    QTest::addColumn<bool>("expected");
    QTest::newRow("success") << int(PackageManagerCore::Success) << false << true;
    // A maintenance tool still to be written does not turn a failure into a success.
    QTest::newRow("failure with a pending maintenance tool")
        << int(PackageManagerCore::Failure) << true << false;
    QTest::newRow("canceled") << int(PackageManagerCore::Canceled) << false << false;
}

void tst_PackageManagerCore::finishedWithSuccess()
{
    QFETCH(int, status);
    QFETCH(bool, toolPending);
    QFETCH(bool, expected);
    PackageManagerCore core;
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(&core);
    d->setStatus(status);
    // Set by hand, because no installation runs here that could set it.
    d->m_needToWriteMaintenanceTool = toolPending;
    QCOMPARE(core.finishedWithSuccess(), expected);
}

void tst_PackageManagerCore::modes_data()
{
    QTest::addColumn<qint64>("marker");
    QTest::addColumn<QString>("mode"); // the one predicate that holds, "" for none

    QTest::newRow("installer") << qint64(InstallerMarker) << "installer";
    QTest::newRow("uninstaller") << qint64(UninstallerMarker) << "uninstaller";
    QTest::newRow("updater") << qint64(UpdaterMarker) << "updater";
    QTest::newRow("package manager") << qint64(PackageManagerMarker) << "packagemanager";
    // A marker that belongs to no mode makes all the predicates false, and run() then refuses to
    // start.
    QTest::newRow("user-set other marker") << qint64(0x1234) << "";
}

void tst_PackageManagerCore::modes()
{
    QFETCH(qint64, marker);
    QFETCH(QString, mode);

    PackageManagerCore core;
    QSignalSpy markerChanged(&core, &PackageManagerCore::installerBinaryMarkerChanged);
    // From here the marker counts as user-set, and the change is signalled once.
    core.setUserSetBinaryMarker(marker);
    QVERIFY(core.isUserSetBinaryMarker());
    QCOMPARE(markerChanged.count(), 1);
    QCOMPARE(core.isInstaller(), mode == "installer");
    QCOMPARE(core.isUninstaller(), mode == "uninstaller");
    QCOMPARE(core.isUpdater(), mode == "updater");
    QCOMPARE(core.isPackageManager(), mode == "packagemanager");
    // A maintainer is an updater or a package manager; the uninstaller is not counted as one.
    QCOMPARE(core.isMaintainer(), mode == "updater" || mode == "packagemanager");
    // An implication: a core that is offline-only must be an installer. In the installer row
    // either answer passes.
    QVERIFY(!core.isOfflineOnly() || mode == "installer");
    // run() is called just for the row without a mode, where it returns false; in the other rows
    // it could start real work.
    if (mode.isEmpty())
        QVERIFY(!core.run());

    core.setOfflineGenerator();
    QVERIFY(core.isOfflineGenerator() && !core.isPackageViewer());
    // Generator and viewer exclude each other: the later call wins and clears the earlier one.
    core.setPackageViewer();
    QVERIFY(!core.isOfflineGenerator() && core.isPackageViewer());

    core.setInstaller();
    core.setInstaller();
    // Five setter calls were made since the spy was created, yet three signals are expected in
    // each row, including the installer row, where the marker already had the final value.
    QCOMPARE(markerChanged.count(), 3);
    QCOMPARE(markerChanged.last().at(0).value<qint64>(), qint64(InstallerMarker));
}

void tst_PackageManagerCore::sanityCheck_data()
{
    QTest::addColumn<qint64>("marker");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("operationsOf");
    // This column and the next hold pieces of regular expressions, hence the escaped parentheses.
    // "\\(\\)" stands for an empty list in the message, which differs from the null string that
    // means no message at all.
    QTest::addColumn<QString>("missing"); // null: the check succeeds
    QTest::addColumn<QString>("orphaned");

    QTest::newRow("installer without payload")
        << qint64(InstallerMarker) << QStringList() << QStringList() << QString() << QString();
    // Several operations for one component are in order; B has two here.
    QTest::newRow("maintenance tool in order") << qint64(PackageManagerMarker) << QStringList {"A", "B"}
                                               << QStringList {"A", "B", "B"} << QString() << QString();
    // B is in the record but no operation names it, so it is reported as missing while the list of
    // orphans stays empty.
    QTest::newRow("component without operations")
        << qint64(PackageManagerMarker) << QStringList {"A", "B"} << QStringList {"A"} << "\\(\"B\"\\)"
        << "\\(\\)";
    // The opposite case: operations name C, which the record does not list.
    QTest::newRow("orphaned operations")
        << qint64(PackageManagerMarker) << QStringList {"A"} << QStringList {"A", "C"} << "\\(\\)"
        << "\\(\"C\"\\)";
}

void tst_PackageManagerCore::sanityCheck()
{
    QFETCH(qint64, marker);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, operationsOf);
    QFETCH(QString, missing);
    QFETCH(QString, orphaned);

    QTemporaryDir dir;
    // The installer row writes no record and leaves the directory empty.
    if (!installed.isEmpty())
        writeRecord(dir.path(), installed);
    QList<OperationBlob> operations;
    for (const QString &component : operationsOf)
        operations.append(storedOperation(component));

    // Tests for null, not for empty, because null is the mark for success in the rows. The
    // messages must be announced before makeCore(), since the check runs while the core is being
    // made.
    if (missing.isNull()) {
        QTest::ignoreMessage(QtDebugMsg, "Operations sanity check succeeded.");
    } else {
        QTest::ignoreMessage(
            QtCriticalMsg, QRegularExpression("^Operations missing for installed packages " + missing + "$"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Orphaned operations " + orphaned + "$"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Your installation seems to be corrupted."));
    }
    auto core = makeCore(marker, {{"TargetDir", dir.path()}}, operations);
    // The stored operations are all kept, even when the check complains: the orphan row still
    // holds two.
    QCOMPARE(PackageManagerCorePrivate::get(core.get())->m_performedOperationsOld.size(), operations.size());
    QCOMPARE(core->localInstalledPackages().keys(), marker == InstallerMarker ? QStringList() : installed);
}

void tst_PackageManagerCore::helperClientOnlyOutsideUpdater_data()
{
    QTest::addColumn<qint64>("marker");
    QTest::addColumn<bool>("initialized");
    QTest::newRow("installer") << qint64(InstallerMarker) << true;
    QTest::newRow("package manager") << qint64(PackageManagerMarker) << true;
    QTest::newRow("updater") << qint64(UpdaterMarker) << false;
}

void tst_PackageManagerCore::helperClientOnlyOutsideUpdater()
{
    QFETCH(qint64, marker);
    QFETCH(bool, initialized);
    QTemporaryDir dir;
    {
        // The inner scope destroys the core before the shutdown count is read.
        auto core = makeCore(marker, {{"TargetDir", dir.path()}});
        QCOMPARE(adminRights()->isInitialized(), initialized);
    }
    // One shutdown is counted in each row, also for the updater, which did not initialize the
    // helper client.
    QCOMPARE(adminRights()->shutdownCount(), 1);
}

void tst_PackageManagerCore::adminTargetDirMissingFallsBack()
{
    // Without an AdminTargetDir an installer run as administrator uses the configured TargetDir,
    // even in place of the user's.
    useAdminRights(true);
    auto core = makeCore(InstallerMarker, {{"TargetDir", "/srv/user-choice"}});
    QCOMPARE(core->value("TargetDir"), QDir::homePath() + "/Demo");
}

void tst_PackageManagerCore::initializeTwiceConnectsOnce()
{
    QTemporaryDir dir;
    auto core = makeCore(InstallerMarker, {{"TargetDir", dir.path()}});
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    // The constructor behind makeCore() has initialized once already, so this is the second time
    // on the same object.
    d->initialize({{"TargetDir", dir.path()}});
    QSignalSpy resets(ProgressCoordinator::instance(), &ProgressCoordinator::detailTextResetNeeded);
    // The signals are emitted by hand to run their connections without an installation. Connected
    // once, each resets the detail text once, three in all; doubled connections would give six.
    emit d->installationStarted();
    emit d->uninstallationStarted();
    emit d->offlineGenerationStarted();
    QCOMPARE(resets.count(), 3);
    // The package sources must not pile up either when initialization is repeated.
    QCOMPARE(d->m_packageSources.size(), 1);
}

void tst_PackageManagerCore::recordNameAndVersion()
{
    QTemporaryDir dir;
    writeRecord(dir.path(), {"A"});
    // Three messages, as in the failing rows of sanityCheck(): missing operations, orphaned
    // operations and the corruption notice. The pattern matches any text that is not empty.
    for (int i = 0; i < 3; ++i)
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(".")); // the tool's record has no operations
    auto installer = makeCore(InstallerMarker, {{"TargetDir", dir.path()}});
    // A borrowed pointer: the hub belongs to the private object and is valid as long as its core
    // lives. Both cores stay alive to the end of the test.
    ZelUpdater::LocalPackageHub *hub
        = PackageManagerCorePrivate::get(installer.get())->m_localPackageHub.get();
    QCOMPARE(hub->applicationName(), QString("Demo"));
    // The record on disk says 2.0, but an installer keeps its own version.
    QCOMPARE(hub->applicationVersion(), QString("1.0.0"));

    auto tool = makeCore(PackageManagerMarker, {{"TargetDir", dir.path()}});
    hub = PackageManagerCorePrivate::get(tool.get())->m_localPackageHub.get();
    // A maintenance tool takes the version from the record instead.
    QCOMPARE(hub->applicationVersion(), QString("2.0"));
}

void tst_PackageManagerCore::gainAdminRights_data()
{
    QTest::addColumn<bool>("admin");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("canElevate");
    QTest::addColumn<QString>("error"); // empty: rights gained

    QTest::newRow("administrator, headless") << true << true << false << QString();
    // Elevation would be possible here, so the refusal comes from the command line alone.
    QTest::newRow("user, headless")
        << false << true << true
        << "Cannot elevate access rights while running from command line. Please restart the "
           "application as administrator.";
    QTest::newRow("user, graphical, helper starts") << false << false << true << QString();
    QTest::newRow("user, graphical, no helper")
        << false << false << false << "Error while elevating access rights.";
}

void tst_PackageManagerCore::gainAdminRights()
{
    QFETCH(bool, admin);
    QFETCH(bool, commandLine);
    QFETCH(bool, canElevate);
    QFETCH(QString, error);

    useAdminRights(admin, canElevate);
    QTemporaryDir dir;
    auto core = makeCore(InstallerMarker, {{"TargetDir", dir.path()}}, {}, commandLine);
    try {
        QVERIFY(core->gainAdminRights());
        // Reached when no error was raised, so a row that names an error fails here. A row without
        // one fails in the handler below if an error is raised after all.
        QVERIFY2(error.isEmpty(), "no error raised");
    } catch (const Error &e) {
        QCOMPARE(e.messageText(), error);
    }
    // The helper is active just for a user who gained rights; an administrator gets true without
    // it.
    QCOMPARE(adminRights()->isActive(), !admin && error.isEmpty());
    // Dropping rights must also work where none were gained, as in the two error rows.
    core->dropAdminRights();
    QVERIFY(!adminRights()->isActive());
}

void tst_PackageManagerCore::gainRightsToWriteBelowFile_data()
{
    QTest::addColumn<QString>("below"); // the path to write, below the file
    QTest::newRow("directly") << "target";
    QTest::newRow("further down") << "sub/target";
}

// Where rights are refused, a file on the way is named as the reason, not the permissions of the
// directory that holds it.
void tst_PackageManagerCore::gainRightsToWriteBelowFile()
{
    QFETCH(QString, below);
    useAdminRights(false);
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    QVERIFY(writeFixture(file, "data"));
    // A command-line core without admin rights refuses at once, which brings out the message under
    // test.
    auto core = makeCore(InstallerMarker, {{"TargetDir", dir.path()}}, {}, true);
    const QString path = file + '/' + below;
    try {
        gainAdminRightsToWrite(core.get(), path);
        QFAIL("no error raised");
    } catch (const Error &e) {
        // The first name is the whole path asked for, the second the file in the way. For
        // sub/target the file is still named, not the missing sub. Both are filled in by one arg()
        // call, so a percent sign in the first is not taken for a placeholder.
        QCOMPARE(e.messageText(),
                 QString("Cannot create the directory \"%1\": \"%2\" is a file.").arg(path, file));
    }
}

void tst_PackageManagerCore::componentQueries()
{
    PackageManagerCore core;
    Component *a = addComponent(&core, "A", "1.0");
    Component *ab = addComponent(&core, "AB", "2.0");
    QCOMPARE(core.components(PackageManagerCore::Root), QList<Component *>({a, ab}));
    // The pattern is a regular expression that may match anywhere in the name: the anchors keep AB
    // out here, while a bare B finds AB in the next line.
    QCOMPARE(core.components(PackageManagerCore::Root, "^A$"), QList<Component *> {a});
    QCOMPARE(core.components(PackageManagerCore::Root, "B"), QList<Component *> {ab});
    QVERIFY(core.components(PackageManagerCore::Dependencies).isEmpty());

    QCOMPARE(core.componentByName("A"), a);
    // The name fits but version 1.0 does not satisfy >=2.0, so nothing is found.
    QCOMPARE(core.componentByName("A:>=2.0"), nullptr);
    QCOMPARE(core.componentByName("AB:>=2.0"), ab);
    QCOMPARE(core.componentByName(""), nullptr);
    // The static form searches the list it is given. A version without an operator asks for
    // equality, and AB has 2.0, not 1.0.
    QCOMPARE(PackageManagerCore::componentByName("AB:1.0", {a, ab}), nullptr);

    // The cache follows new components.
    Component *tool = addComponent(&core, "my-tool", "1.0");
    // Without a colon the text is split at the dash, so this asks for a component my in version
    // tool.
    QCOMPARE(core.componentByName("my-tool"), nullptr); // "my" and "tool"
    // checkableName() gives a form in which the dash stays part of the name.
    QCOMPARE(core.componentByName(PackageManagerCore::checkableName("my-tool")), tool);

    // Once the core is an updater, the root components added before are no longer returned.
    core.setUpdater();
    QVERIFY(core.components(PackageManagerCore::Descendants).isEmpty());
    QVERIFY(core.components(PackageManagerCore::Root).isEmpty());
}

void tst_PackageManagerCore::scriptEngines()
{
    PackageManagerCore core;
    ScriptEngine *control = core.controlScriptEngine();
    QVERIFY(control);
    QCOMPARE(core.controlScriptEngine(), control);
    // A QPointer becomes null when its object is deleted, which makes the check after clearing
    // possible; a plain pointer would dangle.
    QPointer<ScriptEngine> components = core.componentScriptEngine();
    QVERIFY(components && components != control);

    // Clearing the component lists drops the component engine; the next request makes a new one.
    PackageManagerCorePrivate::get(&core)->clearAllComponentLists();
    QVERIFY(components.isNull());
    QVERIFY(core.componentScriptEngine());
    // The control engine survives the clearing, so what its scripts hold is kept.
    QCOMPARE(core.controlScriptEngine(), control);
}

void tst_PackageManagerCore::dependees()
{
    PackageManagerCore core;
    core.setPackageManager();
    Component *lib = addComponent(&core, "lib", "2.0");
    // Version 2.0 of lib meets both requirements, and app is listed once for each, so it appears
    // twice in the result.
    Component *app = addComponent(&core, "app", "1.0", "lib:>=1.0, lib:2.0");
    // 2.0 is not less than 2.0, so old is no dependee until its requirement changes below.
    Component *old = addComponent(&core, "old", "1.0", "lib:<2.0");
    Component *plain = addComponent(&core, "plain", "1.0", "lib");
    QCOMPARE(core.dependees(lib), QList<Component *>({app, app, plain}));
    QVERIFY(core.dependees(app).isEmpty());
    QVERIFY(core.dependees(nullptr).isEmpty());

    // A changed dependency list is seen by the next question.
    old->setValue("Dependencies", "lib:>=2.0");
    // The result follows the order in which the components were added, so old comes before plain.
    QCOMPARE(core.dependees(lib), QList<Component *>({app, app, old, plain}));

    QVERIFY(!core.isDependencyForRequestedComponent(lib)); // nothing selected
    QVERIFY(!core.isDependencyForRequestedComponent(nullptr));
}

void tst_PackageManagerCore::requirementParsing_data()
{
    QTest::addColumn<QString>("requirement");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::newRow("colon") << "A:>=1.0"
                           << "A"
                           << ">=1.0";
    QTest::newRow("dash") << "A-1.0"
                          << "A"
                          << "1.0";
    // The text after the dash is taken as a version even if it does not look like one.
    QTest::newRow("dashed name") << "my-tool"
                                 << "my"
                                 << "tool";
    QTest::newRow("checkable dashed name") << PackageManagerCore::checkableName("my-tool") << "my-tool"
                                           << "";
    // A colon takes precedence over the dash, so the name is kept whole.
    QTest::newRow("dashed name with version") << "my-tool:1.0"
                                              << "my-tool"
                                              << "1.0";
    QTest::newRow("plain") << "A"
                           << "A"
                           << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void tst_PackageManagerCore::requirementParsing()
{
    QFETCH(QString, requirement);
    QFETCH(QString, name);
    QFETCH(QString, version);
    // Filled beforehand, so that a result left unwritten is not mistaken for an empty one.
    QString parsedName = "x";
    QString parsedVersion = "x";
    PackageManagerCore::parseNameAndVersion(requirement, &parsedName, &parsedVersion);
    QCOMPARE(parsedName, name);
    QCOMPARE(parsedVersion, version);
    QCOMPARE(PackageManagerCore::parseNames({requirement}), QStringList {name});
}

void tst_PackageManagerCore::versionMatches_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("requirement");
    QTest::addColumn<bool>("matches");
    QTest::newRow("equal text") << "1.2"
                                << "1.2" << true;
    // Plain equality compares text, so 1.2.0 and 1.2 differ although they mean the same number.
    QTest::newRow("equality is textual") << "1.2.0"
                                         << "1.2" << false;
    QTest::newRow("greater") << "2.0"
                             << ">1.5" << true;
    QTest::newRow("not greater") << "1.5"
                                 << ">1.5" << false;
    QTest::newRow("greater or equal") << "1.5"
                                      << ">=1.5" << true;
    // Segments are compared as numbers: 10 is greater than 2, whereas a comparison as text would
    // put 1.10 before 1.2.
    QTest::newRow("numeric segments") << "1.10"
                                      << ">=1.2" << true;
    QTest::newRow("less") << "1.1"
                          << "<1.2" << true;
    QTest::newRow("not equal excludes") << "1.0"
                                        << "<>1.0" << false;
    QTest::newRow("not equal accepts") << "1.1"
                                       << "<>1.0" << true;
}

void tst_PackageManagerCore::versionMatches()
{
    QFETCH(QString, version);
    QFETCH(QString, requirement);
    QFETCH(bool, matches);
    QCOMPARE(PackageManagerCore::versionMatches(version, requirement), matches);
}

void tst_PackageManagerCore::targetDirWarning_data()
{
    QTest::addColumn<QString>("path"); // %1: the home directory; %2: a regular file
    QTest::addColumn<QString>("warning"); // likewise

    QTest::newRow("empty") << ""
                           << "The installation path cannot be empty, please specify a valid directory.";
    QTest::newRow("relative") << "apps/x"
                              << "The installation path cannot be relative, please specify an absolute path.";
    QTest::newRow("home") << "%1"
                          << "As the install directory is completely deleted, installing in %1 is forbidden.";
    // The root keeps its slash in the message, while /usr/ in the next row loses the trailing one.
    QTest::newRow("root") << "/"
                          << "As the install directory is completely deleted, installing in / is forbidden.";
    QTest::newRow("system directory")
        << "/usr/"
        << "As the install directory is completely deleted, installing in /usr is forbidden.";
    // The path is cleaned before it is compared, so a detour through /etc does not hide /usr/lib.
    QTest::newRow("system directory, unclean")
        << "/etc/../usr/lib/"
        << "As the install directory is completely deleted, installing in "
           "/usr/lib is forbidden.";
    // A system directory itself is forbidden, but a new directory below one is accepted.
    QTest::newRow("new directory below a system directory") << "/opt/not-yet-there"
                                                            << "";
    QTest::newRow("new directory below home") << "%1/not-yet-there"
                                              << "";
    QTest::newRow("space, allowed by default") << "/opt/my app"
                                               << "";
    QTest::newRow("hash")
        << "/opt/my#app"
        << "The installation path must not contain \"#\", please specify a valid directory.";
    QTest::newRow("backslash")
        << "/opt/my\\app"
        << "The installation path must not contain \"\\\", please specify a valid directory.";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/opt/caf\xc3\xa9")
                               << "The path or installation directory contains non ASCII characters. This is "
                                  "currently not supported! Please choose a different path or installation "
                                  "directory.";
    // The message names the file on the way and not the whole path, also when the target lies
    // several levels below it.
    QTest::newRow("below a file")
        << "%2/target"
        << "A part of the installation path is a file: \"%2\", please specify a valid directory.";
    QTest::newRow("further below a file")
        << "%2/sub/target"
        << "A part of the installation path is a file: \"%2\", please specify a valid directory.";
}

void tst_PackageManagerCore::targetDirWarning()
{
    QFETCH(QString, path);
    QFETCH(QString, warning);
    // The file of the "below a file" rows lives in a fresh temporary directory, so characters in
    // the build path cannot trip the character checks that run before the file check.
    QTemporaryDir dir;
    const QString file = dir.filePath("file");
    QVERIFY(writeFixture(file, "data"));
    PackageManagerCore core;
    // Fills the placeholders in both the path and the expected warning, so the two agree whatever
    // the home and temporary directories are. The text is taken by value because replace() changes
    // it in place.
    const auto fill
        = [&file](QString text) { return text.replace("%1", QDir::homePath()).replace("%2", file); };
    QCOMPARE(core.targetDirWarning(fill(path)), fill(warning));
}

void tst_PackageManagerCore::installationAllowedToDirectory_data()
{
    QTest::addColumn<QStringList>("entries"); // created in the directory; "-" for no directory at all
    QTest::addColumn<int>("answer"); // the automatic answer to "OverwriteTargetDirectory"
    QTest::addColumn<bool>("allowed");

    // The first three rows answer No and are still allowed, which shows that the question has no
    // say where the directory is missing or has no visible content.
    QTest::newRow("missing") << QStringList {"-"} << int(QMessageBox::No) << true;
    QTest::newRow("empty") << QStringList() << int(QMessageBox::No) << true;
    QTest::newRow("hidden entries only") << QStringList {".hidden"} << int(QMessageBox::No) << true;
    // The answer Yes does not help here: a directory with a maintenance tool is refused whatever
    // the answer to overwriting is.
    QTest::newRow("holds the maintenance tool")
        << QStringList {"maintenancetool"} << int(QMessageBox::Yes) << false;
    QTest::newRow("other content, accepted") << QStringList {"data"} << int(QMessageBox::Yes) << true;
    QTest::newRow("other content, refused") << QStringList {"data"} << int(QMessageBox::No) << false;
}

void tst_PackageManagerCore::installationAllowedToDirectory()
{
    QFETCH(QStringList, entries);
    QFETCH(int, answer);
    QFETCH(bool, allowed);

    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    // The row with "-" leaves the target uncreated; an empty list creates it without entries.
    if (entries != QStringList {"-"}) {
        QVERIFY(QDir().mkdir(target));
        for (const QString &entry : entries)
            QVERIFY(writeFixture(target + "/" + entry, "x"));
    }
    auto core = makeCore(InstallerMarker, {{"TargetDir", dir.path()}});
    // The answers are set ahead because the test runs without a GUI, where no message box could be
    // shown or answered.
    core->setMessageBoxAutomaticAnswer("OverwriteTargetDirectory", answer);
    core->setMessageBoxAutomaticAnswer("TargetDirectoryInUse", QMessageBox::Ok);
    QCOMPARE(core->installationAllowedToDirectory(target), allowed);

    // A file in the way is refused.
    core->setMessageBoxAutomaticAnswer("WrongTargetDirectory", QMessageBox::Ok);
    QVERIFY(writeFixture(dir.filePath("file"), "x"));
    QVERIFY(!core->installationAllowedToDirectory(dir.filePath("file")));
}

void tst_PackageManagerCore::execute()
{
    PackageManagerCore core;
    // A program that cannot be started gives an empty list, which callers can tell from a result
    // with an exit code.
    QCOMPARE(core.execute("/nonexistent/program"), QList<QVariant>());
    // An unknown codec gives an empty list too, although the program itself exists.
    QCOMPARE(core.execute("/bin/cat", {}, "x", "no-such-codec"), QList<QVariant>());

    core.setValue("Word", "hello");
    // The result holds the output, then the exit code. Variables in the standard input are
    // expanded, so cat prints hello, and the exit code 3 is handed on rather than treated as a
    // failure to run.
    QCOMPARE(core.execute("/bin/sh", {"-c", "cat; exit 3"}, "@Word@"), QList<QVariant>({"hello", 3}));
    // An empty standard input is still given, and closed.
    QCOMPARE(core.execute("/bin/cat", {}, QString("")), QList<QVariant>({"", 0}));
}

void tst_PackageManagerCore::readConsoleLineOutsideCommandLine()
{
    PackageManagerCore core;
    // The answer is a null string, not just an empty one, as the core was not marked as a
    // command-line instance.
    QVERIFY(core.readConsoleLine("Question?").isNull());
}

void tst_PackageManagerCore::readConsoleLineAtEndOfInput()
{
    // This function runs in two processes. The parent starts the test program again with the
    // variable set, and the child takes this branch.
    if (qEnvironmentVariableIsSet("OMBRIX_CONSOLE_CHILD")) {
        // The child, on a terminal: one line, then the end of the input.
        PackageManagerCore core;
        core.setCommandLineInstance(true);
        const QString first = core.readConsoleLine();
        const QString second = core.readConsoleLine(QString(), 3);
        // Printed to standard output in a fixed form, so the parent can find it among the messages
        // of Qt Test.
        std::printf("LINE1=%s LINE2NULL=%d\n", qPrintable(first), int(second.isNull()));
        std::fflush(stdout);
        // Without this return the child would go on to start a child of its own, and so on without
        // end.
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OMBRIX_CONSOLE_CHILD", "1");
    child.setProcessEnvironment(environment);
    // script runs the command on a pseudo-terminal, so the child sees a terminal although its
    // input comes from a pipe. The function name limits the child to this test, and the transcript
    // is discarded.
    child.start(
        "script",
        {"-qec", QCoreApplication::applicationFilePath() + " readConsoleLineAtEndOfInput", "/dev/null"});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    child.write("first\n");
    // Closing the channel makes the end of input that the second read must report as null.
    child.closeWriteChannel();
    // Waits without a time limit of its own.
    QVERIFY(child.waitForFinished(-1));
    const QByteArray output = child.readAllStandardOutput();
    // The line arrives without its newline. On a mismatch the whole output of the child is shown.
    QVERIFY2(output.contains("LINE1=first LINE2NULL=1"), output.constData());
}

void tst_PackageManagerCore::isFileExtensionRegistered()
{
    QTemporaryDir dir;
    // The working directory belongs to the whole process, so it is remembered and put back for the
    // tests that follow.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(writeFixture("HKEY_CLASSES_ROOT", "[.txt]\\nDefault=text\\n"));
    PackageManagerCore core;
    QVERIFY(!core.isFileExtensionRegistered("txt"));
    // Done before the temporary directory goes out of scope and is removed, so the process does
    // not stay in a deleted directory.
    QVERIFY(QDir::setCurrent(previous));
}

// Creates a QCoreApplication, so no display is needed. The include after it brings in the
// meta-object code, which a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(tst_PackageManagerCore)
#include "tst_packagemanagercore.moc"
