#ifndef OMBRIX_CREDENTIALPROMPTER_H
#define OMBRIX_CREDENTIALPROMPTER_H

class QAuthenticator;
class QNetworkProxy;
class QString;

namespace Ombrix {

class FileTaskItem;

// Asks the user for the credentials a proxy or a server wants while repositories are fetched or
// tested. A graphical run registers one that shows dialogs (setInstance()); without one the run is
// headless and the jobs fail with the server's or proxy's question instead of asking. The prompter
// is not owned here and must outlive its registration. Called on the application thread only; a
// question runs a modal loop and returns false when the user refuses it.
class CredentialPrompter
{
public:
    virtual ~CredentialPrompter() = default;

    // The user name and password for proxy; *answer is set only when the user accepts.
    virtual bool askForProxyCredentials(const QNetworkProxy &proxy, QAuthenticator *answer) = 0;
    // The user name and password a server asked for: text is the server's question ("<realm> at
    // <host>"), item the download, whose credentials prefill the question. *answer is set only when
    // the user accepts.
    virtual bool askForServerCredentials(const QString &text, const FileTaskItem &item,
                                         QAuthenticator *answer)
        = 0;

    // The registered prompter, or null in a headless run.
    static CredentialPrompter *instance();
    // Registers prompter (null: none, headless).
    static void setInstance(CredentialPrompter *prompter);
};

} // namespace Ombrix

#endif // OMBRIX_CREDENTIALPROMPTER_H
