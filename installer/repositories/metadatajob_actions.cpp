/*
 * Applies the repository changes that a downloaded index asks for and decides whether the fetch
 * must start over. parseRepositoryUpdates() turns the records into Repository values, resolves
 * relative URLs against the index and skips records with an unknown action or a refused URL. The
 * rest goes to setAdditionalRepositories(), which changes the temporary or the default
 * repositories, depending on where the index came from. Done lets the fetch go on with this index;
 * Restart means that the repositories changed and fetched metadata was dropped.
 */
#include "metadatajob.h"

#include "globals.h"
#include "repositoryhost.h"

#include <QFile>
#include <QFileInfo>

// Repository actions that an index carries: "add", "remove" and "replace" of repositories.
namespace Ombrix {

namespace {

QString repositoryName(const Repository &repository)
{
    return repository.displayname().isEmpty() ? repository.url().toString() : repository.displayname();
}

// A repository named by an index may use http, https, ftp or file, and never a weaker transport
// than the index itself: an https index adds https only, a remote index adds no local path.
bool isAcceptableRepositoryUrl(const QUrl &url, const QUrl &index)
{
    const QString scheme = url.scheme().toLower();
    const QString indexScheme = index.scheme().toLower();
    static const QStringList allowed
        = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"), QStringLiteral("file")};
    if (!url.isValid() || !allowed.contains(scheme))
        return false;
    if (indexScheme == QLatin1String("https"))
        return scheme == QLatin1String("https");
    // An index source without a scheme, such as a plain path, counts as local here and may name
    // file repositories.
    if (scheme == QLatin1String("file"))
        return indexScheme == QLatin1String("file") || indexScheme.isEmpty();
    return true;
}

// Text with a scheme is taken as it stands. Other text is resolved against the index file, so
// "extra" in an index at "/repo/Updates.xml" becomes "/repo/extra".
QUrl resolveUrl(const FileTaskResult &result, const QString &text)
{
    const QUrl url(text);
    if (!url.isRelative())
        return url;
    const QUrl index(result.value(TaskItem).value<FileTaskItem>().value(SourceFile).toString());
    return index.resolved(url);
}

// The old URL of a "replace" carries no credentials or name: pass a null record for it.
Repository actionRepository(const FileTaskResult &result, const QString &url,
                            const ZelUpdater::RepositoryAction *record)
{
    Repository repository(resolveUrl(result, url), true, false);
    if (record) {
        repository.setUsername(record->username);
        repository.setPassword(record->password);
        repository.setDisplayName(record->displayName);
    }
    return repository;
}

} // namespace

MetadataJob::UpdatesXmlStatus
MetadataJob::parseRepositoryUpdates(const QList<ZelUpdater::RepositoryAction> &records,
                                    const FileTaskResult &result, Metadata *metadata)
{
    if (records.isEmpty())
        return Done;
    const QUrl index(result.value(TaskItem).value<FileTaskItem>().value(SourceFile).toString());
    Settings::RepositoryUpdates actions;
    for (const ZelUpdater::RepositoryAction &element : records) {
        const QString &action = element.action;
        // The second half stays default-constructed for "add" and "remove"; the log line below
        // tests it with isValid() to decide whether to print an arrow.
        QPair<Repository, Repository> record;
        if (action == QLatin1String("add") || action == QLatin1String("remove")) {
            record.first = actionRepository(result, element.url, &element);
        } else if (action == QLatin1String("replace")) {
            record.first = actionRepository(result, element.oldUrl, nullptr);
            record.second = actionRepository(result, element.newUrl, &element);
        } else {
            qCDebug(lcInstallerInstallLog)
                << "Invalid additional repositories action set in Updates.xml fetched from"
                << repositoryName(metadata->repository()) << "line:" << element.lineNumber;
            continue;
        }
        // Only the repository being introduced is checked. The URL of a "remove" and the old URL
        // of a "replace" just pick an existing entry.
        const Repository &added = action == QLatin1String("replace") ? record.second : record.first;
        if (action != QLatin1String("remove") && !isAcceptableRepositoryUrl(added.url(), index)) {
            qCWarning(lcInstallerInstallLog).noquote()
                << QStringLiteral("Ignoring repository action \"%1\" from %2: the URL \"%3\" is not allowed.")
                       .arg(action, index.toString(QUrl::RemoveQuery), added.url().toString());
            continue;
        }
        // All texts go into one arg() call, which does not search inserted texts again. In chained
        // calls a "%2F" in a URL could be read as placeholder 2.
        qCInfo(lcInstallerInstallLog).noquote()
            << QStringLiteral("Repository action \"%1\" from %2: %3%4")
                   .arg(action, index.toString(QUrl::RemoveQuery), record.first.url().toString(),
                        record.second.isValid() ? QLatin1String(" -> ") + record.second.url().toString()
                                                : QString());
        actions.insert(action, record);
    }
    if (actions.isEmpty())
        return Done;
    return setAdditionalRepositories(actions, result, metadata);
}

MetadataJob::UpdatesXmlStatus
MetadataJob::setAdditionalRepositories(const Settings::RepositoryUpdates &actions,
                                       const FileTaskResult &result, Metadata *metadata)
{
    Settings &settings = m_host->settings();
    if (!settings.temporaryRepositories().contains(metadata->repository())) {
        // Actions that change nothing end here. Returning Restart for them would fetch the same
        // index again, which would ask for the same restart without end.
        if (settings.updateDefaultRepositories(actions) == Settings::NoChangesApplied)
            return Done;
        m_host->storeChangedRepositories(false);
    } else {
        QSet<Repository> added;
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            if (it.key() == QLatin1String("add"))
                added.insert(it.value().first);
            else if (it.key() == QLatin1String("replace"))
                added.insert(it.value().second);
        }
        // With A and B known and B and C named, only C is left. If only B was named, the set is
        // empty and no restart is needed.
        added.subtract(settings.temporaryRepositories());
        if (added.isEmpty())
            return Done;
        settings.addTemporaryRepositories(added, true);
    }
    // The restart has to take the configured repositories again, or it would run with the old
    // list.
    m_repositoriesFetched = false;
    QFile::remove(result.target());
    discardFetchedMetadata(); // the set passed in is among them when its index was downloaded
    return Restart;
}

} // namespace Ombrix
