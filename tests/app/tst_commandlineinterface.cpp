#include "commandlineinterface.h"
#include "installerfixture.h"
#include "startup.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

// The headless commands as users run them: an installer or maintenance tool made from the built
// executable with a small payload, started as a child process.
class tst_CommandLineInterface : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void packageFilters();
    void maskedArgumentsInLog();
    void maskedValuesHidden_data();
    void maskedValuesHidden();
    void buttonValueError();
    void listingAloneOnStandardOutput();
    void storedOperationsReadOnlyByRoads();

private:
    struct Result
    {
        int exitCode;
        QString output;
    };
    Result run(const QString &program, const QStringList &arguments) const;
    QString makeInstaller(const QString &name, const QByteArray &config);
    QString makeMaintenanceTool(const QString &name);

    QTemporaryDir m_dir;
    QTemporaryDir m_home;
};

void tst_CommandLineInterface::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

tst_CommandLineInterface::Result tst_CommandLineInterface::run(const QString &program,
                                                               const QStringList &arguments) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("<timeout>")};
    if (process.exitStatus() != QProcess::NormalExit)
        return {-2, QString::fromLocal8Bit(process.readAll())};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

QString tst_CommandLineInterface::makeInstaller(const QString &name, const QByteArray &config)
{
    // Without remote repositories an installer is offline-only, as the generator marks it.
    const QByteArray meta = InstallerFixture::compileMetaResource(
        {{QStringLiteral("installer-config/config.xml"), config},
         {QStringLiteral("config/config-internal.ini"), QByteArray("[General]\nofflineOnly=true\n")}},
        QStringLiteral(OMBRIX_RCC));
    const QString path = m_dir.filePath(name);
    if (meta.isEmpty()
        || !InstallerFixture::make(path, QStringLiteral(OMBRIX_BASE_BINARY), meta, Ombrix::InstallerMarker))
        return QString();
    return path;
}

QString tst_CommandLineInterface::makeMaintenanceTool(const QString &name)
{
    const QByteArray meta = InstallerFixture::compileMetaResource(
        {{QStringLiteral("installer-config/config.xml"), InstallerFixture::config()}},
        QStringLiteral(OMBRIX_RCC));
    QDir().mkpath(m_dir.filePath(name));
    const QString tool = m_dir.filePath(name + QLatin1Char('/') + name);
    const QByteArray stub; // the tool carries only the maintenance marker; its data file the rest
    if (meta.isEmpty()
        || !InstallerFixture::make(tool, QStringLiteral(OMBRIX_BASE_BINARY), meta, Ombrix::UninstallerMarker)
        || !InstallerFixture::make(tool + QLatin1String(".dat"), QString(), meta, Ombrix::UninstallerMarker,
                                   Ombrix::DataFileCookie)) {
        return QString();
    }
    return tool;
}

void tst_CommandLineInterface::refusals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString installer = QStringLiteral("installer");
    QTest::newRow("list in installer") << installer << QStringList {QStringLiteral("li")}
                                       << QStringLiteral("Cannot list installed packages with installer.");
    QTest::newRow("check-updates in installer") << installer << QStringList {QStringLiteral("check-updates")}
                                                << QStringLiteral("Cannot check updates with installer.");
    QTest::newRow("update in installer") << installer << QStringList {QStringLiteral("up")}
                                         << QStringLiteral("Cannot update packages with installer.");
    QTest::newRow("remove in installer")
        << installer << QStringList {QStringLiteral("rm"), QStringLiteral("a")}
        << QStringLiteral("Cannot uninstall packages with installer.");
    QTest::newRow("purge in installer") << installer << QStringList {QStringLiteral("pr")}
                                        << QStringLiteral("Cannot uninstall packages with installer.");
    QTest::newRow("create-offline from offline installer")
        << installer << QStringList {QStringLiteral("co")}
        << QStringLiteral("Offline installer can only be created with an online installer.");
    QTest::newRow("default install in maintenance tool")
        << QStringLiteral("tool") << QStringList {QStringLiteral("in")}
        << QStringLiteral("Cannot perform default installation with maintenance tool.");
    QTest::newRow("disabled by vendor")
        << QStringLiteral("disabled") << QStringList {QStringLiteral("se")}
        << QStringLiteral("Command line interface support disabled from installer configuration by vendor!");
    QTest::newRow("bad automatic answer")
        << installer
        << QStringList {QStringLiteral("li"), QStringLiteral("--aa"), QStringLiteral("id1=Yes,id2=Maybe")}
        << QStringLiteral("Invalid button value QMessageBox::Maybe");
    QTest::newRow("empty repository list")
        << installer << QStringList {QStringLiteral("li"), QStringLiteral("--ar"), QStringLiteral(",,")}
        << QStringLiteral("Empty repository list for option 'addRepository'.");
    QTest::newRow("installer as updater")
        << installer << QStringList {QStringLiteral("li"), QStringLiteral("--su")}
        << QStringLiteral("Cannot start installer binary as updater.");
    QTest::newRow("bad concurrency") << installer
                                     << QStringList {QStringLiteral("li"), QStringLiteral("--mco"),
                                                     QStringLiteral("2x")}
                                     << QStringLiteral("Invalid value for 'max-concurrent-operations'.");
}

void tst_CommandLineInterface::refusals()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QString program;
    if (kind == QLatin1String("tool"))
        program = makeMaintenanceTool(QStringLiteral("tool"));
    else if (kind == QLatin1String("disabled"))
        program = makeInstaller(
            kind,
            InstallerFixture::config("<DisableCommandLineInterface>true</DisableCommandLineInterface>\n"));
    else
        program = makeInstaller(kind, InstallerFixture::config());
    QVERIFY(!program.isEmpty());

    const Result result = run(program, arguments);
    QVERIFY2(result.exitCode == 1, qPrintable(result.output));
    QVERIFY2(result.output.contains(message), qPrintable(result.output));
}

void tst_CommandLineInterface::packageFilters()
{
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Ignoring unknown entry \"bad\".*")));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("Ignoring unknown entry \"a=b=c\".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring unknown entry \"=x\".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring unknown entry \"y=\".*")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Ignoring unknown entry \"\".*")));
    const QHash<QString, QString> filters = CommandLineInterface::parsePackageFilters(
        QStringLiteral("DisplayName=Qt.*, Version = 1\\.0 ,bad,a=b=c,=x,y=,"));
    QCOMPARE(filters.size(), 2);
    QCOMPARE(filters.value(QStringLiteral("DisplayName")), QStringLiteral("Qt.*"));
    QCOMPARE(filters.value(QStringLiteral("Version")), QStringLiteral("1\\.0"));
}

void tst_CommandLineInterface::maskedArgumentsInLog()
{
    const QString program = makeInstaller(QStringLiteral("masked"), InstallerFixture::config());
    const Result result = run(program,
                              {QStringLiteral("li"), QStringLiteral("--ar"),
                               QStringLiteral("https://user:secret@example.com/repo")});
    QVERIFY2(result.output.contains(QLatin1String("Arguments: ")), qPrintable(result.output));
    QVERIFY2(result.output.contains(QLatin1String("--ar, ******")), qPrintable(result.output));
    QVERIFY2(!result.output.contains(QLatin1String("secret")), qPrintable(result.output));
}

void tst_CommandLineInterface::maskedValuesHidden_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("secret");
    const QString secret = QStringLiteral("s3cr3t-token");
    QTest::newRow("long option after a single-dash word")
        << QStringList {QStringLiteral("-add-repository"), QStringLiteral("--ar"), secret} << secret;
    QTest::newRow("client key after a single-dash word")
        << QStringList {QStringLiteral("-add-repository"), QStringLiteral("--sc"),
                        QStringLiteral("PRODUCTION,obx_srv,") + secret}
        << secret;
    QTest::newRow("after unknown letters")
        << QStringList {QStringLiteral("-ar"), QStringLiteral("--st"), secret} << secret;
    QTest::newRow("after three dashes")
        << QStringList {QStringLiteral("---ar"), QStringLiteral("--ar"), secret} << secret;
}

// The values of masked options are neither in the logged arguments nor readable in the process list
// while the process runs: its control script holds it until the test has read the process's command line.
void tst_CommandLineInterface::maskedValuesHidden()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, secret);

    const QString program = makeInstaller(QStringLiteral("hidden"), InstallerFixture::config());
    QVERIFY(!program.isEmpty());
    const QString release = m_dir.filePath(QStringLiteral("release"));
    QFile::remove(release);
    const QString script = m_dir.filePath(QStringLiteral("holding.qs"));
    QFile scriptFile(script);
    const QByteArray text = "function Controller() {\n    console.log(\"held by the test\");\n"
                            "    while (!installer.fileExists(\""
        + release.toUtf8() + "\")) {}\n}\n";
    QVERIFY(scriptFile.open(QIODevice::WriteOnly) && scriptFile.write(text) == text.size());
    scriptFile.close();

    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program,
                  QStringList {QStringLiteral("li"), QStringLiteral("--script"), script} + arguments);
    QByteArray output;
    while (!output.contains("held by the test") && process.waitForReadyRead(120000))
        output += process.readAll();
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process.processId()));
    QByteArray processArguments
        = commandLine.open(QIODevice::ReadOnly) ? commandLine.readAll() : QByteArray();
    QVERIFY(QFile(release).open(QIODevice::WriteOnly));
    QVERIFY(process.waitForFinished(120000));
    output += process.readAll();

    QVERIFY2(output.contains("held by the test"), output.constData());
    QVERIFY(processArguments.contains(arguments.constFirst().toUtf8()));
    QVERIFY2(!processArguments.contains(secret.toUtf8()), processArguments.replace('\0', ' ').constData());
    const int logged = output.indexOf("Arguments: ");
    QVERIFY2(logged >= 0, output.constData());
    const QByteArray line = output.mid(logged, output.indexOf('\n', logged) - logged);
    QVERIFY2(!line.contains(secret.toUtf8()), line.constData());
}

// The error keeps its final blank (the log line then drops one trailing blank, in every build type).
void tst_CommandLineInterface::buttonValueError()
{
    QCOMPARE(StartUp::setMessageBoxAutomaticAnswers(nullptr, {QStringLiteral("id=Maybe")}),
             QStringLiteral("Invalid button value QMessageBox::Maybe "));
}

// Standard output carries the listing alone: log lines and warnings (none about fonts) go to
// standard error, so the XML parses without logging rules.
void tst_CommandLineInterface::listingAloneOnStandardOutput()
{
    const QString tool = makeMaintenanceTool(QStringLiteral("listing"));
    QVERIFY(!tool.isEmpty());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    process.setProcessEnvironment(env);
    process.start(tool, {QStringLiteral("list")});
    QVERIFY(process.waitForFinished(120000));
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    QVERIFY2(process.exitCode() == 0, err.constData());
    QVERIFY2(!err.contains("QFont"), err.constData());
    QVERIFY2(err.contains("Arguments: "), err.constData());
    QXmlStreamReader reader(out);
    while (!reader.atEnd())
        reader.readNext();
    QVERIFY2(!reader.hasError() && out.trimmed().startsWith("<?xml"), out.constData());
}

// Listing reads the record alone: a data file whose stored operations are damaged still lists, and
// is never blamed for it. A removal needs the operations: it fails with the damage named and leaves
// the record and the data file as they were.
void tst_CommandLineInterface::storedOperationsReadOnlyByRoads()
{
    const QString tool = makeMaintenanceTool(QStringLiteral("damaged"));
    QVERIFY(!tool.isEmpty());
    const QDir directory = QFileInfo(tool).absoluteDir();
    const QByteArray record
        = "<?xml version=\"1.0\"?>\n<Packages>\n<ApplicationName>Fixture</ApplicationName>\n"
          "<ApplicationVersion>1.0.0</ApplicationVersion>\n<Package><Name>com.fixture.a</Name>"
          "<Title>A</Title><Description>a</Description><Version>1.0</Version>"
          "<InstallDate>2026-12-01</InstallDate><Size>1</Size><Checkable>true</Checkable>"
          "</Package>\n</Packages>\n";
    QFile recordFile(directory.filePath(QStringLiteral("components.xml")));
    QVERIFY(recordFile.open(QIODevice::WriteOnly) && recordFile.write(record) == record.size());
    recordFile.close();

    // The operations block starts with its count: one operation more than the block holds.
    QFile data(tool + QLatin1String(".dat"));
    QVERIFY(data.open(QIODevice::ReadWrite));
    const qint64 start
        = Ombrix::BinaryContent::binaryLayout(&data, Ombrix::DataFileCookie).operationsRange.start();
    const qint64 count = qToLittleEndian<qint64>(1);
    QVERIFY(data.seek(start));
    QCOMPARE(data.write(reinterpret_cast<const char *>(&count), sizeof(count)), qint64(sizeof(count)));
    QVERIFY(data.seek(0));
    const QByteArray damaged = data.readAll();
    data.close();

    const Result listed = run(tool, {QStringLiteral("list"), QStringLiteral("--verbose")});
    QVERIFY2(listed.exitCode == 0, qPrintable(listed.output));
    QVERIFY2(listed.output.contains(QLatin1String("com.fixture.a")), qPrintable(listed.output));
    QVERIFY2(!listed.output.contains(QLatin1String("stored operations")), qPrintable(listed.output));
    QVERIFY2(!listed.output.contains(QLatin1String("Operations sanity check")), qPrintable(listed.output));

    const Result removed = run(tool,
                               {QStringLiteral("remove"), QStringLiteral("com.fixture.a"),
                                QStringLiteral("--confirm-command"), QStringLiteral("--default-answer")});
    QVERIFY2(removed.exitCode != 0, qPrintable(removed.output));
    QVERIFY2(removed.output.contains(QLatin1String("Cannot read the stored operations")),
             qPrintable(removed.output));
    QVERIFY(recordFile.open(QIODevice::ReadOnly));
    QCOMPARE(recordFile.readAll(), record);
    QVERIFY(data.open(QIODevice::ReadOnly));
    QCOMPARE(data.readAll(), damaged);
}

QTEST_GUILESS_MAIN(tst_CommandLineInterface)

#include "tst_commandlineinterface.moc"
