/*
 * Asks for proxy credentials through a generated form whose two line edits are this class's sole
 * store for them. The constructor fills them from the proxy, and the getters return what the
 * fields hold at that moment, edits included; the proxy object itself is not changed.
 */
#include "proxycredentialsdialog.h"

#include "ui_proxycredentialsdialog.h"

#include <QNetworkProxy>

namespace Ombrix {

ProxyCredentialsDialog::ProxyCredentialsDialog(const QNetworkProxy &proxy, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::ProxyCredentialsDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Proxy Credentials"));

    setUserName(proxy.user());
    setPassword(proxy.password());

    const QString proxyName = QStringLiteral("%1:%2").arg(proxy.hostName()).arg(proxy.port());
    // The form's own label text is the template: host "proxy" with port 8080 supplies "proxy:8080"
    // for its placeholder.
    m_ui->infotext->setText(m_ui->infotext->text().arg(proxyName));
}

ProxyCredentialsDialog::~ProxyCredentialsDialog()
{
    delete m_ui;
}

QString ProxyCredentialsDialog::userName() const
{
    return m_ui->usernameLineEdit->text();
}

void ProxyCredentialsDialog::setUserName(const QString &username)
{
    m_ui->usernameLineEdit->setText(username);
}

QString ProxyCredentialsDialog::password() const
{
    return m_ui->passwordLineEdit->text();
}

void ProxyCredentialsDialog::setPassword(const QString &password)
{
    m_ui->passwordLineEdit->setText(password);
}

} // namespace Ombrix
