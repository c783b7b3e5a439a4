/*
 * Builds the example product once and then checks whole installations by comparing the files on
 * disk with the packages they came from. initTestCase makes two installers and two repositories
 * and has to succeed before the tests run; the tests share these results and choose targets of
 * their own. Programs are started through run, which passes the shared home directory to
 * ExampleProduct::runIn. Successful runs are judged mainly by verifyInstalledFrom, failing ones by
 * an empty target or an unchanged snapshot. Repositories are served from this machine by
 * HttpServer or, where the timing matters, by a Python server.
 */
#include "exampleproduct.h"
#include "httpserver.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The program a desktop entry's "Exec=" line starts, read as desktop environments read it: the
// value's own escapes first, then its first argument, whole between double quotes (where a backslash
// takes the next character as it is) or up to the first space. Empty for an unterminated quote.
QString execProgram(const QString &desktopFile)
{
    const QStringList lines = QString::fromUtf8(readAll(desktopFile)).split(QLatin1Char('\n'));
    QString value;
    for (const QString &line : lines) {
        // The search does not stop at a match, so the last "Exec=" line counts. A file without one
        // leaves the value empty, and the result is then empty too.
        if (line.startsWith(QLatin1String("Exec=")))
            value = line.mid(5);
    }
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
            unescaped += value.at(i);
            continue;
        }
        const QChar next = value.at(++i);
        // Only "\s" is special here and becomes a space. After any other backslash the next
        // character is taken as it is, so two backslashes become one.
        unescaped += next == QLatin1Char('s') ? QLatin1Char(' ') : next;
    }
    // Without an opening quote the first space ends the program, so "/opt/Example Notes/run" would
    // give "/opt/Example".
    if (!unescaped.startsWith(QLatin1Char('"')))
        return unescaped.section(QLatin1Char(' '), 0, 0);
    QString program;
    // Starts behind the opening quote and returns at the closing one; arguments after it, such as
    // "%f", are not looked at.
    for (int i = 1; i < unescaped.size(); ++i) {
        if (unescaped.at(i) == QLatin1Char('"'))
            return program;
        // This is the second round of unescaping. A quote inside the path stands in the file as
        // two backslashes and a quote; the first round leaves one backslash and the quote, and
        // this step takes the quote as part of the path.
        if (unescaped.at(i) == QLatin1Char('\\') && i + 1 < unescaped.size())
            ++i;
        program += unescaped.at(i);
    }
    return QString();
}

} // namespace

// The example product as a vendor and an end user meet it: the installer and repositories are built
// with the example's build program, then the installer and the maintenance tool run as child
// processes with automatic answers, in a private home directory.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before all the tests and runs none of them if it fails, so the tests can
    // rely on the members it sets.
    void initTestCase();
    void offlineInstallUpdateExtendRemove();
    void onlineInstall();
    void onlineInstallUnpacksWhileDownloading();
    void corruptedArchiveRollsBack();
    void readOnlyDirectoryRolledBack();
    void readOnlyDirectoriesKeepTheirModesOnRollback_data();
    void readOnlyDirectoriesKeepTheirModesOnRollback();
    void compressedRepository();
    void fullDiskRollsBack();
    void badInput_data();
    void badInput();

private:
    struct Result
    {
        int exitCode;
        QString output;
    };
    Result run(const QString &program, const QStringList &arguments, int timeout = 300000) const;
    static QStringList answers();
    static QString packageData(const QString &packages, const QString &component);
    static QStringList snapshotOfInstallation(const QString &target);
    static bool writePackage(const QString &packages, const char *name, const QByteArray &version,
                             const QByteArray &extra);
    void verifyInstalledFrom(const QString &target, const QString &packages, const QString &component);
    bool copyTree(const QString &from, const QString &to);

    // Holds the built programs, repositories, home directory and almost all targets, and is
    // deleted with the test object. Tests share it, so each one needs directory names of its own.
    QTemporaryDir m_work;
    QString m_installer;
    QString m_onlineInstaller;
    // Shared by several tests and to be treated as read-only: a test that needs a damaged
    // repository works on a copy.
    QString m_repository10;
    QString m_repository11;
    QString m_home;
};

tst_EndToEnd::Result tst_EndToEnd::run(const QString &program, const QStringList &arguments,
                                       int timeout) const
{
    // The build program is recognised by the end of its path and runs without the asUser flag;
    // every other program, such as an installer or a maintenance tool, gets it. A new helper
    // program with another name would be run as the user.
    const bool asUser = !program.endsWith(QLatin1String("buildexample"));
    const ExampleProduct::Result result
        = ExampleProduct::runIn(m_home, program, arguments, QStringList(), asUser, timeout);
    return {result.exitCode, result.output};
}

// Options that answer the questions a run may ask, since nobody is there to do it. Runs that
// change an installation append them; "list" does without.
QStringList tst_EndToEnd::answers()
{
    return {QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
            QStringLiteral("--default-answer")};
}

QString tst_EndToEnd::packageData(const QString &packages, const QString &component)
{
    return packages + QLatin1Char('/') + component + QLatin1String("/data");
}

// The meta directory of a default component in the packages directory.
bool tst_EndToEnd::writePackage(const QString &packages, const char *name, const QByteArray &version,
                                const QByteArray &extra)
{
    // The component is marked as a default, so an installation takes it without its being named.
    // No data directory is made here; callers add their own files. The values go into the XML
    // unescaped.
    const QString directory = packages + QLatin1Char('/') + QLatin1String(name);
    // The steps are chained, so the first failure gives false and package.xml is written only when
    // its directory exists.
    return QDir().mkpath(directory + QLatin1String("/meta"))
        && writeFixture(directory + QLatin1String("/meta/package.xml"),
                        "<Package><DisplayName>" + QByteArray(name)
                            + "</DisplayName><Description>d</Description><Version>" + version
                            + "</Version><ReleaseDate>2026-01-01</ReleaseDate><Default>true</Default>" + extra
                            + "</Package>\n");
}

bool tst_EndToEnd::copyTree(const QString &from, const QString &to)
{
    return ExampleProduct::copyTree(from, to);
}

// Every file of the component's data directory is installed byte for byte below the target.
void tst_EndToEnd::verifyInstalledFrom(const QString &target, const QString &packages,
                                       const QString &component)
{
    const QString data = packageData(packages, component);
    QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString source = it.next();
        // Cutting off the data directory leaves the path below it with its slash:
        // "data/bin/example-notes" becomes "/bin/example-notes", which is then looked for below
        // the target.
        const QString installed = target + source.mid(data.size());
        if (installed.startsWith(target + QLatin1String("/share/icons/")))
            continue; // moved into the icon theme by the install script
        QVERIFY2(QFileInfo::exists(installed), qPrintable(installed));
        QCOMPARE(readAll(installed), readAll(source));
        ++files;
    }
    // Guards against a check that proves nothing: with a misspelt component or an empty data
    // directory the loop would compare no file and still pass. Skipped icons are not counted.
    QVERIFY(files > 0);
}

void tst_EndToEnd::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_home = m_work.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    // When the test runs as root, the home directory is handed to user and group 65534, so that a
    // process with this identity can write into it.
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(m_home).constData(), 65534, 65534), 0);
    // QTemporaryDir makes its directory accessible to its owner alone. Qt's permission digits are
    // octal digits written in hexadecimal, so 0x7777 lets everyone read, write and enter, as
    // another user has to in order to reach the installers and create targets.
    QVERIFY(QFile::setPermissions(m_work.path(), QFileDevice::Permissions(0x7777)));
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    const QString build = QStringLiteral(OMBRIX_BUILD_EXAMPLE);

    m_installer = m_work.filePath(QStringLiteral("ExampleNotesInstaller"));
    // The order of the arguments matters: configuration, packages, base executable, output. A
    // failure here ends the whole test program's run, with the builder's output as the message.
    Result result = run(build,
                        {QStringLiteral("installer"), examples + QLatin1String("/product/config/config.xml"),
                         examples + QLatin1String("/product/packages"), QStringLiteral(OMBRIX_BASE_BINARY),
                         m_installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    // Made from the same packages as the first installer, with a configuration and a command of
    // its own; the tests that use it pass the repository's address on the command line.
    m_onlineInstaller = m_work.filePath(QStringLiteral("ExampleNotesOnlineInstaller"));
    result = run(build,
                 {QStringLiteral("online-installer"),
                  examples + QLatin1String("/product/config-online/config.xml"),
                  examples + QLatin1String("/product/packages"), QStringLiteral(OMBRIX_BASE_BINARY),
                  m_onlineInstaller});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    m_repository10 = m_work.filePath(QStringLiteral("repository-1.0"));
    // For a repository the output comes before the packages, the other way round from an
    // installer.
    result = run(
        build, {QStringLiteral("repository"), m_repository10, examples + QLatin1String("/product/packages")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    // Version 1.1 of the application beside the unchanged documentation and tools.
    const QString packages11 = m_work.filePath(QStringLiteral("packages-1.1"));
    QVERIFY(copyTree(examples + QLatin1String("/product/packages"), packages11));
    // The old component is removed before the new one is copied in. Otherwise a file that version
    // 1.1 no longer has would stay behind and be packed with it.
    QVERIFY(QDir(packages11 + QLatin1String("/com.example.app")).removeRecursively());
    QVERIFY(copyTree(examples + QLatin1String("/update-1.1/packages/com.example.app"),
                     packages11 + QLatin1String("/com.example.app")));
    m_repository11 = m_work.filePath(QStringLiteral("repository-1.1"));
    result = run(build, {QStringLiteral("repository"), m_repository11, packages11});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

// Follows one installation through its life: install from the installer alone, update, add a
// component, remove. The steps build on each other and have to stay in this order.
void tst_EndToEnd::offlineInstallUpdateExtendRemove()
{
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    // A target with spaces, as a user may choose it: the launcher still starts the installed program.
    const QString target = m_work.filePath(QStringLiteral("offline/Example Notes"));
    // The maintenance tool's file name comes from the product's configuration, so it has to change
    // here when it changes there.
    const QString tool = target + QLatin1String("/ExampleNotesMaintenance");
    const QString entry = m_home + QLatin1String("/.local/share/applications/example-notes.desktop");

    Result result = run(
        m_installer, QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    verifyInstalledFrom(target, examples + QLatin1String("/product/packages"),
                        QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, examples + QLatin1String("/product/packages"),
                        QStringLiteral("com.example.tools"));
    // The documentation has to be absent now, otherwise installing it by name further down would
    // show nothing.
    QVERIFY2(!QFileInfo::exists(target + QLatin1String("/doc/guide.txt")), "documentation is not a default");
    QVERIFY(QFileInfo(tool).isExecutable());
    QVERIFY(QFileInfo::exists(tool + QLatin1String(".dat")));
    QVERIFY(QFileInfo::exists(target + QLatin1String("/components.xml")));
    // The space in the target puts the quoting to the test: an unquoted entry would give a path
    // that ends in "offline/Example" and could not match.
    QCOMPARE(execProgram(entry), target + QLatin1String("/bin/example-notes"));
    QVERIFY(QFileInfo(execProgram(entry)).isExecutable());

    result = run(tool, {QStringLiteral("list")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("name=\"com.example.app\"")), qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("version=\"1.0\"")), qPrintable(result.output));

    {
        // The server exists in this block only. The purge that follows is outside it, since
        // removing an installation needs no repository.
        HttpServer server(m_repository11);
        QVERIFY(server.isRunning());
        result = run(
            tool,
            QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), server.url()}
                + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // The application is compared with the files of the update, not those of the product; this
        // tells an actual update from a run that merely ended with success.
        verifyInstalledFrom(target, examples + QLatin1String("/update-1.1/packages"),
                            QStringLiteral("com.example.app"));
        result = run(tool, {QStringLiteral("list")});
        QVERIFY2(result.output.contains(QLatin1String("version=\"1.1\"")), qPrintable(result.output));
        // The update must leave the launcher pointing at the same program, whether or not it wrote
        // the entry again.
        QCOMPARE(execProgram(entry), target + QLatin1String("/bin/example-notes"));

        result = run(tool,
                     QStringList {QStringLiteral("install"), QStringLiteral("com.example.doc"),
                                  QStringLiteral("--set-temp-repository"), server.url()}
                         + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Version 1.1 of the repository took the documentation over unchanged, so the product's
        // own packages are the right files to compare with.
        verifyInstalledFrom(target, examples + QLatin1String("/product/packages"),
                            QStringLiteral("com.example.doc"));
    }

    // What the user added stays; everything the installation wrote goes.
    QVERIFY(writeFixture(target + QLatin1String("/my-notes.txt"), "mine"));
    result = run(tool, QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Hidden entries and directories are listed too, so an empty directory left by the removal is
    // noticed as well.
    QDirIterator left(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    QStringList remaining;
    while (left.hasNext())
        remaining.append(left.next().mid(target.size()));
    QVERIFY2(remaining.isEmpty() || remaining == QStringList {QStringLiteral("/my-notes.txt")},
             qPrintable(remaining.join(QLatin1Char(' '))));
    // The desktop entry lies in the home directory, outside the target, so the listing above
    // cannot show whether it is gone.
    QVERIFY(!QFileInfo::exists(entry));
}

void tst_EndToEnd::onlineInstall()
{
    // The server has to live until the run has ended, as the installer gets its components from
    // it.
    HttpServer server(m_repository10);
    QVERIFY(server.isRunning());
    const QString target = m_work.filePath(QStringLiteral("online/ExampleNotes"));
    const Result result = run(m_onlineInstaller,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--set-temp-repository"), server.url()}
                                  + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString packages = QStringLiteral(OMBRIX_EXAMPLES_DIR "/product/packages");
    // The application and the tools are checked because they are the defaults; the documentation
    // was not asked for.
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.tools"));
}

// The first component unpacks while the second one's archive downloads: the server holds that
// archive back until a file of the first component is in the target, and says whether it came.
void tst_EndToEnd::onlineInstallUnpacksWhileDownloading()
{
    const QString target = m_work.filePath(QStringLiteral("overlap/ExampleNotes"));
    QProcess server;
    // The server's errors go straight to the test's own error output. Its standard output is kept
    // apart, because the port and the later report are read from it.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Each watched component is given with a file that appears in the target once it is unpacked.
    // Both are named, so the test does not depend on which of them is installed first.
    server.start(QStringLiteral("python3"),
                 {QStringLiteral(OMBRIX_HOLDING_SERVER), QStringLiteral("--directory"), m_repository10,
                  QStringLiteral("--target"), target, QStringLiteral("--watch"),
                  QStringLiteral("com.example.app=bin/example-notes"), QStringLiteral("--watch"),
                  QStringLiteral("com.example.tools=bin/example-notes-export")});
    QByteArray said;
    // The first line may arrive in pieces, so reading goes on until a line end. The loop also ends
    // when nothing comes for a minute or the server has exited, and the check below then fails.
    while (!said.contains('\n') && server.waitForReadyRead(60000))
        said += server.readAll();
    // The line reads like "port 40123"; the first five characters are dropped and "40123" is left.
    const QByteArray port = said.trimmed().mid(5);
    QVERIFY2(said.startsWith("port ") && port.toInt() > 0, said.constData());

    const Result result = run(m_onlineInstaller,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--set-temp-repository"),
                                           QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(port)}
                                  + answers());
    // The server does not end by itself. It is stopped and waited for before its output is read,
    // so that everything it wrote has arrived.
    server.kill();
    server.waitForFinished();
    said = server.readAll();
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // The installation would succeed without any overlap too, so the server's own report is what
    // shows that the archive was released because the file had appeared.
    QVERIFY2(said.contains("until unpacked"), said.constData());
    const QString packages = QStringLiteral(OMBRIX_EXAMPLES_DIR "/product/packages");
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.tools"));
}

void tst_EndToEnd::corruptedArchiveRollsBack()
{
    const QString repository = m_work.filePath(QStringLiteral("repository-corrupt"));
    // The damage is done to a copy, since the other tests still need the original repository.
    QVERIFY(copyTree(m_repository10, repository));
    // Only the tools' archive is damaged. The application's stays intact, so the failure can come
    // after work that has to be undone.
    QVERIFY(ExampleProduct::corruptDataArchive(repository, QStringLiteral("com.example.tools")));

    HttpServer server(repository);
    QVERIFY(server.isRunning());
    const QString target = m_work.filePath(QStringLiteral("corrupt/ExampleNotes"));
    QVERIFY(QDir().mkpath(target));
    const Result result = run(m_onlineInstaller,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--set-temp-repository"), server.url()}
                                  + answers());
    QVERIFY2(result.exitCode != 0, qPrintable(result.output));
    // Hidden entries count as well, so a temporary file with a leading dot would fail the test.
    QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A product whose first component brings a directory without write permission and whose second
// one fails, installed by an ordinary user: the rollback takes the directory and its file back too.
void tst_EndToEnd::readOnlyDirectoryRolledBack()
{
    const QString packages = m_work.filePath(QStringLiteral("read-only/packages"));
    const auto addPackage = [&packages](const char *name, const QByteArray &extra) {
        return writePackage(packages, name, "1.0", extra);
    };
    QVERIFY(addPackage("a.locked", QByteArray()));
    const QString locked = packages + QLatin1String("/a.locked/data/locked");
    QVERIFY(QDir().mkpath(locked) && writeFixture(locked + QLatin1String("/file.txt"), "locked"));
    // The mode is set after the file has been written, because an ordinary user cannot create a
    // file in a directory without write permission. 0x5555 means read and enter for everyone.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions(0x5555)));
    // The dependency fixes the order: "a.locked" is installed first, so its read-only directory is
    // already in the target when "b.failing" fails.
    QVERIFY(
        addPackage("b.failing", "<Dependencies>a.locked</Dependencies><Script>installscript.qs</Script>"));
    QVERIFY(QDir().mkpath(packages + QLatin1String("/b.failing/data")));
    QVERIFY(writeFixture(packages + QLatin1String("/b.failing/data/b.txt"), "b"));
    // The script keeps the component's usual operations and adds a command that always fails. As
    // it comes last, the component's own file is already to be installed before the failure.
    QVERIFY(writeFixture(packages + QLatin1String("/b.failing/meta/installscript.qs"),
                         "function Component() { }\n"
                         "Component.prototype.createOperations = function() {\n"
                         "    component.createOperations();\n"
                         "    component.addOperation(\"Execute\", \"/bin/false\");\n"
                         "};\n"));
    const QString config = m_work.filePath(QStringLiteral("read-only/config.xml"));
    QVERIFY(writeFixture(config,
                         "<Installer><Name>Locked</Name><Version>1.0</Version><TargetDir>@HomeDir@/Locked"
                         "</TargetDir><MaintenanceToolName>LockedMaintenance</MaintenanceToolName>"
                         "</Installer>\n"));
    const QString installer = m_work.filePath(QStringLiteral("read-only/LockedInstaller"));
    Result result
        = run(QStringLiteral(OMBRIX_BUILD_EXAMPLE),
              {QStringLiteral("installer"), config, packages, QStringLiteral(OMBRIX_BASE_BINARY), installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    // Given with "--root", so the TargetDir of the configuration is not used. The target lies
    // directly in the work directory, where every user may create entries.
    const QString target = m_work.filePath(QStringLiteral("Locked"));
    result = run(installer,
                 QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode != 0, qPrintable(result.output));
    QStringList left;
    // QDir::System adds entries such as broken links, which the other filters leave out.
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        left.append(it.next());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n')) + QLatin1Char('\n') + result.output));
}

// What the installation holds, but the log and the lock that every run of its maintenance tool writes.
QStringList tst_EndToEnd::snapshotOfInstallation(const QString &target)
{
    // Each line begins with the path below the target and a space, which the filter uses to pick
    // lines by path. The order of the remaining lines is kept, so two snapshots can be compared
    // directly.
    QStringList lines = ExampleProduct::snapshotLines(target);
    lines.erase(
        std::remove_if(lines.begin(), lines.end(),
                       [](const QString &line) {
                           // The space after the log's name makes the match exact: a file called
                           // "InstallationLog.txt.bak" would stay in the snapshot.
                           return line.startsWith(QLatin1String("/InstallationLog.txt "))
                               || line.section(QLatin1Char(' '), 0, 0).endsWith(QLatin1String(".lock"));
                       }),
        lines.end());
    return lines;
}

void tst_EndToEnd::readOnlyDirectoriesKeepTheirModesOnRollback_data()
{
    // The layout picks the directories to make and is also part of the names of the work directory
    // and the target, so the rows do not meet on disk.
    QTest::addColumn<QString>("layout");
    QTest::newRow("read-only in both versions") << "ro";
    // Undoing the old version took its file out of the writable directory, holding a file of the
    // user's too; the rollback puts it back into the directory the new version made read-only.
    QTest::newRow("made read-only by the new version, with a user's file") << "conf";
}

// A component with read-only directories, installed by an ordinary user, then updated to a version
// whose script fails: the rollback leaves the target as it was, every directory with its mode. Undoing
// the old version opened the directories up for writing, to take their files out.
void tst_EndToEnd::readOnlyDirectoriesKeepTheirModesOnRollback()
{
    QFETCH(QString, layout);
    const QString work = m_work.filePath(QStringLiteral("modes-") + layout);
    // Makes one version of "c.readonly" in a packages directory of its own. The files hold the
    // version as their text, so a file left over from the wrong version changes the snapshot.
    const auto addVersion = [&work, &layout](const QByteArray &version, const QByteArray &extra) {
        const QString packages = work + QLatin1String("/packages-") + QString::fromLatin1(version);
        const QString data = packageData(packages, QStringLiteral("c.readonly"));
        if (!writePackage(packages, "c.readonly", version, extra))
            return false;
        // In version 1.0 the owner may write to the directory (0x7755), in 2.0 nobody may
        // (0x5555). The update therefore changes the mode of a directory that both versions have.
        if (layout == QLatin1String("conf")) {
            return QDir().mkpath(data + "/conf") && writeFixture(data + "/conf/app.conf", version)
                && QFile::setPermissions(data + "/conf",
                                         QFileDevice::Permissions(version == "1.0" ? 0x7755 : 0x5555));
        }
        if (!QDir().mkpath(data + "/ro/sub") || !writeFixture(data + "/ro/f.txt", version)
            || !writeFixture(data + "/ro/sub/g.txt", version)) {
            return false;
        }
        // The files become read-only as well, and only after both have been written.
        for (const char *file : {"/ro/f.txt", "/ro/sub/g.txt"}) {
            if (!QFile::setPermissions(data + QLatin1String(file), QFileDevice::Permissions(0x4444)))
                return false;
        }
        // Taking write permission from the directories is the last step, for an ordinary user
        // could not add "sub" or the files afterwards.
        return QFile::setPermissions(data + "/ro/sub", QFileDevice::Permissions(0x5555))
            && QFile::setPermissions(data + "/ro", QFileDevice::Permissions(0x5555));
    };
    QVERIFY(addVersion("1.0", QByteArray()));
    // Version 2.0 alone has a script, so the first installation succeeds and the update is what
    // fails.
    QVERIFY(addVersion("2.0", "<Script>installscript.qs</Script>"));
    // The usual operations come before the failing command, so the rollback has to deal with a
    // version that was already put in place.
    QVERIFY(writeFixture(work + "/packages-2.0/c.readonly/meta/installscript.qs",
                         "function Component() { }\n"
                         "Component.prototype.createOperations = function() {\n"
                         "    component.createOperations();\n"
                         "    component.addOperation(\"Execute\", \"/bin/false\");\n"
                         "};\n"));
    const QString config = work + QLatin1String("/config.xml");
    QVERIFY(writeFixture(config,
                         "<Installer><Name>Modes</Name><Version>1.0</Version><TargetDir>@HomeDir@/Modes"
                         "</TargetDir><MaintenanceToolName>ModesMaintenance</MaintenanceToolName>"
                         "</Installer>\n"));
    const QString installer = work + QLatin1String("/ModesInstaller");
    const QString build = QStringLiteral(OMBRIX_BUILD_EXAMPLE);
    // The installer carries version 1.0 and the repository version 2.0; the maintenance tool meets
    // the newer one only through the server.
    Result result = run(build,
                        {QStringLiteral("installer"), config, work + QLatin1String("/packages-1.0"),
                         QStringLiteral(OMBRIX_BASE_BINARY), installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString repository = work + QLatin1String("/repository-2.0");
    result = run(build, {QStringLiteral("repository"), repository, work + QLatin1String("/packages-2.0")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    const QString target = m_work.filePath(QStringLiteral("Modes-") + layout);
    result = run(installer,
                 QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    if (layout == QLatin1String("conf")) {
        const QString userFile = target + QLatin1String("/conf/user.conf");
        QVERIFY(writeFixture(userFile, "mine\n"));
        // Under root the file would belong to root; it gets the same owner as the home directory,
        // as if the user had written it.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(userFile).constData(), 65534, 65534), 0);
        // The mask drops the second digit, which Qt fills with the rights of whoever runs the test
        // and which would differ under root. That leaves owner, group and others: 0x7755 becomes
        // 0x7055.
        QCOMPARE(QFileInfo(target + QLatin1String("/conf")).permissions() & 0x7077, 0x7055);
    } else {
        QCOMPARE(QFileInfo(target + QLatin1String("/ro/sub")).permissions() & 0x7077, 0x5055);
    }
    // Taken after the user's file is added, so the file is part of what the rollback has to
    // preserve. The mode checks above make sure that the starting point is the intended one.
    const QStringList installed = snapshotOfInstallation(target);

    HttpServer server(repository);
    QVERIFY(server.isRunning());
    result = run(target + QLatin1String("/ModesMaintenance"),
                 QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), server.url()}
                     + answers());
    // The exact code is asked for, not just any failure, so that a crash or a timeout is not taken
    // for an update that was rolled back.
    QVERIFY2(result.exitCode == 1, qPrintable(result.output));
    QCOMPARE(snapshotOfInstallation(target), installed);
}

// A repository handed over as one 7z file: components the payload also holds come from it, each
// archive is extracted once, and a component only the repository has is installed.
void tst_EndToEnd::compressedRepository()
{
    const QString archive = m_work.filePath(QStringLiteral("repository-1.0.7z"));
    QProcess bsdtar;
    // Packing "." from inside the repository puts Updates.xml at the top of the archive, without a
    // directory in front of it.
    bsdtar.setWorkingDirectory(m_repository10);
    bsdtar.start(QStringLiteral("bsdtar"),
                 {QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-cf"), archive,
                  QStringLiteral(".")});
    // Also fails when bsdtar is not installed, because waiting for a process that did not start
    // returns false.
    QVERIFY(bsdtar.waitForFinished() && bsdtar.exitCode() == 0);
    // Readable by everyone, so that an installer run as another user can open it.
    QVERIFY(QFile::setPermissions(archive, QFileDevice::Permissions(0x6444)));

    const QString target = m_work.filePath(QStringLiteral("compressed/ExampleNotes"));
    // Uses the offline installer, which has components of its own. The documentation is named
    // because it is not a default; the application comes along as one.
    const Result result = run(m_installer,
                              QStringList {QStringLiteral("install"), QStringLiteral("com.example.doc"),
                                           QStringLiteral("--root"), target,
                                           QStringLiteral("--install-compressed-repository"), archive}
                                  + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString packages = QStringLiteral(OMBRIX_EXAMPLES_DIR "/product/packages");
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.doc"));
}

void tst_EndToEnd::fullDiskRollsBack()
{
    const QString mountPoint = m_work.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    // The file system has to be much smaller than the product, so that writing fails part of the
    // way through.
    TmpfsMount mount(mountPoint, QStringLiteral("64k"));
    if (!mount.isMounted())
        QSKIP("cannot mount a small file system here");
    // Set after mounting: the new file system has a root directory with a mode of its own, which
    // hides that of the directory below it.
    QVERIFY(QFile::setPermissions(mountPoint, QFileDevice::Permissions(0x7777)));
    const QString target = mountPoint + QLatin1String("/ExampleNotes");
    // Past the space check, which would refuse the disk before anything is written: the rollback of
    // a run that meets the full disk is what this shows.
    const Result result = run(m_installer,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--no-size-checking")}
                                  + answers());
    QVERIFY2(result.exitCode != 0, qPrintable(result.output));
    QVERIFY2(!result.output.isEmpty(), "a clear error");
    // Either result is a complete rollback: the target directory gone, or still there with nothing
    // in it.
    QVERIFY(!QFileInfo::exists(target)
            || QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void tst_EndToEnd::badInput_data()
{
    // The kind decides which program is run: "truncated" makes a shortened copy of the installer,
    // any other value uses the installer itself.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("truncated installer")
        << QStringLiteral("truncated") << QStringList {QStringLiteral("install")}
        << QStringLiteral("No marker found");
    QTest::newRow("unknown component")
        << QStringLiteral("installer")
        << QStringList {QStringLiteral("install"), QStringLiteral("com.example.nothing")}
        << QStringLiteral("com.example.nothing");
}

void tst_EndToEnd::badInput()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QString program = m_installer;
    if (kind == QLatin1String("truncated")) {
        program = m_work.filePath(QStringLiteral("truncated-installer"));
        const QByteArray bytes = readAll(m_installer);
        // Only the last 4096 bytes are cut off. The start of the file is unchanged, so the program
        // can still be started and report the missing end itself.
        QVERIFY(writeFixture(program, bytes.left(bytes.size() - 4096)));
        // The copy needs execute permission of its own, and for others too, since it may be run by
        // a user who does not own it.
        QVERIFY(QFile::setPermissions(program,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
    }
    // The row's name becomes the last part of the target, for example "bad/unknown component", so
    // the rows use different directories.
    const QString target
        = m_work.filePath(QStringLiteral("bad/") + QString::fromLatin1(QTest::currentDataTag()));
    const Result result
        = run(program, arguments + QStringList {QStringLiteral("--root"), target} + answers());
    // A positive code is asked for, so a negative one does not count as the program's own refusal.
    // The message then has to name the cause.
    QVERIFY2(result.exitCode > 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(message), qPrintable(result.output));
}

// Supplies a main without a graphical application, so the test also runs where there is no
// display.
QTEST_GUILESS_MAIN(tst_EndToEnd)

#include "tst_endtoend.moc"
