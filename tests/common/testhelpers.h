#ifndef OMBRIX_TESTHELPERS_H
#define OMBRIX_TESTHELPERS_H

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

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

#endif // OMBRIX_TESTHELPERS_H
