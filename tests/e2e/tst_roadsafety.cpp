#include "binarycontent.h"
#include "errors.h"
#include "exampleproduct.h"
#include "httpserver.h"
#include "interruptionfifo.h"
#include "localpackagehub.h"
#include "testhelpers.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QDomDocument>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// The roads of the example product interrupted as a user's machine meets it: killed before a file
// change, stopped by a signal, on a full disk, and run twice at once. Each ends as the state before,
// the state after, or a state the same command run again turns into the state after, judged in the
// target and in the user's data directory (desktop entries, icons). The product runs as the user it
// is installed for (nobody when the test runs as root), so that these land in the private home.
class tst_RoadSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killSweep_data();
    void killSweep();
    void killedAtCommit_data();
    void killedAtCommit();
    void killedWhileUnpacking_data();
    void killedWhileUnpacking();
    void lockLeftByAdministrator();
    void signalCancels_data();
    void signalCancels();
    void fullDiskDuringUpdate_data();
    void fullDiskDuringUpdate();
    void unwritableJournalFailsTheRoad();
    void lockWithoutItsIdRefusesToStart();
    void secondMaintenanceToolRefused();
    void interruptedInstallTakesBackDesktopEntry();
    void interruptedInstallTakesBackIcons();
    void interruptedPurgeFinished_data();
    void interruptedPurgeFinished();

private:
    struct Result
    {
        int exitCode = -1;
        bool crashed = false;
        QString output;
    };
    struct Road
    {
        QString program; // relative to the target's parent for the tool
        QStringList arguments;
        QString server; // "1.0", "1.1" or empty
    };

    Road road(const QString &name) const;
    Result runRoad(const QString &target, const Road &road, const QProcessEnvironment &extra = {}) const;
    QStringList roadArguments(const QString &target, const Road &road) const;
    Result run(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &extra = {}) const;
    QStringList userCommand(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &extra = {}) const;
    bool killAt(const QString &point, const QString &program, const QStringList &arguments);
    void startAsUser(QProcess *process, const QString &program, const QStringList &arguments,
                     const QProcessEnvironment &extra = {}) const;
    QProcessEnvironment environment() const;
    bool restore(const QString &snapshot, const QString &target) const;
    bool startFrom(const QString &target, bool installed, bool copiedHome,
                   const QString &installer = QString()) const;
    QString state(const QString &target) const;
    QString targetState(const QString &target) const;
    QString dataState() const;
    static QString difference(const QString &from, const QString &to);
    static int countFileChanges(const QString &file);
    static QStringList operationComponents(const QString &dataFile);
    static bool sameComponents(QStringList a, QStringList b);
    static QList<int> samplePoints(int total, int spread);

    QTemporaryDir m_work;
    QString m_home;
    QString m_data; // the user's data directory, XDG_DATA_HOME
    QString m_installer;
    QString m_configuredInstaller; // the record and the settings file under configured names
    QString m_onlineInstaller;
    QString m_repository10;
    QString m_repository11;
    QString m_installed; // snapshot of the default installation
    QString m_manyFilesInstaller; // the product with a directory of many small files, once built
    std::unique_ptr<HttpServer> m_bigServer; // 1.1 with a large file, for the ext4 row
    std::unique_ptr<HttpServer> m_server10;
    std::unique_ptr<HttpServer> m_server11;
};

namespace {

const char ToolName[] = "ExampleNotesMaintenance";

QString toolPath(const QString &target)
{
    return target + QLatin1Char('/') + QLatin1String(ToolName);
}

QStringList answers()
{
    return {QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
            QStringLiteral("--default-answer")};
}

bool copyTree(const QString &from, const QString &to)
{
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-a"), from, to});
    return cp.waitForFinished() && cp.exitCode() == 0;
}

bool removeTree(const QString &path)
{
    return !QFileInfo::exists(path) || QDir(path).removeRecursively();
}

QString lockPath(const QString &target)
{
    return toolPath(target) + QLatin1String(".lock");
}

bool isRoot()
{
    return ::geteuid() == 0;
}

// The permission bits, as a state line ends with them.
QString modeText(const QFileInfo &info)
{
    return QStringLiteral(" mode %1").arg(int(info.permissions()), 4, 16, QLatin1Char('0'));
}

// Makes the directory, its parents, and gives it with everything below to the user the product
// runs as.
bool makeUserDirectory(const QString &path)
{
    if (!QDir().mkpath(path))
        return false;
    if (!isRoot())
        return true;
    QProcess chown;
    chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), path});
    return chown.waitForFinished() && chown.exitCode() == 0;
}

// The names of the record and of the settings file in a configuration that gives its own.
const char ConfiguredRecord[] = "installed-components.xml";
const char ConfiguredSettings[] = "notes-settings.ini";

// A desktop entry of the user's own beside the product's: no road may touch it.
const char UsersOwnEntry[] = "applications/users-own.desktop";

} // namespace

void tst_RoadSafety::initTestCase()
{
    QVERIFY(m_work.isValid());
    QVERIFY(QFile::setPermissions(m_work.path(), QFileDevice::Permissions(0x7777)));
    m_home = m_work.filePath(QStringLiteral("home"));
    QVERIFY(makeUserDirectory(m_home));
    m_data = m_home + QLatin1String("/.local/share");
    const QString product = m_work.filePath(QStringLiteral("product"));
    QVERIFY(copyTree(QStringLiteral(OMBRIX_EXAMPLES_DIR "/product"), product));
    const QString packages = product + QLatin1String("/packages");

    m_installer = m_work.filePath(QStringLiteral("Installer"));
    Result result = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                        {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"), packages,
                         QStringLiteral(OMBRIX_BASE_BINARY), m_installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString configured = m_work.filePath(QStringLiteral("configured.xml"));
    QByteArray configuration = readAll(product + QLatin1String("/config/config.xml"));
    configuration.replace("</Installer>",
                          QByteArray("    <TargetConfigurationFile>") + ConfiguredRecord
                              + "</TargetConfigurationFile>\n    <MaintenanceToolIniFile>"
                              + ConfiguredSettings + "</MaintenanceToolIniFile>\n</Installer>");
    QVERIFY(writeFixture(configured, configuration));
    m_configuredInstaller = m_work.filePath(QStringLiteral("ConfiguredInstaller"));
    result = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                 {QStringLiteral("installer"), configured, packages, QStringLiteral(OMBRIX_BASE_BINARY),
                  m_configuredInstaller});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    m_onlineInstaller = m_work.filePath(QStringLiteral("OnlineInstaller"));
    result = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                 {QStringLiteral("online-installer"), product + QLatin1String("/config-online/config.xml"),
                  packages, QStringLiteral(OMBRIX_BASE_BINARY), m_onlineInstaller});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    m_repository10 = m_work.filePath(QStringLiteral("repository-1.0"));
    result
        = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE), {QStringLiteral("repository"), m_repository10, packages});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QString packages11 = m_work.filePath(QStringLiteral("packages-1.1"));
    QVERIFY(copyTree(packages, packages11));
    QVERIFY(QDir(packages11 + QLatin1String("/com.example.app")).removeRecursively());
    QVERIFY(copyTree(QStringLiteral(OMBRIX_EXAMPLES_DIR "/update-1.1/packages/com.example.app"),
                     packages11 + QLatin1String("/com.example.app")));
    // Both components of 1.1 add files that 1.0 lacks: a road killed while it unpacks them shows
    // what it leaves.
    const QString app11 = packages11 + QLatin1String("/com.example.app/data");
    QVERIFY(writeFixture(app11 + QLatin1String("/bin/newtool"), "#!/bin/sh\necho new\n"));
    QVERIFY(QFile::setPermissions(app11 + QLatin1String("/bin/newtool"), QFileDevice::Permissions(0x7555)));
    QVERIFY(QDir().mkpath(app11 + QLatin1String("/extra")));
    QVERIFY(writeFixture(app11 + QLatin1String("/extra/e.txt"), "e\n"));
    const QString tools11 = packages11 + QLatin1String("/com.example.tools");
    QByteArray toolsPackage = readAll(tools11 + QLatin1String("/meta/package.xml"));
    QVERIFY(toolsPackage.contains("<Version>1.0</Version>"));
    QVERIFY(writeFixture(tools11 + QLatin1String("/meta/package.xml"),
                         toolsPackage.replace("<Version>1.0</Version>", "<Version>1.1</Version>")));
    QVERIFY(QDir().mkpath(tools11 + QLatin1String("/data/small")));
    QVERIFY(writeFixture(tools11 + QLatin1String("/data/small/new-in-2.txt"), "new in 2\n"));
    m_repository11 = m_work.filePath(QStringLiteral("repository-1.1"));
    result = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                 {QStringLiteral("repository"), m_repository11, packages11});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    m_server10 = std::make_unique<HttpServer>(m_repository10);
    m_server11 = std::make_unique<HttpServer>(m_repository11);
    QVERIFY(m_server10->isRunning() && m_server11->isRunning());

    m_installed = m_work.filePath(QStringLiteral("installed"));
    QVERIFY(makeUserDirectory(m_installed));
    result = runRoad(m_installed + QLatin1String("/ExampleNotes"), road(QStringLiteral("install")));
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

tst_RoadSafety::Road tst_RoadSafety::road(const QString &name) const
{
    if (name == QLatin1String("install")) {
        return {m_installer,
                QStringList {QStringLiteral("install"), QStringLiteral("--root"), QString()} + answers(),
                QString()};
    }
    if (name == QLatin1String("add")) {
        return {QString(),
                QStringList {QStringLiteral("install"), QStringLiteral("com.example.doc"),
                             QStringLiteral("--set-temp-repository"), QString()}
                    + answers(),
                QStringLiteral("1.0")};
    }
    if (name == QLatin1String("remove"))
        return {QString(),
                QStringList {QStringLiteral("remove"), QStringLiteral("com.example.tools")} + answers(),
                {}};
    if (name == QLatin1String("update")) {
        return {QString(),
                QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), QString()}
                    + answers(),
                QStringLiteral("1.1")};
    }
    return {QString(), QStringList {QStringLiteral("purge")} + answers(), QString()};
}

QProcessEnvironment tst_RoadSafety::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QLatin1String("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QLatin1String("/.cache"));
    return env;
}

// The command line that runs the program as the user, with the extra variables given to the program
// alone (a preloaded library must not reach the programs in between).
QStringList tst_RoadSafety::userCommand(const QString &program, const QStringList &arguments,
                                        const QProcessEnvironment &extra) const
{
    QStringList words;
    if (isRoot()) {
        words << QStringLiteral("setpriv") << QStringLiteral("--reuid=65534")
              << QStringLiteral("--regid=65534") << QStringLiteral("--clear-groups");
    }
    const QStringList keys = extra.keys();
    if (!keys.isEmpty()) {
        words << QStringLiteral("env");
        for (const QString &key : keys)
            words << key + QLatin1Char('=') + extra.value(key);
    }
    return words << program << arguments;
}

void tst_RoadSafety::startAsUser(QProcess *process, const QString &program, const QStringList &arguments,
                                 const QProcessEnvironment &extra) const
{
    process->setProcessEnvironment(environment());
    process->setProcessChannelMode(QProcess::MergedChannels);
    QStringList words = userCommand(program, arguments, extra);
    process->start(words.takeFirst(), words);
}

tst_RoadSafety::Result tst_RoadSafety::run(const QString &program, const QStringList &arguments,
                                           const QProcessEnvironment &extra) const
{
    QProcess process;
    startAsUser(&process, program, arguments, extra);
    Result result;
    if (!process.waitForFinished(300000))
        return result;
    result.crashed = process.exitStatus() == QProcess::CrashExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

tst_RoadSafety::Result tst_RoadSafety::runRoad(const QString &target, const Road &road,
                                               const QProcessEnvironment &extra) const
{
    return run(road.program.isEmpty() ? toolPath(target) : road.program, roadArguments(target, road), extra);
}

// Runs the program as the user until it waits at the interruption point, then kills it with
// SIGKILL there. False when it did not get there or did not end.
bool tst_RoadSafety::killAt(const QString &point, const QString &program, const QStringList &arguments)
{
    const QString fifo = m_work.filePath(point + QLatin1String(".fifo"));
    if (!makeFifo(fifo, 0644))
        return false;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), point);
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    QProcess process;
    startAsUser(&process, program, arguments, extra);
    return killAtInterruption(&process, fifo);
}

// The road's arguments with its one blank filled: the server's address or the target.
QStringList tst_RoadSafety::roadArguments(const QString &target, const Road &road) const
{
    QStringList arguments = road.arguments;
    const int empty = arguments.indexOf(QString());
    if (empty >= 0) {
        arguments[empty] = road.server == QLatin1String("1.0") ? m_server10->url()
            : road.server == QLatin1String("1.1")              ? m_server11->url()
                                                               : target;
    }
    return arguments;
}

bool tst_RoadSafety::restore(const QString &snapshot, const QString &target) const
{
    if (!removeTree(target))
        return false;
    return snapshot.isEmpty() || copyTree(snapshot, target);
}

// Prepares a trial: no target, no metadata cache (so that every trial makes the same file changes),
// a data directory holding only the user's own entry, then the default installation made afresh
// when installed. With copiedHome the data directory is then replaced by a copy of itself, as a
// user who restores a backup has it: same names and contents, new files.
bool tst_RoadSafety::startFrom(const QString &target, bool installed, bool copiedHome,
                               const QString &installer) const
{
    if (!removeTree(target) || !removeTree(m_home + QLatin1String("/.cache")) || !removeTree(m_data)
        || !QDir().mkpath(m_data + QLatin1String("/applications"))
        || !writeFixture(m_data + QLatin1Char('/') + QLatin1String(UsersOwnEntry),
                         "[Desktop Entry]\nType=Application\nName=Users Own\nExec=true\n")
        || !makeUserDirectory(m_home)) {
        return false;
    }
    if (installed) {
        Road install = road(QStringLiteral("install"));
        if (!installer.isEmpty())
            install.program = installer;
        const Result result = runRoad(target, install);
        if (result.exitCode != 0) {
            qWarning().noquote() << result.output;
            return false;
        }
    }
    if (!copiedHome)
        return true;
    const QString copy = m_data + QLatin1String(".copy");
    return copyTree(m_data, copy) && removeTree(m_data) && QDir().rename(copy, m_data);
}

// What a user sees of an installation: in the target and in the data directory.
QString tst_RoadSafety::state(const QString &target) const
{
    // The tool's start (in targetState) finishes or takes back what an interrupted run left, outside
    // the target too: the data directory is read after it.
    const QString inTarget = targetState(target);
    return inTarget + QLatin1String("\n-- data directory --\n") + dataState();
}

// The files and links of the data directory with their contents (empty directories are no
// difference a user meets).
QString tst_RoadSafety::dataState() const
{
    QStringList lines;
    QDirIterator it(m_data, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QLatin1String("$XDG_DATA_HOME/") + path.mid(m_data.size() + 1);
        if (it.fileInfo().isSymLink()) {
            lines.append(relative + QLatin1String(" -> ") + it.fileInfo().symLinkTarget());
        } else if (!it.fileInfo().isDir()) {
            lines.append(relative + QLatin1Char(' ')
                         + QString::fromLatin1(
                             QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex())
                         + modeText(it.fileInfo()));
        }
    }
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// The lines of to that from lacks ("+") and the lines of from that to lacks ("-").
QString tst_RoadSafety::difference(const QString &from, const QString &to)
{
    const QStringList a = from.split(QLatin1Char('\n'));
    const QStringList b = to.split(QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : b) {
        if (!a.contains(line))
            lines.append(QLatin1String("  + ") + line);
    }
    for (const QString &line : a) {
        if (!b.contains(line))
            lines.append(QLatin1String("  - ") + line);
    }
    return lines.isEmpty() ? QStringLiteral("  (none)") : lines.join(QLatin1Char('\n'));
}

QString tst_RoadSafety::targetState(const QString &target) const
{
    // An empty directory left where the installation was counts as none.
    if (!QFileInfo::exists(target)
        || QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        return QStringLiteral("<none>");
    }
    QStringList lines;
    if (QFileInfo::exists(toolPath(target))) {
        const Result listed = run(toolPath(target), {QStringLiteral("list")});
        // A start that finished an interrupted removal of the installation leaves nothing to list.
        if (QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            return QStringLiteral("<none>");
        const bool whole = listed.exitCode == 0 && !listed.output.contains(QLatin1String("corrupted"));
        lines.append(whole ? QStringLiteral("tool lists") : QStringLiteral("tool fails: ") + listed.output);
    }
    static const QStringList presenceOnly = {QLatin1String(ToolName),
                                             QLatin1String(ToolName) + QLatin1String(".dat"),
                                             QLatin1String(ToolName) + QLatin1String(".ini"),
                                             QLatin1String(ToolName) + QLatin1String(".lock"),
                                             QStringLiteral("InstallationLog.txt"),
                                             QStringLiteral("components.xml"),
                                             QLatin1String(ConfiguredRecord),
                                             QLatin1String(ConfiguredSettings),
                                             QStringLiteral("installer.dat"),
                                             QStringLiteral("network.xml")};
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(target.size() + 1);
        if (it.fileInfo().isDir()) {
            lines.append(relative + modeText(it.fileInfo()));
            continue;
        }
        if (presenceOnly.contains(relative) || relative.endsWith(QLatin1String(".lock"))) {
            if (relative != QLatin1String(ToolName) + QLatin1String(".lock"))
                lines.append(relative);
            continue;
        }
        lines.append(
            relative + QLatin1Char(' ')
            + QString::fromLatin1(QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex())
            + modeText(it.fileInfo()));
    }
    QString record = target + QLatin1String("/components.xml");
    if (!QFileInfo::exists(record))
        record = target + QLatin1Char('/') + QLatin1String(ConfiguredRecord);
    if (QFileInfo::exists(record)) {
        ZelUpdater::LocalPackageHub hub;
        hub.setFileName(record);
        const QList<ZelUpdater::LocalPackage> packages = hub.packageInfos();
        for (const ZelUpdater::LocalPackage &package : packages)
            lines.append(QStringLiteral("record %1 %2").arg(package.name, package.version));
        if (!hub.isValid())
            lines.append(QStringLiteral("record unreadable"));
        // Listing reads the record alone; the stored operations must still belong to its components.
        QStringList recorded;
        for (const ZelUpdater::LocalPackage &package : packages)
            recorded.append(package.name);
        const QString dataFile = toolPath(target) + QLatin1String(".dat");
        if (QFileInfo::exists(dataFile) && !sameComponents(operationComponents(dataFile), recorded))
            lines.append(QStringLiteral("record and stored operations disagree"));
    }
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

// The components the stored operations of a data file belong to; "<unreadable>" when they cannot be read.
QStringList tst_RoadSafety::operationComponents(const QString &dataFile)
{
    QFile file(dataFile);
    QList<Ombrix::OperationBlob> blobs;
    try {
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        Ombrix::BinaryContent::readBinaryContent(&file, &blobs, nullptr, nullptr, Ombrix::DataFileCookie);
    } catch (const Ombrix::Error &) {
        return {QStringLiteral("<unreadable>")};
    }
    QStringList components;
    for (const Ombrix::OperationBlob &blob : qAsConst(blobs)) {
        QDomDocument document;
        document.setContent(blob.xmlText);
        const QDomElement values = document.documentElement().firstChildElement(QStringLiteral("values"));
        for (QDomElement value = values.firstChildElement(QStringLiteral("value")); !value.isNull();
             value = value.nextSiblingElement(QStringLiteral("value"))) {
            if (value.attribute(QStringLiteral("name")) == QLatin1String("component")
                && !value.text().isEmpty())
                components.append(value.text());
        }
    }
    return components;
}

bool tst_RoadSafety::sameComponents(QStringList a, QStringList b)
{
    a.removeDuplicates();
    b.removeDuplicates();
    a.sort();
    b.sort();
    return a == b;
}

int tst_RoadSafety::countFileChanges(const QString &file)
{
    return readAll(file).trimmed().toInt();
}

// Every point when OMBRIX_FULL_SWEEP is set; else a spread over the run (OMBRIX_SWEEP_POINTS
// points, spread by default) and the last calls, where the commit happens.
QList<int> tst_RoadSafety::samplePoints(int total, int spread)
{
    QList<int> points;
    if (qEnvironmentVariableIsSet("OMBRIX_FULL_SWEEP")) {
        for (int i = 1; i <= total; ++i)
            points.append(i);
        return points;
    }
    if (qEnvironmentVariableIsSet("OMBRIX_SWEEP_POINTS"))
        spread = qMax(1, qEnvironmentVariableIntValue("OMBRIX_SWEEP_POINTS"));
    for (int i = 1; i <= spread; ++i)
        points.append(qMax(1, total * i / (spread + 1)));
    for (int last = qMax(1, total - 1); last <= total; ++last)
        points.append(last);
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

void tst_RoadSafety::killSweep_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copiedHome");
    QTest::addColumn<int>("signalNumber");
    const QStringList names {QStringLiteral("install"), QStringLiteral("add"), QStringLiteral("remove"),
                             QStringLiteral("update"), QStringLiteral("purge")};
    for (const QString &name : names) {
        QTest::addRow("%s, fresh", qPrintable(name)) << name << false << int(SIGKILL);
        QTest::addRow("%s, copied home", qPrintable(name)) << name << true << int(SIGKILL);
    }
    // Ctrl-C at a file change instead of a kill: the road cancels, or finishes once past its commit.
    QTest::newRow("update Ctrl-C, fresh") << QStringLiteral("update") << false << int(SIGINT);
    QTest::newRow("update Ctrl-C, copied home") << QStringLiteral("update") << true << int(SIGINT);
}

// Killed just before its K-th file change (or sent Ctrl-C then), the road leaves the old state, the
// new one, or one that the same command run again turns into the new one, in the target and in the
// data directory; the maintenance tool's first start settles what the kill left and a second start
// changes nothing. Each trial starts from an installation made afresh or from a copied home; both
// are judged against the states of a fresh start.
void tst_RoadSafety::killSweep()
{
    QFETCH(QString, name);
    QFETCH(bool, copiedHome);
    QFETCH(int, signalNumber);
    const Road command = road(name);
    const bool installed = name != QLatin1String("install");
    const QString target = m_work.filePath(QStringLiteral("sweep/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));

    QVERIFY(startFrom(target, installed, false));
    const QString oldState = state(target);
    QVERIFY(startFrom(target, installed, false));
    QProcessEnvironment counting;
    counting.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OMBRIX_KILLPOINT_LIBRARY));
    counting.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    const QString countFile = m_work.filePath(QStringLiteral("sweep.count"));
    QVERIFY(writeFixture(countFile, QByteArray()));
    QVERIFY(QFile::setPermissions(countFile, QFileDevice::Permissions(0x6666)));
    counting.insert(QStringLiteral("OMBRIX_KILL_COUNT"), countFile);
    Result result = runRoad(target, command, counting);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString newState = state(target);
    const int total = countFileChanges(countFile);
    QVERIFY2(total > 0, "the preloaded counter saw no file change");

    QStringList other;
    if (copiedHome) {
        // Uninterrupted, a copied home must end as a fresh one does.
        QVERIFY(startFrom(target, installed, true));
        const QString start = state(target);
        result = runRoad(target, command);
        const QString end = state(target);
        if (start != oldState || result.exitCode != 0 || end != newState) {
            other.append(
                QStringLiteral("%1 uninterrupted from a copied home: exit %2\nstart against old:\n%3\n"
                               "end against new:\n%4\n%5")
                    .arg(name)
                    .arg(result.exitCode)
                    .arg(difference(oldState, start), difference(newState, end), result.output));
        }
    }

    const bool full = qEnvironmentVariableIsSet("OMBRIX_FULL_SWEEP");
    // CI runs on two cores: a fresh start gets a spread of three points, a copied home one.
    const QList<int> points = samplePoints(total, copiedHome ? 1 : 3);
    int old = 0, now = 0, repaired = 0;
    for (int point : points) {
        QVERIFY(startFrom(target, installed, copiedHome));
        QProcessEnvironment killing = counting;
        killing.remove(QStringLiteral("OMBRIX_KILL_COUNT"));
        killing.insert(QStringLiteral("OMBRIX_KILL_AT"), QString::number(point));
        if (signalNumber != SIGKILL)
            killing.insert(QStringLiteral("OMBRIX_KILL_SIGNAL"), QString::number(signalNumber));
        const Result interrupted = runRoad(target, command, killing);
        // A full sweep runs long: each point says how it ended as it goes.
        if (full) {
            qInfo().noquote() << QStringLiteral(
                                     "sweep road=%1 point=%2/%3 so far old=%4 new=%5 repaired=%6 other=%7")
                                     .arg(QString::fromLatin1(QTest::currentDataTag()))
                                     .arg(point)
                                     .arg(total)
                                     .arg(old)
                                     .arg(now)
                                     .arg(repaired)
                                     .arg(other.size());
        }
        const QString after = state(target);
        // The start that settled the kill (in state()) leaves nothing for the next one to change.
        const QString second = state(target);
        if (second != after) {
            other.append(QStringLiteral("%1 point %2 of %3 (exit %4): a second start changed\n%5\n%6")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(point)
                             .arg(total)
                             .arg(interrupted.exitCode)
                             .arg(difference(after, second), interrupted.output.right(2000)));
            if (full)
                qWarning().noquote() << other.last();
            continue;
        }
        if (after == oldState) {
            ++old;
            continue;
        }
        if (after == newState) {
            ++now;
            continue;
        }
        result = runRoad(target, command);
        const QString again = state(target);
        if (result.exitCode == 0 && again == newState) {
            ++repaired;
            continue;
        }
        other.append(QStringLiteral("%1 point %2 of %3 (exit %4):\nagainst old:\n%5\nagainst new:\n%6\n"
                                    "run again (exit %7), against new:\n%8\n%9")
                         .arg(QString::fromLatin1(QTest::currentDataTag()))
                         .arg(point)
                         .arg(total)
                         .arg(interrupted.exitCode)
                         .arg(difference(oldState, after), difference(newState, after))
                         .arg(result.exitCode)
                         .arg(difference(newState, again), result.output.right(2000)));
        if (full)
            qWarning().noquote() << other.last();
    }
    qInfo().noquote() << QStringLiteral("sweep road=%1 calls=%2 points=%3 old=%4 new=%5 repaired=%6 other=%7")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .arg(total)
                             .arg(points.size())
                             .arg(old)
                             .arg(now)
                             .arg(repaired)
                             .arg(other.size());
    if (!full) {
        for (const QString &text : qAsConst(other))
            qWarning().noquote() << text;
    }
    QVERIFY2(other.isEmpty(), "some points ended in another state, shown above");
}

void tst_RoadSafety::killedAtCommit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("configuredNames");
    for (const char *name : {"add", "remove", "update"}) {
        QTest::addRow("%s, the example's names", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, configured names", name) << QString::fromLatin1(name) << true;
    }
}

// A road killed right after its commit journal is down has happened: the maintenance tool's next
// start completes the commit whole, the road's own journal going with it, whatever names the
// configuration gives the record and the settings file; the start after it changes nothing.
void tst_RoadSafety::killedAtCommit()
{
    QFETCH(QString, name);
    QFETCH(bool, configuredNames);
    const Road command = road(name);
    const QString installer = configuredNames ? m_configuredInstaller : m_installer;
    const QString target = m_work.filePath(QStringLiteral("commit/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(startFrom(target, true, false, installer));
    Result result = runRoad(target, command);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString newState = state(target);

    QVERIFY(startFrom(target, true, false, installer));
    QVERIFY(killAt(QStringLiteral("commit"), toolPath(target), roadArguments(target, command)));
    QVERIFY(QFileInfo::exists(toolPath(target) + QLatin1String(".commit")));

    const QString first = state(target);
    QVERIFY2(first == newState, qPrintable(difference(newState, first)));
    const QString second = state(target);
    QVERIFY2(second == first, qPrintable(difference(first, second)));
}

void tst_RoadSafety::killedWhileUnpacking_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("moment");
    QTest::newRow("update, unpacked once downloaded") << "update"
                                                      << "extracted";
    QTest::newRow("online installation, unpacked while downloading") << "online installation"
                                                                     << "extracted";
    // Every backup runs before the first extraction: the second one's moved a user's file aside.
    QTest::newRow("add of two over users' files, one extraction at a time") << "add two"
                                                                            << "extracted";
    // The road's rollback had put the user's file back before the kill.
    QTest::newRow("add over a user's file, damaged archive, killed after the rollback's undo")
        << "add damaged"
        << "undone";
}

// Killed once the first of its extractions has written its files, the others in flight or done and
// none yet settled, or once its rollback has undone an extraction: the maintenance tool's next start
// leaves the old version whole, none of the files the new version adds left and every file of the
// user's where it was, and an installation's next run installs afresh; the start after that changes
// nothing, in the target and in the data directory.
void tst_RoadSafety::killedWhileUnpacking()
{
    QFETCH(QString, kind);
    QFETCH(QString, moment);
    const bool update = kind == QLatin1String("update");
    const bool online = kind == QLatin1String("online installation");
    const QStringList addedComponents = kind == QLatin1String("add two")
        ? QStringList {QStringLiteral("com.example.doc"), QStringLiteral("com.example.tools")}
        : QStringList {QStringLiteral("com.example.doc")};
    Road command = road(online ? QStringLiteral("install") : QStringLiteral("update"));
    std::unique_ptr<HttpServer> damagedServer;
    if (online) {
        command.program = m_onlineInstaller;
        command.arguments << QStringLiteral("--set-temp-repository") << m_server11->url();
    } else if (!update) {
        command = {QString(),
                   QStringList {QStringLiteral("install")} + addedComponents
                       + QStringList {QStringLiteral("--set-temp-repository"), QString(),
                                      QStringLiteral("--max-concurrent-operations"), QStringLiteral("1")}
                       + answers(),
                   QStringLiteral("1.0")};
    }
    if (kind == QLatin1String("add damaged")) {
        // Damaged in its data, the headers whole, with a checksum that fits: the extraction fails.
        const QString damaged = m_work.filePath(QStringLiteral("repository-1.0-damaged"));
        QVERIFY(removeTree(damaged) && copyTree(m_repository10, damaged));
        const QDir documentation(damaged + QLatin1String("/com.example.doc"));
        const QStringList archives = documentation.entryList({QStringLiteral("*doc.7z")}, QDir::Files);
        QCOMPARE(archives.count(), 1);
        const QString archive = documentation.filePath(archives.first());
        QByteArray bytes = readAll(archive);
        for (int i = 40; i < 48 && i < bytes.size(); ++i)
            bytes[i] = char(bytes.at(i) ^ 0x5a);
        QVERIFY(writeFixture(archive, bytes) && ExampleProduct::rewriteChecksum(archive));
        damagedServer = std::make_unique<HttpServer>(damaged);
        QVERIFY(damagedServer->isRunning());
        command.arguments[command.arguments.indexOf(QString())] = damagedServer->url();
    }
    const QString target = m_work.filePath(QStringLiteral("unpacking/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(startFrom(target, !online, false));
    if (online) {
        const Result installed = runRoad(target, command);
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    } else if (!update) {
        // The user's own files where the components added put theirs.
        if (addedComponents.contains(QStringLiteral("com.example.tools"))) {
            const Result removed = runRoad(target, road(QStringLiteral("remove")));
            QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
            QVERIFY(writeFixture(target + QLatin1String("/bin/example-notes-export"), "user's own tool\n"));
        }
        QVERIFY(QDir().mkpath(target + QLatin1String("/doc")));
        QVERIFY(writeFixture(target + QLatin1String("/doc/guide.txt"), "user's own guide\n"));
        QVERIFY(makeUserDirectory(target + QLatin1String("/doc"))
                && makeUserDirectory(target + QLatin1String("/bin")));
    }
    const QString expected = state(target);
    if (online)
        QVERIFY(startFrom(target, false, false));

    const QString program = command.program.isEmpty() ? toolPath(target) : command.program;
    QVERIFY(killAt(moment, program, roadArguments(target, command)));
    if (online) {
        const Result again = runRoad(target, command);
        QVERIFY2(again.exitCode == 0, qPrintable(again.output));
    }
    const QString first = state(target);
    QVERIFY2(first == expected, qPrintable(difference(expected, first)));
    const QString second = state(target);
    QVERIFY2(second == first, qPrintable(difference(first, second)));
}

void tst_RoadSafety::signalCancels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("install, Ctrl-C") << QStringLiteral("install") << int(SIGINT);
    QTest::newRow("update, Ctrl-C") << QStringLiteral("update") << int(SIGINT);
    QTest::newRow("remove, Ctrl-C") << QStringLiteral("remove") << int(SIGINT);
    QTest::newRow("add, SIGTERM") << QStringLiteral("add") << int(SIGTERM);
    QTest::newRow("remove, SIGHUP") << QStringLiteral("remove") << int(SIGHUP);
}

// A signal while the road unpacks or undoes cancels it as the Cancel answer does: the road rolls
// back, says so and ends with 3; a second signal does not cut the rollback short. Ctrl-C comes
// through a terminal, as a user presses it.
void tst_RoadSafety::signalCancels()
{
    QFETCH(QString, name);
    QFETCH(int, signalNumber);
    const Road command = road(name);
    const QString target
        = m_work.filePath(QStringLiteral("signal-%1-%2/ExampleNotes").arg(name).arg(signalNumber));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(startFrom(target, name != QLatin1String("install"), false));
    const QString oldState = state(target);

    const QString fifo = m_work.filePath(QStringLiteral("signal-%1-%2.fifo").arg(name).arg(signalNumber));
    QVERIFY(makeFifo(fifo, 0644));
    const QString moment
        = name == QLatin1String("remove") ? QStringLiteral("undone") : QStringLiteral("extracted");
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), moment);
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    const QStringList arguments = roadArguments(target, command);
    const QString program = command.program.isEmpty() ? toolPath(target) : command.program;

    QProcess process;
    if (signalNumber == SIGINT) {
        // The terminal's Ctrl-C reaches the whole foreground group. The shell that script starts is
        // replaced by the program (exec, through setpriv and env, which exec too), so the group holds
        // only the program whatever shell is set.
        QStringList quoted {QStringLiteral("exec")};
        const QStringList words = userCommand(program, arguments, extra);
        for (const QString &word : words)
            quoted.append(QLatin1Char('\'') + word + QLatin1Char('\''));
        process.setProcessEnvironment(environment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("script"),
                      {QStringLiteral("-qec"), quoted.join(QLatin1Char(' ')), QStringLiteral("/dev/null")});
    } else {
        startAsUser(&process, program, arguments, extra);
    }
    QVERIFY(process.waitForStarted());

    // Once the child reads the FIFO a worker waits at the moment while the main thread goes on; it
    // takes the signal from its event loop and says so. The worker then goes on when the writer closes.
    const int writer = waitForReader(fifo, &process);
    QVERIFY2(writer >= 0, process.readAll().constData());
    const auto sendSignal = [&] {
        if (signalNumber == SIGINT) {
            process.write("\x03");
            process.waitForBytesWritten();
        } else {
            ::kill(pid_t(process.processId()), signalNumber);
        }
    };
    sendSignal();
    QByteArray seen;
    while (!seen.contains("canceling") && process.waitForReadyRead(60000))
        seen += process.readAll();
    sendSignal(); // a second one does not cut the cancellation short
    while (!seen.contains("runs to its end") && process.waitForReadyRead(60000))
        seen += process.readAll();
    ::close(writer);
    QVERIFY(process.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(seen + process.readAll());
    QVERIFY2(output.contains(QLatin1String("canceling")), qPrintable(output));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 3,
             qPrintable(QStringLiteral("status %1, exit code %2, output ends:\n%3")
                            .arg(int(process.exitStatus()))
                            .arg(process.exitCode())
                            .arg(output.right(1500))));
    const QString after = state(target);
    QVERIFY2(after == oldState,
             qPrintable(after + QLatin1String("\n-- old --\n") + oldState + QLatin1Char('\n') + output));
}

// The road's journal stops taking notes while the update unpacks (a full device behind its name):
// the next extraction does not run, and the road fails, names the journal and rolls back to the old
// version, in the target and in the data directory.
void tst_RoadSafety::unwritableJournalFailsTheRoad()
{
    const QString target = m_work.filePath(QStringLiteral("unwritable-journal/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(startFrom(target, true, false));
    const QString oldState = state(target);

    const QString fifo = m_work.filePath(QStringLiteral("unwritable-journal.fifo"));
    QVERIFY(makeFifo(fifo, 0644));
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), QStringLiteral("extracted"));
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    QProcess process;
    startAsUser(&process, toolPath(target),
                roadArguments(target, road(QStringLiteral("update")))
                    << QStringLiteral("--max-concurrent-operations") << QStringLiteral("1"),
                extra);
    // Held once the first extraction has written: the other one waits for its turn.
    const int writer = waitForReader(fifo, &process);
    QVERIFY2(writer >= 0, process.readAll().constData());
    const QString journal = toolPath(target) + QLatin1String(".road");
    const bool replaced = QFile::remove(journal) && QFile::link(QStringLiteral("/dev/full"), journal);
    ::close(writer);
    QVERIFY(process.waitForFinished(300000));
    const QString output = QString::fromLocal8Bit(process.readAll());
    QVERIFY(replaced);
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1, qPrintable(output));
    QVERIFY2(
        output.contains(QStringLiteral("Cannot note the operation \"Extract\" in \"%1\": ").arg(journal)),
        qPrintable(output));
    QVERIFY(!QFileInfo(journal).isSymLink());
    const QString after = state(target);
    QVERIFY2(after == oldState, qPrintable(difference(oldState, after) + QLatin1Char('\n') + output));
}

// A lock file that cannot take the process's id (its disk full) keeps the maintenance tool from
// starting: it says why, and does not run unlocked.
void tst_RoadSafety::lockWithoutItsIdRefusesToStart()
{
    if (!isRoot())
        QSKIP("mounting a small file system needs root");
    const QString mountPoint = m_work.filePath(QStringLiteral("lock-disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    const QByteArray mountPath = QFile::encodeName(mountPoint);
    // Sized by what it holds: the installation, whose tool is as large as the build makes it.
    const QByteArray size = "size="
        + QByteArray::number(QFileInfo(QStringLiteral(OMBRIX_BASE_BINARY)).size() + 32 * 1024 * 1024);
    QCOMPARE(::mount("none", mountPath.constData(), "tmpfs", 0, size.constData()), 0);
    const auto unmount = qScopeGuard([&mountPath] { ::umount2(mountPath.constData(), MNT_DETACH); });
    const QString target = mountPoint + QLatin1String("/ExampleNotes");
    QVERIFY(copyTree(m_installed + QLatin1String("/ExampleNotes"), target));
    QVERIFY(QFile::remove(lockPath(target)) || !QFileInfo::exists(lockPath(target)));
    QVERIFY(makeUserDirectory(mountPoint));
    // Filled to its last block: a new file can be made, but not written.
    QProcess fill;
    fill.start(QStringLiteral("dd"),
               {QStringLiteral("if=/dev/zero"), QStringLiteral("of=") + mountPoint + QLatin1String("/filler"),
                QStringLiteral("bs=64k")});
    QVERIFY(fill.waitForFinished(60000));

    const Result listed = run(toolPath(target), {QStringLiteral("list")});
    QVERIFY2(listed.exitCode == 1, qPrintable(listed.output));
    QVERIFY2(listed.output.contains(
                 QStringLiteral("Critical: Cannot write PID to lock file \"%1\": ").arg(lockPath(target))),
             qPrintable(listed.output));
    QVERIFY2(!listed.output.contains(QLatin1String("com.example.app")), qPrintable(listed.output));
}

// An update on a disk that fills up during it leaves the old version, or the new one, never neither,
// in the target and in the data directory, which lie on that disk together.
void tst_RoadSafety::fullDiskDuringUpdate_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<QList<qint64>>("spares"); // bytes left free when the update starts
    QTest::newRow("tmpfs") << "tmpfs" << QList<qint64> {4096, 64 * 1024, 512 * 1024, 2 * 1024 * 1024};
    // On ext4 the trash's own folders and list take blocks as the undo pass fills them: a disk full
    // to its last block, nearly full, or with a few hundred kB left meets that pass itself. The
    // product holds a directory of many small files there, whose list lines outgrow a block.
    QTest::newRow("ext4") << "ext4" << QList<qint64> {0, 48 * 1024, 300 * 1024};
}

namespace {

// A file system for the ext4 row: a sparse image, with blocks of 1 KiB, none kept for root.
bool makeExt4(const QString &image, qint64 size)
{
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size))
        return false;
    file.close();
    QProcess mkfs;
    mkfs.setProcessChannelMode(QProcess::ForwardedChannels);
    mkfs.start(QStringLiteral("mkfs.ext4"),
               {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"), QStringLiteral("1024"),
                QStringLiteral("-m"), QStringLiteral("0"), QStringLiteral("-E"),
                QStringLiteral("lazy_itable_init=0,lazy_journal_init=0"), image});
    return mkfs.waitForFinished(60000) && mkfs.exitStatus() == QProcess::NormalExit && mkfs.exitCode() == 0;
}

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Fills the file system of the directory with a file of root's until no more than spare bytes are
// free; with a spare of 0 up to its last block.
bool fillUp(const QString &directory, qint64 spare)
{
    const QByteArray name = QFile::encodeName(directory + QLatin1String("/filler"));
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    const auto freeBytes = [descriptor] {
        struct statvfs disk;
        ::fsync(descriptor);
        return ::fstatvfs(descriptor, &disk) == 0 ? qint64(disk.f_bavail) * qint64(disk.f_frsize) : -1;
    };
    qint64 free = freeBytes();
    // Most of it at once, the rest in halves down to a block: the file's own extent blocks take some.
    const qint64 bulk = free - spare - 256 * 1024;
    bool filled = free >= 0 && (bulk <= 0 || ::posix_fallocate(descriptor, 0, off_t(bulk)) == 0);
    ::lseek(descriptor, 0, SEEK_END);
    const QByteArray block(128 * 1024, 'f');
    qint64 largest = block.size();
    while (filled && (free = freeBytes()) > spare) {
        const qint64 size = qBound(qint64(1024), (free - spare) / 2 / 1024 * 1024, largest);
        const ssize_t written = ::write(descriptor, block.constData(), size_t(size));
        if (written > 0)
            continue;
        // Fuller than it tells (the file's own blocks): smaller pieces, down to a block.
        filled = errno == ENOSPC;
        if (size == 1024)
            break;
        largest = size / 2;
    }
    ::fsync(descriptor);
    ::close(descriptor);
    return filled;
}

} // namespace

// Updates an installation on a disk that has only the spare bytes left when the update begins: the
// run ends with the old version or the new one, in the target and the home, and the start after it
// changes nothing (the state is read after a start of the tool).
void tst_RoadSafety::fullDiskDuringUpdate()
{
    QFETCH(QString, fileSystem);
    QFETCH(QList<qint64>, spares);
    if (!isRoot())
        QSKIP("mounting a small file system needs root");
    const bool ext4 = fileSystem == QLatin1String("ext4");
    Road command = road(QStringLiteral("update"));
    const QString mountPoint = m_work.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(mountPoint));
    const QByteArray mountPath = QFile::encodeName(mountPoint);
    const QString target = mountPoint + QLatin1String("/ExampleNotes");
    const QString home = m_home;
    const QString data = m_data;
    const QString image = m_work.filePath(QStringLiteral("full.img"));
    if (ext4 && m_manyFilesInstaller.isEmpty()) {
        // The old version's files the update removes, several hundred in one directory.
        const QString product = m_work.filePath(QStringLiteral("product-many"));
        QVERIFY(copyTree(m_work.filePath(QStringLiteral("product")), product));
        const QString many = product + QLatin1String("/packages/com.example.app/data/share/many");
        QVERIFY(QDir().mkpath(many));
        for (int i = 0; i < 400; ++i)
            QVERIFY(writeFixture(many + QStringLiteral("/f%1.txt").arg(i, 4, 10, QLatin1Char('0')), "f\n"));
        const QString installer = m_work.filePath(QStringLiteral("ManyFilesInstaller"));
        const Result built
            = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                  {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"),
                   product + QLatin1String("/packages"), QStringLiteral(OMBRIX_BASE_BINARY), installer});
        QVERIFY2(built.exitCode == 0, qPrintable(built.output));
        m_manyFilesInstaller = installer;
        // 1.1 with a file larger than the spares: every trial fails on the full disk, at the
        // latest once the undo pass is done, and the rollback needs every file that pass took.
        const QString packages = m_work.filePath(QStringLiteral("packages-1.1-big"));
        QVERIFY(copyTree(m_work.filePath(QStringLiteral("packages-1.1")), packages));
        QVERIFY(writeFixture(packages + QLatin1String("/com.example.app/data/share/big.bin"),
                             QByteArray(1024 * 1024, 'b')));
        const QString repository = m_work.filePath(QStringLiteral("repository-1.1-big"));
        const Result made
            = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE), {QStringLiteral("repository"), repository, packages});
        QVERIFY2(made.exitCode == 0, qPrintable(made.output));
        m_bigServer = std::make_unique<HttpServer>(repository);
        QVERIFY(m_bigServer->isRunning());
    }
    if (ext4) {
        // Past the space check, which would refuse 1.1 at once: the disk fills while the road runs.
        command.arguments[command.arguments.indexOf(QString())] = m_bigServer->url();
        command.arguments.append(QStringLiteral("--no-size-checking"));
        command.server.clear();
    }
    const QString installer = ext4 ? m_manyFilesInstaller : QString();
    bool mounted = false;
    const auto mountWith = [&](const QByteArray &options) {
        if (!ext4) {
            mounted = ::mount("none", mountPath.constData(), "tmpfs", 0, options.constData()) == 0;
            return mounted;
        }
        // Room for the tool, the copy of it an update writes, and the rest.
        const qint64 size = 3 * QFileInfo(QStringLiteral(OMBRIX_BASE_BINARY)).size() + 32 * 1024 * 1024;
        mounted = makeExt4(image, size)
            && runTool(QStringLiteral("mount"),
                       {QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint});
        return mounted;
    };
    const auto unmount = [&] {
        m_home = home;
        m_data = data;
        mounted = false;
        // A loop device mounted so is detached with its file system.
        const bool unmounted = ext4 ? runTool(QStringLiteral("umount"), {mountPoint})
                                    : ::umount2(mountPath.constData(), MNT_DETACH) == 0;
        QFile::remove(image);
        return unmounted;
    };
    const auto unmountedAtLast = qScopeGuard([&] {
        if (mounted)
            unmount();
    });
    // On the mounted disk: the installation made afresh; on tmpfs the home with the data directory
    // beside it, on ext4 the home on another file system, whose desktop entry and icon the trash
    // takes as copies.
    const auto installFresh = [&] {
        if (!ext4) {
            m_home = mountPoint + QLatin1String("/home");
            m_data = m_home + QLatin1String("/.local/share");
        }
        return makeUserDirectory(mountPoint) && startFrom(target, true, false, installer);
    };

    QVERIFY(mountWith("size=2g,mode=0755"));
    const bool referenceInstalled = installFresh();
    // The ext4 disk is made once: each trial starts from a copy of this installation and data.
    const QString saved = m_work.filePath(QStringLiteral("full-saved"));
    const bool referenceSaved = !ext4
        || (removeTree(saved) && QDir().mkpath(saved) && copyTree(target, saved + QLatin1String("/target"))
            && copyTree(m_data, saved + QLatin1String("/data")));
    const QString oldState = state(target);
    // On ext4 1.1 never fits: no trial may end but with 1.0.
    const Result reference = ext4 ? Result {0, false, QString()} : runRoad(target, command);
    const QString newState = ext4 ? QString() : state(target);
    if (!ext4)
        QVERIFY(unmount());
    QVERIFY(referenceInstalled && referenceSaved);
    QVERIFY2(reference.exitCode == 0, qPrintable(reference.output));
    QVERIFY(oldState != newState);

    int old = 0, now = 0;
    QStringList other;
    // A full sweep fills the disk at every 32 KiB of the update's growth.
    if (qEnvironmentVariableIsSet("OMBRIX_FULL_SWEEP")) {
        spares.clear();
        for (qint64 spare = 0; spare <= 2 * 1024 * 1024; spare += 32 * 1024)
            spares.append(ext4 ? spare : qMax(spare, qint64(4096)));
    }
    for (const qint64 spare : spares) {
        bool ready = false;
        if (ext4) {
            ready = removeTree(target) && removeTree(m_data)
                && copyTree(saved + QLatin1String("/target"), target)
                && copyTree(saved + QLatin1String("/data"), m_data) && fillUp(mountPoint, spare);
        } else {
            QVERIFY(mountWith("size=2g,mode=0755"));
            const bool installed = installFresh();
            struct statvfs disk;
            const bool measured = ::statvfs(mountPath.constData(), &disk) == 0;
            const qint64 used = qint64(disk.f_blocks - disk.f_bfree) * qint64(disk.f_frsize);
            // The disk shrunk to what the installation uses and a little more.
            const QByteArray options = "size=" + QByteArray::number(used + spare);
            ready = installed && measured
                && ::mount("none", mountPath.constData(), "tmpfs", MS_REMOUNT, options.constData()) == 0;
        }
        const Result result = ready ? runRoad(target, command) : Result();
        // Judged with the disk freed again: on a disk full to its last block the tool that lists the
        // installation cannot take its lock, and refuses to start.
        if (ext4)
            QVERIFY(QFile::remove(mountPoint + QLatin1String("/filler")));
        const QString after = state(target);
        if (!ext4)
            QVERIFY(unmount());
        QVERIFY(ready);
        // One that cannot go on for lack of space in the target says so.
        const bool named = !ext4 || result.output.contains(QLatin1String("No space left on device"));
        if (after == oldState && result.exitCode != 0 && named) {
            ++old;
        } else if (after == newState) {
            ++now;
        } else {
            other.append(QStringLiteral("spare %1 (exit %2):\nagainst old:\n%3\nagainst new:\n%4\n%5")
                             .arg(spare)
                             .arg(result.exitCode)
                             .arg(difference(oldState, after), difference(newState, after),
                                  result.output.right(2000)));
        }
    }
    qInfo().noquote() << QStringLiteral(
                             "sweep road=update full disk (%1) points=%2 old=%3 new=%4 repaired=0 other=%5")
                             .arg(fileSystem)
                             .arg(spares.size())
                             .arg(old)
                             .arg(now)
                             .arg(other.size());
    for (const QString &text : qAsConst(other))
        qWarning().noquote() << text;
    QVERIFY2(other.isEmpty(), "some updates on a full disk ended in another state, shown above");
}

// Two maintenance tools of one installation never run at once, whatever their temporary directories.
void tst_RoadSafety::secondMaintenanceToolRefused()
{
    const QString target = m_work.filePath(QStringLiteral("twice/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(restore(m_installed + QLatin1String("/ExampleNotes"), target));
    const QString fifo = m_work.filePath(QStringLiteral("twice.fifo"));
    QVERIFY(makeFifo(fifo, 0644));
    const QString firstTemp = m_work.filePath(QStringLiteral("tmp-first"));
    const QString secondTemp = m_work.filePath(QStringLiteral("tmp-second"));
    QVERIFY(makeUserDirectory(firstTemp) && makeUserDirectory(secondTemp));

    QProcessEnvironment extra;
    extra.insert(QStringLiteral("TMPDIR"), firstTemp);
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_POINT"), QStringLiteral("undone"));
    extra.insert(QStringLiteral("OMBRIX_INTERRUPTION_FIFO"), fifo);
    QProcess first;
    startAsUser(&first, toolPath(target),
                QStringList {QStringLiteral("remove"), QStringLiteral("com.example.tools")} + answers(),
                extra);
    const int writer = waitForReader(fifo, &first);
    QVERIFY2(writer >= 0, first.readAll().constData());

    QProcessEnvironment second;
    second.insert(QStringLiteral("TMPDIR"), secondTemp);
    const Result refused = run(toolPath(target), {QStringLiteral("list")}, second);
    ::close(writer);
    QVERIFY(first.waitForFinished(300000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY2(refused.exitCode != 0 && refused.output.contains(QLatin1String("already running")),
             qPrintable(refused.output));
}

// A first installation killed just after it wrote its desktop entry over one the user had: the next
// run takes the entry back and puts the user's one in place before it installs afresh, so that no
// backup stays and a purge brings back the user's entry, not the killed run's.
void tst_RoadSafety::interruptedInstallTakesBackDesktopEntry()
{
    const QString product = m_work.filePath(QStringLiteral("desktop-product"));
    QVERIFY(copyTree(QStringLiteral(OMBRIX_EXAMPLES_DIR "/product"), product));
    const QString packages = product + QLatin1String("/packages");
    QVERIFY(writeFixture(
        packages + QLatin1String("/com.example.app/meta/installscript.qs"),
        "function Component() {}\n"
        "Component.prototype.createOperations = function() {\n"
        "    component.createOperations();\n"
        "    component.addOperation(\"CreateDesktopEntry\",\n"
        "        \"@HomeDir@/entries/example-notes.desktop\",\n"
        "        \"Type=Application\\nName=Example Notes\\nExec=\\\"@TargetDir@/bin/example-notes\\\"\");\n"
        "}\n"));
    const QString installer = m_work.filePath(QStringLiteral("DesktopInstaller"));
    Result result = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
                        {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"), packages,
                         QStringLiteral(OMBRIX_BASE_BINARY), installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QString entries = m_home + QLatin1String("/entries");
    const QString entry = entries + QLatin1String("/example-notes.desktop");
    const QByteArray users = "[Desktop Entry]\nType=Application\nName=Users Own\n";
    QVERIFY(QDir().mkpath(entries));
    QVERIFY(writeFixture(entry, users));
    QVERIFY(makeUserDirectory(entries));
    const QString target = m_work.filePath(QStringLiteral("desktop/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    const Road command {installer, road(QStringLiteral("install")).arguments, QString()};

    QProcessEnvironment killing;
    killing.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(OMBRIX_KILLPOINT_LIBRARY));
    killing.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    killing.insert(QStringLiteral("OMBRIX_KILL_AFTER_PATH"),
                   QStringLiteral("/entries/example-notes.desktop"));
    result = runRoad(target, command, killing);
    QVERIFY2(result.crashed, qPrintable(result.output));
    QVERIFY(readAll(entry).contains("Name=Example Notes"));

    result = runRoad(target, command);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(readAll(entry).contains("Name=Example Notes"));
    QCOMPARE(QDir(entries).entryList(QDir::Files | QDir::Hidden).count(), 2); // the entry and its backup

    result = run(toolPath(target), QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(readAll(entry), users);
    QCOMPARE(QDir(entries).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("example-notes.desktop")});
}

// A first installation killed between the two icons of one icon operation: the next run takes back
// the icon already copied into the user's icon folder, so that after a purge none is left. Run as
// the user the installation is for (nobody under root), so that the icons go to its own home.
void tst_RoadSafety::interruptedInstallTakesBackIcons()
{
    ExampleProduct example;
    QVERIFY(example.prepare());
    const QString product = example.path(QStringLiteral("product"));
    QVERIFY(ExampleProduct::copyTree(QStringLiteral(OMBRIX_EXAMPLES_DIR "/product"), product));
    const QString icons = product + QLatin1String("/packages/com.example.app/data/share/icons/hicolor");
    QVERIFY(QDir().mkpath(icons + QLatin1String("/32x32/apps")));
    QVERIFY(QFile::copy(icons + QLatin1String("/48x48/apps/example-notes.png"),
                        icons + QLatin1String("/32x32/apps/example-notes.png")));
    const QString installer = example.path(QStringLiteral("Installer"));
    ExampleProduct::Result result = example.build(
        {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"),
         product + QLatin1String("/packages"), QStringLiteral(OMBRIX_BASE_BINARY), installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QString target = example.path(QStringLiteral("ExampleNotes"));
    const QStringList install
        = QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers();
    // Killed once one icon is in the user's folder (written under no name and linked into place),
    // the other one before it or still to come.
    const QStringList killing {
        QStringLiteral("env"), QStringLiteral("LD_PRELOAD=" OMBRIX_KILLPOINT_LIBRARY),
        QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0"),
        QStringLiteral("OMBRIX_KILL_AFTER_PATH=/.local/share/icons/hicolor/48x48/apps/example-notes.png")};
    result = example.run(installer, install, killing);
    QVERIFY2(result.exitCode == -2, qPrintable(result.output));
    const QString userIcons = example.home() + QLatin1String("/.local/share/icons/hicolor");
    const auto iconsInHome = [&userIcons] {
        QStringList found;
        QDirIterator it(userIcons, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next().mid(userIcons.size() + 1));
        found.sort();
        return found;
    };
    QVERIFY(iconsInHome().contains(QLatin1String("48x48/apps/example-notes.png")));

    result = example.run(installer, install);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(iconsInHome(),
             QStringList({QStringLiteral("32x32/apps/example-notes.png"),
                          QStringLiteral("48x48/apps/example-notes.png")}));

    result = example.run(toolPath(target), QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QCOMPARE(iconsInHome(), QStringList());
}

void tst_RoadSafety::interruptedPurgeFinished_data()
{
    QTest::addColumn<bool>("toolLeftAlone");
    QTest::newRow("killed after the tool's data went") << false;
    QTest::newRow("tool left alone") << true;
}

// A purge killed once the maintenance tool's data file is gone: the tool can no longer start as
// itself, yet its next start finishes the removal, itself last, and says so. A tool left alone
// without its data refuses any other command, saying what happened and how to finish; its list is
// still a listing, an empty one.
void tst_RoadSafety::interruptedPurgeFinished()
{
    QFETCH(bool, toolLeftAlone);
    const QString target = m_work.filePath(QStringLiteral("purge-%1/ExampleNotes").arg(int(toolLeftAlone)));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(restore(m_installed + QLatin1String("/ExampleNotes"), target));
    const QStringList purge = QStringList {QStringLiteral("purge")} + answers();

    if (toolLeftAlone) {
        const QFileInfoList entries
            = QDir(target).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            if (entry.fileName() != QLatin1String(ToolName))
                QVERIFY(entry.isDir() ? QDir(entry.filePath()).removeRecursively()
                                      : QFile::remove(entry.filePath()));
        }
        const QString hint = QStringLiteral("Run \"%1 purge\" to finish the removal.").arg(toolPath(target));
        const Result listed = run(toolPath(target), {QStringLiteral("list")});
        QVERIFY2(listed.exitCode == 1 && listed.output.contains(hint)
                     && listed.output.contains(QLatin1String("<localpackages")),
                 qPrintable(listed.output));
        const Result updated = run(toolPath(target), road(QStringLiteral("update")).arguments);
        QVERIFY2(updated.exitCode == 1 && updated.output.contains(hint), qPrintable(updated.output));
        QVERIFY(QFileInfo::exists(toolPath(target)));
    } else {
        QVERIFY(killAt(QStringLiteral("tool-data-removed"), toolPath(target), purge));
        QVERIFY(!QFileInfo::exists(toolPath(target) + QLatin1String(".dat")));
        QVERIFY(QFileInfo::exists(toolPath(target)));
    }

    const Result again = run(toolPath(target), purge);
    QVERIFY2(again.exitCode == 0 && again.output.contains(QLatin1String("interrupted removal")),
             qPrintable(again.output));
    QCOMPARE(targetState(target), QStringLiteral("<none>"));
}

// Root starting the user's maintenance tool is refused, and the lock file it left beside the tool
// never keeps the user's later runs from locking.
void tst_RoadSafety::lockLeftByAdministrator()
{
    if (!isRoot())
        QSKIP("starting the user's tool as another user needs root");
    const QString target = m_work.filePath(QStringLiteral("locked/ExampleNotes"));
    QVERIFY(makeUserDirectory(QFileInfo(target).path()));
    QVERIFY(restore(m_installed + QLatin1String("/ExampleNotes"), target));
    const QString lock = toolPath(target) + QLatin1String(".lock");

    QProcess administrators;
    administrators.setProcessEnvironment(environment());
    administrators.setProcessChannelMode(QProcess::MergedChannels);
    administrators.start(toolPath(target), {QStringLiteral("list")});
    QVERIFY(administrators.waitForFinished(300000));
    const QString refused = QString::fromLocal8Bit(administrators.readAll());
    QVERIFY2(administrators.exitCode() != 0 && refused.contains(QLatin1String("Refusing")),
             qPrintable(refused));
    QCOMPARE(QFileInfo(lock).ownerId(), 0u);

    const Result listed = run(toolPath(target), {QStringLiteral("list")});
    QVERIFY2(listed.exitCode == 0 && !listed.output.contains(QLatin1String("lock file")),
             qPrintable(listed.output));
    QCOMPARE(QFileInfo(lock).ownerId(), 65534u);
}

QTEST_GUILESS_MAIN(tst_RoadSafety)

#include "tst_roadsafety.moc"
