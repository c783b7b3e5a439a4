#ifndef OMBRIX_SECRETSTORE_H
#define OMBRIX_SECRETSTORE_H

#include <QString>

namespace QKeychain {
class Job;
}

namespace Ombrix {

// Passwords a maintenance tool remembers between runs, kept in the user's desktop secret store under
// one service name. Without a reachable store nothing is kept and nothing is written anywhere else:
// writes report false and reads give a null text. Each call waits for the store in a local event
// loop; application thread; never throws.
class SecretStore
{
public:
    explicit SecretStore(const QString &service = QStringLiteral("Ombrix"));

    bool writePassword(const QString &key, const QString &password);
    QString readPassword(const QString &key);
    bool deletePassword(const QString &key);

    // Whether the last call reached a store; once one fails for want of a store, later calls skip it.
    bool isAvailable() const { return m_available; }
    QString errorString() const { return m_errorString; }

    // The keys of the entries, so that a writer and a later reader agree on them.
    static QString proxyKey(const QString &scheme, const QString &host, int port, const QString &user);
    static QString repositoryKey(const QString &url, const QString &user);

private:
    // Starts the job and waits for it; false when it failed.
    bool run(QKeychain::Job *job);

    QString m_service;
    QString m_errorString;
    bool m_available = true;
};

} // namespace Ombrix

#endif // OMBRIX_SECRETSTORE_H
