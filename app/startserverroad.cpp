#include "startserverroad.h"

#include "commandlineparser.h"
#include "globals.h"
#include "protocol.h"
#include "remoteserver.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct ServerArguments
{
    bool production = false;
    QString socketName;
    QString key;
    bool good = false;
    QString reason; // a further line on why the arguments are not good, or empty
};

void writeLine(FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// One line of at most MaxKeyLength bytes, without its line end.
QString readKeyLine()
{
    QByteArray line;
    char c = 0;
    while (line.size() <= Ombrix::Protocol::MaxKeyLength) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || c == '\n')
            break;
        line.append(c);
    }
    if (line.size() > Ombrix::Protocol::MaxKeyLength)
        return QString();
    if (line.endsWith('\r'))
        line.chop(1);
    return QString::fromUtf8(line);
}

ServerArguments parseArguments(const QString &optionValue)
{
    const QStringList parts = optionValue.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString mode = parts.value(0);
    ServerArguments arguments;
    if (mode.compare(QLatin1String(Ombrix::Protocol::ModeDebug), Qt::CaseInsensitive) == 0) {
        arguments.socketName = parts.value(1, QLatin1String(Ombrix::Protocol::DefaultSocket));
        arguments.key = parts.value(2);
        arguments.good = !arguments.key.isEmpty();
        if (!arguments.good) {
            arguments.reason = QCoreApplication::translate(
                "main",
                "A debug server has no built-in key: give one as in --start-server DEBUG,<socket>,<key>.");
        }
    } else if (mode.compare(QLatin1String(Ombrix::Protocol::ModeProduction), Qt::CaseInsensitive) == 0) {
        arguments.production = true;
        arguments.socketName = parts.value(1);
        // A key among the arguments would be readable by every local user.
        if (arguments.socketName.isEmpty() || parts.size() > 2)
            return arguments;
        arguments.key = readKeyLine();
        arguments.good = !arguments.key.isEmpty();
        if (!arguments.good)
            arguments.reason
                = QCoreApplication::translate("main", "The server's key is missing on standard input.");
    }
    return arguments;
}

// Leaves the terminal. The parent ends as soon as the detached child listens (0) or has failed to (1),
// so that whoever started the helper learns whether it serves. False when the process cannot fork;
// in the child, readyFd is where it reports that it listens.
bool detach(int *readyFd)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid > 0) {
        ::close(ready[1]);
        char state = 0;
        ssize_t got = 0;
        do {
            got = ::read(ready[0], &state, 1);
        } while (got < 0 && errno == EINTR);
        ::_exit(got == 1 && state == '1' ? 0 : 1);
    }
    ::close(ready[0]);
    *readyFd = ready[1];
    ::setsid();
    // Whoever started the helper may stop reading its output; the helper must not die of that.
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    return true;
}

void closeStandardError()
{
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
}

} // namespace

int StartServerRoad::run(int argc, char *argv[], const CommandLineParser &parser)
{
    const ServerArguments arguments = parseArguments(parser.value(QStringLiteral("start-server")));
    // Bad arguments are reported before anything detaches, so that the caller sees the outcome.
    if (!arguments.good) {
        QCoreApplication app(argc, argv);
        writeLine(stdout, parser.helpText());
        writeLine(stderr,
                  QCoreApplication::translate("main", "Wrong argument(s) for option --%1")
                      .arg(QLatin1String("start-server")));
        if (!arguments.reason.isEmpty())
            writeLine(stderr, arguments.reason);
        return 1;
    }
    int readyFd = -1;
    if (arguments.production && !detach(&readyFd)) {
        writeLine(stderr, QStringLiteral("Fatal cannot fork and detach server."));
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);

    QCoreApplication app(argc, argv);

    auto *server = new Ombrix::RemoteServer;
    QObject::connect(server, &QObject::destroyed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    server->init(arguments.socketName, arguments.key,
                 arguments.production ? Ombrix::Protocol::Mode::Production : Ombrix::Protocol::Mode::Debug);
    if (!server->start()) {
        delete server;
        return 1;
    }
    // The detached helper's reasons not to serve went out above; nobody reads later ones.
    if (arguments.production)
        closeStandardError();
    if (readyFd >= 0) {
        const char listening = '1';
        if (::write(readyFd, &listening, 1) != 1)
            qCWarning(Ombrix::lcServer) << "Cannot report that the helper listens.";
        ::close(readyFd);
    }
    return app.exec();
}
