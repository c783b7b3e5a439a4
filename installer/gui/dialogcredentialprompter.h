#ifndef OMBRIX_DIALOGCREDENTIALPROMPTER_H
#define OMBRIX_DIALOGCREDENTIALPROMPTER_H

#include "credentialprompter.h"

namespace Ombrix {

// The credential questions of a graphical run: the proxy credentials dialog and the server
// authentication dialog, each modal. install() registers the one process-wide instance; the wizard and
// the settings dialog do so when they are built, and a registration lasts for the process. Stateless;
// application thread; a question returns false when the user cancels its dialog.
class DialogCredentialPrompter : public CredentialPrompter
{
public:
    bool askForProxyCredentials(const QNetworkProxy &proxy, QAuthenticator *answer) override;
    bool askForServerCredentials(const QString &text, const FileTaskItem &item,
                                 QAuthenticator *answer) override;

    // Registers the dialogs as the run's credential prompter.
    static void install();
};

} // namespace Ombrix

#endif // OMBRIX_DIALOGCREDENTIALPROMPTER_H
