#ifndef OMBRIX_FILEIO_H
#define OMBRIX_FILEIO_H

#include "range.h"

#include <QByteArray>
#include <QString>

class QFileDevice;
class QIODevice;

namespace Ombrix {

// Binary records of the installer payload and the maintenance tool's data file. Every integer is a
// signed 64-bit little-endian value; a range is stored as start and length; a byte array as its count
// followed by its bytes; a string as its UTF-8 form written as a byte array.
//
// Every function either transfers all it was asked for or throws Ombrix::Error; it works at the
// device's current position, in the caller's thread. A read that runs past the end of the data, and
// a stored count that is negative or larger than what is left on the device, are read failures:
// nothing is allocated for such a count.

// The chunk size of the copy loops.
constexpr qint64 CopyChunkSize = 1024 * 1024;

void openForRead(QFileDevice *device);
void openForWrite(QFileDevice *device); // truncates a file
void openForAppend(QFileDevice *device);

qint64 blockingRead(QIODevice *in, char *buffer, qint64 size);
qint64 blockingWrite(QIODevice *out, const char *buffer, qint64 size);
qint64 blockingWrite(QIODevice *out, const QByteArray &data); // the bytes alone, no count
// Between two local files the kernel copies the bytes, without a trip through this process.
void blockingCopy(QIODevice *in, QIODevice *out, qint64 size);
void appendData(QIODevice *out, QIODevice *in, qint64 size);

// Throw the read failure before anything is allocated or looped over: when count is negative, when
// count records of at least recordSize bytes each cannot follow the position of a random-access device
// or do not fit into bytesLeft, and when range does not lie within bounds.
void ensureAvailable(QIODevice *in, qint64 count, qint64 recordSize = 1);
void ensureFits(QIODevice *in, qint64 count, qint64 recordSize, qint64 bytesLeft);
void ensureWithin(QIODevice *in, const Range<qint64> &range, const Range<qint64> &bounds);
// The read failure itself: "Read failed after <bytesRead> bytes: <the device's error text>".
[[noreturn]] void throwReadFailure(QIODevice *in, qint64 bytesRead);

qint64 retrieveInt64(QIODevice *in);
Range<qint64> retrieveInt64Range(QIODevice *in);
QByteArray retrieveByteArray(QIODevice *in);
QString retrieveString(QIODevice *in); // decoded up to the first NUL byte
// The stored UTF-8 bytes of a string or name as text, up to the first NUL byte.
QString utf8UpToNul(const QByteArray &data);
QByteArray retrieveData(QIODevice *in, qint64 size);

void appendInt64(QIODevice *out, qint64 value);
void appendInt64Range(QIODevice *out, const Range<qint64> &range);
void appendByteArray(QIODevice *out, const QByteArray &data);
void appendString(QIODevice *out, const QString &string);

} // namespace Ombrix

#endif // OMBRIX_FILEIO_H
