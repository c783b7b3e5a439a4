#ifndef OMBRIX_PACKAGESOURCE_H
#define OMBRIX_PACKAGESOURCE_H

#include <QHash>
#include <QUrl>

namespace Ombrix {

// One place the update finder reads component metadata from. The priority ranks sources that offer
// the same component.
struct PackageSource
{
    PackageSource() = default;
    PackageSource(const QUrl &u, int p)
        : url(u)
        , priority(p)
    { }

    bool operator==(const PackageSource &other) const
    {
        return url == other.url && priority == other.priority;
    }
    bool operator!=(const PackageSource &other) const { return !(*this == other); }

    QUrl url;
    int priority = 0;
};

inline uint qHash(const PackageSource &source, uint seed = 0)
{
    return qHash(source.url, seed) ^ uint(source.priority);
}

} // namespace Ombrix

#endif // OMBRIX_PACKAGESOURCE_H
