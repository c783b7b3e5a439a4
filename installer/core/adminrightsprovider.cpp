/*
 * Gives the process one replaceable provider of administrator rights, held in a single slot that
 * instance() fills on demand and setInstance() overwrites. The remote provider passes its calls on
 * to the RemoteClient singleton, or to AdminAuthorization for the rights themselves. The
 * in-process one calls no client: it records what it is told in its own fields and answers from
 * them.
 */
#include "adminrightsprovider.h"

#include "adminauthorization.h"
#include "remoteclient.h"
#include "systemcalls.h"

#include <QFile>

namespace Ombrix {

namespace {

std::unique_ptr<AdminRightsProvider> &providerSlot()
{
    static std::unique_ptr<AdminRightsProvider> provider;
    return provider;
}

} // namespace

AdminRightsProvider::~AdminRightsProvider() = default;

// Opened by descriptor, here or in the helper, so that a link planted at the name is refused by the
// kernel rather than checked first and followed later.
std::unique_ptr<QIODevice> AdminRightsProvider::openFile(const QString &fileName, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<QFile>(fileName);
    // Unbuffered is added so that QFile keeps no buffer of its own. On failure the QFile is freed
    // here and the caller gets null.
    if (!SystemCalls::openFile(file.get(), mode | QIODevice::Unbuffered))
        return nullptr;
    return file;
}

AdminRightsProvider *AdminRightsProvider::instance()
{
    std::unique_ptr<AdminRightsProvider> &provider = providerSlot();
    // An empty slot, at first use or after setInstance() was given null, gets the remote provider.
    // The slot keeps ownership, so the pointer returned is valid only until setInstance() replaces
    // the provider.
    if (!provider)
        provider = std::make_unique<RemoteAdminRights>();
    return provider.get();
}

void AdminRightsProvider::setInstance(std::unique_ptr<AdminRightsProvider> provider)
{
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
    return AdminAuthorization::hasAdminRights();
}

void RemoteAdminRights::shutdown()
{
    RemoteClient::destroy();
}

// The rights are looked up once, here, and hasAdminRights() keeps giving that answer; the remote
// provider asks anew at each call.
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
    // A request for true while m_canElevate is false leaves the provider inactive without an
    // error, so the outcome has to be read from isActive().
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
    ++m_shutdownCount;
}

} // namespace Ombrix
