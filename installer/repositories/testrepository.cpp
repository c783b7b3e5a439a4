/*
 * Tests a repository by downloading its Updates.xml on a pool thread and parsing it in the job's
 * own thread. startAttempt() sets up the temporary file, the timeout and the download task, and
 * the future watcher then calls downloadCompleted(), which turns the result or the worker's
 * exception into the job's finish. A request for credentials instead leads to a question to the
 * user and, through the event loop, to another startAttempt(). reset() ends whatever attempt is
 * under way and must come before the members of an attempt are replaced or destroyed.
 */
#include "testrepository.h"

#include "credentialprompter.h"
#include "downloadfiletask.h"
#include "packagemanagerproxyfactory.h"
#include "repositoryhost.h"
#include "repositoryjobs.h"
#include "taskexception.h"
#include "xmlnesting.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QRandomGenerator>
#include <QUnhandledException>
#include <QtConcurrent>

namespace Ombrix {

namespace {

int s_attemptTimeout = 10000;

} // namespace

TestRepository::TestRepository(RepositoryHost *host, QObject *parent)
    : Job(parent)
    , m_host(host)
{
    // The job outlives its finish, so that its owner can still read the error and the credentials
    // held in repository().
    setAutoDelete(false);
    setCapabilities(Cancelable);
    connect(&m_timer, &QTimer::timeout, this, &TestRepository::onTimeout);
    connect(&m_xmlTask, &QFutureWatcher<FileTaskResult>::finished, this, &TestRepository::downloadCompleted);
}

TestRepository::~TestRepository()
{
    // The worker uses m_task through a plain pointer, so it must have ended before the members are
    // destroyed.
    reset();
}

int TestRepository::attemptTimeout()
{
    return s_attemptTimeout;
}

void TestRepository::setAttemptTimeout(int msecs)
{
    s_attemptTimeout = msecs;
}

Repository TestRepository::repository() const
{
    return m_repository;
}

void TestRepository::setRepository(const Repository &repository)
{
    reset();
    m_repository = repository;
}

void TestRepository::reset()
{
    // Stopping the timer first keeps a timeout from ending an attempt that is already being taken
    // down.
    m_timer.stop();
    setError(NoError);
    setErrorString(QString());
    if (m_xmlTask.isRunning()) {
        m_xmlTask.cancel();
        // The task object must outlive its run; the wait rethrows the cancel, which is expected here.
        try {
            m_xmlTask.waitForFinished();
        } catch (...) { }
    }
    // Released only after the wait above, because until then the worker may still write to this
    // file. Destroying the object removes the file from disk.
    m_index.reset();
}

void TestRepository::doStart()
{
    // Counted per test and not per attempt: startAttempt() leaves the counter alone, so restarts
    // with new credentials share one limit.
    m_credentialPrompts = 0;
    startAttempt();
}

void TestRepository::startAttempt()
{
    reset();
    if (!m_host) {
        emitFinishedWithError(Canceled, tr("Missing package manager core engine."));
        return;
    }
    if (m_repository.url().isEmpty()) {
        emitFinishedWithError(EmptyUrl, tr("Empty repository URL."));
        return;
    }

    QAuthenticator authenticator;
    authenticator.setUser(m_repository.username());
    authenticator.setPassword(m_repository.password());
    // The random number gives practically every attempt a URL of its own, such as
    // Updates.xml?2718281828, so that a cache on the way does not answer with an older index.
    const QString source = m_repository.url().toString() + QStringLiteral("/Updates.xml?")
        + QString::number(QRandomGenerator::global()->generate());
    // The download goes into a file this job owns: a download that ends after a cancel, or whose
    // result is never read, leaves nothing behind.
    m_index = std::make_unique<QTemporaryFile>();
    if (!m_index->open()) {
        emitFinishedWithError(DownloadFailed,
                              QCoreApplication::translate("Ombrix", "Cannot open temporary file: %1")
                                  .arg(m_index->errorString()));
        return;
    }
    // Opening created the file and fixed its unique name. Closing it lets the task open it by that
    // name, while the file itself stays until m_index is destroyed.
    m_index->close();
    FileTaskItem item(source, m_index->fileName());
    item.insert(Authenticator, QVariant::fromValue(authenticator));

    // One timer covers the whole attempt. It would fire repeatedly, but onTimeout() stops it
    // through reset().
    m_timer.start(s_attemptTimeout);
    // This destroys the previous attempt's task, which is allowed because the reset() above has
    // made sure that its worker is no longer running.
    m_task = std::make_unique<DownloadFileTask>(item);
    m_task->setProxyFactory(m_host->proxyFactory());
    m_xmlTask.setFuture(QtConcurrent::run(&DownloadFileTask::doTask, m_task.get()));
}

void TestRepository::restart()
{
    startAttempt();
}

void TestRepository::doCancel()
{
    // Job::cancel() emits the finish with this code and text.
    reset();
    setError(Canceled);
    setErrorString(tr("Download canceled."));
}

void TestRepository::cancelAfterRefusal()
{
    // Unlike doCancel(), this does not run inside Job::cancel(), so it has to emit the finish
    // itself.
    reset();
    emitFinishedWithError(Canceled, tr("Download canceled."));
}

void TestRepository::onTimeout()
{
    // reset() also clears the error, so it has to come before the finish is reported. A timeout
    // shares the code Canceled with a cancel by the user; only the text tells them apart.
    reset();
    emitFinishedWithError(Canceled,
                          tr("Timeout while testing repository \"%1\".").arg(m_repository.displayname()));
}

void TestRepository::downloadCompleted()
{
    // The downloaded index is only needed for this check, whatever its outcome.
    const std::unique_ptr<QTemporaryFile> index = std::move(m_index);
    // After a cancel the error is already set; a finished signal that still arrives must not end
    // the job a second time.
    if (error() != NoError)
        return;
    // Stopped before any question is shown, so the time the user takes to answer does not count
    // towards the timeout.
    m_timer.stop();
    try {
        // results() rethrows here what the worker threw, which is how the handlers below get to
        // see it.
        const QList<FileTaskResult> results = m_xmlTask.future().results();
        // A transfer that brought no file says why: the server's status or the network's error.
        const QString transferError
            = results.isEmpty() ? QString() : results.first().value(TransferError).toString();
        if (!transferError.isEmpty()) {
            emitFinishedWithError(DownloadFailed, transferError);
            return;
        }
        // Without a result the name is empty, the open fails and the test ends with
        // DownloadFailed.
        QFile file(results.isEmpty() ? QString() : results.first().target());
        if (!file.open(QIODevice::ReadOnly)) {
            emitFinishedWithError(DownloadFailed,
                                  tr("Cannot open Updates.xml for reading: %1").arg(file.errorString()));
            return;
        }
        QString message;
        QDomDocument document;
        // The document is built only if the nesting check passes, and message holds the reason of
        // whichever step failed. Being well-formed is enough: the elements are not examined.
        const bool parsed = checkXmlNesting(&file, &message) && document.setContent(&file, &message);
        file.close();
        if (parsed)
            emitFinishedWithError(NoError, QString());
        else
            emitFinishedWithError(InvalidUpdatesFile, tr("Cannot parse Updates.xml: %1").arg(message));
    } catch (const AuthenticationRequiredException &exception) {
        // AuthenticationRequiredException derives from TaskException, so its handler must stay
        // ahead of that one, or every request for credentials would end as a plain download
        // failure.
        if (exception.type() == AuthenticationRequiredException::Type::Server)
            askForServerCredentials(exception);
        else if (exception.type() == AuthenticationRequiredException::Type::Proxy)
            askForProxyCredentials(exception);
        else
            emitFinishedWithError(DownloadFailed, tr("Authentication failed."));
    } catch (const TaskException &exception) {
        emitFinishedWithError(DownloadFailed, exception.message());
    } catch (const QUnhandledException &exception) {
        // QtConcurrent delivers an exception that is not a QException as a QUnhandledException.
        emitFinishedWithError(DownloadFailed, QString::fromLatin1(exception.what()));
    } catch (...) {
        emitFinishedWithError(
            DownloadFailed,
            tr("Unknown error while testing repository \"%1\".").arg(m_repository.displayname()));
    }
}

// A console run has nobody to ask: the test fails with the server's question. Wrong answers do not
// keep the user in a loop of questions either.
bool TestRepository::mayAskForCredentials(const AuthenticationRequiredException &exception)
{
    if (!CredentialPrompter::instance()) {
        emitFinishedWithError(DownloadFailed, exception.message());
        return false;
    }
    // Server and proxy questions count together. With a limit of 3, the first three pass and the
    // fourth raises the counter to 4 and fails the test.
    if (++m_credentialPrompts > MaxCredentialPrompts) {
        emitFinishedWithError(DownloadFailed, tr("Authentication failed."));
        return false;
    }
    return true;
}

void TestRepository::askForServerCredentials(const AuthenticationRequiredException &exception)
{
    if (!mayAskForCredentials(exception))
        return;
    QAuthenticator answer;
    if (CredentialPrompter::instance()->askForServerCredentials(exception.message(), exception.taskItem(),
                                                                &answer)) {
        // The next attempt takes its credentials from m_repository, and repository() hands them to
        // the owner afterwards.
        m_repository.setUsername(answer.user());
        m_repository.setPassword(answer.password());
        // Queued, so that the new attempt starts only after downloadCompleted() has left its
        // exception handler and dropped the old index file.
        QMetaObject::invokeMethod(this, &TestRepository::restart, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(this, &TestRepository::cancelAfterRefusal, Qt::QueuedConnection);
    }
}

void TestRepository::askForProxyCredentials(const AuthenticationRequiredException &exception)
{
    if (!mayAskForCredentials(exception))
        return;
    QAuthenticator answer;
    if (!CredentialPrompter::instance()->askForProxyCredentials(exception.proxy(), &answer)) {
        // Trying again without new credentials would only ask the same question again.
        QMetaObject::invokeMethod(this, &TestRepository::cancelAfterRefusal, Qt::QueuedConnection);
        return;
    }
    PackageManagerProxyFactory *factory = m_host->proxyFactory();
    // Proxy credentials belong to the host, not to the repository. startAttempt() asks the host
    // for its factory again and so picks them up.
    factory->setProxyCredentials(exception.proxy(), answer.user(), answer.password());
    m_host->setProxyFactory(factory);
    QMetaObject::invokeMethod(this, &TestRepository::restart, Qt::QueuedConnection);
}

} // namespace Ombrix
