#include "interruptionpoint.h"

#include <QFile>

#include <atomic>

#include <sys/stat.h>

namespace Ombrix {

void interruptionPoint(const char *moment)
{
    // Once per process: a run that goes on after the wait must not wait for a second writer.
    static std::atomic<bool> reached {false};
    if (qgetenv("OMBRIX_INTERRUPTION_POINT") != moment || reached.exchange(true))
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
