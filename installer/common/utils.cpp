/*
 * Holds free functions that keep no state between calls: waiting, launching a process, hashing,
 * placeholder replacement, locale fallback and argument decoding. The path overload of
 * calculateHash() opens the file and passes it to the device overload. Both replacement functions
 * hand replaceDelimitedNames() a delimiter and a lookup.
 */
#include "utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

namespace Ombrix {

namespace {

// Must fit an int, since calculateHash() casts both the buffer size and each read count.
const qint64 HashBufferSize = 1024 * 1024;

} // namespace

void uiDetachedWait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
        // Keeps the loop from spinning when no events are pending; even with ms at 0 one round
        // runs.
        QThread::msleep(10);
    } while (timer.elapsed() < ms);
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                   qint64 *pid)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingDirectory);
    return process.startDetached(pid);
}

QByteArray calculateHash(QIODevice *device, QCryptographicHash::Algorithm algorithm)
{
    // A buffer per call: hashing runs on several threads at once (archive checks, builders).
    QByteArray buffer(int(HashBufferSize), Qt::Uninitialized);
    QCryptographicHash hash(algorithm);
    forever {
        const qint64 read = device->read(buffer.data(), HashBufferSize);
        if (read < 0)
            return QByteArray();
        if (read == 0)
            break;
        hash.addData(buffer.constData(), int(read));
    }
    return hash.result();
}

QByteArray calculateHash(const QString &path, QCryptographicHash::Algorithm algorithm)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return calculateHash(&file, algorithm);
}

QString replaceVariables(const QHash<QString, QString> &vars, const QString &text)
{
    // The empty name bypasses the map, so with a=1 "x@a@@@y" gives "x1y" even if vars has an empty
    // key.
    return replaceDelimitedNames(text, QLatin1Char('@'), [&vars](const QString &name) {
        return name.isEmpty() ? QString() : vars.value(name);
    });
}

QString replaceWindowsEnvironmentVariables(const QString &text)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    return replaceDelimitedNames(text, QLatin1Char('%'),
                                 [&environment](const QString &name) { return environment.value(name); });
}

bool canCreateSymbolicLinks()
{
    return true;
}

QStringList localeCandidates(const QString &locale)
{
    // "zh-Hans-CN" gives "zh-Hans-CN", "zh-Hans", "zh"; an empty locale gives one empty candidate,
    // and a leading hyphen is never cut at.
    QStringList candidates;
    QString name = locale;
    forever {
        candidates.append(name);
        const int pos = name.lastIndexOf(QLatin1Char('-'));
        if (pos <= 0)
            break;
        name.truncate(pos);
    }
    return candidates;
}

QStringList parseCommandLineArgs(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 0, so the program name stays the first element.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace Ombrix

std::ostream &operator<<(std::ostream &os, const QString &string)
{
    // The temporary byte array lives until the full expression ends, so the pointer stays valid
    // while streaming; output stops at an embedded NUL.
    return os << string.toLocal8Bit().constData();
}
