#ifndef OMBRIX_RCCPROJECT_H
#define OMBRIX_RCCPROJECT_H

#include "binaryformat.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace OmbrixTools {

// Compiles the whole content of directory (no hidden entries, no symbolic links) into the binary
// resource file binaryName, in process, through a generated project that is not part of it. The
// working directory is changed for the call and restored. Throws Ombrix::Error; the file then may be partial.
QSharedPointer<Ombrix::Resource> createDefaultResourceFile(const QString &directory,
                                                           const QString &binaryName);

// The resource compiler's front end over a list of arguments; the first stands for the program name.
// 0 on success, 1 on every failure. Never throws.
int runRcc(const QStringList &args);

} // namespace OmbrixTools

#endif // OMBRIX_RCCPROJECT_H
