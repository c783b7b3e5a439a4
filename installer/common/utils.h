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

// One left-to-right pass over text or bytes: delimiters pair in order, and every name between a pair,
// the empty one too, is replaced by what lookup gives for it; a delimiter without a partner stays.
// Text without a pair is given back as it is, shared. The one scanner of "@name@" placeholders.
template<typename Text, typename Delimiter, typename Lookup>
Text replaceDelimitedNames(const Text &text, Delimiter delimiter, Lookup lookup)
{
    Text result;
    int pos = 0;
    forever {
        const int first = text.indexOf(delimiter, pos);
        if (first == -1)
            break;
        const int second = text.indexOf(delimiter, first + 1);
        if (second == -1)
            break;
        result.append(text.constData() + pos, first - pos);
        result += lookup(text.mid(first + 1, second - first - 1));
        pos = second + 1;
    }
    if (pos == 0)
        return text;
    result.append(text.constData() + pos, text.size() - pos);
    return result;
}

// Replaces each name between two at signs by its value; unknown names and the empty name become
// empty.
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
