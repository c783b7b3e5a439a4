#include "fileio.h"

#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QtEndian>

#include <cerrno>
#include <limits>
#include <memory>

#include <unistd.h>

namespace Ombrix {

namespace {

// The largest count a QByteArray can hold, with room for its header and terminating NUL.
constexpr qint64 MaxByteArraySize = std::numeric_limits<int>::max() - 64;

// Reads size bytes into buffer; bytesBefore is what the caller already read of the same record and is
// only used in the message.
void readFully(QIODevice *in, char *buffer, qint64 size, qint64 bytesBefore)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = in->read(buffer + done, size - done);
        if (n <= 0) // an error, or the data ended early: never hand back a partly filled buffer
            throwReadFailure(in, bytesBefore + done);
        done += n;
    }
}

} // namespace

void throwReadFailure(QIODevice *in, qint64 bytesRead)
{
    throw Error(QCoreApplication::translate("Ombrix", "Read failed after %1 bytes: %2")
                    .arg(bytesRead)
                    .arg(in->errorString()));
}

void openForRead(QFileDevice *device)
{
    if (!device->open(QIODevice::ReadOnly)) {
        throw Error(QCoreApplication::translate("Ombrix", "Cannot open file \"%1\" for reading: %2")
                        .arg(QDir::toNativeSeparators(device->fileName()), device->errorString()));
    }
}

static void openForWriting(QFileDevice *device, QIODevice::OpenMode mode)
{
    if (!device->open(mode)) {
        throw Error(QCoreApplication::translate("Ombrix", "Cannot open file \"%1\" for writing: %2")
                        .arg(QDir::toNativeSeparators(device->fileName()), device->errorString()));
    }
}

void openForWrite(QFileDevice *device)
{
    openForWriting(device, QIODevice::WriteOnly);
}

void openForAppend(QFileDevice *device)
{
    openForWriting(device, QIODevice::WriteOnly | QIODevice::Append);
}

qint64 blockingRead(QIODevice *in, char *buffer, qint64 size)
{
    readFully(in, buffer, size, 0);
    return qMax<qint64>(size, 0);
}

qint64 blockingWrite(QIODevice *out, const char *buffer, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = out->write(buffer + done, size - done);
        if (n <= 0)
            throw Error(QCoreApplication::translate("Ombrix", "Write failed after %1 bytes: %2")
                            .arg(done)
                            .arg(out->errorString()));
        done += n;
    }
    return qMax<qint64>(size, 0);
}

qint64 blockingWrite(QIODevice *out, const QByteArray &data)
{
    return blockingWrite(out, data.constData(), data.size());
}

namespace {

// Copies up to size bytes from one local file to another inside the kernel, from both devices'
// positions on, which it then moves past what it copied. The bytes never pass through this process,
// which saves reading them into a buffer and writing them out again. Returns the count copied: none
// where either device is not a local file or the kernel cannot copy between them, fewer than size
// where it stopped, and the caller copies the rest itself.
qint64 copyInKernel(QIODevice *in, QIODevice *out, qint64 size)
{
    auto *source = qobject_cast<QFileDevice *>(in);
    auto *target = qobject_cast<QFileDevice *>(out);
    // A device without a descriptor of this process (a file served by the privileged helper, an
    // engine of our own) copies through its own reads and writes.
    if (!source || !target || source->isSequential() || target->isSequential() || source->handle() < 0
        || target->handle() < 0 || !target->flush()) {
        return 0;
    }
    const qint64 sourceStart = source->pos();
    const qint64 targetStart = target->pos();
    loff_t from = sourceStart;
    loff_t to = targetStart;
    qint64 copied = 0;
    while (copied < size) {
        const ssize_t n
            = ::copy_file_range(source->handle(), &from, target->handle(), &to, size_t(size - copied), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        copied += n;
    }
    if (copied > 0 && (!source->seek(sourceStart + copied) || !target->seek(targetStart + copied))) {
        throw Error(
            QCoreApplication::translate("Ombrix", "Copy failed: %1")
                .arg(target->errorString().isEmpty() ? source->errorString() : target->errorString()));
    }
    return copied;
}

} // namespace

void blockingCopy(QIODevice *in, QIODevice *out, qint64 size)
{
    if (size <= 0)
        return;
    size -= copyInKernel(in, out, size);
    if (size <= 0)
        return;
    const qint64 bufferSize = qMin(size, CopyChunkSize);
    const std::unique_ptr<char[]> buffer(new char[size_t(bufferSize)]);
    try {
        for (qint64 left = size; left > 0;) {
            const qint64 chunk = qMin(left, bufferSize);
            blockingRead(in, buffer.get(), chunk);
            blockingWrite(out, buffer.get(), chunk);
            left -= chunk;
        }
    } catch (const Error &error) {
        throw Error(QCoreApplication::translate("Ombrix", "Copy failed: %1").arg(error.messageText()));
    }
}

void appendData(QIODevice *out, QIODevice *in, qint64 size)
{
    blockingCopy(in, out, size);
}

void ensureAvailable(QIODevice *in, qint64 count, qint64 recordSize)
{
    if (count < 0)
        throwReadFailure(in, 0);
    if (!in->isSequential()) // else nothing to measure against; readers grow with what arrives
        ensureFits(in, count, recordSize, in->size() - in->pos());
}

void ensureFits(QIODevice *in, qint64 count, qint64 recordSize, qint64 bytesLeft)
{
    bytesLeft = qMax<qint64>(bytesLeft, 0);
    if (count < 0)
        throwReadFailure(in, 0);
    if (count > bytesLeft / recordSize)
        throwReadFailure(in, bytesLeft);
}

void ensureWithin(QIODevice *in, const Range<qint64> &range, const Range<qint64> &bounds)
{
    if (range.length() < 0 || range.start() < bounds.start() || range.start() > bounds.end())
        throwReadFailure(in, 0);
    if (range.end() > bounds.end())
        throwReadFailure(in, bounds.end() - range.start());
}

qint64 retrieveInt64(QIODevice *in)
{
    char bytes[sizeof(qint64)];
    blockingRead(in, bytes, sizeof(bytes));
    return qFromLittleEndian<qint64>(bytes);
}

Range<qint64> retrieveInt64Range(QIODevice *in)
{
    const qint64 start = retrieveInt64(in);
    const qint64 length = retrieveInt64(in);
    qint64 end = 0;
    if (__builtin_add_overflow(start, length, &end))
        throwReadFailure(in, 2 * sizeof(qint64)); // no file holds such a range
    return Range<qint64>::fromStartAndEnd(start, end);
}

QByteArray retrieveByteArray(QIODevice *in)
{
    return retrieveData(in, retrieveInt64(in));
}

QString retrieveString(QIODevice *in)
{
    return utf8UpToNul(retrieveByteArray(in));
}

QString utf8UpToNul(const QByteArray &data)
{
    const int nul = data.indexOf('\0');
    return QString::fromUtf8(data.constData(), nul < 0 ? data.size() : nul);
}

QByteArray retrieveData(QIODevice *in, qint64 size)
{
    ensureAvailable(in, size);
    if (size > MaxByteArraySize)
        throwReadFailure(in, 0);

    QByteArray data;
    if (!in->isSequential()) {
        data.resize(int(size));
        readFully(in, data.data(), size, 0);
        return data;
    }
    // The stored count of a stream cannot be checked in advance: grow with what actually arrives.
    while (data.size() < size) {
        const int before = data.size();
        const int chunk = int(qMin<qint64>(size - before, CopyChunkSize));
        data.resize(before + chunk);
        readFully(in, data.data() + before, chunk, before);
    }
    return data;
}

void appendInt64(QIODevice *out, qint64 value)
{
    char bytes[sizeof(qint64)];
    qToLittleEndian<qint64>(value, bytes);
    blockingWrite(out, bytes, sizeof(bytes));
}

void appendInt64Range(QIODevice *out, const Range<qint64> &range)
{
    appendInt64(out, range.start());
    appendInt64(out, range.length());
}

void appendByteArray(QIODevice *out, const QByteArray &data)
{
    appendInt64(out, data.size());
    blockingWrite(out, data);
}

void appendString(QIODevice *out, const QString &string)
{
    appendByteArray(out, string.toUtf8());
}

} // namespace Ombrix
