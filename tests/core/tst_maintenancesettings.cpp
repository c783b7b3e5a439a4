#include "adminrightsprovider.h"
#include "binarycontent.h"
#include "errors.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"
#include "repository.h"
#include "settings.h"
#include "testhelpers.h"

#include <QNetworkProxy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Ombrix;

// The maintenance tool's settings file and "network.xml". The test runs twice: once without any
// session bus (no secret store) and once inside a private session bus with an unlocked secret store
// (OMBRIX_TEST_SECRET_STORE=1, see run-with-secret-store.sh).
class tst_MaintenanceSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeAndReadBack();
    void filesAreOwnerOnly();
    void passwordsGoToSecretStore();
    void passwordsWithoutSecretStore();
    void failedWriteKeepsOldFile();
    void delayedDeletion_data();
    void delayedDeletion();
    void untrustedFilesAreNotReadAsRoot_data();
    void untrustedFilesAreNotReadAsRoot();

private:
    std::unique_ptr<PackageManagerCore> makeCore(const QString &targetDir);
    QString iniPath(const QString &dir) const { return dir + "/maintenancetool.ini"; }

    bool m_hasStore = false;
};

void tst_MaintenanceSettings::initTestCase()
{
    m_hasStore = qEnvironmentVariableIsSet("OMBRIX_TEST_SECRET_STORE");
    auto rights = std::make_unique<InProcessAdminRights>();
    rights->setHasAdminRights(false);
    AdminRightsProvider::setInstance(std::move(rights));
}

std::unique_ptr<PackageManagerCore> tst_MaintenanceSettings::makeCore(const QString &targetDir)
{
    return std::make_unique<PackageManagerCore>(InstallerMarker, QList<OperationBlob>(), QString(), "socket",
                                                "key", Protocol::Mode::Production,
                                                QHash<QString, QString> {{"TargetDir", targetDir}});
}

void tst_MaintenanceSettings::writeAndReadBack()
{
    QTemporaryDir root;
    const QString oldDir = root.filePath("opt/App");
    const QString newDir = root.filePath("srv/App");
    QVERIFY(QDir().mkpath(oldDir) && QDir().mkpath(newDir));

    auto writer = makeCore(oldDir);
    writer->setValue("BinDir", oldDir + "/bin");
    writer->setValue("Sibling", root.filePath("opt/Application/x"));
    writer->setValue("StartMenuDir", "Stored Menu");
    writer->setValue("RunProgram", "@TargetDir@/app");
    writer->setValue("RunProgramArguments", "--now");
    writer->addFilesForDelayedDeletion({"/tmp/a.tmp.abcde.1"});
    PackageManagerCorePrivate::get(writer.get())->writeMaintenanceConfigFiles();

    const QSettings ini(iniPath(oldDir), QSettings::IniFormat);
    const QVariantMap variables = ini.value("Variables").toMap();
    QCOMPARE(variables.value("BinDir").toString(), QString("@RELOCATABLE_PATH@/bin"));
    QVERIFY(!variables.contains("RunProgram"));
    QVERIFY(!variables.contains("RunProgramArguments"));
    QVERIFY(!variables.contains("RunProgramDescription"));
    QVERIFY(!QFile::exists(iniPath(oldDir) + ".new"));
    QVERIFY(!QFile::exists(oldDir + "/network.xml.new"));

    // The tool moved with its directory reads its paths relative to where it lies now.
    QVERIFY(QFile::copy(iniPath(oldDir), iniPath(newDir)));
    QVERIFY(QFile::copy(oldDir + "/network.xml", newDir + "/network.xml"));
    auto reader = makeCore(newDir);
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(reader.get());
    d->readMaintenanceConfigFiles(newDir);
    QCOMPARE(reader->value("BinDir"), newDir + "/bin");
    // A plain prefix of another directory name is not a path prefix.
    QCOMPARE(reader->value("Sibling"), root.filePath("opt/Application/x"));
    QCOMPARE(reader->value("StartMenuDir"), QString("Stored Menu"));
    QCOMPARE(reader->value("TargetDir"), newDir);
    QVERIFY(!reader->containsValue("RunProgram") || reader->value("RunProgram").isEmpty());
    QCOMPARE(reader->filesForDelayedDeletion(), QStringList {"/tmp/a.tmp.abcde.1"});
}

void tst_MaintenanceSettings::filesAreOwnerOnly()
{
    QTemporaryDir dir;
    const mode_t oldMask = ::umask(022);
    auto core = makeCore(dir.path());
    PackageManagerCorePrivate::get(core.get())->writeMaintenanceConfigFiles();
    ::umask(oldMask);
    for (const QString &path : {iniPath(dir.path()), dir.filePath("network.xml")}) {
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
    }
}

void tst_MaintenanceSettings::passwordsGoToSecretStore()
{
    if (!m_hasStore)
        QSKIP("Needs the session with a secret store (see run-with-secret-store.sh).");

    QTemporaryDir dir;
    auto writer = makeCore(dir.path());
    Settings &settings = writer->settings();
    settings.setProxyType(Settings::UserDefinedProxy);
    settings.setHttpProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.example", 3128, "pxuser", "proxy-secret"));
    Repository user = Repository::fromUserInput("https://ruser:repo-secret@repo.example/updates");
    settings.addUserRepositories({user});
    Repository defaults(QUrl("https://default.example/repo"), true);
    defaults.setUsername("duser");
    defaults.setPassword("default-secret");
    settings.setDefaultRepositories({defaults});
    settings.setSaveDefaultRepositories(true);
    PackageManagerCorePrivate::get(writer.get())->writeMaintenanceConfigFiles();

    const QByteArray both = readAll(iniPath(dir.path())) + readAll(dir.filePath("network.xml"));
    for (const char *secret : {"proxy-secret", "repo-secret", "default-secret", "<Password"})
        QVERIFY2(!both.contains(secret), secret);
    QVERIFY(readAll(dir.filePath("network.xml")).contains("https://repo.example/updates"));

    auto reader = makeCore(dir.path());
    PackageManagerCorePrivate::get(reader.get())->readMaintenanceConfigFiles(dir.path());
    QCOMPARE(reader->settings().httpProxy().password(), QString("proxy-secret"));
    const QList<Repository> users = reader->settings().userRepositories().values();
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first().username(), QString("ruser"));
    QCOMPARE(users.first().password(), QString("repo-secret"));
    const QList<Repository> readDefaults = reader->settings().defaultRepositories().values();
    QCOMPARE(readDefaults.size(), 1);
    QCOMPARE(readDefaults.first().password(), QString("default-secret"));
}

void tst_MaintenanceSettings::passwordsWithoutSecretStore()
{
    if (m_hasStore)
        QSKIP("Runs without a session bus only.");

    QTemporaryDir dir;
    auto writer = makeCore(dir.path());
    writer->settings().setFtpProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, "ftp.example", 21, "u", "ftp-secret"));
    writer->settings().addUserRepositories({Repository::fromUserInput("https://u:repo-secret@r.example/x")});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot store a password in the secret store"));
    PackageManagerCorePrivate::get(writer.get())->writeMaintenanceConfigFiles();

    const QByteArray both = readAll(iniPath(dir.path())) + readAll(dir.filePath("network.xml"));
    QVERIFY(!both.contains("ftp-secret"));
    QVERIFY(!both.contains("repo-secret"));

    auto reader = makeCore(dir.path());
    PackageManagerCorePrivate::get(reader.get())->readMaintenanceConfigFiles(dir.path());
    QCOMPARE(reader->settings().ftpProxy().user(), QString("u"));
    QCOMPARE(reader->settings().ftpProxy().password(), QString());
    QCOMPARE(reader->settings().userRepositories().values().value(0).password(), QString());
}

void tst_MaintenanceSettings::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    TmpfsMount mount(dir.path(), "64k");
    if (!mount.isMounted())
        QSKIP("Needs a small tmpfs (root).");

    auto core = makeCore(dir.path());
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->writeMaintenanceConfigFiles();
    const QByteArray old = readAll(iniPath(dir.path()));
    QVERIFY(!old.isEmpty());

    core->setValue("Huge", QString(200 * 1024, QLatin1Char('x')));
    try {
        d->writeMaintenanceConfigFiles();
        QFAIL("The write to a full disk succeeded.");
    } catch (const Error &error) {
        QVERIFY2(
            error.messageText().startsWith("Cannot write installer configuration to " + iniPath(dir.path())),
            qPrintable(error.messageText()));
    }
    QCOMPARE(readAll(iniPath(dir.path())), old);
    QVERIFY(!QFile::exists(iniPath(dir.path()) + ".new"));
}

void tst_MaintenanceSettings::delayedDeletion_data()
{
    QTest::addColumn<QString>("name"); // below the temporary directory of the row
    QTest::addColumn<QString>("kind"); // "file", "link", "dir" or "none"
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("warned");

    QTest::newRow("utility temporary name") << "x.bin.tmp.a1B2c.3"
                                            << "file" << true << false;
    QTest::newRow("already gone") << "x.bin.tmp.a1B2c.4"
                                  << "none" << true << false;
    QTest::newRow("link removed, target kept") << "y.tmp.zzzzz.1"
                                               << "link" << true << false;
    QTest::newRow("foreign name") << "victim.txt"
                                  << "file" << false << true;
    QTest::newRow("directory") << "d.tmp.abcde.1"
                               << "dir" << false << true;
}

void tst_MaintenanceSettings::delayedDeletion()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(bool, deleted);
    QFETCH(bool, warned);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QString victim = dir.filePath("precious");
    QVERIFY(writeFixture(victim, "keep"));
    if (kind == "file")
        QVERIFY(writeFixture(path, "x"));
    else if (kind == "link")
        QVERIFY(QFile::link(victim, path));
    else if (kind == "dir")
        QVERIFY(QDir().mkdir(path));

    auto core = makeCore(dir.path());
    PackageManagerCorePrivate *d = PackageManagerCorePrivate::get(core.get());
    d->m_filesForDelayedDeletion = QStringList {path};
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FilesForDelayedDeletion"));
    d->processFilesForDelayedDeletion();

    const QFileInfo info(path);
    QCOMPARE(!info.exists() && !info.isSymLink(), deleted || kind == "none");
    QVERIFY(d->m_filesForDelayedDeletion.isEmpty());
    QCOMPARE(readAll(victim), QByteArray("keep"));
}

void tst_MaintenanceSettings::untrustedFilesAreNotReadAsRoot_data()
{
    QTest::addColumn<QString>("what"); // "dir" or "ini"
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("owner");

    QTest::newRow("world-writable directory") << "dir" << 0777 << 0;
    QTest::newRow("group-writable settings file") << "ini" << 0620 << 0;
    QTest::newRow("settings file of another user") << "ini" << 0600 << 65534;
    QTest::newRow("directory of another user") << "dir" << 0755 << 65534;
}

void tst_MaintenanceSettings::untrustedFilesAreNotReadAsRoot()
{
    if (::geteuid() != 0)
        QSKIP("Needs root.");
    QFETCH(QString, what);
    QFETCH(int, mode);
    QFETCH(int, owner);

    QTemporaryDir dir;
    auto writer = makeCore(dir.path());
    writer->setValue("Planted", "yes");
    PackageManagerCorePrivate::get(writer.get())->writeMaintenanceConfigFiles();

    const QByteArray path = QFile::encodeName(what == "dir" ? dir.path() : iniPath(dir.path()));
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    QCOMPARE(::chown(path.constData(), uid_t(owner), gid_t(owner)), 0);

    auto reader = makeCore(dir.path());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be trusted"));
    PackageManagerCorePrivate::get(reader.get())->readMaintenanceConfigFiles(dir.path());
    QVERIFY(!reader->containsValue("Planted"));
}

QTEST_GUILESS_MAIN(tst_MaintenanceSettings)
#include "tst_maintenancesettings.moc"
