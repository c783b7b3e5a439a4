#include "exampleproduct.h"
#include "httpserver.h"
#include "interruptionfifo.h"
#include "localpackagehub.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

// The installer and the maintenance tool of the example product killed with SIGKILL at set moments,
// then run again. At the moment named by OMBRIX_INTERRUPTION_POINT the child reads the FIFO named by
// OMBRIX_INTERRUPTION_FIFO: once the test's open for writing returns, the child waits there and is
// killed.
class tst_Interruption : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installerKilled_data();
    void installerKilled();
    void maintenanceToolKilledUnpacking();
    void maintenanceToolKilledWritingItsData();
    void administratorsRoadLeftToOrdinaryUser_data();
    void administratorsRoadLeftToOrdinaryUser();
    void roadLeftOnReadOnlyFileSystem();
    void signalOnTheWayOut();

private:
    QStringList installArguments(const QString &target) const;
    void startChild(QProcess *process, const QString &program, const QStringList &arguments,
                    const QString &moment = QString(), const QString &fifo = QString()) const;
    static QStringList recordedComponents(const QString &target);
    static QStringList leftovers(const QString &target);

    QTemporaryDir m_work;
    QString m_installer;
    QString m_packages;
    QString m_repository;
};

namespace {

const char ToolName[] = "ExampleNotesMaintenance";

QString toolPath(const QString &target)
{
    return target + QLatin1Char('/') + QLatin1String(ToolName);
}

} // namespace

void tst_Interruption::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("home"))));
    // The example without its desktop entry and icon: run as root they would go to the system's
    // directories.
    const QString product = m_work.filePath(QStringLiteral("product"));
    QProcess copy;
    copy.start(QStringLiteral("cp"),
               {QStringLiteral("-R"), QStringLiteral(OMBRIX_EXAMPLES_DIR "/product"), product});
    QVERIFY(copy.waitForFinished() && copy.exitCode() == 0);
    m_packages = product + QLatin1String("/packages");
    QVERIFY(writeFixture(m_packages + QLatin1String("/com.example.app/meta/installscript.qs"),
                         "function Component() {}\n"));

    m_installer = m_work.filePath(QStringLiteral("Installer"));
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"), m_packages,
                 QStringLiteral(OMBRIX_BASE_BINARY), m_installer});
    QVERIFY(build.waitForFinished(300000));
    QVERIFY2(build.exitCode() == 0, build.readAll().constData());

    m_repository = m_work.filePath(QStringLiteral("repository"));
    build.start(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                {QStringLiteral("repository"), m_repository, m_packages});
    QVERIFY(build.waitForFinished(300000));
    QVERIFY2(build.exitCode() == 0, build.readAll().constData());
}

QStringList tst_Interruption::installArguments(const QString &target) const
{
    return {QStringLiteral("install"),
            QStringLiteral("--root"),
            target,
            QStringLiteral("--accept-licenses"),
            QStringLiteral("--confirm-command"),
            QStringLiteral("--default-answer")};
}

void tst_Interruption::startChild(QProcess *process, const QString &program, const QStringList &arguments,
                                  const QString &moment, const QString &fifo) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The signal's name in what the child says comes from the C library, in the child's language.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), moment);
    env.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    env.insert(QStringLiteral("HOME"), m_work.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_work.filePath(QStringLiteral("home/.local/share")));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(program, arguments);
}

QStringList tst_Interruption::recordedComponents(const QString &target)
{
    const QString file = target + QLatin1String("/components.xml");
    if (!QFileInfo::exists(file))
        return {};
    ZelUpdater::LocalPackageHub hub;
    hub.setFileName(file);
    if (!hub.isValid())
        return {QStringLiteral("<unreadable record>")};
    QStringList names = hub.packageNames();
    names.sort();
    return names;
}

// Files an interrupted write or a replaced file may leave behind.
QStringList tst_Interruption::leftovers(const QString &target)
{
    QStringList found;
    QDirIterator it(target, {QStringLiteral("*.new"), QStringLiteral("*.tmpUpdate*")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next().mid(target.size()));
    return found;
}

void tst_Interruption::installerKilled_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("recorded"); // the record right after the kill

    QTest::newRow("unpacking") << QStringLiteral("extracted") << QStringList();
    // The record is committed with the maintenance tool, not before it.
    QTest::newRow("writing the maintenance tool") << QStringLiteral("maintenance-tool") << QStringList();
}

// Killed at the moment, the installation leaves no maintenance tool and a record of what completed;
// the installer run again over it installs cleanly and leaves a working maintenance tool.
void tst_Interruption::installerKilled()
{
    QFETCH(QString, moment);
    QFETCH(QStringList, recorded);

    const QString target = m_work.filePath(moment + QLatin1String("/ExampleNotes"));
    const QString fifo = m_work.filePath(moment + QLatin1String(".fifo"));
    QVERIFY(makeFifo(fifo));

    QProcess child;
    startChild(&child, m_installer, installArguments(target), moment, fifo);
    QVERIFY2(killAtInterruption(&child, fifo), child.readAll().constData());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(recordedComponents(target), recorded);
    QVERIFY(!QFileInfo::exists(toolPath(target)));

    QProcess again;
    startChild(&again, m_installer,
               installArguments(target)
                   << QStringLiteral("--auto-answer") << QStringLiteral("OverwriteTargetDirectory=Yes"));
    QVERIFY(again.waitForFinished(300000));
    const QByteArray output = again.readAll();
    QVERIFY2(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0, output.constData());
    QCOMPARE(recordedComponents(target),
             (QStringList {QStringLiteral("com.example.app"), QStringLiteral("com.example.tools")}));
    QCOMPARE(readAll(target + QLatin1String("/bin/example-notes")),
             readAll(m_packages + QLatin1String("/com.example.app/data/bin/example-notes")));
    QCOMPARE(leftovers(target), QStringList());
    QCOMPARE(int(QFileInfo(toolPath(target)).permissions() & 0x7777), 0x7755);

    QProcess list;
    startChild(&list, toolPath(target), {QStringLiteral("list")});
    QVERIFY(list.waitForFinished(300000));
    QCOMPARE(list.exitCode(), 0);
    QVERIFY(list.readAll().contains("com.example.tools"));
}

// A maintenance tool killed while it unpacks a component it adds leaves the installation as it was
// for the tool: the old tool starts, its data file is unchanged and the record lists what was
// installed before. Adding the component again then works.
void tst_Interruption::maintenanceToolKilledUnpacking()
{
    const QString target = m_work.filePath(QStringLiteral("extended/ExampleNotes"));
    QProcess install;
    startChild(&install, m_installer, installArguments(target));
    QVERIFY(install.waitForFinished(300000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    const QByteArray oldData = readAll(toolPath(target) + QLatin1String(".dat"));
    const QStringList installed {QStringLiteral("com.example.app"), QStringLiteral("com.example.tools")};
    QCOMPARE(recordedComponents(target), installed);

    HttpServer server(m_repository);
    QVERIFY(server.isRunning());
    const QStringList addDocumentation {QStringLiteral("install"),
                                        QStringLiteral("com.example.doc"),
                                        QStringLiteral("--set-temp-repository"),
                                        server.url(),
                                        QStringLiteral("--accept-licenses"),
                                        QStringLiteral("--confirm-command"),
                                        QStringLiteral("--default-answer")};
    const QString fifo = m_work.filePath(QStringLiteral("extended.fifo"));
    QVERIFY(makeFifo(fifo));
    QProcess child;
    startChild(&child, toolPath(target), addDocumentation, QStringLiteral("extracted"), fifo);
    QVERIFY2(killAtInterruption(&child, fifo), child.readAll().constData());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(readAll(toolPath(target) + QLatin1String(".dat")), oldData);
    QCOMPARE(recordedComponents(target), installed);
    QProcess list;
    startChild(&list, toolPath(target), {QStringLiteral("list")});
    QVERIFY(list.waitForFinished(300000));
    const QByteArray listed = list.readAll();
    QVERIFY2(list.exitCode() == 0 && listed.contains("com.example.tools")
                 && !listed.contains("com.example.doc"),
             listed.constData());

    QProcess again;
    startChild(&again, toolPath(target), addDocumentation);
    QVERIFY(again.waitForFinished(300000));
    const QByteArray output = again.readAll();
    QVERIFY2(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0, output.constData());
    QCOMPARE(recordedComponents(target),
             (QStringList {QStringLiteral("com.example.app"), QStringLiteral("com.example.doc"),
                           QStringLiteral("com.example.tools")}));
    QCOMPARE(readAll(target + QLatin1String("/doc/guide.txt")),
             readAll(m_packages + QLatin1String("/com.example.doc/data/doc/guide.txt")));
    QCOMPARE(leftovers(target), QStringList());
}

// A maintenance tool killed while it rewrites its data file, after removing a component, keeps its
// old data file whole and the record that goes with it, still starts (putting the removed files
// back), and removes the installation afterwards.
void tst_Interruption::maintenanceToolKilledWritingItsData()
{
    const QString target = m_work.filePath(QStringLiteral("maintained/ExampleNotes"));
    QProcess install;
    startChild(&install, m_installer, installArguments(target));
    QVERIFY(install.waitForFinished(300000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    const QString dataFile = toolPath(target) + QLatin1String(".dat");
    const QByteArray oldData = readAll(dataFile);
    QVERIFY(!oldData.isEmpty());

    const QString fifo = m_work.filePath(QStringLiteral("maintained.fifo"));
    QVERIFY(makeFifo(fifo));
    QProcess child;
    startChild(&child, toolPath(target),
               {QStringLiteral("remove"), QStringLiteral("com.example.tools"),
                QStringLiteral("--confirm-command"), QStringLiteral("--default-answer")},
               QStringLiteral("maintenance-tool"), fifo);
    QVERIFY2(killAtInterruption(&child, fifo), child.readAll().constData());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(readAll(dataFile), oldData);
    QVERIFY(QFileInfo(toolPath(target)).isExecutable());
    QCOMPARE(recordedComponents(target),
             (QStringList {QStringLiteral("com.example.app"), QStringLiteral("com.example.tools")}));
    QProcess list;
    startChild(&list, toolPath(target), {QStringLiteral("list")});
    QVERIFY(list.waitForFinished(300000));
    const QByteArray listed = list.readAll();
    QVERIFY2(list.exitCode() == 0 && listed.contains("com.example.app"), listed.constData());

    QProcess purge;
    startChild(
        &purge, toolPath(target),
        {QStringLiteral("purge"), QStringLiteral("--confirm-command"), QStringLiteral("--default-answer")});
    QVERIFY(purge.waitForFinished(300000));
    const QByteArray purged = purge.readAll();
    QVERIFY2(purge.exitCode() == 0, purged.constData());
    QVERIFY2(!QFileInfo::exists(target), purged.constData());
}

void tst_Interruption::administratorsRoadLeftToOrdinaryUser_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QStringList>("arguments"); // of the road; an empty one is the repository's address
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("component"); // added or removed by the road
    QTest::addColumn<QString>("file"); // of that component
    const QStringList answers {QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
                               QStringLiteral("--default-answer")};
    QTest::newRow("add, killed after its operations")
        << "administered"
        << QStringList {QStringLiteral("install"), QStringLiteral("com.example.doc"),
                        QStringLiteral("--set-temp-repository"), QString()}
            + answers
        << "maintenance-tool"
        << "com.example.doc"
        << "doc/guide.txt";
    // Its undo steps moved the component's files into the root's trash before anything else.
    QTest::newRow("remove, killed after its first undo step")
        << "administered-removal"
        << QStringList {QStringLiteral("remove"), QStringLiteral("com.example.tools")} + answers << "undone"
        << "com.example.tools"
        << "bin/example-notes-export";
}

// Root's maintenance tool killed in a directory only root may write, after it changed the
// installation: an ordinary user's start cannot remove the road's journal, so it takes nothing back
// (that would take it back again at every start), changes nothing in the target or in the user's
// home, ends with 1 and says how to repair, every time. Root's start repairs.
void tst_Interruption::administratorsRoadLeftToOrdinaryUser()
{
    QFETCH(QString, directory);
    QFETCH(QStringList, arguments);
    QFETCH(QString, moment);
    QFETCH(QString, component);
    QFETCH(QString, file);
    // The ordinary user reaches the installation, as one reaches a system-wide one.
    QVERIFY(QFile::setPermissions(m_work.path(), QFileDevice::Permissions(0x7755)));
    const QString target = m_work.filePath(directory + QLatin1String("/ExampleNotes"));
    QProcess install;
    startChild(&install, m_installer, installArguments(target));
    QVERIFY(install.waitForFinished(300000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    const bool adds = !QFileInfo::exists(target + QLatin1Char('/') + file);

    HttpServer server(m_repository);
    QVERIFY(server.isRunning());
    const int blank = arguments.indexOf(QString());
    if (blank >= 0)
        arguments[blank] = server.url();
    const QString fifo = m_work.filePath(directory + QLatin1String(".fifo"));
    QVERIFY(makeFifo(fifo));
    QProcess child;
    startChild(&child, toolPath(target), arguments, moment, fifo);
    QVERIFY2(killAtInterruption(&child, fifo), child.readAll().constData());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo(toolPath(target) + QLatin1String(".road")).isFile());

    const QString home = m_work.filePath(directory + QLatin1String("-nobody-home"));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(::chown(QFile::encodeName(home).constData(), 65534, 65534), 0);
    QVERIFY(!ExampleProduct::environment(home, true).isEmpty()); // its runtime directory made first
    const QStringList homeBefore = ExampleProduct::snapshotLines(home);
    const auto refusedTwice = [&] {
        const QStringList targetBefore = ExampleProduct::snapshotLines(target);
        for (int start = 0; start < 2; ++start) {
            const ExampleProduct::Result result
                = ExampleProduct::runIn(home, toolPath(target), {QStringLiteral("list")});
            if (result.exitCode != 1
                || !result.output.contains(
                    QLatin1String("Critical: The last run of the maintenance tool with "
                                  "administrator rights was interrupted"))
                || ExampleProduct::snapshotLines(target) != targetBefore
                || ExampleProduct::snapshotLines(home) != homeBefore) {
                qWarning().noquote() << result.exitCode << result.output;
                return false;
            }
        }
        return true;
    };
    QVERIFY(refusedTwice());
    // What a removal's undo moved into root's trash keeps the start from going on by itself too, as
    // after a road of an older tool, which began its journal after its undo steps.
    if (moment == QLatin1String("undone")) {
        QVERIFY(QFile::remove(toolPath(target) + QLatin1String(".road")));
        QVERIFY(refusedTwice());
    }

    QProcess list;
    startChild(&list, toolPath(target), {QStringLiteral("list")});
    QVERIFY(list.waitForFinished(300000));
    const QByteArray listed = list.readAll();
    QVERIFY2(list.exitCode() == 0 && listed.contains(component.toUtf8()) != adds, listed.constData());
    QVERIFY(!QFileInfo::exists(toolPath(target) + QLatin1String(".road")));
    QCOMPARE(QFileInfo::exists(target + QLatin1Char('/') + file), !adds);
}

// The user's own installation, with the journal of the user's killed road, on a file system mounted
// read-only: no start can take the road back, and the refusal names the read-only file system, to
// the user and to root alike (root is not told to gain rights it has).
void tst_Interruption::roadLeftOnReadOnlyFileSystem()
{
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QVERIFY(QFile::setPermissions(m_work.path(), QFileDevice::Permissions(0x7755)));
    const QString home = m_work.filePath(QStringLiteral("read-only-home"));
    const QString parent = m_work.filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(parent));
    QCOMPARE(::chown(QFile::encodeName(home).constData(), 65534, 65534), 0);
    QCOMPARE(::chown(QFile::encodeName(parent).constData(), 65534, 65534), 0);
    const QString target = parent + QLatin1String("/ExampleNotes");
    const ExampleProduct::Result installed
        = ExampleProduct::runIn(home, m_installer, installArguments(target));
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    // As the user's road leaves it when killed while it unpacks (the journal's lines do not matter).
    const QString road = toolPath(target) + QLatin1String(".road");
    QVERIFY(writeFixture(road, QByteArray()));
    QCOMPARE(::chown(QFile::encodeName(road).constData(), 65534, 65534), 0);

    const QByteArray mountPoint = QFile::encodeName(target);
    QCOMPARE(::mount(mountPoint.constData(), mountPoint.constData(), nullptr, MS_BIND, nullptr), 0);
    const auto unmount = qScopeGuard([&mountPoint] { ::umount2(mountPoint.constData(), MNT_DETACH); });
    QCOMPARE(::mount(nullptr, mountPoint.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const QStringList before = ExampleProduct::snapshotLines(target);
    for (const bool asUser : {true, false}) {
        const ExampleProduct::Result result
            = ExampleProduct::runIn(home, toolPath(target), {QStringLiteral("list")}, {}, asUser);
        QVERIFY2(result.exitCode == 1, qPrintable(result.output));
        QVERIFY2(result.output.contains(QLatin1String("Critical: The last run of the maintenance tool was "
                                                      "interrupted, and what it began cannot be taken back: "
                                                      "the file system of \"")
                                        + target + QLatin1String("\" is read-only.")),
                 qPrintable(result.output));
        QVERIFY2(!result.output.contains(QLatin1String("administrator rights")), qPrintable(result.output));
        QCOMPARE(ExampleProduct::snapshotLines(target), before);
    }
}

// Ctrl-C after the road has ended, while the process is on its way out (the core gone, the log
// written, the undo trash emptied): the process says so and ends with the run's status, and leaves
// no trash behind.
void tst_Interruption::signalOnTheWayOut()
{
    const QString target = m_work.filePath(QStringLiteral("signaled/ExampleNotes"));
    QProcess install;
    startChild(&install, m_installer, installArguments(target));
    QVERIFY(install.waitForFinished(300000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    const QString fifo = m_work.filePath(QStringLiteral("signaled.fifo"));
    QVERIFY(makeFifo(fifo));
    QProcess child;
    startChild(&child, toolPath(target),
               {QStringLiteral("remove"), QStringLiteral("com.example.tools"),
                QStringLiteral("--confirm-command"), QStringLiteral("--default-answer")},
               QStringLiteral("exiting"), fifo);
    const int writer = waitForReader(fifo, &child);
    QByteArray output = child.readAll();
    QVERIFY2(writer >= 0, output.constData());
    ::kill(pid_t(child.processId()), SIGINT);
    // Held until the signal is answered, or the process ends without answering it.
    const QByteArray said = "Received Interrupt after the run ended: it exits with the run's status.";
    while (!output.contains(said) && child.waitForReadyRead(60000))
        output += child.readAll();
    ::close(writer);
    child.waitForFinished(300000); // false at once when the signal has ended it
    output += child.readAll();
    QVERIFY2(child.state() == QProcess::NotRunning && child.exitStatus() == QProcess::NormalExit
                 && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains(said), output.constData());
    QVERIFY(!QFileInfo::exists(toolPath(target) + QLatin1String(".trash")));
    QCOMPARE(recordedComponents(target), QStringList {QStringLiteral("com.example.app")});
}

QTEST_GUILESS_MAIN(tst_Interruption)

#include "tst_interruption.moc"
