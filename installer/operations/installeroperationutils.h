#ifndef OMBRIX_INSTALLEROPERATIONUTILS_H
#define OMBRIX_INSTALLEROPERATIONUTILS_H

#include <QString>
#include <QStringList>

class QTextCodec;

namespace Ombrix {

// Small helpers shared by the installer operations that write into the user's desktop and into
// installed files. None of them throws.

// True while this process writes system-wide: it has administrator rights, or the privileged helper
// works for it.
bool installsSystemWide();

// The data directories searched for a place to write, in order: "/usr/local/share" when installing
// system-wide, each entry of XDG_DATA_HOME (empty entries dropped), then ".local/share" below the
// home directory.
QStringList dataDirectoryCandidates();

// The first "<candidate>/<subdirectory>" that exists or can be created and in which probeName can be
// opened for reading and writing (a probe file that did not exist is removed again). When none
// passes, the last one tried, created if possible.
QString chooseDataDirectory(const QString &subdirectory, const QString &probeName);

// Whether a symbolic link lies at the path itself (dangling or not).
bool isSymbolicLink(const QString &path);

// Copies a file to a new path; a symbolic link is copied as a link with the same target, not as the
// file it points to. errorText holds the reason on failure.
bool copyPath(const QString &source, const QString &destination, QString *errorText);

// Renames a path (a link itself, not what it points to), replacing what lies at the destination.
bool renamePath(const QString &source, const QString &destination, QString *errorText);

enum class AtomicWriteResult { Written, OpenFailed, WriteFailed };

// Replaces the file by a new one holding text in codec: "<path>.new" in the same directory is created
// afresh (never through a planted link), written completely with every write checked, given the
// owner and permissions of the old file and renamed over it, so that a full disk or a crash leaves
// the old file. On failure errorText holds the system's reason; the old file is unchanged and the
// ".new" file is gone.
AtomicWriteResult writeTextFileAtomically(const QString &path, const QString &text, QTextCodec *codec,
                                          QString *errorText);

// The same for an operation that rewrites a file: empty on success, else the message for the
// operation's error, translated in the operation's context.
QString rewriteTextFile(const char *context, const QString &path, const QString &text, QTextCodec *codec);

} // namespace Ombrix

#endif // OMBRIX_INSTALLEROPERATIONUTILS_H
