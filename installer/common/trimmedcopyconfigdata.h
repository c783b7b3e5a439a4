#ifndef OMBRIX_TRIMMEDCOPYCONFIGDATA_H
#define OMBRIX_TRIMMEDCOPYCONFIGDATA_H

#include <QDomDocument>
#include <QDomNodeList>
#include <QString>
#include <QStringList>

namespace Ombrix {

// Copies the configuration file source to target without the elements named in elementsToRemoveTags,
// and copies the files the configuration names (pictures, icons, style sheet, control script) beside
// the copy under flat names. Throws Ombrix::Error; what was written before a failure stays on disk.
void trimmedCopyConfigData(const QString &source, const QString &target,
                           const QStringList &elementsToRemoveTags);

// Walks nodes and their descendants; every element whose value is a file of the configuration and
// names an existing file below sourceDir (or an absolute path) gets that file copied into targetDir
// under a flat name and is pointed at the copy. A file named twice is copied once. Throws
// Ombrix::Error when a copy fails.
void copyConfigChildElements(QDomDocument &document, const QDomNodeList &nodes, const QString &sourceDir,
                             const QString &targetDir);

} // namespace Ombrix

#endif // OMBRIX_TRIMMEDCOPYCONFIGDATA_H
