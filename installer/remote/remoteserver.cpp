#include "remoteserver.h"

#include "globals.h"
#include "localserver.h"
#include "repository.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const int ServerThreadTimeout = 10000;

// The user that started the helper through pkexec, or -1.
qint64 pkexecUserId()
{
    bool ok = false;
    const qint64 user = qEnvironmentVariable("PKEXEC_UID").toLongLong(&ok);
    return ok && user >= 0 ? user : -1;
}

} // namespace

RemoteServer::RemoteServer(QObject *parent)
    : QObject(parent)
    , m_serverThread(new QThread)
{
    // Settings values holding repositories travel as variants.
    qRegisterMetaTypeStreamOperators<Repository>("Ombrix::Repository");
    m_watchdog.setInterval(WatchdogInterval);
    m_watchdog.setSingleShot(true);
}

RemoteServer::~RemoteServer()
{
    if (m_localServer)
        disconnect(m_localServer, nullptr, this, nullptr);
    m_serverThread->quit();
    if (m_serverThread->wait(ServerThreadTimeout)) {
        delete m_serverThread;
    } else {
        // A connection that hangs keeps its thread; the process is about to end with it.
        qCWarning(lcServer) << "The helper's server thread did not end in time.";
    }
}

void RemoteServer::setWatchdogInterval(int msec)
{
    m_watchdog.setInterval(msec);
}

void RemoteServer::init(const QString &socketName, const QString &key, Protocol::Mode mode)
{
    m_socketPath = socketPathName(socketName);
    m_key = key;
    m_mode = mode;
}

QString RemoteServer::socketPathName(const QString &socketName)
{
    return Ombrix::socketPathName(socketName);
}

bool RemoteServer::start()
{
    if (m_localServer)
        return true;
    if (m_key.isEmpty()) {
        qCWarning(lcServer) << "The privileged helper needs a key.";
        return false;
    }
    qint64 invokingUserId = -1;
    if (!checkSocketDirectory(&invokingUserId) || !listen(invokingUserId))
        return false;

    m_localServer->moveToThread(m_serverThread);
    connect(m_serverThread, &QThread::finished, m_localServer, &QObject::deleteLater);
    connect(m_localServer, &LocalServer::newIncomingConnection, this, &RemoteServer::restartWatchdog);
    connect(m_localServer, &LocalServer::shutdownRequested, this, &QObject::deleteLater);
    m_serverThread->start(QThread::InheritPriority);

    if (m_mode == Protocol::Mode::Production) {
        connect(&m_watchdog, &QTimer::timeout, this, &QObject::deleteLater);
        m_watchdog.start();
    }
    return true;
}

// The invoking user may connect beside root: the user that ran pkexec, else the owner of the socket's
// directory. In production that directory must be one only its owner (the invoking user) may enter.
bool RemoteServer::checkSocketDirectory(qint64 *invokingUserId) const
{
    const QString directory = QFileInfo(m_socketPath).path();
    struct stat status
    {
    };
    if (::lstat(QFile::encodeName(directory).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        qCWarning(lcServer).noquote() << "The socket directory" << directory << "is not a directory.";
        return false;
    }
    const qint64 pkexecUser = pkexecUserId();
    if (m_mode == Protocol::Mode::Production) {
        const bool privateDirectory = (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
        const bool ownedByInvoker = pkexecUser < 0 || qint64(status.st_uid) == pkexecUser;
        if (!privateDirectory || !ownedByInvoker) {
            qCWarning(lcServer).noquote()
                << "The socket directory" << directory << "is not a private directory of the invoking user.";
            return false;
        }
    }
    *invokingUserId = pkexecUser >= 0 ? pkexecUser : qint64(status.st_uid);
    return true;
}

bool RemoteServer::listen(qint64 invokingUserId)
{
    auto *server = new LocalServer(m_key, invokingUserId);
    // Who may connect is decided on each connection's credentials (and by the socket's directory).
    server->setSocketOptions(QLocalServer::WorldAccessOption);
    if (!server->listen(m_socketPath)) {
        qCWarning(lcServer).noquote() << "Cannot listen on" << m_socketPath << ":" << server->errorString();
        delete server;
        return false;
    }
    m_localServer = server;
    return true;
}

void RemoteServer::restartWatchdog()
{
    if (m_mode == Protocol::Mode::Production)
        m_watchdog.start();
}

} // namespace Ombrix
