/*
 * Turns each message box request into one answer, taken from a stored answer, the default action,
 * a modal box or console input. The script forms call the static forms, and these all end in
 * showMessageBox on the shared instance, which logs the box before it picks the source. The button
 * order is derived from the default action, so both change only in setDefaultAction. Answers given
 * without asking pass through limitRetries, which counts Retry per identifier; asking the user
 * clears that count.
 */
#include "messageboxhandler.h"

#include "consoleproxy.h"
#include "globals.h"
#include "loggingutils.h"

#include <QApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace Ombrix {

namespace {

// Automatic Retry answers given in a row for one identifier before the box is answered otherwise.
const int AutomaticRetryBudget = 5;

// Shared by buttonName, which turns values into names, and consoleAnswer, which turns names into
// values, so the names offered in the log are the ones accepted as input.
QMetaEnum standardButtonsEnum()
{
    const QMetaObject &metaObject = QMessageBox::staticMetaObject;
    return metaObject.enumerator(metaObject.indexOfEnumerator("StandardButtons"));
}

// All eighteen standard buttons, the most accepting first; read backwards it is the most rejecting
// order. For Yes and No, forwards gives Yes and backwards gives No. For Retry, Ignore and Cancel
// it gives Retry and Cancel. A button left out here could not be picked by firstOfButtonOrder.
const QList<QMessageBox::StandardButton> &acceptingOrder()
{
    static const QList<QMessageBox::StandardButton> order
        = {QMessageBox::YesToAll,        QMessageBox::Yes,     QMessageBox::Ok,
           QMessageBox::Apply,           QMessageBox::SaveAll, QMessageBox::Save,
           QMessageBox::Retry,           QMessageBox::Ignore,  QMessageBox::Help,
           QMessageBox::RestoreDefaults, QMessageBox::Reset,   QMessageBox::Open,
           QMessageBox::Cancel,          QMessageBox::Close,   QMessageBox::Abort,
           QMessageBox::Discard,         QMessageBox::No,      QMessageBox::NoToAll};
    return order;
}

// The standard buttons in the order of their values, Ok (0x400) to RestoreDefaults (0x8000000).
QList<QMessageBox::StandardButton> offeredInValueOrder(QMessageBox::StandardButtons buttons)
{
    QList<QMessageBox::StandardButton> result;
    // Each standard button is a single bit, so doubling steps from one to the next: 0x400, 0x800
    // and so on. The shift after the last button gives 0x10000000, which still fits an int and
    // ends the loop.
    for (int value = QMessageBox::Ok; value <= QMessageBox::RestoreDefaults; value <<= 1) {
        if (buttons.testFlag(QMessageBox::StandardButton(value)))
            result.append(QMessageBox::StandardButton(value));
    }
    return result;
}

// The choices as they appear in the log, such as "Yes|No". With fewer than two buttons there is
// nothing to choose and the text is empty; showMessageBox relies on that to decide whether the
// console is asked at all.
QString answerOptions(QMessageBox::StandardButtons buttons)
{
    const QList<QMessageBox::StandardButton> offered = offeredInValueOrder(buttons);
    if (offered.size() < 2)
        return QString();
    QStringList names;
    for (QMessageBox::StandardButton button : offered)
        names.append(MessageBoxHandler::buttonName(button));
    return names.join(QLatin1Char('|'));
}

// The class of the application object decides: a plain QCoreApplication, or no application object
// yet, counts as a run without windows.
bool isGraphicalRun()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QMessageBox::Icon iconOf(MessageBoxHandler::MessageType type)
{
    // There is no default label, so a compiler can warn when a message type is added without an
    // icon. The return below the switch serves values outside the enumeration.
    switch (type) {
    case MessageBoxHandler::criticalType:
        return QMessageBox::Critical;
    case MessageBoxHandler::informationType:
        return QMessageBox::Information;
    case MessageBoxHandler::questionType:
        return QMessageBox::Question;
    case MessageBoxHandler::warningType:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton showModalBox(MessageBoxHandler::MessageType type, QWidget *parent,
                                         const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton)
{
    // The box starts without buttons because the loop below adds them one at a time and needs each
    // button pointer for its role and for setDefaultButton.
    QMessageBox box(iconOf(type), title, text, QMessageBox::NoButton, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Lets the user select and copy the text, for instance to pass on an error message.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bool defaultChosen = false;
    for (QMessageBox::StandardButton standardButton : offeredInValueOrder(buttons)) {
        QPushButton *button = box.addButton(standardButton);
        // Without a requested default, the first button with the accept role is taken, in value
        // order: Ok and Save give Ok. Yes has a role of its own, so for Yes and No nothing
        // qualifies and the choice stays with QMessageBox. A requested default that is not among
        // the buttons qualifies nothing either.
        const bool qualifies = defaultButton == QMessageBox::NoButton
            ? box.buttonRole(button) == QMessageBox::AcceptRole
            : standardButton == defaultButton;
        if (!defaultChosen && qualifies) {
            box.setDefaultButton(button);
            defaultChosen = true;
        }
    }
    const int result = box.exec();
    // A result of -1 stands for no button, so it is reported as Cancel, even when the box did not
    // offer Cancel.
    return result == -1 ? QMessageBox::Cancel : QMessageBox::StandardButton(result);
}

} // namespace

MessageBoxHandler::MessageBoxHandler(QObject *parent)
    : QObject(parent)
{ }

MessageBoxHandler *MessageBoxHandler::instance()
{
    // QPointer becomes null when the application object deletes its child, so a later call makes a
    // new handler instead of using a dangling pointer. That new handler starts with no stored
    // answers and with AskUser.
    static QPointer<MessageBoxHandler> handler;
    if (!handler)
        handler = new MessageBoxHandler(QCoreApplication::instance());
    return handler;
}

QWidget *MessageBoxHandler::currentBestSuitParent()
{
    if (!isGraphicalRun())
        return nullptr;
    // A modal widget blocks the other windows, so a box opened meanwhile should belong to it
    // rather than to a window behind it.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void MessageBoxHandler::setAutomaticAnswer(const QString &identifier, QMessageBox::StandardButton answer)
{
    // A second answer for the same identifier replaces the first. Whether the button fits is not
    // checked here, since the offered buttons are known only when the box comes up;
    // automaticAnswer checks it then.
    m_automaticAnswers.insert(identifier, answer);
}

void MessageBoxHandler::setDefaultAction(DefaultAction defaultAction)
{
    if (m_defaultAction == defaultAction)
        return;
    m_defaultAction = defaultAction;
    // The order is rebuilt from scratch on each change. AskUser leaves it empty, so
    // firstOfButtonOrder would then find nothing; AutoReject reverses the copy held in the member,
    // not the shared static list.
    m_buttonOrder.clear();
    if (defaultAction != AskUser)
        m_buttonOrder = acceptingOrder();
    if (defaultAction == AutoReject)
        std::reverse(m_buttonOrder.begin(), m_buttonOrder.end());
}

// The four static forms differ only in the type they pass on. It picks the icon of the modal box
// and, for criticalType in a run without windows, the error level in the log.
QMessageBox::StandardButton MessageBoxHandler::critical(QWidget *parent, const QString &identifier,
                                                        const QString &title, const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return instance()->showMessageBox(criticalType, parent, identifier, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxHandler::information(QWidget *parent, const QString &identifier,
                                                           const QString &title, const QString &text,
                                                           QMessageBox::StandardButtons buttons,
                                                           QMessageBox::StandardButton defaultButton)
{
    return instance()->showMessageBox(informationType, parent, identifier, title, text, buttons,
                                      defaultButton);
}

QMessageBox::StandardButton MessageBoxHandler::question(QWidget *parent, const QString &identifier,
                                                        const QString &title, const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QMessageBox::StandardButton defaultButton)
{
    return instance()->showMessageBox(questionType, parent, identifier, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MessageBoxHandler::warning(QWidget *parent, const QString &identifier,
                                                       const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
    return instance()->showMessageBox(warningType, parent, identifier, title, text, buttons, defaultButton);
}

int MessageBoxHandler::critical(const QString &identifier, const QString &title, const QString &text,
                                int buttons, int defaultButton) const
{
    // The widget pointer as first argument selects the static overload. Without it the call would
    // match this method again and recurse. The plain integers from the script are cast without a
    // range check.
    return critical(currentBestSuitParent(), identifier, title, text, QMessageBox::StandardButtons(buttons),
                    QMessageBox::StandardButton(defaultButton));
}

int MessageBoxHandler::information(const QString &identifier, const QString &title, const QString &text,
                                   int buttons, int defaultButton) const
{
    return information(currentBestSuitParent(), identifier, title, text,
                       QMessageBox::StandardButtons(buttons), QMessageBox::StandardButton(defaultButton));
}

int MessageBoxHandler::question(const QString &identifier, const QString &title, const QString &text,
                                int buttons, int defaultButton) const
{
    return question(currentBestSuitParent(), identifier, title, text, QMessageBox::StandardButtons(buttons),
                    QMessageBox::StandardButton(defaultButton));
}

int MessageBoxHandler::warning(const QString &identifier, const QString &title, const QString &text,
                               int buttons, int defaultButton) const
{
    return warning(currentBestSuitParent(), identifier, title, text, QMessageBox::StandardButtons(buttons),
                   QMessageBox::StandardButton(defaultButton));
}

QString MessageBoxHandler::buttonName(QMessageBox::StandardButton button)
{
    if (button == QMessageBox::NoButton)
        return QStringLiteral("NoButton");
    // valueToKey gives null for a value that has no key, such as two buttons combined, and the
    // name is then an empty string.
    return QString::fromLatin1(standardButtonsEnum().valueToKey(button));
}

// The order of the checks sets their priority: the stored answer for the identifier, then in a
// graphical run the default action or a modal box, and otherwise the default action or the
// console. The box is logged first, so the log shows it whatever answers it.
QMessageBox::StandardButton MessageBoxHandler::showMessageBox(MessageType type, QWidget *parent,
                                                              const QString &identifier, const QString &title,
                                                              const QString &text,
                                                              QMessageBox::StandardButtons buttons,
                                                              QMessageBox::StandardButton defaultButton)
{
    const QString options = answerOptions(buttons);
    // Without a window, an error box is the error itself, said once as an error; one that asks
    // something names its answers on a line of its own.
    if (type == criticalType && !isGraphicalRun()) {
        qCCritical(lcInstallerInstallLog).noquote() << text;
        if (!options.isEmpty())
            qCDebug(lcInstallerInstallLog).noquote() << identifier << ":" << title << ":" << options;
    } else {
        qCDebug(lcInstallerInstallLog).noquote() << identifier << ":" << title << ":" << text << options;
    }

    // Checked before the default action, so an answer stored for one identifier wins over it, with
    // or without windows.
    if (m_automaticAnswers.contains(identifier)) {
        return limitRetries(identifier, buttons, defaultButton,
                            automaticAnswer(identifier, buttons, defaultButton));
    }

    if (isGraphicalRun()) {
        if (m_defaultAction != AskUser)
            return limitRetries(identifier, buttons, defaultButton, firstOfButtonOrder(buttons));
        // Asking the user ends the row of automatic retries, so a Retry chosen by hand is never
        // counted against the budget.
        m_automaticRetries.remove(identifier);
        return showModalBox(type, parent, title, text, buttons, defaultButton);
    }

    // With redirected output nobody would see the question. The switch to AutoReject is stored in
    // the handler, so it also holds for later boxes, and it must come before the console check
    // below, which would otherwise wait for input.
    if (m_defaultAction == AskUser && LoggingHandler::instance().outputRedirected())
        setDefaultAction(AutoReject);

    // A box with fewer than two buttons has nothing to ask, so under AskUser it falls through to
    // its default button without waiting. A plain Ok box with no default set therefore returns
    // NoButton.
    if (m_defaultAction == AskUser && !options.isEmpty()) {
        m_automaticRetries.remove(identifier);
        return consoleAnswer(buttons, defaultButton);
    }

    QMessageBox::StandardButton answer = defaultButton;
    if (m_defaultAction == AutoAccept || m_defaultAction == AutoReject)
        answer = firstOfButtonOrder(buttons);
    if (m_defaultAction != AskUser)
        qCDebug(lcInstallerInstallLog).noquote() << "Answer:" << buttonName(answer);
    return limitRetries(identifier, buttons, defaultButton, answer);
}

QMessageBox::StandardButton
MessageBoxHandler::automaticAnswer(const QString &identifier, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton) const
{
    const QMessageBox::StandardButton stored = m_automaticAnswers.value(identifier);
    // The stored button counts only if this box offers it: Ok stored for a box with Yes and No is
    // logged as invalid and the default button is used. NoButton needs its own test because
    // testFlag accepts zero when the set of buttons is empty as well.
    if (buttons.testFlag(stored) && stored != QMessageBox::NoButton) {
        qCDebug(lcInstallerInstallLog).noquote()
            << QLatin1String("Automatic answer for ") + identifier + QLatin1String(": ") + buttonName(stored);
        return stored;
    }
    qCDebug(lcInstallerInstallLog).noquote()
        << QStringLiteral("Invalid answer %1 for %2. Using default value %3 instead.")
               .arg(buttonName(stored), identifier, buttonName(defaultButton));
    return defaultButton;
}

// Walks the order, not the offered buttons, so the order decides between several matches. An empty
// order or an empty set of buttons gives NoButton.
QMessageBox::StandardButton MessageBoxHandler::firstOfButtonOrder(QMessageBox::StandardButtons buttons) const
{
    for (QMessageBox::StandardButton button : m_buttonOrder) {
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButton MessageBoxHandler::consoleAnswer(QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton)
{
    const QMetaEnum standardButtons = standardButtonsEnum();
    QString line;
    // Repeats until a line names an offered button or readLine reports that there is no more
    // input.
    while (ConsoleProxy::readLine(&line)) {
        bool known = false;
        // The prefix supplies the scope, so the user types just the name, as in "Yes". Names are
        // case-sensitive: "yes" is unknown and leads to another try.
        const int value
            = standardButtons.keyToValue(QString(QLatin1String("QMessageBox::") + line).toLatin1(), &known);
        if (known && value != QMessageBox::NoButton && buttons.testFlag(QMessageBox::StandardButton(value)))
            return QMessageBox::StandardButton(value);
        qCDebug(lcInstallerInstallLog) << "Invalid answer, please retry";
    }

    // No more input: asking again would never end.
    QMessageBox::StandardButton answer = defaultButton;
    if (answer == QMessageBox::NoButton) {
        // This method runs only under AskUser, when m_buttonOrder is empty, so the rejecting order
        // is built here. Yes and No without a default button give No at the end of input.
        QList<QMessageBox::StandardButton> rejecting = acceptingOrder();
        std::reverse(rejecting.begin(), rejecting.end());
        const auto offered = std::find_if(
            rejecting.cbegin(), rejecting.cend(),
            [buttons](QMessageBox::StandardButton button) { return buttons.testFlag(button); });
        answer = offered == rejecting.cend() ? QMessageBox::NoButton : *offered;
    }
    qCDebug(lcInstallerInstallLog).noquote() << "End of input, answer:" << buttonName(answer);
    return answer;
}

// Counts Retry answers in a row per identifier. The first five calls return Retry; the sixth
// returns a replacement and clears the count, so the next Retry starts again at one. Any other
// answer clears the count too and passes through unchanged.
QMessageBox::StandardButton MessageBoxHandler::limitRetries(const QString &identifier,
                                                            QMessageBox::StandardButtons buttons,
                                                            QMessageBox::StandardButton defaultButton,
                                                            QMessageBox::StandardButton answer)
{
    if (answer != QMessageBox::Retry) {
        m_automaticRetries.remove(identifier);
        return answer;
    }
    // operator[] creates a missing entry with zero, so the first Retry makes it one.
    const int given = ++m_automaticRetries[identifier];
    if (given <= AutomaticRetryBudget)
        return answer;

    m_automaticRetries.remove(identifier);
    // With Retry and Cancel the replacement is Cancel. When neither Cancel nor Ignore is offered,
    // the default button serves, unless it is Retry itself: that would keep the caller's loop
    // going, so NoButton is returned.
    QMessageBox::StandardButton replacement = defaultButton;
    if (buttons.testFlag(QMessageBox::Cancel))
        replacement = QMessageBox::Cancel;
    else if (buttons.testFlag(QMessageBox::Ignore))
        replacement = QMessageBox::Ignore;
    else if (replacement == QMessageBox::Retry)
        replacement = QMessageBox::NoButton;
    qCWarning(lcInstallerInstallLog).noquote()
        << QStringLiteral("Automatic answer Retry for %1 was given %2 times in a row; answering %3 instead.")
               .arg(identifier)
               .arg(AutomaticRetryBudget)
               .arg(buttonName(replacement));
    return replacement;
}

} // namespace Ombrix
