#ifndef OMBRIX_QTPATCH_H
#define OMBRIX_QTPATCH_H

#include <QByteArray>
#include <QHash>
#include <QString>

class QFile;
class QIODevice;

// Small tools that rewrite bytes inside existing files. Nothing throws: results and warnings in the
// category "obx.installer.installlog" report failures. The binary patch keeps the file's size.
namespace QtPatch {

// Replaces every non-overlapping occurrence of search by replacement, padded with NUL bytes to the
// length of search. The device must be open exactly read-write; search must not be empty and the
// replacement no longer than search, else false. Finding nothing is not a failure.
bool patchBinaryFile(QIODevice *device, const QByteArray &search, const QByteArray &replacement);
bool patchBinaryFile(const QString &fileName, const QByteArray &search, const QByteArray &replacement);

// Opens a closed file read-write, trying 61 times 500 ms apart while events keep being processed.
bool openFileForPatching(QFile *file);

// Key/value lines "KEY:value" of a query output; "**Unknown**" values are skipped.
QHash<QString, QByteArray> readQmakeOutput(const QByteArray &output);
// Runs the tool with "-query" (up to three tries); the raw output and diagnostics are appended to
// output. Empty on failure.
QHash<QString, QByteArray> qmakeValues(const QString &qmakePath, QByteArray *output);

// Replaces byte sequences in a text file, each pair in turn; false when it cannot be read or rewritten.
bool patchTextFile(const QString &fileName, const QHash<QByteArray, QByteArray> &replacements);

} // namespace QtPatch

#endif // OMBRIX_QTPATCH_H
