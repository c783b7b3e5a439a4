#include "binarycontent.h"
#include "fileio.h"

#include <QtTest>

#include <unistd.h>

// Installs the example product with a real offline installer in a child process.
class tst_InstallRoadOffline : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void offlineInstall();
    void licensePromptNeedsTerminal();
    void licensePromptOnTerminal_data();
    void licensePromptOnTerminal();
    void readOnlyParent();

private:
    QTemporaryDir m_dir;
    QString m_installer;
};

void tst_InstallRoadOffline::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_installer = m_dir.filePath(QStringLiteral("Installer"));
    // The example registers a desktop entry and an icon; run as root that would write into the
    // system's directories, so the installer here is built from a copy without those operations.
    const QString product = m_dir.filePath(QStringLiteral("product"));
    QProcess copy;
    copy.start(QStringLiteral("cp"), {QStringLiteral("-R"), QStringLiteral(OMBRIX_EXAMPLE_DIR), product});
    QVERIFY(copy.waitForFinished() && copy.exitCode() == 0);
    QFile script(product + QLatin1String("/packages/com.example.app/meta/installscript.qs"));
    QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
    script.write("function Component() {}\n");
    script.close();
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(QStringLiteral(OMBRIX_BUILDEXAMPLE),
                {QStringLiteral("installer"), product + QLatin1String("/config/config.xml"),
                 product + QLatin1String("/packages"), QStringLiteral(OMBRIX_BASE_BINARY), m_installer});
    QVERIFY(build.waitForFinished(300000));
    QVERIFY2(build.exitCode() == 0, build.readAll().constData());
}

void tst_InstallRoadOffline::offlineInstall()
{
    const QString target = m_dir.filePath(QStringLiteral("target"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(m_installer,
                  {QStringLiteral("install"), QStringLiteral("--root"), target,
                   QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
                   QStringLiteral("--default-answer")});
    QVERIFY(install.waitForFinished(300000));
    const QByteArray output = install.readAll();
    QVERIFY2(install.exitCode() == 0, output.constData());
    QVERIFY(output.contains("Components installed successfully."));
    QVERIFY2(!output.contains("QFont"), output.constData()); // no warning about an unsized font

    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes")).isFile());
    QFile record(target + QLatin1String("/components.xml"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    const QByteArray recordText = record.readAll();
    QVERIFY(recordText.contains("<Name>com.example.app</Name>"));

    const QFileInfo tool(target + QLatin1String("/ExampleNotesMaintenance"));
    QVERIFY(tool.isFile());
    QCOMPARE(int(tool.permissions() & 0x7777), 0x7755);
    QFile data(target + QLatin1String("/ExampleNotesMaintenance.dat"));
    QVERIFY(data.open(QIODevice::ReadOnly));
    QVERIFY(data.seek(data.size() - 16));
    QCOMPARE(Ombrix::retrieveInt64(&data), Ombrix::UninstallerMarker);
    QCOMPARE(quint64(Ombrix::retrieveInt64(&data)), Ombrix::DataFileCookie);
    QCOMPARE(QFileInfo(target + QLatin1String("/installer.dat")).size(), qint64(48));
    QVERIFY(QFileInfo::exists(target + QLatin1String("/ExampleNotesMaintenance.ini")));
    QVERIFY(QFileInfo::exists(target + QLatin1String("/network.xml")));
    QCOMPARE(QDir(target).entryList({QStringLiteral("*.new")}), QStringList());

    // The written maintenance tool starts and reads its record.
    QProcess list;
    list.setProcessChannelMode(QProcess::MergedChannels);
    list.start(tool.filePath(), {QStringLiteral("list")});
    QVERIFY(list.waitForFinished(300000));
    QCOMPARE(list.exitCode(), 0);
    QVERIFY(list.readAll().contains("com.example.tools"));
}

void tst_InstallRoadOffline::licensePromptNeedsTerminal()
{
    const QString target = m_dir.filePath(QStringLiteral("prompted"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(m_installer,
                  {QStringLiteral("install"), QStringLiteral("--root"), target,
                   QStringLiteral("--confirm-command"), QStringLiteral("--default-answer")});
    install.closeWriteChannel();
    QVERIFY(install.waitForFinished(300000));
    const QByteArray output = install.readAll();
    QVERIFY2(
        output.contains("User input is required but the output device is not associated with a terminal."),
        output.constData());
    QVERIFY(!QFileInfo::exists(target + QLatin1String("/ExampleNotesMaintenance")));
}

void tst_InstallRoadOffline::licensePromptOnTerminal_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("a") << QByteArray("a\n") << true;
    QTest::newRow("ACCEPT") << QByteArray("ACCEPT\n") << true;
    QTest::newRow("show then a") << QByteArray("S\na\n") << true;
    QTest::newRow("end of input") << QByteArray() << false;
}

void tst_InstallRoadOffline::licensePromptOnTerminal()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, accepted);

    const QString script = QStandardPaths::findExecutable(QStringLiteral("script"));
    if (script.isEmpty())
        QSKIP("no script program to give the installer a terminal");
    const QString target
        = m_dir.filePath(QStringLiteral("terminal-") + QString::fromLatin1(QTest::currentDataTag()));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    const QString command = QStringLiteral("'%1' install --root '%2' --confirm-command --default-answer")
                                .arg(m_installer, target);
    install.start(script, {QStringLiteral("-qc"), command, QStringLiteral("/dev/null")});
    QVERIFY(install.waitForStarted());
    // Each answer is given once its prompt is shown.
    QByteArray output;
    const QList<QByteArray> lines = input.split('\n');
    for (int i = 0; i + 1 < lines.size(); ++i) {
        while (output.count("Accept|Reject|Show") <= i && install.waitForReadyRead(300000))
            output += install.readAll();
        install.write(lines.at(i) + '\n');
    }
    install.closeWriteChannel();
    if (install.state() != QProcess::NotRunning)
        QVERIFY(install.waitForFinished(300000));
    output += install.readAll();
    QVERIFY2(output.contains("License \"Example Tools License\" accepted by user.") == accepted,
             output.right(600).constData());
    QCOMPARE(output.contains("not accepted by user. Aborting."), !accepted);
    QCOMPARE(QFileInfo::exists(target + QLatin1String("/ExampleNotesMaintenance")), accepted);
    if (input.startsWith('S'))
        QVERIFY(output.count("Accept|Reject|Show") >= 2);
}

// An ordinary user installing below a directory it cannot write is told which directory and why,
// before it is told that no rights can be gained.
void tst_InstallRoadOffline::readOnlyParent()
{
    if (::geteuid() != 0)
        QSKIP("runs the installer as nobody, which needs root");
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
        | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(m_dir.path(), open));
    const QString locked = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QTemporaryDir home;
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), 65534, 65534) == 0);

    QProcess install;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QLatin1String("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    install.setProcessEnvironment(environment);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups"), m_installer, QStringLiteral("install"),
                   QStringLiteral("--root"), locked + QLatin1String("/target"),
                   QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
                   QStringLiteral("--default-answer")});
    QVERIFY(install.waitForFinished(300000));
    const QByteArray output = install.readAll();
    QVERIFY2(install.exitCode() != 0, output.constData());
    const QString expected
        = QStringLiteral("Cannot write to the directory \"%1\": Permission denied. Cannot elevate "
                         "access rights while running from command line.")
              .arg(locked);
    QVERIFY2(QString::fromLocal8Bit(output).contains(expected), output.constData());
    QVERIFY(!QFileInfo::exists(locked + QLatin1String("/target")));
}

QTEST_GUILESS_MAIN(tst_InstallRoadOffline)
#include "tst_installroadoffline.moc"
