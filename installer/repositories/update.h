#ifndef OMBRIX_UPDATE_H
#define OMBRIX_UPDATE_H

#include "packagesource.h"
#include "updatesinfo.h"

#include <QVariant>

namespace ZelUpdater {

// One package available from a package source: the entry of its index together with the source it
// was read from. A plain value; the update finder owns the ones it returns.
class Update
{
public:
    Update(const Ombrix::PackageSource &source, const UpdateInfo &info);

    Ombrix::PackageSource packageSource() const { return m_source; }
    // The field named name, or defaultValue when the entry has none.
    QVariant data(const QString &name, const QVariant &defaultValue = QVariant()) const;

private:
    Ombrix::PackageSource m_source;
    UpdateInfo m_info;
};

} // namespace ZelUpdater

#endif // OMBRIX_UPDATE_H
