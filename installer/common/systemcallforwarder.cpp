/*
 * Keeps the one process-wide forwarder pointer in an atomic, so that registering it and looking it
 * up need no lock.
 */
#include "systemcallforwarder.h"

#include <atomic>

namespace Ombrix {

namespace {

std::atomic<SystemCallForwarder *> s_forwarder {nullptr};

} // namespace

SystemCallForwarder::~SystemCallForwarder() = default;

void SystemCallForwarder::setForwarder(SystemCallForwarder *forwarder)
{
    s_forwarder.store(forwarder, std::memory_order_release);
}

SystemCallForwarder *SystemCallForwarder::forwarder()
{
    return s_forwarder.load(std::memory_order_acquire);
}

SystemCallForwarder *SystemCallForwarder::activeForwarder()
{
    // Loaded once, so the null check and isActive() concern the same forwarder.
    SystemCallForwarder *registered = forwarder();
    return registered && registered->isActive() ? registered : nullptr;
}

} // namespace Ombrix
