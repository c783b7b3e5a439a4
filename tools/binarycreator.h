#ifndef OMBRIX_BINARYCREATOR_H
#define OMBRIX_BINARYCREATOR_H

#include "buildrecords.h"

#include <QString>

namespace OmbrixTools {

// Builds an installer file from a configuration, local repositories and package directories: checks
// the arguments, collects the packages, writes the metadata tree (index, package metadata, the
// configuration with its files and the internal settings file "config/config-internal.ini") into a
// temporary directory, compiles it into a binary resource and assembles the installer. Returns 0 on
// success and 1 on failure, with the reason in errorMessage; only a failure of the assembly's last
// steps is logged instead (qCritical) and leaves it empty. Stops, removing its work files, when
// BuildCanceller says so. Never throws. Runs in the calling thread and changes the working directory
// for a while.
int createBinary(BinaryCreatorArgs args, QString &errorMessage);

} // namespace OmbrixTools

#endif // OMBRIX_BINARYCREATOR_H
