/*
 * Starts the built executable as a child process with the arguments of one row and compares its
 * exit code and pieces of its output. roads() looks at standard output and standard error apart,
 * as the rows state which of the two must carry a text. graphicalStartWithoutDisplay() does much
 * the same with the display variables taken out of the environment. The rows share no state: each
 * starts a fresh process.
 */
#include <QProcess>
#include <QtTest>

// The executable's roads before any payload is read: help, version, input checks, the helper-server
// arguments and unknown options, as a user sees them (exit code, standard output, standard error).
class tst_Main : public QObject
{
    Q_OBJECT

private slots:
    void roads_data();
    void roads();
    void graphicalStartWithoutDisplay_data();
    void graphicalStartWithoutDisplay();
};

void tst_Main::roads_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");

    const QString usage = QStringLiteral("Usage: ");
    // Version and help win over the conflict and exit with 0; the same two options alone, in the
    // third row, give 1. The empty text for standard error matches whatever is written there.
    QTest::newRow("version with conflicts")
        << QStringList {QStringLiteral("--version"), QStringLiteral("--su"), QStringLiteral("--updater")} << 0
        << QStringLiteral("OBX Version: ") << QString();
    QTest::newRow("help with conflicts")
        << QStringList {QStringLiteral("--help"), QStringLiteral("--su"), QStringLiteral("--updater")} << 0
        << usage << QStringLiteral("The following options are mutually exclusive: start-updater, updater.");
    QTest::newRow("conflicts")
        << QStringList {QStringLiteral("--su"), QStringLiteral("--updater")} << 1 << usage
        << QStringLiteral("The following options are mutually exclusive: start-updater, updater.");
    // Two pairs conflict here. The period ending the expected text matters: a list that ran on
    // with the second pair after no-proxy would not match.
    QTest::newRow("first conflicting group only")
        << QStringList {QStringLiteral("--sp"), QStringLiteral("--np"), QStringLiteral("--am"),
                        QStringLiteral("--rm")}
        << 1 << usage << QStringLiteral("mutually exclusive: system-proxy, no-proxy.");
    QTest::newRow("two commands") << QStringList {QStringLiteral("in"), QStringLiteral("install")} << 1
                                  << usage
                                  << QStringLiteral("2 commands provided, only one can be used at a time.");
    QTest::newRow("command not first")
        << QStringList {QStringLiteral("pkg"), QStringLiteral("install")} << 1 << usage
        << QStringLiteral(
               "Found command but it is not given as the first positional argument. \"pkg\" given.");
    QTest::newRow("server mode unknown")
        << QStringList {QStringLiteral("--start-server"), QStringLiteral("foo")} << 1 << usage
        << QStringLiteral("Wrong argument(s) for option --start-server");
    QTest::newRow("production server without key")
        << QStringList {QStringLiteral("--start-server"), QStringLiteral("PRODUCTION,,sock")} << 1 << usage
        << QStringLiteral("Wrong argument(s) for option --start-server");
    // The line break in the expected text requires the hint to follow directly on the line after
    // the refusal.
    QTest::newRow("debug server without key")
        << QStringList {QStringLiteral("--start-server"), QStringLiteral("debug")} << 1 << usage
        << QStringLiteral("Wrong argument(s) for option --start-server\nA debug server has no built-in key");
    QTest::newRow("production server with key among the arguments")
        << QStringList {QStringLiteral("--start-server"), QStringLiteral("PRODUCTION,sock,key")} << 1 << usage
        << QStringLiteral("Wrong argument(s) for option --start-server");
    // The arguments are well formed here, so the run goes on to read the key and meets the end of
    // the input that roads() closes.
    QTest::newRow("production server, no key on standard input")
        << QStringList {QStringLiteral("--start-server"), QStringLiteral("PRODUCTION,sock")} << 1 << usage
        << QStringLiteral("The server's key is missing on standard input.");
    QTest::newRow("debug client without key")
        << QStringList {QStringLiteral("--start-client"), QStringLiteral("sock"), QStringLiteral("list")} << 1
        << QString() << QStringLiteral("A debug client has no built-in key");
    QTest::newRow("unknown option listed") << QStringList {QStringLiteral("--bogus")} << 1 << QString()
                                           << QStringLiteral("Unknown option: bogus");
    // Without a command word the graphical run starts: the bare executable carries no payload.
    QTest::newRow("graphical run without payload")
        << QStringList() << 1 << QString() << QStringLiteral("No marker found");
}

void tst_Main::roads()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);

    QProcess process;
    process.start(QStringLiteral(OMBRIX_BASE_BINARY), arguments);
    // Gives the child end of file on standard input; without it, a server waiting for its key
    // could block until the time limit.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == exitCode, qPrintable(err));
    QVERIFY2(out.contains(stdoutHas), qPrintable(out));
    QVERIFY2(err.contains(stderrHas), qPrintable(err));
    if (arguments.contains(QLatin1String("--version"))) {
        // Empty parts are skipped so that the final line break does not count as a fifth line. The
        // first line is covered by the row's own expectation.
        const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // no creation time in a plain build
        QVERIFY(lines.at(1).startsWith(QLatin1String("Build date: ")));
        QVERIFY(
            QRegularExpression(QStringLiteral("^Ombrix SHA1: [0-9a-f]{7}$")).match(lines.at(2)).hasMatch());
        QVERIFY(lines.at(3).startsWith(QLatin1String("Libarchive version: libarchive 3.")));
    }
}

void tst_Main::graphicalStartWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command word") << QStringList();
    // "instal" is not taken as a command word, so it must end in the same message as a bare start.
    QTest::newRow("mistyped command word") << QStringList {QStringLiteral("instal"), QStringLiteral("pkg")};
    QTest::newRow("X11 platform named") << QStringList {QStringLiteral("--platform"), QStringLiteral("xcb")};
}

// Without a display the graphical start says so and names the headless way, instead of Qt's abort.
void tst_Main::graphicalStartWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as offscreen would let Qt start without any display,
    // and the message might never come.
    for (const QString &name :
         {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("QT_QPA_PLATFORM")})
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OMBRIX_BASE_BINARY), arguments);
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // Qt's abort on a missing platform would show as a crash here, and its own text speaks of
    // reinstalling the application, which the check for "Reinstalling" below rules out.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == 1, qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("The graphical installer needs a display")), qPrintable(err));
    QVERIFY2(err.contains(QLatin1String("--help")), qPrintable(err));
    QVERIFY2(!err.contains(QLatin1String("Reinstalling")), qPrintable(err));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

// A core application suffices, so the test itself runs on a machine without a display.
QTEST_GUILESS_MAIN(tst_Main)

#include "tst_main.moc"
