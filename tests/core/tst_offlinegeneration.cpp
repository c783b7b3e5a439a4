/*
 * Builds an installer with a payload, an online installer and a repository once in initTestCase,
 * then runs those programs as child processes and judges them by exit code, merged output and the
 * files they leave. The tests that succeed hand the new offline installer to
 * verifyOfflineInstaller, which inspects its contents and installs from it; the others check that
 * a refused or failed run leaves nothing behind. The fixtures are shared by the tests, so a test
 * works in an output directory of its own below m_dir and copies the repository before damaging
 * it.
 */
#include "binarycontent.h"
#include "binarycreator.h"
#include "binaryformat.h"
#include "httpserver.h"
#include "testhelpers.h"

#include <QDirIterator>
#include <QtTest>

#include <unistd.h>

// The headless command create-offline run in a child process: installers with components in their
// payload or in an online repository (served on 127.0.0.1) write an offline installer of the selected
// components, which then installs with no repository at all.
class tst_OfflineGeneration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fromPayload();
    void fromOnlineRepository();
    void failedDownload();
    void refused_data();
    void refused();
    void unwritableOutputDirectory();

private:
    // exitCode is the program's own code if it ended normally, -1 if the wait for it failed and -2
    // if it crashed, so a test that expects 1 or 3 cannot take a crash for a refusal.
    struct Result
    {
        int exitCode;
        QString output;
    };
    // With asNobody the program runs under an unprivileged user id through setpriv, which works
    // only if the test itself runs as root.
    Result run(const QString &program, const QStringList &arguments, bool asNobody = false) const;
    // Options for runs that have nobody at the keyboard: licenses, the confirmation of the command
    // and remaining questions are settled on the command line.
    static QStringList answers();
    bool copyTree(const QString &from, const QString &to) const;
    bool buildExample(const QStringList &arguments) const;
    void verifyOfflineInstaller(const QString &installer, const QString &name);
    // Used to prove that a run wrote exactly what it should, or nothing.
    static QStringList entries(const QString &directory);

    // Root of all fixtures and outputs; the directory is deleted together with the test object.
    QTemporaryDir m_dir;
    QString m_home;
    // Home for runs with asNobody. It is separate from m_home because the other user must be able
    // to write to it.
    QString m_nobodyHome;
    // Packages of the modified copy of the example, not of the example itself; both installers and
    // the repository are built from them.
    QString m_packages;
    QString m_installer;
    QString m_onlineInstaller;
    QString m_repository;
};

tst_OfflineGeneration::Result tst_OfflineGeneration::run(const QString &program, const QStringList &arguments,
                                                         bool asNobody) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = asNobody ? m_nobodyHome : m_home;
    // Home and cache point into the test's directory, so a run neither picks up nor changes what
    // the calling user has there.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QLatin1String("/.cache"));
    process.setProcessEnvironment(env);
    // One stream for both channels: the tests look for messages without caring whether they went
    // to standard output or standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (asNobody) {
        process.start(QStringLiteral("setpriv"),
                      QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), program}
                          + arguments);
    } else {
        process.start(program, arguments);
    }
    // A child that reads standard input now gets end of file at once instead of waiting for an
    // answer until the time runs out.
    process.closeWriteChannel();
    // The limit is 300000 ms, five minutes. After kill() the second wait collects the process, so
    // that no child is still running when QProcess is destroyed and the output so far can be
    // reported.
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("<timeout> ") + QString::fromLocal8Bit(process.readAll())};
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    // exitCode() has a meaning only after a normal exit, hence the separate -2 for a crash.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2, output};
}

QStringList tst_OfflineGeneration::answers()
{
    return {QStringLiteral("--accept-licenses"), QStringLiteral("--confirm-command"),
            QStringLiteral("--default-answer")};
}

bool tst_OfflineGeneration::copyTree(const QString &from, const QString &to) const
{
    QProcess cp;
    // The "/." at the end makes cp take the contents of from, not a directory named after it, so
    // from/config becomes to/config.
    cp.start(QStringLiteral("cp"), {QStringLiteral("-R"), from + QLatin1String("/."), to});
    return QDir().mkpath(to) && cp.waitForFinished() && cp.exitCode() == 0;
}

bool tst_OfflineGeneration::buildExample(const QStringList &arguments) const
{
    // The program's output is shown only on failure; the callers check nothing but the returned
    // bool.
    const Result result = run(QStringLiteral(OMBRIX_BUILDEXAMPLE), arguments);
    if (result.exitCode != 0)
        qWarning("%s", qPrintable(result.output));
    return result.exitCode == 0;
}

// What a run left in the directory, but the installation log that every run appends to.
QStringList tst_OfflineGeneration::entries(const QString &directory)
{
    // Hidden and System make dot files and broken links count as well; without them such leftovers
    // would go unnoticed.
    QStringList names
        = QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("InstallationLog.txt"));
    return names;
}

void tst_OfflineGeneration::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // QTemporaryDir creates its directory for the owner alone. 0x7755 adds read and search rights
    // for group and others, without which the run under another user id could not reach the
    // installer below it.
    QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755)));
    m_home = m_dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(m_home));
    m_nobodyHome = m_dir.filePath(QStringLiteral("nobody-home"));
    QVERIFY(QDir().mkpath(m_nobodyHome));
    // Only root may give a directory away, and only root gets to use it: unwritableOutputDirectory
    // skips itself otherwise. The ids are the ones that run passes to setpriv.
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(m_nobodyHome).constData(), 65534, 65534), 0);

    // The example registers a desktop entry and an icon; run as root that would write into the
    // system's directories, so the installers here are built from a copy without those operations.
    const QString product = m_dir.filePath(QStringLiteral("product"));
    QVERIFY(copyTree(QStringLiteral(OMBRIX_EXAMPLE_DIR), product));
    // An empty Component function replaces the script of the copy. This has to happen before the
    // three builds below, since they all read m_packages.
    QVERIFY(writeFixture(product + QLatin1String("/packages/com.example.app/meta/installscript.qs"),
                         "function Component() {}\n"));
    m_packages = product + QLatin1String("/packages");

    // Components in the payload and a (disabled) repository: an installer that is not offline-only.
    QByteArray config = readAll(product + QLatin1String("/config/config.xml"));
    // The new element goes in just before the closing tag of the root, so it becomes a child of
    // Installer. The result is saved under a second name and the copied config.xml stays as it
    // was.
    config.replace("</Installer>",
                   "<RemoteRepositories><Repository><Url>http://127.0.0.1:9/none</Url>"
                   "<Enabled>0</Enabled></Repository></RemoteRepositories>\n</Installer>");
    const QString payloadConfig = product + QLatin1String("/config/payload-config.xml");
    QVERIFY(writeFixture(payloadConfig, config));
    m_installer = m_dir.filePath(QStringLiteral("PayloadInstaller"));
    // This installer is assembled inside the test process by calling createBinary, while the
    // online one and the repository come from the helper program started by buildExample.
    OmbrixTools::BinaryCreatorArgs args;
    args.configFile = payloadConfig;
    args.packageDirectories = QStringList {m_packages};
    args.baseExecutable = QStringLiteral(OMBRIX_BASE_BINARY);
    args.outputPath = m_installer;
    QString error;
    // createBinary returns 0 on success; otherwise error holds the text that is shown with the
    // failed check.
    QVERIFY2(OmbrixTools::createBinary(args, error) == 0, qPrintable(error));

    m_onlineInstaller = m_dir.filePath(QStringLiteral("OnlineInstaller"));
    QVERIFY(buildExample({QStringLiteral("online-installer"),
                          product + QLatin1String("/config-online/config.xml"), m_packages,
                          QStringLiteral(OMBRIX_BASE_BINARY), m_onlineInstaller}));
    m_repository = m_dir.filePath(QStringLiteral("repository"));
    QVERIFY(buildExample({QStringLiteral("repository"), m_repository, m_packages}));
}

// The offline installer holds the selected component and its dependency, not the third one; it is
// offline-only and installs them with no repository.
void tst_OfflineGeneration::verifyOfflineInstaller(const QString &installer, const QString &name)
{
    // A failed check in here returns from this function only, not from the test that called it.
    // Both callers therefore call it as their last statement.
    const QFileInfo info(installer);
    QVERIFY2(info.isFile(), qPrintable(installer));
    // Owner and user may read, write and execute, group and others may read and execute. A file
    // without the execute bits could not be started by the runs below.
    QCOMPARE(int(info.permissions() & 0x7777), 0x7755);
    QFile file(installer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    Ombrix::ResourceCollectionManager manager;
    Ombrix::BinaryContent::readBinaryContent(&file, nullptr, &manager, nullptr, Ombrix::ExecutableCookie);
    QStringList collections;
    for (const Ombrix::ResourceCollection &collection : manager.collections())
        collections.append(QString::fromUtf8(collection.name()));
    // Sorted so that the order inside the installer does not matter. The comparison goes by
    // character code, which puts the capital Q of "QResources" before "com.example.app".
    collections.sort();
    QCOMPARE(collections,
             (QStringList {QStringLiteral("QResources"), QStringLiteral("com.example.app"),
                           QStringLiteral("com.example.tools")}));
    file.close();

    // The product of create-offline must refuse to run that command itself. The component is a
    // valid one, so the refusal is due to the kind of installer.
    Result result = run(installer, {QStringLiteral("create-offline"), QStringLiteral("com.example.app")});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(result.output.contains(
                 QLatin1String("Offline installer can only be created with an online installer.")),
             qPrintable(result.output));

    // The name keeps the two callers apart: "payload" installs into installed-payload, "online"
    // into installed-online.
    const QString target = m_dir.filePath(QStringLiteral("installed-") + name);
    result = run(installer,
                 QStringList {QStringLiteral("install"), QStringLiteral("--root"), target} + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QDirIterator it(m_packages + QLatin1String("/com.example.tools/data"), QDir::Files,
                    QDirIterator::Subdirectories);
    // Without this check an empty data directory would let the loop below pass without comparing a
    // single file.
    QVERIFY(it.hasNext());
    while (it.hasNext()) {
        // Cutting off the packages directory and "/com.example.tools/data" leaves a path with its
        // leading slash: a source ending in /com.example.tools/data/bin/x is expected at
        // target/bin/x.
        const QString source = it.next();
        const QString installed
            = target + source.mid(m_packages.size() + int(qstrlen("/com.example.tools/data")));
        QCOMPARE(readAll(installed), readAll(source));
    }
    QVERIFY(QFileInfo(target + QLatin1String("/bin/example-notes")).isFile());
    const QByteArray record = readAll(target + QLatin1String("/components.xml"));
    QVERIFY(record.contains("<Name>com.example.tools</Name>"));
    QVERIFY(record.contains("<Name>com.example.app</Name>"));
    // Searched without tags, so that any mention of the third component in the record fails the
    // test, not only an entry of its own.
    QVERIFY(!record.contains("com.example.doc"));
}

void tst_OfflineGeneration::fromPayload()
{
    // The directory is not created here; the run has to make it. Only com.example.tools is
    // requested, and verifyOfflineInstaller then expects com.example.app as well, which must have
    // been added as its dependency.
    const QString output = m_dir.filePath(QStringLiteral("payload-output"));
    const Result result
        = run(m_installer,
              QStringList {QStringLiteral("create-offline"), QStringLiteral("com.example.tools"),
                           QStringLiteral("--root"), output, QStringLiteral("--offline-installer-name"),
                           QStringLiteral("ExampleOffline")}
                  + answers());
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("Created installer to:")), qPrintable(result.output));
    // Nothing but the offline installer is written into the output directory.
    QCOMPARE(entries(output), QStringList {QStringLiteral("ExampleOffline")});
    verifyOfflineInstaller(output + QLatin1String("/ExampleOffline"), QStringLiteral("payload"));
}

void tst_OfflineGeneration::fromOnlineRepository()
{
    // Declared outside the block because the path is needed after the server, which lives only
    // inside it, has been destroyed.
    QString installer;
    {
        HttpServer server(m_repository);
        QVERIFY(server.isRunning());
        const QString output = m_dir.filePath(QStringLiteral("online-output"));
        // The repository is given on the command line since its address comes from the server
        // object that was just started.
        const Result result = run(m_onlineInstaller,
                                  QStringList {QStringLiteral("create-offline"),
                                               QStringLiteral("com.example.tools"), QStringLiteral("--root"),
                                               output, QStringLiteral("--set-temp-repository"), server.url()}
                                      + answers());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // Without a name, the installer is named after the application and today's date.
        const QStringList written = entries(output);
        // Checked before first() is used, which must not be called on an empty list. It also shows
        // that no work files were left beside the installer.
        QCOMPARE(written.size(), 1);
        QVERIFY2(
            written.first().contains(QLatin1String("_offline-") + QDate::currentDate().toString(Qt::ISODate)),
            qPrintable(written.first()));
        installer = output + QLatin1Char('/') + written.first();
    }
    // The server is gone: the offline installer needs no repository.
    verifyOfflineInstaller(installer, QStringLiteral("online"));
}

void tst_OfflineGeneration::failedDownload()
{
    const QString repository = m_dir.filePath(QStringLiteral("repository-incomplete"));
    // Archives are removed from a copy; m_repository stays complete for the other tests, whatever
    // order they run in.
    QVERIFY(copyTree(m_repository, repository));
    // The last asterisk of the pattern also catches files that have something after the 7z
    // extension. The rest of the repository stays, so the component can still be found and
    // selected and the run fails only when it fetches the archives.
    QDirIterator archives(repository + QLatin1String("/com.example.tools"), {QStringLiteral("*bin.7z*")},
                          QDir::Files);
    int removed = 0;
    while (archives.hasNext())
        removed += QFile::remove(archives.next()) ? 1 : 0;
    // Guards the test itself: if no file matched the pattern, the repository would be complete and
    // the run would have no reason to fail.
    QVERIFY(removed > 0);

    HttpServer server(repository);
    QVERIFY(server.isRunning());
    const QString output = m_dir.filePath(QStringLiteral("failed-output"));
    const Result result = run(
        m_onlineInstaller,
        QStringList {QStringLiteral("create-offline"), QStringLiteral("com.example.tools"),
                     QStringLiteral("--root"), output, QStringLiteral("--set-temp-repository"), server.url(),
                     QStringLiteral("--offline-installer-name"), QStringLiteral("ExampleOffline")}
            + answers());
    QVERIFY2(result.exitCode == 1, qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("Cannot fetch archives"))
                 && result.output.contains(QLatin1String("Offline generation aborted!")),
             qPrintable(result.output));
    // An aborted download must leave neither an incomplete installer nor temporary files in the
    // output directory.
    QCOMPARE(entries(output), QStringList());
}

void tst_OfflineGeneration::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    // An unusable command line gives exit code 1, while a well-formed request that selects nothing
    // gives 3.
    QTest::newRow("no components") << QStringList() << 1 << QStringLiteral("Missing components argument.");
    QTest::newRow("unknown component")
        << QStringList {QStringLiteral("com.example.nothing")} << 3
        << QStringLiteral("No components available with the current selection.");
    QTest::newRow("empty installer name")
        << QStringList {QStringLiteral("com.example.app"), QStringLiteral("--offline-installer-name"),
                        QString()}
        << 1 << QStringLiteral("the name is not a file name");
    // Relies on the directory "existing" that refused() creates in the output directory before the
    // run.
    QTest::newRow("installer name is a directory")
        << QStringList {QStringLiteral("com.example.app"), QStringLiteral("--offline-installer-name"),
                        QStringLiteral("existing")}
        << 1 << QStringLiteral("the name is not a file name");
}

void tst_OfflineGeneration::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    // A directory for each row, named after its tag, so that what one row leaves cannot affect the
    // next: the first row uses "refused-no components".
    const QString output
        = m_dir.filePath(QStringLiteral("refused-") + QString::fromLatin1(QTest::currentDataTag()));
    // The subdirectory has two uses: it makes the output directory non-empty, which is why the run
    // below also answers the question about overwriting, and its name is the one already taken in
    // the last row.
    QVERIFY(QDir().mkpath(output + QLatin1String("/existing")));
    // An output directory that holds other files is fine for an installer file.
    const Result result
        = run(m_installer,
              QStringList {QStringLiteral("create-offline")} + arguments
                  + QStringList {QStringLiteral("--root"), output, QStringLiteral("--auto-answer"),
                                 QStringLiteral("OverwriteTargetDirectory=Yes")}
                  + answers());
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.output));
    QVERIFY2(result.output.contains(message), qPrintable(result.output));
    // After the refusal only the prepared subdirectory may be there, and it must still be empty.
    QCOMPARE(entries(output), QStringList {QStringLiteral("existing")});
    QCOMPARE(entries(output + QLatin1String("/existing")), QStringList());
}

void tst_OfflineGeneration::unwritableOutputDirectory()
{
    // Neither the change of user in run nor a directory out of that user's reach can be had
    // without root rights.
    if (::geteuid() != 0)
        QSKIP("needs root to run the installer as another user");
    const QString output = m_dir.filePath(QStringLiteral("not-writable"));
    // Created by root and not handed over, unlike m_nobodyHome, so the user the installer runs as
    // cannot write here.
    QVERIFY(QDir().mkpath(output));
    const Result result
        = run(m_installer,
              QStringList {QStringLiteral("create-offline"), QStringLiteral("com.example.app"),
                           QStringLiteral("--root"), output}
                  + answers(),
              true);
    // The run has to give up with a message instead of asking for higher rights, which nobody
    // could grant from a command line.
    QVERIFY2(result.exitCode == 1, qPrintable(result.output));
    QVERIFY2(result.output.contains(
                 QLatin1String("Cannot elevate access rights while running from command line.")),
             qPrintable(result.output));
    QCOMPARE(entries(output), QStringList());
}

QTEST_GUILESS_MAIN(tst_OfflineGeneration)

#include "tst_offlinegeneration.moc"
