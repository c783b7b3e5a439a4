#ifndef OMBRIX_MEMBERWRITER_H
#define OMBRIX_MEMBERWRITER_H

#include <QString>

#include <archive.h>
#include <archive_entry.h>

#include <cstddef>
#include <memory>

namespace Ombrix {

using ArchiveEntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry *)>;

// What an extraction hands the members it reads to, in archive order: beginEntry, writeData per
// block, endEntry, and finish() after the last. Implementations write them to disk below one target
// directory with the secure disk writer. Every call comes from the thread that reads the archive,
// which owns the entries' archive: an entry's names are converted there.
// How it fails: once a write has failed, that call or a later one returns false, and failedEntry()
// and failureCause() tell which member failed and why. Destroying a writer finishes it as finish()
// does, so that what was handed over before the caller failed is on disk.
class MemberWriter
{
public:
    virtual ~MemberWriter();

    // A writer for the canonical target directory, messages translated in context: one that writes
    // on a thread of its own where a second core can run it beside the calling thread (the calling
    // thread's affinity allows two), else one that writes in the calling thread, which then saves
    // the hand-over. An archive known to be small (archiveBytes under SmallArchiveBytes; -1 for
    // unknown) is written in the calling thread too: starting a thread costs more than it saves, and
    // a product of thousands of tiny components would start thousands. A writer in the calling
    // thread keeps the target as that thread's working directory until it finishes, except in the
    // main thread, where it enters the target for each member only. Throws Ombrix::Error when the
    // target cannot be entered.
    static std::unique_ptr<MemberWriter> create(const QString &target, const char *context,
                                                qint64 archiveBytes = -1);
    static constexpr qint64 SmallArchiveBytes = 64 * 1024;

    // Whether entries carry paths relative to the target rather than absolute ones.
    virtual bool writesRelativePaths() const = 0;

    // path: the member's absolute path on disk; reported: its path in messages.
    virtual bool beginEntry(ArchiveEntryPtr entry, const QString &path, const QString &reported) = 0;
    // The block is read during the call only.
    virtual bool writeData(const void *block, std::size_t size, la_int64_t offset) = 0;
    virtual bool endEntry() = 0;
    // Returns once every member handed over is written and the writer is closed, its deferred
    // changes applied; a member handed over in part is written in part.
    virtual bool finish() = 0;

    virtual QString failedEntry() const = 0;
    virtual QString failureCause() const = 0;

protected:
    MemberWriter() = default;

    // Converts the names the disk writer reads to the locale's encoding, in the calling thread (a
    // conversion keeps its converter in the entry's archive). False when the member's own names have
    // no such form; owner names without one are dropped, as owners are not restored.
    static bool convertNames(archive_entry *entry);

private:
    Q_DISABLE_COPY(MemberWriter)
};

} // namespace Ombrix

#endif // OMBRIX_MEMBERWRITER_H
