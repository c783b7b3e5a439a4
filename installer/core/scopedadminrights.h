#ifndef OMBRIX_SCOPEDADMINRIGHTS_H
#define OMBRIX_SCOPEDADMINRIGHTS_H

#include <QString>
#include <QtGlobal>

namespace Ombrix {

class PackageManagerCore;

// Administrator rights held for one scope: gained in the constructor when needed (or later through
// gain()) and dropped in the destructor, or by release(), when this object gained them. Gaining and
// dropping go through the core's gainAdminRights and dropAdminRights, so a failed elevation throws
// Ombrix::Error as those do. Does not own the core; application thread.
class ScopedAdminRights
{
public:
    explicit ScopedAdminRights(PackageManagerCore *core, bool needed = false);
    ~ScopedAdminRights();

    // Gains the rights unless this object holds them already; true when held afterwards.
    bool gain();
    // As gain(), to write path: a failure names the directory that cannot be written and why.
    bool gainToWrite(const QString &path);
    // Drops the rights now when this object gained them.
    void release();
    bool isGained() const { return m_gained; }

    // Asks for authorization before a long step and drops the rights at once, so that the road
    // does not stop half-way for a password.
    static void authorizeAhead(PackageManagerCore *core);

private:
    Q_DISABLE_COPY(ScopedAdminRights)

    PackageManagerCore *const m_core;
    bool m_gained = false;
};

} // namespace Ombrix

#endif // OMBRIX_SCOPEDADMINRIGHTS_H
