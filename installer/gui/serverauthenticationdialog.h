#ifndef OMBRIX_SERVERAUTHENTICATIONDIALOG_H
#define OMBRIX_SERVERAUTHENTICATIONDIALOG_H

#include <QDialog>

namespace Ombrix {

class FileTaskItem;

namespace Ui {
class ServerAuthenticationDialog;
}

// The modal question for the user name and password a server asked for while downloading, with the
// server's text (such as "<realm> at <host>") in bold. The fields are prefilled from the credentials
// already tried for the download, stored in the task item under the authenticator role; the password
// field never shows its text. exec() returns Accepted when the user pressed OK. Owns its generated
// form. Application thread; never fails.
class ServerAuthenticationDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ServerAuthenticationDialog)

public:
    ServerAuthenticationDialog(const QString &text, const FileTaskItem &item);
    ~ServerAuthenticationDialog() override;

    QString user() const;
    QString password() const;

private:
    Ui::ServerAuthenticationDialog *m_ui;
};

} // namespace Ombrix

#endif // OMBRIX_SERVERAUTHENTICATIONDIALOG_H
