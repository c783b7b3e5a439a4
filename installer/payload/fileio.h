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
void blockingCopy(QIODevice *in, QIODevice *out, qint64 size);
void appendData(QIODevice *out, QIODevice *in, qint64 size);

// Throws the read failure when the random-access device holds fewer than size bytes after its
// position, or when size is negative.
void ensureAvailable(QIODevice *in, qint64 size);

qint64 retrieveInt64(QIODevice *in);
Range<qint64> retrieveInt64Range(QIODevice *in);
QByteArray retrieveByteArray(QIODevice *in);
QString retrieveString(QIODevice *in); // decoded up to the first NUL byte
QByteArray retrieveData(QIODevice *in, qint64 size);

void appendInt64(QIODevice *out, qint64 value);
void appendInt64Range(QIODevice *out, const Range<qint64> &range);
void appendByteArray(QIODevice *out, const QByteArray &data);
void appendString(QIODevice *out, const QString &string);

} // namespace Ombrix

#endif // OMBRIX_FILEIO_H
