/*
 * Asks for a user name and a password in two modal dialogs, one for a proxy and one for a server.
 * Each constructor creates its two line edits, puts the credentials known so far into them and
 * passes them to a shared form builder, which lays them out and connects the buttons. The getters
 * read the edits at the moment of the call, so a caller takes the values once exec() has reported
 * acceptance.
 */
#include "credentialsdialogs.h"

#include "abstractfiletask.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace Ombrix {

namespace {

// Builds the shared form: a text, the two edits and the buttons.
void buildForm(QDialog *dialog, const QString &text, QLineEdit *user, QLineEdit *password)
{
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(text, dialog);
    label->setWordWrap(true);
    layout->addWidget(label);
    // Has no parent yet; addLayout() below gives it to the outer layout, which then owns it.
    auto *form = new QFormLayout;
    user->setObjectName(QStringLiteral("userEdit"));
    password->setObjectName(QStringLiteral("passwordEdit"));
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QCoreApplication::translate("Ombrix::CredentialsDialog", "Username:"), user);
    form->addRow(QCoreApplication::translate("Ombrix::CredentialsDialog", "Password:"), password);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace

ProxyCredentialsDialog::ProxyCredentialsDialog(const QNetworkProxy &proxy, QWidget *parent)
    : QDialog(parent)
    , m_user(new QLineEdit(proxy.user(), this))
    , m_password(new QLineEdit(proxy.password(), this))
{
    setWindowTitle(tr("Proxy Credentials"));
    // A host "proxy" with port 8080 gives "proxy:8080".
    const QString name = QStringLiteral("%1:%2").arg(proxy.hostName()).arg(proxy.port());
    buildForm(this, tr("The proxy %1 requires a username and password.").arg(name), m_user, m_password);
    setModal(true);
}

QString ProxyCredentialsDialog::userName() const
{
    return m_user->text();
}

QString ProxyCredentialsDialog::password() const
{
    return m_password->text();
}

ServerAuthenticationDialog::ServerAuthenticationDialog(const QString &message, const FileTaskItem &item,
                                                       QWidget *parent)
    : QDialog(parent)
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
{
    setWindowTitle(tr("Server Requires Authentication"));
    // A value that holds no QAuthenticator converts to a default one, whose user and password are
    // empty, so both edits then start blank.
    const QAuthenticator stored = item.value(Authenticator).value<QAuthenticator>();
    m_user->setText(stored.user());
    m_password->setText(stored.password());
    // The server's message goes on a line of its own under the fixed sentence.
    buildForm(this,
              tr("You need to supply a username and password to access this site.") + QLatin1Char('\n')
                  + message,
              m_user, m_password);
    setModal(true);
}

QString ServerAuthenticationDialog::user() const
{
    return m_user->text();
}

QString ServerAuthenticationDialog::password() const
{
    return m_password->text();
}

} // namespace Ombrix
