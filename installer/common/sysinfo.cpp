#include "sysinfo.h"

#include "fileutils.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <sched.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

namespace ZelUpdater {

namespace {

const char MountTable[] = "/etc/mtab";
const int KillPollInterval = 10;
const int MinimumWaitAfterKill = 1000;

// True when path is mountPath or lies below it. A plain text prefix would put "/mnt/data2/x" on the
// volume mounted at "/mnt/data".
bool isOnMount(const QString &path, const QString &mountPath)
{
    return path == mountPath || Ombrix::isInsideDirectory(path, mountPath);
}

// The mount table escapes blanks, tabs, newlines and backslashes in its fields as a backslash and
// three octal digits ("my\040disk").
QString decodeMountField(const QByteArray &field)
{
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray decoded;
    decoded.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        if (c == '\\' && i + 3 < field.size() && isOctal(field.at(i + 1)) && isOctal(field.at(i + 2))
            && isOctal(field.at(i + 3))) {
            const int value
                = (field.at(i + 1) - '0') * 64 + (field.at(i + 2) - '0') * 8 + (field.at(i + 3) - '0');
            if (value <= 0xff) {
                decoded.append(char(value));
                i += 3;
                continue;
            }
        }
        decoded.append(c);
    }
    return QFile::decodeName(decoded);
}

// Lists file systems on devices and memory file systems holding temporary files; virtual and network
// file systems have no absolute device path.
bool isListedMount(const QString &device, const QString &mountPath)
{
    if (device.startsWith(QLatin1Char('/')))
        return true;
    return device == QLatin1String("tmpfs") && isOnMount(mountPath, QDir::tempPath());
}

QString procPath(pid_t pid, const char *entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

// A zombie has ended already; only its exit status waits to be collected by its parent.
bool isGone(pid_t pid)
{
    if (::kill(pid, 0) != 0 && errno == ESRCH)
        return true;
    QFile stat(procPath(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')'); // the command name in parentheses may hold anything
    if (end < 0 || end + 2 >= line.size())
        return false;
    const char state = line.at(end + 2);
    return state == 'Z' || state == 'X';
}

bool waitUntilGone(pid_t pid, int msecs)
{
    const QDeadlineTimer deadline(msecs);
    forever {
        if (isGone(pid))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(KillPollInterval);
    }
}

// A replaced or removed executable is still the program that was listed: the process table marks
// it with a suffix, which may or may not have been there when the process was listed.
QString withoutDeletedMark(QString path)
{
    const QLatin1String deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

// The executable the process id runs now, empty when that cannot be read.
QString currentExecutable(pid_t pid)
{
    return withoutDeletedMark(QFileInfo(procPath(pid, "exe")).symLinkTarget());
}

} // namespace

QList<ProcessInfo> runningProcesses()
{
    static const QRegularExpression processDirectory(QStringLiteral("^[0-9]+$"));

    QList<ProcessInfo> processes;
    const QDir procDir(QStringLiteral("/proc"));
    const QStringList entries
        = procDir.entryList(QDir::Dirs | QDir::Readable | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &entry : entries) {
        if (!processDirectory.match(entry).hasMatch())
            continue;
        // Links of other users' processes usually cannot be followed and drop out here.
        const QFileInfo exe(procDir.absoluteFilePath(entry) + QLatin1String("/exe"));
        if (!exe.exists())
            continue;
        ProcessInfo info;
        info.id = entry.toUInt();
        info.name = exe.symLinkTarget();
        processes.append(info);
    }
    return processes;
}

namespace {

// The volumes of the mount table, in its order; all of them, or only those mountedVolumes() lists.
QList<VolumeInfo> tableVolumes(bool listedOnly)
{
    QList<VolumeInfo> volumes;
    QFile table {QLatin1String(MountTable)};
    if (!table.open(QIODevice::ReadOnly)) {
        qCritical("%s: Cannot open %s: %s", "QList<ZelUpdater::VolumeInfo> ZelUpdater::mountedVolumes()",
                  MountTable, qPrintable(table.errorString()));
        return volumes;
    }

    // The table is a proc file reporting size 0: read it whole rather than testing for its end.
    const QList<QByteArray> lines = table.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        const QString device = decodeMountField(fields.at(0));
        const QString mountPath = decodeMountField(fields.at(1));
        if (listedOnly && !isListedMount(device, mountPath))
            continue;

        VolumeInfo volume;
        volume.setVolumeDescriptor(device);
        volume.setMountPath(mountPath);
        if (fields.size() > 2)
            volume.setFileSystemType(decodeMountField(fields.at(2)));

        struct statvfs data;
        if (::statvfs(QFile::encodeName(mountPath + QLatin1String("/.")).constData(), &data) == 0) {
            volume.setSize(quint64(data.f_blocks) * data.f_frsize);
            volume.setAvailableSize(quint64(data.f_bavail) * data.f_frsize);
        }
        volumes.append(volume);
    }
    return volumes;
}

// The directory the file system holding the existing path is mounted on: the highest directory
// above it on the same device. Empty when the path cannot be looked at.
QString mountPointOf(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QString();
    QString mount = path;
    while (mount != QLatin1String("/")) {
        const QString parent = QFileInfo(mount).absolutePath();
        struct stat parentInfo;
        if (::stat(QFile::encodeName(parent).constData(), &parentInfo) != 0
            || parentInfo.st_dev != info.st_dev)
            break;
        mount = parent;
    }
    return mount;
}

// The volume mounted on mountPath; the table's later entry hides an earlier one on the same place.
// A file system the listed volumes leave out (a memory file system elsewhere than the temporary
// directory, one whose device is not a path) is still the one that holds the files: it gets a
// descriptor of its own, so that two of them never count as one volume.
VolumeInfo volumeMountedOn(const QString &mountPath)
{
    QList<VolumeInfo> volumes = tableVolumes(false);
    std::reverse(volumes.begin(), volumes.end());
    for (VolumeInfo volume : qAsConst(volumes)) {
        if (volume.mountPath() != mountPath)
            continue;
        if (!isListedMount(volume.volumeDescriptor(), mountPath))
            volume.setVolumeDescriptor(volume.volumeDescriptor() + QLatin1Char(':') + mountPath);
        return volume;
    }
    return VolumeInfo();
}

} // namespace

QList<VolumeInfo> mountedVolumes()
{
    return tableVolumes(true);
}

VolumeInfo VolumeInfo::fromPath(const QString &path)
{
    QString candidate = Ombrix::nearestExistingPath(QDir(path).absolutePath());
    const QString canonical = QFileInfo(candidate).canonicalFilePath();
    if (!canonical.isEmpty())
        candidate = canonical;

    // The device the path lies on decides: the mount table's text alone would give "/" for a file
    // system it does not list.
    const QString mountPoint = mountPointOf(candidate);
    if (!mountPoint.isEmpty()) {
        const VolumeInfo mounted = volumeMountedOn(mountPoint);
        if (!mounted.mountPath().isEmpty())
            return mounted;
    }

    // Longest mount path first, so the innermost mount wins; of two mounts on the same directory the
    // later one hides the earlier one.
    QList<VolumeInfo> volumes = mountedVolumes();
    std::reverse(volumes.begin(), volumes.end());
    std::stable_sort(volumes.begin(), volumes.end(), [](const VolumeInfo &a, const VolumeInfo &b) {
        return a.mountPath().size() > b.mountPath().size();
    });
    for (const VolumeInfo &volume : qAsConst(volumes)) {
        if (isOnMount(candidate, volume.mountPath()))
            return volume;
    }
    return VolumeInfo();
}

int usableProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) == 0)
        return qMax(1, CPU_COUNT(&set));
    return qMax(1, QThread::idealThreadCount());
}

quint64 installedMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = meminfo.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.startsWith("MemTotal:"))
            continue;
        const QList<QByteArray> parts = line.simplified().split(' ');
        return parts.size() > 1 ? parts.at(1).toULongLong() * 1024 : 0;
    }
    return 0;
}

bool pathIsOnLocalDevice(const QString &path)
{
    Q_UNUSED(path)
    return true;
}

bool killProcess(const ProcessInfo &process, int msecs)
{
    // Ids 0 and above INT_MAX would signal a process group or every process.
    if (process.id == 0 || process.id > quint32(INT_MAX))
        return false;
    const pid_t pid = pid_t(process.id);
    if (isGone(pid))
        return true;

    // The id may have been taken by another program since the process was listed.
    if (!process.name.isEmpty()) {
        const QString executable = currentExecutable(pid);
        if (!executable.isEmpty() && executable != withoutDeletedMark(process.name))
            return true;
    }

    if (::kill(pid, SIGTERM) != 0)
        return errno == ESRCH;
    if (waitUntilGone(pid, msecs))
        return true;
    if (::kill(pid, SIGKILL) != 0)
        return errno == ESRCH;
    return waitUntilGone(pid, qMax(msecs, MinimumWaitAfterKill));
}

QDebug operator<<(QDebug dbg, const VolumeInfo &volume)
{
    return dbg << "ZelUpdater::Volume(" << volume.mountPath() << ")";
}

QDebug operator<<(QDebug dbg, const ProcessInfo &process)
{
    return dbg << "ZelUpdater::ProcessInfo(" << process.id << ", " << process.name << ")";
}

} // namespace ZelUpdater
