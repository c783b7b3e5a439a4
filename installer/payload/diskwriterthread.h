#ifndef OMBRIX_DISKWRITERTHREAD_H
#define OMBRIX_DISKWRITERTHREAD_H

#include "memberwriter.h"

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace Ombrix {

// Writes the members of one extraction to disk on a thread of its own, so that reading and
// decompressing the archive in the caller's thread overlaps with the file system's work. The thread
// writes them in archive order with a DiskWriter that holds the target as the thread's working
// directory throughout. Members travel in batches and at most a few batches wait at once, which
// bounds the memory held; the batches' buffers are used again, so a block costs one copy into warm
// memory.
// Owned by the extraction; every call comes from the thread that made it (see MemberWriter).
// How it fails: the constructor throws Ombrix::Error when the target cannot be entered. After a failed
// write the thread stops; that call or a later one returns false. The destructor finishes as
// finish() does and never throws.
class DiskWriterThread : public MemberWriter
{
public:
    // target: the canonical target directory; context: the translation context of messages.
    DiskWriterThread(const QString &target, const char *context);
    ~DiskWriterThread() override;

    bool writesRelativePaths() const override { return m_relativePaths; }
    bool beginEntry(ArchiveEntryPtr entry, const QString &path, const QString &reported) override;
    bool writeData(const void *block, std::size_t size, la_int64_t offset) override;
    bool endEntry() override;
    bool finish() override;
    QString failedEntry() const override;
    QString failureCause() const override;

private:
    Q_DISABLE_COPY(DiskWriterThread)

    struct Item;
    struct Batch;

    void run();
    void writeQueued(MemberWriter &writer);
    bool writeBatch(MemberWriter &writer, Batch &batch);
    bool handOver();
    void fail(const QString &entry, const QString &cause);

    const QString m_target;
    const char *const m_context;
    bool m_relativePaths = false;
    std::unique_ptr<Batch> m_pending; // filled by the caller, handed over when full

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_queue;
    std::vector<Batch> m_spare; // written batches, their buffers kept for the caller
    bool m_writing = false; // the thread takes batches
    bool m_closing = false;
    std::atomic<bool> m_failed {false};
    QString m_failedEntry;
    QString m_failureCause;

    std::unique_ptr<QThread> m_thread;
};

} // namespace Ombrix

#endif // OMBRIX_DISKWRITERTHREAD_H
