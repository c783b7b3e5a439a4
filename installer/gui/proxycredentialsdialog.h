#ifndef OMBRIX_PROXYCREDENTIALSDIALOG_H
#define OMBRIX_PROXYCREDENTIALSDIALOG_H

#include <QDialog>

class QNetworkProxy;

namespace Ombrix {

namespace Ui {
class ProxyCredentialsDialog;
}

// The modal question for the user name and password of a network proxy that asked for credentials,
// prefilled from the proxy. The password field never shows its text. exec() returns Accepted when the
// user pressed OK; only then are the fields meant to be read. Owns its generated form. Application
// thread; never fails.
class ProxyCredentialsDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ProxyCredentialsDialog)

public:
    explicit ProxyCredentialsDialog(const QNetworkProxy &proxy, QWidget *parent = nullptr);
    ~ProxyCredentialsDialog() override;

    QString userName() const;
    void setUserName(const QString &username);

    QString password() const;
    void setPassword(const QString &password);

private:
    Ui::ProxyCredentialsDialog *m_ui;
};

} // namespace Ombrix

#endif // OMBRIX_PROXYCREDENTIALSDIALOG_H
