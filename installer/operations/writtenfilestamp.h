#ifndef OMBRIX_WRITTENFILESTAMP_H
#define OMBRIX_WRITTENFILESTAMP_H

#include <QString>

namespace Ombrix {

// What tells a file this installation wrote into a place it shares with others (desktop entries,
// icons) from one written there later: the device and inode of the file and the SHA-1 of its content,
// as "<device>:<inode>:<sha1>". Empty when no regular file lies at the path (a link is not followed).
QString writtenFileStamp(const QString &path);

// Whether the path still holds the file that was stamped. An empty stamp (a record written before
// files were stamped) counts as held.
bool stillHoldsWrittenFile(const QString &path, const QString &stamp);

// Removes the backups "<path>.tmp.*" that hold the stamped content: a later installation saved this
// one's file aside, and it must not come back once this installation is gone. Never fails.
void removeBackupsOfWrittenFile(const QString &path, const QString &stamp);

} // namespace Ombrix

#endif // OMBRIX_WRITTENFILESTAMP_H
