#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "errors.h"
#include "loggingutils.h"
#include "messageboxhandler.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "verbosewriteradminoutput.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/fsuid.h>
#include <sys/stat.h>

using namespace Ombrix;

namespace {

constexpr uid_t NobodyId = 65534;

// The privileged helper's stand-in: while active it lends the administrator's file rights to the
// files it opens, as the helper does for a process that has only a normal user's rights. Counts
// how often it is switched on and off.
class LendingRights : public InProcessAdminRights
{
public:
    // Starts as a user who has no rights yet but would be granted them; useLendingRights() can
    // take the second part back.
    LendingRights()
    {
        setHasAdminRights(false);
        setCanElevate(true);
    }

    // Counts calls, not changes of state: switching on twice adds two activations, and a refused
    // attempt counts as well because the counter moves before the base class decides.
    void setActive(bool active) override
    {
        ++(active ? activations : deactivations);
        InProcessAdminRights::setActive(active);
    }

    std::unique_ptr<QIODevice> openFile(const QString &fileName, QIODevice::OpenMode mode) override
    {
        if (!isActive())
            return InProcessAdminRights::openFile(fileName, mode);
        // setfsuid() returns the id it replaces, so the caller gets back whatever it had: under
        // the guard 65534 becomes 0 for the open and then 65534 again. Permissions are checked
        // when a file is opened, so the returned device can still be written after the switch
        // back.
        const int previous = setfsuid(0);
        std::unique_ptr<QIODevice> file = InProcessAdminRights::openFile(fileName, mode);
        setfsuid(previous);
        return file;
    }

    int activations = 0;
    int deactivations = 0;
};

// The provider takes ownership; the returned pointer is only for reading counters and state, and
// must not be used once another instance is set, as cleanup() does.
LendingRights *useLendingRights(bool canElevate = true)
{
    auto rights = std::make_unique<LendingRights>();
    rights->setCanElevate(canElevate);
    LendingRights *raw = rights.get();
    AdminRightsProvider::setInstance(std::move(rights));
    return raw;
}

// This thread's file accesses get a normal user's rights until the guard ends; the rest of the
// process keeps the administrator's.
auto fileRightsOfNobody()
{
    // setfsuid() reports no error, so without root this call would quietly change nothing. The
    // guard goes back to 0 rather than to the earlier id, so an inner guard would end an outer
    // one's effect too.
    setfsuid(NobodyId);
    return qScopeGuard([] { setfsuid(0); });
}

// A target directory that only the administrator can write, below a path everybody can enter.
QString protectedTarget(const QTemporaryDir &dir)
{
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    // Made with the caller's filesystem id, so this has to run before fileRightsOfNobody();
    // otherwise nobody would own the directory and could write there without help.
    const QString target = dir.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    return target;
}

// The core's own end-of-run log goes to targetDir; a directory that does not exist takes none.
std::unique_ptr<PackageManagerCore> makeCore(const QString &targetDir, bool commandLine = false)
{
    // Tests that bring their own VerboseWriter pass a missing directory, so that destroying their
    // core leaves the process-wide log buffer unwritten for the last test.
    return std::make_unique<PackageManagerCore>(
        InstallerMarker, QList<OperationBlob>(), QString(), QStringLiteral("socket"), QStringLiteral("key"),
        Protocol::Mode::Production, QHash<QString, QString> {{QStringLiteral("TargetDir"), targetDir}},
        commandLine);
}

// Runs a road on the core whose body does no work, and fails when asked to.
bool runEmptyRoad(PackageManagerCore *core, bool fail)
{
    PackageManagerCorePrivate::Road road {&PackageManagerCorePrivate::installationStarted,
                                          &PackageManagerCorePrivate::installationFinished, "done",
                                          "aborted"};
    // The error thrown by the body does not reach the caller: runRoad() turns it into a false
    // result. A road that succeeds counts as a change to the installation even though its body is
    // empty.
    return PackageManagerCorePrivate::get(core)->runRoad(road, [fail] {
        if (fail)
            throw Error(QStringLiteral("failed before any work"));
    });
}

// A missing or unreadable file gives empty bytes, which fail the checks on the log's text. The
// file is opened with the calling thread's current rights, so under the guard the log must be
// readable by nobody.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_VerboseWriterAdminOutput : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void writesWithGainedRights();
    void keepsActiveHelperActive();
    void refusedElevationWritesNothing_data();
    void refusedElevationWritesNothing();
    void neverWritesThroughLink();
    void coreAsksNoRightsAtTheEndWithoutChange_data();
    void coreAsksNoRightsAtTheEndWithoutChange();
    // Qt Test runs the slots in the order of their declaration, so the one test that uses up the
    // process-wide buffer stays last.
    void coreFallsBackToHelperAtTheEnd();
};

void tst_VerboseWriterAdminOutput::cleanup()
{
    setfsuid(0);
    AdminRightsProvider::setInstance(nullptr);
}

void tst_VerboseWriterAdminOutput::writesWithGainedRights()
{
    QTemporaryDir dir;
    const QString log = protectedTarget(dir) + QStringLiteral("/InstallationLog.txt");
    LendingRights *rights = useLendingRights();
    const auto core = makeCore(dir.filePath(QStringLiteral("absent")));
    VerboseWriter writer;
    writer.setFileName(log);
    writer.appendLine(QStringLiteral("the run's line"));

    const auto asNobody = fileRightsOfNobody();
    PlainVerboseWriterOutput plain;
    // Shows that the directory really refuses the thread, and that a failed flush keeps the lines:
    // the next flush, with the same writer, still has the whole block.
    QVERIFY(!writer.flush(&plain));
    VerboseWriterAdminOutput admin(core.get());
    QVERIFY(writer.flush(&admin));

    const QByteArray written = readAll(log);
    QVERIFY2(written.startsWith("************************************* Invoked: "), written.constData());
    QVERIFY(written.endsWith("\nthe run's line\n"));
    // The output switched the helper on for itself, so it also has to switch it off.
    QCOMPARE(rights->activations, 1);
    QCOMPARE(rights->deactivations, 1);
    QVERIFY(!rights->isActive());
}

void tst_VerboseWriterAdminOutput::keepsActiveHelperActive()
{
    QTemporaryDir dir;
    const QString log = protectedTarget(dir) + QStringLiteral("/InstallationLog.txt");
    LendingRights *rights = useLendingRights();
    rights->setActive(true);
    // The call above was itself counted; from zero, any later activation can only come from the
    // output.
    rights->activations = 0;
    const auto core = makeCore(dir.filePath(QStringLiteral("absent")));
    VerboseWriter writer;
    writer.setFileName(log);
    writer.appendLine(QStringLiteral("line"));

    const auto asNobody = fileRightsOfNobody();
    VerboseWriterAdminOutput admin(core.get());
    QVERIFY(writer.flush(&admin));

    QVERIFY(readAll(log).endsWith("\nline\n"));
    QCOMPARE(rights->activations, 0);
    QCOMPARE(rights->deactivations, 0);
    QVERIFY(rights->isActive());
}

void tst_VerboseWriterAdminOutput::refusedElevationWritesNothing_data()
{
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("canElevate");
    QTest::addColumn<QString>("message");
    // Here the helper would agree, so the refusal can come only from the command line mode; in the
    // other row it comes from the helper.
    QTest::newRow("headless run") << true << true
                                  << QStringLiteral(
                                         "Cannot elevate access rights while running from command line. "
                                         "Please restart the application as administrator.");
    QTest::newRow("no helper") << false << false << QStringLiteral("Error while elevating access rights.");
}

void tst_VerboseWriterAdminOutput::refusedElevationWritesNothing()
{
    QFETCH(bool, commandLine);
    QFETCH(bool, canElevate);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString log = protectedTarget(dir) + QStringLiteral("/InstallationLog.txt");
    useLendingRights(canElevate);
    const auto core = makeCore(dir.filePath(QStringLiteral("absent")), commandLine);
    VerboseWriter writer;
    writer.setFileName(log);
    writer.appendLine(QStringLiteral("kept"));

    {
        // The inner block ends the lowered rights before the second attempt, which then succeeds
        // as root without a helper.
        const auto asNobody = fileRightsOfNobody();
        VerboseWriterAdminOutput admin(core.get());
        try {
            writer.flush(&admin);
            // A refusal has to arrive as an exception; a plain false from flush() would end up
            // here too.
            QFAIL("rights were gained");
        } catch (const Error &error) {
            QCOMPARE(error.messageText(), message);
        }
    }
    QVERIFY(!QFile::exists(log));

    // The block stays whole for another attempt.
    PlainVerboseWriterOutput plain;
    QVERIFY(writer.flush(&plain));
    QVERIFY(readAll(log).endsWith("\nkept\n"));
}

void tst_VerboseWriterAdminOutput::neverWritesThroughLink()
{
    QTemporaryDir dir;
    const QString target = protectedTarget(dir);
    const QString victim = dir.filePath(QStringLiteral("victim"));
    QFile victimFile(victim);
    QVERIFY(victimFile.open(QIODevice::WriteOnly));
    victimFile.write("untouched\n");
    victimFile.close();
    const QString log = target + QStringLiteral("/InstallationLog.txt");
    QVERIFY(QFile::link(victim, log));
    LendingRights *rights = useLendingRights();
    // With root's rights and an active helper, permissions cannot be what stops the write, which
    // leaves the link as the reason.
    rights->setActive(true);
    const auto core = makeCore(dir.filePath(QStringLiteral("absent")));
    VerboseWriter writer;
    writer.setFileName(log);
    writer.appendLine(QStringLiteral("line"));

    VerboseWriterAdminOutput admin(core.get());
    QVERIFY(!writer.flush(&admin));
    QCOMPARE(readAll(victim), QByteArray("untouched\n"));
}

void tst_VerboseWriterAdminOutput::coreAsksNoRightsAtTheEndWithoutChange_data()
{
    QTest::addColumn<QString>("run");
    QTest::newRow("nothing done") << QStringLiteral("none");
    QTest::newRow("road failed before any work") << QStringLiteral("failed road");
    QTest::newRow("rights refused during the run") << QStringLiteral("refused");
}

// The end of a run that changed nothing, or whose rights were refused already, asks for no rights
// to write its log: where the user cannot write, there is none.
void tst_VerboseWriterAdminOutput::coreAsksNoRightsAtTheEndWithoutChange()
{
    QFETCH(QString, run);
    QTemporaryDir dir;
    const QString target = protectedTarget(dir);
    LendingRights *rights = useLendingRights(run != QLatin1String("refused"));
    // The program runs without a GUI application, so nobody could answer a real message box.
    MessageBoxHandler::instance()->setAutomaticAnswer(QStringLiteral("installationError"), QMessageBox::Ok);
    auto core = makeCore(target);
    int asked = 0;
    if (run == QLatin1String("failed road")) {
        QVERIFY(!runEmptyRoad(core.get(), true));
    } else if (run == QLatin1String("refused")) {
        // The successful road comes first so that there is a change to log; the earlier refusal is
        // then the only reason left not to ask again.
        QVERIFY(runEmptyRoad(core.get(), false));
        QVERIFY_EXCEPTION_THROWN(core->gainAdminRights(), Error);
        // The refused attempt was counted, so the count must stay at 1 through the core's
        // destruction; in the other rows it stays at 0.
        asked = 1;
    }
    QCOMPARE(rights->activations, asked);

    {
        const auto asNobody = fileRightsOfNobody();
        // The core writes its log while it is destroyed, so this must happen inside the guard.
        core.reset();
    }
    QCOMPARE(rights->activations, asked);
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/InstallationLog.txt")));
}

// Only one test may let the process-wide log buffer write: a written buffer takes no more lines.
void tst_VerboseWriterAdminOutput::coreFallsBackToHelperAtTheEnd()
{
    QTemporaryDir dir;
    const QString target = protectedTarget(dir);
    LendingRights *rights = useLendingRights();
    auto core = makeCore(target);
    // A run that changed the installation.
    QVERIFY(runEmptyRoad(core.get(), false));
    // Has to be added before the core goes, since its destruction writes the buffer.
    VerboseWriter::instance()->appendLine(QStringLiteral("end of the run"));

    {
        const auto asNobody = fileRightsOfNobody();
        core.reset();
    }

    const QByteArray written = readAll(target + QStringLiteral("/InstallationLog.txt"));
    QVERIFY2(written.startsWith("************************************* Invoked: "), written.constData());
    // Searched for anywhere in the text, because the buffer is shared by the process and other
    // lines may follow this one.
    QVERIFY(written.contains("\nend of the run\n"));
    QCOMPARE(rights->activations, 1);
    QVERIFY(!rights->isActive());
}

QTEST_GUILESS_MAIN(tst_VerboseWriterAdminOutput)

#include "tst_verbosewriteradminoutput.moc"
