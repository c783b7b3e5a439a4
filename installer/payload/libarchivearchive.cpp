#include "libarchivearchive.h"

#include "directoryguard.h"
#include "directoryhandle.h"
#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "memberwriter.h"
#include "sevenzipwriter.h"
#include "sysinfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>

namespace Ombrix {

namespace {

const qint64 ReadBufferSize = 1024 * 1024;
// Telling whether an archive can be read takes its first header only: a read of this size holds it
// in every format but the few that keep their index at the end, which seek there.
const qint64 ProbeReadSize = 64 * 1024;
const qint64 CopyBufferSize = 4096;
const int DefaultWorkerTimeout = 30000; // ms
const qint64 EventInterval = 10; // ms

using ArchivePtr = std::unique_ptr<archive, int (*)(archive *)>;

ArchivePtr newReader()
{
    ArchivePtr reader(archive_read_new(), archive_read_free);
    archive_read_support_filter_bzip2(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_read_support_format_zip(reader.get());
    archive_read_support_format_7zip(reader.get());
    return reader;
}

ArchivePtr newDiskReader()
{
    ArchivePtr reader(archive_read_disk_new(), archive_read_free);
    archive_read_disk_set_standard_lookup(reader.get());
    return reader;
}

// Opens reader over callbacks that read and seek through data; the failure message is translated in
// context. Throws Ombrix::Error.
void openWithCallbacks(archive *reader, void *data, archive_read_callback *read, archive_seek_callback *seek,
                       const char *context)
{
    archive_read_set_read_callback(reader, read);
    archive_read_set_seek_callback(reader, seek);
    archive_read_set_callback_data(reader, data);
    if (archive_read_open1(reader) != ARCHIVE_OK) {
        throw Error(QCoreApplication::translate(context, "Cannot open archive for reading: %1")
                        .arg(LibArchiveArchive::errorStringWithCode(reader)));
    }
}

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A member's path below the target, cleaned and without leading slashes: an absolute member is
// written below the target like any other. Empty when the path names the target itself ("", ".",
// "./", "/"), which no member may replace.
QString pathBelowTarget(const QString &storedPath)
{
    QString path = QDir::cleanPath(storedPath);
    int start = 0;
    while (start < path.size() && path.at(start) == QLatin1Char('/'))
        ++start;
    path.remove(0, start);
    return path == QLatin1String(".") ? QString() : path;
}

Error entryError(const char *context, const QString &reportedPath, const QString &cause)
{
    return Error(QCoreApplication::translate(context, "Cannot write entry \"%1\" to disk: %2")
                     .arg(reportedPath, cause));
}

// Where a member goes: its path and hard link target below the target directory, and the path
// reported to the caller.
struct MemberPaths
{
    QString reported; // below the directory as the caller gave it, the stored path unchanged
    QString path;
    QString link; // empty: no hard link
    bool isStored = false; // path and link are those the archive stores, in ASCII
    bool isTargetDirectory = false; // the member stands for the target itself and is not written
};

// Throws Ombrix::Error, translated in context, for a member that would leave the target or replace it.
MemberPaths memberPaths(archive_entry *entry, const QString &dirPath, const char *context)
{
    const QString storedPath = ArchiveEntryPaths::pathname(entry);
    const QString storedLink = ArchiveEntryPaths::hardlink(entry);
    MemberPaths member;
    member.reported = dirPath + QLatin1Char('/') + storedPath;
    if (hasParentDirectoryComponent(storedPath) || hasParentDirectoryComponent(storedLink)) {
        throw entryError(
            context, member.reported,
            QCoreApplication::translate(context, "Paths with a \"..\" component are not extracted."));
    }
    member.path = pathBelowTarget(storedPath);
    member.link = pathBelowTarget(storedLink);
    // Beyond ASCII the stored name may be in another encoding than the one reported, and the name
    // written must be the one reported.
    member.isStored = member.path == storedPath && member.link == storedLink && isAscii(storedPath)
        && isAscii(storedLink);
    const bool namesTarget = member.path.isEmpty() || (member.link.isEmpty() && !storedLink.isEmpty());
    // The "./" of an archive made from a directory's contents stands for the target, which exists as
    // a directory already; anything else there would replace it.
    member.isTargetDirectory
        = namesTarget && storedLink.isEmpty() && archive_entry_filetype(entry) == AE_IFDIR;
    if (namesTarget && !member.isTargetDirectory) {
        throw entryError(context, member.reported,
                         QCoreApplication::translate(
                             context, "Entries that name the target directory itself are not extracted."));
    }
    return member;
}

// What an extraction in the caller's thread and one in the worker thread do differently.
struct ExtractionHooks
{
    const char *context; // translation context of the messages
    std::function<void(archive *)> openReader;
    std::function<bool()> isCanceled;
    std::function<void(const QString &)> entryChanged;
    std::function<void(quint64, quint64)> completedChanged;
    std::function<void()> dataRead = [] {}; // after each block of member data
    // Whether the reader stands at the archive's end: its last read found no more data, or its last
    // seek went to the end.
    std::function<bool()> inputEnded = [] { return false; };
    // Whether the reader's source failed (a read error or time-out of the file or of the client that
    // streams it): the reader's failure then says nothing about the archive's bytes.
    std::function<bool()> sourceFailed = [] { return false; };
    qint64 archiveBytes = -1; // the archive file's size, -1 when unknown
    // Set when the extraction failed on the archive's own bytes: they cannot be read or decompressed.
    mutable bool damaged = false;
};

// The reader's failure to read what it stands on; marks the archive damaged unless its source failed.
QString readFailure(archive *reader, const ExtractionHooks &hooks)
{
    hooks.damaged = !hooks.sourceFailed();
    return LibArchiveArchive::errorStringWithCode(reader, hooks.inputEnded());
}

enum class ExtractionOutcome { Extracted, Canceled };

Error writeFailure(const char *context, const MemberWriter &diskWriter)
{
    return entryError(context, diskWriter.failedEntry(), diskWriter.failureCause());
}

// Hands the member the reader stands on to the disk writer, its data included.
void handOverEntry(archive *reader, MemberWriter &diskWriter, ArchiveEntryPtr entry,
                   const MemberPaths &member, const QString &writeDirPath, const ExtractionHooks &hooks)
{
    const char *context = hooks.context;
    const QString slash = QStringLiteral("/");
    const QString targetPath = writeDirPath + slash + member.path;
    const bool relative = diskWriter.writesRelativePaths();
    // Most members keep their stored names, which saves the writer converting them again.
    if (!relative || !member.isStored) {
        ArchiveEntryPaths::setPathname(entry.get(), relative ? member.path : targetPath);
        if (!member.link.isEmpty())
            ArchiveEntryPaths::setHardlink(entry.get(),
                                           relative ? member.link : writeDirPath + slash + member.link);
    }
    if (!diskWriter.beginEntry(std::move(entry), targetPath, member.reported))
        throw writeFailure(context, diskWriter);

    forever {
        const void *block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int status = archive_read_data_block(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            break;
        // The archive failed here, not the disk.
        if (status != ARCHIVE_OK) {
            throw Error(QCoreApplication::translate(context, "Cannot read entry \"%1\" from the archive: %2")
                            .arg(member.reported, readFailure(reader, hooks)));
        }
        if (!diskWriter.writeData(block, size, offset))
            throw writeFailure(context, diskWriter);
        hooks.dataRead();
    }
    if (!diskWriter.endEntry())
        throw writeFailure(context, diskWriter);
}

// Lets queued calls, a cancel among them, arrive before the next member. The full event processing
// polls the thread's sources, which costs more than a small member's write, so it runs at most every
// EventInterval ms: often enough for a user interface to stay live.
void handleEvents(QElapsedTimer &eventClock)
{
    QCoreApplication::sendPostedEvents();
    if (eventClock.hasExpired(EventInterval)) {
        QCoreApplication::processEvents();
        eventClock.restart();
    }
}

// Reads every member and hands it to the disk writer; throws Ombrix::Error on failure.
ExtractionOutcome readMembers(archive *reader, MemberWriter &diskWriter, const QString &dirPath,
                              const QString &writeDirPath, quint64 totalFiles, const ExtractionHooks &hooks)
{
    hooks.openReader(reader);

    quint64 completed = 0;
    QElapsedTimer eventClock;
    eventClock.start();
    forever {
        if (hooks.isCanceled())
            return ExtractionOutcome::Canceled;

        // An entry of its own per member, as the disk writer still holds the earlier ones.
        ArchiveEntryPtr entry(archive_entry_new2(reader), archive_entry_free);
        const int status = archive_read_next_header2(reader, entry.get());
        if (status == ARCHIVE_EOF)
            return ExtractionOutcome::Extracted;
        if (status != ARCHIVE_OK) {
            throw Error(QCoreApplication::translate(hooks.context, "Cannot read entry header: %1")
                            .arg(readFailure(reader, hooks)));
        }

        const MemberPaths member = memberPaths(entry.get(), dirPath, hooks.context);
        hooks.entryChanged(member.reported);
        if (!member.isTargetDirectory)
            handOverEntry(reader, diskWriter, std::move(entry), member, writeDirPath, hooks);
        hooks.completedChanged(++completed, totalFiles);
        handleEvents(eventClock);
    }
}

// Extracts every member below dirPath; throws Ombrix::Error on failure. The archive is read in this
// thread and written in the disk writer's. Members already written stay on disk; directories created
// for the target go again when nothing was written into them.
ExtractionOutcome extractArchive(const QString &dirPath, quint64 totalFiles, const ExtractionHooks &hooks)
{
    const ArchivePtr reader = newReader();

    const QString absoluteDirPath = QFileInfo(dirPath).absoluteFilePath();
    DirectoryGuard guard(absoluteDirPath);
    const QStringList created = guard.tryCreate();
    for (const QString &directory : created)
        hooks.entryChanged(directory);

    // With secure symbolic links a target reached through a linked parent is refused, so members are
    // written below the resolved directory. They are reported below the path the caller gave.
    QString writeDirPath = QFileInfo(absoluteDirPath).canonicalFilePath();
    if (writeDirPath.isEmpty())
        writeDirPath = absoluteDirPath;

    // Declared after the guard: the writer has finished before the guard looks at the directories
    // it created.
    const std::unique_ptr<MemberWriter> diskWriter
        = MemberWriter::create(writeDirPath, hooks.context, hooks.archiveBytes);
    ExtractionOutcome outcome;
    try {
        outcome = readMembers(reader.get(), *diskWriter, dirPath, writeDirPath, totalFiles, hooks);
    } catch (const Error &) {
        // A member the writer failed on comes before the one read here.
        if (!diskWriter->finish()) {
            hooks.damaged = false;
            throw writeFailure(hooks.context, *diskWriter);
        }
        throw;
    }
    if (outcome == ExtractionOutcome::Canceled)
        return outcome;
    if (!diskWriter->finish())
        throw writeFailure(hooks.context, *diskWriter);
    guard.release();
    return outcome;
}

QString nullCountMessage()
{
    return QStringLiteral("The file count for current archive is null!");
}

QString canceledMessage()
{
    return QStringLiteral("Extract canceled.");
}

} // namespace

// -- ArchiveEntryPaths

namespace ArchiveEntryPaths {

QString pathname(archive_entry *entry)
{
    if (!entry)
        return QString();
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    return QString::fromLatin1(archive_entry_pathname(entry));
}

QString hardlink(archive_entry *entry)
{
    if (!entry)
        return QString();
    if (const char *utf8 = archive_entry_hardlink_utf8(entry))
        return QString::fromUtf8(utf8);
    return QString::fromLatin1(archive_entry_hardlink(entry));
}

void setPathname(archive_entry *entry, const QString &path)
{
    if (!entry)
        return;
    const QByteArray utf8 = path.toUtf8();
    if (archive_entry_update_pathname_utf8(entry, utf8.constData()))
        return;
    archive_entry_set_pathname(entry, path.toLatin1().constData());
    archive_entry_set_pathname_utf8(entry, utf8.constData());
}

void setHardlink(archive_entry *entry, const QString &path)
{
    if (!entry)
        return;
    const QByteArray utf8 = path.toUtf8();
    if (archive_entry_update_hardlink_utf8(entry, utf8.constData()))
        return;
    archive_entry_set_hardlink(entry, path.toLatin1().constData());
    archive_entry_set_hardlink_utf8(entry, utf8.constData());
}

} // namespace ArchiveEntryPaths

// -- ExtractWorker

ExtractWorker::ExtractWorker(QObject *parent)
    : QObject(parent)
    , m_timeout(DefaultWorkerTimeout)
{
    connect(this, &ExtractWorker::dataAtEnd, this, &ExtractWorker::onDataAtEnd);
}

ExtractWorker::Status ExtractWorker::status() const
{
    return Status(m_status.load());
}

bool ExtractWorker::isArchiveDamaged() const
{
    return m_damaged;
}

void ExtractWorker::setTimeout(int msecs)
{
    m_timeout = msecs;
}

void ExtractWorker::extract(const QString &dirPath, qulonglong totalFiles)
{
    // The waits below run event loops, which could deliver a second request while one runs.
    if (m_running) {
        qCWarning(lcInstallerInstallLog) << "Ignoring an extraction request while one is running:" << dirPath;
        return;
    }

    m_status = Unfinished;
    m_damaged = false;
    if (totalFiles == 0) {
        finish(Failure, nullCountMessage());
        return;
    }

    m_running = true;
    m_buffer.clear();
    m_next.clear();
    m_nextArrived = m_requested = m_atEnd = m_inputEnded = m_sourceFailed = false;
    m_position = 0;
    ExtractionHooks hooks;
    hooks.context = "QObject";
    hooks.openReader
        = [this](archive *reader) { openWithCallbacks(reader, this, readCallback, seekCallback, "QObject"); };
    hooks.isCanceled = [this] { return m_status == Canceled; };
    hooks.inputEnded = [this] { return m_inputEnded; };
    hooks.sourceFailed = [this] { return m_sourceFailed; };
    hooks.entryChanged = [this](const QString &path) { emit currentEntryChanged(path); };
    hooks.completedChanged = [this](quint64 done, quint64 total) { emit completedChanged(done, total); };

    Status status = Failure;
    QString errorString;
    try {
        if (extractArchive(dirPath, totalFiles, hooks) == ExtractionOutcome::Extracted) {
            status = Success;
        } else {
            status = Canceled;
            errorString = canceledMessage();
        }
    } catch (const Error &error) {
        errorString = error.messageText();
        m_damaged = hooks.damaged;
    }
    m_running = false;
    finish(status, errorString);
}

void ExtractWorker::addDataBlock(const QByteArray &buffer)
{
    m_next.append(buffer);
    m_nextArrived = true;
    m_requested = false;
    emit dataReadyForRead();
}

void ExtractWorker::onDataAtEnd()
{
    m_atEnd = true;
    m_requested = false;
}

void ExtractWorker::onFilePositionChanged(qlonglong pos)
{
    m_lastPos = pos;
    m_seekAnswered = true;
    emit seekReady();
}

void ExtractWorker::cancel()
{
    m_status = Canceled;
}

void ExtractWorker::requestBlock()
{
    m_requested = true;
    emit dataBlockRequested();
}

bool ExtractWorker::waitFor(const std::function<bool()> &answered)
{
    if (answered())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::CoarseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &ExtractWorker::dataReadyForRead, &loop, &QEventLoop::quit);
    connect(this, &ExtractWorker::dataAtEnd, &loop, &QEventLoop::quit);
    connect(this, &ExtractWorker::seekReady, &loop, &QEventLoop::quit);
    timer.start(m_timeout.load());
    // A loop that cannot run any more (its thread is told to quit) returns at once with -1.
    while (!answered() && timer.isActive()) {
        if (loop.exec() < 0)
            break;
    }
    return answered();
}

la_ssize_t ExtractWorker::readCallback(archive *reader, void *data, const void **buffer)
{
    auto *worker = static_cast<ExtractWorker *>(data);
    if (!worker)
        return ARCHIVE_FATAL;

    if (!worker->m_nextArrived && !worker->m_atEnd && !worker->m_requested)
        worker->requestBlock();
    // Silence is not the end of the data: only the client's explicit end-of-data answer is. Taking a
    // time-out for the end would let an archive cut at a member boundary pass as complete.
    if (!worker->waitFor([worker] { return worker->m_nextArrived || worker->m_atEnd; })) {
        worker->m_sourceFailed = true;
        archive_set_error(reader, ETIMEDOUT, "No archive data received within %d ms",
                          worker->m_timeout.load());
        return ARCHIVE_FATAL;
    }
    worker->m_buffer.clear();
    worker->m_inputEnded = !worker->m_nextArrived;
    if (worker->m_inputEnded)
        return 0; // at the end
    worker->m_buffer.swap(worker->m_next);
    worker->m_nextArrived = false;
    worker->m_position += worker->m_buffer.size();
    if (!worker->m_atEnd)
        worker->requestBlock();
    *buffer = worker->m_buffer.constData();
    return worker->m_buffer.size();
}

la_int64_t ExtractWorker::seekCallback(archive *reader, void *data, la_int64_t offset, int whence)
{
    auto *worker = static_cast<ExtractWorker *>(data);
    if (!worker)
        return ARCHIVE_FATAL;

    // The block asked for ahead is answered before the seek and thrown away.
    if (!worker->waitFor([worker] { return !worker->m_requested; })) {
        worker->m_sourceFailed = true;
        archive_set_error(reader, ETIMEDOUT, "No archive data received within %d ms",
                          worker->m_timeout.load());
        return ARCHIVE_FATAL;
    }
    worker->m_next.clear();
    worker->m_nextArrived = false;
    worker->m_atEnd = false;
    // libarchive asks where the end is before it seeks elsewhere; it refuses a place beyond the end
    // without a word and without seeking there. The worker does not know the archive's size, so a
    // seek to the end or past it is what tells it.
    worker->m_inputEnded = whence == SEEK_END && offset >= 0;
    if (whence == SEEK_CUR) {
        offset += worker->m_position;
        whence = SEEK_SET;
    }
    worker->m_seekAnswered = false;
    emit worker->seekRequested(offset, whence);
    if (!worker->waitFor([worker] { return worker->m_seekAnswered; })) {
        worker->m_sourceFailed = true;
        archive_set_error(reader, ETIMEDOUT, "No seek answer received within %d ms",
                          worker->m_timeout.load());
        return ARCHIVE_FATAL;
    }
    if (worker->m_lastPos >= 0)
        worker->m_position = worker->m_lastPos;
    else
        archive_set_error(reader, EINVAL, "Cannot seek to offset %lld of the archive", (long long)offset);
    return worker->m_lastPos;
}

void ExtractWorker::finish(Status status, const QString &errorString)
{
    m_status = status;
    emit finished(errorString);
}

// -- LibArchiveArchive

LibArchiveArchive::LibArchiveArchive(QObject *parent)
    : AbstractArchive(parent)
    , m_readSize(ReadBufferSize)
{
    initExtractWorker();
}

LibArchiveArchive::LibArchiveArchive(const QString &filename, QObject *parent)
    : AbstractArchive(parent)
    , m_readSize(ReadBufferSize)
{
    setFilename(filename);
    initExtractWorker();
}

LibArchiveArchive::~LibArchiveArchive()
{
    m_workerThread.quit();
    m_workerThread.wait();
}

void LibArchiveArchive::initExtractWorker()
{
    m_worker.moveToThread(&m_workerThread);

    connect(this, &LibArchiveArchive::workerAboutToExtract, &m_worker, &ExtractWorker::extract);
    connect(this, &LibArchiveArchive::workerAboutToAddDataBlock, &m_worker, &ExtractWorker::addDataBlock);
    connect(this, &LibArchiveArchive::workerAboutToSetDataAtEnd, &m_worker, &ExtractWorker::dataAtEnd);
    connect(this, &LibArchiveArchive::workerAboutToSetFilePosition, &m_worker,
            &ExtractWorker::onFilePositionChanged);
    connect(this, &LibArchiveArchive::workerAboutToCancel, &m_worker, &ExtractWorker::cancel);

    connect(&m_worker, &ExtractWorker::dataBlockRequested, this, &LibArchiveArchive::dataBlockRequested);
    connect(&m_worker, &ExtractWorker::seekRequested, this, &LibArchiveArchive::seekRequested);
    connect(&m_worker, &ExtractWorker::finished, this, &LibArchiveArchive::onWorkerFinished);
    connect(&m_worker, &ExtractWorker::currentEntryChanged, this, &LibArchiveArchive::currentEntryChanged);
    connect(&m_worker, &ExtractWorker::completedChanged, this, &LibArchiveArchive::completedChanged);
}

// Only the privileged helper's extraction needs the worker's thread: it starts with the first request
// of the worker road, which waits for it in the thread's queue.
void LibArchiveArchive::startWorkerThread()
{
    if (!m_workerThread.isRunning() && !m_workerThread.isFinished())
        m_workerThread.start();
}

bool LibArchiveArchive::open(QIODevice::OpenMode mode)
{
    if (!m_file.open(mode)) {
        setErrorString(m_file.errorString());
        return false;
    }
    return true;
}

void LibArchiveArchive::close()
{
    m_file.close();
}

void LibArchiveArchive::setFilename(const QString &filename)
{
    m_file.setFileName(filename);
}

bool LibArchiveArchive::extract(const QString &dirPath)
{
    return extract(dirPath, totalFiles());
}

bool LibArchiveArchive::extract(const QString &dirPath, quint64 totalFiles)
{
    m_cancelScheduled = false;
    setErrorString(QString());
    if (totalFiles == 0) {
        setErrorString(nullCountMessage());
        return false;
    }

    ExtractionHooks hooks;
    hooks.context = "Ombrix::LibArchiveArchive";
    hooks.openReader = [this](archive *reader) { openReader(reader); };
    hooks.isCanceled = [this] { return m_cancelScheduled.load(); };
    hooks.inputEnded = [this] { return m_inputEnded; };
    hooks.sourceFailed = [this] { return m_sourceFailed; };
    hooks.entryChanged = [this](const QString &path) { emit currentEntryChanged(path); };
    hooks.completedChanged = [this](quint64 done, quint64 total) { emit completedChanged(done, total); };
    hooks.archiveBytes = m_file.fileName().isEmpty() ? -1 : m_file.size();
    // A file read from front to back shows how far the extraction is, also within one large member.
    // Only member data is looked at: before it, a reader may have read an index at the file's end.
    int reportedPercentage = 0;
    if (hooks.archiveBytes > 0) {
        const quint64 total = quint64(hooks.archiveBytes);
        hooks.dataRead = [this, total, &reportedPercentage] {
            const quint64 done = qMin(quint64(qMax<qint64>(m_file.pos(), 0)), total);
            const int percentage = int(done * 100 / total);
            if (percentage > reportedPercentage) {
                reportedPercentage = percentage;
                emit dataProgressChanged(done, total);
            }
        };
    }

    bool success = false;
    try {
        success = extractArchive(dirPath, totalFiles, hooks) == ExtractionOutcome::Extracted;
        if (!success)
            setErrorString(canceledMessage());
    } catch (const Error &error) {
        setError(hooks.damaged ? DamagedArchive : OtherError, error.messageText());
    }
    rewind();
    return success;
}

quint64 LibArchiveArchive::totalFiles()
{
    quint64 count = 0;
    return readHeaders([&count](archive_entry *) { ++count; }) ? count : 0;
}

QVector<ArchiveEntry> LibArchiveArchive::list()
{
    QVector<ArchiveEntry> entries;
    const bool listed = readHeaders([&entries](archive_entry *current) {
        ArchiveEntry entry;
        entry.path = ArchiveEntryPaths::pathname(current);
        entry.modificationTime = QDateTime::fromSecsSinceEpoch(archive_entry_mtime(current));
        entry.isDirectory = archive_entry_filetype(current) == AE_IFDIR;
        entry.isSymbolicLink = archive_entry_filetype(current) == AE_IFLNK;
        entry.uncompressedSize = quint64(archive_entry_size(current));
        entry.permissions = quint32(archive_entry_perm(current));
        entries.append(entry);
    });
    if (!listed)
        entries.clear();
    return entries;
}

bool LibArchiveArchive::isSupported()
{
    m_readSize = ProbeReadSize;
    const bool supported = readHeaders(nullptr);
    m_readSize = ReadBufferSize;
    return supported;
}

bool LibArchiveArchive::readHeaders(const std::function<void(archive_entry *)> &visit)
{
    setErrorString(QString());
    bool success = true;
    try {
        const ArchivePtr reader = newReader();
        openReader(reader.get());
        if (visit) {
            archive_entry *entry = nullptr;
            int status;
            while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK)
                visit(entry);
            if (status != ARCHIVE_EOF)
                throw Error(
                    tr("Cannot read entry header: %1").arg(errorStringWithCode(reader.get(), m_inputEnded)));
        }
    } catch (const Error &error) {
        setErrorString(error.messageText());
        success = false;
    }
    rewind();
    return success;
}

bool LibArchiveArchive::create(const QStringList &data)
{
    setErrorString(QString());
    m_cancelScheduled = false;
    try {
        const QStringList paths = expandPaths(data);
        m_createdBytes = 0;
        m_createdPercentage = 0;
        m_createTotal = dataSize(paths);
        if (isSevenZip())
            createSevenZip(paths);
        else
            createWithLibArchive(paths);
    } catch (const Error &error) {
        setErrorString(error.messageText());
        return false;
    }
    return true;
}

bool LibArchiveArchive::isSevenZip() const
{
    const QString fileName = m_file.fileName();
    return fileName.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)
        || fileName.endsWith(QLatin1String(".vaxo"), Qt::CaseInsensitive);
}

void LibArchiveArchive::createWithLibArchive(const QStringList &paths)
{
    const ArchivePtr writer(archive_write_new(), archive_write_free);
    configureWriter(writer.get());
    if (archive_write_open_filename(writer.get(), m_file.fileName().toUtf8().constData()) != ARCHIVE_OK) {
        throw Error(tr("Cannot open file \"%1\" for writing: %2")
                        .arg(m_file.fileName(), errorStringWithCode(writer.get())));
    }
    CreateSink sink;
    sink.writeHeader = [this, &writer](archive_entry *entry, const QString &name, const QString &sourcePath) {
        ArchiveEntryPaths::setPathname(entry, name);
        if (archive_write_header(writer.get(), entry) < ARCHIVE_OK) {
            throw Error(tr("Cannot write entry header for \"%1\": %2")
                            .arg(sourcePath, errorStringWithCode(writer.get())));
        }
    };
    sink.writeData = [this, &writer](const char *data, qint64 size, const QString &sourcePath) {
        if (archive_write_data(writer.get(), data, size_t(size)) < 0) {
            throw Error(tr("Cannot write data of \"%1\" to the archive: %2")
                            .arg(sourcePath, errorStringWithCode(writer.get())));
        }
    };
    for (const QString &path : paths)
        addToArchive(sink, path);

    // Compressors and the archive trailer write their last bytes here; a full disk shows now.
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        throw Error(
            tr("Cannot close archive \"%1\": %2").arg(m_file.fileName(), errorStringWithCode(writer.get())));
    }
}

void LibArchiveArchive::createSevenZip(const QStringList &paths)
{
    // libarchive's 7z writer compresses on one processor; this one on all usable ones.
    SevenZipWriter writer(m_file.fileName(), compressionLevel());
    try {
        writer.open();
    } catch (const Error &error) {
        throw Error(
            tr("Cannot open file \"%1\" for writing: %2").arg(m_file.fileName(), error.messageText()));
    }
    CreateSink sink;
    sink.writeHeader = [this, &writer](archive_entry *entry, const QString &name, const QString &sourcePath) {
        try {
            writer.addEntry(name, entry);
        } catch (const Error &error) {
            throw Error(tr("Cannot write entry header for \"%1\": %2").arg(sourcePath, error.messageText()));
        }
    };
    sink.writeData = [this, &writer](const char *data, qint64 size, const QString &sourcePath) {
        try {
            writer.writeData(data, size);
        } catch (const Error &error) {
            throw Error(
                tr("Cannot write data of \"%1\" to the archive: %2").arg(sourcePath, error.messageText()));
        }
    };
    for (const QString &path : paths)
        addToArchive(sink, path);
    try {
        writer.finish();
    } catch (const Error &error) {
        throw Error(tr("Cannot close archive \"%1\": %2").arg(m_file.fileName(), error.messageText()));
    }
}

void LibArchiveArchive::configureWriter(archive *writer)
{
    // 7z archives ("*.7z", "*.vaxo") are written by SevenZipWriter.
    const QString fileName = m_file.fileName();
    if (archive_write_set_format_filter_by_ext(writer, fileName.toUtf8().constData()) != ARCHIVE_OK) {
        throw Error(tr("Cannot open file \"%1\" for writing: %2").arg(fileName, errorStringWithCode(writer)));
    }

    archive_write_set_options(writer, "hdrcharset=UTF-8");

    // Compressors that can work on several blocks at once (xz, zstd) use every usable processor;
    // the others refuse the option and compress on one.
    const QByteArray threads = QByteArray::number(ZelUpdater::usableProcessorCount());
    if (archive_write_set_filter_option(writer, nullptr, "threads", threads.constData()) != ARCHIVE_OK)
        archive_clear_error(writer);

    if (compressionLevel() == Normal)
        return;
    const QByteArray option = "compression-level=" + QByteArray::number(int(compressionLevel()));
    if (archive_write_set_options(writer, option.constData()) != ARCHIVE_OK) {
        qCWarning(lcInstallerInstallLog) << "Could not set option" << option << "for archive" << fileName
                                         << ":" << errorStringWithCode(writer);
    }
}

QStringList LibArchiveArchive::expandPaths(const QStringList &data) const
{
    QStringList paths;
    for (const QString &path : data) {
        if (!path.contains(QLatin1Char('*'))) {
            paths.append(path);
            continue;
        }
        const QFileInfo info(path);
        if (info.path().contains(QLatin1Char('*'))) {
            throw Error(
                QStringLiteral(
                    "Invalid argument \"%1\": glob patterns are not supported between directory paths.")
                    .arg(path));
        }
        const QFileInfoList matches
            = QDir(info.path())
                  .entryInfoList(QStringList(info.fileName()),
                                 QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo &match : matches)
            paths.append(match.absoluteFilePath());
    }
    return paths;
}

void LibArchiveArchive::addToArchive(const CreateSink &sink, const QString &path)
{
    const QString sourceRoot = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Members are named relative to the directory that holds the path.
    const int prefixLength = sourceRoot.lastIndexOf(QLatin1Char('/')) + 1;

    // The disk reader only describes the entries: its own walk would hand them over in the file
    // system's order, and the same tree on another file system would make other archive bytes.
    const ArchivePtr diskReader = newDiskReader();
    QByteArray buffer(CopyBufferSize, Qt::Uninitialized);
    addTree(sink, diskReader.get(), QFile::encodeName(sourceRoot), prefixLength, &buffer);
}

void LibArchiveArchive::addTree(const CreateSink &sink, archive *diskReader, const QByteArray &encodedPath,
                                int prefixLength, QByteArray *buffer)
{
    throwIfCreateCanceled();
    const ArchiveEntryPtr entry(archive_entry_new(), archive_entry_free);
    archive_entry_copy_sourcepath(entry.get(), encodedPath.constData());
    // Links are described, not followed: the reader is in its physical mode.
    if (archive_read_disk_entry_from_file(diskReader, entry.get(), -1, nullptr) != ARCHIVE_OK)
        throw Error(tr("Cannot read entry header: %1").arg(errorStringWithCode(diskReader)));

    const QString sourcePath = pathWithoutNamespace(QFile::decodeName(encodedPath));
    sink.writeHeader(entry.get(), sourcePath.mid(prefixLength), sourcePath);

    if (archive_entry_filetype(entry.get()) == AE_IFDIR) {
        const QByteArray directory = encodedPath.endsWith('/') ? encodedPath : encodedPath + '/';
        const QList<QByteArray> names = sortedNames(encodedPath);
        for (const QByteArray &name : names)
            addTree(sink, diskReader, directory + name, prefixLength, buffer);
        return;
    }
    // Only regular files carry data; a link's size is the length of its target's name.
    if (archive_entry_filetype(entry.get()) != AE_IFREG || archive_entry_size(entry.get()) == 0)
        return;

    QFile file(sourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(tr("Cannot open file \"%1\" for reading: %2").arg(file.fileName(), file.errorString()));
    }
    qint64 total = 0;
    forever {
        throwIfCreateCanceled();
        const qint64 read = file.read(buffer->data(), buffer->size());
        if (read < 0)
            throw Error(tr("Cannot read file \"%1\": %2").arg(file.fileName(), file.errorString()));
        if (read == 0)
            break;
        sink.writeData(buffer->constData(), read, sourcePath);
        addCreated(quint64(read));
        total += read;
    }
    // The header has the size seen before reading: a tar member would be padded or cut to it.
    if (total != archive_entry_size(entry.get()))
        throw Error(tr("File \"%1\" changed while it was added to the archive.").arg(sourcePath));
}

QList<QByteArray> LibArchiveArchive::sortedNames(const QByteArray &directory)
{
    std::vector<QByteArray> names;
    const int descriptor = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || !readNames(descriptor, &names)) {
        const QString cause = QString::fromLocal8Bit(strerror(errno));
        throw Error(tr("Cannot open file \"%1\" for reading: %2").arg(QFile::decodeName(directory), cause));
    }
    // Bytes, not the locale's collation, so that every machine sorts alike.
    std::sort(names.begin(), names.end());
    return QList<QByteArray>(names.cbegin(), names.cend());
}

void LibArchiveArchive::throwIfCreateCanceled() const
{
    if (m_cancelScheduled)
        throw Error(tr("Creating archive \"%1\" was canceled.").arg(m_file.fileName()));
}

quint64 LibArchiveArchive::dataSize(const QStringList &paths)
{
    quint64 total = 0;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && !info.isSymLink())
            total += quint64(info.size());
        if (!info.isDir() || info.isSymLink())
            continue;
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            total += quint64(it.fileInfo().size());
        }
    }
    return total;
}

void LibArchiveArchive::addCreated(quint64 bytes)
{
    m_createdBytes += bytes;
    if (m_createTotal == 0)
        return;
    const int percentage = int(qMin(m_createdBytes, m_createTotal) * 100 / m_createTotal);
    if (percentage > m_createdPercentage) {
        m_createdPercentage = percentage;
        emit dataProgressChanged(qMin(m_createdBytes, m_createTotal), m_createTotal);
    }
}

void LibArchiveArchive::openReader(archive *reader)
{
    m_inputEnded = m_sourceFailed = false;
    openWithCallbacks(reader, this, readCallback, seekCallback, staticMetaObject.className());
}

qint64 LibArchiveArchive::readData()
{
    m_buffer.resize(m_readSize);
    return readData(m_buffer.data(), m_buffer.size());
}

qint64 LibArchiveArchive::readData(char *data, qint64 maxSize)
{
    if (!m_file.isOpen() || m_file.isSequential())
        return ARCHIVE_FATAL;
    m_inputEnded = m_file.atEnd();
    if (m_inputEnded) {
        m_file.seek(0);
        return 0;
    }
    const qint64 read = m_file.read(data, maxSize);
    return read < 0 ? qint64(ARCHIVE_FATAL) : read;
}

la_ssize_t LibArchiveArchive::readCallback(archive *reader, void *data, const void **buffer)
{
    auto *self = static_cast<LibArchiveArchive *>(data);
    if (!self)
        return ARCHIVE_FATAL;
    const qint64 read = self->readData();
    if (read < 0) {
        self->m_sourceFailed = true;
        const QString text = self->m_file.isOpen() ? self->m_file.errorString()
                                                   : QStringLiteral("The archive file is not open.");
        archive_set_error(reader, EIO, "%s", text.toLocal8Bit().constData());
        return ARCHIVE_FATAL;
    }
    *buffer = self->m_buffer.constData();
    return la_ssize_t(read);
}

la_int64_t LibArchiveArchive::seekCallback(archive *reader, void *data, la_int64_t offset, int whence)
{
    auto *self = static_cast<LibArchiveArchive *>(data);
    const la_int64_t position = self ? self->seekData(offset, whence) : ARCHIVE_FATAL;
    // libarchive gives a failed seek no text of its own: a damaged archive points outside itself.
    if (position < 0)
        archive_set_error(reader, EINVAL, "Cannot seek to offset %lld of the archive", (long long)offset);
    return position;
}

qint64 LibArchiveArchive::seekData(qint64 offset, int whence)
{
    if (!m_file.isOpen() || m_file.isSequential())
        return ARCHIVE_FATAL;

    qint64 position;
    switch (whence) {
    case SEEK_SET:
        position = offset;
        break;
    case SEEK_CUR:
        position = m_file.pos() + offset;
        break;
    case SEEK_END:
        position = m_file.size() + offset;
        break;
    default:
        return ARCHIVE_FATAL;
    }
    if (!m_file.seek(position))
        return ARCHIVE_FATAL;
    // libarchive asks where the end is before it seeks elsewhere; it refuses a place beyond the end
    // without a word and without seeking there.
    m_inputEnded = m_file.pos() >= m_file.size();
    return m_file.pos();
}

void LibArchiveArchive::rewind()
{
    if (m_file.isOpen() && !m_file.isSequential())
        m_file.seek(0);
}

void LibArchiveArchive::cancel()
{
    m_cancelScheduled = true;
}

void LibArchiveArchive::workerExtract(const QString &dirPath, quint64 totalFiles)
{
    startWorkerThread();
    emit workerAboutToExtract(dirPath, totalFiles);
}

void LibArchiveArchive::workerAddDataBlock(const QByteArray &buffer)
{
    startWorkerThread();
    emit workerAboutToAddDataBlock(buffer);
}

void LibArchiveArchive::workerSetDataAtEnd()
{
    startWorkerThread();
    emit workerAboutToSetDataAtEnd();
}

void LibArchiveArchive::workerSetFilePosition(qint64 pos)
{
    startWorkerThread();
    emit workerAboutToSetFilePosition(pos);
}

void LibArchiveArchive::workerCancel()
{
    startWorkerThread();
    emit workerAboutToCancel();
}

ExtractWorker::Status LibArchiveArchive::workerStatus() const
{
    return m_worker.status();
}

void LibArchiveArchive::setWorkerTimeout(int msecs)
{
    m_worker.setTimeout(msecs);
}

void LibArchiveArchive::onWorkerFinished(const QString &errorString)
{
    if (m_worker.isArchiveDamaged())
        setError(DamagedArchive, errorString);
    else
        setErrorString(errorString);
    emit workerFinished();
}

QString LibArchiveArchive::errorStringWithCode(archive *archive, bool inputEnded)
{
    if (!archive)
        return QString();
    const char *text = archive_error_string(archive);
    const int code = archive_errno(archive);
    const QString message = text ? QString::fromLatin1(text) : QString();
    QString reason = code > 0 ? QString::fromLatin1(strerror(code)) : QString();
    // libarchive refuses a path through a link without an error number: say why it refused.
    if (reason.isEmpty() && message.startsWith(QLatin1String("Cannot extract through symlink")))
        reason
            = tr("a directory on the member's path is a symbolic link, which could lead outside the target");
    // A part libarchive left out is not printed as an empty one (": : ."); with neither there is at
    // least the status.
    QString said;
    if (message.isEmpty() || reason.isEmpty())
        said = message.isEmpty() ? reason : message;
    else
        said = QStringLiteral("%1: %2").arg(message, reason);
    while (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    // A reader that failed at the end of its input needed more than there was, whatever its format
    // then calls the failure (often nothing, or an exhausted decompressor).
    if (inputEnded)
        return said.isEmpty() ? tr("the archive ends early.") : tr("the archive ends early (%1).").arg(said);
    if (said.isEmpty())
        return tr("the archive library gave no reason (status %1).").arg(archive_errno(archive));
    return said + QLatin1Char('.');
}

QString LibArchiveArchive::pathWithoutNamespace(const QString &path)
{
    return path;
}

} // namespace Ombrix
