/*
 * Does the pool-thread work of a metadata fetch: unpacking an archive and moving fetched sets into
 * the cache. UnzipArchiveTask lists the archive, checks where its entries would land, extracts,
 * and then optionally writes checksums and deletes the archive; a refused entry stops the run
 * before extraction. UpdateCacheTask registers the sets, drops obsolete ones and saves the cache.
 * Both report failures through the future instead of throwing them, and neither locks the objects
 * it was given.
 */
#include "metadatatasks.h"

#include "archivefactory.h"
#include "fileutils.h"
#include "metadatacache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace Ombrix {

UnzipArchiveTask::UnzipArchiveTask(const QString &archive, const QString &targetDirectory)
    : m_archive(archive)
    , m_targetDirectory(targetDirectory)
{ }

QString UnzipArchiveTask::checkEntries(const QStringList &entries) const
{
    // Entries are checked by where they would land below the target, as extraction resolves them.
    const QString target = QDir::cleanPath(QDir(m_targetDirectory).absolutePath());
    // With target "/tmp/x" and required directory "meta" this is "/tmp/x/meta", so "other/a.xml"
    // is refused.
    const QString allowed = m_requiredDirectory.isEmpty()
        ? target
        : QDir::cleanPath(target + QLatin1Char('/') + m_requiredDirectory);
    for (const QString &entry : entries) {
        const QString path = QDir::cleanPath(target + QLatin1Char('/') + entry);
        // The raw entry is tested for an absolute path because joining hides it: "/etc/a" would
        // become "/tmp/x/etc/a" and pass. A climbing entry shows up after cleaning: "meta/../../a"
        // becomes "/tmp/a".
        if (QDir::isAbsolutePath(entry) || (path != allowed && !isInsideDirectory(path, allowed))) {
            return tr("Error while extracting archive \"%1\": %2")
                .arg(QDir::toNativeSeparators(m_archive),
                     tr("Entry \"%1\" lies outside of its directory.").arg(entry));
        }
        // Metadata files end up in compiled resources of offline installers, which cannot name them.
        if (hasControlCharacter(entry)) {
            return tr("Error while extracting archive \"%1\": %2")
                .arg(QDir::toNativeSeparators(m_archive),
                     tr("Entry \"%1\" has a control character in its name.")
                         .arg(shownControlCharacters(entry)));
        }
    }
    return QString();
}

QString UnzipArchiveTask::storeChecksums(const QStringList &files) const
{
    // The canonical form is needed for the comparison with canonicalFilePath() below. If "/tmp"
    // were a link to "/private/tmp", the plain path would not match and the files would be
    // skipped.
    const QString target = QDir(m_targetDirectory).canonicalPath();
    for (const QString &entry : files) {
        const QString path = QDir::cleanPath(target + QLatin1Char('/') + entry);
        const QFileInfo info(path);
        // Only regular files below the target: nothing is hashed or written through a link.
        if (!isInsideDirectory(path, target) || info.isSymLink() || !info.isFile()
            || info.canonicalFilePath() != path) {
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return tr("Cannot open extracted file \"%1\" for reading: %2")
                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString());
        }
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&file);
        // Whatever the archive left under the checksum's name (a link included) is replaced, and the
        // new file is created exclusively, so nothing is written through a link.
        QFile sha1(path + QLatin1String(".sha1"));
        if (pathExists(sha1.fileName()))
            QFile::remove(sha1.fileName());
        // A SHA-1 digest is 20 bytes, so 40 hex characters must be written; fewer is a failure.
        // flush() brings out write errors that buffering would hold back until the file closes.
        if (!sha1.open(QIODevice::WriteOnly | QIODevice::NewOnly) || sha1.write(hash.result().toHex()) != 40
            || !sha1.flush()) {
            return tr("Cannot open file \"%1\" for writing: %2")
                .arg(QDir::toNativeSeparators(sha1.fileName()), sha1.errorString());
        }
    }
    return QString();
}

void UnzipArchiveTask::doTask(QFutureInterface<void> &future)
{
    future.reportStarted();
    future.setExpectedResultCount(1);
    // This method looks at cancellation only here. Once past it the run goes on to its end, and
    // whoever waits for it waits for the whole extraction.
    if (future.isCanceled())
        return;

    std::unique_ptr<AbstractArchive> archive(ArchiveFactory::instance().create(m_archive));
    if (!archive) {
        future.reportException(UnzipArchiveException(
            tr("Unsupported archive \"%1\": no handler registered for file suffix \"%2\".")
                .arg(m_archive, QFileInfo(m_archive).suffix())));
        return;
    }
    if (!archive->open(QIODevice::ReadOnly)) {
        future.reportException(
            UnzipArchiveException(tr("Cannot open file \"%1\" for reading: %2")
                                      .arg(QDir::toNativeSeparators(m_archive), archive->errorString())));
        return;
    }
    QStringList entries;
    QStringList files;
    for (const ArchiveEntry &entry : archive->list()) {
        entries.append(entry.path);
        if (!entry.isDirectory && !entry.isSymbolicLink)
            files.append(entry.path);
    }
    QString error = checkEntries(entries);
    if (error.isEmpty() && !archive->extract(m_targetDirectory)) {
        error = tr("Error while extracting archive \"%1\": %2")
                    .arg(QDir::toNativeSeparators(m_archive), archive->errorString());
    }
    if (!error.isEmpty()) {
        future.reportException(UnzipArchiveException(error));
        return;
    }
    if (m_storeChecksums) {
        error = storeChecksums(files);
        if (!error.isEmpty())
            future.reportException(UnzipArchiveException(error));
    }
    // Closed before removal, since some platforms refuse to delete an open file.
    archive->close();
    if (m_removeArchive)
        QFile::remove(m_archive);
}

// The table is changed on the pool thread without a lock, so its owner must leave it alone until
// the future has ended.
UpdateCacheTask::UpdateCacheTask(MetadataCache *cache, QHash<QString, Metadata *> *fetched)
    : m_cache(cache)
    , m_fetched(fetched)
{ }

void UpdateCacheTask::doTask(QFutureInterface<void> &future)
{
    future.reportStarted();
    future.setExpectedResultCount(1);
    const QString hint = tr("Clearing the cache directory and restarting the application may solve this.");
    QStringList registered;
    for (auto it = m_fetched->cbegin(); it != m_fetched->cend(); ++it) {
        Metadata *metadata = it.value();
        // With three sets and a failure on the second, the first leaves the table because it is
        // registered, and the other two stay in it.
        if (!m_cache->registerItem(metadata, true, MetadataCache::Move)) {
            for (const QString &key : qAsConst(registered))
                m_fetched->remove(key);
            // The error text is taken before sync(), which can fail with a text of its own.
            future.reportException(CacheTaskException(m_cache->errorString() + QLatin1Char(' ') + hint));
            m_cache->sync();
            return;
        }
        metadata->setPersistentRepositoryPath(metadata->repository().url());
        registered.append(it.key());
    }
    // Removed only now, because removing entries inside the loop would disturb the iteration over
    // the table.
    for (const QString &key : qAsConst(registered))
        m_fetched->remove(key);
    for (Metadata *obsolete : m_cache->obsoleteItems())
        m_cache->removeItem(obsolete->checksum());
    if (!m_cache->sync())
        future.reportException(CacheTaskException(m_cache->errorString() + QLatin1Char(' ') + hint));
}

} // namespace Ombrix
