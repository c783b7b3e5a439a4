/*
 * Turns the keychain library's asynchronous jobs into blocking calls. Writing, reading and
 * deleting each build a job on the stack, set its key and pass it to run(), which waits in a local
 * event loop and leaves the outcome in m_errorString and m_available.
 */
#include "secretstore.h"

#include "globals.h"

#include <qt5keychain/keychain.h>

#include <QEventLoop>

namespace Ombrix {

SecretStore::SecretStore(const QString &service)
    : m_service(service)
{ }

bool SecretStore::run(QKeychain::Job *job)
{
    m_errorString.clear();
    if (!m_available) {
        m_errorString = QStringLiteral("No secret store available.");
        return false;
    }
    // The callers own these jobs on their stacks and may read them after the loop, so a job must
    // not delete itself. Without the insecure fallback a missing backend is an error, not a reason
    // to save unencrypted.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job->start();
    loop.exec();

    switch (job->error()) {
    case QKeychain::NoError:
        return true;
    // These concern one entry or one refusal, so m_available stays true and the next call tries
    // again.
    case QKeychain::EntryNotFound:
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        break;
    default:
        // No backend, no session bus or another fault of the store itself: do not ask again.
        m_available = false;
        break;
    }
    m_errorString = job->errorString();
    return false;
}

bool SecretStore::writePassword(const QString &key, const QString &password)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(password);
    // Taken before run() can clear it: the call that finds the store gone still warns, later ones
    // fail quietly.
    const bool wasAvailable = m_available;
    if (run(&job))
        return true;
    if (wasAvailable) // once is enough: a store that is not there stays away
        qCWarning(lcInstallerInstallLog).noquote()
            << "Cannot store a password in the secret store:" << m_errorString;
    return false;
}

QString SecretStore::readPassword(const QString &key)
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    return run(&job) ? job.textData() : QString();
}

bool SecretStore::deletePassword(const QString &key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    return run(&job);
}

QString SecretStore::proxyKey(const QString &scheme, const QString &host, int port, const QString &user)
{
    // One arg() call fills all places, so a "%1" inside a user name stays as it is.
    return QStringLiteral("proxy %1 %2:%3 %4").arg(scheme, host, QString::number(port), user);
}

QString SecretStore::repositoryKey(const QString &url, const QString &user)
{
    return QStringLiteral("repository %1 %2").arg(url, user);
}

} // namespace Ombrix
