#include "diskwriterthread.h"

#include "errors.h"
#include "fileguard.h"
#include "libarchivearchive.h"
#include "targetworkingdirectory.h"

#include <QCoreApplication>
#include <QThread>

namespace Ombrix {

namespace {

// A batch is handed over once it holds this many members or bytes; this many batches may wait.
const std::size_t BatchMembers = 128;
const std::size_t BatchBytes = 1024 * 1024;
const std::size_t QueuedBatches = 4;

using ArchivePtr = std::unique_ptr<archive, int (*)(archive *)>;

// relativePaths: members are written relative to the working directory, which is the target.
ArchivePtr newDiskWriter(bool relativePaths)
{
    ArchivePtr writer(archive_write_disk_new(), archive_write_free);
    // Owners are not restored. The secure flags keep every write below the target directory: no
    // ".." anywhere and no writing through a symbolic link, including one the archive made itself.
    int options = ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_ACL | ARCHIVE_EXTRACT_FFLAGS
        | ARCHIVE_EXTRACT_SECURE_SYMLINKS | ARCHIVE_EXTRACT_SECURE_NODOTDOT;
    if (relativePaths)
        options |= ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS;
    archive_write_disk_set_options(writer.get(), options);
    archive_write_disk_set_standard_lookup(writer.get());
    return writer;
}

// A name the disk writer reads in the locale's encoding: converted now, in the caller's thread, as a
// conversion keeps its converter in the entry's archive. False when the name has no such form.
bool convertName(const char *(*local)(archive_entry *), const char *(*utf8)(archive_entry *),
                 archive_entry *entry)
{
    return local(entry) || !utf8(entry);
}

// Owners are not restored: a user or group name without a local form is dropped.
void convertOwnerNames(archive_entry *entry)
{
    if (!convertName(archive_entry_uname, archive_entry_uname_utf8, entry))
        archive_entry_copy_uname(entry, nullptr);
    if (!convertName(archive_entry_gname, archive_entry_gname_utf8, entry))
        archive_entry_copy_gname(entry, nullptr);
}

} // namespace

struct DiskWriterThread::Item
{
    enum Kind { Begin, Data, End };

    Kind kind = End;
    ArchiveEntryPtr entry {nullptr, archive_entry_free};
    QString path;
    QString reported;
    std::size_t start = 0; // of the block in the batch's bytes
    std::size_t size = 0;
    la_int64_t offset = 0; // of the block in the member
};

struct DiskWriterThread::Batch
{
    std::vector<Item> items;
    std::vector<char> bytes;
    std::size_t members = 0;
};

DiskWriterThread::DiskWriterThread(const QString &target, const char *context)
    : m_target(target)
    , m_context(context)
    , m_pending(std::make_unique<Batch>())
{
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("DiskWriter"));
    m_thread->start();

    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_writing || m_failed; });
    if (m_failed) {
        const Error error(m_failureCause);
        lock.unlock();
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
    if (!archive_entry_pathname(entry.get())
        || !convertName(archive_entry_hardlink, archive_entry_hardlink_utf8, entry.get())
        || !convertName(archive_entry_symlink, archive_entry_symlink_utf8, entry.get())) {
        fail(reported,
             QCoreApplication::translate(m_context, "The name cannot be converted to the current locale."));
        return false;
    }
    convertOwnerNames(entry.get());

    Item item;
    item.kind = Item::Begin;
    item.entry = std::move(entry);
    item.path = path;
    item.reported = reported;
    m_pending->items.push_back(std::move(item));
    ++m_pending->members;
    return !m_failed;
}

bool DiskWriterThread::appendData(const void *block, size_t size, la_int64_t offset)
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
    return bytes.size() >= BatchBytes ? handOver() : !m_failed;
}

bool DiskWriterThread::endEntry()
{
    m_pending->items.emplace_back();
    return m_pending->members >= BatchMembers ? handOver() : !m_failed;
}

bool DiskWriterThread::finish()
{
    if (m_thread->isFinished())
        return !m_failed;
    handOver();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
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

// In the writing thread: the writer is freed, applying its deferred changes by relative paths,
// before the thread leaves the target.
void DiskWriterThread::run()
{
    std::unique_ptr<TargetWorkingDirectory> workingDirectory;
    try {
        workingDirectory = std::make_unique<TargetWorkingDirectory>(m_target, m_context);
    } catch (const Error &error) {
        fail(m_target, error.messageText());
        return;
    }
    const ArchivePtr writer = newDiskWriter(workingDirectory->isActive());
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_relativePaths = workingDirectory->isActive();
        m_writing = true;
    }
    m_changed.notify_all();
    writeQueued(writer.get());
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_writing = false;
    }
    m_changed.notify_all();
}

void DiskWriterThread::writeQueued(archive *writer)
{
    std::unique_ptr<FileGuardLocker> locker;
    forever {
        Batch batch;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty())
                return;
            batch = std::move(m_queue.front());
            m_queue.pop_front();
        }
        m_changed.notify_all();
        if (!writeBatch(writer, batch, locker))
            return;
    }
}

bool DiskWriterThread::writeBatch(archive *writer, Batch &batch, std::unique_ptr<FileGuardLocker> &locker)
{
    for (Item &item : batch.items) {
        int status = ARCHIVE_OK;
        switch (item.kind) {
        case Item::Begin:
            m_current = item.reported;
            locker.reset();
            locker = std::make_unique<FileGuardLocker>(item.path, FileGuard::globalObject());
            status = archive_write_header(writer, item.entry.get());
            break;
        case Item::Data:
            status
                = archive_write_data_block(writer, batch.bytes.data() + item.start, item.size, item.offset);
            break;
        case Item::End:
            status = archive_write_finish_entry(writer);
            locker.reset();
            break;
        }
        if (status != ARCHIVE_OK) {
            fail(m_current, LibArchiveArchive::errorStringWithCode(writer));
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
        m_changed.wait(lock, [this] { return m_queue.size() < QueuedBatches || !m_writing; });
        if (!m_writing)
            return false;
        m_queue.push_back(std::move(*m_pending));
    }
    m_changed.notify_all();
    m_pending = std::make_unique<Batch>();
    return !m_failed;
}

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
