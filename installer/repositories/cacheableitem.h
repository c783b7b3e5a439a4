#ifndef OMBRIX_CACHEABLEITEM_H
#define OMBRIX_CACHEABLEITEM_H

#include <QByteArray>
#include <QString>

namespace Ombrix {

// The base of items kept in a GenericDataCache: one directory on disk, keyed by a checksum the item
// computes itself. The item decides when its content is complete (isValid), whether a configured
// source uses it in this run (isActive) and which other items it makes outdated. Not thread-safe;
// never throws.
class CacheableItem
{
public:
    CacheableItem() = default;
    explicit CacheableItem(const QString &path)
        : m_path(path)
    { }
    virtual ~CacheableItem() = default;

    virtual QString path() const { return m_path; }
    virtual void setPath(const QString &path) { m_path = path; }

    virtual QByteArray checksum() const = 0;
    virtual bool isValid() const = 0;
    virtual bool isActive() const = 0;
    virtual bool obsoletes(CacheableItem *other) = 0;

private:
    QString m_path;
};

} // namespace Ombrix

#endif // OMBRIX_CACHEABLEITEM_H
