#ifndef OMBRIX_EXAMPLEPRODUCT_H
#define OMBRIX_EXAMPLEPRODUCT_H

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

// The example product as the end-to-end tests meet it: a work directory open to everyone with a
// private home, the example's build program, and its installer and maintenance tool run as child
// processes as a user runs them (as nobody when the test runs as root, so that desktop files land in
// the private home rather than the system's directories).
class ExampleProduct
{
public:
    struct Result
    {
        int exitCode; // -1 timed out, -2 crashed, -3 not started
        QString output;
    };

    // Prepares the work directory and the home; false when either cannot be made.
    bool prepare()
    {
        if (!m_work.isValid())
            return false;
        m_home = m_work.filePath(QStringLiteral("home"));
        if (!QDir().mkpath(m_home))
            return false;
        if (::geteuid() == 0 && ::chown(QFile::encodeName(m_home).constData(), 65534, 65534) != 0)
            return false;
        return QFile::setPermissions(m_work.path(), QFileDevice::Permissions(0x7777));
    }

    QString path(const QString &name) const { return m_work.filePath(name); }
    QString home() const { return m_home; }

    // Runs the build program of the example with the arguments, as the test's own user.
    Result build(const QStringList &arguments) const
    {
        return run(QStringLiteral(OMBRIX_BUILD_EXAMPLE), arguments, QStringList(), false);
    }

    // Builds the example's offline installer, "ExampleNotesInstaller" in the work directory, from the
    // examples folder and the base binary. The build's output when it failed, or an empty text.
    QString buildInstaller(const QString &examples, const QString &baseBinary) const
    {
        const Result result
            = build({QStringLiteral("installer"), examples + QLatin1String("/product/config/config.xml"),
                     examples + QLatin1String("/product/packages"), baseBinary,
                     path(QStringLiteral("ExampleNotesInstaller"))});
        return result.exitCode == 0 ? QString() : result.output;
    }

    // Builds the repositories of versions 1.0 and 1.1 of the example, "repository-1.0" and
    // "repository-1.1" in the work directory (1.1 holds the updated application beside the unchanged
    // documentation and tools). The output of the build that failed, or an empty text.
    QString buildUpdateRepositories(const QString &examples) const
    {
        Result result = build({QStringLiteral("repository"), path(QStringLiteral("repository-1.0")),
                               examples + QLatin1String("/product/packages")});
        if (result.exitCode != 0)
            return result.output;
        const QString packages11 = path(QStringLiteral("packages-1.1"));
        if (!copyTree(examples + QLatin1String("/product/packages"), packages11)
            || !QDir(packages11 + QLatin1String("/com.example.app")).removeRecursively()
            || !copyTree(examples + QLatin1String("/update-1.1/packages/com.example.app"),
                         packages11 + QLatin1String("/com.example.app"))) {
            return QStringLiteral("Cannot prepare the packages of version 1.1.");
        }
        result = build({QStringLiteral("repository"), path(QStringLiteral("repository-1.1")), packages11});
        return result.exitCode == 0 ? QString() : result.output;
    }

    // Runs a program of the product, behind the wrapper command (for example xvfb-run) when one is
    // given, as nobody when the test runs as root.
    Result run(const QString &program, const QStringList &arguments,
               const QStringList &wrapper = QStringList(), bool asUser = true, int timeout = 300000) const
    {
        return runIn(m_home, program, arguments, wrapper, asUser, timeout);
    }

    // The environment of a run with the home directory given, as nobody when otherUser is true: the
    // XDG directories inside the home, and a runtime directory there that the run's user owns. Qt
    // ignores one the user does not own and falls back to one directory per user under /tmp, where the
    // locks of every test's runs (and of anything else run as that user) would meet. Empty when the
    // runtime directory cannot be given to nobody.
    static QProcessEnvironment environment(const QString &home, bool otherUser)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QLatin1String("/.config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QLatin1String("/.cache"));
        const QString runtime = home + QLatin1String("/.runtime");
        const QByteArray nativeRuntime = QFile::encodeName(runtime);
        QDir().mkpath(runtime);
        ::chmod(nativeRuntime.constData(), 0700);
        if (otherUser && ::chown(nativeRuntime.constData(), 65534, 65534) != 0)
            return QProcessEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        return env;
    }

    // The same with the home directory given.
    static Result runIn(const QString &home, const QString &program, const QStringList &arguments,
                        const QStringList &wrapper = QStringList(), bool asUser = true, int timeout = 300000)
    {
        QProcess process;
        const bool otherUser = asUser && ::geteuid() == 0;
        const QProcessEnvironment env = environment(home, otherUser);
        if (env.isEmpty())
            return {-3, QStringLiteral("<cannot give the runtime directory to nobody>")};
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList command = wrapper + QStringList {program} + arguments;
        if (otherUser) {
            command = QStringList {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                   QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")}
                + command;
        }
        process.start(command.takeFirst(), command);
        if (!process.waitForFinished(timeout)) {
            process.kill();
            process.waitForFinished();
            return {-1, QStringLiteral("<timeout> ") + QString::fromLocal8Bit(process.readAll())};
        }
        const QString output = QString::fromLocal8Bit(process.readAll());
        if (process.exitStatus() != QProcess::NormalExit)
            return {-2, output};
        return {process.exitCode(), output};
    }

    // Damages the first data archive of the component in the repository (one byte in its middle):
    // the fetch still passes, the download's checksum does not, unless checksumFits writes the
    // archive's checksum anew (then the download passes and the extraction fails).
    static bool corruptDataArchive(const QString &repository, const QString &component,
                                   bool checksumFits = false)
    {
        QStringList archives = QDir(repository + QLatin1Char('/') + component)
                                   .entryList({QStringLiteral("*.7z")}, QDir::Files, QDir::Name);
        archives.erase(
            std::remove_if(archives.begin(), archives.end(),
                           [](const QString &name) { return name.endsWith(QLatin1String("meta.7z")); }),
            archives.end());
        if (archives.isEmpty())
            return false;
        QFile file(repository + QLatin1Char('/') + component + QLatin1Char('/') + archives.first());
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = file.readAll();
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x5a);
        if (!file.seek(0) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        return !checksumFits || rewriteChecksum(file.fileName());
    }

    // Writes the archive's .sha1 anew from what the archive holds now, so that a damaged archive
    // still passes the download's check.
    static bool rewriteChecksum(const QString &archive)
    {
        QFile file(archive);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray sum = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        QFile checksum(archive + QLatin1String(".sha1"));
        return checksum.open(QIODevice::WriteOnly) && checksum.write(sum) == sum.size();
    }

    // Owner, permissions, size and modification time of everything below directory (of a directory
    // its owner and permissions), by the path below it.
    static QMap<QString, QString> snapshot(const QString &directory)
    {
        QMap<QString, QString> nodes;
        QDirIterator it(directory, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat status
            {
            };
            if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
                continue;
            const bool isDirectory = S_ISDIR(status.st_mode);
            nodes.insert(path.mid(directory.size()),
                         QStringLiteral("%1 %2 %3 %4")
                             .arg(status.st_uid)
                             .arg(status.st_mode, 0, 8)
                             .arg(isDirectory ? 0 : qint64(status.st_size))
                             .arg(isDirectory
                                      ? 0
                                      : qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec));
        }
        return nodes;
    }

    // The snapshot as lines "<path> <owner> <permissions> <size> <time>", which a failed comparison
    // shows.
    static QStringList snapshotLines(const QString &directory)
    {
        QStringList lines;
        const QMap<QString, QString> nodes = snapshot(directory);
        for (auto it = nodes.cbegin(); it != nodes.cend(); ++it)
            lines.append(it.key() + QLatin1Char(' ') + it.value());
        return lines;
    }

    // Copies the tree below from into to (made first).
    static bool copyTree(const QString &from, const QString &to)
    {
        if (!QDir().mkpath(to))
            return false;
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-R"), from + QLatin1String("/."), to});
        return cp.waitForFinished() && cp.exitStatus() == QProcess::NormalExit && cp.exitCode() == 0;
    }

private:
    QTemporaryDir m_work;
    QString m_home;
};

#endif // OMBRIX_EXAMPLEPRODUCT_H
