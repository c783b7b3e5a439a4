#ifndef OMBRIX_DOWNLOADPROMPTS_H
#define OMBRIX_DOWNLOADPROMPTS_H

#include <QAuthenticator>
#include <QList>
#include <QSslError>
#include <QString>

namespace ZelUpdater {

// The questions network downloads put to the user. They run modal nested event loops in the calling
// thread, which must be the application thread of a widget application.

// True in a widget application, false in a console one; scriptedRun() reports whether a control
// script drives the run ("--script" or "Script" among the arguments).
bool isWidgetRun();
bool isScriptedRun();

// Asks for a server's user name and password, showing "<realm> at <host>" and pre-filled from
// prefill. Returns false when the user refuses; *answer then stays unchanged.
bool askForServerCredentials(const QString &realm, const QString &host, const QAuthenticator &prefill,
                             QAuthenticator *answer);

// Shows the certificate errors of a connection to url; true when the user accepts the certificate.
// Cancel is the default button.
bool askToAcceptCertificate(const QString &url, const QString &errorTexts, const QString &fingerprint);

} // namespace ZelUpdater

#endif // OMBRIX_DOWNLOADPROMPTS_H
