#ifndef OMBRIX_TESTREPOSITORY_H
#define OMBRIX_TESTREPOSITORY_H

#include "abstractfiletask.h"
#include "job.h"
#include "repository.h"

#include <QFutureWatcher>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>

namespace Ombrix {

class DownloadFileTask;
class RepositoryHost;

// Checks that a repository can be reached and serves a well-formed Updates.xml, with the repository's
// credentials and its host's proxies. Credentials a server or proxy asks for are asked from the user
// through the registered CredentialPrompter (none: the test fails with the question) and the test
// starts again with them; repository() then holds what the user typed.
// One test asks at most MaxCredentialPrompts times; refusing a question cancels the test. An attempt
// gives up after timeout() milliseconds. Finishes with 0, Canceled (1), EmptyUrl,
// DownloadFailed or InvalidUpdatesFile. Lives in the caller's thread; never throws.
class TestRepository : public Job
{
    Q_OBJECT
    Q_DISABLE_COPY(TestRepository)

public:
    // host (not owned) gives the proxies and keeps the proxy credentials the user gives.
    explicit TestRepository(RepositoryHost *host = nullptr, QObject *parent = nullptr);
    ~TestRepository() override;

    Repository repository() const;
    void setRepository(const Repository &repository);

    // The most credential questions one test asks.
    static const int MaxCredentialPrompts = 3;

    // 10 s unless changed; applies to attempts started afterwards.
    static int attemptTimeout();
    static void setAttemptTimeout(int msecs);

private slots:
    void doStart() override;
    void doCancel() override;
    void onTimeout();
    void restart();
    void downloadCompleted();

private:
    void reset();
    void startAttempt();
    bool mayAskForCredentials(const class AuthenticationRequiredException &exception);
    void cancelAfterRefusal();
    void askForServerCredentials(const class AuthenticationRequiredException &exception);
    void askForProxyCredentials(const class AuthenticationRequiredException &exception);

    RepositoryHost *m_host;
    QTimer m_timer;
    Repository m_repository;
    int m_credentialPrompts = 0;
    QFutureWatcher<FileTaskResult> m_xmlTask;
    std::unique_ptr<DownloadFileTask> m_task;
    // The attempt's downloaded Updates.xml; it goes with the attempt, however the attempt ends.
    std::unique_ptr<QTemporaryFile> m_index;
};

} // namespace Ombrix

#endif // OMBRIX_TESTREPOSITORY_H
