#ifndef OMBRIX_METADATATASKS_H
#define OMBRIX_METADATATASKS_H

#include "abstracttask.h"

#include <QCoreApplication>
#include <QException>
#include <QHash>

namespace Ombrix {

class Metadata;
class MetadataCache;

// Failure of an UnzipArchiveTask, carried to the reader of the task's future.
class UnzipArchiveException : public QException
{
public:
    explicit UnzipArchiveException(const QString &message = QString())
        : m_message(message)
    { }
    void raise() const override { throw *this; }
    UnzipArchiveException *clone() const override { return new UnzipArchiveException(*this); }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Failure of an UpdateCacheTask, carried to the reader of the task's future.
class CacheTaskException : public QException
{
public:
    explicit CacheTaskException(const QString &message = QString())
        : m_message(message)
    { }
    void raise() const override { throw *this; }
    CacheTaskException *clone() const override { return new CacheTaskException(*this); }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Extracts one archive into a directory on a pool thread through the archive layer's secure
// extraction (no "..", no absolute paths, nothing through links). With a required directory set,
// every entry must lie below that directory of the target, else nothing is extracted. With
// storeChecksums a ".sha1" is written beside every extracted regular file (a new file renamed into
// place, never written through an existing link). Runs once; reports failures as
// UnzipArchiveException through the future; the caller owns the task.
class UnzipArchiveTask : public AbstractTask<void>
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::MetadataJob)

public:
    UnzipArchiveTask(const QString &archive, const QString &targetDirectory);

    void setRemoveArchive(bool remove) { m_removeArchive = remove; }
    void setStoreChecksums(bool store) { m_storeChecksums = store; }
    // Entries must be below this one plain directory name of the target.
    void setRequiredDirectory(const QString &directory) { m_requiredDirectory = directory; }

    QString archive() const { return m_archive; }
    QString targetDirectory() const { return m_targetDirectory; }

    void doTask(QFutureInterface<void> &future) override;

private:
    QString checkEntries(const QStringList &entries) const;
    QString storeChecksums(const QStringList &files) const;

    QString m_archive;
    QString m_targetDirectory;
    QString m_requiredDirectory;
    bool m_removeArchive = false;
    bool m_storeChecksums = false;
};

// Moves freshly fetched metadata sets into the metadata cache on a pool thread, writes each set's
// "repository.txt", removes obsolete sets and writes the manifest. Neither the cache nor the table is
// owned; registered sets leave the table. Runs once; reports failures as CacheTaskException.
class UpdateCacheTask : public AbstractTask<void>
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::MetadataJob)

public:
    UpdateCacheTask(MetadataCache *cache, QHash<QString, Metadata *> *fetched);

    void doTask(QFutureInterface<void> &future) override;

private:
    MetadataCache *m_cache;
    QHash<QString, Metadata *> *m_fetched;
};

} // namespace Ombrix

#endif // OMBRIX_METADATATASKS_H
