/*
 * Tests how a component turns its payload, metadata and script into a list of operations, and how
 * that list is ordered, filtered by group and marked. A component gets its name, version and
 * package data first, then its script if it has one; the first call of operations() creates the
 * list and later calls only filter it. Payload archives are real files made with bsdtar and
 * sha1sum, which must be installed. Operations are compared as text and none is asked to run. The
 * operation factory, message box handler, payload engine and admin rights are shared by the whole
 * process, so tests set them up or put them back with care.
 */
#include "adminrightsprovider.h"
#include "binaryformatenginehandler.h"
#include "component.h"
#include "errors.h"
#include "extractarchiveoperation.h"
#include "licenseoperation.h"
#include "messageboxhandler.h"
#include "minimumprogressoperation.h"
#include "packagemanagercore.h"
#include "update.h"
#include "updateoperationfactory.h"

#include <QApplication>
#include <QtTest>

using namespace Ombrix;

// Lets a test data column hold the group flags. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Operation::OperationGroups)

namespace {

// True only if all bytes were written; a short write counts as failure. The file is closed when it
// goes out of scope.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// True only if the program starts, ends within 60 seconds without crashing and returns 0. Its
// normal output is dropped, while its errors reach the test log.
bool run(const QString &program, const QStringList &arguments, const QString &directory)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// "Name first-argument second-argument ..." of each operation.
QStringList describe(const QList<Operation *> &operations)
{
    QStringList result;
    for (Operation *operation : operations)
        result.append((QStringList(operation->name()) + operation->arguments()).join(QLatin1Char(' ')));
    return result;
}

// A component's payload directory "installer://<name>/": a real 7-Zip archive with its checksum
// file, an older archive and a text file, each registered with the payload file engine.
class Payload
{
public:
    // Builds the files step by step; the first failure skips the rest and leaves m_valid false.
    // Nothing is thrown, so each test has to check isValid() before it uses the payload.
    explicit Payload(const QString &component)
        : m_component(component)
    {
        // The packed file lies in a directory of its own, so it does not mix with the payload
        // files.
        const QString source = m_dir.filePath(QStringLiteral("source"));
        // Both tools run inside the directory of their input, so that the archive and the checksum
        // file contain bare file names and no temporary path.
        m_valid = QDir().mkpath(source) && writeFile(source + QLatin1String("/file.txt"), "content")
            && run(QStringLiteral("bsdtar"),
                   {QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-cf"),
                    m_dir.filePath(QStringLiteral("1.0data.7z")), QStringLiteral("file.txt")},
                   source)
            && QFile::copy(m_dir.filePath(QStringLiteral("1.0data.7z")),
                           m_dir.filePath(QStringLiteral("0.9data.7z")))
            && run(QStringLiteral("sh"),
                   {QStringLiteral("-c"), QStringLiteral("sha1sum 1.0data.7z > 1.0data.7z.sha1")},
                   m_dir.path())
            && writeFile(m_dir.filePath(QStringLiteral("1.0notes.txt")), "notes");
        for (const char *name : {"1.0data.7z", "1.0data.7z.sha1", "0.9data.7z", "1.0notes.txt"})
            BinaryFormatEngineHandler::instance()->registerResource(resource(QLatin1String(name)),
                                                                    m_dir.filePath(QLatin1String(name)));
    }

    bool isValid() const { return m_valid; }
    QString resource(const QString &name) const
    {
        return QStringLiteral("installer://%1/%2").arg(m_component, name);
    }

private:
    // The registered names point into this directory, and it is deleted with the object, so a
    // payload must live as long as its component reads from it.
    QTemporaryDir m_dir;
    const QString m_component;
    bool m_valid = false;
};

} // namespace

class tst_ComponentOperations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void defaults_data();
    void defaults();
    void scriptOrder_data();
    void scriptOrder();
    void unknownOperation_data();
    void unknownOperation();
    void nestedHookThrows();
    void groups_data();
    void groups();
    void createdThroughComponent();

private:
    // One directory for all tests. It mainly supplies a real path for "TargetDir" and the expected
    // arguments.
    QTemporaryDir m_target;
};

// Registers the three operations that the expected lists need under exactly these names. Copy,
// Mkdir and Delete are used without being registered here. The factory is a single shared object,
// so once per run is enough.
void tst_ComponentOperations::initTestCase()
{
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    factory.registerProduct<ExtractArchiveOperation>(QStringLiteral("Extract"));
    factory.registerProduct<MinimumProgressOperation>(QStringLiteral("MinimumProgress"));
    factory.registerProduct<LicenseOperation>(QStringLiteral("License"));
    QVERIFY(m_target.isValid());
}

// The handler is shared, so each test and row starts from the same default action, whatever an
// earlier one has set.
void tst_ComponentOperations::init()
{
    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AskUser);
}

// Each row has its own component name and thus its own payload. An "Extract" entry in the metadata
// holds the target directory and, optionally, the name of one archive without its version.
void tst_ComponentOperations::defaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("extracts"); // argument lists of metadata "Extract" entries
    QTest::addColumn<QStringList>("unpack"); // %1 the target directory
    QTest::addColumn<QStringList>("install");

    QTest::newRow("payload archive and checksum")
        << "plain" << QVariantList() << QStringList {"Extract installer://plain/1.0data.7z %1"}
        << QStringList {"Copy installer://plain/1.0notes.txt %1/1.0notes.txt", "MinimumProgress"};
    // With the target alone, the entry holds for every archive of the component.
    QTest::newRow("metadata target for all")
        << "all" << QVariantList {QStringList {"@TargetDir@/all"}}
        << QStringList {"Extract installer://all/1.0data.7z %1/all"}
        << QStringList {"Copy installer://all/1.0notes.txt %1/1.0notes.txt", "MinimumProgress"};
    // "data.7z" matches 1.0data.7z, so this archive goes to the given directory. The second entry
    // has three arguments and has no effect.
    QTest::newRow("metadata target for one")
        << "one" << QVariantList {QStringList {"@TargetDir@/one", "data.7z"}, QStringList {"a", "b", "c"}}
        << QStringList {"Extract installer://one/1.0data.7z %1/one"}
        << QStringList {"Copy installer://one/1.0notes.txt %1/1.0notes.txt", "MinimumProgress"};
    // No archive is called other.7z, so the entry is passed over and the archive goes to the plain
    // target directory.
    QTest::newRow("metadata target for another")
        << "another" << QVariantList {QStringList {"@TargetDir@/other", "other.7z"}}
        << QStringList {"Extract installer://another/1.0data.7z %1"}
        << QStringList {"Copy installer://another/1.0notes.txt %1/1.0notes.txt", "MinimumProgress"};
}

// Creates the default operations of a component without a script: an extraction for the archive, a
// copy for the plain file and a closing progress step.
void tst_ComponentOperations::defaults()
{
    QFETCH(QString, name);
    QFETCH(QVariantList, extracts);
    QFETCH(QStringList, unpack);
    QFETCH(QStringList, install);

    Payload payload(name);
    QVERIFY(payload.isValid());
    PackageManagerCore core;
    // Replaces @TargetDir@ in the metadata and is the default target of archives and files.
    core.setValue(QStringLiteral("TargetDir"), m_target.path());
    Component component(&core);
    component.setValue(QStringLiteral("Name"), name);
    component.setValue(QStringLiteral("Version"), QStringLiteral("1.0"));
    // The operations are a list of name and argument pairs in the very type stored in the variant
    // below, and an entry may occur more than once.
    QList<QPair<QString, QVariant>> data;
    for (const QVariant &arguments : qAsConst(extracts))
        data.append(qMakePair(QStringLiteral("Extract"), arguments));
    ZelUpdater::UpdateInfo info;
    info.data.insert(QStringLiteral("Name"), name);
    info.data.insert(QStringLiteral("Version"), QStringLiteral("1.0"));
    info.data.insert(QStringLiteral("Operations"), QVariant::fromValue(data));

    // Only the operation data matters here: set it as the loader would.
    component.loadDataFromPackage(
        ZelUpdater::Update(PackageSource(QUrl(QStringLiteral("resource://metadata/")), 0), info));
    // The checksum file is listed among the archives, yet no operation is expected for it.
    QCOMPARE(component.archives(),
             (QStringList {payload.resource(QStringLiteral("1.0data.7z")),
                           payload.resource(QStringLiteral("1.0data.7z.sha1")),
                           payload.resource(QStringLiteral("1.0notes.txt"))}));

    // Fills in the real directory, which is not known when the rows are written.
    const QStringList expectedUnpack = unpack.replaceInStrings(QStringLiteral("%1"), m_target.path());
    const QStringList expectedInstall = install.replaceInStrings(QStringLiteral("%1"), m_target.path());
    QCOMPARE(describe(component.operations(Operation::Unpack)), expectedUnpack);
    QCOMPARE(describe(component.operations(Operation::Install)), expectedInstall);
    // Without a group the whole list comes back, the unpacking first. Each row has one unpack
    // entry, so mid(0, 1) takes all of them.
    QCOMPARE(describe(component.operations()), expectedUnpack.mid(0, 1) + expectedInstall);
    // Each operation carries the name of the component that made it.
    for (Operation *operation : component.operations())
        QCOMPARE(operation->value(QStringLiteral("component")).toString(), name);
    // Without a script nothing starts a script engine, not even the installation's hook.
    component.beginInstallation();
    QVERIFY(!core.hasComponentScriptEngine());
}

// Each row gives the body of the script's createOperations hook. In the expected text %1 stands
// for the target directory and %2 for the component name, which is made up only when the row runs.
void tst_ComponentOperations::scriptOrder_data()
{
    QTest::addColumn<QByteArray>("createOperations"); // body of the script's hook; empty: no hook
    QTest::addColumn<bool>("autoCreate");
    QTest::addColumn<QStringList>("expected");

    const QString copy = QStringLiteral("Copy /from /to");
    // The hook asks for the defaults itself and then adds its Copy. MinimumProgress and License
    // follow after everything the hook has added.
    QTest::newRow("defaults, then Copy") << QByteArray("component.createOperations(); "
                                                       "component.addOperation('Copy', '/from', '/to');")
                                         << true
                                         << QStringList {"Extract installer://%2/1.0data.7z %1",
                                                         "Copy installer://%2/1.0notes.txt %1/1.0notes.txt",
                                                         copy, "MinimumProgress", "License"};
    // A hook that does not ask for the defaults replaces them, so neither Extract nor the payload
    // Copy appears. The arguments are passed as one array here and as separate strings above, with
    // the same result.
    QTest::newRow("Copy alone") << QByteArray("component.addOperation('Copy', ['/from', '/to']);") << true
                                << QStringList {copy, "MinimumProgress", "License"};
    // The expected list is empty because scriptOrder compares this row with the one Copy it adds
    // by hand.
    QTest::newRow("no automatic operations")
        << QByteArray("component.addOperation('Copy', '/from', '/to');") << false << QStringList();
    QTest::newRow("no hook") << QByteArray() << true
                             << QStringList {"Extract installer://%2/1.0data.7z %1",
                                             "Copy installer://%2/1.0notes.txt %1/1.0notes.txt",
                                             "MinimumProgress", "License"};
}

// Writes a script and a license to a metadata directory, loads the component from it and compares
// the order of all operations.
void tst_ComponentOperations::scriptOrder()
{
    QFETCH(QByteArray, createOperations);
    QFETCH(bool, autoCreate);
    QFETCH(QStringList, expected);

    // Each row has a payload directory of its own.
    static int row = 0;
    // Counts up to "scripted1", "scripted2" and so on. The payload handler outlives a row, so a
    // repeated name would meet entries whose files are gone.
    const QString name = QStringLiteral("scripted%1").arg(++row);
    Payload payload(name);
    QVERIFY(payload.isValid());
    QTemporaryDir metadata;
    // Script and license are looked up in a subdirectory named after the component.
    QVERIFY(QDir().mkpath(metadata.filePath(name)));
    QByteArray script = "function Component() { }\n";
    if (!createOperations.isEmpty())
        script += "Component.prototype.createOperations = function () { " + createOperations + " };\n";
    QVERIFY(writeFile(metadata.filePath(name + QLatin1String("/installscript.qs")), script));
    QVERIFY(writeFile(metadata.filePath(name + QLatin1String("/license.txt")), "License text"));

    PackageManagerCore core;
    core.setValue(QStringLiteral("TargetDir"), m_target.path());
    auto *component = new Component(&core);
    // The component is handed to the core and is not deleted here.
    core.appendRootComponent(component);
    ZelUpdater::UpdateInfo info;
    info.data.insert(QStringLiteral("Name"), name);
    info.data.insert(QStringLiteral("Version"), QStringLiteral("1.0"));
    QVariantHash scripts;
    scripts.insert(QStringLiteral("installScript"), QStringLiteral("installscript.qs"));
    info.data.insert(QStringLiteral("Script"), scripts);
    QVariantMap license;
    license.insert(QStringLiteral("file"), QStringLiteral("license.txt"));
    QVariantHash licenses;
    licenses.insert(QStringLiteral("Tool License"), license);
    info.data.insert(QStringLiteral("Licenses"), licenses);
    // Must come before the script is loaded, as it tells the component where its files are and
    // which script to take.
    component->loadDataFromPackage(
        ZelUpdater::Update(PackageSource(QUrl::fromLocalFile(metadata.path()), 0), info));
    component->loadComponentScript();
    // When this is off the hook must not run. The script of that row would add a Copy too, so
    // exactly one Copy in the result shows that only the one added by hand is there.
    component->setAutoCreateOperations(autoCreate);
    if (!autoCreate)
        component->addOperation(QStringLiteral("Copy"), {QStringLiteral("/from"), QStringLiteral("/to")});

    const QStringList all = describe(component->operations());
    expected.replaceInStrings(QStringLiteral("%1"), m_target.path())
        .replaceInStrings(QStringLiteral("%2"), name);
    QCOMPARE(all, autoCreate ? expected : QStringList(QStringLiteral("Copy /from /to")));
    if (autoCreate) {
        // The license step closes the install group. Its value maps the file name to the text read
        // from the metadata directory.
        Operation *licenseOperation = component->operations(Operation::Install).last();
        const QVariantMap texts = licenseOperation->value(QStringLiteral("licenses")).toMap();
        QCOMPARE(texts.value(QStringLiteral("license.txt")).toString(), QStringLiteral("License text"));
    }
    // Operations are made once: a second request only filters.
    QCOMPARE(describe(component->operations()), all);
}

// Both answers a user can give to the error; the flag says whether creation still counts as
// successful.
void tst_ComponentOperations::unknownOperation_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("createdSuccessfully");

    QTest::newRow("Ignore") << "Ignore" << true;
    QTest::newRow("Abort") << "Abort" << false;
}

// Asks for an operation the factory does not know. No operation is made with either answer; the
// answer only decides if the component reports a failure.
void tst_ComponentOperations::unknownOperation()
{
    QFETCH(QString, answer);
    QFETCH(bool, createdSuccessfully);

    // Answers the message box by its identifier, so that no window waits for a click.
    MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("OperationDoesNotExistError"),
                                                      answer == QLatin1String("Abort") ? QMessageBox::Abort
                                                                                       : QMessageBox::Ignore);
    PackageManagerCore core;
    Component component(&core);
    component.setValue(QStringLiteral("Name"), QStringLiteral("unknown"));
    component.setAutoCreateOperations(false);

    // The test fails if either of these two messages is not printed, so they also prove that the
    // question was asked and answered.
    QTest::ignoreMessage(QtDebugMsg,
                         "OperationDoesNotExistError : Error : Error: Operation NoSuchOperation does "
                         "not exist. Abort|Ignore");
    QTest::ignoreMessage(
        QtDebugMsg, qPrintable(QStringLiteral("Automatic answer for OperationDoesNotExistError: ") + answer));
    QVERIFY(!component.addOperation(QStringLiteral("NoSuchOperation"), {QStringLiteral("x")}));
    QCOMPARE(component.operationsCreatedSuccessfully(), createdSuccessfully);
    // With automatic creation turned off above, the list would hold nothing but the refused
    // operation.
    QVERIFY(component.operations().isEmpty());
}

// Follows an error through two layers of script: operations() calls the script's createOperations,
// this calls back into the component for the defaults, and these call createOperationsForArchive,
// which throws.
void tst_ComponentOperations::nestedHookThrows()
{
    Payload payload(QStringLiteral("nested"));
    QVERIFY(payload.isValid());
    QTemporaryDir metadata;
    QVERIFY(QDir().mkpath(metadata.filePath(QStringLiteral("nested"))));
    // The Copy stands after the failing call, so it is reached only if the error gets lost on the
    // way.
    QVERIFY(writeFile(metadata.filePath(QStringLiteral("nested/installscript.qs")),
                      "function Component() { }\n"
                      "Component.prototype.createOperations = function () {\n"
                      "    component.createOperations();\n"
                      "    component.addOperation('Copy', '/a', '/b');\n"
                      "};\n"
                      "Component.prototype.createOperationsForArchive = function (archive) {\n"
                      "    throw new Error('bad archive ' + archive);\n"
                      "};\n"));
    PackageManagerCore core;
    auto *component = new Component(&core);
    core.appendRootComponent(component);
    ZelUpdater::UpdateInfo info;
    info.data.insert(QStringLiteral("Name"), QStringLiteral("nested"));
    info.data.insert(QStringLiteral("Version"), QStringLiteral("1.0"));
    QVariantHash scripts;
    scripts.insert(QStringLiteral("installScript"), QStringLiteral("installscript.qs"));
    info.data.insert(QStringLiteral("Script"), scripts);
    component->loadDataFromPackage(
        ZelUpdater::Update(PackageSource(QUrl::fromLocalFile(metadata.path()), 0), info));
    component->loadComponentScript();

    // The failure crosses the script that asked for the defaults and reaches the caller.
    QString error;
    // The error has to arrive as an exception of type Error; if nothing is thrown, the text stays
    // empty and the next check fails.
    try {
        component->operations();
    } catch (const Error &e) {
        error = e.messageText();
    }
    // The text must name the archive, which shows that the script's own message came through.
    QVERIFY2(error.contains(QLatin1String("bad archive installer://nested/1.0data.7z")), qPrintable(error));
    // This call is outside the try block, so asking again after a failure must not throw. The list
    // must not hold the Copy either.
    QVERIFY(describe(component->operations()).filter(QStringLiteral("Copy /a /b")).isEmpty());
}

// An operation is returned if all bits of its group are in the request. Group 3 therefore needs
// both flags, and asking for Unpack alone gives "unpack" but not "both".
void tst_ComponentOperations::groups_data()
{
    QTest::addColumn<Operation::OperationGroups>("groups");
    QTest::addColumn<QStringList>("expected");

    // An empty request is not the same as "all": it finds only operations that belong to no group.
    QTest::newRow("none") << Operation::OperationGroups() << QStringList {"group0"};
    QTest::newRow("Unpack") << Operation::OperationGroups(Operation::Unpack) << QStringList {"unpack"};
    QTest::newRow("Install") << Operation::OperationGroups(Operation::Install) << QStringList {"install"};
    QTest::newRow("both") << (Operation::Unpack | Operation::Install)
                          << QStringList {"unpack", "install", "both"};
}

void tst_ComponentOperations::groups()
{
    QFETCH(Operation::OperationGroups, groups);
    QFETCH(QStringList, expected);

    PackageManagerCore core;
    Component component(&core);
    component.setValue(QStringLiteral("Name"), QStringLiteral("grouped"));
    component.setAutoCreateOperations(false);
    const QList<QPair<QString, int>> made = {{QStringLiteral("group0"), 0},
                                             {QStringLiteral("unpack"), 1},
                                             {QStringLiteral("install"), 2},
                                             {QStringLiteral("both"), 3}};
    // The argument serves as a label. Results are expected in the order in which the operations
    // were added.
    for (const auto &entry : made) {
        Operation *operation = component.createOperation(QStringLiteral("Mkdir"), {entry.first});
        // Replaces whatever group the operation got when it was created, before it joins the list.
        operation->setGroup(Operation::OperationGroup(entry.second));
        component.addOperation(operation);
    }
    QStringList names;
    for (Operation *operation : component.operations(groups))
        names.append(operation->arguments().value(0));
    QCOMPARE(names, expected);
}

// Compares operations made by the component with one taken straight from the factory, then checks
// when an operation is marked as needing admin rights.
void tst_ComponentOperations::createdThroughComponent()
{
    PackageManagerCore core;
    core.setValue(QStringLiteral("TargetDir"), m_target.path());
    Component component(&core);
    component.setValue(QStringLiteral("Name"), QStringLiteral("made"));

    // The component adds three things: it turns undo off for Delete, replaces @TargetDir@ in the
    // arguments and notes its own name. The result is not added to the component, so the test has
    // to delete it.
    std::unique_ptr<Operation> viaComponent(
        component.createOperation(QStringLiteral("Delete"), {QStringLiteral("@TargetDir@/x")}));
    QCOMPARE(viaComponent->value(QStringLiteral("performUndo")), QVariant(false));
    QCOMPARE(viaComponent->arguments(), QStringList(m_target.path() + QLatin1String("/x")));
    QCOMPARE(viaComponent->value(QStringLiteral("component")).toString(), QStringLiteral("made"));
    std::unique_ptr<Operation> direct(
        ZelUpdater::UpdateOperationFactory::instance().create(QStringLiteral("Delete"), &core));
    // Taken from the factory directly, the same operation has no such value at all.
    QVERIFY(!direct->hasValue(QStringLiteral("performUndo")));

    // A null string is skipped as an argument that was not given, while an empty one is kept, so
    // four strings give three arguments.
    std::unique_ptr<Operation> skipped(component.createOperation(
        QStringLiteral("Copy"), QStringLiteral("a"), QString(), QStringLiteral(""), QStringLiteral("b")));
    QCOMPARE(skipped->arguments(), (QStringList {"a", "", "b"}));

    component.addElevatedOperation(QStringLiteral("Mkdir"), {QStringLiteral("/d")});
    component.addOperation(QStringLiteral("Mkdir"), {QStringLiteral("/plain")});
    // The provider is configured first, because it can no longer be reached through this pointer
    // once it has been moved.
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setCanElevate(true);
    rights->setActive(true);
    AdminRightsProvider::setInstance(std::move(rights));
    // While admin rights are active, an ordinary addOperation marks its operation just like
    // addElevatedOperation does.
    component.addOperation(QStringLiteral("Mkdir"), {QStringLiteral("/while-elevated")});
    // The provider is shared by the process and is removed before the checks, so that a failing
    // check cannot leave it in place for another test.
    AdminRightsProvider::setInstance(nullptr);

    // Set before the list is requested, so that only the three operations added by hand are in it.
    component.setAutoCreateOperations(false);
    const QList<Operation *> added = component.operations();
    QCOMPARE(added.size(), 3);
    QCOMPARE(added.at(0)->value(QStringLiteral("admin")), QVariant(true));
    QVERIFY(!added.at(1)->hasValue(QStringLiteral("admin")));
    QCOMPARE(added.at(2)->value(QStringLiteral("admin")), QVariant(true));
}

QTEST_MAIN(tst_ComponentOperations)

#include "tst_componentoperations.moc"
