/*
 * Writes one block of the log through the AdminRightsProvider, holding rights gained for it no
 * longer than the call.
 */
#include "verbosewriteradminoutput.h"

#include "adminrightsprovider.h"
#include "packagemanagercore.h"

#include <QScopeGuard>

namespace Ombrix {

VerboseWriterAdminOutput::VerboseWriterAdminOutput(PackageManagerCore *core)
    : m_core(core)
{ }

bool VerboseWriterAdminOutput::write(const QString &fileName, QIODevice::OpenMode openMode,
                                     const QByteArray &data)
{
    AdminRightsProvider *rights = AdminRightsProvider::instance();
    // Rights that were active before belong to an outer step, so the guard leaves them held.
    const bool gainedHere = !rights->isActive() && m_core->gainAdminRights();
    const auto dropRights = qScopeGuard([this, gainedHere] {
        if (gainedHere)
            m_core->dropAdminRights();
    });

    // Declared after the guard and so destroyed before it: the file goes while the rights are
    // still held.
    const std::unique_ptr<QIODevice> file = rights->openFile(fileName, openMode);
    if (!file)
        return false;
    // Like the plain output, only a complete block counts as written.
    return file->write(data) == data.size();
}

} // namespace Ombrix
