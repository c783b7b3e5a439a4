/*
 * Answers credential requests by running a modal dialog and copying the entered name and password
 * into the caller's authenticator. When the dialog is cancelled, the authenticator stays
 * untouched.
 */
#include "dialogcredentialprompter.h"

#include "proxycredentialsdialog.h"
#include "serverauthenticationdialog.h"

#include <QAuthenticator>

namespace Ombrix {

bool DialogCredentialPrompter::askForProxyCredentials(const QNetworkProxy &proxy, QAuthenticator *answer)
{
    ProxyCredentialsDialog dialog(proxy);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer->setUser(dialog.userName());
    answer->setPassword(dialog.password());
    return true;
}

bool DialogCredentialPrompter::askForServerCredentials(const QString &text, const FileTaskItem &item,
                                                       QAuthenticator *answer)
{
    ServerAuthenticationDialog dialog(text, item);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer->setUser(dialog.user());
    answer->setPassword(dialog.password());
    return true;
}

void DialogCredentialPrompter::install()
{
    // A function-local static is built on the first call and lives until the process ends, so the
    // registered pointer outlasts the windows that call this. Later calls register the same object
    // again.
    static DialogCredentialPrompter prompter;
    CredentialPrompter::setInstance(&prompter);
}

} // namespace Ombrix
