/*
 * Turns a tree of files into Qt resource data, as C++ source or as a binary resource file.
 * output() runs the stages in a fixed order: header, file contents, names, tree structure,
 * initializer. The content and name stages store in the nodes the offsets at which their data and
 * names begin, and the structure stage writes those offsets, so it has to come later. The result
 * is built up in m_out and reaches the output device only when the data stage succeeded. Worker
 * threads read and compress the files, but a single thread appends them.
 */
#include "rcc.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QStack>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <condition_variable>
#include <mutex>
#include <vector>

#include <algorithm>

// The resource system looks names up by this hash, so the compiler must use the same function.
static uint nameHash(const QString &name)
{
    return qt_hash(QStringView(name));
}

// Qt finds a child by binary search over the name hash, so the children of a directory must be
// stored in ascending hash order.
static bool qt_rcc_compare_hash(const RCCFileInfo *left, const RCCFileInfo *right)
{
    return nameHash(left->m_name) < nameHash(right->m_name);
}

static QList<RCCFileInfo *> sortedChildren(const RCCFileInfo *directory)
{
    QList<RCCFileInfo *> children = directory->m_children.values();
    std::sort(children.begin(), children.end(), qt_rcc_compare_hash);
    return children;
}

RCCFileInfo::RCCFileInfo(const QString &name, const QFileInfo &fileInfo, QLocale::Language language,
                         QLocale::Country country, uint flags, int compressLevel, int compressThreshold)
    : m_flags(int(flags))
    , m_name(name)
    , m_language(language)
    , m_country(country)
    , m_fileInfo(fileInfo)
    , m_compressLevel(compressLevel)
    , m_compressThreshold(compressThreshold)
{ }

// The children belong to their directory, so deleting the root frees the whole tree.
RCCFileInfo::~RCCFileInfo()
{
    qDeleteAll(m_children);
}

QString RCCFileInfo::resourceName() const
{
    QString resource = m_name;
    for (RCCFileInfo *p = m_parent; p; p = p->m_parent)
        resource = p->m_name + QLatin1Char('/') + resource;
    return QLatin1Char(':') + resource;
}

// Writes the node's entry in the structure table. Offsets, child number and flags must be final by
// then, so storedData, which may set the Compressed flag, has to have run for a file.
void RCCFileInfo::writeDataInfo(RCCResourceLibrary &lib)
{
    const bool text = lib.m_format == RCCResourceLibrary::C_Code;
    if (text) {
        lib.write("  // ", 5);
        lib.write(resourceName().toLocal8Bit());
        if (m_language != QLocale::C) {
            lib.write(" [", 2);
            lib.write(QByteArray::number(int(m_country)));
            lib.write("::", 2);
            lib.write(QByteArray::number(int(m_language)));
            lib.write("[\n  ", 4);
        } else {
            lib.write("\n  ", 3);
        }
    }
    // Both kinds of entry are 14 bytes long (4+2+4+4 and 4+2+2+2+4), so a node number times 14
    // gives its place in the table. m_childOffset is such a node number, not a byte offset.
    if (m_flags & Directory) {
        lib.writeNumber4(quint32(m_nameOffset));
        lib.writeNumber2(quint16(m_flags));
        lib.writeNumber4(quint32(m_children.size()));
        lib.writeNumber4(quint32(m_childOffset));
    } else {
        lib.writeNumber4(quint32(m_nameOffset));
        lib.writeNumber2(quint16(m_flags));
        lib.writeNumber2(quint16(m_country));
        lib.writeNumber2(quint16(m_language));
        lib.writeNumber4(quint32(m_dataOffset));
    }
    if (text)
        lib.write("\n", 1);
}

// Returns the bytes to store, compressed or not. A null array means failure, an empty one an empty
// file. It runs on worker threads and changes only its own node, so different nodes can be handled
// at the same time.
QByteArray RCCFileInfo::storedData(QString *errorMessage)
{
    QFile file(m_fileInfo.absoluteFilePath());
    if (!file.open(QFile::ReadOnly)) {
        *errorMessage = QStringLiteral("Unable to open %1 for reading: %2\n")
                            .arg(m_fileInfo.absoluteFilePath(), file.errorString());
        return QByteArray();
    }
    QByteArray data = file.readAll();
    if (data.isNull())
        data = QByteArray(""); // an empty file is stored, not an error

    if (m_compressLevel != 0 && !data.isEmpty()) {
        const QByteArray compressed
            = qCompress(reinterpret_cast<const uchar *>(data.constData()), data.size(), m_compressLevel);
        // The saving in percent, cut to a whole number: 1000 bytes packed into 300 give 70, which
        // a threshold of 70 still accepts. With a threshold above 0, a file that grows is stored
        // uncompressed.
        const int ratio = int((data.size() - compressed.size()) * 100.0 / data.size());
        if (ratio >= m_compressThreshold) {
            data = compressed;
            m_flags |= Compressed;
        }
    }
    return data;
}

qint64 RCCFileInfo::writeDataBlob(RCCResourceLibrary &lib, qint64 offset, QString *errorMessage)
{
    const QByteArray data = storedData(errorMessage);
    if (data.isNull()) {
        m_dataOffset = offset;
        return 0;
    }
    return writeStoredData(lib, offset, data);
}

// The offset counts from the start of the data section, not of m_out. The length field takes 4
// bytes, so 10 stored bytes at offset 0 give 14 for the next file.
qint64 RCCFileInfo::writeStoredData(RCCResourceLibrary &lib, qint64 offset, const QByteArray &data)
{
    const bool text = lib.m_format == RCCResourceLibrary::C_Code;
    m_dataOffset = offset;
    if (text) {
        lib.write("  // ", 5);
        lib.write(m_fileInfo.absoluteFilePath().toLocal8Bit());
        lib.write("\n  ", 3);
    }
    lib.writeNumber4(quint32(data.size()));
    if (text) {
        lib.write("\n  ", 3);
        for (int i = 0; i < data.size(); ++i) {
            lib.writeHex(quint8(data.at(i)));
            if (!(i % 16))
                lib.write("\n  ", 3);
        }
        lib.write("\n  ", 3);
    } else {
        lib.writeByteArray(data);
    }
    return offset + 4 + data.size();
}

// The entry holds 2 bytes of length, 4 of hash and 2 for each UTF-16 unit, so the name ab takes 6
// + 4 = 10 bytes. The length counts units, not bytes.
qint64 RCCFileInfo::writeDataName(RCCResourceLibrary &lib, qint64 offset)
{
    const bool text = lib.m_format == RCCResourceLibrary::C_Code;
    m_nameOffset = offset;

    if (text) {
        lib.write("  // ", 5);
        lib.write(m_name.toLocal8Bit());
        lib.write("\n  ", 3);
    }
    lib.writeNumber2(quint16(m_name.size()));
    if (text)
        lib.write("\n  ", 3);
    lib.writeNumber4(nameHash(m_name));
    if (text)
        lib.write("\n  ", 3);
    const QChar *unicode = m_name.unicode();
    for (int i = 0; i < m_name.size(); ++i) {
        lib.writeNumber2(unicode[i].unicode());
        if (text && !(i % 16))
            lib.write("\n  ", 3);
    }
    if (text)
        lib.write("\n  ", 3);
    return offset + 6 + 2 * m_name.size();
}

RCCResourceLibrary::RCCResourceLibrary()
{
    m_out.reserve(30 * 1000 * 1000);
}

RCCResourceLibrary::~RCCResourceLibrary()
{
    delete m_root;
}

void RCCResourceLibrary::reset()
{
    delete m_root;
    m_root = nullptr;
    m_errorDevice = nullptr;
    m_failedResources.clear();
}

// In source form the initializer's functions name the arrays, so these are written before it.
// After a failed data stage nothing is written to out. Without a root there are only header and
// initializer.
bool RCCResourceLibrary::output(QIODevice &out, QIODevice &errorDevice)
{
    m_errorDevice = &errorDevice;
    if (m_verbose)
        m_errorDevice->write("Outputting code\n");
    writeHeader();
    if (m_root) {
        if (!writeDataBlobs()) {
            m_errorDevice->write("Cannot write data blobs.\n");
            return false;
        }
        writeDataNames();
        writeDataStructure();
    }
    writeInitializer();
    out.write(m_out.constData(), m_out.size());
    return true;
}

// Small values get a single digit: 10 becomes 0xa and 255 becomes 0xff, each followed by a comma.
// The explicit length replaces a terminating NUL.
void RCCResourceLibrary::writeHex(quint8 number)
{
    static const char digits[] = "0123456789abcdef";
    char buffer[5] = {'0', 'x', 0, 0, 0};
    int length = 2;
    if (number >= 16)
        buffer[length++] = digits[number >> 4];
    buffer[length++] = digits[number & 0xf];
    buffer[length++] = ',';
    write(buffer, length);
}

// The most significant byte comes first in both formats: 0x0102 gives the bytes 1 and 2, or the
// text 0x1,0x2, in source form.
void RCCResourceLibrary::writeNumber2(quint16 number)
{
    if (m_format == Binary) {
        const char bytes[2] = {char(number >> 8), char(number)};
        m_out.append(bytes, 2);
    } else {
        writeHex(quint8(number >> 8));
        writeHex(quint8(number));
    }
}

void RCCResourceLibrary::writeNumber4(quint32 number)
{
    if (m_format == Binary) {
        const char bytes[4] = {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
        m_out.append(bytes, 4);
    } else {
        writeHex(quint8(number >> 24));
        writeHex(quint8(number >> 16));
        writeHex(quint8(number >> 8));
        writeHex(quint8(number));
    }
}

void RCCResourceLibrary::write(const char *text, int length)
{
    m_out.append(text, length);
}

void RCCResourceLibrary::writeByteArray(const QByteArray &bytes)
{
    m_out.append(bytes);
}

bool RCCResourceLibrary::writeHeader()
{
    if (m_format == Binary) {
        // The signature and four zero fields make 20 bytes. writeInitializer fills the fields in
        // at positions 4 to 19 once the section offsets are known, so the header must be the first
        // thing in m_out.
        write("qres", 4);
        for (int i = 0; i < 4; ++i)
            writeNumber4(0);
        return true;
    }
    write(QByteArray(1, '/') + QByteArray(76, '*') + '\n');
    write(QByteArray("** Resource object code\n**\n** Created: "));
    write(QDateTime::currentDateTime().toString(Qt::TextDate).toLatin1());
    write(QByteArray("\n**      by: The Resource Compiler for Qt version " QT_VERSION_STR "\n**\n"
                     "** WARNING! All changes made in this file will be lost!\n"));
    write(QByteArray(77, '*') + "/\n\n");
    write(QByteArray("#include <QtCore/qglobal.h>\n\n"));
    return true;
}

namespace {

// Reads and compresses files on all cores while the caller writes the results in the tree's order.
// The bytes are those one thread makes. Workers stay at most a window of files and bytes ahead of the
// writer, so memory beside the output stays bounded.
class BlobPipeline
{
public:
    // files is kept by reference and must outlive the pipeline. The workers start in the body,
    // when the members they use are already constructed.
    explicit BlobPipeline(const QVector<RCCFileInfo *> &files)
        : m_files(files)
        , m_data(files.size())
        , m_errors(files.size())
        , m_ready(size_t(files.size()), false)
    {
        const int workers = qBound(1, QThread::idealThreadCount(), int(files.size()));
        m_pool.setMaxThreadCount(workers);
        for (int i = 0; i < workers; ++i)
            m_workers.append(QtConcurrent::run(&m_pool, [this] { work(); }));
    }
    ~BlobPipeline()
    {
        {
            // Changed under the mutex so that a worker about to wait cannot miss it. The
            // destructor then waits because the workers use this object's members.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_next = int(m_files.size()); // stops the workers after their current file
        }
        m_consumed.notify_all();
        for (QFuture<void> &worker : m_workers)
            worker.waitForFinished();
    }

    // Waits for file i (taken in order); a null array with errorMessage set when it cannot be read.
    QByteArray take(int i, QString *errorMessage)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_produced.wait(lock, [this, i] { return bool(m_ready[size_t(i)]); });
        QByteArray data;
        data.swap(m_data[i]);
        *errorMessage = m_errors.at(i);
        // Taking file i frees its place in both windows, so each index must be taken once and in
        // ascending order. The byte window counts file sizes, as work() added them, not compressed
        // sizes.
        m_written = i + 1;
        m_bytesInFlight -= m_files.at(i)->m_fileInfo.size();
        lock.unlock();
        m_consumed.notify_all();
        return data;
    }

private:
    Q_DISABLE_COPY(BlobPipeline)

    static constexpr int windowFiles = 1024;
    // The limit is tested before a file is added: with 63 MB in flight a file of 200 MB still
    // starts, but no other follows until the sum is below 64 MB again.
    static constexpr qint64 windowBytes = 64 * 1024 * 1024;

    void work()
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // A worker goes on when all files are handed out or both windows have room. The last
            // condition lets a file start whenever the writer has caught up, so the writer cannot
            // wait for a file that no worker may begin.
            m_consumed.wait(lock, [this] {
                return m_next >= m_files.size()
                    || (m_next - m_written < windowFiles
                        && (m_bytesInFlight < windowBytes || m_next == m_written));
            });
            if (m_next >= m_files.size())
                return;
            const int i = m_next++;
            m_bytesInFlight += m_files.at(i)->m_fileInfo.size();
            lock.unlock();

            QString error;
            QByteArray data = m_files.at(i)->storedData(&error);
            lock.lock();
            m_data[i].swap(data);
            m_errors[i] = error;
            // Set after data and error, because take() reads them once it sees the flag. The
            // vector packs its flags into shared bytes, so even different elements need the mutex.
            m_ready[size_t(i)] = true;
            lock.unlock();
            m_produced.notify_all();
        }
    }

    const QVector<RCCFileInfo *> &m_files;
    QVector<QByteArray> m_data;
    QVector<QString> m_errors;
    std::vector<bool> m_ready;
    std::mutex m_mutex;
    std::condition_variable m_produced;
    std::condition_variable m_consumed;
    int m_next = 0;
    int m_written = 0;
    qint64 m_bytesInFlight = 0;
    QThreadPool m_pool;
    QVector<QFuture<void>> m_workers;
};

} // namespace

bool RCCResourceLibrary::writeDataBlobs()
{
    // The library's m_dataOffset is the section's position in m_out, needed for the binary header;
    // the node member of the same name counts from the start of the section.
    if (m_format == C_Code)
        write(QByteArray("static const unsigned char qt_resource_data[] = {\n"));
    else
        m_dataOffset = m_out.size();
    if (!m_root)
        return false;

    // The file nodes in the order their data is written.
    QVector<RCCFileInfo *> files;
    QStack<RCCFileInfo *> pending;
    pending.push(m_root);
    while (!pending.isEmpty()) {
        RCCFileInfo *directory = pending.pop();
        for (auto it = directory->m_children.cbegin(); it != directory->m_children.cend(); ++it) {
            if (it.value()->m_flags & RCCFileInfo::Directory)
                pending.push(it.value());
            else
                files.append(it.value());
        }
    }

    qint64 offset = 0;
    if (!files.isEmpty()) {
        BlobPipeline pipeline(files);
        QString errorMessage;
        for (int i = 0; i < files.size(); ++i) {
            const QByteArray data = pipeline.take(i, &errorMessage);
            if (data.isNull()) {
                m_errorDevice->write(errorMessage.toUtf8());
                return false;
            }
            offset = files.at(i)->writeStoredData(*this, offset, data);
        }
    }
    if (m_format == C_Code)
        write(QByteArray("\n};\n\n"));
    return true;
}

bool RCCResourceLibrary::writeDataNames()
{
    if (m_format == C_Code)
        write(QByteArray("static const unsigned char qt_resource_name[] = {\n"));
    else
        m_namesOffset = m_out.size();
    if (!m_root)
        return false;

    // Equal names are stored once: icon.png in two directories gets one entry, and both nodes
    // point to it. The root is not among the children visited, so its name is not written.
    QHash<QString, qint64> names;
    QStack<RCCFileInfo *> pending;
    pending.push(m_root);
    qint64 offset = 0;
    while (!pending.isEmpty()) {
        RCCFileInfo *directory = pending.pop();
        for (auto it = directory->m_children.cbegin(); it != directory->m_children.cend(); ++it) {
            RCCFileInfo *child = it.value();
            if (child->m_flags & RCCFileInfo::Directory)
                pending.push(child);
            const auto known = names.constFind(child->m_name);
            if (known != names.cend()) {
                child->m_nameOffset = known.value();
            } else {
                names.insert(child->m_name, offset);
                offset = child->writeDataName(*this, offset);
            }
        }
    }
    if (m_format == C_Code)
        write(QByteArray("\n};\n\n"));
    return true;
}

bool RCCResourceLibrary::writeDataStructure()
{
    if (m_format == C_Code)
        write(QByteArray("static const unsigned char qt_resource_struct[] = {\n"));
    else
        m_treeOffset = m_out.size();
    if (!m_root)
        return false;

    QStack<RCCFileInfo *> pending;
    pending.push(m_root);
    int count = 1;
    while (!pending.isEmpty()) {
        RCCFileInfo *directory = pending.pop();
        // The root is node 0, so its children start at 1. If it holds directory a and file b, and
        // a holds c, then a and b are nodes 1 and 2 and the children of a start at 3.
        directory->m_childOffset = count;
        for (RCCFileInfo *child : sortedChildren(directory)) {
            ++count;
            if (child->m_flags & RCCFileInfo::Directory)
                pending.push(child);
        }
    }

    m_root->writeDataInfo(*this);
    // This walk must visit the nodes in the same order as the one above, or the child numbers
    // would point at other entries. The children of a directory stand together, so first number
    // and count describe them.
    pending.push(m_root);
    while (!pending.isEmpty()) {
        RCCFileInfo *directory = pending.pop();
        for (RCCFileInfo *child : sortedChildren(directory)) {
            child->writeDataInfo(*this);
            if (child->m_flags & RCCFileInfo::Directory)
                pending.push(child);
        }
    }
    if (m_format == C_Code)
        write(QByteArray("\n};\n\n"));
    return true;
}

// For functions defined outside Qt's namespace: the macro works the namespace into the function
// name, while the one in writeAddNamespaceFunction qualifies a call into the namespace.
void RCCResourceLibrary::writeMangleNamespaceFunction(const QByteArray &name)
{
    if (m_useNameSpace)
        write("QT_MANGLE_NAMESPACE(" + name + ')');
    else
        write(name);
}

void RCCResourceLibrary::writeAddNamespaceFunction(const QByteArray &name)
{
    if (m_useNameSpace)
        write("QT_PREPEND_NAMESPACE(" + name + ')');
    else
        write(name);
}

static void patchNumber4(QByteArray *out, int position, quint32 number)
{
    (*out)[position] = char(number >> 24);
    (*out)[position + 1] = char(number >> 16);
    (*out)[position + 2] = char(number >> 8);
    (*out)[position + 3] = char(number);
}

bool RCCResourceLibrary::writeInitializer()
{
    if (m_format == Binary) {
        // The first field is the format version; the others are the section positions, counted
        // from the start of the output.
        patchNumber4(&m_out, 4, 1);
        patchNumber4(&m_out, 8, quint32(m_treeOffset));
        patchNumber4(&m_out, 12, quint32(m_dataOffset));
        patchNumber4(&m_out, 16, quint32(m_namesOffset));
        return true;
    }

    QString suffix = m_initName;
    if (!suffix.isEmpty()) {
        // my-app becomes _my_app and so qInitResources_my_app, the function that
        // Q_INIT_RESOURCE(my_app) calls. An empty name adds no underscore.
        suffix.prepend(QLatin1Char('_'));
        suffix.replace(QRegularExpression(QStringLiteral("[^a-zA-Z0-9_]")), QStringLiteral("_"));
    }
    if (m_useNameSpace)
        write(QByteArray("QT_BEGIN_NAMESPACE\n\n"));
    if (m_root) {
        write(QByteArray("extern Q_CORE_EXPORT bool qRegisterResourceData\n    "
                         "(int, const unsigned char *, const unsigned char *, const unsigned char *);\n\n"));
        write(QByteArray("extern Q_CORE_EXPORT bool qUnregisterResourceData\n    "
                         "(int, const unsigned char *, const unsigned char *, const unsigned char *);\n\n"));
    }
    if (m_useNameSpace)
        write(QByteArray("QT_END_NAMESPACE\n\n\n"));

    const QByteArray initName = "qInitResources" + suffix.toLatin1();
    write(QByteArray("int "));
    writeMangleNamespaceFunction(initName);
    write(QByteArray("()\n{\n"));
    if (m_root) {
        write(QByteArray("    "));
        writeAddNamespaceFunction("qRegisterResourceData");
        // 0x01 is the format version and has to fit the 14-byte entries from writeDataInfo. The
        // three pointers have the same type, so the compiler would not notice a wrong order.
        write(QByteArray("\n        (0x01, qt_resource_struct, qt_resource_name, qt_resource_data);\n"));
    }
    // Q_CONSTRUCTOR_FUNCTION runs the function when the program or library is loaded, so the
    // resources are registered without an explicit call.
    write(QByteArray("    return 1;\n}\n\nQ_CONSTRUCTOR_FUNCTION("));
    writeMangleNamespaceFunction(initName);
    write(QByteArray(")\n\n"));

    const QByteArray cleanName = "qCleanupResources" + suffix.toLatin1();
    write(QByteArray("int "));
    writeMangleNamespaceFunction(cleanName);
    write(QByteArray("()\n{\n"));
    if (m_root) {
        write(QByteArray("    "));
        writeAddNamespaceFunction("qUnregisterResourceData");
        write(QByteArray("\n       (0x01, qt_resource_struct, qt_resource_name, qt_resource_data);\n"));
    }
    // Q_DESTRUCTOR_FUNCTION runs the cleanup at exit or unloading, so Qt keeps no pointers into
    // arrays that disappear with the library.
    write(QByteArray("    return 1;\n}\n\nQ_DESTRUCTOR_FUNCTION("));
    writeMangleNamespaceFunction(cleanName);
    write(QByteArray(")\n\n"));
    return true;
}
