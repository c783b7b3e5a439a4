/*
 * Keeps one process-wide pointer to the registered writer and forwards each request to it; a later
 * registration replaces the earlier one, and registering null makes writeInstaller() fail with a
 * message again.
 */
#include "offlineinstallerwriter.h"

#include <QCoreApplication>

namespace Ombrix {

namespace {
OfflineInstallerWriter *s_writer = nullptr;
}

void OfflineInstallerWriter::registerWriter(OfflineInstallerWriter *writer)
{
    s_writer = writer;
}

bool OfflineInstallerWriter::writeInstaller(const OfflineInstallerRequest &request, QString *errorText)
{
    if (!s_writer) {
        *errorText = QCoreApplication::translate("Ombrix::OfflineInstallerWriter",
                                                 "This program cannot write installers.");
        return false;
    }
    return s_writer->write(request, errorText);
}

} // namespace Ombrix
