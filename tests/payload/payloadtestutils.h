#ifndef OMBRIX_PAYLOADTESTUTILS_H
#define OMBRIX_PAYLOADTESTUTILS_H

#include "../common/testhelpers.h"
#include "errors.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Helpers shared by the payload tests. Byte forms are built here independently of the library's
// record helpers, so that a fault there cannot hide in both the writer and the expectation.

// A signed 64-bit value as 8 little-endian bytes.
inline QByteArray le64(qint64 value)
{
    QByteArray bytes;
    for (int i = 0; i < 8; ++i)
        bytes.append(char((quint64(value) >> (8 * i)) & 0xff));
    return bytes;
}

// A stored byte array: its count, then its bytes.
inline QByteArray storedBytes(const QByteArray &data)
{
    return le64(data.size()) + data;
}

// A stored range: start and length.
inline QByteArray storedRange(qint64 start, qint64 length)
{
    return le64(start) + le64(length);
}

// Bytes that differ from position to position, so that a shifted read shows.
inline QByteArray patternBytes(int size, int seed = 0)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 31 + seed) % 251);
    return data;
}

// The message of the Ombrix::Error the call throws, or "<no error>".
inline QString errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Ombrix::Error &error) {
        return error.messageText();
    }
    return QStringLiteral("<no error>");
}

#endif // OMBRIX_PAYLOADTESTUTILS_H
