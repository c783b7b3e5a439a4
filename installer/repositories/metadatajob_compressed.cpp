/*
 * Drives a chain of asynchronous steps in which only the unpacking runs on pool threads.
 * startCompressedFetch() starts an unzip task for each enabled archive that gets a directory; a
 * finished task leads to a repository test of that directory, and a passed test adds a download
 * item for the unpacked index. continueCompressedFetch() hands the items to startXMLTask() once no
 * task or test is left. The finished slots check m_compressedFetchRunning before they go on, so
 * after it is cleared a late signal only cleans up.
 */
#include "metadatajob.h"

#include "globals.h"
#include "metadatatasks.h"
#include "repositoryhost.h"
#include "testrepository.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUnhandledException>

// Compressed repositories: archive files given as temporary repositories, unpacked into temporary
// directories, tested as repositories and then fetched like any other.
namespace Ombrix {

namespace {

// Waiting on a future can rethrow the failure its task stored. It is swallowed because the caller
// only needs the run to have ended.
void cancelAndWait(QFutureWatcherBase &watcher)
{
    watcher.cancel();
    try {
        watcher.waitForFinished();
    } catch (...) { }
}

} // namespace

void MetadataJob::startCompressedFetch()
{
    resetCompressedFetch();
    Settings &settings = m_host->settings();
    int qualified = 0;
    for (const Repository &repository : settings.temporaryRepositories()) {
        if (!repository.isCompressed() || !repository.isEnabled())
            continue;
        ++qualified;
        startUnzipRepositoryTask(repository);
        // The archive is unpacked once: later fetches leave its repository alone.
        Repository disabled(repository);
        disabled.setEnabled(false);
        // The set is read afresh on each round, so entries disabled by earlier rounds stay
        // disabled.
        QSet<Repository> repositories = settings.temporaryRepositories();
        if (repositories.remove(repository)) {
            repositories.insert(disabled);
            settings.setTemporaryRepositories(repositories, true);
        }
    }
    if (qualified == 0) {
        emitFinished();
        return;
    }
    if (m_unzipRepositoryTasks.isEmpty()) {
        reset();
        finishWithError(DownloadFailed,
                        tr("Cannot unpack compressed repositories: no temporary directory "
                           "could be created."));
        return;
    }
    // Setting the flag after the tasks have started is early enough: watchers deliver their
    // finished signal through the event loop, so no slot runs before this line.
    m_compressedFetchRunning = true;
    setProgressTotalAmount(0);
    emit infoMessage(this, tr("Unpacking compressed repositories. This may take a while..."));
}

void MetadataJob::startUnzipRepositoryTask(const Repository &repository)
{
    QTemporaryDir directory(QDir::tempPath() + QLatin1String("/compressedRepo-XXXXXX"));
    if (!directory.isValid()) {
        qCWarning(lcInstallerInstallLog) << "Cannot create unique temporary directory.";
        return;
    }
    // The local object would delete the directory on return, while the task still needs it.
    // Removal passes to m_tempDirDeleter instead.
    directory.setAutoRemove(false);
    m_tempDirDeleter.add(directory.path());

    auto *task = new UnzipArchiveTask(repository.url().toLocalFile(), directory.path());
    auto *watcher = new QFutureWatcher<void>(this);
    m_unzipRepositoryTasks.insert(watcher, task);
    connect(watcher, &QFutureWatcherBase::finished, this, &MetadataJob::unzipRepositoryTaskFinished);
    connect(watcher, &QFutureWatcherBase::progressValueChanged, this, &MetadataJob::progressChanged);
    watcher->setFuture(QtConcurrent::run(&UnzipArchiveTask::doTask, task));
}

void MetadataJob::unzipRepositoryTaskFinished()
{
    auto *watcher = static_cast<QFutureWatcher<void> *>(sender());
    // The task has ended: it can go now, whatever happens next.
    const std::unique_ptr<UnzipArchiveTask> task(m_unzipRepositoryTasks.take(watcher));
    watcher->deleteLater();
    // No task means that the watcher was no longer in the table; a cleared flag means that the
    // fetch has already ended. Task and watcher are released in both cases.
    if (!task || !m_compressedFetchRunning)
        return;
    // An exception reported by the task is rethrown here with its own type, so a failed extraction
    // gets a different error code from other failures.
    try {
        watcher->waitForFinished();
        watcher->future().waitForFinished(); // rethrows a reported exception
    } catch (const UnzipArchiveException &error) {
        failCompressedFetch(ExtractionFailed, error.message());
        return;
    } catch (const QUnhandledException &error) {
        failCompressedFetch(DownloadFailed, QString::fromLatin1(error.what()));
        return;
    } catch (...) {
        failCompressedFetch(DownloadFailed, tr("Unknown exception during extracting."));
        return;
    }
    startRepositoryTest(task->archive(), task->targetDirectory());
}

// The test runs on its own and reports through its finished signal, so that unpacking tasks ending
// meanwhile are handled one after the other, never inside a nested event loop.
void MetadataJob::startRepositoryTest(const QString &archive, const QString &directory)
{
    auto *test = new TestRepository(m_host, this);
    test->setRepository(Repository(QUrl::fromLocalFile(directory), false, true));
    // The entry is stored before start(), so repositoryTestFinished() finds it even if the test
    // ends during that call.
    m_repositoryTests.insert(test, RepositoryTest {archive, directory});
    connect(test, &Job::finished, this, &MetadataJob::repositoryTestFinished);
    test->start();
}

void MetadataJob::repositoryTestFinished(Job *test)
{
    const auto it = m_repositoryTests.find(test);
    if (it == m_repositoryTests.end())
        return;
    // Copied because erase() invalidates the iterator. The test itself can still be read below, as
    // deleteLater() waits for the event loop.
    const RepositoryTest entry = it.value();
    m_repositoryTests.erase(it);
    test->deleteLater();
    if (!m_compressedFetchRunning)
        return;

    QString testError;
    if (test->error() != NoError) {
        testError = test->errorString();
        qCWarning(lcInstallerInstallLog).noquote()
            << QStringLiteral("Compressed repository \"%1\" is not usable: %2")
                   .arg(QDir::toNativeSeparators(entry.archive), testError);
        QSet<Repository> repositories = m_host->settings().temporaryRepositories();
        for (auto repository = repositories.begin(); repository != repositories.end();) {
            if (QDir::cleanPath(repository->url().toLocalFile()) == QDir::cleanPath(entry.archive))
                repository = repositories.erase(repository);
            else
                ++repository;
        }
        m_host->settings().setTemporaryRepositories(repositories, false);
    } else {
        const QString directory = createTemporaryDirectory();
        if (!directory.isEmpty()) {
            const Repository repository(QUrl::fromLocalFile(entry.directory), false, true);
            // The index is fetched from the unpacked directory into a directory of its own: for
            // "/tmp/r" the source is the file URL of "/tmp/r/Updates.xml".
            FileTaskItem item(repository.url().toString() + QLatin1String("/Updates.xml"),
                              directory + QLatin1String("/Updates.xml"));
            item.insert(RepositoryRole, QVariant::fromValue(repository));
            m_unzipRepositoryItems.append(item);
        }
    }
    continueCompressedFetch(testError);
}

void MetadataJob::continueCompressedFetch(const QString &testError)
{
    // Without an error and with a task or test still open, no branch applies and the method just
    // returns; the next test to finish comes here again.
    const bool pending = !m_unzipRepositoryTasks.isEmpty() || !m_repositoryTests.isEmpty();
    if (!m_unzipRepositoryItems.isEmpty() && !pending) {
        m_compressedFetchRunning = false;
        startXMLTask(m_unzipRepositoryItems);
    } else if (!testError.isEmpty()) {
        failCompressedFetch(DownloadFailed, testError);
    } else if (!pending) {
        // Every good repository lost its index directory: nothing is left to fetch.
        failCompressedFetch(DownloadFailed,
                            tr("Cannot fetch compressed repositories: no temporary "
                               "directory could be created."));
    }
}

// Ends the compressed fetch at once. Unpacking tasks still running are canceled and waited for
// before reset() deletes the directories they write into; their finished signals find nothing to do.
void MetadataJob::failCompressedFetch(int error, const QString &text)
{
    m_compressedFetchRunning = false;
    // All tasks are canceled before the first wait, so those that have not started yet skip their
    // unpacking instead of prolonging it.
    for (QFutureWatcher<void> *watcher : m_unzipRepositoryTasks.keys())
        watcher->cancel();
    reset();
    finishWithError(error, text);
}

void MetadataJob::abandonRepositoryTests()
{
    const QList<Job *> tests = m_repositoryTests.keys();
    m_repositoryTests.clear();
    for (Job *test : tests) {
        disconnect(test, nullptr, this, nullptr);
        test->cancel();
        test->deleteLater();
    }
}

void MetadataJob::resetCompressedFetch()
{
    setError(NoError);
    setErrorString(QString());
    m_unzipRepositoryItems.clear();
    m_compressedFetchRunning = false;
    abandonRepositoryTests();
    for (auto *table : {&m_unzipTasks, &m_unzipRepositoryTasks}) {
        for (auto it = table->begin(); it != table->end(); ++it) {
            // The order matters: disconnect so that no slot runs for this watcher, wait because
            // the pool thread may still use the task, and only then delete it.
            disconnect(it.key(), nullptr, this, nullptr);
            cancelAndWait(*it.key());
            it.key()->deleteLater();
            delete it.value(); // its run has ended
        }
        table->clear();
    }
}

} // namespace Ombrix
