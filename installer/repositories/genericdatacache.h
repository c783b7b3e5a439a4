/*
 * Keeps a set of items in memory together with one directory per item and a JSON index, so that a
 * later run finds them again. initialize() must succeed before anything can be registered: it
 * takes the lock, then reads the index back, loading no items from it when type or version differ.
 * Registering and removing change the directories at once, but the index is written only by
 * sync(), setPath() and the destructor. The private helpers do not lock the mutex themselves.
 * After clear() or setPath() the cache is empty and invalid until initialize() runs again.
 */
#ifndef OMBRIX_GENERICDATACACHE_H
#define OMBRIX_GENERICDATACACHE_H

#include "cacheableitem.h"
#include "compareversion.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "lockfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtConcurrent/QtConcurrentFilter>

#include <memory>

namespace Ombrix {

// A persistent cache of directory-shaped items below one directory, keyed by checksum and owned by
// one process at a time through "cache.lock". The cache owns every item it holds; pointers it returns
// dangle once the item is removed or the cache invalidated. Every public operation takes the cache's
// mutex, so the cache may be used from several threads. Failures return false, null or an empty list
// and set errorString() (also logged as a warning); nothing throws. The index "manifest.json" only
// ever names items by 40 lower-case hexadecimal digits, and is written whole through a rename.
template<typename T>
class GenericDataCache
{
    Q_DECLARE_TR_FUNCTIONS(GenericDataCache)

public:
    enum RegisterMode { Copy = 0, Move = 1 };

    GenericDataCache() = default;
    GenericDataCache(const QString &path, const QString &type, const QString &version)
        : m_path(path)
        , m_type(type)
        , m_version(version)
    {
        initialize();
    }
    // An invalidated cache has no items and must not write: an empty index would replace the one
    // on disk. toDisk() has to come first, because invalidate() deletes the items it lists and
    // gives up the lock.
    virtual ~GenericDataCache()
    {
        if (!m_invalidated) {
            toDisk();
            invalidate();
        }
    }

    // Type and version are compared with the manifest in initialize() and written by toDisk(), so
    // both should be set before initialize() if the stored items are to be kept.
    void setType(const QString &type) { m_type = type; }
    void setVersion(const QString &version) { m_version = version; }
    bool isValid() const { return !m_invalidated; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }

    // Saves the index under the old path before switching, as manifestPath() follows m_path. The
    // cache is then empty and unlocked; initialize() must be called to use it at the new path.
    void setPath(const QString &path)
    {
        QMutexLocker locker(&m_mutex);
        if (!m_invalidated)
            toDisk();
        m_path = path;
        invalidate();
    }

    bool initialize()
    {
        QMutexLocker locker(&m_mutex);
        if (m_path.isEmpty()) {
            setErrorString(tr("Cannot initialize cache with empty path."));
            return false;
        }
        if (!QDir().mkpath(m_path)) {
            setErrorString(tr("Cannot create directory \"%1\" for cache.").arg(m_path));
            return false;
        }
        if (m_lock && !m_lock->unlock()) {
            setErrorString(tr("Cannot initialize cache: %1").arg(m_lock->errorString()));
            return false;
        }
        m_lock.reset(new ZelUpdater::LockFile(m_path + QLatin1String("/cache.lock")));
        if (!m_lock->lock()) {
            setErrorString(tr("Cannot initialize cache: %1").arg(m_lock->errorString()));
            return false;
        }
        if (!fromDisk())
            return false;
        m_invalidated = false;
        return true;
    }

    bool sync()
    {
        QMutexLocker locker(&m_mutex);
        if (m_invalidated) {
            setErrorString(tr("Cannot synchronize invalidated cache."));
            return false;
        }
        return toDisk();
    }

    // Deletes the index, the item directories and the item objects, and leaves the cache invalid
    // even on success. A directory that cannot be removed does not stop the others, but makes the
    // result false.
    bool clear()
    {
        QMutexLocker locker(&m_mutex);
        if (m_invalidated) {
            setErrorString(tr("Cannot clear invalidated cache."));
            return false;
        }
        // The index goes first: if the process stops halfway, no manifest names directories that
        // are already gone.
        QFile manifest(manifestPath());
        if (manifest.exists() && !manifest.remove()) {
            setErrorString(tr("Cannot remove manifest file: %1").arg(manifest.errorString()));
            invalidate();
            return false;
        }
        bool success = true;
        for (T *item : qAsConst(m_items)) {
            try {
                removeDirectory(item->path());
            } catch (const Error &error) {
                setErrorString(tr("Error while clearing cache: %1").arg(error.messageText()));
                success = false;
            }
        }
        invalidate();
        QDir().rmdir(m_path);
        return success;
    }

    T *itemByChecksum(const QByteArray &checksum) const
    {
        QMutexLocker locker(&m_mutex);
        if (m_invalidated) {
            setErrorString(tr("Cannot retrieve item from invalidated cache."));
            return nullptr;
        }
        return m_items.value(checksum);
    }

    T *itemByPath(const QString &path) const
    {
        QMutexLocker locker(&m_mutex);
        const QString wanted = QDir::fromNativeSeparators(path);
        for (T *item : m_items) {
            if (QDir::fromNativeSeparators(item->path()) == wanted)
                return item;
        }
        return nullptr;
    }

    QList<T *> items() const
    {
        QMutexLocker locker(&m_mutex);
        if (m_invalidated) {
            setErrorString(tr("Cannot retrieve items from invalidated cache."));
            return QList<T *>();
        }
        return m_items.values();
    }

    // On success the cache takes ownership of the item and has changed its path to the directory
    // inside the cache; on failure the item stays with the caller. The manifest is not rewritten
    // here, so the entry outlasts this run only after a later toDisk().
    bool registerItem(T *item, bool replace = false, RegisterMode mode = Copy)
    {
        QMutexLocker locker(&m_mutex);
        if (m_invalidated) {
            setErrorString(tr("Cannot register item to invalidated cache."));
            return false;
        }
        if (!item) {
            setErrorString(tr("Cannot register null item."));
            return false;
        }
        if (!item->isValid()) {
            setErrorString(
                tr("Cannot register invalid item with checksum %1").arg(QLatin1String(item->checksum())));
            return false;
        }
        const QByteArray checksum = item->checksum();
        if (m_items.contains(checksum)) {
            if (!replace) {
                setErrorString(tr("Cannot register item with checksum %1. An item with the same "
                                  "checksum already exists in cache.")
                                   .arg(QLatin1String(checksum)));
                return false;
            }
            // The old item leaves before the new one is copied, because both use the same
            // directory. Pointers to it dangle from here, and it does not come back if the copy
            // fails.
            remove(checksum);
        }
        const QString target = m_path + QDir::separator() + QString::fromLatin1(checksum);
        try {
            moveOrCopy(item->path(), target, mode);
        } catch (const Error &error) {
            setErrorString(
                tr("Error while copying item to path \"%1\": %2").arg(target, error.messageText()));
            return false;
        }
        // Validity is asked again now that the path has changed, and the item is not indexed
        // unless it also holds at the new place.
        item->setPath(target);
        if (!item->isValid())
            return false;
        m_items.insert(checksum, item);
        return true;
    }

    bool removeItem(const QByteArray &checksum)
    {
        QMutexLocker locker(&m_mutex);
        return remove(checksum);
    }

    QList<T *> obsoleteItems() const
    {
        QMutexLocker locker(&m_mutex);
        const QList<T *> all = m_items.values();
        // Values an item loads lazily are loaded here, in one thread, before the parallel filter.
        for (T *item : all)
            prepareForObsoleteCheck(item);
        // The mutex stays locked while the pool threads run, so isActive() and obsoletes() must
        // not call locking methods of this cache: they would wait forever. Each item is compared
        // with all of them, itself included.
        return QtConcurrent::blockingFiltered(all, [all](T *item) {
            if (item->isActive())
                return false;
            for (T *other : all) {
                if (other->obsoletes(item))
                    return true;
            }
            return false;
        });
    }

protected:
    // Lets an item type load lazily computed values before items are read from several threads.
    virtual void prepareForObsoleteCheck(T *item) const { Q_UNUSED(item) }

private:
    QString manifestPath() const { return m_path + QDir::separator() + QLatin1String("manifest.json"); }

    void setErrorString(const QString &error) const
    {
        m_error = error;
        qCWarning(lcInstallerInstallLog) << error;
    }

    // Keys become directory names below m_path, so an entry such as "../x" must not pass. \z
    // matches at the very end, where $ would also accept a trailing line break.
    static bool isCacheKey(const QString &entry)
    {
        static const QRegularExpression key(QStringLiteral("\\A[0-9a-f]{40}\\z"));
        return key.match(entry).hasMatch();
    }

    void moveOrCopy(const QString &source, const QString &target, RegisterMode mode)
    {
        // A directory can be left here without an index entry, for example when the process ended
        // before the manifest was written.
        if (QFileInfo::exists(target))
            removeDirectory(target);
        if (mode == Copy) {
            copyDirectoryContents(source, target);
        } else if (mode == Move) {
            if (!QDir().rename(source, target)) {
                qCDebug(lcDeveloperBuild)
                    << "Failed to rename directory" << source << "to" << target << ". Trying again.";
                moveDirectoryContents(source, target);
            }
        } else {
            throw Error(QStringLiteral("Unknown register mode selected!"));
        }
    }

    // The mutex is not recursive, so registerItem(), which already holds it, calls this and not
    // removeItem(). Once found, the item is deleted and out of the index even when its directory
    // cannot be removed.
    bool remove(const QByteArray &checksum)
    {
        if (m_invalidated) {
            setErrorString(tr("Cannot remove item from invalidated cache."));
            return false;
        }
        std::unique_ptr<T> item(m_items.take(checksum));
        if (!item) {
            setErrorString(tr("Cannot remove item specified by checksum %1: no such item exists.")
                               .arg(QLatin1String(checksum)));
            return false;
        }
        try {
            removeDirectory(item->path());
        } catch (const Error &error) {
            setErrorString(
                tr("Error while removing directory \"%1\": %2").arg(item->path(), error.messageText()));
            return false;
        }
        return true;
    }

    void invalidate()
    {
        qDeleteAll(m_items);
        m_items.clear();
        if (m_lock && !m_lock->unlock())
            setErrorString(tr("Error while invalidating cache: %1").arg(m_lock->errorString()));
        m_invalidated = true;
    }

    // Creates an item for each well-formed entry. False means just that the manifest could not be
    // opened; a missing one, or one of another type or version, counts as an empty start, and the
    // old directories stay on disk.
    bool fromDisk()
    {
        QFile file(manifestPath());
        if (!file.exists())
            return true;
        if (!file.open(QIODevice::ReadOnly)) {
            setErrorString(tr("Cannot open manifest file: %1").arg(file.errorString()));
            return false;
        }
        // Text that is not valid JSON gives an empty object, hence an empty type, which differs
        // from a non-empty m_type and is discarded below.
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        const QString type = object.value(QLatin1String("type")).toString();
        if (type != m_type) {
            qCDebug(lcInstallerInstallLog)
                << "Discarding existing items from cache of type:" << type << ". New type:" << m_type;
            return true;
        }
        const QString version = object.value(QLatin1String("version")).toString();
        if (ZelUpdater::compareVersion(version, m_version) != 0) {
            qCDebug(lcInstallerInstallLog) << "Discarding existing items from cache with version:" << version
                                           << ". New version:" << m_version;
            return true;
        }
        const QJsonArray entries = object.value(QLatin1String("items")).toArray();
        for (const QJsonValue &value : entries) {
            const QString entry = value.toString();
            if (!isCacheKey(entry)) {
                qCWarning(lcInstallerInstallLog) << "Dropping malformed cache manifest entry" << entry;
                continue;
            }
            auto *item = new T(m_path + QDir::separator() + entry);
            // Frees the item already held under this key, from a repeated entry or an earlier
            // initialize(); deleting null does nothing.
            delete m_items.value(entry.toLatin1());
            m_items.insert(entry.toLatin1(), item);
        }
        return true;
    }

    bool toDisk()
    {
        QJsonArray entries;
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            entries.append(QString::fromLatin1(it.key()));
        QJsonObject object;
        object.insert(QLatin1String("items"), entries);
        // An omitted type reads back as an empty string, so it still matches an empty m_type.
        if (!m_type.isEmpty())
            object.insert(QLatin1String("type"), m_type);
        object.insert(QLatin1String("version"), m_version);

        QSaveFile file(manifestPath());
        if (!file.open(QIODevice::WriteOnly)) {
            setErrorString(tr("Cannot open manifest file: %1").arg(file.errorString()));
            return false;
        }
        // The result of write() needs no check here, since commit() fails after a write error and
        // leaves the old manifest in place.
        file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
        if (!file.commit()) {
            setErrorString(tr("Cannot write contents for manifest file: %1").arg(file.errorString()));
            return false;
        }
        return true;
    }

    std::unique_ptr<ZelUpdater::LockFile> m_lock;
    mutable QMutex m_mutex;
    QHash<QByteArray, T *> m_items;
    QString m_path;
    QString m_type;
    QString m_version = QStringLiteral("1.0.0");
    mutable QString m_error;
    // True until initialize() succeeds; while it is true, m_items is empty, so itemByPath() finds
    // nothing without asking for it.
    bool m_invalidated = true;

    Q_DISABLE_COPY(GenericDataCache)
};

} // namespace Ombrix

#endif // OMBRIX_GENERICDATACACHE_H
