#ifndef OMBRIX_PAYLOADLOCATOR_H
#define OMBRIX_PAYLOADLOCATOR_H

#include <QString>

class QFile;

namespace Ombrix {
class ResourceCollectionManager;
}

// Finds where a start's payload lives: "installer.dat" beside the executable or the executable itself,
// and for a maintenance tool its separate data file. Reading errors are thrown as Ombrix::Error; a
// missing data file is returned by name, so that opening it reports the error.
namespace PayloadLocator {

// "installer.dat" in the executable's directory when it exists, else the executable.
QString binaryFile(const QString &executable);

// The maintenance tool's data file for binaryFile, or an empty text when binaryFile is not a
// maintenance tool. applicationName names the expected "<name>.dat"; when it is missing, the first
// other qualifying ".dat" file of the directory that carries the maintenance marker is taken.
QString datFile(const QString &binaryFile, const QString &applicationName);

// Throws Ombrix::Error when the process runs as the administrator and the data file is one that
// another user could have prepared: owned by a user other than the administrator, or writable by
// its group or by everybody. A maintenance run as root must not take its stored operations from it.
void checkDataFileTrusted(const QString &dataFile);

// Reads the layout, meta resources and resource collections of the payload opened as file (see
// Ombrix::BinaryContent::readBinaryContent). A payload that cannot be read throws Ombrix::Error that
// names the file as damaged, with the reading's own message as the reason.
void readContent(QFile *file, Ombrix::ResourceCollectionManager *collections, qint64 *marker, quint64 cookie);

} // namespace PayloadLocator

#endif // OMBRIX_PAYLOADLOCATOR_H
