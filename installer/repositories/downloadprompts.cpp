/*
 * Puts the two questions of a network download to the user and hands the answer back as a bool,
 * true meaning consent. Each question blocks in exec() until it is answered, while timers and
 * socket events of the calling thread go on being delivered, so a caller must expect its own slots
 * to run in the meantime. Neither question looks at isScriptedRun(), so deciding whether to ask at
 * all is up to the caller.
 */
#include "downloadprompts.h"

#include "httpauthenticationform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ZelUpdater {

namespace {

// The widget that boxes of downloads belong to: the active modal widget, else the active window.
QWidget *bestSuitedParent()
{
    if (!isWidgetRun())
        return nullptr;
    // An open dialog wins over the window beneath it, so that the box stacks on the dialog in use.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::HttpDownloader)
};

} // namespace

bool isWidgetRun()
{
    // Also false before the application object exists, as the cast of a null instance gives null.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

bool isScriptedRun()
{
    // Whole arguments are compared, with their case: "--script" counts, "--script=a" does not.
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.contains(QLatin1String("--script")) || arguments.contains(QLatin1String("Script"));
}

bool askForServerCredentials(const QString &realm, const QString &host, const QAuthenticator &prefill,
                             QAuthenticator *answer)
{
    QDialog dialog;
    Ui_Dialog form;
    form.setupUi(&dialog);
    dialog.adjustSize();
    // One arg() call with both values replaces in a single pass, so a realm that contains "%2" is
    // shown as it is.
    form.siteDescription->setText(Texts::tr("%1 at %2").arg(realm, host));
    form.userEdit->setText(prefill.user());
    form.passwordEdit->setText(prefill.password());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    answer->setUser(form.userEdit->text());
    answer->setPassword(form.passwordEdit->text());
    return true;
}

bool askToAcceptCertificate(const QString &url, const QString &errorTexts, const QString &fingerprint)
{
    QMessageBox box(bestSuitedParent());
    box.setObjectName(QStringLiteral("CertificateErrorBox"));
    box.setIcon(QMessageBox::Warning);
    box.setWindowModality(Qt::WindowModal);
    box.setWindowTitle(Texts::tr("Secure Connection Failed"));
    box.setText(Texts::tr("There was an error during connection to: %1.").arg(url));
    box.setInformativeText(
        QStringLiteral("<ul><li>%1</li><li>%2</li></ul>")
            .arg(Texts::tr("This could be a problem with the server's configuration, or it could be someone "
                           "trying to impersonate the server."),
                 Texts::tr("If you have connected to this server successfully in the past or trust this "
                           "server, the error may be temporary and you can try again.")));
    box.setDetailedText(errorTexts + QLatin1Char('\n')
                        + Texts::tr("Certificate SHA-256 fingerprint: %1").arg(fingerprint));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    // The button keeps its Yes code under the new label, and the result of exec() is compared with
    // that code. The standard buttons must be set first, or button() returns null.
    box.button(QMessageBox::Yes)->setText(Texts::tr("Accept Certificate and Try Again"));
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape or closing the box counts as Cancel.
    return box.exec() == QMessageBox::Yes;
}

} // namespace ZelUpdater
