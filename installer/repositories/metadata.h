#ifndef OMBRIX_METADATA_H
#define OMBRIX_METADATA_H

#include "cacheableitem.h"
#include "repository.h"

#include <QDomDocument>
#include <QFile>

namespace Ombrix {

// One fetched snapshot of one repository in the metadata cache: a directory holding its
// "Updates.xml", "repository.txt" and each package's unpacked meta files with a ".sha1" beside each.
// The key is the SHA-1 of "Updates.xml". Values read from disk are loaded on first use, so the first
// calls must not come from two threads at once. Never throws; failures log and give empty values.
class Metadata : public CacheableItem
{
public:
    Metadata() = default;
    explicit Metadata(const QString &path);

    QByteArray checksum() const override;
    void setChecksum(const QByteArray &checksum);

    bool isValid() const override;
    bool verifyMetaFiles(QFile &updateFile) const;
    bool isActive() const override;
    bool obsoletes(CacheableItem *other) override;

    Repository repository() const;
    void setRepository(const Repository &repository);

    bool isAvailableFromDefaultRepository() const;
    void setAvailableFromDefaultRepository(bool available);

    QString persistentRepositoryPath();
    void setPersistentRepositoryPath(const QUrl &url);

    bool containsRepositoryUpdates() const;
    QDomDocument updatesDocument() const;

    // Children of a PackageUpdate element that name meta files, in checking order.
    static const QStringList &metaElements();

private:
    Repository m_repository;
    QString m_persistentRepositoryPath;
    mutable QByteArray m_checksum;
    bool m_fromDefaultRepository = false;
};

} // namespace Ombrix

#endif // OMBRIX_METADATA_H
