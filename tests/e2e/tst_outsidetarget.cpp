#include "exampleproduct.h"
#include "httpserver.h"
#include "testhelpers.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <memory>

// What the example product's roads leave in the user's data directories (its desktop entry and
// icon) besides the target: after a killed first installation run again, after an update that
// fails, is canceled or is killed, after the home was copied away and back, and with several
// installations of the product sharing the same files. Every program runs as the user it is for
// (nobody under root), each case with a home of its own.
class tst_OutsideTarget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedInstallRunAgain();
    void failedUpdateKeepsOldVersion_data();
    void failedUpdateKeepsOldVersion();
    void killedUpdateTakenBack();
    void fullDiskDuringUpdate();
    void restoredHomeStillOurs_data();
    void restoredHomeStillOurs();
    void usersShortcutKept();
    void threeInstallationsShareFiles();

private:
    struct Case
    {
        QString home;
        QString directory; // holds the case's targets
        QString target(const QString &name = QStringLiteral("ExampleNotes")) const
        {
            return directory + QLatin1Char('/') + name;
        }
        QString tool(const QString &name = QStringLiteral("ExampleNotes")) const
        {
            return target(name) + QLatin1String("/ExampleNotesMaintenance");
        }
        QString data() const { return home + QLatin1String("/.local/share"); }
    };

    Case newCase(const QString &name) const;
    ExampleProduct::Result run(const Case &fixture, const QString &program, const QStringList &arguments,
                               const QStringList &wrapper = QStringList()) const;
    ExampleProduct::Result install(const Case &fixture, const QString &target,
                                   const QString &installer = QString()) const;
    static QString state(const Case &fixture);
    static QStringList files(const QString &directory);
    static QStringList killAfter(const QString &pathEnd);

    ExampleProduct m_example;
    QString m_installer;
    QString m_repository11;
    QString m_damaged11;
    std::unique_ptr<HttpServer> m_server11;
    std::unique_ptr<HttpServer> m_damagedServer;
};

namespace {

QStringList answers()
{
    return {QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
            QStringLiteral("--default-answer")};
}

QString sha1(const QString &path)
{
    return QString::fromLatin1(QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex());
}

// Cuts the application's first data archive in half and writes its checksum anew: the download
// passes, the extraction fails.
bool truncateDataArchive(const QString &repository)
{
    const QDir component(repository + QLatin1String("/com.example.app"));
    const QStringList archives = component.entryList({QStringLiteral("*bin.7z")}, QDir::Files);
    if (archives.count() != 1)
        return false;
    const QString archive = component.filePath(archives.first());
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(file.size() / 2))
        return false;
    file.close();
    return ExampleProduct::rewriteChecksum(archive);
}

// A fresh file system of that size at the mount point, open to everyone.
bool mountDisk(const QString &mountPoint, qint64 size)
{
    const QByteArray options = "size=" + QByteArray::number(size);
    return ::mount("none", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, options.constData()) == 0
        && QFile::setPermissions(mountPoint, QFileDevice::Permissions(0x7777));
}

bool unmountDisk(const QString &mountPoint)
{
    return ::umount2(QFile::encodeName(mountPoint).constData(), MNT_DETACH) == 0;
}

qint64 usedSpace(const QString &mountPoint)
{
    struct statvfs status;
    if (::statvfs(QFile::encodeName(mountPoint).constData(), &status) != 0)
        return -1;
    return qint64(status.f_blocks - status.f_bfree) * qint64(status.f_frsize);
}

// The lines only one of two states has, "-" for the first, "+" for the second.
QString difference(const QString &first, const QString &second)
{
    const QStringList a = first.split(QLatin1Char('\n'));
    const QStringList b = second.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : a) {
        if (!b.contains(line))
            lines.append(QLatin1Char('-') + line);
    }
    for (const QString &line : b) {
        if (!a.contains(line))
            lines.append(QLatin1Char('+') + line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Gives the tree below path to the user the programs run as (nobody under root).
bool handToUser(const QString &path)
{
    if (::geteuid() != 0)
        return true;
    QProcess chown;
    chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), path});
    return chown.waitForFinished() && chown.exitStatus() == QProcess::NormalExit && chown.exitCode() == 0;
}

} // namespace

void tst_OutsideTarget::initTestCase()
{
    QVERIFY(m_example.prepare());
    const QString failed
        = m_example.buildInstaller(QStringLiteral(OMBRIX_EXAMPLES_DIR), QStringLiteral(OMBRIX_BASE_BINARY));
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    m_installer = m_example.path(QStringLiteral("ExampleNotesInstaller"));
    const QString repositories = m_example.buildUpdateRepositories(QStringLiteral(OMBRIX_EXAMPLES_DIR));
    QVERIFY2(repositories.isEmpty(), qPrintable(repositories));
    m_repository11 = m_example.path(QStringLiteral("repository-1.1"));
    m_damaged11 = m_example.path(QStringLiteral("repository-1.1-damaged"));
    QVERIFY(ExampleProduct::copyTree(m_repository11, m_damaged11));
    QVERIFY(truncateDataArchive(m_damaged11));
    m_server11 = std::make_unique<HttpServer>(m_repository11);
    m_damagedServer = std::make_unique<HttpServer>(m_damaged11);
    QVERIFY(m_server11->isRunning() && m_damagedServer->isRunning());
}

tst_OutsideTarget::Case tst_OutsideTarget::newCase(const QString &name) const
{
    Case fixture;
    fixture.directory = m_example.path(name);
    fixture.home = fixture.directory + QLatin1String("/home");
    if (!QDir().mkpath(fixture.home))
        return {};
    QFile::setPermissions(fixture.directory, QFileDevice::Permissions(0x7777));
    if (::geteuid() == 0 && ::chown(QFile::encodeName(fixture.home).constData(), 65534, 65534) != 0)
        return {};
    return fixture;
}

ExampleProduct::Result tst_OutsideTarget::run(const Case &fixture, const QString &program,
                                              const QStringList &arguments, const QStringList &wrapper) const
{
    return ExampleProduct::runIn(fixture.home, program, arguments, wrapper);
}

ExampleProduct::Result tst_OutsideTarget::install(const Case &fixture, const QString &target,
                                                  const QString &installer) const
{
    return run(fixture, installer.isEmpty() ? m_installer : installer,
               QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
}

// Every file below the directory with its SHA-1, and every directory, relative and sorted.
QStringList tst_OutsideTarget::files(const QString &directory)
{
    QStringList lines;
    QDirIterator it(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(directory.size() + 1);
        lines.append(it.fileInfo().isDir() ? QString(relative + QLatin1Char('/'))
                                           : QString(relative + QLatin1Char(' ') + sha1(path)));
    }
    lines.sort();
    return lines;
}

// What the user has of the default installation: the files of the target (the tool, its data and
// settings, the record and the log by presence only), the versions the tool lists, and the files in
// the user's data directories.
QString tst_OutsideTarget::state(const Case &fixture)
{
    static const QStringList presenceOnly = {QStringLiteral("ExampleNotesMaintenance"),
                                             QStringLiteral("ExampleNotesMaintenance.dat"),
                                             QStringLiteral("ExampleNotesMaintenance.ini"),
                                             QStringLiteral("InstallationLog.txt"),
                                             QStringLiteral("components.xml"),
                                             QStringLiteral("installer.dat"),
                                             QStringLiteral("network.xml")};
    QStringList lines;
    const QStringList targetFiles = files(fixture.target());
    for (const QString &line : targetFiles) {
        const QString name = line.section(QLatin1Char(' '), 0, 0);
        if (name != QLatin1String("ExampleNotesMaintenance.lock"))
            lines.append(QLatin1String("target ") + (presenceOnly.contains(name) ? name : line));
    }
    const QString record = readAll(fixture.target() + QLatin1String("/components.xml"));
    static const QRegularExpression package(
        QStringLiteral("<package name=\"([^\"]+)\"[^>]* version=\"([^\"]+)\""));
    for (auto it = package.globalMatch(record); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        lines.append(QStringLiteral("record %1 %2").arg(match.captured(1), match.captured(2)));
    }
    const QStringList dataFiles = files(fixture.data());
    for (const QString &line : dataFiles) {
        if (!line.endsWith(QLatin1Char('/')))
            lines.append(QLatin1String("data ") + line);
    }
    return lines.join(QLatin1Char('\n'));
}

// The wrapper that kills the program just after a file whose path ends so is in place.
QStringList tst_OutsideTarget::killAfter(const QString &pathEnd)
{
    return {QStringLiteral("env"), QStringLiteral("LD_PRELOAD=" OMBRIX_KILLPOINT_LIBRARY),
            QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0"),
            QStringLiteral("OMBRIX_KILL_AFTER_PATH=") + pathEnd};
}

// A first installation killed once its icon is in the user's folder, run again: the icon of the
// killed run goes back below the target, never below the installer's directory or the working directory,
// and the new run installs both; a purge then leaves nothing in the user's data directories.
void tst_OutsideTarget::killedInstallRunAgain()
{
    const Case fixture = newCase(QStringLiteral("killed-install"));
    QVERIFY(!fixture.home.isEmpty());
    const QString installer = fixture.directory + QLatin1String("/bin/ExampleNotesInstaller");
    // Open to the user: a run that wrote beside the installer could.
    QVERIFY(QDir().mkpath(QFileInfo(installer).path()));
    QVERIFY(QFile::setPermissions(QFileInfo(installer).path(), QFileDevice::Permissions(0x7777)));
    QVERIFY(QFile::copy(m_installer, installer));

    ExampleProduct::Result result
        = run(fixture, installer,
              QStringList {QStringLiteral("install"), QStringLiteral("--root"), fixture.target()} + answers(),
              killAfter(QStringLiteral("/applications/example-notes.desktop")));
    QVERIFY2(result.exitCode == -2, qPrintable(result.output));
    QVERIFY(QFileInfo::exists(fixture.data() + QLatin1String("/applications/example-notes.desktop")));

    result = install(fixture, fixture.target(), installer);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(files(QFileInfo(installer).path()),
             QStringList {QStringLiteral("ExampleNotesInstaller ") + sha1(installer)});
    QVERIFY(!QFileInfo::exists(QDir::currentPath() + QLatin1String("/share/icons")));
    const QStringList data = files(fixture.data());
    QVERIFY2(data.filter(QStringLiteral("example-notes.")).count() == 2,
             qPrintable(data.join(QLatin1Char('\n'))));

    result = run(fixture, fixture.tool(), QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(files(fixture.data()).filter(QStringLiteral(" ")), QStringList());
}

void tst_OutsideTarget::failedUpdateKeepsOldVersion_data()
{
    QTest::addColumn<int>("signalNumber"); // 0: the damaged archive fails the update itself
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("ownDisks"); // the home and the target each on a file system of its own
    QTest::newRow("damaged archive") << 0 << 1 << false;
    QTest::newRow("damaged archive, home and target on two disks") << 0 << 1 << true;
    QTest::newRow("SIGTERM") << int(SIGTERM) << 3 << false;
    QTest::newRow("SIGINT") << int(SIGINT) << 3 << false;
}

// An update that fails or is canceled after it took the old version's desktop entry and icon away
// leaves every file of the old version where it was, in the target and in the user's data
// directories, and says so.
void tst_OutsideTarget::failedUpdateKeepsOldVersion()
{
    QFETCH(int, signalNumber);
    QFETCH(int, exitCode);
    QFETCH(bool, ownDisks);
    const Case fixture
        = newCase(QStringLiteral("failed-update-%1%2").arg(signalNumber).arg(ownDisks ? "-disks" : ""));
    QVERIFY(!fixture.home.isEmpty());
    std::unique_ptr<TmpfsMount> homeDisk;
    std::unique_ptr<TmpfsMount> targetDisk;
    if (ownDisks) {
        if (::geteuid() != 0)
            QSKIP("mounting a file system needs root");
        QVERIFY(QDir().mkpath(fixture.target()));
        // The target holds the maintenance tool, a copy of the base binary, and during the update
        // its new copy beside it: their room follows the binary of this build (a release build
        // with debug information makes it several times larger than a debug build). Everything
        // else either disk holds (the product, its records, the user's entries) fits in 64 MiB.
        const qint64 other = qint64(64) << 20;
        const qint64 tool = QFileInfo(QStringLiteral(OMBRIX_BASE_BINARY)).size();
        QVERIFY(tool > 0);
        homeDisk = std::make_unique<TmpfsMount>(fixture.home, QString::number(other));
        targetDisk = std::make_unique<TmpfsMount>(fixture.target(), QString::number(2 * tool + other));
        QVERIFY(homeDisk->isMounted() && targetDisk->isMounted());
        QVERIFY(handToUser(fixture.home) && handToUser(fixture.target()));
    }
    ExampleProduct::Result result = install(fixture, fixture.target());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString before = state(fixture);
    QVERIFY2(before.contains(QLatin1String("data icons/hicolor/48x48/apps/example-notes.png")),
             qPrintable(before));

    const QStringList update {QStringLiteral("update"), QStringLiteral("--set-temp-repository"),
                              signalNumber == 0 ? m_damagedServer->url() : m_server11->url()};
    if (signalNumber == 0) {
        result = run(fixture, fixture.tool(), update + answers());
    } else {
        // Held once the new version's archive is extracted, the old version's files being gone.
        const QString fifo = fixture.directory + QLatin1String("/hold.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
        QFile::setPermissions(fifo, QFileDevice::Permissions(0x6666));
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), fixture.home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), fixture.data());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), fixture.home + QLatin1String("/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), fixture.home + QLatin1String("/.cache"));
        env.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), QStringLiteral("extracted"));
        env.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        // setpriv runs the tool in its own place, under its own process id.
        if (::geteuid() == 0) {
            process.start(QStringLiteral("setpriv"),
                          QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                       QStringLiteral("--clear-groups"), fixture.tool()}
                              + update + answers());
        } else {
            process.start(fixture.tool(), update + answers());
        }
        QVERIFY(process.waitForStarted());
        const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
        QVERIFY(writer >= 0);
        ::kill(pid_t(process.processId()), signalNumber);
        QByteArray seen;
        while (!seen.contains("canceling") && process.waitForReadyRead(60000))
            seen += process.readAll();
        ::close(writer);
        QVERIFY(process.waitForFinished(300000));
        result = {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
                  QString::fromLocal8Bit(seen + process.readAll())};
    }
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("Update aborted!")), qPrintable(result.output));
    const QString after = state(fixture);
    QVERIFY2(after == before, qPrintable(difference(before, after)));

    result = run(fixture, fixture.tool(), {QStringLiteral("list")});
    QVERIFY2(result.exitCode == 0 && result.output.contains(QLatin1String("version=\"1.0\"")),
             qPrintable(result.output));
    QCOMPARE(state(fixture), before);
}

// An update killed right after it put the new icon in place: the next start takes the new version
// back in and outside the target, a second update leaves no backup, and a purge leaves nothing.
void tst_OutsideTarget::killedUpdateTakenBack()
{
    const Case fixture = newCase(QStringLiteral("killed-update"));
    QVERIFY(!fixture.home.isEmpty());
    ExampleProduct::Result result = install(fixture, fixture.target());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString before = state(fixture);
    const QStringList update
        = QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), m_server11->url()}
        + answers();

    result = run(fixture, fixture.tool(), update,
                 killAfter(QStringLiteral("/.local/share/icons/hicolor/48x48/apps/example-notes.png")));
    QVERIFY2(result.exitCode == -2, qPrintable(result.output));
    result = run(fixture, fixture.tool(), {QStringLiteral("list")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString after = state(fixture);
    QVERIFY2(after == before, qPrintable(difference(before, after)));

    result = run(fixture, fixture.tool(), update);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(files(fixture.data()).filter(QStringLiteral(".tmp.")), QStringList());
    result = run(fixture, fixture.tool(), QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(files(fixture.data()).filter(QStringLiteral(" ")), QStringList());
}

// An update on a disk that fills up during it, the home and the target on that disk: the old version
// stays whole in and outside the target, or the new one is complete; never a mix of both.
void tst_OutsideTarget::fullDiskDuringUpdate()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    const Case outside = newCase(QStringLiteral("full-disk"));
    QVERIFY(!outside.home.isEmpty());
    // The case lives on the disk, always at the same paths, so that a copy of it is the same case.
    const Case fixture {outside.directory + QLatin1String("/disk/home"),
                        outside.directory + QLatin1String("/disk")};
    const QString snapshot = outside.directory + QLatin1String("/snapshot");
    QVERIFY(QDir().mkpath(fixture.directory));
    const QStringList update
        = QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), m_server11->url()}
        + answers();
    const auto copyCase = [](const QString &from, const QString &to) {
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), from + QLatin1String("/."), to});
        return cp.waitForFinished() && cp.exitCode() == 0;
    };

    QVERIFY(mountDisk(fixture.directory, qint64(1) << 30));
    QVERIFY(QDir().mkpath(fixture.home) && handToUser(fixture.home));
    ExampleProduct::Result result = install(fixture, fixture.target());
    const qint64 used = usedSpace(fixture.directory);
    const bool copied = QDir().mkpath(snapshot) && copyCase(fixture.directory, snapshot);
    const QString oldState = state(fixture);
    const ExampleProduct::Result updated = run(fixture, fixture.tool(), update);
    const QString newState = state(fixture);
    QVERIFY(unmountDisk(fixture.directory));
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(updated.exitCode == 0, qPrintable(updated.output));
    QVERIFY(copied && used > 0);

    for (const qint64 spare : {qint64(0), qint64(4096), qint64(8192), qint64(64 * 1024)}) {
        QVERIFY(mountDisk(fixture.directory, used + spare));
        const bool restored = copyCase(snapshot, fixture.directory);
        result = run(fixture, fixture.tool(), update);
        run(fixture, fixture.tool(), {QStringLiteral("list")}); // a start finishes what a road left
        const QString after = state(fixture);
        QVERIFY(unmountDisk(fixture.directory));
        QVERIFY(restored);
        QVERIFY2(after == oldState || after == newState,
                 qPrintable(QStringLiteral("spare %1, exit %2:\n%3\n-- old --\n%4\n%5")
                                .arg(spare)
                                .arg(result.exitCode)
                                .arg(after, oldState, result.output.right(3000))));
        if (after == oldState)
            QVERIFY2(result.exitCode != 0, qPrintable(result.output));
    }
}

void tst_OutsideTarget::restoredHomeStillOurs_data()
{
    QTest::addColumn<bool>("updateFirst");
    QTest::newRow("purge") << false;
    QTest::newRow("update, purge") << true;
}

// The user's data directories copied away and back hold the same files under new inodes: an update
// still replaces them without leaving backups, and a purge still removes them.
void tst_OutsideTarget::restoredHomeStillOurs()
{
    QFETCH(bool, updateFirst);
    const Case fixture = newCase(QStringLiteral("restored-home-%1").arg(int(updateFirst)));
    QVERIFY(!fixture.home.isEmpty());
    ExampleProduct::Result result = install(fixture, fixture.target());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QString copy = fixture.home + QLatin1String("/share-copy");
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), fixture.data(), copy});
    QVERIFY(cp.waitForFinished() && cp.exitCode() == 0);
    QVERIFY(QDir(fixture.data()).removeRecursively());
    QVERIFY(QDir().rename(copy, fixture.data()));

    if (updateFirst) {
        result = run(
            fixture, fixture.tool(),
            QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), m_server11->url()}
                + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        const QStringList updated = files(fixture.data());
        QVERIFY2(updated.filter(QStringLiteral(".tmp.")).isEmpty(),
                 qPrintable(updated.join(QLatin1Char('\n'))));
        QCOMPARE(updated.filter(QStringLiteral("example-notes.")).count(), 2);
    }

    result = run(fixture, fixture.tool(), QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(files(fixture.data()).filter(QStringLiteral(" ")), QStringList());
}

// A product that prepares a shortcut's place where the user keeps a file of the same name: two
// installations come and go, and the user's file is there again, unchanged.
void tst_OutsideTarget::usersShortcutKept()
{
    const Case fixture = newCase(QStringLiteral("shortcut"));
    QVERIFY(!fixture.home.isEmpty());
    const QString product = fixture.directory + QLatin1String("/product");
    QVERIFY(ExampleProduct::copyTree(QStringLiteral(OMBRIX_EXAMPLES_DIR "/product"), product));
    QVERIFY(writeFixture(product + QLatin1String("/packages/com.example.app/meta/installscript.qs"),
                         "function Component() {}\n"
                         "Component.prototype.createOperations = function() {\n"
                         "    component.createOperations();\n"
                         "    component.addOperation(\"CreateShortcut\", \"@TargetDir@/bin/example-notes\",\n"
                         "        \"@HomeDir@/.local/share/applications/tally-shortcut.desktop\");\n"
                         "}\n"));
    const QString installer = fixture.directory + QLatin1String("/ShortcutInstaller");
    ExampleProduct::Result result = m_example.build(
        {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"),
         product + QLatin1String("/packages"), QStringLiteral(OMBRIX_BASE_BINARY), installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QString shortcut = fixture.data() + QLatin1String("/applications/tally-shortcut.desktop");
    const QByteArray users = "[Desktop Entry]\nType=Application\nName=Tally\nExec=tally\n";
    QVERIFY(QDir().mkpath(QFileInfo(shortcut).path()));
    QVERIFY(writeFixture(shortcut, users));
    QVERIFY(handToUser(fixture.home));
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        result = install(fixture, fixture.target(name), installer);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }
    for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
        result = run(fixture, fixture.tool(name), QStringList {QStringLiteral("purge")} + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }
    QCOMPARE(readAll(shortcut), users);
    QCOMPARE(files(QFileInfo(shortcut).path()),
             QStringList {QStringLiteral("tally-shortcut.desktop ") + sha1(shortcut)});
}

// Three installations of the product in one home: once the second and the third are purged, the
// first still has its own launcher and the icon, no backup is left, and its purge leaves nothing.
void tst_OutsideTarget::threeInstallationsShareFiles()
{
    const Case fixture = newCase(QStringLiteral("three"));
    QVERIFY(!fixture.home.isEmpty());
    const QStringList names {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (const QString &name : names) {
        const ExampleProduct::Result result = install(fixture, fixture.target(name));
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }
    for (const QString &name : {QStringLiteral("B"), QStringLiteral("C")}) {
        const ExampleProduct::Result result
            = run(fixture, fixture.tool(name), QStringList {QStringLiteral("purge")} + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }
    const QStringList data = files(fixture.data());
    QVERIFY2(data.filter(QStringLiteral(".tmp.")).isEmpty(), qPrintable(data.join(QLatin1Char('\n'))));
    const QByteArray entry = readAll(fixture.data() + QLatin1String("/applications/example-notes.desktop"));
    QVERIFY2(entry.contains(QFile::encodeName(fixture.target(QStringLiteral("A")) + QLatin1String("/bin/"))),
             entry.constData());
    QVERIFY(QFileInfo::exists(fixture.data() + QLatin1String("/icons/hicolor/48x48/apps/example-notes.png")));

    const ExampleProduct::Result result
        = run(fixture, fixture.tool(QStringLiteral("A")), QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(files(fixture.data()).filter(QStringLiteral(" ")), QStringList());
}

QTEST_GUILESS_MAIN(tst_OutsideTarget)

#include "tst_outsidetarget.moc"
