/*
 * Finds, reads and writes a payload that may follow other data in a file: meta resources,
 * operations, the other collections with their index, then a trailer of ranges and numbers that
 * ends in a cookie. Reading starts from the back: the cookie is searched from the file's end, the
 * trailer is placed from it, and its ranges lead to the operations and the index. Stored ranges
 * count from the payload's start, and binaryLayout() makes them absolute. Writer and reader each
 * spell out the layout, so a change to one needs the same change in the other.
 */
#include "binarycontent.h"

#include "errors.h"
#include "fileio.h"
#include "fileutils.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QtEndian>

#include <limits>

namespace Ombrix {

namespace {

const QByteArray MetaCollectionName("QResources");
// Bounds how much may follow the payload: the whole cookie has to lie within this many bytes of
// the file's end.
constexpr qint64 SearchWindow = 1024 * 1024;
constexpr qint64 RangeSize = 16;

// The context the texts of this file are translated in.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BinaryContent)
};

bool contains(const Range<qint64> &outer, const Range<qint64> &inner)
{
    // The length is checked too, because an inverted range can pass both bounds: start 50 and end
    // 40 both fit into 0 to 100.
    return inner.length() >= 0 && inner.start() >= outer.start() && inner.end() <= outer.end();
}

// Marked here and translated where thrown. The context has to stay the one that Texts declares, or
// the translation is not found.
const char SeekOperationsMessage[]
    = QT_TRANSLATE_NOOP("BinaryContent", "Cannot seek to %1 to read the operation data.");
const char SeekIndexMessage[]
    = QT_TRANSLATE_NOOP("BinaryContent", "Cannot seek to %1 to read the resource collection block.");

// A stored payload-relative range as an absolute one. The operations block and the index hold at
// least their two counts; a range that does not lie within the payload's data is refused as a seek
// outside of it would be.
Range<qint64> placed(const Range<qint64> &stored, const Range<qint64> &body, qint64 payloadStart,
                     const char *message)
{
    if (contains(body, stored) && stored.length() >= RangeSize)
        return stored.moved(payloadStart);
    // Needed for the message alone. If the sum overflows, the stored start is shown instead of a
    // wrapped number.
    qint64 start = 0;
    if (__builtin_add_overflow(stored.start(), payloadStart, &start))
        start = stored.start();
    throw Error(Texts::tr(message).arg(start));
}

void readOperations(QFile *file, const BinaryLayout &layout, QList<OperationBlob> *operations)
{
    const Range<qint64> range = layout.operationsRange;
    if (!file->seek(range.start()))
        throw Error(Texts::tr(SeekOperationsMessage).arg(range.start()));

    // The block is parsed from memory, so a damaged string length cannot lead the reading on into
    // the data behind the block.
    QByteArray block = retrieveData(file, range.length());
    QBuffer in(&block);
    in.open(QIODevice::ReadOnly);
    // For a block of 48 bytes the room passed below is 48 - 8 - 8 = 32 bytes, enough for two
    // operations of two empty strings each.
    const qint64 count = retrieveInt64(&in);
    // Each operation needs at least two empty strings; the repeated count closes the block.
    ensureFits(&in, count, 2 * sizeof(qint64), in.size() - in.pos() - qint64(sizeof(qint64)));
    QList<OperationBlob> blobs;
    for (qint64 i = 0; i < count; ++i) {
        const QString name = retrieveString(&in);
        const QString xmlText = retrieveString(&in);
        blobs.append(OperationBlob(name, xmlText));
    }
    retrieveInt64(&in);
    // A block that is not used up exactly was read from the wrong place or is damaged: its operations
    // cannot be trusted, least of all an empty list.
    if (!in.atEnd()) {
        throw Error(QCoreApplication::translate(
                        "BinaryContent", "Unexpected size of the operation data at %1: read %2 of %3 bytes.")
                        .arg(range.start())
                        .arg(in.pos())
                        .arg(range.length()));
    }
    // Appended after all checks, so the caller's list is unchanged when an error is thrown.
    operations->append(blobs);
}

} // namespace

qint64 BinaryContent::findMagicCookie(QFile *file, quint64 cookie)
{
    const qint64 fileSize = file->size();
    // A file of 3 MiB is searched from 2 MiB on; one of 100 bytes is searched whole, from 0.
    const qint64 window = qMin(fileSize, SearchWindow);
    const qint64 windowStart = fileSize - window;

    QByteArray copy;
    const uchar *data = window > 0 ? file->map(windowStart, window) : nullptr;
    const bool mapped = data != nullptr;
    if (!mapped && window > 0) {
        // Fallback for a file that cannot be mapped. Unlike mapping, reading moves the file
        // position, so it is put back on success and on failure.
        const qint64 oldPos = file->pos();
        try {
            if (!file->seek(windowStart))
                throwReadFailure(file, 0);
            copy = retrieveData(file, window);
        } catch (const Error &) {
            file->seek(oldPos);
            throw;
        }
        file->seek(oldPos);
        data = reinterpret_cast<const uchar *>(copy.constData());
    }

    qint64 found = -1;
    // Goes backwards byte by byte, as the cookie has no alignment, and so finds the last
    // occurrence. With fewer than 8 bytes i starts below 0 and nothing is read.
    for (qint64 i = window - qint64(sizeof(quint64)); i >= 0; --i) {
        if (qFromLittleEndian<quint64>(data + i) == cookie) {
            found = windowStart + i;
            break;
        }
    }
    if (mapped)
        file->unmap(const_cast<uchar *>(data));
    if (found < 0)
        throw Error(QCoreApplication::translate("Ombrix", "No marker found, stopped after %1.")
                        .arg(humanReadableSize(window)));
    return found;
}

BinaryLayout BinaryContent::binaryLayout(QFile *file, quint64 cookie)
{
    BinaryLayout layout;
    const qint64 cookiePos = findMagicCookie(file, cookie);
    layout.payloadEnd = cookiePos + qint64(sizeof(quint64));

    // Three numbers of 8 bytes precede the cookie: the meta resource count, the payload size and
    // the marker. With the cookie at 992 the count is at 968.
    const qint64 countPos = cookiePos - 3 * qint64(sizeof(qint64));
    if (countPos < 0 || !file->seek(countPos))
        throw Error(QCoreApplication::translate("BinaryLayout",
                                                "Cannot seek to %1 to read the embedded meta data count.")
                        .arg(countPos));
    const qint64 metaCount = retrieveInt64(file);
    layout.payloadSize = retrieveInt64(file);
    layout.marker = retrieveInt64(file);
    layout.cookie = quint64(retrieveInt64(file));

    const auto mismatch = [metaCount](qint64 read) {
        return Error(QCoreApplication::translate(
                         "BinaryLayout", "Unexpected mismatch of meta resources. Read %1, expected: %2.")
                         .arg(read)
                         .arg(metaCount));
    };
    // The upper limit keeps (metaCount + 4) * RangeSize below from overflowing.
    if (metaCount < 0 || metaCount > (std::numeric_limits<qint64>::max() / RangeSize) - 4)
        throw mismatch(0);
    // Besides the meta ranges the trailer holds the index range, the operations range and four
    // 8-byte numbers, together as long as four ranges. With two meta resources and a payload
    // ending at 1000 it takes 6 * 16 = 96 bytes and starts at 904.
    const qint64 trailer = layout.payloadEnd - (metaCount + 4) * RangeSize;
    if (trailer < 0 || !file->seek(trailer))
        throw Error(QCoreApplication::translate("BinaryLayout",
                                                "Cannot seek to %1 to read the resource collection segment.")
                        .arg(trailer));

    // Checked before the subtraction, which a damaged size could make overflow.
    if (layout.payloadSize < 0 || layout.payloadSize > layout.payloadEnd
        || layout.payloadEnd - layout.payloadSize > trailer) {
        throw Error(QCoreApplication::translate("BinaryLayout",
                                                "Unexpected payload size %1 for a payload ending at %2.")
                        .arg(layout.payloadSize)
                        .arg(layout.payloadEnd));
    }
    layout.payloadStart = layout.payloadEnd - layout.payloadSize;

    // Payload-relative, like the stored ranges, and ending where the trailer starts: with the
    // trailer at 904 and the payload at 200 it is 0 to 704.
    const Range<qint64> body = Range<qint64>::fromStartAndEnd(0, trailer - layout.payloadStart);
    // Stored first but checked last, so a bad meta or operations range is reported before a bad
    // index range.
    const Range<qint64> storedIndexRange = retrieveInt64Range(file);
    for (qint64 i = 0; i < metaCount; ++i) {
        const Range<qint64> range = retrieveInt64Range(file);
        // A range outside the payload's data does not count as read.
        if (!contains(body, range))
            throw mismatch(i);
        layout.metaResourceRanges.append(range.moved(layout.payloadStart));
    }
    layout.operationsRange
        = placed(retrieveInt64Range(file), body, layout.payloadStart, SeekOperationsMessage);
    layout.collectionIndexRange = placed(storedIndexRange, body, layout.payloadStart, SeekIndexMessage);

    if (!layout.metaResourceRanges.isEmpty()) {
        // Spans from the first to the last range, which relies on the meta resources lying in the
        // order of their ranges, as writeBinaryContent() stores them. Without any, the range keeps
        // its default.
        layout.metaResourcesRange = Range<qint64>::fromStartAndEnd(layout.metaResourceRanges.first().start(),
                                                                   layout.metaResourceRanges.last().end());
    }
    return layout;
}

void BinaryContent::readBinaryContent(QFile *file, QList<OperationBlob> *operations,
                                      ResourceCollectionManager *manager, qint64 *marker, quint64 cookie)
{
    // Done before manager is cleared, so a file without a valid trailer leaves it as it was. An
    // error after that point can leave it partly filled. Null for operations, manager or marker
    // skips that part, and operations are added to what the list already holds.
    const BinaryLayout layout = binaryLayout(file, cookie);

    if (manager) {
        manager->clear();
        ResourceCollection metaResources(MetaCollectionName);
        for (const Range<qint64> &range : layout.metaResourceRanges)
            metaResources.appendResource(QSharedPointer<Resource>::create(file->fileName(), range));
        manager->insertCollection(metaResources);
    }

    if (operations)
        readOperations(file, layout, operations);

    if (manager) {
        const qint64 indexStart = layout.collectionIndexRange.start();
        // The position is wherever the trailer or the operations were last read, hence the seek.
        if (!file->seek(indexStart))
            throw Error(Texts::tr(SeekIndexMessage).arg(indexStart));
        // Read into a manager of its own, so that names can be checked before the collections
        // reach the caller's.
        ResourceCollectionManager stored;
        stored.read(file, layout.payloadStart);
        // The trailer alone describes the meta resources; an index entry of that name would silently
        // take their place, so the payload is damaged.
        const QList<ResourceCollection> collections = stored.collections();
        for (const ResourceCollection &collection : collections) {
            if (collection.name() == MetaCollectionName) {
                throw Error(
                    QCoreApplication::translate(
                        "BinaryContent", "Damaged resource collection index at %1: the name %2 is reserved.")
                        .arg(indexStart)
                        .arg(QString::fromLatin1(MetaCollectionName)));
            }
            manager->insertCollection(collection);
        }
    }

    if (marker)
        *marker = layout.marker;
}

void BinaryContent::writeBinaryContent(QFile *file, const QList<OperationBlob> &operations,
                                       const ResourceCollectionManager &manager, qint64 marker,
                                       quint64 cookie)
{
    // The caller's file position decides where the payload begins; the ranges stored below are
    // made relative to it.
    const qint64 payloadStart = file->pos();

    QVector<Range<qint64>> metaRanges;
    const QList<QSharedPointer<Resource>> metaResources
        = manager.collectionByName(MetaCollectionName).resources();
    for (const QSharedPointer<Resource> &resource : metaResources) {
        const bool wasOpen = resource->isOpen();
        if (!wasOpen && !resource->open())
            throw Error(QCoreApplication::translate("BinaryContent", "Cannot open meta resource %1.")
                            .arg(resource->errorString()));
        // Also runs when copying throws. A resource that the caller had open stays open, though
        // its position has moved.
        const auto closer = qScopeGuard([&resource, wasOpen] {
            if (!wasOpen)
                resource->close();
        });
        // One that was already open may have been read from, and its data has to be copied from
        // the beginning.
        resource->seek(0);
        const qint64 start = file->pos();
        Resource::copyData(resource.data(), file);
        metaRanges.append(Range<qint64>::fromStartAndEnd(start, file->pos()));
    }

    const qint64 operationsStart = file->pos();
    appendInt64(file, operations.count());
    for (const OperationBlob &blob : operations) {
        appendString(file, blob.name);
        appendString(file, blob.xmlText);
    }
    appendInt64(file, operations.count());
    const Range<qint64> operationsRange = Range<qint64>::fromStartAndEnd(operationsStart, file->pos());

    // A copy, as the caller's manager must not change. The meta resources are described by the
    // trailer, and readBinaryContent() refuses an index that names them as well.
    ResourceCollectionManager collections = manager;
    collections.removeCollection(MetaCollectionName);
    const Range<qint64> indexRange = collections.write(file, -payloadStart);

    // From here on the trailer is written, in the order in which binaryLayout() reads it.
    appendInt64Range(file, indexRange.moved(-payloadStart));
    for (const Range<qint64> &range : qAsConst(metaRanges))
        appendInt64Range(file, range.moved(-payloadStart));
    appendInt64Range(file, operationsRange.moved(-payloadStart));
    appendInt64(file, metaRanges.count());
    // The size runs to the end of the cookie, so the three numbers still to come, this one
    // included, are added. With the payload at 200 and the position at 976 it is 976 - 200 + 24 =
    // 800.
    appendInt64(file, file->pos() - payloadStart + 3 * qint64(sizeof(qint64)));
    appendInt64(file, marker);
    appendInt64(file, qint64(cookie));
}

} // namespace Ombrix
