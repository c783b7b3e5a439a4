#include "remoteclient.h"

#include "adminauthorization.h"
#include "globals.h"
#include "keepaliveobject.h"
#include "remotearchiveconnection.h"
#include "remoteclient_p.h"
#include "remotesystemcallforwarder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <cerrno>

#include <sys/un.h>
#include <unistd.h>

namespace Ombrix {

namespace {

const int ServerStartTimeout = 30000;
const int ServerPollInterval = 100;

RemoteClient *&instanceSlot()
{
    static RemoteClient *client = nullptr;
    return client;
}

// A fresh directory that only this user may enter, for the helper's socket. Its path holds no comma,
// for the helper's start option is split at commas, and leaves the socket's name within the length a
// local socket's path may have: a deep temporary directory would keep the helper from listening.
std::unique_ptr<QTemporaryDir> makeSocketDirectory(const QString &socketName)
{
    QString base = QDir::tempPath();
    const int pathLength = QFile::encodeName(base + QLatin1String("/obx-XXXXXX/") + socketName).size();
    if (base.contains(QLatin1Char(',')) || pathLength >= int(sizeof(sockaddr_un::sun_path)))
        base = QStringLiteral("/tmp");
    auto directory = std::make_unique<QTemporaryDir>(base + QLatin1String("/obx-XXXXXX"));
    if (!directory->isValid()) {
        qCWarning(lcServer).noquote()
            << "Cannot create the directory of the privileged helper's socket:" << directory->errorString();
        return nullptr;
    }
    return directory;
}

QString keyLine(const QString &key)
{
    return key + QLatin1Char('\n');
}

RemoteClient::AuthorizationQuestion &authorizationQuestion()
{
    static RemoteClient::AuthorizationQuestion question;
    return question;
}

// Without a question set nobody can answer: the box counts as aborted.
int askAuthorization(const QString &title, const QString &text, QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton defaultButton)
{
    const int answer = RemoteClient::askAuthorization(QStringLiteral("AuthorizationError"), title, text,
                                                      int(buttons), int(defaultButton));
    return answer < 0 ? int(QMessageBox::Abort) : answer;
}

} // namespace

// RemoteClientPrivate

RemoteClientPrivate::RemoteClientPrivate(RemoteClient *client)
    : RemoteObject(QStringLiteral("RemoteClientPrivate"))
    , q_ptr(client)
{
    m_keepAliveThread.setObjectName(QStringLiteral("KeepAlive"));
}

RemoteClientPrivate::~RemoteClientPrivate()
{
    stopKeepAlive();
    maybeStopServer();
    removeSocketDirectory();
}

// The helper may still be removing its socket as it ends: a name that is gone already is fine.
void RemoteClientPrivate::removeSocketDirectory()
{
    if (!m_socketDirectory)
        return;
    m_socketDirectory->setAutoRemove(false);
    const QString directory = m_socketDirectory->path();
    for (const QString &name : {m_socketName, QStringLiteral("key")})
        ::unlink(QFile::encodeName(directory + QLatin1Char('/') + name).constData());
    if (::rmdir(QFile::encodeName(directory).constData()) != 0 && errno != ENOENT)
        qCWarning(lcServer).noquote()
            << "Cannot remove the directory" << directory << ":" << qt_error_string();
    m_socketDirectory.reset();
}

void RemoteClientPrivate::init(const QString &socketName, const QString &key, Protocol::Mode mode,
                               Protocol::StartAs startAs)
{
    m_key = key;
    m_mode = mode;
    if (mode != Protocol::Mode::Production) {
        m_socketPath = socketPathName(socketName);
        return;
    }

    m_startAs = startAs;
    m_socketName = QFileInfo(socketName).fileName();
    m_serverCommand = QCoreApplication::applicationFilePath();
}

// The socket's private directory and the keep-alive exist from the first start on, so that a run
// that never needs the helper leaves nothing behind.
bool RemoteClientPrivate::prepareServer()
{
    if (m_socketDirectory)
        return true;
    if (m_socketName.isEmpty() || m_socketName.contains(QLatin1Char(',')) || m_key.isEmpty())
        return false;
    m_socketDirectory = makeSocketDirectory(m_socketName);
    if (!m_socketDirectory)
        return false;
    m_socketPath = m_socketDirectory->filePath(m_socketName);
    // The key is not among the arguments: every local user can read those. It goes to the helper's
    // standard input.
    m_serverArguments
        = QStringList {QStringLiteral("--start-server"),
                       QStringLiteral("%1,%2").arg(QLatin1String(Protocol::ModeProduction), m_socketPath)};

    auto *keepAlive = new KeepAliveObject(m_socketPath, m_key, q_ptr->expectedServerUserId());
    keepAlive->moveToThread(&m_keepAliveThread);
    connect(&m_keepAliveThread, &QThread::started, keepAlive, &KeepAliveObject::start);
    connect(&m_keepAliveThread, &QThread::finished, keepAlive, &QObject::deleteLater);
    m_keepAliveThread.start();
    return true;
}

void RemoteClientPrivate::stopKeepAlive()
{
    m_keepAliveThread.quit();
    m_keepAliveThread.wait();
}

// Whether the helper must now be started (or stopped). A debug helper is started and stopped by hand:
// it is taken to run exactly while it is wanted.
bool RemoteClientPrivate::needsServerChange(bool start)
{
    if (m_mode == Protocol::Mode::Debug) {
        m_serverStarted = start;
        return false;
    }
    return m_serverStarted != start;
}

void RemoteClientPrivate::maybeStartServer()
{
    if (!needsServerChange(true))
        return;
    QMutexLocker locker(&m_mutex);
    if (m_serverStarted || !prepareServer())
        return;
    if (startServer())
        waitForServer();
}

// True when a helper should now come up (started here, or by the user by hand).
bool RemoteClientPrivate::startServer()
{
    if (m_startAs == Protocol::StartAs::User)
        return startServerAsUser();

    const QByteArray input = keyLine(m_key).toUtf8();
    if (AdminAuthorization::execute(nullptr, m_serverCommand, m_serverArguments, input))
        return true;
    if (!m_authorizationFallbackDisabled)
        return offerFallback();

    for (;;) {
        const int answer = askAuthorization(
            QCoreApplication::translate("RemoteClient", "Cannot get authorization."),
            QCoreApplication::translate(
                "RemoteClient",
                "Cannot get authorization that is needed for continuing the installation.\n\n"
                "Please start the setup program as a user with the appropriate rights,\n"
                "or accept the elevation of access rights if being asked."),
            QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Abort);
        if (answer != QMessageBox::Retry)
            return false;
        if (AdminAuthorization::execute(nullptr, m_serverCommand, m_serverArguments, input))
            return true;
    }
}

// The helper of the user's own rights: it detaches itself, so its first instance ends at once.
bool RemoteClientPrivate::startServerAsUser()
{
    QProcess process;
    process.setWorkingDirectory(QCoreApplication::applicationDirPath());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(m_serverCommand, m_serverArguments);
    if (!process.waitForStarted(ServerStartTimeout))
        return false;
    process.write(keyLine(m_key).toUtf8());
    process.closeWriteChannel();
    return process.waitForFinished(ServerStartTimeout) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// The command shown to the user does not hold the key: the helper reads it from a file in the
// socket's private directory, which exists only while the box is up and the helper is awaited.
bool RemoteClientPrivate::offerFallback()
{
    const QString keyFile = m_socketDirectory->filePath(QStringLiteral("key"));
    QFile file(keyFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(keyLine(m_key).toUtf8()) < 0
        || !file.flush()) {
        qCWarning(lcServer).noquote() << "Cannot write" << keyFile << ":" << file.errorString();
        file.remove();
        return false;
    }
    file.close();
    const auto removeKey = qScopeGuard([&file] { file.remove(); });

    const QString command = m_serverCommand + QLatin1Char(' ') + m_serverArguments.join(QLatin1Char(' '))
        + QLatin1String(" < ") + keyFile;
    const int answer
        = askAuthorization(QCoreApplication::translate("RemoteClient", "Cannot get authorization."),
                           QCoreApplication::translate(
                               "RemoteClient",
                               "Cannot get authorization that is needed for continuing the installation.\n "
                               "Either abort the installation or use the fallback solution by running\n\n"
                               "%1\n\nas a user with the appropriate rights and then clicking OK.")
                               .arg(command),
                           QMessageBox::Ok | QMessageBox::Abort, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return false;
    waitForServer();
    return m_serverStarted;
}

void RemoteClientPrivate::waitForServer()
{
    QElapsedTimer elapsed;
    elapsed.start();
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(ServerPollInterval);
    connect(&timer, &QTimer::timeout, &loop, [this, &loop, &elapsed] {
        m_serverStarted = authorize();
        if (m_serverStarted || elapsed.elapsed() >= ServerStartTimeout)
            loop.quit();
    });
    timer.start();
    loop.exec();
}

void RemoteClientPrivate::maybeStopServer()
{
    if (!needsServerChange(false))
        return;
    QMutexLocker locker(&m_mutex);
    if (m_serverStarted && authorize())
        sendShutdown();
}

void RemoteClientPrivate::sendShutdown()
{
    try {
        sendRequest(QLatin1String(Protocol::Shutdown), QByteArray());
        m_serverStarted = !readData<bool>(QLatin1String(Protocol::Shutdown));
    } catch (const Error &error) {
        // The helper went away meanwhile: it is not running any more.
        qCWarning(lcServer).noquote() << "Cannot stop the privileged helper:" << error.messageText();
        m_serverStarted = false;
    }
}

// RemoteClient

RemoteClient::RemoteClient()
    : d_ptr(new RemoteClientPrivate(this))
{
    ArchiveHelperConnection::setFactory(
        []() -> ArchiveHelperConnection * { return new RemoteArchiveConnection; });
    SystemCallForwarder::setForwarder(RemoteSystemCallForwarder::instance());
}

RemoteClient::~RemoteClient()
{
    delete d_ptr;
}

void RemoteClient::setAuthorizationQuestion(const AuthorizationQuestion &question)
{
    authorizationQuestion() = question;
}

int RemoteClient::askAuthorization(const QString &identifier, const QString &title, const QString &text,
                                   int buttons, int defaultButton)
{
    const AuthorizationQuestion &question = authorizationQuestion();
    return question ? question(identifier, title, text, buttons, defaultButton) : -1;
}

RemoteClient *RemoteClient::instance()
{
    RemoteClient *&client = instanceSlot();
    if (!client)
        client = new RemoteClient;
    return client;
}

bool RemoteClient::isHelperActive()
{
    const RemoteClient *client = instanceSlot();
    return client && client->isActive();
}

void RemoteClient::destroy()
{
    RemoteClient *&client = instanceSlot();
    delete client;
    client = nullptr;
}

void RemoteClient::init(const QString &socketName, const QString &key, Protocol::Mode mode,
                        Protocol::StartAs startAs)
{
    d_ptr->init(socketName, key, mode, startAs);
}

void RemoteClient::shutdown()
{
    d_ptr->stopKeepAlive();
    d_ptr->maybeStopServer();
    RemoteClientPrivate *old = d_ptr;
    d_ptr = new RemoteClientPrivate(this);
    delete old;
}

QString RemoteClient::socketName() const
{
    return d_ptr->m_socketPath;
}

QString RemoteClient::authorizationKey() const
{
    return d_ptr->m_key;
}

QString RemoteClient::socketPathName(const QString &socketName) const
{
    return Ombrix::socketPathName(socketName);
}

qint64 RemoteClient::expectedServerUserId() const
{
    if (d_ptr->m_mode != Protocol::Mode::Production)
        return -1;
    return d_ptr->m_startAs == Protocol::StartAs::SuperUser ? 0 : qint64(::getuid());
}

bool RemoteClient::isActive() const
{
    return d_ptr->m_active;
}

void RemoteClient::setActive(bool active)
{
    d_ptr->m_active = active;
    if (active) {
        d_ptr->maybeStartServer();
        d_ptr->m_active = bool(d_ptr->m_serverStarted);
    }
}

void RemoteClient::setAuthorizationFallbackDisabled(bool disabled)
{
    d_ptr->m_authorizationFallbackDisabled = disabled;
}

} // namespace Ombrix
