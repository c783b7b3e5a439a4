#ifndef OMBRIX_DISKWRITER_H
#define OMBRIX_DISKWRITER_H

#include "memberwriter.h"

#include <memory>

namespace Ombrix {

class FileGuardLocker;
class TargetWorkingDirectory;

// Writes the members of one extraction to disk in the calling thread with the secure disk writer,
// by paths relative to the target, which it makes the calling thread's working directory while it
// writes (see TargetWorkingDirectory), or by absolute paths where it cannot. A plain file below a
// directory is written from within that directory, by its name. While a member is written its path
// is reserved in the process's file guard.
// Entering::Throughout keeps the target, or a directory below it, as the working directory for the
// writer's whole life (a thread of its own); Entering::PerMember only from beginEntry to endEntry
// and during finish(), so that the caller's code between members runs in the caller's working
// directory.
// Owned and called by one thread. The constructor throws Ombrix::Error when the target cannot be
// entered; after a failed write every call returns false (see MemberWriter).
class DiskWriter : public MemberWriter
{
public:
    enum class Entering { Throughout, PerMember };

    // target: the canonical target directory; context: the translation context of messages.
    DiskWriter(const QString &target, const char *context, Entering entering);
    ~DiskWriter() override;

    bool writesRelativePaths() const override;
    bool beginEntry(ArchiveEntryPtr entry, const QString &path, const QString &reported) override;
    bool writeData(const void *block, std::size_t size, la_int64_t offset) override;
    bool endEntry() override;
    bool finish() override;
    QString failedEntry() const override;
    QString failureCause() const override;

private:
    Q_DISABLE_COPY(DiskWriter)

    bool enterFor(archive_entry *entry);
    bool enter();
    void leave();
    bool check(int status);
    bool fail(const QString &entry, const QString &cause);

    const QString m_target;
    const char *const m_context;
    const bool m_perMember;
    std::unique_ptr<TargetWorkingDirectory> m_workingDirectory;
    std::unique_ptr<archive, int (*)(archive *)> m_writer;
    std::unique_ptr<FileGuardLocker> m_locker;
    QString m_current; // the member being written, as reported
    bool m_failed = false;
    QString m_failedEntry;
    QString m_failureCause;
};

} // namespace Ombrix

#endif // OMBRIX_DISKWRITER_H
