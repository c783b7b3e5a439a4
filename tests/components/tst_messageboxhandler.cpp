/*
 * Checks which button a message box question ends with in three settings: chosen without showing a
 * box, clicked in a real modal box, and answered in a console process. main() picks between two
 * roles. With the console marker as first argument the binary asks a batch of boxes without
 * widgets and writes answers and log to a file; otherwise it runs the test slots under a
 * QApplication. consoleAnswers() ties both together by launching this same binary again and
 * comparing that file with its table. The handler instance is shared within a process, so
 * automatic answers and retry counts outlive a single question and identifiers have to be chosen
 * with that in mind.
 */
#include "messageboxhandler.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace Ombrix;

namespace {

// Has to be argv[1] of the child: main() compares against it and consoleAnswers() puts it first in
// the argument list.
const char ConsoleRole[] = "--console-boxes";

// Takes the value from Qt's own enum keys, so "Yes" becomes QMessageBox::Yes without a table here.
// keyToValue() gives -1 for an unknown key, so rows must spell names exactly as Qt does, letter
// case included.
QMessageBox::StandardButton buttonByName(const QString &name)
{
    const QMetaObject &metaObject = QMessageBox::staticMetaObject;
    // Looked up under the name of the flags type, StandardButtons; its keys are the names of the
    // single buttons.
    const QMetaEnum buttons = metaObject.enumerator(metaObject.indexOfEnumerator("StandardButtons"));
    return QMessageBox::StandardButton(
        name == QLatin1String("NoButton") ? 0 : buttons.keyToValue(qPrintable(name)));
}

// Combines the names with OR, so "Yes|No" gives a set of two buttons. Skipping empty parts makes
// an empty text give an empty set, which the "nothing offered" row needs, instead of a lookup of
// an empty name.
QMessageBox::StandardButtons buttonsByNames(const QString &names)
{
    QMessageBox::StandardButtons result;
    for (const QString &name : names.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        result |= buttonByName(name);
    return result;
}

// Filled by collectMessage() in the console role and read after the last box was answered.
QStringList s_log;

// Keeps the bare text and drops type and context, so log comparisons in the console rows say
// nothing about severity. While it is installed, Qt's default handler no longer prints the
// messages.
void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_log.append(message);
}

// Runs in a re-launched copy of this binary as a console application:
//   --console-boxes <result file> <default action> <identifier=Button or -> <Buttons/Default>...
// Each box uses the identifier "box"; the result file gets one "answer:" line per box and the log.
int runConsoleBoxes(int argc, char **argv)
{
    // A QCoreApplication has no widgets, so the questions must be settled by rules or from
    // standard input.
    QCoreApplication app(argc, argv);
    // Installed before the handler is first used, so that whatever it logs from then on ends up in
    // the result file.
    qInstallMessageHandler(collectMessage);
    // Index 0 is the program and 1 the marker, so the result file is 2, the action 3, the
    // automatic answer 4, and boxes start at 5. at() needs the indexes up to 4 to exist;
    // consoleAnswers() passes them all.
    const QStringList arguments = app.arguments();
    MessageBoxHandler *handler = MessageBoxHandler::instance();
    handler->setDefaultAction(MessageBoxHandler::DefaultAction(arguments.at(3).toInt()));
    // A lone dash means that no answer is registered. Otherwise "box=Yes" splits into the
    // identifier box and the button Yes.
    if (arguments.at(4) != QLatin1String("-")) {
        const QStringList answer = arguments.at(4).split(QLatin1Char('='));
        handler->setAutomaticAnswer(answer.at(0), buttonByName(answer.at(1)));
    }
    QStringList lines;
    // All boxes are asked in one process under one identifier, so the count of repeated retries
    // carries over from box to box.
    for (const QString &box : arguments.mid(5)) {
        // "Retry|Cancel/Retry" splits into the buttons and the default. "Yes|No" has one part, and
        // value() below then supplies NoButton where at(1) would be out of range.
        const QStringList parts = box.split(QLatin1Char('/'));
        const QMessageBox::StandardButton answer = MessageBoxHandler::question(
            nullptr, QStringLiteral("box"), QStringLiteral("Title"), QStringLiteral("Text"),
            buttonsByNames(parts.at(0)), buttonByName(parts.value(1, QStringLiteral("NoButton"))));
        lines.append(QLatin1String("answer:") + MessageBoxHandler::buttonName(answer));
    }
    // Log lines come after all answers, so the file keeps the order within each kind but not which
    // message belongs to which box.
    for (const QString &message : qAsConst(s_log))
        lines.append(QLatin1String("log:") + message);
    QFile result(arguments.at(2));
    // The parent demands exit code 0, so an unwritable result file shows up as a wrong code and
    // not as wrong answers.
    if (!result.open(QIODevice::WriteOnly))
        return 2;
    result.write(lines.join(QLatin1Char('\n')).toUtf8());
    return 0;
}

// A POSIX shell takes everything between single quotes literally, except that a single quote ends
// the text. Each one is therefore replaced by a closing quote, an escaped quote and an opening
// quote: it's becomes 'it'\''s'. Without quoting, the bar in "Yes|No" would be read as a pipe.
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Answers the next modal message box: records its buttons and default, then clicks `click`.
class BoxClicker : public QObject
{
public:
    explicit BoxClicker(QMessageBox::StandardButton click)
        : m_click(click)
    {
        // Polls every 10 ms, because the box is created inside the call under test and there is no
        // pointer to connect to beforehand.
        startTimer(10);
    }

    // This and the next three fields hold their defaults until a box was found, and are meant to
    // be read after the question returned.
    QMessageBox::StandardButtons offered;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString text;
    bool textSelectable = false;

protected:
    // Runs from the event loop of the open box. As long as no QMessageBox is the active modal
    // widget it returns and the timer keeps going. The box's state is copied before the click,
    // because the box may be gone once the question returns.
    void timerEvent(QTimerEvent *event) override
    {
        auto box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the click, so one clicker handles one box.
        killTimer(event->timerId());
        offered = box->standardButtons();
        // Turns the default push button back into its enum value, which can then be compared by
        // name.
        defaultButton = box->standardButton(box->defaultButton());
        text = box->text();
        textSelectable = box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        // button() returns null for a button that the box does not offer, so a row's click value
        // must be among its buttons. The click ends the box and lets the blocked question return.
        box->button(m_click)->click();
    }

private:
    const QMessageBox::StandardButton m_click;
};

} // namespace

// QtTest calls a slot ending in _data first to fill the table of the slot it is named after. The
// slots that use the handler in this process set its default action before asking, so none depends
// on the order in which they run.
class tst_MessageBoxHandler : public QObject
{
    Q_OBJECT

private slots:
    void graphicalAnswers_data();
    void graphicalAnswers();
    void modalBox_data();
    void modalBox();
    void retryBudget_data();
    void retryBudget();
    void scriptForms();
    void consoleAnswers_data();
    void consoleAnswers();
};

// The %1 in the logged column is filled with the row's name, which the test also uses as
// identifier. An empty logged text means that no message is announced, not that silence is
// checked.
void tst_MessageBoxHandler::graphicalAnswers_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("automatic"); // empty: no automatic answer
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("logged");

    // AutoReject alone gives No for these buttons, as a later row shows, so Yes proves that a
    // registered answer goes before the default action.
    QTest::newRow("automatic Yes") << int(MessageBoxHandler::AutoReject) << "Yes"
                                   << "Yes|No"
                                   << "NoButton"
                                   << "Yes"
                                   << "Automatic answer for %1: Yes";
    // Retry is not among the buttons, so the registered answer is refused and the default Ok takes
    // its place.
    QTest::newRow("automatic not offered") << int(MessageBoxHandler::AutoAccept) << "Retry"
                                           << "Ok"
                                           << "Ok"
                                           << "Ok"
                                           << "Invalid answer Retry for %1. Using default value Ok instead.";
    QTest::newRow("reject retry box") << int(MessageBoxHandler::AutoReject) << ""
                                      << "Retry|Ignore|Cancel"
                                      << "Cancel"
                                      << "Cancel"
                                      << "";
    // Same box as in the row before. Cancel is passed as default in both, so getting Retry shows
    // that AutoAccept does not go by the passed default.
    QTest::newRow("accept retry box") << int(MessageBoxHandler::AutoAccept) << ""
                                      << "Retry|Ignore|Cancel"
                                      << "Cancel"
                                      << "Retry"
                                      << "";
    QTest::newRow("reject yes no") << int(MessageBoxHandler::AutoReject) << ""
                                   << "Yes|No"
                                   << "NoButton"
                                   << "No"
                                   << "";
    QTest::newRow("accept yes no") << int(MessageBoxHandler::AutoAccept) << ""
                                   << "Yes|No"
                                   << "NoButton"
                                   << "Yes"
                                   << "";
    // With widgets this action gives Retry although Cancel is passed as default. The console row
    // "default button" expects the passed default for the same action, so the two settings differ
    // on purpose in these tables.
    QTest::newRow("default button accepts") << int(MessageBoxHandler::UseDefaultButton) << ""
                                            << "Retry|Cancel"
                                            << "Cancel"
                                            << "Retry"
                                            << "";
    QTest::newRow("nothing offered") << int(MessageBoxHandler::AutoAccept) << ""
                                     << ""
                                     << "NoButton"
                                     << "NoButton"
                                     << "";
}

void tst_MessageBoxHandler::graphicalAnswers()
{
    QFETCH(int, action);
    QFETCH(QString, automatic);
    QFETCH(QString, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, expected);
    QFETCH(QString, logged);

    // A registered answer stays in the shared handler, so each row needs an identifier of its own.
    // With a common one, the Yes of the first row would also reach the later ones.
    const QString identifier = QString::fromLatin1(QTest::currentDataTag());
    MessageBoxHandler *handler = MessageBoxHandler::instance();
    handler->setDefaultAction(MessageBoxHandler::DefaultAction(action));
    if (!automatic.isEmpty())
        handler->setAutomaticAnswer(identifier, buttonByName(automatic));
    // Has to be announced before the question is asked. QtTest matches type and text and fails the
    // test when the message does not come.
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logged.arg(identifier)));

    const QMessageBox::StandardButton answer
        = MessageBoxHandler::warning(nullptr, identifier, QStringLiteral("Title"), QStringLiteral("Text"),
                                     buttonsByNames(buttons), buttonByName(defaultButton));
    QCOMPARE(MessageBoxHandler::buttonName(answer), expected);
    QVERIFY(!QApplication::activeModalWidget());
}

// In each row the clicked button differs from the default that is shown, so a handler returning
// the default instead of the click would fail.
void tst_MessageBoxHandler::modalBox_data()
{
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("shownDefault");
    QTest::addColumn<QString>("click");

    // No default is passed here, yet the box is expected to mark Ok as its default by itself.
    QTest::newRow("no default: first accepting") << "Ok|Cancel"
                                                 << "NoButton"
                                                 << "Ok"
                                                 << "Cancel";
    QTest::newRow("given default") << "Ok|Cancel"
                                   << "Cancel"
                                   << "Cancel"
                                   << "Ok";
    QTest::newRow("retry box") << "Retry|Ignore|Cancel"
                               << "Ignore"
                               << "Ignore"
                               << "Retry";
}

void tst_MessageBoxHandler::modalBox()
{
    QFETCH(QString, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, shownDefault);
    QFETCH(QString, click);

    MessageBoxHandler::instance()->setDefaultAction(MessageBoxHandler::AskUser);
    // Created before critical(), which blocks until the box is closed; the clicker's timer fires
    // in the meantime.
    BoxClicker clicker(buttonByName(click));
    const QMessageBox::StandardButton answer = MessageBoxHandler::critical(
        nullptr, QStringLiteral("modal"), QStringLiteral("Title"), QStringLiteral("Some text"),
        buttonsByNames(buttons), buttonByName(defaultButton));
    QCOMPARE(MessageBoxHandler::buttonName(answer), click);
    QCOMPARE(clicker.offered, buttonsByNames(buttons));
    QCOMPARE(MessageBoxHandler::buttonName(clicker.defaultButton), shownDefault);
    QCOMPARE(clicker.text, QStringLiteral("Some text"));
    QVERIFY(clicker.textSelectable);
}

// The replacement is the answer to the sixth question in a row. The rows expect Cancel if it is
// offered even with Retry as default, then a default other than Retry, and NoButton if Retry is
// all there is.
void tst_MessageBoxHandler::retryBudget_data()
{
    QTest::addColumn<bool>("automaticAnswer"); // else AutoAccept's order gives Retry
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("replacement");

    QTest::newRow("accept, cancel offered") << false << "Retry|Cancel"
                                            << "Retry"
                                            << "Cancel";
    QTest::newRow("accept, ignore offered") << false << "Retry|Ignore"
                                            << "Ignore"
                                            << "Ignore";
    QTest::newRow("automatic, default abort") << true << "Abort|Retry"
                                              << "Abort"
                                              << "Abort";
    QTest::newRow("automatic, retry alone") << true << "Retry"
                                            << "Retry"
                                            << "NoButton";
}

void tst_MessageBoxHandler::retryBudget()
{
    QFETCH(bool, automaticAnswer);
    QFETCH(QString, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, replacement);

    const QString identifier = QString::fromLatin1(QTest::currentDataTag());
    MessageBoxHandler *handler = MessageBoxHandler::instance();
    handler->setDefaultAction(MessageBoxHandler::AutoAccept);
    if (automaticAnswer)
        handler->setAutomaticAnswer(identifier, QMessageBox::Retry);
    auto ask = [&](const QString &id) {
        return MessageBoxHandler::buttonName(
            MessageBoxHandler::warning(nullptr, id, QStringLiteral("Title"), QStringLiteral("Text"),
                                       buttonsByNames(buttons), buttonByName(defaultButton)));
    };

    // Uses up the five retries in a row that one identifier is granted.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(ask(identifier), QStringLiteral("Retry"));
    // A question under another identifier must neither add to the count nor reset it, as the sixth
    // one below still gets the replacement. This name is shared by the four rows, so its own count
    // stays at four or less, within the limit of five.
    QCOMPARE(ask(QStringLiteral("other box")), QStringLiteral("Retry"));
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(
            QStringLiteral("Automatic answer Retry for %1 was given 5 times in a row; answering %2 instead.")
                .arg(identifier, replacement)));
    QCOMPARE(ask(identifier), replacement);
    QCOMPARE(ask(identifier), QStringLiteral("Retry")); // a new row of retries starts
}

// These overloads take no parent widget and return a plain int, hence the casts in the
// comparisons. Without a button argument, question() is expected to choose between No and Yes
// according to the default action.
void tst_MessageBoxHandler::scriptForms()
{
    MessageBoxHandler *handler = MessageBoxHandler::instance();
    handler->setDefaultAction(MessageBoxHandler::AutoReject);
    QCOMPARE(handler->question(QStringLiteral("q"), QStringLiteral("t"), QStringLiteral("x")),
             int(QMessageBox::No));
    // Without a button argument the result is Ok even under AutoReject.
    QCOMPARE(handler->critical(QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("x")),
             int(QMessageBox::Ok));
    handler->setDefaultAction(MessageBoxHandler::AutoAccept);
    QCOMPARE(handler->question(QStringLiteral("q"), QStringLiteral("t"), QStringLiteral("x")),
             int(QMessageBox::Yes));
    // Save counts as the accepting button when it is offered along with Discard.
    QCOMPARE(handler->information(QStringLiteral("i"), QStringLiteral("t"), QStringLiteral("x"),
                                  QMessageBox::Save | QMessageBox::Discard),
             int(QMessageBox::Save));
}

// The terminal column decides whether the child writes to a pseudo-terminal or to a pipe, and
// input is everything it can read before end of file. Log lines that a row does not list are not
// checked.
void tst_MessageBoxHandler::consoleAnswers_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<QStringList>("boxes"); // Buttons/Default
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("logged"); // each line as often as it must appear

    // Kept as an int because the streamed value must have exactly the type declared for the
    // column.
    const int ask = MessageBoxHandler::AskUser;
    QTest::newRow("automatic answer") << false << ask << "box=Yes" << QStringList {"Yes|No"} << QByteArray()
                                      << QStringList {"Yes"} << QStringList {"Automatic answer for box: Yes"};
    QTest::newRow("automatic answer not offered")
        << true << ask << "box=Retry" << QStringList {"Ok/Ok"} << QByteArray() << QStringList {"Ok"}
        << QStringList {"Invalid answer Retry for box. Using default value Ok instead."};
    QTest::newRow("auto reject") << false << int(MessageBoxHandler::AutoReject) << "-"
                                 << QStringList {"Retry|Ignore|Cancel/Cancel", "Yes|No"} << QByteArray()
                                 << QStringList {"Cancel", "No"}
                                 << QStringList {"Answer: Cancel", "Answer: No"};
    QTest::newRow("auto accept") << true << int(MessageBoxHandler::AutoAccept) << "-"
                                 << QStringList {"Retry|Ignore|Cancel/Cancel", "Yes|No"} << QByteArray()
                                 << QStringList {"Retry", "Yes"}
                                 << QStringList {"Answer: Retry", "Answer: Yes"};
    // The second box names no default, so this action ends in NoButton and not in one of the
    // offered buttons.
    QTest::newRow("default button") << false << int(MessageBoxHandler::UseDefaultButton) << "-"
                                    << QStringList {"Retry|Cancel/Retry", "Retry|Cancel"} << QByteArray()
                                    << QStringList {"Retry", "NoButton"}
                                    << QStringList {"Answer: Retry", "Answer: NoButton"};
    // Yes is waiting in the input and still the answer is No: with piped output the input is not
    // used. The box after it gets its answer the same way.
    QTest::newRow("piped output rejects for good")
        << false << ask << "-" << QStringList {"Yes|No", "Ok"} << QByteArray("Yes\n")
        << QStringList {"No", "Ok"} << QStringList {"box : Title : Text Yes|No"};
    // "yes" fails on letter case and Cancel is not offered, so the third line is the one taken.
    // The message is listed twice because it must appear exactly twice.
    QTest::newRow("terminal: letter case and offer")
        << true << ask << "-" << QStringList {"Yes|No"} << QByteArray("yes\nCancel\nYes\n")
        << QStringList {"Yes"}
        << QStringList {"Invalid answer, please retry", "Invalid answer, please retry"};
    // The first box must leave the input alone, or the single No would be used up before the
    // second box asks. It ends in NoButton here, whereas the piped row gets Ok for the same
    // button.
    QTest::newRow("terminal: one button reads nothing")
        << true << ask << "-" << QStringList {"Ok", "Yes|No"} << QByteArray("No\n")
        << QStringList {"NoButton", "No"} << QStringList();
    // "maybe" is refused, then the input ends and the passed default decides. The next row passes
    // no default and ends in the rejecting No.
    QTest::newRow("terminal: end of input, default")
        << true << ask << "-" << QStringList {"Retry|Cancel/Retry"} << QByteArray("maybe\n")
        << QStringList {"Retry"}
        << QStringList {"Invalid answer, please retry", "End of input, answer: Retry"};
    QTest::newRow("terminal: end of input, no default")
        << true << ask << "-" << QStringList {"Yes|No"} << QByteArray() << QStringList {"No"}
        << QStringList {"End of input, answer: No"};
    QStringList retryBoxes;
    // Seven equal boxes give five retries, the replacement Cancel as sixth answer and Retry as
    // seventh, which shows that the count starts again.
    for (int i = 0; i < 7; ++i)
        retryBoxes.append(QStringLiteral("Retry|Cancel/Retry"));
    QTest::newRow("terminal: retry budget")
        << true << int(MessageBoxHandler::AutoAccept) << "-" << retryBoxes << QByteArray()
        << QStringList {"Retry", "Retry", "Retry", "Retry", "Retry", "Cancel", "Retry"}
        << QStringList {
               "Automatic answer Retry for box was given 5 times in a row; answering Cancel instead."};
}

// Compares the file that the child writes and not its output, because the output of a terminal
// session also carries prompts and echoed input.
void tst_MessageBoxHandler::consoleAnswers()
{
    QFETCH(bool, terminal);
    QFETCH(int, action);
    QFETCH(QString, automatic);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, logged);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString resultFile = dir.filePath(QStringLiteral("result.txt"));
    // The order must match the indexes that runConsoleBoxes() reads.
    const QStringList arguments
        = QStringList {QLatin1String(ConsoleRole), resultFile, QString::number(action),
                       automatic.isEmpty() ? QStringLiteral("-") : automatic}
        + boxes;

    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (terminal) {
        QString command = shellQuoted(QCoreApplication::applicationFilePath());
        for (const QString &argument : arguments)
            command += QLatin1Char(' ') + shellQuoted(argument);
        // script runs the command on a pseudo-terminal, so the child finds a terminal on both
        // ends. It takes the command as one shell text, hence the quoting. Option e passes on the
        // child's exit code, which is checked below.
        process.start(QStringLiteral("script"),
                      {QStringLiteral("-qec"), command, QStringLiteral("/dev/null")});
    } else {
        process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    process.write(input);
    // Gives the child end of file after the row's input. The end-of-input rows depend on it, and a
    // child still waiting for a line would otherwise hang until the timeout.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(120000));
    QCOMPARE(process.exitCode(), 0);

    QFile result(resultFile);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(result.readAll()).split(QLatin1Char('\n'));
    QStringList gotAnswers;
    QStringList log;
    // The numbers passed to mid() are the lengths of the prefixes. A message with a line break
    // keeps its first line only, as the rest has no prefix.
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("answer:")))
            gotAnswers.append(line.mid(7));
        else if (line.startsWith(QLatin1String("log:")))
            log.append(line.mid(4));
    }
    QCOMPARE(gotAnswers, answers);
    // Compares how often a line occurs, so one too many fails just like one too few. The order of
    // the messages is not checked.
    for (const QString &line : logged)
        QVERIFY2(log.count(line) == logged.count(line),
                 qPrintable(line + QLatin1String(" in:\n") + log.join(QLatin1Char('\n'))));
}

int main(int argc, char **argv)
{
    // Decided before an application object exists, since the two roles need different kinds and a
    // process can have only one at a time.
    if (argc > 1 && qstrcmp(argv[1], ConsoleRole) == 0)
        return runConsoleBoxes(argc, argv);
    QApplication app(argc, argv);
    tst_MessageBoxHandler test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messageboxhandler.moc"
