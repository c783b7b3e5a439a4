#ifndef OMBRIX_INSTALLERASSEMBLY_H
#define OMBRIX_INSTALLERASSEMBLY_H

#include "buildrecords.h"

#include <QByteArray>

class QFile;

// The text an executable carries where its creation time goes: 21 characters, in the program's
// 32-byte PLACEHOLDER constant and in the assembly's own search text. Until an installer is made from
// the executable it is this marker, which does not parse as a time; the assembly replaces every
// occurrence in its copy by the generation time "yyyy-MM-dd - HH:mm:ss".
#define OMBRIX_CREATION_TIME_MARKER "OBX-CREATION-TIME-MRK"

namespace OmbrixTools {

// The 21 characters this executable searches its copies for (the marker, or the time this executable
// itself was generated).
QByteArray creationTimeText();

// Writes the installer input.outputPath: a patched copy of input.baseExecutablePath and a payload of
// input.collections plus one collection per package, or, with args.createMaintenanceTool, the copy and
// the 48-byte maintenance-tool stub. The file is built in a temporary file created exclusively beside
// the output and renamed over it only when complete, so a failure leaves the old output as it was.
// Returns 0 on success and 1 after logging a failure; throws Ombrix::Error when the base executable
// cannot be copied, the output's directory does not exist or BuildCanceller stops the build before
// the rename.
int assemble(Input input, const BinaryCreatorArgs &args);

// Appends the 48-byte maintenance-tool stub (zeros, the uninstaller marker and the executable cookie)
// to a file open for writing. Throws Ombrix::Error when a write fails.
void createMTDatFile(QFile &file);

} // namespace OmbrixTools

#endif // OMBRIX_INSTALLERASSEMBLY_H
