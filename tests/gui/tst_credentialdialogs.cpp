/*
 * Checks the two dialogs that ask for a user name and password, one for a proxy and one for a
 * server. Each is filled from what is already known, a QNetworkProxy or a FileTaskItem, and its
 * getters are compared with the input fields. Labels and fields are looked up by object name, so
 * renaming one in a dialog breaks these tests. The last test runs both dialogs modally to compare
 * the pressed button with the dialog's result.
 */
#include "abstractfiletask.h"
#include "networkmetatypes.h"
#include "proxycredentialsdialog.h"
#include "serverauthenticationdialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Ombrix;

// The proxy and server credential questions of downloads.
class tst_CredentialDialogs : public QObject
{
    Q_OBJECT

private slots:
    void proxyDialog_data();
    void proxyDialog();
    void serverDialog_data();
    void serverDialog();
    void buttons_data();
    void buttons();

private:
    static void checkPasswordHidden(QDialog &dialog, const QString &name);
};

// Shared by both dialogs, which name their password field differently. A failing check returns
// only from this helper: the test is marked as failed, but the calling slot continues.
void tst_CredentialDialogs::checkPasswordHidden(QDialog &dialog, const QString &name)
{
    auto *password = dialog.findChild<QLineEdit *>(name);
    QVERIFY(password);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Qt can add a context help button to dialog title bars; neither dialog may ask for it.
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
}

void tst_CredentialDialogs::proxyDialog_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("infoText");
    QTest::newRow("with port, prefilled")
        << 3128 << QStringLiteral("alice") << QStringLiteral("s3cret")
        << QStringLiteral("The proxy proxy.example.org:3128 requires a username and password.");
    // The -1 means that no port is set. QNetworkProxy then reports 0, which the text shows as it
    // is.
    QTest::newRow("without port, empty")
        << -1 << QString() << QString()
        << QStringLiteral("The proxy proxy.example.org:0 requires a username and password.");
}

// Checks the dialog first as filled from the proxy, then again after its setters have replaced
// both values.
void tst_CredentialDialogs::proxyDialog()
{
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, infoText);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.example.org"));
    // Without this test, -1 would be converted to quint16 as 65535.
    if (port >= 0)
        proxy.setPort(quint16(port));
    proxy.setUser(user);
    proxy.setPassword(password);

    ProxyCredentialsDialog dialog(proxy);
    QCOMPARE(dialog.objectName(), QStringLiteral("Ombrix__ProxyCredentialsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Proxy Credentials"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("infotext"))->text(), infoText);
    QCOMPARE(dialog.userName(), user);
    QCOMPARE(dialog.password(), password);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("usernameLineEdit"))->text(), user);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("usernameLineEdit"))->placeholderText(),
             QStringLiteral("Username"));
    checkPasswordHidden(dialog, QStringLiteral("passwordLineEdit"));

    // The setters must reach the visible fields too, so the user name is read back from the line
    // edit and the password through its getter.
    dialog.setUserName(QStringLiteral("bob"));
    dialog.setPassword(QStringLiteral("other"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("usernameLineEdit"))->text(),
             QStringLiteral("bob"));
    QCOMPARE(dialog.password(), QStringLiteral("other"));
}

void tst_CredentialDialogs::serverDialog_data()
{
    QTest::addColumn<bool>("tried");
    QTest::newRow("credentials tried before") << true;
    QTest::newRow("nothing tried") << false;
}

// An item that carries an authenticator prefills both fields; without one they start empty.
void tst_CredentialDialogs::serverDialog()
{
    QFETCH(bool, tried);
    FileTaskItem item(QStringLiteral("http://127.0.0.1/repo/Updates.xml"));
    if (tried) {
        QAuthenticator authenticator;
        authenticator.setUser(QStringLiteral("alice"));
        authenticator.setPassword(QStringLiteral("s3cret"));
        // The dialog looks for earlier credentials under this key of the item. In the "nothing
        // tried" row the key is absent.
        item.insert(Authenticator, QVariant::fromValue(authenticator));
    }

    ServerAuthenticationDialog dialog(QStringLiteral("Fixture at 127.0.0.1"), item);
    QCOMPARE(dialog.objectName(), QStringLiteral("Ombrix__ServerAuthenticationDialog"));
    QCOMPARE(dialog.parentWidget(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Server Requires Authentication"));
    auto *site = dialog.findChild<QLabel *>(QStringLiteral("siteDescription"));
    QCOMPARE(site->text(), QStringLiteral("Fixture at 127.0.0.1"));
    QVERIFY(site->font().bold());
    QCOMPARE(dialog.user(), tried ? QStringLiteral("alice") : QString());
    QCOMPARE(dialog.password(), tried ? QStringLiteral("s3cret") : QString());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("userEdit"))->text(), dialog.user());
    checkPasswordHidden(dialog, QStringLiteral("passwordEdit"));
}

void tst_CredentialDialogs::buttons_data()
{
    QTest::addColumn<bool>("proxy");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    // The enum values are cast because the columns are declared as int, and the type streamed into
    // a row must match its column.
    QTest::newRow("proxy, OK") << true << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("proxy, Cancel") << true << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    QTest::newRow("server, OK") << false << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("server, Cancel") << false << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void tst_CredentialDialogs::buttons()
{
    QFETCH(bool, proxy);
    QFETCH(int, button);
    QFETCH(int, result);
    // Held through the base class, so that one code path can run either dialog.
    std::unique_ptr<QDialog> dialog;
    if (proxy) {
        dialog = std::make_unique<ProxyCredentialsDialog>(QNetworkProxy(QNetworkProxy::HttpProxy));
    } else {
        dialog = std::make_unique<ServerAuthenticationDialog>(QStringLiteral("Fixture at 127.0.0.1"),
                                                              FileTaskItem());
    }
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    // exec() blocks in its own event loop, so the click has to be queued beforehand; the timer
    // fires once that loop runs. The button is looked up now, not when the timer fires.
    QTimer::singleShot(0, box->button(QDialogButtonBox::StandardButton(button)), &QPushButton::click);
    // Returns the code the dialog was closed with: Accepted for OK and Rejected for Cancel.
    QCOMPARE(dialog->exec(), result);
}

QTEST_MAIN(tst_CredentialDialogs)
#include "tst_credentialdialogs.moc"
