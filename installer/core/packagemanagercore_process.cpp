// Process, file and console services of the core, and the free-space check.

#include "packagemanagercore.h"

#include "diskspacecheck.h"
#include "errors.h"
#include "globals.h"
#include "loggingutils.h"
#include "packagemanagercore_p.h"
#include "qprocesswrapper.h"
#include "settings.h"
#include "sysinfo.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextCodec>
#include <QTextStream>
#include <QtConcurrent>

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace Ombrix {

namespace {

// In milliseconds. It bounds only the start of a program; the run itself is waited for without a
// limit.
constexpr int StartTimeout = 30000;

// Brings both sides of the comparison in killProcess() to one form: "/opt\app/../tool" first
// becomes "/opt/app/../tool", then "/opt/tool".
QString cleanedPath(const QString &path)
{
    return QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

bool killInPool(const ZelUpdater::ProcessInfo &process)
{
    return ZelUpdater::killProcess(process, 30000);
}

// Runs with administrator rights through the privileged helper while it is active, else here.
QList<QVariant> runProgram(const QString &program, const QStringList &arguments, const QString *stdIn,
                           const QString &stdInCodec, const QString &stdOutCodec)
{
    // A null pointer means no input at all; a pointer to an empty string still opens the program
    // for writing.
    const bool hasStdIn = stdIn != nullptr;
    QProcessWrapper process;
    process.start(program, arguments, hasStdIn ? QIODevice::ReadWrite : QIODevice::ReadOnly);
    // An empty list stands for failure. A program that ran to its end gives two entries, its
    // standard output and its exit code, even when it printed nothing.
    if (!process.waitForStarted(StartTimeout))
        return QList<QVariant>();

    if (hasStdIn) {
        QTextCodec *codec = QTextCodec::codecForName(stdInCodec.toLatin1());
        // The program is already running here, so it is ended and waited for before the wrapper
        // goes out of scope.
        if (!codec) {
            process.kill();
            process.waitForFinished(-1);
            return QList<QVariant>();
        }
        process.write(codec->fromUnicode(*stdIn));
    }
    // A program that reads its input sees its end rather than waiting for ever.
    process.closeWriteChannel();

    process.waitForFinished(-1);

    QTextCodec *codec = QTextCodec::codecForName(stdOutCodec.toLatin1());
    // This lookup comes after the program has ended: an unknown codec name loses the output and
    // the exit code, but what the program did stays done.
    if (!codec)
        return QList<QVariant>();
    return {codec->toUnicode(process.readAllStandardOutput()), process.exitCode()};
}

} // namespace

QList<QVariant> PackageManagerCore::execute(const QString &program, const QStringList &arguments,
                                            const QString &stdIn, const QString &stdInCodec,
                                            const QString &stdOutCodec) const
{
    const QString adjustedProgram = replaceVariables(program);
    const QStringList adjustedArguments = replaceVariables(arguments);
    // Read from the caller's string, before the replacement: a null string means no input, while
    // an empty one gives the program an input that ends at once.
    const bool hasStdIn = !stdIn.isNull();
    const QString adjustedStdIn = replaceVariables(stdIn);

    try {
        return runProgram(adjustedProgram, adjustedArguments, hasStdIn ? &adjustedStdIn : nullptr, stdInCodec,
                          stdOutCodec);
    } catch (const Error &error) {
        // The privileged helper went away: the program's result is unknown.
        qCWarning(lcInstallerInstallLog).noquote() << error.messageText();
        return QList<QVariant>();
    }
}

// Returns true when no running process has that path. Otherwise the first match alone decides the
// result, and later ones are not looked at.
bool PackageManagerCore::killProcess(const QString &absoluteFilePath) const
{
    const QString path = cleanedPath(replaceVariables(absoluteFilePath));
    const QList<ZelUpdater::ProcessInfo> processes = ZelUpdater::runningProcesses();
    for (const ZelUpdater::ProcessInfo &process : processes) {
        if (cleanedPath(process.name) != path)
            continue;
        qCDebug(lcInstallerInstallLog).noquote()
            << QStringLiteral("try to kill process %1 (%2)").arg(path).arg(process.id);
        // The kill runs on a pool thread while a local event loop keeps this thread's events
        // going, so other code of the core can run before this call returns.
        QFutureWatcher<bool> watcher;
        QEventLoop loop;
        connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        const QFuture<bool> future = QtConcurrent::run(&killInPool, process);
        watcher.setFuture(future);
        // If the kill ends between this check and exec(), the watcher's notice still waits in this
        // thread's event queue and quits the loop once it runs.
        if (!future.isFinished())
            loop.exec();
        qCDebug(lcInstallerInstallLog).noquote() << path << "killed!";
        return future.result();
    }
    return true;
}

// Gives a null string when the file cannot be opened or the codec is unknown. Text mode turns
// "\r\n" into "\n", and a UTF-16 or UTF-32 byte order mark takes precedence over the codec named.
QString PackageManagerCore::readFile(const QString &filePath, const QString &codecName) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextCodec *codec = QTextCodec::codecForName(codecName.toLatin1());
    if (!codec)
        return QString();
    QTextStream stream(&file);
    stream.setCodec(codec);
    return stream.readAll();
}

// A null result means there was no answer: not a command line instance, a canceled run or the end
// of input. An empty but non-null result means the user just pressed Enter.
QString PackageManagerCore::readConsoleLine(const QString &title, qint64 maxlen) const
{
    if (!isCommandLineInstance())
        return QString();
    if (LoggingHandler::instance().outputRedirected()) {
        throw Error(tr("User input is required but the output device is not associated with a "
                       "terminal."));
    }
    if (!title.isEmpty())
        qDebug().noquote() << title;

    // Read byte by byte, unbuffered: what follows the line stays for the next question, and the
    // wait for input runs the events, so that a signal can cancel the question.
    QByteArray line;
    forever {
        if (isRunCanceled() || !waitForConsoleInput())
            return QString();
        char byte = 0;
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count <= 0) {
            // Text before the end of input still counts as a line: "yes" without a newline is
            // returned as "yes".
            if (line.isEmpty())
                return QString(); // end of input: nothing more will come
            break;
        }
        if (byte == '\n')
            break;
        line.append(byte);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    // Decoded only once the line is complete, since one character may span several of the bytes
    // read.
    QString text = QString::fromLocal8Bit(line);
    // The limit counts UTF-16 units after decoding, and zero or less means none. With maxlen 3,
    // "hello" gives "hel"; the rest is dropped, not kept for the next question.
    if (maxlen > 0 && text.size() > maxlen)
        text.truncate(int(maxlen));
    // With no bytes appended the array is null and decodes to a null string, which callers would
    // take for no answer.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// True means that a read will not block, which includes the end of input; false means that the run
// was canceled.
bool PackageManagerCore::waitForConsoleInput() const
{
    pollfd input {STDIN_FILENO, POLLIN, 0};
    // A zero timeout makes this a mere look. Hang-ups and errors also count as ready, so that the
    // read that follows reports them.
    if (::poll(&input, 1, 0) != 0)
        return true;
    QEventLoop loop;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    // Without this connection a cancel would go unnoticed until the user typed something.
    connect(this, &PackageManagerCore::installationInterrupted, &loop, &QEventLoop::quit);
    loop.exec();
    return !isRunCanceled();
}

bool PackageManagerCore::isFileExtensionRegistered(const QString &extension) const
{
    // There is no registry of file types here; looking one up would read a file of that name in the
    // working directory, which says nothing about the system.
    Q_UNUSED(extension)
    return false;
}

bool PackageManagerCore::checkAvailableSpace(QString &message) const
{
    Q_D(const PackageManagerCore);
    DiskSpaceRequest request;
    request.required = requiredDiskSpace();
    request.temporary = requiredTemporaryDiskSpace();
    const bool localRepository = createLocalRepositoryFromBinary() && isInstaller();
    // The installer binary's own size serves as the estimate for the local repository; in other
    // cases the request keeps its default.
    if (localRepository || isOfflineGenerator())
        request.localRepositorySize = quint64(QFileInfo(installerBinaryPath()).size());
    request.maintenanceToolSize = d->maintenanceToolSpace();
    request.checkEnabled = d->m_checkAvailableSpace;
    // With the check switched off, the volumes are not queried and keep their defaults in the
    // request.
    if (request.checkEnabled) {
        request.cacheVolume = ZelUpdater::VolumeInfo::fromPath(settings().localCachePath());
        request.targetVolume = ZelUpdater::VolumeInfo::fromPath(value(QStringLiteral("TargetDir")));
    }
    return checkDiskSpace(request, &message);
}

} // namespace Ombrix
