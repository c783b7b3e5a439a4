/*
 * Holds the process at a chosen moment for an outside observer: if the environment names this
 * moment and an existing FIFO, it blocks reading until the FIFO's writers close it.
 */
#include "interruptionpoint.h"

#include <QFile>

#include <sys/stat.h>

namespace Ombrix {

void interruptionPoint(const char *moment)
{
    if (qgetenv("OMBRIX_INTERRUPTION_POINT") != moment)
        return;
    const QByteArray fifo = qgetenv("OMBRIX_INTERRUPTION_FIFO");
    struct stat status;
    if (fifo.isEmpty() || ::stat(fifo.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    QFile file(QFile::decodeName(fifo));
    if (file.open(QIODevice::ReadOnly))
        file.readAll();
}

} // namespace Ombrix
