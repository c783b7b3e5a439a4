#ifndef OMBRIX_CREDENTIALANSWERER_H
#define OMBRIX_CREDENTIALANSWERER_H

#include "proxycredentialsdialog.h"
#include "serverauthenticationdialog.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

// Plays the user at the server and proxy credential dialogs while it lives: each dialog shown gets
// the next answer ("user:password" is typed in and accepted, an empty answer presses Cancel; the last
// answer repeats). Records the question each dialog asked and what it was prefilled with. Works from
// the dialog's show event, so the answer comes from inside the dialog's own modal loop.
class CredentialAnswerer : public QObject
{
public:
    explicit CredentialAnswerer(const QStringList &answers)
        : m_answers(answers)
    {
        qApp->installEventFilter(this);
    }
    ~CredentialAnswerer() override { qApp->removeEventFilter(this); }

    int asked() const { return m_questions.size(); }
    QStringList questions() const { return m_questions; }
    QStringList prefilledUsers() const { return m_prefilledUsers; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (!qobject_cast<Ombrix::ServerAuthenticationDialog *>(watched)
            && !qobject_cast<Ombrix::ProxyCredentialsDialog *>(watched)) {
            return false;
        }
        auto *dialog = static_cast<QDialog *>(watched);
        const QString answer = m_answers.value(m_questions.size(), m_answers.value(m_answers.size() - 1));
        const bool proxy = qobject_cast<Ombrix::ProxyCredentialsDialog *>(dialog) != nullptr;
        m_questions.append(
            dialog
                ->findChild<QLabel *>(proxy ? QStringLiteral("infotext") : QStringLiteral("siteDescription"))
                ->text());
        auto *user = dialog->findChild<QLineEdit *>(proxy ? QStringLiteral("usernameLineEdit")
                                                          : QStringLiteral("userEdit"));
        auto *password = dialog->findChild<QLineEdit *>(proxy ? QStringLiteral("passwordLineEdit")
                                                              : QStringLiteral("passwordEdit"));
        m_prefilledUsers.append(user->text());
        const QPointer<QDialog> guard(dialog);
        QMetaObject::invokeMethod(
            this,
            [guard, user, password, answer] {
                if (!guard)
                    return;
                if (answer.isEmpty()) {
                    guard->reject();
                    return;
                }
                user->setText(answer.section(QLatin1Char(':'), 0, 0));
                password->setText(answer.section(QLatin1Char(':'), 1));
                guard->accept();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    const QStringList m_answers;
    QStringList m_questions;
    QStringList m_prefilledUsers;
};

#endif // OMBRIX_CREDENTIALANSWERER_H
