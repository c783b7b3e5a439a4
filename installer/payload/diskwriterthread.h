#ifndef OMBRIX_DISKWRITERTHREAD_H
#define OMBRIX_DISKWRITERTHREAD_H

#include <QString>
#include <QtGlobal>

#include <archive.h>
#include <archive_entry.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace Ombrix {

class FileGuardLocker;

using ArchiveEntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry *)>;

// Writes the members of one extraction to disk on a thread of its own, so that reading and
// decompressing the archive in the caller's thread overlaps with the file system's work. The caller
// hands over each member in archive order (beginEntry, appendData per block, endEntry); the thread
// writes them in that order with the secure disk writer, by paths relative to the target, which it
// holds as its working directory (see TargetWorkingDirectory), or by absolute paths where it cannot.
// Members travel in batches and at most a few batches wait at once, which bounds the memory held.
// While a member is written its path is reserved in the process's file guard.
// Owned by the extraction; every call comes from the thread that made it, which owns the entries'
// archive: an entry's names are converted there, before it is handed over.
// How it fails: the constructor throws Ombrix::Error when the target cannot be entered. After a failed
// write the thread stops; that call or a later one returns false, and failedEntry() and
// failureCause() tell which member failed and why. The destructor finishes as finish() does and never
// throws, so that what was handed over before the caller failed is on disk as it would be without
// the thread.
class DiskWriterThread
{
public:
    // target: the canonical target directory; context: the translation context of messages.
    DiskWriterThread(const QString &target, const char *context);
    ~DiskWriterThread();

    // Whether entries carry paths relative to the target rather than absolute ones.
    bool writesRelativePaths() const { return m_relativePaths; }

    // path: the member's absolute path on disk; reported: its path in messages.
    bool beginEntry(ArchiveEntryPtr entry, const QString &path, const QString &reported);
    bool appendData(const void *block, size_t size, la_int64_t offset);
    bool endEntry();
    // Returns once every member handed over is written and the writer is closed; a member handed
    // over in part is written in part.
    bool finish();

    QString failedEntry() const;
    QString failureCause() const;

private:
    Q_DISABLE_COPY(DiskWriterThread)

    struct Item;
    struct Batch;

    void run();
    void writeQueued(archive *writer);
    bool writeBatch(archive *writer, Batch &batch, std::unique_ptr<FileGuardLocker> &locker);
    bool handOver();
    void fail(const QString &entry, const QString &cause);

    const QString m_target;
    const char *const m_context;
    bool m_relativePaths = false;
    std::unique_ptr<Batch> m_pending; // filled by the caller, handed over when full
    QString m_current; // the member being written, in the writing thread

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_queue;
    bool m_writing = false; // the thread takes batches
    bool m_closing = false;
    std::atomic<bool> m_failed {false};
    QString m_failedEntry;
    QString m_failureCause;

    std::unique_ptr<QThread> m_thread;
};

} // namespace Ombrix

#endif // OMBRIX_DISKWRITERTHREAD_H
