#include "globals.h"
#include "loggingutils.h"

#include <QtTest>

using namespace Ombrix;

namespace {

const char RoleArgument[] = "--emit-messages";

// Runs in a re-launched copy of this binary, whose standard output the test reads.
int emitMessages(int verbosity, const QString &logFile)
{
    LoggingHandler::installMessageHandler();
    // 2 stands for the verbose option: verbose output with the source locations.
    if (verbosity > 0)
        LoggingHandler::instance().setVerbose(true);
    LoggingHandler::instance().setSourceLocationsShown(verbosity > 1);

    const QMessageLogContext placed("source.cpp", 12, "void f()", "default");
    LoggingHandler &handler = LoggingHandler::instance();
    handler.messageHandler(QtDebugMsg, placed, QStringLiteral("debug line"));
    handler.messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("\"info line\" "));
    handler.messageHandler(QtWarningMsg, QMessageLogContext(),
                           QStringLiteral("This plugin does not support propagateSizeHints()"));
    handler.messageHandler(QtCriticalMsg, placed, QStringLiteral("critical line"));
    // The same failure passed on by a caller is not printed again.
    handler.messageHandler(QtWarningMsg, placed, QStringLiteral("critical line "));
    qCInfo(lcProgressIndicator) << "progress 50%";
    handler.messageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("last line"));

    VerboseWriter::instance()->setFileName(logFile);
    PlainVerboseWriterOutput output;
    return VerboseWriter::instance()->flush(&output) ? 0 : 1;
}

// A lone string as qDebug() << string passes it to the message handler.
QString quotedByQDebug(const QString &text)
{
    QString message;
    QDebug(&message) << text;
    return message;
}

} // namespace

class tst_LoggingHandler : public QObject
{
    Q_OBJECT

public:
    enum Button { Ok = 1, Cancel = 2 };
    Q_ENUM(Button)

private slots:
    void trimAndPrepend_data();
    void trimAndPrepend();
    void verbosityOperators();
    void loggingRules_data();
    void loggingRules();
    void output_data();
    void output();
    void commaSplit_data();
    void commaSplit();
    void enumAndHtml();
};

void tst_LoggingHandler::trimAndPrepend_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted, one blank") << int(QtWarningMsg) << "\"word\" "
                                       << "Warning: word";
    QTest::newRow("quoted, two blanks") << int(QtWarningMsg) << "\"word\"  "
                                        << "Warning: \"word\" ";
    QTest::newRow("lone quote") << int(QtDebugMsg) << "\""
                                << "\"";
    QTest::newRow("one string quoted by QDebug")
        << int(QtDebugMsg) << quotedByQDebug("a \"b\" c") << "a \\\"b\\\" c";
    QTest::newRow("closing quote escaped") << int(QtDebugMsg) << "\"a \\\""
                                           << "\"a \\\"";
    QTest::newRow("info") << int(QtInfoMsg) << "\"text\""
                          << "text";
    QTest::newRow("critical") << int(QtCriticalMsg) << "text"
                              << "Critical: text";
    QTest::newRow("fatal") << int(QtFatalMsg) << "text "
                           << "Fatal: text";
    QTest::newRow("inner quotes kept") << int(QtDebugMsg) << "a \"b\" c"
                                       << "a \"b\" c";
    // Quotes of the message's own at both ends stay.
    QTest::newRow("own quotes at both ends") << int(QtDebugMsg) << "\"prog\" started, arguments: \"\""
                                             << "\"prog\" started, arguments: \"\"";
    QTest::newRow("two quoted strings") << int(QtWarningMsg) << "\"a\" \"b\""
                                        << "Warning: \"a\" \"b\"";
}

void tst_LoggingHandler::trimAndPrepend()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(LoggingHandler::instance().trimAndPrepend(QtMsgType(type), message), expected);
}

void tst_LoggingHandler::verbosityOperators()
{
    LoggingHandler::VerbosityLevel level = LoggingHandler::Normal;
    QCOMPARE(level++, LoggingHandler::Verbose); // the changed value, not the old one
    level++;
    level++;
    QCOMPARE(level, LoggingHandler::Detailed);

    level = LoggingHandler::Normal;
    QCOMPARE(level--, LoggingHandler::Normal);

    LoggingHandler &handler = LoggingHandler::instance();
    QVERIFY(!handler.isVerbose());
    handler.setVerbose(true);
    QVERIFY(handler.isVerbose());
    handler.setVerbose(false);
    handler.setVerbose(false);
    QCOMPARE(handler.verboseLevel(), LoggingHandler::Normal);
}

void tst_LoggingHandler::loggingRules_data()
{
    QTest::addColumn<bool>("headless");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("expected");

    const QString headless
        = "obx.* = false\nobx.installer.* = true\nobx.server = true\nobx.progress.indicator = true\n";
    const QString graphical = "obx.* = true\nobx.developer.build = false\n";
    const QString developer = "\nobx.developer.build = true\n";
    QTest::newRow("headless") << true << QString() << 0 << headless;
    QTest::newRow("headless verbose") << true << QString() << 1 << headless;
    QTest::newRow("headless detailed") << true << QString() << 2 << headless + developer;
    QTest::newRow("graphical") << false << QString() << 0 << graphical;
    QTest::newRow("graphical detailed") << false << QString() << 2 << graphical + developer;
    QTest::newRow("option") << true << "obx.server=true,,obx.installer.*=true" << 0
                            << "obx.* = false\nobx.server=true\nobx.installer.*=true";
    QTest::newRow("empty option") << false << "" << 0 << "obx.* = false\n";
    QTest::newRow("option detailed") << false << "a=true" << 2 << "obx.* = false\na=true" + developer;
}

void tst_LoggingHandler::loggingRules()
{
    QFETCH(bool, headless);
    QFETCH(QString, option);
    QFETCH(int, level);
    QFETCH(QString, expected);
    QCOMPARE(LoggingHandler::loggingRules(headless, option, LoggingHandler::VerbosityLevel(level)), expected);
}

void tst_LoggingHandler::output_data()
{
    QTest::addColumn<int>("verbosity");
    QTest::addColumn<QStringList>("printed");

    // The source location is printed only for the verbose option.
    const QString critical = "Critical: critical line";
    QTest::newRow("normal") << 0 << QStringList {"info line", critical, "Warning: last line"};
    QTest::newRow("verbose") << 1 << QStringList {"debug line", "info line", critical, "Warning: last line"};
    QTest::newRow("verbose option") << 2
                                    << QStringList {"debug line", "info line",
                                                    critical + " (source.cpp:12, void f())",
                                                    "Warning: last line"};
}

void tst_LoggingHandler::output()
{
    QFETCH(int, verbosity);
    QFETCH(QStringList, printed);

    QTemporaryDir dir;
    const QString log = dir.filePath("InstallationLog.txt");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(RoleArgument), QString::number(verbosity), log});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);

    // Standard output is a pipe: the progress line must not appear, not even as a bare "\r"; and log
    // lines go to standard error, so standard output stays free for a command's own output.
    const QByteArray stdoutText = child.readAllStandardOutput();
    QVERIFY2(stdoutText.isEmpty(), stdoutText.constData());
    const QByteArray out = child.readAllStandardError();
    QVERIFY2(!out.contains('\r') && !out.contains("progress"), out.constData());

    const QRegularExpression stamp("^\\[(\\d+)\\] (.*)$");
    QStringList texts;
    qint64 previous = 0;
    for (const QString &line : QString::fromLocal8Bit(out).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = stamp.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const qint64 ms = match.captured(1).toLongLong();
        QVERIFY(ms >= previous);
        previous = ms;
        texts.append(match.captured(2));
    }
    QCOMPARE(texts, printed);

    // The installation log holds every line, debug included, whatever was printed.
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList logLines = QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(logLines.size(), 6);
    QVERIFY(logLines.at(0).startsWith("************************************* Invoked: "));
    QVERIFY(logLines.at(1).endsWith("] debug line")); // debug lines never carry the place
    QVERIFY(logLines.at(3).endsWith("] Critical: critical line (source.cpp:12, void f())"));
    QVERIFY(logLines.at(4).endsWith("] Warning: critical line (source.cpp:12, void f())"));
}

void tst_LoggingHandler::commaSplit_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("plain") << "a,b" << QStringList {"a", "b"};
    QTest::newRow("blank after") << "a, b" << QStringList {"a", "b"};
    QTest::newRow("blank before") << "a ,b" << QStringList {"a ", "b"};
    QTest::newRow("two blanks after") << "a,  b" << QStringList {"a", " b"};
    QTest::newRow("empty") << "" << QStringList {""};
    QTest::newRow("only commas") << ",, ," << QStringList {"", "", "", ""};
    QTest::newRow("empty item") << "a, , b" << QStringList {"a", "", "b"};
    QTest::newRow("ends with comma") << "a,b, " << QStringList {"a", "b", ""};
    QTest::newRow("leading blank") << " a" << QStringList {" a"};
}

void tst_LoggingHandler::commaSplit()
{
    QFETCH(QString, list);
    QFETCH(QStringList, items);
    QCOMPARE(list.split(commaRegExp()), items);
    QCOMPARE(splitCommaList(list), list.split(commaRegExp(), Qt::SkipEmptyParts));
}

void tst_LoggingHandler::enumAndHtml()
{
    QCOMPARE(enumToString(staticMetaObject, "Button", Cancel), QStringLiteral("Cancel"));
    QCOMPARE(enumToString(staticMetaObject, "Button", 7), QString());
    QCOMPARE(enumToString(staticMetaObject, "NoSuchEnum", Ok), QString());
    // The conversion warns about nothing (a headless run, without a graphical application, is checked
    // by the installation tests).
    static QStringList messages;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { messages.append(message); });
    const QString plain = htmlToString("<h3>Title</h3><p><b>bold</b> &amp; plain</p>");
    qInstallMessageHandler(previous);
    QCOMPARE(plain, QStringLiteral("Title\nbold & plain"));
    QCOMPARE(messages, QStringList());
    QCOMPARE(loggingCategories(), QStringList({"obx.installer.installlog", "obx.server"}));
}

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], RoleArgument) == 0) {
        QCoreApplication app(argc, argv);
        return emitMessages(atoi(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    tst_LoggingHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_logginghandler.moc"
