/*
 * Answers field lookups from copies of the source and index entry taken at construction.
 */
#include "update.h"

namespace ZelUpdater {

Update::Update(const Ombrix::PackageSource &source, const UpdateInfo &info)
    : m_source(source)
    , m_info(info)
{ }

QVariant Update::data(const QString &name, const QVariant &defaultValue) const
{
    return m_info.data.value(name, defaultValue);
}

} // namespace ZelUpdater
