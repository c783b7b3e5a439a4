#ifndef OMBRIX_MESSAGEBOXHANDLER_H
#define OMBRIX_MESSAGEBOXHANDLER_H

#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>

class QWidget;

namespace Ombrix {

// The one way the program asks the user or reports an error. Every box carries an identifier that
// can be answered automatically; the others follow the default action, or are asked in a modal box
// (graphical application) or on the console. Process-wide, a child of the application object, used
// on the application thread only; a call blocks until it has an answer. Never throws.
// An automatic Retry is given at most five times in a row for one identifier, so that no automatic
// answer keeps a retry loop turning; then the box gets Cancel, else Ignore, else its default button.
class MessageBoxHandler : public QObject
{
    Q_OBJECT

public:
    enum DefaultAction { AskUser = 0, AutoAccept = 1, AutoReject = 2, UseDefaultButton = 3 };
    Q_ENUM(DefaultAction)

    enum MessageType { criticalType = 0, informationType = 1, questionType = 2, warningType = 3 };
    Q_ENUM(MessageType)

    static MessageBoxHandler *instance();
    // The active modal widget, else the active window, of a graphical application; null otherwise.
    static QWidget *currentBestSuitParent();

    void setAutomaticAnswer(const QString &identifier, QMessageBox::StandardButton answer);
    void setDefaultAction(DefaultAction defaultAction);
    DefaultAction defaultAction() const { return m_defaultAction; }

    static QMessageBox::StandardButton
    critical(QWidget *parent, const QString &identifier, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::Ok,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    information(QWidget *parent, const QString &identifier, const QString &title, const QString &text,
                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    question(QWidget *parent, const QString &identifier, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    warning(QWidget *parent, const QString &identifier, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // The forms scripts call, with the parent taken from currentBestSuitParent().
    Q_INVOKABLE int critical(const QString &identifier, const QString &title, const QString &text,
                             int buttons = QMessageBox::Ok, int defaultButton = QMessageBox::NoButton) const;
    Q_INVOKABLE int information(const QString &identifier, const QString &title, const QString &text,
                                int buttons = QMessageBox::Ok,
                                int defaultButton = QMessageBox::NoButton) const;
    Q_INVOKABLE int question(const QString &identifier, const QString &title, const QString &text,
                             int buttons = QMessageBox::Yes | QMessageBox::No,
                             int defaultButton = QMessageBox::NoButton) const;
    Q_INVOKABLE int warning(const QString &identifier, const QString &title, const QString &text,
                            int buttons = QMessageBox::Ok, int defaultButton = QMessageBox::NoButton) const;

    // The name of a standard button as the enumeration spells it ("Yes", "NoToAll"), or "NoButton".
    static QString buttonName(QMessageBox::StandardButton button);

private slots:
    void deleteLater() { QObject::deleteLater(); }

private:
    explicit MessageBoxHandler(QObject *parent);
    Q_DISABLE_COPY(MessageBoxHandler)

    QMessageBox::StandardButton showMessageBox(MessageType type, QWidget *parent, const QString &identifier,
                                               const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton);
    QMessageBox::StandardButton automaticAnswer(const QString &identifier,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton) const;
    QMessageBox::StandardButton firstOfButtonOrder(QMessageBox::StandardButtons buttons) const;
    QMessageBox::StandardButton consoleAnswer(QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton);
    QMessageBox::StandardButton limitRetries(const QString &identifier, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton,
                                             QMessageBox::StandardButton answer);

    DefaultAction m_defaultAction = AskUser;
    QList<QMessageBox::StandardButton> m_buttonOrder;
    QHash<QString, QMessageBox::StandardButton> m_automaticAnswers;
    QHash<QString, int> m_automaticRetries; // automatic Retry answers in a row, per identifier
};

} // namespace Ombrix

#endif // OMBRIX_MESSAGEBOXHANDLER_H
