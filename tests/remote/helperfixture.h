#ifndef OMBRIX_HELPERFIXTURE_H
#define OMBRIX_HELPERFIXTURE_H

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace HelperFixture {

const uid_t Nobody = 65534;
const uid_t Daemon = 1; // a second unprivileged user

inline QString python()
{
    return QStringLiteral("/usr/bin/python3");
}

// The program and arguments that run command as user (root runs it directly).
inline QStringList asUser(uid_t user, const QStringList &command)
{
    if (user == 0)
        return command;
    return QStringList {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(user),
                        QStringLiteral("--regid=%1").arg(user), QStringLiteral("--clear-groups")}
    + command;
}

inline void start(QProcess *process, const QStringList &command)
{
    process->start(command.first(), command.mid(1));
}

// A directory the given user owns and every user may enter, inside a fresh directory of the test.
inline QString userDirectory(const QTemporaryDir &base, uid_t owner, mode_t mode)
{
    ::chmod(QFile::encodeName(base.path()).constData(), 0755);
    const QString path = base.filePath(QStringLiteral("d"));
    QDir().mkpath(path);
    const QByteArray native = QFile::encodeName(path);
    if (::chown(native.constData(), owner, owner) != 0 || ::chmod(native.constData(), mode) != 0)
        return QString();
    return path;
}

// The ids of the processes whose command line holds text.
inline QList<qint64> processesWithArgument(const QString &text)
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric || pid == ::getpid())
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(text.toUtf8()))
            found.append(pid);
    }
    return found;
}

// Processes whose arguments or environment hold secret.
inline QStringList processesShowing(const QByteArray &secret)
{
    QStringList found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool numeric = false;
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        for (const char *name : {"cmdline", "environ"}) {
            QFile file(QStringLiteral("/proc/%1/%2").arg(entry, QLatin1String(name)));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
                found.append(file.fileName());
        }
    }
    return found;
}

inline uint processUser(qint64 pid)
{
    struct stat status
    {
    };
    ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &status);
    return status.st_uid;
}

} // namespace HelperFixture

#endif // OMBRIX_HELPERFIXTURE_H
