#ifndef OMBRIX_FUZZSUPPORT_H
#define OMBRIX_FUZZSUPPORT_H

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport {

// Starts the Qt application the readers expect (a graphical one on the offscreen platform when gui
// is true, for font metrics), silences Qt's messages, and makes a scratch directory for the process.
// Call once, from LLVMFuzzerInitialize.
void initialize(int *argc, char ***argv, bool gui = false);

// The scratch directory, removed when the process ends.
QString scratchDirectory();

// Writes data to the named file in the scratch directory and returns its path; aborts on failure.
QString writeScratchFile(const QString &name, const uint8_t *data, size_t size);

// What lies below the directory, links never followed: each entry's relative path with its content
// (a file), its target (a link, as "-> target") or "/" (a directory).
QMap<QString, QByteArray> snapshot(const QString &directory);

// A fresh, empty directory of that name in the scratch directory; aborts on failure.
QString freshDirectory(const QString &name);
// Writes the file, and its directories; aborts on failure.
void writeFile(const QString &path, const QByteArray &data);

// The differential targets' one allowance: the document as the DOM parser has to be given it to read
// what Ombrix::PlainXmlScanner reads, character references beyond the basic plane written as the
// characters themselves (the DOM parser cuts such a reference to 16 bits; see plainxmlscanner.h). Only
// for documents the scanner has read, which hold no markup in which a reference is not one.
QString asTheDomReadsIt(const QString &xml);

// Ends the process with a report on stderr: the fuzzer keeps the input as a crash.
[[noreturn]] void fail(const char *what, const QString &detail);

} // namespace FuzzSupport

#endif // OMBRIX_FUZZSUPPORT_H
