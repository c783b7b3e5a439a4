#ifndef OMBRIX_BUILDUTILS_H
#define OMBRIX_BUILDUTILS_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QStringList>

class QIODevice;

// Small helpers shared by the building tools.
namespace OmbrixTools {

// Names from an index or a package directory become path parts only when they are one plain segment
// (Ombrix::isPlainPathSegment). Throws Ombrix::Error naming what and where when name is not.
void ensurePlainSegment(const QString &name, const QString &what, const QString &where);

// The same for a text that is put in front of a file name (a version): it may also be empty.
void ensurePlainPrefix(const QString &text, const QString &what, const QString &where);

// Parses XML into document after the nesting check every DOM reader of the program runs. False with
// the parser's message, line and column on failure.
bool parseXml(const QByteArray &data, QDomDocument *document, QString *errorMessage = nullptr,
              int *errorLine = nullptr, int *errorColumn = nullptr);
// Reads and parses a file; false when it cannot be read or parsed.
bool parseXmlFile(const QString &path, QDomDocument *document);

// The name of a PackageUpdate element of an index document as the index reader
// (ZelUpdater::UpdatesInfo) takes it: the text of its last Name element, a later one replacing an
// earlier. For the tools that edit an index's document; what they read of an index comes from the
// reader itself.
QString indexEntryName(const QDomElement &entry);

// The one comparison of version texts: negative, zero or positive as first is older than, equal to or
// newer than second.
int compareVersions(const QString &first, const QString &second);

// True when the process's own command line holds the exact word.
bool processArgumentsContain(const QString &word);

// The document as UTF-8 text with one space of indentation and every element's attributes in name
// order. QDomDocument writes attributes in the order of a hash seeded anew in every process, so the
// same document would give other bytes on every run.
QByteArray documentBytes(const QDomDocument &document);

// Writes data to path through a temporary file created exclusively in the same directory; the old file
// stays until the new one is complete. Throws Ombrix::Error.
void writeFileAtomically(const QString &path, const QByteArray &data);

} // namespace OmbrixTools

#endif // OMBRIX_BUILDUTILS_H
