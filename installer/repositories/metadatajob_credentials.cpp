#include "metadatajob.h"

#include "downloadprompts.h"
#include "errors.h"
#include "globals.h"
#include "packagemanagercore.h"
#include "packagemanagerproxyfactory.h"
#include "proxycredentialsdialog.h"
#include "serverauthenticationdialog.h"
#include "taskexception.h"

#include <QFileInfo>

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
    // Nobody can answer a dialog in a console run, and a fetch asks a bounded number of times.
    if (!ZelUpdater::isWidgetRun()) {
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
        accepted = proxy ? askForProxyCredentials(exception) : askForServerCredentials(exception);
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

bool MetadataJob::askForProxyCredentials(const AuthenticationRequiredException &exception)
{
    ProxyCredentialsDialog dialog(exception.proxy());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PackageManagerProxyFactory *factory = m_core->proxyFactory();
    factory->setProxyCredentials(exception.proxy(), dialog.userName(), dialog.password());
    m_core->setProxyFactory(factory);
    return true;
}

bool MetadataJob::askForServerCredentials(const AuthenticationRequiredException &exception)
{
    ServerAuthenticationDialog dialog(exception.message(), exception.taskItem());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const Repository repository = exception.taskItem().value(RepositoryRole).value<Repository>();
    Repository changed(repository);
    changed.setUsername(dialog.user());
    changed.setPassword(dialog.password());
    storeServerCredentials(repository, changed);
    return true;
}

void MetadataJob::storeServerCredentials(const Repository &repository, const Repository &changed)
{
    Settings &settings = m_core->settings();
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
        writeChangedRepositories(true);
}

// A maintenance tool keeps changed repositories in its configuration files (passwords go to the
// secret store). Only a question the user answered may ask for administrator rights; without them
// the change holds for this run.
void MetadataJob::writeChangedRepositories(bool mayGainAdminRights)
{
    if (!m_core->isMaintainer())
        return;
    const QString targetDir = m_core->value(QStringLiteral("TargetDir"));
    if (QFileInfo(targetDir).isDir() && m_core->directoryWritable(targetDir)) {
        m_core->writeMaintenanceConfigFiles();
        return;
    }
    if (!mayGainAdminRights) {
        qCWarning(lcInstallerInstallLog) << "Cannot store the changed repositories: the target "
                                            "directory is not writable. The change holds for this run only.";
        return;
    }
    m_core->gainAdminRights(); // throws when the rights cannot be had
    m_core->writeMaintenanceConfigFiles();
    m_core->dropAdminRights();
}

} // namespace Ombrix
