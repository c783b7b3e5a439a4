#ifndef OMBRIX_BINARYFORMAT_H
#define OMBRIX_BINARYFORMAT_H

#include "range.h"

#include <QByteArray>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QSharedPointer>

#include <memory>

class QFSFileEngine;
class QFileDevice;

namespace Ombrix {

// A read-only device over a byte range (its segment) of a file; positions are relative to the
// segment's start. It opens and closes the file itself, and is shared through QSharedPointer by
// collections and file engines, which then share its open state and position. Reports through
// bool results and errorString(); copyData() throws Ombrix::Error.
class Resource : public QIODevice
{
    Q_OBJECT
    Q_DISABLE_COPY(Resource)

public:
    explicit Resource(const QString &path); // the whole file, named after it
    Resource(const QString &path, const QByteArray &name);
    Resource(const QString &path, const Range<qint64> &segment);
    ~Resource() override;

    // Opens for reading; false when already open or when the file cannot be opened.
    bool open();
    void close() override;

    qint64 size() const override;
    bool seek(qint64 pos) override;

    QByteArray name() const;
    void setName(const QByteArray &name);
    Range<qint64> segment() const;

    // Writes size() bytes, read from the resource's current position, to out at its position.
    static void copyData(Resource *resource, QIODevice *out);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    bool open(OpenMode mode) override; // opens the device alone; callers use open()

    const std::unique_ptr<QFSFileEngine> m_file;
    QByteArray m_name;
    Range<qint64> m_segment;
};

// A named, ordered list of shared resources. A plain value; copies share the resources.
class ResourceCollection
{
public:
    ResourceCollection(); // named by a fresh braced UUID
    explicit ResourceCollection(const QByteArray &name);

    QByteArray name() const;
    void setName(const QByteArray &name);

    QList<QSharedPointer<Resource>> resources() const;
    // Takes the resource out of its QObject parent, so that only shared pointers own it.
    void appendResource(const QSharedPointer<Resource> &resource);
    void appendResources(const QList<QSharedPointer<Resource>> &resources);
    // The first resource of that exact name, or null.
    QSharedPointer<Resource> resourceByName(const QByteArray &name) const;

private:
    QByteArray m_name;
    QList<QSharedPointer<Resource>> m_resources;
};

// The resource collections of a run by name, and the reading and writing of the payload's collection
// block. Collections are kept and written in name order, so that the same collections always give
// the same bytes. read() and write() throw Ombrix::Error.
class ResourceCollectionManager
{
public:
    void insertCollection(const ResourceCollection &collection); // replaces one of the same name
    void removeCollection(const QByteArray &name);
    // A copy of the stored collection, or a new empty one (with a fresh UUID name).
    ResourceCollection collectionByName(const QByteArray &name) const;
    QList<ResourceCollection> collections() const;
    int collectionCount() const;
    void clear();

    // Reads the collection index at the device's position and the collections it points to. Stored
    // ranges plus offset are positions in the device's file; the collections must lie between offset
    // and the index.
    void read(QFileDevice *device, qint64 offset);
    // Writes the collection block and its index at the device's position, storing device positions
    // plus offset. Returns the index's range in device positions.
    Range<qint64> write(QFileDevice *device, qint64 offset) const;

private:
    QMap<QByteArray, ResourceCollection> m_collections;
};

} // namespace Ombrix

#endif // OMBRIX_BINARYFORMAT_H
