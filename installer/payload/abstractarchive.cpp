/*
 * Compares and streams archive entries, and keeps the failure state and compression level that the
 * archive handlers inherit. Both ways to set a failure end in setError(), so the code and its text
 * change together.
 */
#include "abstractarchive.h"

namespace Ombrix {

bool operator==(const ArchiveEntry &lhs, const ArchiveEntry &rhs)
{
    // A permissionFlags of -1 on either side matches, so equality is not transitive: 1 equals -1
    // and -1 equals 2, yet 1 differs from 2. isSymbolicLink takes no part.
    return lhs.path == rhs.path && lhs.modificationTime == rhs.modificationTime
        && lhs.isDirectory == rhs.isDirectory && lhs.compressedSize == rhs.compressedSize
        && lhs.uncompressedSize == rhs.uncompressedSize && lhs.permissions == rhs.permissions
        && (lhs.permissionFlags == rhs.permissionFlags || lhs.permissionFlags == -1
            || rhs.permissionFlags == -1);
}

bool operator!=(const ArchiveEntry &lhs, const ArchiveEntry &rhs)
{
    return !(lhs == rhs);
}

QDataStream &operator<<(QDataStream &out, const ArchiveEntry &entry)
{
    // The order and the widths here are the stream format; operator>> has to change along with
    // them.
    out << entry.path << entry.modificationTime << entry.isDirectory << qint64(entry.uncompressedSize)
        << qint32(entry.permissions) << entry.permissionFlags;
    return out;
}

QDataStream &operator>>(QDataStream &in, ArchiveEntry &entry)
{
    // Locals of the widths written, cast back below, which restores the unsigned values. The
    // fields that the stream lacks keep what entry held before.
    qint64 uncompressedSize = 0;
    qint32 permissions = 0;
    in >> entry.path >> entry.modificationTime >> entry.isDirectory >> uncompressedSize >> permissions
        >> entry.permissionFlags;
    entry.uncompressedSize = quint64(uncompressedSize);
    entry.permissions = quint32(permissions);
    return in;
}

AbstractArchive::AbstractArchive(QObject *parent)
    : QObject(parent)
{ }

AbstractArchive::~AbstractArchive() = default;

QString AbstractArchive::errorString() const
{
    return m_errorString;
}

AbstractArchive::ArchiveError AbstractArchive::error() const
{
    return m_error;
}

void AbstractArchive::setCompressionLevel(CompressionLevel level)
{
    m_compressionLevel = level;
}

AbstractArchive::CompressionLevel AbstractArchive::compressionLevel() const
{
    return m_compressionLevel;
}

void AbstractArchive::setErrorString(const QString &text)
{
    setError(text.isEmpty() ? NoError : OtherError, text);
}

void AbstractArchive::setError(ArchiveError error, const QString &text)
{
    m_error = error;
    m_errorString = text;
}

} // namespace Ombrix
