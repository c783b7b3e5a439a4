#ifndef OMBRIX_UTILS_H
#define OMBRIX_UTILS_H

#include <QCryptographicHash>
#include <QHash>
#include <QString>
#include <QStringList>

#include <ostream>

class QIODevice;

namespace Ombrix {

// Waits at least ms milliseconds while the calling thread's events keep being processed.
void uiDetachedWait(int ms);

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                   qint64 *pid = nullptr);

// Hashes everything the device delivers from its current position. Returns an empty result when a
// read fails, so that a partial digest is never taken for the file's. Safe on any thread.
QByteArray calculateHash(QIODevice *device, QCryptographicHash::Algorithm algorithm);
// An empty result when the file cannot be opened or read.
QByteArray calculateHash(const QString &path, QCryptographicHash::Algorithm algorithm);

// Replaces each name between two at signs by its value; unknown names become empty.
QString replaceVariables(const QHash<QString, QString> &vars, const QString &text);
// Replaces each name between two percent signs by the environment variable of that name.
QString replaceWindowsEnvironmentVariables(const QString &text);

bool canCreateSymbolicLinks();

// The locale names to try for a translated file, most specific first.
QStringList localeCandidates(const QString &locale);

QStringList parseCommandLineArgs(int argc, char **argv);

} // namespace Ombrix

// Writes the text in the local 8-bit encoding.
std::ostream &operator<<(std::ostream &os, const QString &string);

#endif // OMBRIX_UTILS_H
