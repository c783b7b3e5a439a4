/*
 * Gives the program one replaceable source of administrator rights. instance() creates a
 * RemoteAdminRights on first need, which keeps no state and forwards to the shared RemoteClient,
 * while setInstance() can put an InProcessAdminRights there, which answers from its own fields.
 * The openFile() here opens a file by descriptor and wraps it in a QFile.
 */
#include "adminrightsprovider.h"

#include "adminauthorization.h"
#include "remoteclient.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace Ombrix {

namespace {

// A local static is built at first use, so the slot is ready even for callers that run during
// static initialization.
std::unique_ptr<AdminRightsProvider> &providerSlot()
{
    static std::unique_ptr<AdminRightsProvider> provider;
    return provider;
}

int openFlags(QIODevice::OpenMode mode)
{
    // O_CLOEXEC keeps the descriptor out of programs the process starts; O_NOFOLLOW makes open()
    // fail when the last part of the path is a symbolic link.
    int flags = O_CLOEXEC | O_NOFOLLOW;
    // ReadWrite is the ReadOnly and WriteOnly bits together, so it must be tested before
    // WriteOnly, which it also contains.
    if (mode.testFlag(QIODevice::ReadWrite))
        flags |= O_RDWR;
    else if (mode.testFlag(QIODevice::WriteOnly))
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if (mode.testFlag(QIODevice::WriteOnly) && !mode.testFlag(QIODevice::ExistingOnly))
        flags |= O_CREAT;
    // As QFile does: writing alone starts an empty file unless it appends or must be new.
    const bool writeOnly = mode.testFlag(QIODevice::WriteOnly) && !mode.testFlag(QIODevice::ReadOnly);
    // WriteOnly alone empties the file, WriteOnly with Append keeps its content and writes at the
    // end, and ReadWrite keeps it unless Truncate is given.
    if (mode.testFlag(QIODevice::Append))
        flags |= O_APPEND;
    else if (mode.testFlag(QIODevice::Truncate) || (writeOnly && !mode.testFlag(QIODevice::NewOnly)))
        flags |= O_TRUNC;
    // Together with O_CREAT this makes open() fail if the name exists, in one step with the
    // creation.
    if (mode.testFlag(QIODevice::NewOnly))
        flags |= O_EXCL;
    return flags;
}

} // namespace

AdminRightsProvider::~AdminRightsProvider() = default;

// The local side of the helper's file access. Opened by descriptor so that a link planted at the
// name is refused by the kernel rather than checked first and followed later.
std::unique_ptr<QIODevice> AdminRightsProvider::openFile(const QString &fileName, QIODevice::OpenMode mode)
{
    // The mode 0644 matters only for a file created here, and the umask can narrow it further.
    const int fd = ::open(QFile::encodeName(fileName).constData(), openFlags(mode), 0644);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    // With AutoCloseHandle the QFile closes the descriptor. If open() fails it has not taken it
    // over, so it is closed by hand.
    if (!file->open(fd, mode | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

AdminRightsProvider *AdminRightsProvider::instance()
{
    // The pointer returned stays valid only until the next setInstance(), so callers should fetch
    // it anew rather than keep it.
    std::unique_ptr<AdminRightsProvider> &provider = providerSlot();
    if (!provider)
        provider = std::make_unique<RemoteAdminRights>();
    return provider.get();
}

void AdminRightsProvider::setInstance(std::unique_ptr<AdminRightsProvider> provider)
{
    // Deletes the previous provider without calling its shutdown().
    providerSlot() = std::move(provider);
}

void RemoteAdminRights::init(const QString &socketName, const QString &key, Protocol::Mode mode,
                             Protocol::StartAs startAs)
{
    RemoteClient::instance()->init(socketName, key, mode, startAs);
}

void RemoteAdminRights::setAuthorizationFallbackDisabled(bool disabled)
{
    RemoteClient::instance()->setAuthorizationFallbackDisabled(disabled);
}

void RemoteAdminRights::setActive(bool active)
{
    RemoteClient::instance()->setActive(active);
}

bool RemoteAdminRights::isActive() const
{
    return RemoteClient::instance()->isActive();
}

bool RemoteAdminRights::hasAdminRights() const
{
    // Asked afresh on each call, unlike InProcessAdminRights, which reads it once when
    // constructed.
    return AdminAuthorization::hasAdminRights();
}

void RemoteAdminRights::shutdown()
{
    RemoteClient::destroy();
}

InProcessAdminRights::InProcessAdminRights()
    : m_hasAdminRights(AdminAuthorization::hasAdminRights())
{ }

void InProcessAdminRights::init(const QString &socketName, const QString &key, Protocol::Mode mode,
                                Protocol::StartAs startAs)
{
    Q_UNUSED(key)
    Q_UNUSED(mode)
    Q_UNUSED(startAs)
    m_socketName = socketName;
    m_initialized = true;
}

void InProcessAdminRights::setAuthorizationFallbackDisabled(bool disabled)
{
    m_fallbackDisabled = disabled;
}

void InProcessAdminRights::setActive(bool active)
{
    // Without m_canElevate a request to activate leaves the provider inactive. Allowing elevation
    // later takes effect at the next setActive(true).
    m_active = active && m_canElevate;
}

bool InProcessAdminRights::isActive() const
{
    return m_active;
}

bool InProcessAdminRights::hasAdminRights() const
{
    return m_hasAdminRights;
}

void InProcessAdminRights::shutdown()
{
    m_active = false;
    // Counts every call, also repeated ones; the socket name and the initialized state survive a
    // shutdown.
    ++m_shutdownCount;
}

} // namespace Ombrix
