#include "adminrightsprovider.h"

#include <unistd.h>

namespace Ombrix {

namespace {

std::unique_ptr<AdminRightsProvider> &providerSlot()
{
    static std::unique_ptr<AdminRightsProvider> provider;
    return provider;
}

} // namespace

AdminRightsProvider::~AdminRightsProvider() = default;

AdminRightsProvider *AdminRightsProvider::instance()
{
    std::unique_ptr<AdminRightsProvider> &provider = providerSlot();
    if (!provider)
        provider = std::make_unique<InProcessAdminRights>();
    return provider.get();
}

void AdminRightsProvider::setInstance(std::unique_ptr<AdminRightsProvider> provider)
{
    providerSlot() = std::move(provider);
}

InProcessAdminRights::InProcessAdminRights()
    : m_hasAdminRights(::geteuid() == 0)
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
