#include "sevenzipwriter.h"

#include "errors.h"
#include "sysinfo.h"

#include <QMutex>
#include <QScopeGuard>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent>

#include <lzma.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace Ombrix {

namespace {

const char Signature[] = {'7', 'z', char(0xbc), char(0xaf), char(0x27), char(0x1c)};
const int SignatureHeaderSize = 32;
const quint32 MinimumDictionarySize = 4096;
// Normal's match finder gives up sooner than preset 5's own (about 32 steps): see the class comment.
const uint32_t NormalSearchDepth = 12;

// Property ids of the format's headers.
enum : char {
    End = 0x00,
    Header = 0x01,
    MainStreamsInfo = 0x04,
    FilesInfo = 0x05,
    PackInfo = 0x06,
    UnpackInfo = 0x07,
    SubStreamsInfo = 0x08,
    Size = 0x09,
    Crc = 0x0a,
    Folder = 0x0b,
    CodersUnpackSize = 0x0c,
    NumUnpackStream = 0x0d,
    EmptyStream = 0x0e,
    EmptyFile = 0x0f,
    Name = 0x11,
    ModificationTime = 0x14,
    Attributes = 0x15,
    EncodedHeader = 0x17,
};

const quint32 DirectoryAttribute = 0x10;
const quint32 ArchiveAttribute = 0x20;
const quint32 UnixExtensionAttribute = 0x8000;
// Seconds from 1601-01-01, where the format's times start, to 1970-01-01.
const qint64 FileTimeEpochOffset = 11644473600LL;

class BlockPool : public QThreadPool
{
public:
    BlockPool() { setMaxThreadCount(ZelUpdater::usableProcessorCount()); }
};

Q_GLOBAL_STATIC(BlockPool, blockPool)

// The blocks in flight of all writers of the process together, each held in memory until written:
// twice the pool's threads. Several archives are built side by side, and a window per writer alone
// would grow with the square of the processors.
class BlockBudget
{
public:
    bool tryTake()
    {
        QMutexLocker locker(&m_mutex);
        if (m_used >= limit())
            return false;
        ++m_used;
        return true;
    }
    void take()
    {
        QMutexLocker locker(&m_mutex);
        while (m_used >= limit())
            m_freed.wait(&m_mutex);
        ++m_used;
    }
    void give()
    {
        QMutexLocker locker(&m_mutex);
        --m_used;
        m_freed.wakeAll();
    }

private:
    static int limit() { return 2 * blockPool()->maxThreadCount(); }

    QMutex m_mutex;
    QWaitCondition m_freed;
    int m_used = 0;
};

Q_GLOBAL_STATIC(BlockBudget, blockBudget)

void appendUInt32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(value >> (8 * i)));
}

void appendUInt64(QByteArray &out, quint64 value)
{
    for (int i = 0; i < 8; ++i)
        out.append(char(value >> (8 * i)));
}

// The format's variable-length number: the leading one bits of the first byte count the bytes that
// follow, little-endian; the rest of the first byte holds the highest bits.
void appendNumber(QByteArray &out, quint64 value)
{
    quint8 first = 0;
    quint8 mask = 0x80;
    int extra = 0;
    for (; extra < 8; ++extra) {
        if (value < (quint64(1) << (7 * (extra + 1)))) {
            first |= quint8(value >> (8 * extra));
            break;
        }
        first |= mask;
        mask >>= 1;
    }
    out.append(char(first));
    for (int i = 0; i < extra; ++i)
        out.append(char(value >> (8 * i)));
}

// Bit i of the vector is the most significant bit first.
QByteArray bitVector(const QVector<bool> &bits)
{
    QByteArray out((bits.size() + 7) / 8, '\0');
    for (int i = 0; i < bits.size(); ++i) {
        if (bits.at(i))
            out[i / 8] = char(quint8(out.at(i / 8)) | (0x80 >> (i % 8)));
    }
    return out;
}

void appendProperty(QByteArray &out, char id, const QByteArray &data)
{
    out.append(id);
    appendNumber(out, quint64(data.size()));
    out.append(data);
}

quint32 crc32(const QByteArray &data, quint32 crc = 0)
{
    return lzma_crc32(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()), crc);
}

QString lzmaErrorText(lzma_ret status)
{
    switch (status) {
    case LZMA_MEM_ERROR:
        return QStringLiteral("not enough memory to compress");
    case LZMA_OPTIONS_ERROR:
        return QStringLiteral("the compression options are not supported");
    default:
        return QStringLiteral("the compressor failed (error %1)").arg(int(status));
    }
}

lzma_options_lzma lzmaOptions(AbstractArchive::CompressionLevel level, quint32 dictionarySize)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, uint32_t(level)))
        throw Error(lzmaErrorText(LZMA_OPTIONS_ERROR));
    options.dict_size = std::min(options.dict_size, dictionarySize);
    if (level == AbstractArchive::Normal)
        options.depth = NormalSearchDepth;
    return options;
}

// The dictionary that data of this many bytes needs at most.
quint32 dictionaryFor(quint64 bytes)
{
    return quint32(
        std::max<quint64>(MinimumDictionarySize, std::min<quint64>(bytes, SevenZipWriter::BlockSize)));
}

// A folder's one coder: LZMA2, whose one property byte gives the dictionary's size.
void appendLzma2Coder(QByteArray &out, lzma_options_lzma options)
{
    lzma_filter filter = {LZMA_FILTER_LZMA2, &options};
    uint8_t property = 0;
    if (lzma_properties_encode(&filter, &property) != LZMA_OK)
        throw Error(lzmaErrorText(LZMA_OPTIONS_ERROR));
    out.append(char(0x21)); // a one-byte id with properties
    out.append(char(0x21)); // LZMA2
    appendNumber(out, 1);
    out.append(char(property));
}

// One packed stream, offset bytes after the signature header.
void appendPackInfo(QByteArray &out, quint64 offset, quint64 packedSize)
{
    out.append(PackInfo);
    appendNumber(out, offset);
    appendNumber(out, 1);
    out.append(Size);
    appendNumber(out, packedSize);
    out.append(End);
}

// The start of the unpack information of one folder that has one coder; its coder follows.
void beginOneCoderFolder(QByteArray &out)
{
    out.append(UnpackInfo);
    out.append(Folder);
    appendNumber(out, 1);
    out.append(char(0)); // not external
    appendNumber(out, 1); // one coder
}

// What the signature header points at when the index is packed: where the packed index lies (it
// follows the data, packedOffset bytes after the signature header), its coder, and the size and
// checksum of the index itself.
QByteArray encodedHeader(quint64 packedOffset, quint64 packedSize, const QByteArray &index,
                         const lzma_options_lzma &options)
{
    QByteArray out(1, EncodedHeader);
    appendPackInfo(out, packedOffset, packedSize);
    beginOneCoderFolder(out);
    appendLzma2Coder(out, options);
    out.append(CodersUnpackSize);
    appendNumber(out, quint64(index.size()));
    out.append(Crc);
    out.append(char(1)); // all defined
    appendUInt32(out, crc32(index));
    out.append(End);
    out.append(End);
    return out;
}

// input as one raw LZMA2 stream, ending with its end marker.
QByteArray encodeLzma2(const QByteArray &input, lzma_options_lzma options)
{
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    QByteArray output;
    try {
        output.resize(int(lzma_stream_buffer_bound(size_t(input.size()))));
    } catch (const std::bad_alloc &) {
        // Only an Error comes back to a thread waiting for a block as itself.
        throw Error(lzmaErrorText(LZMA_MEM_ERROR));
    }
    size_t written = 0;
    const lzma_ret status = lzma_raw_buffer_encode(
        filters, nullptr, reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()),
        reinterpret_cast<uint8_t *>(output.data()), &written, size_t(output.size()));
    if (status != LZMA_OK)
        throw Error(lzmaErrorText(status));
    if (written == 0 || output.at(int(written) - 1) != '\0')
        throw Error(QStringLiteral("the compressor ended its data unexpectedly"));
    output.truncate(int(written));
    return output;
}

// Runs on the pool. A raw LZMA2 stream starts with a dictionary reset, so blocks encoded apart join
// into one stream once the end marker of each is dropped; finish() writes the one end marker.
QByteArray encodeBlock(const QByteArray &input, AbstractArchive::CompressionLevel level,
                       const std::shared_ptr<std::atomic<bool>> &aborted)
{
    if (aborted->load() || level == AbstractArchive::Non)
        return input;
    QByteArray output = encodeLzma2(input, lzmaOptions(level, dictionaryFor(quint64(input.size()))));
    output.chop(1);
    return output;
}

} // namespace

SevenZipWriter::SevenZipWriter(const QString &fileName, AbstractArchive::CompressionLevel level)
    : m_file(fileName)
    , m_level(level)
    , m_aborted(std::make_shared<std::atomic<bool>>(false))
{ }

SevenZipWriter::~SevenZipWriter()
{
    if (!m_isFinished)
        abort();
}

void SevenZipWriter::open()
{
    // Unbuffered: blocks are large, and a full disk shows at the write that meets it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw Error(m_file.errorString());
    m_isOpen = true;
    // Zeros until finish(): a file cut short is no archive.
    writeFile(QByteArray(SignatureHeaderSize, '\0').constData(), SignatureHeaderSize);
    m_block.reserve(int(BlockSize));
}

void SevenZipWriter::addEntry(const QString &name, archive_entry *entry)
{
    Member member;
    member.name = name;
    while (member.name.endsWith(QLatin1Char('/')))
        member.name.chop(1);
    const mode_t type = archive_entry_filetype(entry);
    member.isDirectory = type == AE_IFDIR;
    member.attributes = (member.isDirectory ? DirectoryAttribute : ArchiveAttribute) | UnixExtensionAttribute
        | (quint32(archive_entry_mode(entry)) << 16);
    const qint64 seconds = qint64(archive_entry_mtime(entry)) + FileTimeEpochOffset;
    if (archive_entry_mtime_is_set(entry) && seconds >= 0)
        member.modificationTime
            = quint64(seconds) * 10000000 + quint64(archive_entry_mtime_nsec(entry)) / 100;
    m_members.append(member);

    if (type == AE_IFLNK) {
        if (const char *target = archive_entry_symlink(entry))
            writeData(target, qint64(std::strlen(target)));
    }
}

void SevenZipWriter::writeData(const char *data, qint64 size)
{
    if (m_members.isEmpty() || size <= 0)
        return;
    Member &member = m_members.last();
    member.crc = lzma_crc32(reinterpret_cast<const uint8_t *>(data), size_t(size), member.crc);
    member.size += quint64(size);
    m_unpackedSize += quint64(size);
    while (size > 0) {
        const qint64 part = std::min(size, BlockSize - m_block.size());
        m_block.append(data, int(part));
        data += part;
        size -= part;
        if (m_block.size() == BlockSize)
            submitBlock();
    }
}

void SevenZipWriter::finish()
{
    if (!m_block.isEmpty())
        submitBlock();
    while (!m_encoding.empty())
        writeOldestBlock();
    if (m_unpackedSize > 0 && m_level != AbstractArchive::Non) {
        writeFile("", 1); // the LZMA2 end marker
        ++m_packedSize;
    }

    QByteArray index = header();
    quint64 indexOffset = m_packedSize;
    // Names, times, sizes and checksums of many small files would outweigh their data.
    if (!index.isEmpty() && m_level != AbstractArchive::Non) {
        const lzma_options_lzma options = lzmaOptions(m_level, dictionaryFor(quint64(index.size())));
        const QByteArray packed = encodeLzma2(index, options);
        writeFile(packed.constData(), packed.size());
        index = encodedHeader(m_packedSize, quint64(packed.size()), index, options);
        indexOffset += quint64(packed.size());
    }
    writeFile(index.constData(), index.size());

    QByteArray start;
    appendUInt64(start, indexOffset);
    appendUInt64(start, quint64(index.size()));
    appendUInt32(start, crc32(index));
    QByteArray signature(Signature, sizeof(Signature));
    signature.append(char(0)).append(char(4)); // format version 0.4
    appendUInt32(signature, crc32(start));
    signature.append(start);
    if (!m_file.seek(0))
        throw Error(m_file.errorString());
    writeFile(signature.constData(), signature.size());
    if (!m_file.flush())
        throw Error(m_file.errorString());
    m_file.unsetError();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        throw Error(m_file.errorString());
    m_isFinished = true;
}

int SevenZipWriter::maxThreadCount()
{
    return blockPool()->maxThreadCount();
}

void SevenZipWriter::setMaxThreadCount(int count)
{
    blockPool()->setMaxThreadCount(std::max(1, count));
}

void SevenZipWriter::submitBlock()
{
    // One block more than the pool runs keeps every thread busy while the oldest is written.
    while (m_encoding.size() > size_t(maxThreadCount()))
        writeOldestBlock();
    // A writer makes room in the process's budget by writing its own blocks; one with none in
    // flight holds none of the budget and waits for the others to write theirs.
    while (!blockBudget()->tryTake()) {
        if (m_encoding.empty()) {
            blockBudget()->take();
            break;
        }
        writeOldestBlock();
    }
    const QByteArray input = m_block;
    m_block.clear();
    m_block.reserve(int(BlockSize));
    const AbstractArchive::CompressionLevel level = m_level;
    const std::shared_ptr<std::atomic<bool>> aborted = m_aborted;
    m_encoding.push_back(QtConcurrent::run(
        blockPool(), [input, level, aborted] { return encodeBlock(input, level, aborted); }));
}

void SevenZipWriter::writeOldestBlock()
{
    QFuture<QByteArray> oldest = m_encoding.front();
    m_encoding.pop_front();
    const auto release = qScopeGuard([] { blockBudget()->give(); });
    const QByteArray encoded = oldest.result(); // rethrows the block's Error
    writeFile(encoded.constData(), encoded.size());
    m_packedSize += quint64(encoded.size());
}

void SevenZipWriter::writeFile(const char *data, qint64 size)
{
    // A write cut short (a disk filling up) is tried again for the rest, which then tells why.
    while (size > 0) {
        const qint64 written = m_file.write(data, size);
        if (written <= 0)
            throw Error(m_file.errorString());
        data += written;
        size -= written;
    }
}

QByteArray SevenZipWriter::folderHeader() const
{
    QByteArray out;
    appendPackInfo(out, 0, m_packedSize); // the packed stream starts right after the signature header
    beginOneCoderFolder(out);
    if (m_level == AbstractArchive::Non) {
        out.append(char(0x01)); // a one-byte id, no properties
        out.append(char(0x00)); // copy
    } else {
        appendLzma2Coder(out, lzmaOptions(m_level, dictionaryFor(m_unpackedSize)));
    }
    out.append(CodersUnpackSize);
    appendNumber(out, m_unpackedSize);
    out.append(End);

    QVector<quint32> crcs;
    QVector<quint64> sizes;
    for (const Member &member : m_members) {
        if (member.size == 0)
            continue;
        crcs.append(member.crc);
        sizes.append(member.size);
    }
    out.append(SubStreamsInfo);
    out.append(NumUnpackStream);
    appendNumber(out, quint64(crcs.size()));
    if (sizes.size() > 1) {
        out.append(Size); // of every stream but the last
        for (int i = 0; i < sizes.size() - 1; ++i)
            appendNumber(out, sizes.at(i));
    }
    out.append(Crc);
    out.append(char(1)); // all defined
    for (quint32 crc : qAsConst(crcs))
        appendUInt32(out, crc);
    out.append(End);
    return out;
}

QByteArray SevenZipWriter::filesHeader() const
{
    QVector<bool> emptyStream;
    QVector<bool> emptyFile;
    QByteArray names(1, '\0'); // not external
    QByteArray times;
    times.append(char(1)).append(char(0)); // all defined, not external
    QByteArray attributes = times;
    for (const Member &member : m_members) {
        emptyStream.append(member.size == 0);
        if (member.size == 0)
            emptyFile.append(!member.isDirectory);
        for (const QChar c : member.name) {
            names.append(char(c.unicode() & 0xff));
            names.append(char(c.unicode() >> 8));
        }
        names.append(2, '\0');
        appendUInt64(times, member.modificationTime);
        appendUInt32(attributes, member.attributes);
    }

    QByteArray out;
    out.append(FilesInfo);
    appendNumber(out, quint64(m_members.size()));
    if (emptyStream.contains(true)) {
        appendProperty(out, EmptyStream, bitVector(emptyStream));
        if (emptyFile.contains(true))
            appendProperty(out, EmptyFile, bitVector(emptyFile));
    }
    appendProperty(out, Name, names);
    appendProperty(out, ModificationTime, times);
    appendProperty(out, Attributes, attributes);
    out.append(End);
    return out;
}

QByteArray SevenZipWriter::header() const
{
    // An archive without members is its signature header alone.
    if (m_members.isEmpty())
        return QByteArray();
    QByteArray out(1, Header);
    if (m_unpackedSize > 0) {
        out.append(MainStreamsInfo);
        out.append(folderHeader());
        out.append(End);
    }
    out.append(filesHeader());
    out.append(End);
    return out;
}

void SevenZipWriter::abort()
{
    m_aborted->store(true);
    for (QFuture<QByteArray> &block : m_encoding) {
        block.cancel();
        try {
            block.waitForFinished(); // rethrows the block's failure, which the caller has had
        } catch (...) { }
        blockBudget()->give();
    }
    m_encoding.clear();
    if (m_isOpen) {
        m_file.close();
        m_file.remove();
    }
}

} // namespace Ombrix
