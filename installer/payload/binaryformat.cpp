/*
 * Lets a byte range of a file be read as a QIODevice, and stores named groups of such ranges in a
 * block that is found again through its index. A Resource turns device positions into file
 * positions at each read, using a file engine of its own. The manager's write() puts each
 * collection's entry table before the data it describes and the index after all collections. Its
 * read() starts at that index and creates resources that hold only a path and a range, so their
 * data is not loaded until someone opens and reads them.
 */
#include "binaryformat.h"

#include "errors.h"
#include "fileio.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUuid>

#include <functional>
#include <private/qfsfileengine_p.h>

namespace Ombrix {

namespace {

// Name count (8 bytes) and range (16 bytes) of one entry of a collection or of the index.
constexpr qint64 MinEntrySize = 24;

} // namespace

Resource::Resource(const QString &path)
    : Resource(path, QFileInfo(path).fileName().toUtf8())
{ }

// The size is taken once, here, so bytes added to the file later stay outside the segment. m_file
// must stay declared before m_segment, whose initializer uses it.
Resource::Resource(const QString &path, const QByteArray &name)
    : m_file(new QFSFileEngine(path))
    , m_name(name)
    , m_segment(Range<qint64>::fromStartAndLength(0, qMax<qint64>(m_file->size(), 0)))
{ }

Resource::Resource(const QString &path, const Range<qint64> &segment)
    : m_file(new QFSFileEngine(path))
    , m_name(QFileInfo(path).fileName().toUtf8())
    , m_segment(segment)
{ }

Resource::~Resource()
{
    if (isOpen())
        close();
}

bool Resource::open()
{
    if (isOpen())
        return false;
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        setErrorString(m_file->errorString());
        return false;
    }
    // The file is open by now, so a failure here has to close it again; otherwise isOpen() would
    // be false while the engine still held the file.
    if (!open(QIODevice::ReadOnly)) {
        m_file->close();
        setErrorString(tr("Cannot open resource %1 for reading.").arg(utf8UpToNul(m_name)));
        return false;
    }
    return true;
}

bool Resource::open(OpenMode mode)
{
    // Unbuffered: readData() then always starts at pos(), and the file engine needs no second buffer.
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void Resource::close()
{
    m_file->close();
    QIODevice::close();
}

qint64 Resource::size() const
{
    return m_segment.length();
}

bool Resource::seek(qint64 pos)
{
    return QIODevice::seek(pos);
}

QByteArray Resource::name() const
{
    return m_name;
}

void Resource::setName(const QByteArray &name)
{
    m_name = name;
}

Range<qint64> Resource::segment() const
{
    return m_segment;
}

qint64 Resource::readData(char *data, qint64 maxSize)
{
    // Stops at the segment's end, not the file's: with length 100 and pos() 90, a request for 64
    // bytes reads 10. At or past the end nothing is left and the result is 0.
    const qint64 n = qMin(maxSize, m_segment.length() - pos());
    if (n <= 0)
        return 0;
    // Every read positions the engine itself, so nothing else needs to track where it stands.
    if (!m_file->seek(m_segment.start() + pos())) {
        setErrorString(m_file->errorString());
        return -1;
    }
    const qint64 read = m_file->read(data, n);
    if (read < 0)
        setErrorString(m_file->errorString());
    return read;
}

qint64 Resource::writeData(const char *data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

// The resource has to be open and at its start: from a later position the data runs out before
// size() bytes are read, and the copy ends in an Error.
void Resource::copyData(Resource *resource, QIODevice *out)
{
    const qint64 size = resource->size();
    if (size <= 0)
        return;
    const qint64 bufferSize = qMin(size, CopyChunkSize);
    const std::unique_ptr<char[]> buffer(new char[size_t(bufferSize)]);
    // Moves one chunk with step (a read or a write that may move less at a time); %1 of the
    // message counts the bytes copied before this chunk.
    const auto transfer = [&](qint64 chunk, qint64 copied, QIODevice *device, const char *message,
                              const std::function<qint64(char *, qint64)> &step) {
        // A short read or write is repeated for the rest of the chunk. 0 counts as failure too,
        // since without progress the loop would never end.
        for (qint64 done = 0; done < chunk;) {
            const qint64 n = step(buffer.get() + done, chunk - done);
            if (n <= 0)
                throw Error(tr(message).arg(copied).arg(device->errorString()));
            done += n;
        }
    };
    // With 2500 bytes and a 1000-byte buffer the chunks would be 1000, 1000 and 500, and a failure
    // in the last would report 2000 bytes.
    for (qint64 copied = 0; copied < size;) {
        const qint64 chunk = qMin(size - copied, bufferSize);
        transfer(chunk, copied, resource, QT_TR_NOOP("Read failed after %1 bytes: %2"),
                 [resource](char *data, qint64 max) { return resource->read(data, max); });
        transfer(chunk, copied, out, QT_TR_NOOP("Write failed after %1 bytes: %2"),
                 [out](char *data, qint64 max) { return out->write(data, max); });
        copied += chunk;
    }
}

ResourceCollection::ResourceCollection()
    : m_name(QUuid::createUuid().toByteArray())
{ }

ResourceCollection::ResourceCollection(const QByteArray &name)
    : m_name(name)
{ }

QByteArray ResourceCollection::name() const
{
    return m_name;
}

void ResourceCollection::setName(const QByteArray &name)
{
    m_name = name;
}

QList<QSharedPointer<Resource>> ResourceCollection::resources() const
{
    return m_resources;
}

void ResourceCollection::appendResource(const QSharedPointer<Resource> &resource)
{
    resource->setParent(nullptr);
    m_resources.append(resource);
}

void ResourceCollection::appendResources(const QList<QSharedPointer<Resource>> &resources)
{
    for (const QSharedPointer<Resource> &resource : resources)
        appendResource(resource);
}

QSharedPointer<Resource> ResourceCollection::resourceByName(const QByteArray &name) const
{
    for (const QSharedPointer<Resource> &resource : m_resources) {
        if (resource->name() == name)
            return resource;
    }
    return QSharedPointer<Resource>();
}

void ResourceCollectionManager::insertCollection(const ResourceCollection &collection)
{
    // The key is the name at this moment. Inserting a renamed copy adds a second entry; the old
    // one stays until removeCollection().
    m_collections.insert(collection.name(), collection);
}

void ResourceCollectionManager::removeCollection(const QByteArray &name)
{
    m_collections.remove(name);
}

ResourceCollection ResourceCollectionManager::collectionByName(const QByteArray &name) const
{
    return m_collections.value(name);
}

QList<ResourceCollection> ResourceCollectionManager::collections() const
{
    return m_collections.values();
}

int ResourceCollectionManager::collectionCount() const
{
    return m_collections.count();
}

void ResourceCollectionManager::clear()
{
    m_collections.clear();
}

void ResourceCollectionManager::read(QFileDevice *device, qint64 offset)
{
    // Every collection lies between the payload start and the index; its resources lie inside it.
    const Range<qint64> block = Range<qint64>::fromStartAndEnd(0, device->pos() - offset);

    const qint64 count = retrieveInt64(device);
    // An entry takes at least MinEntrySize bytes, so a count that the remaining bytes cannot hold
    // fails before the loop starts.
    ensureAvailable(device, count, MinEntrySize);
    for (qint64 i = 0; i < count; ++i) {
        ResourceCollection collection(retrieveByteArray(device));
        const Range<qint64> part = retrieveInt64Range(device);
        ensureWithin(device, part, block);
        // Index entries follow one another, but each sends the device off to its collection; this
        // is where the next entry begins.
        const qint64 indexPos = device->pos();

        device->seek(part.start() + offset);
        const qint64 resourceCount = retrieveInt64(device);
        ensureFits(device, resourceCount, MinEntrySize, part.end() + offset - device->pos());
        for (qint64 j = 0; j < resourceCount; ++j) {
            const QByteArray name = retrieveByteArray(device);
            const Range<qint64> segment = retrieveInt64Range(device);
            ensureWithin(device, segment, part);
            // The resource gets the path and an absolute range, so it does not depend on device
            // later. Its constructor names it after the file, hence the setName() that follows.
            QSharedPointer<Resource> resource(new Resource(device->fileName(), segment.moved(offset)));
            resource->setName(name);
            collection.appendResource(resource);
        }
        device->seek(indexPos);
        insertCollection(collection);
    }
}

// Resources must be closed on entry, as open() refuses one that is already open. An Error leaves
// the bytes written so far in the device.
Range<qint64> ResourceCollectionManager::write(QFileDevice *device, qint64 offset) const
{
    struct IndexEntry
    {
        QByteArray name;
        Range<qint64> part;
    };
    QList<IndexEntry> index;

    appendInt64(device, m_collections.count());
    for (const ResourceCollection &collection : m_collections) {
        const QList<QSharedPointer<Resource>> resources = collection.resources();
        const qint64 partStart = device->pos();
        appendInt64(device, resources.count());

        // Data begins after the whole entry table, so the table's size is summed first. With the
        // collection at device position 100, offset -100 and resources "a" of 10 bytes and "bc" of
        // 20, this starts at 8 and grows by 25 and 26 to 59; the stored ranges then start at 59
        // and 69.
        qint64 dataPos = device->pos() + offset;
        for (const QSharedPointer<Resource> &resource : resources)
            dataPos += resource->name().size() + MinEntrySize;
        for (const QSharedPointer<Resource> &resource : resources) {
            appendByteArray(device, resource->name());
            appendInt64Range(device, Range<qint64>::fromStartAndLength(dataPos, resource->size()));
            dataPos += resource->size();
        }
        // Must follow the order of the table above, because the ranges were computed from it.
        // copyData() writes exactly size() bytes or throws, which keeps them true.
        for (const QSharedPointer<Resource> &resource : resources) {
            if (!resource->open()) {
                throw Error(
                    QCoreApplication::translate("ResourceCollectionManager", "Cannot open resource %1: %2")
                        .arg(utf8UpToNul(resource->name()), resource->errorString()));
            }
            const auto closer = qScopeGuard([&resource] { resource->close(); });
            Resource::copyData(resource.data(), device);
        }
        index.append(
            {collection.name(), Range<qint64>::fromStartAndEnd(partStart, device->pos()).moved(offset)});
    }

    const qint64 indexStart = device->pos();
    appendInt64(device, index.count());
    for (const IndexEntry &entry : qAsConst(index)) {
        appendByteArray(device, entry.name);
        appendInt64Range(device, entry.part);
    }
    // The count is repeated after the entries and belongs to the returned range; read() uses the
    // leading one and stops before this.
    appendInt64(device, index.count());
    return Range<qint64>::fromStartAndEnd(indexStart, device->pos());
}

} // namespace Ombrix
