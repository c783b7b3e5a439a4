#ifndef OMBRIX_SERVICEFIXTURE_H
#define OMBRIX_SERVICEFIXTURE_H

#include "helperfixture.h"
#include "remoteclient.h"

#include <QProcess>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace ServiceFixture {

// A debug helper started directly as root, serving a socket in a directory that nobody owns (so
// nobody, as the invoking user, and root may connect), and the process-wide client set up for it.
class Helper
{
public:
    explicit Helper(const QString &key)
        : m_key(key)
    {
        m_directory = HelperFixture::userDirectory(m_base, HelperFixture::Nobody, 0755);
        m_socket = m_directory + QStringLiteral("/socket");
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    ~Helper() { stop(); }

    // Starts the helper and activates the client; false when the helper does not come up.
    bool start()
    {
        QFile::remove(m_socket);
        m_process.start(
            QStringLiteral(OMBRIX_BASE_BINARY),
            {QStringLiteral("--start-server"), QStringLiteral("DEBUG,%1,%2").arg(m_socket, m_key)});
        if (!m_process.waitForStarted(30000))
            return false;
        QDeadlineTimer deadline(60000);
        while (!QFileInfo::exists(m_socket) && m_process.state() == QProcess::Running
               && !deadline.hasExpired())
            QTest::qWait(20);
        if (!QFileInfo::exists(m_socket))
            return false;
        Ombrix::RemoteClient *client = Ombrix::RemoteClient::instance();
        client->init(m_socket, m_key, Ombrix::Protocol::Mode::Debug, Ombrix::Protocol::StartAs::User);
        client->setActive(true);
        return client->isActive();
    }

    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(30000);
    }

    void stop()
    {
        Ombrix::RemoteClient::destroy();
        kill();
    }

    QString socket() const { return m_socket; }

private:
    const QString m_key;
    QTemporaryDir m_base;
    QString m_directory;
    QString m_socket;
    QProcess m_process;
};

// The calling process acts with nobody's effective user and group ids until destroyed (a root-run
// test's stand-in for an unprivileged maintenance tool).
class AsNobody
{
public:
    AsNobody() { m_ok = ::setegid(HelperFixture::Nobody) == 0 && ::seteuid(HelperFixture::Nobody) == 0; }
    ~AsNobody()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0)
            qFatal("Cannot return to root.");
    }
    bool isOk() const { return m_ok; }
    Q_DISABLE_COPY(AsNobody)

private:
    bool m_ok = false;
};

// A directory that root owns and only root may write, inside base.
inline QString rootDirectory(const QTemporaryDir &base)
{
    return HelperFixture::userDirectory(base, 0, 0755);
}

inline uint fileOwner(const QString &path)
{
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return uint(-1);
    return status.st_uid;
}

} // namespace ServiceFixture

#endif // OMBRIX_SERVICEFIXTURE_H
