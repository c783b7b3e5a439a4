#ifndef OMBRIX_VERBOSEWRITERADMINOUTPUT_H
#define OMBRIX_VERBOSEWRITERADMINOUTPUT_H

#include "loggingutils.h"

namespace Ombrix {

class PackageManagerCore;

// Writes the installation log with administrator rights, through the privileged helper's file
// access, where the plain output could not open the file. Gains rights on the core for the one write
// when the helper is not active yet and drops them again afterwards. A short-lived object on the
// caller's stack; does not own the core. Application thread. write() throws Ombrix::Error when
// rights cannot be gained (always in a headless run without them); nothing is written then.
class VerboseWriterAdminOutput : public VerboseWriterOutput
{
public:
    explicit VerboseWriterAdminOutput(PackageManagerCore *core);

    bool write(const QString &fileName, QIODevice::OpenMode openMode, const QByteArray &data) override;

private:
    PackageManagerCore *const m_core;
};

} // namespace Ombrix

#endif // OMBRIX_VERBOSEWRITERADMINOUTPUT_H
