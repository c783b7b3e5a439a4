#ifndef OMBRIX_TESTHELPERS_H
#define OMBRIX_TESTHELPERS_H

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// Small file and mount helpers shared by the tests.

// The whole file, or an empty array when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFixture(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Mounts a small memory file system (device name "tmpfs") on an existing directory for one test and
// unmounts it when destroyed. Tests QSKIP when isMounted() is false (not root, no mount permission).
class TmpfsMount
{
public:
    explicit TmpfsMount(const QString &directory, const QString &size = QStringLiteral("1m"))
        : m_directory(directory)
    {
        m_mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                         QStringLiteral("size=") + size, QStringLiteral("tmpfs"), directory},
                        QStringLiteral("mount"));
    }
    ~TmpfsMount()
    {
        if (m_mounted && !run({m_directory}, QStringLiteral("umount")))
            run({QStringLiteral("-l"), m_directory}, QStringLiteral("umount"));
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool isMounted() const { return m_mounted; }

private:
    static bool run(const QStringList &arguments, const QString &program)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    const QString m_directory;
    bool m_mounted = false;
};

// Run as root, an installation puts its desktop entries and icons into the machine's data directory,
// /usr/local/share. A test that runs installations as root calls this first, from the thread that
// starts them: it moves that thread into a mount namespace of its own, with a private propagation,
// in which the directory is an empty memory file system. The programs the thread starts from then
// on, and what they start, write there instead; run-with-pkexec.sh's namespace is a copy of this one,
// so the privileged helper writes there too. It all goes with the test's process: the machine keeps
// none of it and tests that run at once share none of it. An empty text when done or not needed (not
// root), else why it failed.
inline QString privateSystemDataDirectory()
{
    if (::geteuid() != 0)
        return QString();
    const auto failed = [](const char *what) {
        return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                            QString::fromLocal8Bit(std::strerror(errno)));
    };
    if (::unshare(CLONE_NEWNS) != 0)
        return failed("cannot make a mount namespace");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed("cannot make the mounts of the namespace private");
    if (::mount("tmpfs", "/usr/local/share", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
        return failed("cannot mount a memory file system over /usr/local/share");
    return QString();
}

#endif // OMBRIX_TESTHELPERS_H
