#ifndef OMBRIX_SEVENZIPWRITER_H
#define OMBRIX_SEVENZIPWRITER_H

#include "abstractarchive.h"

#include <QByteArray>
#include <QFile>
#include <QFuture>
#include <QString>
#include <QVector>

#include <archive_entry.h>

#include <atomic>
#include <deque>
#include <memory>

namespace Ombrix {

// Writes one 7z archive whose members' data form a single folder coded with LZMA2 (or stored, at
// level Non). The data stream is cut into blocks of BlockSize input bytes, whatever the number of
// threads, and every block is encoded on its own, starting with a dictionary reset, on a process-wide
// pool of at most usableProcessorCount() threads shared by every writer of the process; the encoded
// blocks are joined in order into one LZMA2 stream. So the archive is the same, byte for byte, on
// every machine. The blocks in flight, held in memory until written, are at most twice the pool's
// threads for all writers of the process together.
//
// Levels map to liblzma presets: Fastest 1, Fast 3, Normal 5 with a match search depth of 12 instead
// of preset 5's 32, Maximum 7, Ultra 9; Non stores the data with the copy coder. Normal must stay
// within 1.2 times of the common 7z tool at its default level on one core; on 26 MiB of shared
// libraries in one archive of 8 MiB blocks (the tool: 12.0 s, 6.79 MB) preset 5 took 17.6 s
// (7.57 MB), preset 5 with depth 12 12.8 s (7.60 MB) and preset 4 12.3 s (7.73 MB): the strongest
// within the bound is Normal.
// The dictionary is the preset's, at most BlockSize (no match reaches across blocks) and at most the
// data's size. Blocks of 6 MiB: with 8 MiB ones that archive took two processors 1.3 times as long
// as the tool (its four blocks shared out as 16 and 10 MiB), with 6 MiB ones 1.07 times at 0.4 % more
// size; 4 MiB ones cost 0.8 % more again.
//
// Members are added in order with addEntry() and their bytes with writeData(); symbolic links carry
// their target as data, as the format's Unix extension wants. Each member keeps its name (UTF-16),
// its modification time, and its Unix mode in the high half of its attributes. This index is packed
// too, except at level Non: with the level's LZMA2 options, on the calling thread, as a stream of its
// own after the data, which the format's encoded header describes. Of many small files the index is
// a large part (20,000 text files of 1 to 1,500 bytes: 4.3 MB of packed data and an index of 1.2 MB,
// 0.22 MB packed). The archive's
// signature header is written last, so a file left by a crash is no valid archive; a writer destroyed
// before finish() returned removes the file it made. Every function throws Ombrix::Error whose text is
// the cause alone (the caller says what was being done). Used from one thread at a time.
class SevenZipWriter
{
public:
    static constexpr qint64 BlockSize = 6 * 1024 * 1024;

    SevenZipWriter(const QString &fileName, AbstractArchive::CompressionLevel level);
    ~SevenZipWriter();

    // Creates or truncates the file.
    void open();
    // name: the member's path, '/'-separated. A symbolic link's target is added as its data here.
    void addEntry(const QString &name, archive_entry *entry);
    // Bytes of the last member added.
    void writeData(const char *data, qint64 size);
    // Writes what is left, the index and the signature header, and closes the file.
    void finish();

    // The threads of the process-wide pool: usableProcessorCount() unless set otherwise.
    static int maxThreadCount();
    static void setMaxThreadCount(int count);

private:
    struct Member
    {
        QString name;
        quint64 modificationTime = 0; // in 100 ns since 1601
        quint32 attributes = 0;
        quint64 size = 0;
        quint32 crc = 0;
        bool isDirectory = false;
    };

    void submitBlock();
    void writeOldestBlock();
    void writeFile(const char *data, qint64 size);
    QByteArray folderHeader() const;
    QByteArray filesHeader() const;
    QByteArray header() const;
    void abort();

    QFile m_file;
    const AbstractArchive::CompressionLevel m_level;
    QVector<Member> m_members;
    QByteArray m_block; // input of the block being filled
    std::deque<QFuture<QByteArray>> m_encoding; // in stream order
    std::shared_ptr<std::atomic<bool>> m_aborted;
    quint64 m_packedSize = 0;
    quint64 m_unpackedSize = 0;
    bool m_isOpen = false;
    bool m_isFinished = false;
};

} // namespace Ombrix

#endif // OMBRIX_SEVENZIPWRITER_H
