/*
 * Drives the installation engine against temporary directories and checks what is left on disk, in
 * the component record and in the operation lists after a failure, a cancel or a rollback. Some
 * tests call single steps of PackageManagerCorePrivate, others the whole runInstaller. Their
 * installers come from makeInstaller, and payloads are real archives packed by payloadArchive. The
 * operations have to be registered by initTestCase before a test can name them. Registered
 * operations and resources, the rights provider, the message handler and the concurrency limit are
 * shared by the whole process, so tests must keep names apart or restore what they change.
 */
#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "binaryformatenginehandler.h"
#include "component.h"
#include "errors.h"
#include "extractarchiveoperation.h"
#include "fileio.h"
#include "installerfixture.h"
#include "interruptioncanceller.h"
#include "localpackagehub.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "roadtestoperation.h"
#include "testhelpers.h"
#include "updateoperationfactory.h"

#include <QMessageBox>
#include <QtTest>

using namespace Ombrix;

namespace {

// The shared test step under the name this test registers it by.
class RoadTestOperation : public TraceOperation
{
public:
    explicit RoadTestOperation(OperationHost *core)
        : TraceOperation(core)
    {
        // Must equal the key given to registerProduct in initTestCase; it is also the name that
        // maintenanceToolDataFile expects to read back from the data file.
        setName(QStringLiteral("RoadTest"));
    }
};

// The installer runs without administrator rights, so no test depends on the account it is run
// from. TargetDir is set after construction and thereby replaces whatever the core chose for
// itself.
std::unique_ptr<PackageManagerCore> makeInstaller(const QString &target)
{
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
    auto core = std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(),
                                                     "socket", "key", Protocol::Mode::Production,
                                                     QHash<QString, QString>(), true);
    core->setValue(QStringLiteral("TargetDir"), target);
    return core;
}

Component *addComponent(PackageManagerCore *core, const QString &name)
{
    auto *component = new Component(core);
    component->setValue(QStringLiteral("Name"), name);
    component->setValue(QStringLiteral("Version"), QStringLiteral("1.0"));
    core->appendRootComponent(component);
    return component;
}

// Creates missing parent directories first, so callers can name nested paths directly. A failure
// of either step gives false.
bool writeFile(const QString &path, const QByteArray &data)
{
    return QDir().mkpath(QFileInfo(path).path()) && writeFixture(path, data);
}

// The files below source packed with bsdtar as the payload archive "installer://<component>/<name>",
// which the component extracts into the target directory.
QString payloadArchive(const QString &source, const QString &archive, const QString &component)
{
    QProcess tar;
    tar.start(QStringLiteral("bsdtar"),
              {QStringLiteral("-czf"), archive, QStringLiteral("-C"), source, QStringLiteral(".")});
    // Covers a bsdtar that is not installed, one that does not finish in time and one that reports
    // an error. The empty result tells the caller, which has to check it, because nothing is
    // registered then.
    if (!tar.waitForFinished() || tar.exitCode() != 0)
        return QString();
    const QString resource
        = QStringLiteral("installer://%1/%2").arg(component, QFileInfo(archive).fileName());
    BinaryFormatEngineHandler::instance()->registerResource(resource, archive);
    return resource;
}

// The component selected, so that the road installs it.
void select(PackageManagerCore *core, Component *component)
{
    component->setCheckState(Qt::Checked);
    QVERIFY(core->calculateComponentsToInstall());
    // The component must be the only one in the run; with a dependency or a default component
    // added, the checks on the target's content would no longer hold.
    QCOMPARE(core->orderedComponentsToInstall(), QList<Component *> {component});
}

// Collects the identifiers of the message boxes shown while it lives.
class BoxLog
{
public:
    // Clears the shared list, so a new log does not see the boxes of an earlier one. Two logs must
    // not overlap, as they would share both the list and the previous handler.
    BoxLog()
    {
        s_boxes.clear();
        s_previous = qInstallMessageHandler(&BoxLog::handle);
    }
    ~BoxLog() { qInstallMessageHandler(s_previous); }
    static QStringList boxes() { return s_boxes; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // The identifier is the part before the first " : ". For example, "WriteError : text"
        // gives "WriteError"; a message without the separator yields -1 and is not collected.
        const int separator = message.indexOf(QLatin1String(" : "));
        if (separator > 0)
            s_boxes.append(message.left(separator));
        // Passes each message on, so Qt Test still prints it and counts expected ones.
        s_previous(type, context, message);
    }
    // Static because a Qt message handler is a plain function pointer and has no object to store
    // into.
    static QStringList s_boxes;
    static QtMessageHandler s_previous;
};
QStringList BoxLog::s_boxes;
QtMessageHandler BoxLog::s_previous = nullptr;

} // namespace

class tst_InstallRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failedOperationRecording_data();
    void failedOperationRecording();
    void rollbackKeepsUserFilesInTarget_data();
    void rollbackKeepsUserFilesInTarget();
    void maintenanceToolDataFile();
    void cancelDuringUnpack();
    void failedInstallationRestoresReplacedFile_data();
    void failedInstallationRestoresReplacedFile();
    void pathOperations();
};

// Qt Test runs this once before the tests. Components create their operations by name, so both
// names must be known before addOperation asks for "RoadTest" or a payload archive needs
// "Extract".
void tst_InstallRoad::initTestCase()
{
    ZelUpdater::UpdateOperationFactory::instance().registerProduct<RoadTestOperation>(
        QStringLiteral("RoadTest"));
    ZelUpdater::UpdateOperationFactory::instance().registerProduct<ExtractArchiveOperation>(
        QStringLiteral("Extract"));
}

// The exit code decides whether the failed step counts as performed, and the answer decides
// whether the error is raised. Code 128 is recorded under either answer, code 1 is not, and only
// Cancel makes installComponent throw.
void tst_InstallRoad::failedOperationRecording_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("raised");
    QTest::addColumn<int>("status");

    QTest::newRow("code 128, ignore")
        << 128 << int(QMessageBox::Ignore) << true << false << int(PackageManagerCore::Running);
    QTest::newRow("code 128, cancel")
        << 128 << int(QMessageBox::Cancel) << true << true << int(PackageManagerCore::Canceled);
    QTest::newRow("code 1, ignore") << 1 << int(QMessageBox::Ignore) << false << false
                                    << int(PackageManagerCore::Running);
}

// Traced for code 1 with Ignore: installComponent returns, the status stays Running, no operation
// is recorded and "demo" is entered in the record. The rollback then finds nothing to undo, so
// both the trace file and the entry remain. With code 128 and Ignore the one recorded operation is
// undone, and file and entry disappear.
void tst_InstallRoad::failedOperationRecording()
{
    QFETCH(int, code);
    QFETCH(int, answer);
    QFETCH(bool, recorded);
    QFETCH(bool, raised);
    QFETCH(int, status);

    QTemporaryDir dir;
    auto core = makeInstaller(dir.path());
    // Answers the question in place of a user; it has to be set before installComponent runs into
    // the failing step.
    core->setMessageBoxAutomaticAnswer(QStringLiteral("installationErrorWithCancel"), answer);
    Component *component = addComponent(core.get(), QStringLiteral("demo"));
    const QString traceFile = dir.filePath(QStringLiteral("trace"));
    component->addOperation(QStringLiteral("RoadTest"), {QString::number(code), traceFile});

    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    // The test skips runInstaller, so it sets the starting status itself. The ignore rows then
    // show that a failure passed over leaves it unchanged.
    d->setStatus(PackageManagerCore::Running);
    d->m_localPackageHub->setFileName(dir.filePath(QStringLiteral("components.xml")));
    d->m_componentsInRun = {component};
    bool thrown = false;
    try {
        d->installComponent(component, 1.0);
    } catch (const Error &) {
        thrown = true;
    }
    QCOMPARE(thrown, raised);
    QCOMPARE(int(core->status()), status);
    QCOMPARE(d->m_performedOperationsCurrentSession.count(), recorded ? 1 : 0);
    // The record gains the entry at once and goes to disk with the road's commit, not before.
    QCOMPARE(d->m_localPackageHub->packageNames().contains(QStringLiteral("demo")), !raised);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("components.xml"))));

    // A recorded step is undone by the rollback; one not recorded leaves its file behind.
    core->rollBackInstallation();
    QVERIFY(d->m_performedOperationsCurrentSession.isEmpty());
    QCOMPARE(QFileInfo::exists(traceFile), !recorded);
    // The record loses the entry of an undone component.
    QCOMPARE(d->m_localPackageHub->packageNames().contains(QStringLiteral("demo")), !recorded && !raised);
}

// The target goes only if it was made by this run and RemoveTargetDir is "true". A user's file in
// it keeps the directory, even though removal is asked for.
void tst_InstallRoad::rollbackKeepsUserFilesInTarget_data()
{
    QTest::addColumn<bool>("preExisting");
    QTest::addColumn<QString>("removeTargetDir");
    QTest::addColumn<bool>("targetLeft");

    QTest::newRow("fresh target, removed") << false << "true" << false;
    QTest::newRow("fresh target, RemoveTargetDir false") << false << "false" << true;
    QTest::newRow("user file in target") << true << "true" << true;
}

void tst_InstallRoad::rollbackKeepsUserFilesInTarget()
{
    QFETCH(bool, preExisting);
    QFETCH(QString, removeTargetDir);
    QFETCH(bool, targetLeft);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("parent/target"));
    const QString userFile = target + QLatin1String("/notes.txt");
    if (preExisting) {
        QVERIFY(QDir().mkpath(target));
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("mine") == 4);
    }
    auto core = makeInstaller(target);
    core->setValue(QStringLiteral("RemoveTargetDir"), removeTargetDir);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    // In the fresh rows neither "parent" nor "target" exists yet, and this call makes both. In the
    // last row it meets a directory that already holds notes.txt. It must come before the
    // operation, which writes into the target.
    d->prepareTargetDirectory(target);
    QVERIFY(QFileInfo(target).isDir());

    auto *operation = new RoadTestOperation(core.get());
    operation->setArguments({QStringLiteral("0"), target + QLatin1String("/installed.bin")});
    QVERIFY(PackageManagerCorePrivate::performOperationThreaded(operation));
    // The step was run directly and not by the installer, so the test enters it in the list that
    // the rollback works through.
    d->m_performedOperationsCurrentSession.append(operation);

    core->rollBackInstallation();
    QVERIFY(!QFileInfo::exists(target + QLatin1String("/installed.bin")));
    QCOMPARE(QFileInfo::exists(target), targetLeft);
    QCOMPARE(QFileInfo::exists(userFile), preExisting);
    // The parent made for the target is never taken back.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("parent"))).isDir());
}

void tst_InstallRoad::maintenanceToolDataFile()
{
    // A maintenance tool rewrites its data file from the old one's meta resources and the operations.
    QTemporaryDir dir;
    auto core = makeInstaller(dir.path());
    core->setUninstaller();
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    const QByteArray meta = InstallerFixture::compileMetaResource(
        {{QStringLiteral("installer-config/config.xml"), InstallerFixture::config()}},
        QStringLiteral(OMBRIX_RCC));
    QVERIFY(!meta.isEmpty());
    // Places an old data file where the core looks for it; its meta resources are what
    // writeMaintenanceTool carries over into the new one.
    QVERIFY(InstallerFixture::make(d->datFileName(), QString(), meta, UninstallerMarker, DataFileCookie));
    core->setValue(QStringLiteral("repositoryToken"), QStringLiteral("s3cr3t"));
    core->setValue(QStringLiteral("UserPassword"), QStringLiteral("hunter2"));

    auto *operation = new RoadTestOperation(core.get());
    operation->setArguments({QStringLiteral("0"), dir.filePath(QStringLiteral("x"))});
    operation->setValue(QStringLiteral("component"), QStringLiteral("demo"));
    d->m_performedOperationsCurrentSession.append(operation);
    // The sum is a new list, so it stays intact while the call changes both members. Afterwards
    // the one operation has moved from the current session to the old ones, which the next two
    // checks confirm.
    d->writeMaintenanceTool(d->m_performedOperationsOld + d->m_performedOperationsCurrentSession);

    QCOMPARE(d->m_performedOperationsOld.count(), 1);
    QVERIFY(d->m_performedOperationsCurrentSession.isEmpty());
    const QString dataFile = dir.filePath(QCoreApplication::applicationName() + QLatin1String(".dat"));
    QFile file(dataFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The name with ".new" must be gone once the data file is complete.
    QVERIFY(!QFileInfo::exists(dataFile + QLatin1String(".new")));
    QList<OperationBlob> operations;
    qint64 marker = 0;
    BinaryContent::readBinaryContent(&file, &operations, nullptr, &marker, DataFileCookie);
    QCOMPARE(marker, UninstallerMarker);
    QCOMPARE(operations.count(), 1);
    QCOMPARE(operations.first().name, QStringLiteral("RoadTest"));
    // The data file is read and not run, so its owner must have no execute permission on it.
    QCOMPARE(file.permissions() & QFile::ExeOwner, QFileDevice::Permissions());

    QDir target(dir.path());
    const QStringList inis = target.entryList({QStringLiteral("*.ini")});
    QVERIFY(!inis.isEmpty());
    QFile ini(target.filePath(inis.first()));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    // Searches the raw bytes of the settings file, so a secret is found under whichever key or
    // group it was written.
    QVERIFY(!settings.contains("s3cr3t"));
    QVERIFY(!settings.contains("hunter2"));
}

// A cancel while the archives unpack ends the road as canceled, without the error box, takes back
// what was unpacked and gives back the files the archives replaced, also the one of an archive whose
// backup moved it aside but whose extraction the cancel kept from starting. One archive unpacks at a
// time, the larger first: it waits for the test at a FIFO while the cancel comes.
void tst_InstallRoad::cancelDuringUnpack()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("source/bin/app")), "app"));
    // Random bytes hardly compress, so these 128 KiB keep the first archive larger than the one
    // with the small tool, and the order of unpacking depends on that. The fixed seed gives the
    // same data on each run.
    QByteArray noise(128 * 1024, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QVERIFY(writeFile(dir.filePath(QStringLiteral("source/share/noise")), noise));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("tools/bin/tool")), "tool"));
    QVERIFY(!payloadArchive(dir.filePath(QStringLiteral("source")),
                            dir.filePath(QStringLiteral("1.0data.tar.gz")), QStringLiteral("demo"))
                 .isEmpty());
    QVERIFY(!payloadArchive(dir.filePath(QStringLiteral("tools")),
                            dir.filePath(QStringLiteral("1.0tools.tar.gz")), QStringLiteral("demo"))
                 .isEmpty());
    const QString target = dir.filePath(QStringLiteral("target"));
    // Both files lie at the same relative paths as files in the archives, bin/app in the first and
    // bin/tool in the second, so each archive has something to replace.
    QVERIFY(writeFile(target + QLatin1String("/bin/app"), "mine"));
    QVERIFY(writeFile(target + QLatin1String("/bin/tool"), "my tool"));
    auto core = makeInstaller(target);
    core->disableWriteMaintenanceTool();
    Component *component = addComponent(core.get(), QStringLiteral("demo"));
    const QString traceFile = dir.filePath(QStringLiteral("installed"));
    component->addOperation(QStringLiteral("RoadTest"), {QStringLiteral("0"), traceFile});
    select(core.get(), component);
    // The limit belongs to the process and not to this core. The guard puts the old value back
    // even when a check below returns early, so later tests are not slowed to one archive at a
    // time.
    const int concurrent = PackageManagerCore::maxConcurrentOperations();
    PackageManagerCore::setMaxConcurrentOperations(1);
    const auto restore
        = qScopeGuard([concurrent] { PackageManagerCore::setMaxConcurrentOperations(concurrent); });

    PackageManagerCore *const installer = core.get();
    // Declared after the core and therefore destroyed before it, so the callback's plain pointer
    // stays valid for as long as the canceller lives. It must be armed before runInstaller starts,
    // or the cancel could miss the unpacking.
    InterruptionCanceller canceller(dir.filePath(QStringLiteral("unpacking")), "extracted", installer,
                                    [installer] { installer->interrupt(); });
    QVERIFY(canceller.arm());

    BoxLog boxes;
    const bool installed = PackageManagerCorePrivate::get(core.get())->runInstaller();
    // Called ahead of the checks, because the first one that fails leaves the function. If the
    // archive was never reached, the cancel proves nothing, and the core's error is printed
    // instead.
    const bool reached = canceller.finish();
    QVERIFY2(reached, qPrintable(core->error()));
    QVERIFY(!installed);
    QCOMPARE(core->status(), PackageManagerCore::Canceled);
    // The list compares whole identifiers, so "installationErrorWithCancel" would not count as a
    // match here.
    QVERIFY2(!boxes.boxes().contains(QStringLiteral("installationError")),
             qPrintable(boxes.boxes().join(' ')));
    // The component's own step comes after the unpacking and must not have started.
    QVERIFY(!QFileInfo::exists(traceFile));
    QCOMPARE(readAll(target + QLatin1String("/bin/app")), QByteArray("mine"));
    QCOMPARE(readAll(target + QLatin1String("/bin/tool")), QByteArray("my tool"));
    // The "share" directory from the first archive must be gone. Hidden entries are listed too, so
    // a backup left under a dotted name would show up.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {QStringLiteral("bin")});
    QCOMPARE(QDir(target + QLatin1String("/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("app"), QStringLiteral("tool")}));
}

void tst_InstallRoad::failedInstallationRestoresReplacedFile_data()
{
    QTest::addColumn<bool>("writeMaintenanceTool");
    QTest::addColumn<int>("status");

    // A step fails and the answer is Cancel: the run failed, whoever answered.
    QTest::newRow("failing step") << false << int(PackageManagerCore::Failure);
    // This test program carries no payload to make a maintenance tool from.
    QTest::newRow("maintenance tool not written") << true << int(PackageManagerCore::Failure);
}

// A file that was in the target before and that the archive replaced is back after the rollback;
// nothing the road wrote stays.
void tst_InstallRoad::failedInstallationRestoresReplacedFile()
{
    QFETCH(bool, writeMaintenanceTool);
    QFETCH(int, status);

    // A payload name is registered for the whole process: one component name per row.
    const QString name = QStringLiteral("notes%1").arg(writeMaintenanceTool);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("source/notes.txt")), "from the archive"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("source/new.txt")), "new"));
    const QString archive = payloadArchive(dir.filePath(QStringLiteral("source")),
                                           dir.filePath(QStringLiteral("1.0notes.tar.gz")), name);
    QVERIFY(!archive.isEmpty());
    const QString target = dir.filePath(QStringLiteral("target"));
    QVERIFY(QDir().mkpath(target));
    QVERIFY(writeFile(target + QLatin1String("/notes.txt"), "mine"));

    auto core = makeInstaller(target);
    // The call takes the opposite of the row's flag: true in the first row switches the writing
    // off, so only the step can fail there.
    core->disableWriteMaintenanceTool(!writeMaintenanceTool);
    core->setMessageBoxAutomaticAnswer(QStringLiteral("installationErrorWithCancel"), QMessageBox::Cancel);
    core->setMessageBoxAutomaticAnswer(QStringLiteral("WriteError"), QMessageBox::Ok);
    Component *component = addComponent(core.get(), name);
    // Code 128 makes the step itself fail. Code 0 lets it succeed, so the second row gets as far
    // as the maintenance tool with step.txt already written.
    component->addOperation(QStringLiteral("RoadTest"),
                            {writeMaintenanceTool ? QStringLiteral("0") : QStringLiteral("128"),
                             target + QLatin1String("/step.txt")});
    select(core.get(), component);

    QVERIFY(!PackageManagerCorePrivate::get(core.get())->runInstaller());
    // A full run ends in Failure after Cancel, whereas installComponent called alone leaves
    // Canceled, as failedOperationRecording shows.
    QCOMPARE(int(core->status()), status);
    QCOMPARE(readAll(target + QLatin1String("/notes.txt")), QByteArray("mine"));
    // new.txt from the archive, step.txt from the step and any hidden backup must be gone, which
    // leaves the user's file alone.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList {QStringLiteral("notes.txt")});
}

// Three paths become four operations. "kept" is not forced, so its subdirectory gets an entry of
// its own: two Mkdir. "wiped" is forced and needs one Mkdir without its content, and the path that
// does not exist as a directory becomes a Copy.
void tst_InstallRoad::pathOperations()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("kept/sub"))));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("wiped/sub"))));
    auto core = makeInstaller(dir.path());
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->registerPathsForUninstallation({{dir.filePath(QStringLiteral("kept")), false},
                                       {dir.filePath(QStringLiteral("wiped")), true},
                                       {dir.filePath(QStringLiteral("missing.txt")), false}},
                                      QStringLiteral("demo"));
    // A reference to the core's own list, so the checks see the operations themselves in the order
    // of registration.
    const QList<Operation *> &operations = d->m_performedOperationsCurrentSession;
    QCOMPARE(operations.count(), 4);
    QCOMPARE(operations.at(0)->name(), QStringLiteral("Mkdir"));
    QCOMPARE(operations.at(0)->value(QStringLiteral("forceremoval")).toString(), QStringLiteral("false"));
    QCOMPARE(operations.at(1)->value(QStringLiteral("createddir")).toString(),
             dir.filePath(QStringLiteral("kept/sub")));
    QCOMPARE(operations.at(2)->value(QStringLiteral("forceremoval")).toString(), QStringLiteral("true"));
    QCOMPARE(operations.at(3)->name(), QStringLiteral("Copy"));
    for (Operation *operation : operations)
        QCOMPARE(operation->value(QStringLiteral("component")).toString(), QStringLiteral("demo"));

    // An unknown name gives null instead of an operation.
    QCOMPARE(d->createOwnedOperation(QStringLiteral("NoSuchOperation")), nullptr);
    // An operation in the performed list is not among the owned ones, so there is nothing to hand
    // out.
    QCOMPARE(d->takeOwnedOperation(operations.first()), nullptr);
}

// Creates a QCoreApplication without a user interface, which is why the tests answer message boxes
// in advance.
QTEST_GUILESS_MAIN(tst_InstallRoad)
#include "tst_installroad.moc"
