#ifndef OMBRIX_SYSINFO_H
#define OMBRIX_SYSINFO_H

#include <QList>
#include <QString>

class QDebug;

namespace ZelUpdater {

// A running process: its id and the absolute path of its executable.
struct ProcessInfo
{
    quint32 id = 0;
    QString name;
};

// A mounted volume with its sizes. Two volumes are equal when they are on the same device.
class VolumeInfo
{
public:
    VolumeInfo() = default;

    // The volume holding path, or an empty volume. A path that does not exist yet belongs to the
    // volume of its nearest existing ancestor.
    static VolumeInfo fromPath(const QString &path);

    QString mountPath() const { return m_mountPath; }
    void setMountPath(const QString &path) { m_mountPath = path; }
    QString fileSystemType() const { return m_fileSystemType; }
    void setFileSystemType(const QString &type) { m_fileSystemType = type; }
    QString volumeDescriptor() const { return m_volumeDescriptor; }
    void setVolumeDescriptor(const QString &descriptor) { m_volumeDescriptor = descriptor; }
    quint64 size() const { return m_size; }
    void setSize(quint64 size) { m_size = size; }
    quint64 availableSize() const { return m_availableSize; }
    void setAvailableSize(quint64 available) { m_availableSize = available; }

    bool operator==(const VolumeInfo &other) const { return m_volumeDescriptor == other.m_volumeDescriptor; }
    bool operator!=(const VolumeInfo &other) const { return !(*this == other); }

private:
    QString m_mountPath;
    QString m_fileSystemType;
    QString m_volumeDescriptor;
    quint64 m_size = 0;
    quint64 m_availableSize = 0;
};

// None of these throws; each can be called from any thread.
QList<ProcessInfo> runningProcesses();
// The volumes of the mount table on local devices, in mount-table order; empty when it cannot be read.
QList<VolumeInfo> mountedVolumes();
quint64 installedMemory();
// The processors this process may run on (its affinity, which taskset and containers narrow), at
// least 1; work spread over threads uses no more.
int usableProcessorCount();
bool pathIsOnLocalDevice(const QString &path);
// Asks the process to terminate, waits up to msecs, then kills it and waits again as long. Returns
// whether the process is gone. A process id now used by another executable is left alone and counts
// as gone.
bool killProcess(const ProcessInfo &process, int msecs = 30000);

QDebug operator<<(QDebug dbg, const VolumeInfo &volume);
QDebug operator<<(QDebug dbg, const ProcessInfo &process);

} // namespace ZelUpdater

#endif // OMBRIX_SYSINFO_H
