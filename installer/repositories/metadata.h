#ifndef OMBRIX_METADATA_H
#define OMBRIX_METADATA_H

#include "cacheableitem.h"
#include "repository.h"
#include "updatesinfo.h"

namespace Ombrix {

// One fetched snapshot of one repository in the metadata cache: a directory holding its
// "Updates.xml", "repository.txt" and each package's unpacked meta files with a ".sha1" beside each,
// and ".verified", a stamp of the files the last full verification read.
// The key is the SHA-1 of "Updates.xml". The parsed index is handed over by the metadata job that read
// it, or read from "Updates.xml" on first use. Values read from disk are loaded on first use, so the
// first calls must not come from two threads at once. Never throws; failures log and give empty values.
class Metadata : public CacheableItem
{
public:
    Metadata() = default;
    explicit Metadata(const QString &path);

    QByteArray checksum() const override;
    void setChecksum(const QByteArray &checksum);

    bool isValid() const override;
    bool verifyMetaFiles(const ZelUpdater::UpdatesInfo &index) const;
    bool isActive() const override;
    bool obsoletes(CacheableItem *other) override;

    Repository repository() const;
    void setRepository(const Repository &repository);

    bool isAvailableFromDefaultRepository() const;
    void setAvailableFromDefaultRepository(bool available);

    QString persistentRepositoryPath();
    void setPersistentRepositoryPath(const QUrl &url);

    bool containsRepositoryUpdates() const;
    // The parsed "Updates.xml" of this set; not valid when the file cannot be read or is malformed.
    ZelUpdater::UpdatesInfo index() const;
    // The index as the caller parsed it from a file identical to this set's "Updates.xml".
    void setIndex(const ZelUpdater::UpdatesInfo &index);

    // Children of a PackageUpdate element that name meta files, in checking order.
    static const QStringList &metaElements();

private:
    // The identity, size and change times of every meta file that verification reads, as hex text;
    // empty when one is missing.
    QByteArray metaFilesState(const ZelUpdater::UpdatesInfo &index) const;
    void writeVerifiedStamp(const QByteArray &state) const;

    Repository m_repository;
    QString m_persistentRepositoryPath;
    mutable QByteArray m_checksum;
    mutable ZelUpdater::UpdatesInfo m_index;
    mutable bool m_hasIndex = false;
    bool m_fromDefaultRepository = false;
};

} // namespace Ombrix

#endif // OMBRIX_METADATA_H
