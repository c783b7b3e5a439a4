#include "consoleproxy.h"

#include "globals.h"

#include <cstdio>
#include <cstdlib>

namespace Ombrix {

ConsoleProxy::ConsoleProxy(QObject *parent)
    : QObject(parent)
{ }

bool ConsoleProxy::readLine(QString *line)
{
    // stdio keeps one buffer per process, so the message boxes and the file questions that read
    // in turn never lose a line to each other.
    char *buffer = nullptr;
    size_t size = 0;
    const ssize_t length = ::getline(&buffer, &size, stdin);
    if (length < 0) {
        std::free(buffer);
        return false;
    }
    QByteArray bytes(buffer, int(length));
    std::free(buffer);
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    *line = QString::fromLocal8Bit(bytes);
    return true;
}

void ConsoleProxy::log(const QString &log)
{
    qCDebug(lcInstallerInstallLog).noquote() << log;
}

} // namespace Ombrix
