#include "scopedadminrights.h"

#include "packagemanagercore.h"
#include "writeaccess.h"

namespace Ombrix {

ScopedAdminRights::ScopedAdminRights(PackageManagerCore *core, bool needed)
    : m_core(core)
{
    if (needed)
        gain();
}

ScopedAdminRights::~ScopedAdminRights()
{
    // A destructor must not throw; a drop that fails leaves nothing this scope could still mend.
    try {
        release();
    } catch (...) { }
}

bool ScopedAdminRights::gain()
{
    if (!m_gained)
        m_gained = m_core->gainAdminRights();
    return m_gained;
}

bool ScopedAdminRights::gainToWrite(const QString &path)
{
    if (!m_gained)
        m_gained = gainAdminRightsToWrite(m_core, path);
    return m_gained;
}

void ScopedAdminRights::release()
{
    if (!m_gained)
        return;
    m_gained = false;
    m_core->dropAdminRights();
}

void ScopedAdminRights::authorizeAhead(PackageManagerCore *core)
{
    core->gainAdminRights();
    core->dropAdminRights();
}

} // namespace Ombrix
