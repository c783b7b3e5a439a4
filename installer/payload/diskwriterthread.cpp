/*
 * Passes archive members from the calling thread to a writing thread through a bounded queue. The
 * caller's begin, data and end calls become items of a pending batch, which handOver() queues once
 * it is full; the writing thread replays the items in the same order on its own DiskWriter and
 * gives the emptied batch back. One mutex guards the queue and the spare batches, and both sides
 * wait on the same condition variable. finish() has to run to get the last, partly filled batch
 * written.
 */
#include "diskwriterthread.h"

#include "diskwriter.h"
#include "errors.h"

#include <QCoreApplication>
#include <QThread>

namespace Ombrix {

namespace {

// A batch is handed over once it holds this many members or bytes; this many batches may wait.
const std::size_t BatchMembers = 128;
const std::size_t BatchBytes = 1024 * 1024;
const std::size_t QueuedBatches = 4;

} // namespace

struct DiskWriterThread::Item
{
    enum Kind { Begin, Data, End };

    Kind kind = End;
    ArchiveEntryPtr entry {nullptr, archive_entry_free};
    QString path;
    QString reported;
    // An offset, not a pointer, because the byte vector may move its storage as more blocks are
    // added. After a first block of 4096 bytes the next one starts at 4096.
    std::size_t start = 0; // of the block in the batch's bytes
    std::size_t size = 0;
    la_int64_t offset = 0; // of the block in the member
};

struct DiskWriterThread::Batch
{
    std::vector<Item> items;
    std::vector<char> bytes;
    std::size_t members = 0;

    void clear()
    {
        items.clear();
        bytes.clear();
        members = 0;
    }
};

DiskWriterThread::DiskWriterThread(const QString &target, const char *context)
    : m_target(target)
    , m_context(context)
    , m_pending(std::make_unique<Batch>())
{
    m_pending->bytes.reserve(BatchBytes);
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("DiskWriter"));
    m_thread->start();

    std::unique_lock<std::mutex> lock(m_mutex);
    // Either flag ends the wait: the target was entered, or it could not be. m_relativePaths is
    // set before m_writing under the same mutex, so the caller may read it without a lock from
    // here on.
    m_changed.wait(lock, [this] { return m_writing || m_failed; });
    if (m_failed) {
        const Error error(m_failureCause);
        lock.unlock();
        // The destructor does not run when a constructor throws, and destroying a QThread that
        // still runs aborts the process, so the thread has to end first.
        m_thread->wait();
        throw error;
    }
}

DiskWriterThread::~DiskWriterThread()
{
    finish();
}

bool DiskWriterThread::beginEntry(ArchiveEntryPtr entry, const QString &path, const QString &reported)
{
    if (!convertNames(entry.get())) {
        fail(reported,
             QCoreApplication::translate(m_context, "The name cannot be converted to the current locale."));
        return false;
    }
    Item item;
    item.kind = Item::Begin;
    item.entry = std::move(entry);
    item.path = path;
    item.reported = reported;
    m_pending->items.push_back(std::move(item));
    ++m_pending->members;
    return !m_failed;
}

bool DiskWriterThread::writeData(const void *block, std::size_t size, la_int64_t offset)
{
    std::vector<char> &bytes = m_pending->bytes;
    Item item;
    item.kind = Item::Data;
    item.start = bytes.size();
    item.size = size;
    item.offset = offset;
    const char *data = static_cast<const char *>(block);
    bytes.insert(bytes.end(), data, data + size);
    m_pending->items.push_back(std::move(item));
    // The size is tested after the block is in, so a batch can exceed the limit and can end in the
    // middle of a member: two blocks of 600000 bytes make 1200000, over 1048576, and go out before
    // the member's End item.
    return bytes.size() >= BatchBytes ? handOver() : !m_failed;
}

bool DiskWriterThread::endEntry()
{
    m_pending->items.emplace_back();
    return m_pending->members >= BatchMembers ? handOver() : !m_failed;
}

bool DiskWriterThread::finish()
{
    // A second call, such as the destructor's after an explicit finish(), ends here.
    if (m_thread->isFinished())
        return !m_failed;
    handOver();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Set after the last batch is queued; writeQueued() looks at the queue first, so what is
        // still waiting gets written before the thread stops.
        m_closing = true;
    }
    m_changed.notify_all();
    m_thread->wait();
    return !m_failed;
}

QString DiskWriterThread::failedEntry() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_failedEntry;
}

QString DiskWriterThread::failureCause() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_failureCause;
}

// In the writing thread: the writer is finished, applying its deferred changes by relative paths,
// before the thread leaves the target.
void DiskWriterThread::run()
{
    std::unique_ptr<DiskWriter> writer;
    try {
        writer = std::make_unique<DiskWriter>(m_target, m_context, DiskWriter::Entering::Throughout);
    } catch (const Error &error) {
        fail(m_target, error.messageText());
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_relativePaths = writer->writesRelativePaths();
        m_writing = true;
    }
    m_changed.notify_all();
    writeQueued(*writer);
    if (!writer->finish())
        fail(writer->failedEntry(), writer->failureCause());
    writer.reset();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_writing = false;
    }
    m_changed.notify_all();
}

void DiskWriterThread::writeQueued(MemberWriter &writer)
{
    Batch batch;
    forever {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!batch.items.empty()) {
                batch.clear();
                m_spare.push_back(std::move(batch));
            }
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty())
                return;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_changed.notify_all();
        if (!writeBatch(writer, batch))
            return;
    }
}

bool DiskWriterThread::writeBatch(MemberWriter &writer, Batch &batch)
{
    for (Item &item : batch.items) {
        bool written = false;
        switch (item.kind) {
        case Item::Begin:
            written = writer.beginEntry(std::move(item.entry), item.path, item.reported);
            break;
        case Item::Data:
            written = writer.writeData(batch.bytes.data() + item.start, item.size, item.offset);
            break;
        case Item::End:
            written = writer.endEntry();
            break;
        }
        if (!written) {
            fail(writer.failedEntry(), writer.failureCause());
            return false;
        }
    }
    return true;
}

// Waits for room in the queue; false when the writing thread has stopped or anything failed.
bool DiskWriterThread::handOver()
{
    if (m_pending->items.empty())
        return !m_failed;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The test of m_writing keeps the caller from waiting for ever on a thread that stopped
        // after a failure. With four batches queued, one being written and one being filled, at
        // most six are in use.
        m_changed.wait(lock, [this] { return m_queue.size() < QueuedBatches || !m_writing; });
        if (!m_writing)
            return false;
        m_queue.push_back(std::move(*m_pending));
        if (m_spare.empty()) {
            m_pending = std::make_unique<Batch>();
            m_pending->bytes.reserve(BatchBytes);
        } else {
            *m_pending = std::move(m_spare.back());
            m_spare.pop_back();
        }
    }
    m_changed.notify_all();
    return !m_failed;
}

// Runs in either thread. The first failure is kept, so that later ones, such as the writer's
// finish() returning false after a failed write, do not hide the cause.
void DiskWriterThread::fail(const QString &entry, const QString &cause)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_failed)
            return;
        m_failedEntry = entry;
        m_failureCause = cause;
        m_failed = true;
    }
    m_changed.notify_all();
}

} // namespace Ombrix
