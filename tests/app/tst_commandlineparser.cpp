#include "commandlineparser.h"

#include <QCoreApplication>
#include <QtTest>

class tst_CommandLineParser : public QObject
{
    Q_OBJECT

private slots:
    void helpText();
    void helpWrapping_data();
    void helpWrapping();
    void parsing_data();
    void parsing();
    void contextFlags_data();
    void contextFlags();
    void duplicateOptionKeepsFlags();
    void maskedArguments_data();
    void maskedArguments();
    void maskingFollowsParser();
    void scrubMaskedValues();
};

void tst_CommandLineParser::helpText()
{
    CommandLineParser parser;
    QString help = parser.helpText(); // standard output is not a terminal here: 80 columns
    // The usage line names the running program.
    help.replace(QCoreApplication::arguments().constFirst(), QStringLiteral("ombrixbase"));
    QFile golden(QFINDTESTDATA("data/help.txt"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(help, QString::fromUtf8(golden.readAll()));
    for (const char *hidden : {"cleanup-update", "--updater", "checkupdates"})
        QVERIFY2(!help.contains(QLatin1String(hidden)), hidden);
    // The options follow the table's order.
    QVERIFY(help.indexOf(QLatin1String("--version")) < help.indexOf(QLatin1String("--verbose")));
    QVERIFY(help.indexOf(QLatin1String("--start-client")) < help.indexOf(QLatin1String("--tandrel-port")));
}

void tst_CommandLineParser::helpWrapping_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow terminal") << 50;
    QTest::newRow("default") << 80;
    QTest::newRow("wide terminal") << 160;
}

// Wrapped to any width, the help keeps every word whole and in order, and no line is longer than the
// width unless a single word (a name and its value) is.
void tst_CommandLineParser::helpWrapping()
{
    QFETCH(int, width);
    CommandLineParser parser;
    const QString help = parser.helpText(width);
    const QStringList lines = help.split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(1)) { // the usage line names the program's whole path
        QVERIFY2(line.size() <= width || !line.trimmed().contains(QLatin1Char(' ')), qPrintable(line));
    }
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = help.split(blanks, Qt::SkipEmptyParts);
    QCOMPARE(words, parser.helpText(1000).split(blanks, Qt::SkipEmptyParts));
    QVERIFY(words.join(QLatin1Char(' ')).contains(QLatin1String("[CLI] Set installation root directory.")));
}

void tst_CommandLineParser::parsing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("setOptions");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<QStringList>("positional");

    QTest::newRow("-ar is two unknown letters")
        << QStringList {QStringLiteral("-ar"), QStringLiteral("x")} << QStringList()
        << QStringList {QStringLiteral("a"), QStringLiteral("r")} << QStringList {QStringLiteral("x")};
    QTest::newRow("--ar adds a repository")
        << QStringList {QStringLiteral("--ar"), QStringLiteral("x")}
        << QStringList {QStringLiteral("add-repository")} << QStringList() << QStringList();
    QTest::newRow("-d and --d") << QStringList {QStringLiteral("-d"), QStringLiteral("--d")}
                                << QStringList {QStringLiteral("verbose")} << QStringList() << QStringList();
    QTest::newRow("--rm option beside the rm command")
        << QStringList {QStringLiteral("rm"), QStringLiteral("--rm"), QStringLiteral("pkg")}
        << QStringList {QStringLiteral("reject-messages")} << QStringList()
        << QStringList {QStringLiteral("rm"), QStringLiteral("pkg")};
    QTest::newRow("hidden options parse")
        << QStringList {QStringLiteral("--updater"), QStringLiteral("--checkupdates")}
        << QStringList {QStringLiteral("updater"), QStringLiteral("checkupdates")} << QStringList()
        << QStringList();
}

void tst_CommandLineParser::parsing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, setOptions);
    QFETCH(QStringList, unknown);
    QFETCH(QStringList, positional);

    CommandLineParser parser;
    arguments.prepend(QStringLiteral("ombrixbase"));
    const bool parsed = parser.parse(arguments);
    QCOMPARE(parsed, unknown.isEmpty());
    QCOMPARE(parser.unknownOptionNames(), unknown);
    for (const QString &name : qAsConst(setOptions))
        QVERIFY2(parser.isSet(name), qPrintable(name));
    if (parsed)
        QCOMPARE(parser.positionalArguments(), positional);
}

void tst_CommandLineParser::contextFlags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flags");
    QTest::newRow("root") << QStringLiteral("root") << int(CommandLineParser::CommandLineOnly);
    QTest::newRow("t") << QStringLiteral("t") << int(CommandLineParser::CommandLineOnly);
    QTest::newRow("with dashes") << QStringLiteral("--root") << 0;
    QTest::newRow("version") << QStringLiteral("version") << 0;
    QTest::newRow("file-query") << QStringLiteral("file-query") << int(CommandLineParser::CommandLineOnly);
    QTest::newRow("add-repository") << QStringLiteral("ar") << int(CommandLineParser::MaskedValue);
    QTest::newRow("start-server") << QStringLiteral("start-server") << int(CommandLineParser::MaskedValue);
}

void tst_CommandLineParser::contextFlags()
{
    QFETCH(QString, name);
    QFETCH(int, flags);
    CommandLineParser parser;
    QCOMPARE(int(parser.optionContextFlags(name)), flags);
}

void tst_CommandLineParser::duplicateOptionKeepsFlags()
{
    CommandLineParser parser;
    QVERIFY(!parser.addOptionWithContext(QCommandLineOption(QStringLiteral("root")),
                                         CommandLineParser::MaskedValue));
    QCOMPARE(int(parser.optionContextFlags(QStringLiteral("root"))), int(CommandLineParser::CommandLineOnly));
    QVERIFY(parser.addOptionWithContext(
        QCommandLineOption(QStringLiteral("secret"), QString(), QStringLiteral("v")),
        CommandLineParser::MaskedValue));
    QCOMPARE(int(parser.optionContextFlags(QStringLiteral("secret"))), int(CommandLineParser::MaskedValue));
}

void tst_CommandLineParser::maskedArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected");
    const QString mask = QStringLiteral("******");
    QTest::newRow("plain") << QStringList {QStringLiteral("-v"), QStringLiteral("in")}
                           << QStringList {QStringLiteral("-v"), QStringLiteral("in")};
    QTest::newRow("masked value") << QStringList {QStringLiteral("--ar"), QStringLiteral("http://a/r"),
                                                  QStringLiteral("in")}
                                  << QStringList {QStringLiteral("--ar"), mask, QStringLiteral("in")};
    QTest::newRow("inline masked value") << QStringList {QStringLiteral("--start-client=sock,key")}
                                         << QStringList {QStringLiteral("--start-client=") + mask};
    // The parser takes the next argument as the value whatever it starts with.
    QTest::newRow("value starting with a dash") << QStringList {QStringLiteral("--ss"), QStringLiteral("-v")}
                                                << QStringList {QStringLiteral("--ss"), mask};
    QTest::newRow("last") << QStringList {QStringLiteral("--ss")} << QStringList {QStringLiteral("--ss")};
    // A single-dash word is a cluster of one-letter options: "-add-repository" is no add-repository,
    // and "p" (platform) takes the rest of the word as its value.
    QTest::newRow("after a single-dash word")
        << QStringList {QStringLiteral("-add-repository"), QStringLiteral("--ar"), QStringLiteral("s1")}
        << QStringList {QStringLiteral("-add-repository"), QStringLiteral("--ar"), mask};
    QTest::newRow("client key after a single-dash word")
        << QStringList {QStringLiteral("-add-repository"), QStringLiteral("--sc"),
                        QStringLiteral("PRODUCTION,obx_srv,k")}
        << QStringList {QStringLiteral("-add-repository"), QStringLiteral("--sc"), mask};
    QTest::newRow("after unknown letters")
        << QStringList {QStringLiteral("-ar"), QStringLiteral("--st"), QStringLiteral("s1")}
        << QStringList {QStringLiteral("-ar"), QStringLiteral("--st"), mask};
    QTest::newRow("three dashes") << QStringList {QStringLiteral("---ar"), QStringLiteral("--ar"),
                                                  QStringLiteral("s1")}
                                  << QStringList {QStringLiteral("---ar"), QStringLiteral("--ar"), mask};
    QTest::newRow("taken as a one-letter option's value")
        << QStringList {QStringLiteral("-dp"), QStringLiteral("--ar"), QStringLiteral("x")}
        << QStringList {QStringLiteral("-dp"), QStringLiteral("--ar"), QStringLiteral("x")};
    QTest::newRow("after the end of options")
        << QStringList {QStringLiteral("--"), QStringLiteral("--ar"), QStringLiteral("x")}
        << QStringList {QStringLiteral("--"), QStringLiteral("--ar"), QStringLiteral("x")};
    QTest::newRow("url credentials") << QStringList {QStringLiteral("install"), QStringLiteral("--cp"),
                                                     QStringLiteral("https://user:secret@host/repo")}
                                     << QStringList {QStringLiteral("install"), QStringLiteral("--cp"),
                                                     QStringLiteral("https://") + mask
                                                         + QStringLiteral("@host/repo")};
    QTest::newRow("at sign in the password")
        << QStringList {QStringLiteral("--cp"), QStringLiteral("https://user:ss@cret@host/a@b")}
        << QStringList {QStringLiteral("--cp"),
                        QStringLiteral("https://") + mask + QStringLiteral("@host/a@b")};
}

void tst_CommandLineParser::maskedArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);

    CommandLineParser parser;
    QCOMPARE(parser.maskArguments(QStringList {QStringLiteral("prog")} + arguments),
             QStringList {QStringLiteral("prog")} + expected);
}

// Over every short command line made of a few awkward words, the masked parts are exactly the values
// that the parser reads for masked options.
void tst_CommandLineParser::maskingFollowsParser()
{
    const QStringList words
        = {"--ar", "-ar", "---ar", "--sc=k", "-add-repository", "-dp", "-p", "-d=p", "-a=p",
           "--",   "-",   "v",     "--cp"};
    const QStringList maskedOptions = {"ar", "at", "st", "ss", "sc"};
    const QString mask = QStringLiteral("******");
    QVector<int> picks;
    const auto next = [&picks, &words] {
        for (int &pick : picks) {
            if (++pick < words.size())
                return true;
            pick = 0;
        }
        picks.append(0);
        return picks.size() <= 4;
    };
    CommandLineParser parser;
    while (next()) {
        QStringList arguments = {QStringLiteral("prog")};
        for (int pick : qAsConst(picks))
            arguments.append(words.at(pick));
        parser.parse(arguments);
        QStringList values;
        for (const QString &name : maskedOptions)
            values += parser.values(name);
        values.removeAll(QString());
        const QStringList masked = parser.maskArguments(arguments);
        QStringList hidden;
        for (int i = 0; i < arguments.size(); ++i) {
            if (masked.at(i) != arguments.at(i)) {
                QVERIFY2(masked.at(i).endsWith(mask), qPrintable(masked.join(QLatin1Char(' '))));
                hidden.append(arguments.at(i).mid(masked.at(i).size() - mask.size()));
            }
        }
        values.sort();
        hidden.sort();
        QVERIFY2(hidden == values, qPrintable(arguments.join(QLatin1Char(' '))));
    }
}

// The values of masked options are overwritten where the process list reads them; nothing else is.
void tst_CommandLineParser::scrubMaskedValues()
{
    QByteArray memory[]
        = {"prog", "--st", "http://u:pw@h/", "--ar=http://u:pw@h/", "li", "--cp", "http://u:p@h"};
    char *argv[] = {memory[0].data(), memory[1].data(), memory[2].data(), memory[3].data(),
                    memory[4].data(), memory[5].data(), memory[6].data()};
    CommandLineParser parser;
    parser.scrubMaskedValues(7, argv);
    QCOMPARE(QByteArray(argv[1]), QByteArray("--st"));
    QCOMPARE(QByteArray(argv[2]), QByteArray("**************"));
    QCOMPARE(QByteArray(argv[3]), QByteArray("--ar=**************"));
    QCOMPARE(QByteArray(argv[4]), QByteArray("li"));
    QCOMPARE(QByteArray(argv[6]), QByteArray("http://u:p@h"));
}

QTEST_GUILESS_MAIN(tst_CommandLineParser)

#include "tst_commandlineparser.moc"
