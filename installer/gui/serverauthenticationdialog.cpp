/*
 * Copies credentials from the task item into the form once, on construction; afterwards user() and
 * password() read the line edits directly, so they return what the user typed even after the
 * dialog has closed, as long as the object lives.
 */
#include "serverauthenticationdialog.h"

#include "abstractfiletask.h"
#include "networkmetatypes.h"

#include "ui_serverauthenticationdialog.h"

#include <QAuthenticator>

namespace Ombrix {

ServerAuthenticationDialog::ServerAuthenticationDialog(const QString &text, const FileTaskItem &item)
    : m_ui(new Ui::ServerAuthenticationDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->siteDescription->setText(text);

    // Without a QAuthenticator under this role, both fields stay as the form made them.
    const QVariant tried = item.value(Authenticator);
    if (tried.canConvert<QAuthenticator>()) {
        const QAuthenticator authenticator = tried.value<QAuthenticator>();
        m_ui->userEdit->setText(authenticator.user());
        m_ui->passwordEdit->setText(authenticator.password());
    }
}

ServerAuthenticationDialog::~ServerAuthenticationDialog()
{
    delete m_ui;
}

QString ServerAuthenticationDialog::user() const
{
    return m_ui->userEdit->text();
}

QString ServerAuthenticationDialog::password() const
{
    return m_ui->passwordEdit->text();
}

} // namespace Ombrix
