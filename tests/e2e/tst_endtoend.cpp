#include "httpserver.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The example product as a vendor and an end user meet it: the installer and repositories are built
// with the example's build program, then the installer and the maintenance tool run as child
// processes with automatic answers, in a private home directory.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offlineInstallUpdateExtendRemove();
    void onlineInstall();
    void onlineInstallUnpacksWhileDownloading();
    void corruptedArchiveRollsBack();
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
    void verifyInstalledFrom(const QString &target, const QString &packages, const QString &component);
    bool copyTree(const QString &from, const QString &to);

    QTemporaryDir m_work;
    QString m_installer;
    QString m_onlineInstaller;
    QString m_repository10;
    QString m_repository11;
    QString m_home;
};

tst_EndToEnd::Result tst_EndToEnd::run(const QString &program, const QStringList &arguments,
                                       int timeout) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home + QLatin1String("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home + QLatin1String("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QLatin1String("/.cache"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (::geteuid() == 0 && !program.endsWith(QLatin1String("buildexample"))) {
        // End users install as themselves: as root the desktop files would go to the system's
        // directories, so the product runs as nobody, inside the test's directory.
        process.start(QStringLiteral("setpriv"),
                      QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), program}
                          + arguments);
    } else {
        process.start(program, arguments);
    }
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("<timeout> ") + QString::fromLocal8Bit(process.readAll())};
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() != QProcess::NormalExit)
        return {-2, output};
    return {process.exitCode(), output};
}

QStringList tst_EndToEnd::answers()
{
    return {QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
            QStringLiteral("--default-answer")};
}

QString tst_EndToEnd::packageData(const QString &packages, const QString &component)
{
    return packages + QLatin1Char('/') + component + QLatin1String("/data");
}

bool tst_EndToEnd::copyTree(const QString &from, const QString &to)
{
    // The target must exist before cp starts, or cp copies the tree into the wrong level.
    if (!QDir().mkpath(to))
        return false;
    QProcess cp;
    cp.start(QStringLiteral("cp"), {QStringLiteral("-R"), from + QLatin1String("/."), to});
    return cp.waitForFinished() && cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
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
        const QString installed = target + source.mid(data.size());
        if (installed.startsWith(target + QLatin1String("/share/icons/")))
            continue; // moved into the icon theme by the install script
        QVERIFY2(QFileInfo::exists(installed), qPrintable(installed));
        QCOMPARE(readAll(installed), readAll(source));
        ++files;
    }
    QVERIFY(files > 0);
}

void tst_EndToEnd::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_home = m_work.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(m_home).constData(), 65534, 65534), 0);
    QVERIFY(QFile::setPermissions(m_work.path(), QFileDevice::Permissions(0x7777)));
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    const QString build = QStringLiteral(OMBRIX_BUILD_EXAMPLE);

    m_installer = m_work.filePath(QStringLiteral("ExampleNotesInstaller"));
    Result result = run(build,
                        {QStringLiteral("installer"), examples + QLatin1String("/product/config/config.xml"),
                         examples + QLatin1String("/product/packages"), QStringLiteral(OMBRIX_BASE_BINARY),
                         m_installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    m_onlineInstaller = m_work.filePath(QStringLiteral("ExampleNotesOnlineInstaller"));
    result = run(build,
                 {QStringLiteral("online-installer"),
                  examples + QLatin1String("/product/config-online/config.xml"),
                  examples + QLatin1String("/product/packages"), QStringLiteral(OMBRIX_BASE_BINARY),
                  m_onlineInstaller});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    m_repository10 = m_work.filePath(QStringLiteral("repository-1.0"));
    result = run(
        build, {QStringLiteral("repository"), m_repository10, examples + QLatin1String("/product/packages")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));

    // Version 1.1 of the application beside the unchanged documentation and tools.
    const QString packages11 = m_work.filePath(QStringLiteral("packages-1.1"));
    QVERIFY(copyTree(examples + QLatin1String("/product/packages"), packages11));
    QVERIFY(QDir(packages11 + QLatin1String("/com.example.app")).removeRecursively());
    QVERIFY(copyTree(examples + QLatin1String("/update-1.1/packages/com.example.app"),
                     packages11 + QLatin1String("/com.example.app")));
    m_repository11 = m_work.filePath(QStringLiteral("repository-1.1"));
    result = run(build, {QStringLiteral("repository"), m_repository11, packages11});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void tst_EndToEnd::offlineInstallUpdateExtendRemove()
{
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    const QString target = m_work.filePath(QStringLiteral("offline/ExampleNotes"));
    const QString tool = target + QLatin1String("/ExampleNotesMaintenance");

    Result result = run(
        m_installer, QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    verifyInstalledFrom(target, examples + QLatin1String("/product/packages"),
                        QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, examples + QLatin1String("/product/packages"),
                        QStringLiteral("com.example.tools"));
    QVERIFY2(!QFileInfo::exists(target + QLatin1String("/doc/guide.txt")), "documentation is not a default");
    QVERIFY(QFileInfo(tool).isExecutable());
    QVERIFY(QFileInfo::exists(tool + QLatin1String(".dat")));
    QVERIFY(QFileInfo::exists(target + QLatin1String("/components.xml")));
    QVERIFY(QFileInfo::exists(m_home + QLatin1String("/.local/share/applications/example-notes.desktop")));

    result = run(tool, {QStringLiteral("list")});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("name=\"com.example.app\"")), qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("version=\"1.0\"")), qPrintable(result.output));

    {
        HttpServer server(m_repository11);
        QVERIFY(server.isRunning());
        result = run(
            tool,
            QStringList {QStringLiteral("update"), QStringLiteral("--set-temp-repository"), server.url()}
                + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        verifyInstalledFrom(target, examples + QLatin1String("/update-1.1/packages"),
                            QStringLiteral("com.example.app"));
        result = run(tool, {QStringLiteral("list")});
        QVERIFY2(result.output.contains(QLatin1String("version=\"1.1\"")), qPrintable(result.output));

        result = run(tool,
                     QStringList {QStringLiteral("install"), QStringLiteral("com.example.doc"),
                                  QStringLiteral("--set-temp-repository"), server.url()}
                         + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        verifyInstalledFrom(target, examples + QLatin1String("/product/packages"),
                            QStringLiteral("com.example.doc"));
    }

    // What the user added stays; everything the installation wrote goes.
    QVERIFY(writeFixture(target + QLatin1String("/my-notes.txt"), "mine"));
    result = run(tool, QStringList {QStringLiteral("purge")} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QDirIterator left(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                      QDirIterator::Subdirectories);
    QStringList remaining;
    while (left.hasNext())
        remaining.append(left.next().mid(target.size()));
    QVERIFY2(remaining.isEmpty() || remaining == QStringList {QStringLiteral("/my-notes.txt")},
             qPrintable(remaining.join(QLatin1Char(' '))));
    QVERIFY(!QFileInfo::exists(m_home + QLatin1String("/.local/share/applications/example-notes.desktop")));
}

void tst_EndToEnd::onlineInstall()
{
    HttpServer server(m_repository10);
    QVERIFY(server.isRunning());
    const QString target = m_work.filePath(QStringLiteral("online/ExampleNotes"));
    const Result result = run(m_onlineInstaller,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--set-temp-repository"), server.url()}
                                  + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString packages = QStringLiteral(OMBRIX_EXAMPLES_DIR "/product/packages");
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.tools"));
}

// The first component unpacks while the second one's archive downloads: the server holds that
// archive back until a file of the first component is in the target, and says whether it came.
void tst_EndToEnd::onlineInstallUnpacksWhileDownloading()
{
    const QString target = m_work.filePath(QStringLiteral("overlap/ExampleNotes"));
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(QStringLiteral("python3"),
                 {QStringLiteral(OMBRIX_HOLDING_SERVER), QStringLiteral("--directory"), m_repository10,
                  QStringLiteral("--target"), target, QStringLiteral("--watch"),
                  QStringLiteral("com.example.app=bin/example-notes"), QStringLiteral("--watch"),
                  QStringLiteral("com.example.tools=bin/example-notes-export")});
    QByteArray said;
    while (!said.contains('\n') && server.waitForReadyRead(60000))
        said += server.readAll();
    const QByteArray port = said.trimmed().mid(5);
    QVERIFY2(said.startsWith("port ") && port.toInt() > 0, said.constData());

    const Result result = run(m_onlineInstaller,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--set-temp-repository"),
                                           QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(port)}
                                  + answers());
    server.kill();
    server.waitForFinished();
    said = server.readAll();
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(said.contains("until unpacked"), said.constData());
    const QString packages = QStringLiteral(OMBRIX_EXAMPLES_DIR "/product/packages");
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.app"));
    verifyInstalledFrom(target, packages, QStringLiteral("com.example.tools"));
}

void tst_EndToEnd::corruptedArchiveRollsBack()
{
    const QString repository = m_work.filePath(QStringLiteral("repository-corrupt"));
    QVERIFY(copyTree(m_repository10, repository));
    QDirIterator archives(repository + QLatin1String("/com.example.tools"), {QStringLiteral("*.7z")},
                          QDir::Files);
    QVERIFY(archives.hasNext());
    const QString archive = archives.next();
    QByteArray bytes = readAll(archive);
    bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5a);
    QVERIFY(writeFixture(archive, bytes));

    HttpServer server(repository);
    QVERIFY(server.isRunning());
    const QString target = m_work.filePath(QStringLiteral("corrupt/ExampleNotes"));
    QVERIFY(QDir().mkpath(target));
    const Result result = run(m_onlineInstaller,
                              QStringList {QStringLiteral("install"), QStringLiteral("--root"), target,
                                           QStringLiteral("--set-temp-repository"), server.url()}
                                  + answers());
    QVERIFY2(result.exitCode != 0, qPrintable(result.output));
    QVERIFY(QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// A repository handed over as one 7z file: components the payload also holds come from it, each
// archive is extracted once, and a component only the repository has is installed.
void tst_EndToEnd::compressedRepository()
{
    const QString archive = m_work.filePath(QStringLiteral("repository-1.0.7z"));
    QProcess bsdtar;
    bsdtar.setWorkingDirectory(m_repository10);
    bsdtar.start(QStringLiteral("bsdtar"),
                 {QStringLiteral("--format"), QStringLiteral("7zip"), QStringLiteral("-cf"), archive,
                  QStringLiteral(".")});
    QVERIFY(bsdtar.waitForFinished() && bsdtar.exitCode() == 0);
    QVERIFY(QFile::setPermissions(archive, QFileDevice::Permissions(0x6444)));

    const QString target = m_work.filePath(QStringLiteral("compressed/ExampleNotes"));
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
    TmpfsMount mount(mountPoint, QStringLiteral("64k"));
    if (!mount.isMounted())
        QSKIP("cannot mount a small file system here");
    QVERIFY(QFile::setPermissions(mountPoint, QFileDevice::Permissions(0x7777)));
    const QString target = mountPoint + QLatin1String("/ExampleNotes");
    const Result result = run(
        m_installer, QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode != 0, qPrintable(result.output));
    QVERIFY2(!result.output.isEmpty(), "a clear error");
    QVERIFY(!QFileInfo::exists(target)
            || QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void tst_EndToEnd::badInput_data()
{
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
    QTest::newRow("unknown command word")
        << QStringLiteral("installer") << QStringList {QStringLiteral("frobnicate")}
        << QStringLiteral("not available");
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
        QVERIFY(writeFixture(program, bytes.left(bytes.size() - 4096)));
        QVERIFY(QFile::setPermissions(program,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
    }
    const QString target
        = m_work.filePath(QStringLiteral("bad/") + QString::fromLatin1(QTest::currentDataTag()));
    const Result result
        = run(program, arguments + QStringList {QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode > 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(message), qPrintable(result.output));
}

QTEST_GUILESS_MAIN(tst_EndToEnd)

#include "tst_endtoend.moc"
