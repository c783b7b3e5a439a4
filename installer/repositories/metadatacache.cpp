/*
 * Gives the cache its type and version and preloads what the obsolete check compares.
 */
#include "metadatacache.h"

namespace Ombrix {

MetadataCache::MetadataCache()
{
    setType(QStringLiteral("Metadata"));
    setVersion(QStringLiteral("1.1.0"));
}

MetadataCache::MetadataCache(const QString &path)
    : GenericDataCache<Metadata>(path, QStringLiteral("Metadata"), QStringLiteral("1.1.0"))
{ }

void MetadataCache::prepareForObsoleteCheck(Metadata *item) const
{
    // Called for its side effect: the item keeps the loaded path.
    item->persistentRepositoryPath();
}

} // namespace Ombrix
