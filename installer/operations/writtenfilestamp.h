#ifndef OMBRIX_WRITTENFILESTAMP_H
#define OMBRIX_WRITTENFILESTAMP_H

#include <QString>

namespace Ombrix {

// What tells a file this installation wrote into a place it shares with others (desktop entries,
// icons) from one written there later: the SHA-1 of its content, in hexadecimal. A copied or
// restored home keeps it, so the file is still known for what it is. Empty when no regular file lies
// at the path (a link is not followed). Stamps of older records ("<device>:<inode>:<sha1>") are read
// by their content part alone.
QString writtenFileStamp(const QString &path);

// Whether the path holds a file with the stamped content. An empty stamp (a record written before
// files were stamped) counts as held.
bool stillHoldsWrittenFile(const QString &path, const QString &stamp);

// Where the file an installation wrote at a shared place is when its undo runs. Installations that
// write the same place form a chain: the latest one's file lies at the place, and each one's backup
// "<path>.tmp.*" holds the file it moved aside, which is the one of the installation before it (or
// a file of the user's). Files of equal content are told apart by nothing, nor need they be: a
// backup that holds the content means a later installation moved this one's file aside.
struct WrittenFilePlace
{
    enum Kind {
        AtPath, // the place holds it (or nothing was stamped): the installation is the latest
        InBackup, // a later installation moved it aside into backup
        Replaced, // something else lies at the place, and no backup holds it
        Missing // neither the place nor a backup holds anything of it
    };
    Kind kind = Missing;
    QString backup;
};

// Finds the stamped file of the installation whose own backup (none: empty) is ownBackup.
WrittenFilePlace locateWrittenFile(const QString &path, const QString &stamp, const QString &ownBackup);

// Takes one installation's file out of the chain at a shared place (see WrittenFilePlace), so that
// every other installation keeps its file and nothing the installation moved aside is lost or left
// behind: at the place, what it moved aside comes back; in a later installation's backup, that backup
// takes what it moved aside instead. A file that is not its own is left where it is, and so is its
// own backup then. While the undo trash is open (a road replaces components) every file removed or
// replaced goes there first, so that a rollback of the road puts all of them back. Returns false with
// the reason in errorText when a file could not be moved; nothing is lost then either.
bool takeBackWrittenFile(const QString &path, const QString &stamp, const QString &ownBackup,
                         QString *errorText);

// Moves source onto destination, replacing what is there. While the undo trash is open the file
// replaced and the source's file are kept there, so that a rollback of the road puts both back.
bool moveKeepingForRollback(const QString &source, const QString &destination, QString *errorText);

// Removes the file at the path; while the undo trash is open it is kept there instead.
bool removeKeepingForRollback(const QString &path, QString *errorText);

} // namespace Ombrix

#endif // OMBRIX_WRITTENFILESTAMP_H
