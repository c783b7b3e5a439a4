/*
 * Builds the example installer once in initTestCase() and then starts it as a child process to
 * check exit codes and output, so m_installer must be set before the tests that start it. A row of
 * exitCodes() may bring a control script, which writeScript() puts into the product's directory
 * and the command line names with --script. secondInstance() keeps one run alive while a second
 * one starts. fonts() needs no installer: it calls the registration in this process and counts the
 * messages that it logs.
 */
#include "../e2e/exampleproduct.h"
#include "ombrixbase.h"
#include "testhelpers.h"

#include <QtTest>

// The graphical run's exit codes and start-up failures, on the example installer built over a runner
// that is the executable's graphical road with message boxes answered at once; and the registration
// of custom fonts, in this process.
class tst_GraphicalRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void secondInstance();
    void fonts_data();
    void fonts();

private:
    QString writeScript(const QString &name, const QByteArray &text);

    ExampleProduct m_product;
    QString m_installer;
};

namespace {

const QByteArray CancelScript = "function Controller() {}\n"
                                "Controller.prototype.IntroductionPageCallback = function() {\n"
                                "    gui.clickButton(buttons.CancelButton);\n"
                                "}\n";
// Stays on the introduction page until it is stopped.
const QByteArray WaitingScript = "function Controller() {}\n"
                                 "Controller.prototype.IntroductionPageCallback = function() {\n"
                                 "    console.log(\"waiting on the introduction page\");\n"
                                 "}\n";

// Collects the messages written while it lives.
QStringList s_messages;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    // A Qt message handler is a plain function pointer without user data, so the list has to live
    // at namespace scope. Nothing is passed on: while this handler is installed, messages are
    // stored and not printed.
    s_messages.append(message);
}

} // namespace

QString tst_GraphicalRun::writeScript(const QString &name, const QByteArray &text)
{
    const QString path = m_product.path(name);
    // 0x6444 is read and write for the owner and read for everybody else, 0644 in octal. Under
    // root, secondInstance() starts the installer as user 65534, who needs that last read bit to
    // load the script.
    if (!writeFixture(path, text) || !QFile::setPermissions(path, QFileDevice::Permissions(0x6444)))
        return QString();
    return path;
}

void tst_GraphicalRun::initTestCase()
{
    QVERIFY(m_product.prepare());
    const QString examples = QStringLiteral(OMBRIX_EXAMPLES_DIR);
    m_installer = m_product.path(QStringLiteral("ExampleNotesInstaller"));
    const ExampleProduct::Result result = m_product.build(
        {QStringLiteral("installer"), examples + QLatin1String("/product/config/config.xml"),
         examples + QLatin1String("/product/packages"), QStringLiteral(OMBRIX_GRAPHICAL_RUNNER),
         m_installer});
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void tst_GraphicalRun::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("script"); // empty: none
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outputHas");

    QTest::newRow("uninstaller start on an installer")
        << QStringList {QStringLiteral("--start-uninstaller")} << QByteArray() << 1
        << QStringLiteral(
               "UnableToStart : Unable to start installer : Cannot start installer binary as uninstaller.");
    // No text is expected here: any output contains the empty string, so exit code 3 alone
    // decides.
    QTest::newRow("canceled on the introduction page") << QStringList() << CancelScript << 3 << QString();
    QTest::newRow("control script without Controller")
        << QStringList() << QByteArray("var x = 1;\n") << 1 << QStringLiteral("Exception while loading");
    QTest::newRow("control script that does not compile")
        << QStringList() << QByteArray("function Controller( {\n") << 1 << QStringLiteral("SyntaxError");
}

void tst_GraphicalRun::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, script);
    QFETCH(int, exitCode);
    QFETCH(QString, outputHas);
    // An empty script means that no --script is passed at all. The fetched arguments are a copy,
    // so appending to them changes nothing for other rows.
    if (!script.isEmpty()) {
        const QString path = writeScript(QStringLiteral("script.qs"), script);
        QVERIFY(!path.isEmpty());
        arguments << QStringLiteral("--script") << path;
    }
    const ExampleProduct::Result result = m_product.run(m_installer, arguments);
    QVERIFY2(result.exitCode == exitCode, qPrintable(result.output));
    QVERIFY2(result.output.contains(outputHas), qPrintable(result.output));
}

void tst_GraphicalRun::secondInstance()
{
    const QString script = writeScript(QStringLiteral("waiting.qs"), WaitingScript);
    QVERIFY(!script.isEmpty());
    QProcess first;
    // The same runtime directory as the second's: the lock that keeps them apart lies there.
    first.setProcessEnvironment(ExampleProduct::environment(m_product.home(), ::geteuid() == 0));
    first.setProcessChannelMode(QProcess::MergedChannels);
    QStringList command = {m_installer, QStringLiteral("--script"), script};
    // Under root the first run drops to user and group 65534 through setpriv, which takes the
    // program and its arguments as the tail of its own; hence the whole command is kept in one
    // list.
    if (::geteuid() == 0) {
        command = QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups")}
            + command;
        first.start(QStringLiteral("setpriv"), command);
    } else {
        // start() takes the list by reference, so it sees the arguments after takeFirst() has
        // removed the program, whichever of the two is evaluated first.
        first.start(command.takeFirst(), command);
    }
    QByteArray output;
    // The text may arrive in pieces, so they are joined before each search. The loop also ends
    // when the process exits or stays silent for 60 seconds, and the check below then shows what
    // was printed.
    while (!output.contains("waiting on the introduction page") && first.waitForReadyRead(60000))
        output += first.readAll();
    QVERIFY2(output.contains("waiting on the introduction page"), output.constData());

    const ExampleProduct::Result second = m_product.run(m_installer, QStringList());
    first.kill();
    first.waitForFinished();
    QVERIFY2(second.exitCode == 1, qPrintable(second.output));
    QVERIFY2(second.output.contains(QLatin1String("UnableToStart : Unable to start installer : Another")),
             qPrintable(second.output));
    QVERIFY2(second.output.contains(QLatin1String("instance is already running")), qPrintable(second.output));
}

void tst_GraphicalRun::fonts_data()
{
    QTest::addColumn<QStringList>("files"); // copied into the font directory; "broken" is no font
    QTest::addColumn<int>("registered");
    QTest::addColumn<int>("failed");
    QTest::newRow("missing directory") << QStringList() << 0 << 0;
    // One empty name makes the list non-empty, so fonts() creates the directory but copies nothing
    // into it; the empty list above leaves it missing.
    QTest::newRow("empty directory") << QStringList {QString()} << 0 << 0;
    // The broken file counts in both columns: 2 files are announced and 1 of them fails.
    QTest::newRow("a font and a broken one")
        << QStringList {QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                        QStringLiteral("broken")}
        << 2 << 1;
}

void tst_GraphicalRun::fonts()
{
    QFETCH(QStringList, files);
    QFETCH(int, registered);
    QFETCH(int, failed);
    QTemporaryDir dir;
    QString fonts = dir.filePath(QStringLiteral("fonts"));
    if (!files.isEmpty())
        QVERIFY(QDir().mkpath(fonts));
    for (const QString &file : qAsConst(files)) {
        if (file == QLatin1String("broken")) {
            QVERIFY(writeFixture(fonts + QLatin1String("/broken.ttf"), "not a font"));
        } else if (!file.isEmpty()) {
            if (!QFileInfo::exists(file))
                QSKIP("the DejaVu fonts are not installed (scripts/install-deps.sh installs them)");
            QVERIFY(QFile::copy(file, fonts + QLatin1Char('/') + QFileInfo(file).fileName()));
        }
    }

    s_messages.clear();
    // Swapped in only around the call and restored before a QCOMPARE can return early, so later
    // messages go to the handler that was there before.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    OmbrixBase::registerFonts(fonts);
    qInstallMessageHandler(previous);
    QCOMPARE(s_messages.filter(QStringLiteral("Registering custom font \"")).size(), registered);
    QCOMPARE(s_messages.filter(QStringLiteral("Failed to register font!")).size(), failed);
}

QTEST_MAIN(tst_GraphicalRun)

#include "tst_graphicalrun.moc"
