#include "metadatajob.h"

#include "credentialprompter.h"
#include "errors.h"
#include "globals.h"
#include "packagemanagerproxyfactory.h"
#include "repositoryhost.h"
#include "taskexception.h"

#include <QAuthenticator>

// A proxy or a server asks for credentials while indexes download: the user is asked, the answer is
// stored and the fetch starts over.
namespace Ombrix {

namespace {

QString sourceWithoutQuery(const FileTaskItem &item)
{
    return QUrl(item.value(SourceFile).toString()).toString(QUrl::RemoveQuery);
}

} // namespace

void MetadataJob::handleAuthenticationRequired(const AuthenticationRequiredException &exception)
{
    qCWarning(lcInstallerInstallLog).noquote() << exception.message();
    const bool proxy = exception.type() == AuthenticationRequiredException::Type::Proxy;
    const QString declined = proxy ? tr("Missing proxy credentials.") : tr("Authentication failed.");
    // Nobody can answer without a prompter (a console run), and a fetch asks a bounded number of times.
    CredentialPrompter *prompter = CredentialPrompter::instance();
    if (!prompter) {
        reset();
        if (proxy) {
            finishWithError(DownloadFailed,
                            declined + QLatin1Char(' ')
                                + tr("The proxy %1:%2 requires authentication.")
                                      .arg(exception.proxy().hostName())
                                      .arg(exception.proxy().port()));
        } else {
            finishWithError(DownloadFailed,
                            declined + QLatin1Char(' ')
                                + tr("%1 requires valid credentials for \"%2\".")
                                      .arg(exception.message(), sourceWithoutQuery(exception.taskItem())));
        }
        return;
    }
    if (++m_credentialPrompts > MaxCredentialPrompts) {
        reset();
        finishWithError(DownloadFailed, declined);
        return;
    }
    bool accepted = false;
    try {
        accepted = proxy ? askForProxyCredentials(prompter, exception)
                         : askForServerCredentials(prompter, exception);
    } catch (const Ombrix::Error &failure) {
        // Storing the answer may need administrator rights; the answer still holds for this run.
        qCWarning(lcInstallerInstallLog).noquote() << failure.messageText();
        accepted = true;
    }
    if (error() != NoError)
        return; // canceled while the dialog was open
    if (!accepted) {
        reset();
        finishWithError(DownloadFailed, declined);
        return;
    }
    qCDebug(lcInstallerInstallLog) << "Retrying with new credentials ...";
    // The restart takes the configured repositories again, now with the new credentials.
    m_repositoriesFetched = false;
    m_restarting = true;
    QMetaObject::invokeMethod(this, "doStart", Qt::QueuedConnection);
}

bool MetadataJob::askForProxyCredentials(CredentialPrompter *prompter,
                                         const AuthenticationRequiredException &exception)
{
    QAuthenticator answer;
    if (!prompter->askForProxyCredentials(exception.proxy(), &answer))
        return false;
    PackageManagerProxyFactory *factory = m_host->proxyFactory();
    factory->setProxyCredentials(exception.proxy(), answer.user(), answer.password());
    m_host->setProxyFactory(factory);
    return true;
}

bool MetadataJob::askForServerCredentials(CredentialPrompter *prompter,
                                          const AuthenticationRequiredException &exception)
{
    QAuthenticator answer;
    if (!prompter->askForServerCredentials(exception.message(), exception.taskItem(), &answer))
        return false;
    const Repository repository = exception.taskItem().value(RepositoryRole).value<Repository>();
    Repository changed(repository);
    changed.setUsername(answer.user());
    changed.setPassword(answer.password());
    storeServerCredentials(repository, changed);
    return true;
}

void MetadataJob::storeServerCredentials(const Repository &repository, const Repository &changed)
{
    Settings &settings = m_host->settings();
    QSet<Repository> temporary = settings.temporaryRepositories();
    if (temporary.remove(repository)) {
        // Replaced, not added: the old entry would otherwise be fetched again without credentials.
        temporary.insert(changed);
        settings.setTemporaryRepositories(temporary, true);
        return;
    }
    Settings::RepositoryUpdates actions;
    actions.insert(QStringLiteral("replace"), qMakePair(repository, changed));
    if (settings.updateRepositoryCategories(actions) == Settings::ChangesApplied)
        qCDebug(lcDeveloperBuild) << "Repository categories updated.";
    bool changedRepositories = settings.updateDefaultRepositories(actions) == Settings::ChangesApplied;
    if (!changedRepositories)
        changedRepositories = settings.updateUserRepositories(actions) == Settings::ChangesApplied;
    if (changedRepositories)
        m_host->storeChangedRepositories(true);
}

} // namespace Ombrix
