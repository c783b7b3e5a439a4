/*
 * Takes one installation through a root install and then maintenance started by an unprivileged
 * user, once per data row. initTestCase() prepares the control script, the installer and two
 * repositories that the rows share; maintain() gives each row its own directories through
 * prepareRow(), installs there and takes a snapshot as the reference for the failure rows.
 * runTool() and addComponentKillingHelper() start the tool with the same command prefix and
 * environment and reduce its end to an exit code and its output. In the granted row the steps
 * build on each other, so their order matters: add, update, remove, uninstall.
 */
#include "exampleproduct.h"
#include "httpserver.h"
#include "privilegedroad.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The example product installed by root into a directory only root may write, then maintained by
// nobody's graphical maintenance tool (offscreen, driven by a control script) that gains the rights
// through its privileged helper and a real pkexec: a component added from a served repository, an
// update, a component removed and the uninstallation, every file root-owned throughout. With pkexec
// refusing, and with the helper killed during an extraction, the installation stays as it was.
class tst_PrivilegedMaintenance : public QObject
{
    Q_OBJECT

public:
    enum class Fault { None, Refused, HelperKilled };
    // Makes the enum known to the meta-type system, which the test data column of this type needs.
    Q_ENUM(Fault)

private slots:
    void initTestCase();
    void maintain_data();
    void maintain();

private:
    // The paths of one data row, filled by prepareRow() and only read afterwards.
    struct Row
    {
        QString directory; // the row's own: the root-owned parent, homes, temporary files
        QString target;
        QString tool;
        QString temp; // the tool's TMPDIR
    };
    bool prepareRow(Row *row) const;
    static QStringList toolCommand(bool refused, const QStringList &arguments);
    QProcessEnvironment toolEnvironment(const Row &row) const;
    ExampleProduct::Result runTool(const Row &row, const QStringList &arguments, bool refused = false) const;
    // Returns nothing because QVERIFY leaves a function with a plain return; the outcome comes
    // through result, which stays untouched when a check fails on the way.
    void addComponentKillingHelper(const Row &row, const QString &repository, ExampleProduct::Result *result);
    static QStringList notOwnedByRoot(const QString &directory);
    QString componentVersion(const QString &target, const QString &name) const;

    ExampleProduct m_product;
    QString m_installer;
    QString m_script;
    QString m_repository10;
    QString m_repository11;
};

namespace {

// True once the process has ended, even if its parent has not collected it yet: such a process
// keeps its /proc entry, with the state Z.
bool isHelperGone(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = status.readAll();
    // The state follows the program name, which stands in parentheses and may itself hold spaces
    // or a parenthesis, so the last one counts. In "42 (a) b) Z 1" it is at index 8 and the state
    // at 10. An empty read gives -1 and so false, and the caller polls again.
    const int end = line.lastIndexOf(')');
    return end > 0 && line.mid(end + 2, 1) == "Z";
}

// The root processes of program that serve as its privileged helper.
QList<qint64> helpersOf(const QString &program)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        struct stat status
        {
        };
        // A process may end between the listing and this point; it is then skipped. The owner of
        // the /proc file tells whose process it is, which leaves out the wizard, as that runs
        // under id 65534.
        if (!cmdline.open(QIODevice::ReadOnly)
            || ::stat(QFile::encodeName(cmdline.fileName()).constData(), &status) != 0 || status.st_uid != 0)
            continue;
        const QByteArray arguments = cmdline.readAll();
        // The arguments in cmdline are separated by null bytes. Comparing with the terminator
        // included matches the whole first argument, so neither a longer path with the same
        // beginning nor a wrapper that merely carries the program's path as a later argument is
        // taken for the helper.
        if (arguments.startsWith(QFile::encodeName(program) + '\0') && arguments.contains("--start-server"))
            found.append(pid);
    }
    return found;
}

} // namespace

// Needs a running data row, as the directory is named after its tag: "pkexec refuses" becomes
// "pkexec-refuses". False when a directory cannot be made or given its mode.
bool tst_PrivilegedMaintenance::prepareRow(Row *row) const
{
    row->directory = m_product.path(
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    const QString root = row->directory + QLatin1String("/root");
    row->target = root + QLatin1String("/ExampleNotes");
    row->tool = row->target + QLatin1String("/ExampleNotesMaintenance");
    row->temp = row->directory + QLatin1String("/tmp");
    if (!QDir().mkpath(root) || !QDir().mkpath(row->temp) || !QDir().mkpath(row->directory + "/roothome"))
        return false;
    // The modes are set explicitly because the umask applies to what mkpath() creates. With 0755
    // the user can enter the installation's parent but not write to it; with 01777 both root and
    // the user can create temporary files, and the sticky bit keeps the user from removing root's.
    return ::chmod(QFile::encodeName(root).constData(), 0755) == 0
        && ::chmod(QFile::encodeName(row->temp).constData(), 01777) == 0;
}

// Builds a chain in which each program starts the rest of the line: the polkit wrapper, timeout,
// setpriv, and last the given arguments, whose first word is therefore the program to run.
QStringList tst_PrivilegedMaintenance::toolCommand(bool refused, const QStringList &arguments)
{
    QStringList command {QStringLiteral(OMBRIX_WITH_POLKIT)};
    if (refused)
        command << QStringLiteral("--deny");
    // A wizard that waits for a user has gone wrong: it is stopped well before the test's own time.
    command << QStringLiteral("nobody") << QStringLiteral("timeout") << QStringLiteral("-s")
            << QStringLiteral("KILL") << QStringLiteral("180") << QStringLiteral("setpriv")
            << QStringLiteral("--reuid=65534") << QStringLiteral("--regid=65534")
            << QStringLiteral("--clear-groups");
    return command << arguments;
}

// The home directory is the product's and the same for each row, while temporary and runtime files
// go to the row's own directory.
QProcessEnvironment tst_PrivilegedMaintenance::toolEnvironment(const Row &row) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = m_product.home();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QLatin1String("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), row.temp);
    env.insert(QStringLiteral("TMPDIR"), row.temp);
    return env;
}

// Returns the tool's own exit code, or -1 when the wait failed and -2 when the process crashed, so
// that neither can pass for the 0 or 1 the rows expect.
ExampleProduct::Result tst_PrivilegedMaintenance::runTool(const Row &row, const QStringList &arguments,
                                                          bool refused) const
{
    QProcess process;
    process.setProcessEnvironment(toolEnvironment(row));
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command = toolCommand(
        refused,
        QStringList {row.tool, QStringLiteral("--script"), m_script, QStringLiteral("--verbose")}
            + arguments);
    // takeFirst() shortens the list that start() receives by reference, so only the arguments are
    // left in it by the time of the call.
    process.start(command.takeFirst(), command);
    // The 240 seconds exceed the 180 given to timeout in toolCommand(), so a hanging wizard is
    // normally killed there first and its output still arrives as an ordinary result. A program
    // that cannot be started also ends up here.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("<timeout> ") + QString::fromLocal8Bit(process.readAll())};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
            QString::fromLocal8Bit(process.readAll())};
}

// Adds the documentation while the tool is held just before it hands the helper the first block
// of the archive being extracted: then the helper is killed and the tool goes on.
void tst_PrivilegedMaintenance::addComponentKillingHelper(const Row &row, const QString &repository,
                                                          ExampleProduct::Result *result)
{
    const QByteArray fifo = QFile::encodeName(row.directory + QLatin1String("/pause"));
    // mkfifo() is subject to the umask, hence the chmod(): the tool runs as another user and must
    // be able to open the FIFO both ways.
    QVERIFY(::mkfifo(fifo.constData(), 0666) == 0 && ::chmod(fifo.constData(), 0666) == 0);
    // Opened without blocking, since a plain open for reading would wait for a writer and the tool
    // is not started yet.
    const int paused = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(paused >= 0);
    const auto closePaused = qScopeGuard([paused] { ::close(paused); });

    QProcess process;
    process.setProcessEnvironment(toolEnvironment(row));
    process.setProcessChannelMode(QProcess::MergedChannels);
    // env stands behind setpriv in the chain, so the preloaded library and the pause settings do
    // not reach the wrapper, timeout or setpriv. The ASAN option turns off the check that the
    // sanitizer's runtime is loaded first, which a preloaded library would fail in a sanitizer
    // build.
    QStringList command = toolCommand(
        false,
        {QStringLiteral("env"), QStringLiteral("LD_PRELOAD=" OMBRIX_PAUSEPOINT_LIBRARY),
         QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0"),
         QStringLiteral("OMBRIX_PAUSE_AT=AbstractArchive::addDataBlock"),
         QStringLiteral("OMBRIX_PAUSE_FIFO=") + QFile::decodeName(fifo), row.tool, QStringLiteral("--script"),
         m_script, QStringLiteral("--verbose"), QStringLiteral("GuiSelect=com.example.doc"),
         QStringLiteral("--set-temp-repository"), repository});
    process.start(command.takeFirst(), command);

    QByteArray said;
    // Polled repeatedly: read() gives 0 while no writer is there and -1 while one has sent
    // nothing, and both leave the text as it is. The text is collected because it may arrive in
    // pieces.
    const auto hasPaused = [&said, paused] {
        char buffer[64];
        const ssize_t got = ::read(paused, buffer, sizeof(buffer));
        if (got > 0)
            said.append(buffer, int(got));
        return said.contains("paused");
    };
    // An ended process also stops the wait, so that an early failure does not cost the full time;
    // whether the pause was reached is therefore checked separately below, after the output has
    // been printed.
    QTRY_VERIFY_WITH_TIMEOUT(hasPaused() || process.state() == QProcess::NotRunning, 200000);
    if (!said.contains("paused"))
        qWarning().noquote() << process.state() << process.readAll();
    QVERIFY(said.contains("paused"));

    const QList<qint64> helpers = helpersOf(row.tool);
    QVERIFY2(!helpers.isEmpty(), "no helper runs");
    for (const qint64 pid : helpers)
        QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    // kill() only sends the signal. The tool must stay held until the helper has really ended, or
    // the helper could still serve the block and the extraction would succeed.
    for (const qint64 pid : helpers)
        QTRY_VERIFY(isHelperGone(pid));

    // Lets the tool go on: it waits for a writer to come and go.
    const int resume = ::open(fifo.constData(), O_WRONLY | O_CLOEXEC);
    // The open does not block, because the read end held in paused already counts as a reader.
    QVERIFY(resume >= 0);
    ::close(resume);
    QVERIFY(process.waitForFinished(240000));
    *result = {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
               QString::fromLocal8Bit(process.readAll())};
}

// Lists the paths whose snapshot value does not begin with the owner id 0. An empty snapshot gives
// an empty list too, so the callers check separately that the expected files exist.
QStringList tst_PrivilegedMaintenance::notOwnedByRoot(const QString &directory)
{
    QStringList found;
    const QMap<QString, QString> nodes = ExampleProduct::snapshot(directory);
    for (auto it = nodes.cbegin(); it != nodes.cend(); ++it) {
        if (!it.value().startsWith(QLatin1String("0 ")))
            found.append(it.key());
    }
    return found;
}

// Takes the first Version after the component's Name in the record, across line breaks, and so
// relies on Version following Name within an entry. The name is escaped so that its dots match
// only dots. Without a match the result is an empty string, which fails the caller's comparison.
QString tst_PrivilegedMaintenance::componentVersion(const QString &target, const QString &name) const
{
    const QString record = QString::fromUtf8(readAll(target + QLatin1String("/components.xml")));
    const QRegularExpression pattern(
        QStringLiteral("<Name>%1</Name>.*?<Version>([^<]*)</Version>").arg(QRegularExpression::escape(name)),
        QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(record).captured(1);
}

void tst_PrivilegedMaintenance::initTestCase()
{
    OMBRIX_REQUIRE(PrivilegedRoad::missingPkexec(QStringLiteral(OMBRIX_WITH_POLKIT)));
    // Root installs, and the helper writes as root: both into the system's data directory.
    const QString isolated = privateSystemDataDirectory();
    // The text returned is an error message, and an empty one means success; the two build calls
    // below follow the same convention.
    QVERIFY2(isolated.isEmpty(), qPrintable(isolated));
    QVERIFY(m_product.prepare());
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    m_script = m_product.path(QStringLiteral("guirun.qs"));
    QVERIFY(QFile::copy(QFINDTESTDATA("data/guirun.qs"), m_script));
    // The digits are Qt's flags for owner, user, group and others: 0x6444 lets the owner read and
    // write and everyone else read, as the tool's user must be able to load the script.
    QVERIFY(QFile::setPermissions(m_script, QFileDevice::Permissions(0x6444)));

    // The build calls are not told this path or the two repository paths, so the names given here
    // must agree with what those calls create.
    m_installer = m_product.path(QStringLiteral("ExampleNotesInstaller"));
    const QString built = m_product.buildInstaller(examples, QStringLiteral(OMBRIX_BASE_BINARY));
    QVERIFY2(built.isEmpty(), qPrintable(built));
    m_repository10 = m_product.path(QStringLiteral("repository-1.0"));
    m_repository11 = m_product.path(QStringLiteral("repository-1.1"));
    const QString failure = m_product.buildUpdateRepositories(examples);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void tst_PrivilegedMaintenance::maintain_data()
{
    QTest::addColumn<Fault>("fault");
    // prepareRow() turns the tags into directory names, so they must stay distinct and free of
    // slashes.
    QTest::newRow("granted") << Fault::None;
    QTest::newRow("pkexec refuses") << Fault::Refused;
    QTest::newRow("helper killed during the extraction") << Fault::HelperKilled;
}

void tst_PrivilegedMaintenance::maintain()
{
    QFETCH(Fault, fault);
    Row row;
    QVERIFY(prepareRow(&row));

    // Root installs; the desktop entry goes to the system's data directory (this test's own).
    ExampleProduct::Result result = ExampleProduct::runIn(
        row.directory + QLatin1String("/roothome"), m_installer,
        {QStringLiteral("install"), QStringLiteral("--root"), row.target, QStringLiteral("--accept-licenses"),
         QStringLiteral("--confirm-command"), QStringLiteral("--default-answer")},
        QStringList(), false);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(QFileInfo(row.tool).isExecutable());
    QCOMPARE(notOwnedByRoot(row.target), QStringList());
    // The reference for both failure rows, taken before the tool runs for the first time.
    const QMap<QString, QString> installed = ExampleProduct::snapshot(row.target);

    HttpServer server10(m_repository10);
    QVERIFY(server10.isRunning());
    const QStringList addDocumentation {QStringLiteral("GuiSelect=com.example.doc"),
                                        QStringLiteral("--set-temp-repository"), server10.url()};
    if (fault == Fault::Refused) {
        result = runTool(row, addDocumentation, true);
        QVERIFY2(result.exitCode == 1, qPrintable(result.output));
        QVERIFY2(result.output.contains(QLatin1String("AuthorizationError : Cannot get authorization.")),
                 qPrintable(result.output));
        // Nothing is exempt here, not even the log or the lock file: a refused run must not have
        // touched the installation at all.
        QCOMPARE(ExampleProduct::snapshot(row.target), installed);
        return;
    }
    if (fault == Fault::HelperKilled) {
        addComponentKillingHelper(row, server10.url(), &result);
        // A failed check inside the helper function returns only from that function, so the row
        // has to stop here itself; result would still hold the installation's outcome.
        if (QTest::currentTestFailed())
            return;
        // The broken exchange ends the extraction with its error; the script cancels, the road rolls
        // back, and the run failed.
        QVERIFY2(result.exitCode == 1, qPrintable(result.output.right(4000)));
        QVERIFY2(result.output.contains(
                     QLatin1String("Cannot read all data after sending command: AbstractArchive::")),
                 qPrintable(result.output.right(4000)));
        // The extraction was noted in the road's journal before the helper wrote anything; with the
        // helper gone the user cannot remove the journal, so it stays for a start with the rights.
        const QString journal = QStringLiteral("/ExampleNotesMaintenance.road");
        QMap<QString, QString> afterRollback = ExampleProduct::snapshot(row.target);
        // Checks that the journal is there and takes it out of the map in one step, so that the
        // rest can be compared with the state before.
        QVERIFY(afterRollback.remove(journal) == 1);
        QCOMPARE(afterRollback, installed);
        // A start without the rights leaves it alone and says so; root's start settles it.
        const QString home = row.directory + QLatin1String("/roothome");
        result = ExampleProduct::runIn(row.temp, row.tool, {QStringLiteral("list")});
        QVERIFY2(result.exitCode == 1, qPrintable(result.output));
        QVERIFY2(result.output.contains(QLatin1String("with administrator rights was interrupted")),
                 qPrintable(result.output));
        result = ExampleProduct::runIn(home, row.tool, {QStringLiteral("list")}, QStringList(), false);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Every start of root's takes the lock and writes to the log.
        QMap<QString, QString> settled = ExampleProduct::snapshot(row.target);
        QMap<QString, QString> expected = installed;
        for (const QString &rewritten :
             {QStringLiteral("/ExampleNotesMaintenance.lock"), QStringLiteral("/InstallationLog.txt")}) {
            settled.remove(rewritten);
            expected.remove(rewritten);
        }
        // The journal is not among the names taken out, and the reference does not contain it, so
        // equality also shows that this start removed it.
        QCOMPARE(settled, expected);
        return;
    }

    result = runTool(row, addDocumentation);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(QFileInfo(row.target + QLatin1String("/doc/guide.txt")).isFile());
    QCOMPARE(notOwnedByRoot(row.target), QStringList());

    // The first server stays up as well; which repository a run uses depends only on the address
    // it is given.
    HttpServer server11(m_repository11);
    QVERIFY(server11.isRunning());
    result = runTool(
        row, {QStringLiteral("--start-updater"), QStringLiteral("--set-temp-repository"), server11.url()});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(componentVersion(row.target, QStringLiteral("com.example.app")), QStringLiteral("1.1"));
    QCOMPARE(notOwnedByRoot(row.target), QStringList());

    result = runTool(row,
                     {QStringLiteral("GuiDeselect=com.example.tools"),
                      QStringLiteral("--set-temp-repository"), server11.url()});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // The removed component's program must be gone while the one that was not deselected keeps its
    // own, in the same directory.
    QVERIFY(!QFileInfo::exists(row.target + QLatin1String("/bin/example-notes-export")));
    QVERIFY(QFileInfo(row.target + QLatin1String("/bin/example-notes")).isFile());
    QCOMPARE(notOwnedByRoot(row.target), QStringList());

    result = runTool(row, {QStringLiteral("--start-uninstaller")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // An empty directory left behind is accepted. Hidden entries are counted, or a leftover dot
    // file would pass as empty.
    QVERIFY2(!QFileInfo::exists(row.target)
                 || QDir(row.target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             qPrintable(QDir(row.target).entryList().join(QLatin1Char(' '))));
}

// No GUI application object is needed here, since the wizard runs in a process of its own.
QTEST_GUILESS_MAIN(tst_PrivilegedMaintenance)

#include "tst_privilegedmaintenance.moc"
