/*
 * Tests the queries for processes, mounted volumes and memory, and the killing of processes,
 * against the running system. initTestCase() mounts small memory file systems in a temporary
 * directory and the volume tests compare the mount table with that known layout; where mounting
 * isn't possible they skip. The process tests start real sleeping children, look them up in the
 * process list and stop them. The mounts are shared by the volume tests and are taken down in
 * cleanupTestCase(), before their directory goes.
 */
#include "sysinfo.h"
#include "testhelpers.h"

#include <QtTest>

#include <memory>
#include <unistd.h>

using namespace ZelUpdater;

namespace {

// The added slash keeps out the directory itself and any neighbour whose name merely begins the
// same way. The order of mountedVolumes() is kept, which the caller relies on.
QList<VolumeInfo> volumesBelow(const QString &directory)
{
    QList<VolumeInfo> volumes;
    for (const VolumeInfo &volume : mountedVolumes()) {
        if (volume.mountPath().startsWith(directory + '/'))
            volumes.append(volume);
    }
    return volumes;
}

// Gives an empty string when the id isn't listed, so a comparison with a real path then fails.
QString executableOf(qint64 pid)
{
    for (const ProcessInfo &process : runningProcesses()) {
        if (process.id == quint32(pid))
            return process.name;
    }
    return QString();
}

} // namespace

class tst_SysInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runningProcesses();
    void mountedVolumes();
    void fromPath_data();
    void fromPath();
    void installedMemory();
    void killProcess_data();
    void killProcess();
    void killProcessOfRemovedExecutable();
    void debugOutput();

private:
    // Memory file systems in the temporary directory, as the mount table lists them:
    // <base>/vol, <base>/vol/data (inside vol, beside the plain directory vol/data2) and <base>/my disk.
    std::unique_ptr<QTemporaryDir> m_base;
    // Kept in the order of mounting, because a nested mount must go before the one that holds it.
    // An empty list tells the volume tests to skip.
    std::vector<std::unique_ptr<TmpfsMount>> m_mounts;
};

void tst_SysInfo::initTestCase()
{
    // Each run gets its own directory under the temporary path, so mounts of parallel runs don't
    // meet.
    m_base.reset(new QTemporaryDir(QDir::tempPath() + "/tst_sysinfo-XXXXXX"));
    QVERIFY(m_base->isValid());
    // Makes the directory and mounts on it. The mount object is stored even if mounting failed, so
    // the caller has to clear the list on a false result.
    const auto mount = [this](const QString &relative) {
        const QString path = m_base->filePath(relative);
        if (!QDir().mkpath(path))
            return false;
        m_mounts.emplace_back(new TmpfsMount(path));
        return m_mounts.back()->isMounted();
    };
    // The order counts: vol must be mounted before vol/data and vol/data2 are created, or they
    // would lie hidden beneath it. The first failure ends the chain.
    if (!mount("vol") || !mount("vol/data") || !QDir().mkpath(m_base->filePath("vol/data2"))
        || !mount("my disk"))
        m_mounts.clear(); // the tests that need them skip
    // Holds with or without the mounts, since mkpath() also creates missing parents.
    QVERIFY(QDir().mkpath(m_base->filePath("vol/data2/inner")));
}

void tst_SysInfo::cleanupTestCase()
{
    while (!m_mounts.empty())
        m_mounts.pop_back(); // innermost last mounted, first unmounted
    // Comes after the unmounting, as a directory that is still a mount point can't be removed.
    m_base.reset();
}

void tst_SysInfo::runningProcesses()
{
    // The qualification is needed: inside the class the plain name means the test method itself.
    const QList<ProcessInfo> processes = ZelUpdater::runningProcesses();
    const auto self = std::find_if(processes.cbegin(), processes.cend(), [](const ProcessInfo &process) {
        return process.id == quint32(QCoreApplication::applicationPid());
    });
    QVERIFY(self != processes.cend());
    QCOMPARE(self->name, QCoreApplication::applicationFilePath());

    // A child is listed with the program it runs, not with its parent's.
    QTemporaryDir dir;
    // A private copy has a path that no other process runs, so a match can only be this child.
    const QString copy = dir.filePath("sleeper");
    QVERIFY(QFile::copy("/bin/sleep", copy));
    QProcess sleeper;
    sleeper.start(copy, {"30"});
    QVERIFY(sleeper.waitForStarted());
    QCOMPARE(executableOf(sleeper.processId()), copy);
    sleeper.kill();
    sleeper.waitForFinished();
}

// Expects exactly the three mounts of initTestCase(), each with the 1 MiB (1048576 bytes) they are
// given. The mount table writes a blank as \040, so "my disk" tests the decoding.
void tst_SysInfo::mountedVolumes()
{
    if (m_mounts.empty())
        QSKIP("Cannot mount memory file systems here");
    const QString base = m_base->path();
    const QList<VolumeInfo> volumes = volumesBelow(base);
    QStringList mountPaths;
    for (const VolumeInfo &volume : volumes) {
        mountPaths.append(volume.mountPath());
        QCOMPARE(volume.fileSystemType(), QString("tmpfs"));
        QCOMPARE(volume.volumeDescriptor(), QString("tmpfs"));
        QCOMPARE(volume.size(), quint64(1024 * 1024));
        QVERIFY(volume.availableSize() > 0 && volume.availableSize() <= volume.size());
    }
    // In mount-table order, the blank decoded.
    QCOMPARE(mountPaths, QStringList({base + "/vol", base + "/vol/data", base + "/my disk"}));

    // Looks at the whole machine, not just the test directory: the kernel's pseudo file systems
    // must not be offered as volumes.
    for (const VolumeInfo &volume : ZelUpdater::mountedVolumes()) {
        QVERIFY2(!volume.mountPath().startsWith("/proc") && !volume.mountPath().startsWith("/sys"),
                 qPrintable(volume.mountPath()));
    }
}

// Both columns are relative to the temporary directory. Each row names a path and the mount point
// of the volume that holds it.
void tst_SysInfo::fromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mountPath");
    QTest::newRow("mount point") << "vol"
                                 << "vol";
    // Reduces to vol once the "..", the double slash and the "." are resolved.
    QTest::newRow("unclean mount point") << "vol/data2/..//."
                                         << "vol";
    QTest::newRow("directory inside") << "vol/data2/inner"
                                      << "vol";
    QTest::newRow("nested mount") << "vol/data"
                                  << "vol/data";
    // The text "vol/data2" begins with "vol/data", yet it isn't inside that mount. Comparing
    // without a separator would answer vol/data.
    QTest::newRow("sibling sharing a prefix") << "vol/data2"
                                              << "vol";
    QTest::newRow("blank in mount path") << "my disk"
                                         << "my disk";
    // A path that doesn't exist yet still belongs to a volume, here the one holding its nearest
    // existing parent.
    QTest::newRow("missing path") << "vol/missing/a/b"
                                  << "vol";
    QTest::newRow("missing below nested mount") << "vol/data/missing/file.txt"
                                                << "vol/data";
    QTest::newRow("missing below blank") << "my disk/missing"
                                         << "my disk";
}

void tst_SysInfo::fromPath()
{
    QFETCH(QString, path);
    QFETCH(QString, mountPath);
    if (m_mounts.empty())
        QSKIP("Cannot mount memory file systems here");
    QCOMPARE(VolumeInfo::fromPath(m_base->filePath(path)).mountPath(), m_base->filePath(mountPath));
}

void tst_SysInfo::installedMemory()
{
    // Each factor is widened before multiplying, so the product can't overflow a 32-bit long. For
    // example, 4194304 pages of 4096 bytes make 17179869184 bytes, which is 16 GiB.
    const quint64 expected = quint64(sysconf(_SC_PHYS_PAGES)) * quint64(sysconf(_SC_PAGESIZE));
    QCOMPARE(ZelUpdater::installedMemory(), expected);
}

void tst_SysInfo::killProcess_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("sameExecutable"); // else the record names another program
    QTest::addColumn<bool>("stopped");
    // With exec the shell becomes sleep and keeps its id, so the id of the started process is the
    // one to stop.
    QTest::newRow("terminates") << "exec sleep 60" << true << true;
    // An ignored signal stays ignored across exec, so sleep isn't ended by SIGTERM and
    // killProcess() has to use stronger means.
    QTest::newRow("ignores SIGTERM") << "trap '' TERM; exec sleep 60" << true << true;
    // Ids are reused. When the executable doesn't match the record, the process must be left
    // running.
    QTest::newRow("id now runs another program") << "exec sleep 60" << false << false;
}

void tst_SysInfo::killProcess()
{
    QFETCH(QString, command);
    QFETCH(bool, sameExecutable);
    QFETCH(bool, stopped);

    QProcess process;
    process.start("/bin/sh", {"-c", command});
    QVERIFY(process.waitForStarted());
    ProcessInfo info;
    // The name is filled in later, once it is certain which program runs under this id.
    info.id = quint32(process.processId());
    // Wait for the exec, so that the record names what the process runs.
    const QString sleep = QFileInfo("/bin/sleep").canonicalFilePath();
    const QString exe = QString("/proc/%1/exe").arg(info.id);
    // Until the exec the link still points to the shell. The expected path is canonical because
    // /bin/sleep may itself be reached through links, which the process table has already
    // resolved.
    QTRY_COMPARE(QFileInfo(exe).symLinkTarget(), sleep);
    info.name = sameExecutable ? sleep : QString("/usr/bin/other");

    // True in all rows, even where the process is left alone: the program named in the record
    // isn't running under that id.
    QVERIFY(ZelUpdater::killProcess(info, 300));
    // A process that should survive is checked without waiting; one that should end gets up to 30
    // seconds.
    QCOMPARE(process.waitForFinished(stopped ? 30000 : 0), stopped);
    QCOMPARE(process.state() == QProcess::NotRunning, stopped);
    // Ends the child of the row that left it running. Waiting also collects it, so its id is
    // really gone for the check below.
    process.kill();
    process.waitForFinished();

    // Gone already, or an id that would signal a whole process group.
    QVERIFY(ZelUpdater::killProcess(info, 0));
    QVERIFY(!ZelUpdater::killProcess(ProcessInfo(), 0));
}

void tst_SysInfo::killProcessOfRemovedExecutable()
{
    // An update replaces the program file while the old process still runs; the listing then names
    // the executable with the process table's "(deleted)" mark.
    QTemporaryDir dir;
    const QString program = dir.filePath("sleeper");
    QVERIFY(QFile::copy(QFileInfo("/bin/sleep").canonicalFilePath(), program));
    QProcess process;
    process.start(program, {"60"});
    QVERIFY(process.waitForStarted());
    // A running program's file can be unlinked; the process carries on with the removed file.
    QVERIFY(QFile::remove(program));

    // Takes the record as the listing gives it, mark included, since that is what a caller would
    // pass on. If the process isn't found the name stays unset and the next check fails.
    ProcessInfo info;
    for (const ProcessInfo &listed : ZelUpdater::runningProcesses()) {
        if (listed.id == quint32(process.processId()))
            info = listed;
    }
    QCOMPARE(info.name, program + " (deleted)");
    // The mark must not make the name look like another program, or the process would be left
    // running.
    QVERIFY(ZelUpdater::killProcess(info, 300));
    QVERIFY(process.waitForFinished(30000));
}

void tst_SysInfo::debugOutput()
{
    VolumeInfo volume;
    volume.setMountPath("/mnt/my disk");
    volume.setVolumeDescriptor("/dev/sdb1");
    VolumeInfo other;
    other.setMountPath("/other");
    other.setVolumeDescriptor("/dev/sdb1");
    QVERIFY(volume == other); // only the device counts
    ProcessInfo process;
    process.id = 42;
    process.name = "/usr/bin/app";

    QString text;
    // The temporary QDebug ends with this statement, and by then everything is written to text.
    // The expected string includes the blanks QDebug puts between items and at the end.
    QDebug(&text) << volume << process;
    QCOMPARE(
        text,
        QString("ZelUpdater::Volume( \"/mnt/my disk\" ) ZelUpdater::ProcessInfo( 42 ,  \"/usr/bin/app\" ) "));
}

// A core application is enough, and it must exist for the application's path and id to be known.
QTEST_GUILESS_MAIN(tst_SysInfo)

#include "tst_sysinfo.moc"
