#ifndef OMBRIX_METADATACACHE_H
#define OMBRIX_METADATACACHE_H

#include "genericdatacache.h"
#include "metadata.h"

namespace Ombrix {

// The on-disk cache of repository metadata snapshots: a GenericDataCache of type "Metadata",
// version "1.1.0". Same ownership, locking and failure rules as its base.
class MetadataCache : public GenericDataCache<Metadata>
{
public:
    MetadataCache();
    explicit MetadataCache(const QString &path);

protected:
    void prepareForObsoleteCheck(Metadata *item) const override;
};

} // namespace Ombrix

#endif // OMBRIX_METADATACACHE_H
