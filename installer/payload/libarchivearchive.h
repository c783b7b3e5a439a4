#ifndef OMBRIX_LIBARCHIVEARCHIVE_H
#define OMBRIX_LIBARCHIVEARCHIVE_H

#include "abstractarchive.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QThread>

#include <archive.h>

#include <atomic>
#include <functional>

namespace Ombrix {

// Member paths and hard-link targets of a libarchive entry, keeping the UTF-8 and the raw form apart.
namespace ArchiveEntryPaths {
QString pathname(archive_entry *entry);
QString hardlink(archive_entry *entry);
void setPathname(archive_entry *entry, const QString &path);
void setHardlink(archive_entry *entry, const QString &path);
} // namespace ArchiveEntryPaths

// Extracts an archive whose bytes it does not read itself: it asks for each data block and seek by
// signal and waits in a local event loop for the answer. One block is asked for ahead of the reader,
// so that the next block travels while the current one is decompressed; seeks are sent as absolute
// positions (SEEK_SET) or from the end, never relative to the asker's position, which is a block
// ahead. Lives in a thread of its own; every request reaches it as a queued call. Reports the outcome
// through finished() and status().
class ExtractWorker : public QObject
{
    Q_OBJECT

public:
    enum Status { Success = 0, Failure = 1, Canceled = 2, Unfinished = 3 };
    Q_ENUM(Status)

    explicit ExtractWorker(QObject *parent = nullptr);

    // May be read from any thread.
    Status status() const;
    // Whether the last extraction failed on the archive's own bytes. May be read from any thread.
    bool isArchiveDamaged() const;
    // How long a read or seek waits for its answer before the extraction fails; 30 s by default.
    void setTimeout(int msecs);

public slots:
    void extract(const QString &dirPath, qulonglong totalFiles);
    void addDataBlock(const QByteArray &buffer);
    void onFilePositionChanged(qlonglong pos);
    void cancel();

signals:
    void dataBlockRequested();
    void dataAtEnd();
    void dataReadyForRead();
    void seekRequested(qlonglong offset, int whence);
    void seekReady();
    void finished(const QString &errorString = QString());
    void currentEntryChanged(const QString &filename);
    void completedChanged(qulonglong completed, qulonglong total);

private:
    static la_ssize_t readCallback(archive *reader, void *data, const void **buffer);
    static la_int64_t seekCallback(archive *reader, void *data, la_int64_t offset, int whence);
    void requestBlock();
    void onDataAtEnd();
    // False when answered() did not become true within the time-out.
    bool waitFor(const std::function<bool()> &answered);
    void finish(Status status, const QString &errorString);

    QByteArray m_buffer; // the block libarchive reads now
    QByteArray m_next; // the block asked for ahead, once it has arrived
    bool m_nextArrived = false;
    bool m_requested = false; // a block is asked for and its answer has not arrived
    bool m_atEnd = false; // the asker has no more data
    bool m_inputEnded = false; // the last read found no more data, or the last seek went to the end
    qint64 m_position = 0; // in the archive, after m_buffer
    qint64 m_lastPos = 0;
    bool m_seekAnswered = false;
    bool m_running = false;
    bool m_sourceFailed = false; // a read or seek got no answer in time
    std::atomic<int> m_status {Failure};
    std::atomic<bool> m_damaged {false};
    std::atomic<int> m_timeout;
};

// The archive handler that drives libarchive. Lists, tests, extracts and creates archives in the
// calling thread, reading the archive through its own QFile (so "installer://" names work). Beside
// that it runs an ExtractWorker in a thread of its own, which the privileged helper feeds with the
// archive bytes of a client ("worker" functions); that thread starts with the first worker request,
// so that the archives of local work start none. Reports failures through results and errorString().
class LibArchiveArchive : public AbstractArchive
{
    Q_OBJECT

public:
    explicit LibArchiveArchive(QObject *parent = nullptr);
    explicit LibArchiveArchive(const QString &filename, QObject *parent = nullptr);
    ~LibArchiveArchive() override;

    bool open(QIODevice::OpenMode mode) override;
    void close() override;
    void setFilename(const QString &filename) override;

    bool extract(const QString &dirPath) override;
    bool extract(const QString &dirPath, quint64 totalFiles) override;
    bool create(const QStringList &data) override;
    QVector<ArchiveEntry> list() override;
    bool isSupported() override;

    // The number of members; 0 with the error text set on failure.
    quint64 totalFiles();

    // The worker road, driven by the privileged helper in this object's thread.
    void workerExtract(const QString &dirPath, quint64 totalFiles);
    void workerAddDataBlock(const QByteArray &buffer);
    void workerSetDataAtEnd();
    void workerSetFilePosition(qint64 pos);
    void workerCancel();
    ExtractWorker::Status workerStatus() const;
    void setWorkerTimeout(int msecs);

    // libarchive's message and error number for archive's last failure. inputEnded: a reader failed
    // at the end of its input, which the text then says: the archive ends early.
    static QString errorStringWithCode(archive *archive, bool inputEnded = false);
    // The bytes of the regular files among and below the paths (links not followed): what create()
    // reports its progress against.
    static quint64 dataSize(const QStringList &paths);
    static QString pathWithoutNamespace(const QString &path);

signals:
    void dataBlockRequested();
    void seekRequested(qlonglong offset, int whence);
    void workerFinished();
    void workerAboutToExtract(const QString &dirPath, qulonglong totalFiles);
    void workerAboutToAddDataBlock(const QByteArray &buffer);
    void workerAboutToSetDataAtEnd();
    void workerAboutToSetFilePosition(qlonglong pos);
    void workerAboutToCancel();

public slots:
    void cancel() override;

private slots:
    void onWorkerFinished(const QString &errorString);

private:
    friend class LibArchiveWrapperPrivate;

    void initExtractWorker();
    void startWorkerThread();
    // Opens a configured reader over the QFile; throws Ombrix::Error.
    void openReader(archive *reader);
    // Opens a reader and hands every member header to visit (a null visit only opens); false with
    // the error text set on failure. The QFile is rewound afterwards either way.
    bool readHeaders(const std::function<void(archive_entry *)> &visit);
    // One read from the QFile into the read buffer: the byte count, 0 at the end (the QFile is then
    // rewound), or ARCHIVE_FATAL.
    qint64 readData();
    // The same into data, at most maxSize bytes.
    qint64 readData(char *data, qint64 maxSize);
    // Moves the QFile as libarchive's seek asks: the new position, or ARCHIVE_FATAL.
    qint64 seekData(qint64 offset, int whence);
    // Where create() hands the members it walks: each one's header (with its member name), then its
    // data. Both throw Ombrix::Error.
    struct CreateSink
    {
        std::function<void(archive_entry *entry, const QString &name, const QString &sourcePath)> writeHeader;
        std::function<void(const char *data, qint64 size, const QString &sourcePath)> writeData;
    };

    bool isSevenZip() const;
    // Both throw Ombrix::Error; a 7z archive left unfinished is removed.
    void createWithLibArchive(const QStringList &paths);
    void createSevenZip(const QStringList &paths);
    void configureWriter(archive *writer);
    QStringList expandPaths(const QStringList &data) const;
    void addToArchive(const CreateSink &sink, const QString &path);
    // Hands the entry at encodedPath to the sink, with its data, and below a directory every entry
    // in name order, so that the members' order is the same on every file system.
    void addTree(const CreateSink &sink, archive *diskReader, const QByteArray &encodedPath, int prefixLength,
                 QByteArray *buffer);
    // The names in a directory but "." and "..", sorted by their bytes. Throws Ombrix::Error.
    static QList<QByteArray> sortedNames(const QByteArray &directory);
    void throwIfCreateCanceled() const;
    void addCreated(quint64 bytes);
    void rewind();

    static la_ssize_t readCallback(archive *reader, void *data, const void **buffer);
    static la_int64_t seekCallback(archive *reader, void *data, la_int64_t offset, int whence);

    QFile m_file;
    QByteArray m_buffer;
    qint64 m_readSize; // of one read into m_buffer
    bool m_inputEnded = false; // the last read found the end of the file, or the last seek went there
    bool m_sourceFailed = false; // reading the QFile failed
    quint64 m_createdBytes = 0; // of the creation running, against m_createTotal
    quint64 m_createTotal = 0;
    int m_createdPercentage = 0;
    QThread m_workerThread;
    ExtractWorker m_worker;
    std::atomic<bool> m_cancelScheduled {false};
};

} // namespace Ombrix

#endif // OMBRIX_LIBARCHIVEARCHIVE_H
