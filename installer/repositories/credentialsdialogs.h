#ifndef OMBRIX_CREDENTIALSDIALOGS_H
#define OMBRIX_CREDENTIALSDIALOGS_H

#include <QDialog>
#include <QNetworkProxy>

class QLineEdit;

namespace Ombrix {

class FileTaskItem;

// The modal questions for credentials that repository downloads ask: a user name and a password
// (shown as dots) with Ok and Cancel. exec() returns 1 when the user confirms. Widgets only.

// "Proxy Credentials" for the proxy named "<host>:<port>", pre-filled from the proxy.
class ProxyCredentialsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ProxyCredentialsDialog)

public:
    explicit ProxyCredentialsDialog(const QNetworkProxy &proxy, QWidget *parent = nullptr);

    QString userName() const;
    QString password() const;

private:
    QLineEdit *m_user;
    QLineEdit *m_password;
};

// Server credentials for the message (such as "<realm> at <host>"), pre-filled from the credentials
// in the order's Authenticator role.
class ServerAuthenticationDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ServerAuthenticationDialog)

public:
    ServerAuthenticationDialog(const QString &message, const FileTaskItem &item, QWidget *parent = nullptr);

    QString user() const;
    QString password() const;

private:
    QLineEdit *m_user;
    QLineEdit *m_password;
};

} // namespace Ombrix

#endif // OMBRIX_CREDENTIALSDIALOGS_H
