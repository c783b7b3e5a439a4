/*
 * Runs archive work either on a local LibArchiveArchive or, when a connection can be made, through
 * a helper process that receives streamed commands. Listing, counting and the support check stay
 * local; extraction and creation go to the helper. The helper cannot push anything, so extract()
 * runs an event loop whose timer calls processSignals(), which fetches the queued signals and
 * emits them again. Requests for data and seeks among them are answered from the local archive's
 * file, which is therefore shared state whose position matters. LibArchiveWrapper is a thin front
 * that forwards calls and signals.
 */
#include "libarchivewrapper.h"

#include "errors.h"
#include "globals.h"
#include "libarchivewrapper_p.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QVariantList>
#include <QtEndian>

#include <atomic>

namespace Ombrix {

namespace {

const QString SetFilename = QStringLiteral("AbstractArchive::setFilename");
const QString ErrorString = QStringLiteral("AbstractArchive::errorString");
const QString Extract = QStringLiteral("AbstractArchive::extract");
const QString Create = QStringLiteral("AbstractArchive::create");
const QString SetCompressionLevel = QStringLiteral("AbstractArchive::setCompressionLevel");
const QString AddDataBlock = QStringLiteral("AbstractArchive::addDataBlock");
const QString SetClientDataAtEnd = QStringLiteral("AbstractArchive::setClientDataAtEnd");
const QString SetFilePosition = QStringLiteral("AbstractArchive::setFilePosition");
const QString WorkerStatus = QStringLiteral("AbstractArchive::workerStatus");
const QString Cancel = QStringLiteral("AbstractArchive::cancel");
const QString GetSignals = QStringLiteral("GetAbstractArchiveSignals");

// These names come back inside the reply to GetSignals. A name that processSignals() does not
// match raises no error, so a spelling that differs between the two sides goes unnoticed there.
const QString CurrentEntryChangedSignal = QStringLiteral("AbstractArchive::currentEntryChanged");
const QString CompletedChangedSignal = QStringLiteral("AbstractArchive::completedChanged");
const QString DataBlockRequestedSignal = QStringLiteral("AbstractArchive::dataBlockRequested");
const QString SeekRequestedSignal = QStringLiteral("AbstractArchive::seekRequested");
const QString WorkerFinishedSignal = QStringLiteral("AbstractArchive::workerFinished");

// Upper limit of one read, not a fixed size. An archive of 2.5 MiB travels as blocks of 1, 1 and
// 0.5 MiB, and the request after those reads 0 bytes and is answered with SetClientDataAtEnd.
const qint64 DataBlockSize = 1024 * 1024;

// Writes the arguments one after another without type marks, so their exact types are part of the
// protocol: a quint64 takes 8 bytes and a qint32 takes 4. Hence the explicit casts at the call
// sites. Without arguments the result is empty.
template<typename... Args>
QByteArray streamed(const Args &...args)
{
    QByteArray data;
    if constexpr (sizeof...(args) > 0) {
        QDataStream stream(&data, QIODevice::WriteOnly);
        (stream << ... << args);
    }
    return data;
}

} // namespace

// -- ArchiveHelperConnection

namespace {
std::atomic<ArchiveHelperConnection::Factory> s_connectionFactory {nullptr};
}

void ArchiveHelperConnection::setFactory(Factory factory)
{
    s_connectionFactory = factory;
}

// Gives null while no factory is set; connectToServer() then stays false and the work is done in
// this process.
ArchiveHelperConnection *ArchiveHelperConnection::create()
{
    const Factory factory = s_connectionFactory;
    return factory ? factory() : nullptr;
}

// -- LibArchiveWrapperPrivate

LibArchiveWrapperPrivate::LibArchiveWrapperPrivate(ArchiveHelperConnection *connection)
    : m_connection(connection)
{
    connect(&m_archive, &LibArchiveArchive::currentEntryChanged, this,
            &LibArchiveWrapperPrivate::currentEntryChanged);
    connect(&m_archive, &LibArchiveArchive::completedChanged, this,
            &LibArchiveWrapperPrivate::completedChanged);
    connect(&m_archive, &LibArchiveArchive::dataProgressChanged, this,
            &LibArchiveWrapperPrivate::dataProgressChanged);
    // The object listens to its own signals. processSignals() runs in this object's thread, so
    // these connections are direct: a request is answered before the emit returns, which keeps
    // reads and seeks on the file in the order the helper queued them.
    connect(this, &LibArchiveWrapperPrivate::dataBlockRequested, this,
            &LibArchiveWrapperPrivate::onDataBlockRequested);
    connect(this, &LibArchiveWrapperPrivate::seekRequested, this, &LibArchiveWrapperPrivate::onSeekRequested);
}

LibArchiveWrapperPrivate::LibArchiveWrapperPrivate(const QString &filename,
                                                   ArchiveHelperConnection *connection)
    : LibArchiveWrapperPrivate(connection)
{
    setFilename(filename);
}

LibArchiveWrapperPrivate::~LibArchiveWrapperPrivate() = default;

bool LibArchiveWrapperPrivate::connectToServer()
{
    return m_connection && m_connection->connectToServer();
}

bool LibArchiveWrapperPrivate::isConnectedToServer() const
{
    return m_connection && m_connection->isConnectedToServer();
}

template<typename... Args>
QByteArray LibArchiveWrapperPrivate::callRemoteMethod(const QString &command, const Args &...args)
{
    return sendCommand(command, streamed(args...));
}

// Takes arguments that are already streamed. The write lock lets one command through at a time and
// keeps the poll out meanwhile; the locker also releases it when sendCommand() throws.
// m_connection is not tested here, so callers must have a connection first.
QByteArray LibArchiveWrapperPrivate::sendCommand(const QString &command, const QByteArray &arguments)
{
    QWriteLocker locker(&m_lock);
    return m_connection->sendCommand(command, arguments);
}

// T must be the type the helper streamed, since the reply carries no type to check against. What
// follows the first value is ignored, which is how errorString() can read a reply that also holds
// the error kind.
template<typename T, typename... Args>
T LibArchiveWrapperPrivate::callRemoteMethodWithReply(const QString &command, const Args &...args)
{
    const QByteArray reply = callRemoteMethod(command, args...);
    QDataStream stream(reply);
    T value {};
    stream >> value;
    return value;
}

bool LibArchiveWrapperPrivate::open(QIODevice::OpenMode mode)
{
    return m_archive.open(mode);
}

void LibArchiveWrapperPrivate::close()
{
    m_archive.close();
}

// Both sides need the name: the local archive still lists, counts and supplies the bytes for a
// remote extraction.
void LibArchiveWrapperPrivate::setFilename(const QString &filename)
{
    if (connectToServer())
        callRemoteMethod(SetFilename, filename);
    m_archive.setFilename(filename);
}

// An error noted on this side comes first, because the helper may know nothing of it, such as a
// lost connection or a failed read of the local file.
QString LibArchiveWrapperPrivate::errorString()
{
    if (!m_clientError.isEmpty())
        return m_clientError;
    if (connectToServer())
        return callRemoteMethodWithReply<QString>(ErrorString);
    return m_archive.errorString();
}

AbstractArchive::ArchiveError LibArchiveWrapperPrivate::error()
{
    if (!m_clientError.isEmpty())
        return AbstractArchive::OtherError;
    if (!connectToServer())
        return m_archive.error();
    // The helper answers the text and then the kind; one that sends no kind reads as OtherError.
    QDataStream stream(callRemoteMethod(ErrorString));
    QString text;
    qint32 kind = AbstractArchive::OtherError;
    stream >> text >> kind;
    // The stream status has to be tested as well as the range: a failed read sets kind to 0, so
    // its initial OtherError does not survive a reply that holds the text alone.
    if (stream.status() != QDataStream::Ok || kind < AbstractArchive::NoError
        || kind > AbstractArchive::DamagedArchive) {
        return text.isEmpty() ? AbstractArchive::NoError : AbstractArchive::OtherError;
    }
    return AbstractArchive::ArchiveError(kind);
}

bool LibArchiveWrapperPrivate::extract(const QString &dirPath, quint64 totalFiles)
{
    m_clientError.clear();
    // 0 stands for an unknown count. Counting reads the headers through the same file that later
    // supplies the blocks, and rewinds it, so the first block still starts at byte 0.
    if (totalFiles == 0)
        totalFiles = m_archive.totalFiles();
    if (!connectToServer())
        return m_archive.extract(dirPath, totalFiles);

    QEventLoop loop;
    connect(this, &LibArchiveWrapperPrivate::remoteWorkerFinished, &loop, &QEventLoop::quit);
    // Poll whenever the event loop is idle. This does not spin: while the extraction runs and has
    // nothing to report, the helper holds each poll for a while before it answers.
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, &LibArchiveWrapperPrivate::processSignals);

    // Must be set before the first poll. With it, processSignals() polls even over a lost
    // connection, so that the error ends the loop; without it the poll would return early and the
    // loop would never quit.
    m_extracting = true;
    try {
        // The helper's working directory is not ours.
        const QString target
            = QDir::isRelativePath(dirPath) ? QFileInfo(dirPath).absoluteFilePath() : dirPath;
        // If this call throws, the timer and the loop are never started, so nothing waits for a
        // finish that cannot come.
        callRemoteMethod(Extract, target, quint64(totalFiles));
        timer.start();
        loop.exec();
    } catch (const Error &error) {
        m_clientError = error.messageText();
    }
    timer.stop();
    m_extracting = false;
    // As after every local operation, the next one starts at the beginning of the file.
    m_archive.rewind();

    // Tested before the worker's status, since the helper can report success on data that was cut
    // short by a read error here.
    if (!m_clientError.isEmpty())
        return false;
    return workerStatus() == ExtractWorker::Success;
}

// Keeps the first error, as later ones are often its consequence, and ends the loop in extract().
// If a read error is followed by a failed command, the text of the read error stays.
void LibArchiveWrapperPrivate::failRemoteExtraction(const QString &text)
{
    if (m_clientError.isEmpty())
        m_clientError = text;
    emit remoteWorkerFinished();
}

bool LibArchiveWrapperPrivate::create(const QStringList &data)
{
    // An error left from an earlier extraction would otherwise hide this call's outcome in
    // errorString() and error().
    m_clientError.clear();
    if (connectToServer())
        return callRemoteMethodWithReply<bool>(Create, data);
    return m_archive.create(data);
}

QVector<ArchiveEntry> LibArchiveWrapperPrivate::list()
{
    return m_archive.list();
}

bool LibArchiveWrapperPrivate::isSupported()
{
    return m_archive.isSupported();
}

// The level goes to the side that create() would use at this moment and is not carried over if
// that changes later.
void LibArchiveWrapperPrivate::setCompressionLevel(AbstractArchive::CompressionLevel level)
{
    if (connectToServer())
        callRemoteMethod(SetCompressionLevel, qint32(level));
    else
        m_archive.setCompressionLevel(level);
}

// For a remote extraction this just sends the request; extract() keeps waiting in its loop until a
// poll brings the worker's finished signal.
void LibArchiveWrapperPrivate::cancel()
{
    if (connectToServer())
        callRemoteMethod(Cancel);
    else
        m_archive.cancel();
}

// The cast relies on both sides numbering the states alike: a reply of 2 is Canceled, which makes
// extract() return false. A local extraction does not use the worker, hence Unfinished without a
// helper.
ExtractWorker::Status LibArchiveWrapperPrivate::workerStatus()
{
    if (connectToServer())
        return ExtractWorker::Status(callRemoteMethodWithReply<qint32>(WorkerStatus));
    return ExtractWorker::Unfinished;
}

void LibArchiveWrapperPrivate::processSignals()
{
    // While an extraction runs, a lost connection is reported by the poll itself, with its error.
    if (!m_extracting && !isConnectedToServer())
        return;
    // Never wait behind another request: the next idle pass polls again.
    if (!m_lock.tryLockForRead())
        return;
    QByteArray reply;
    try {
        reply = m_connection->sendCommand(GetSignals, QByteArray());
    } catch (const Error &error) {
        m_lock.unlock();
        failRemoteExtraction(error.messageText());
        return;
    }
    // Has to come before the signals are emitted: their handlers send commands under the write
    // lock and would wait for this thread's own read lock forever.
    m_lock.unlock();

    QVariantList queued;
    QDataStream stream(reply);
    stream >> queued;

    // Each signal is its name followed by its arguments; an unknown name is skipped on its own.
    int i = 0;
    // For the list completedChanged, 3, 10, dataBlockRequested, i moves from 0 to 3 in the first
    // pass and to 4 in the second. value() gives an invalid variant past the end, so a list cut
    // short yields empty or zero arguments.
    while (i < queued.size()) {
        const QString name = queued.value(i++).toString();
        if (name == CurrentEntryChangedSignal) {
            emit currentEntryChanged(queued.value(i++).toString());
        } else if (name == CompletedChangedSignal) {
            // Read in separate statements because the order in which call arguments are evaluated
            // is unspecified; two i++ inside the emit could swap the numbers.
            const qulonglong completed = queued.value(i++).toULongLong();
            const qulonglong total = queued.value(i++).toULongLong();
            emit completedChanged(completed, total);
        } else if (name == DataBlockRequestedSignal) {
            emit dataBlockRequested();
        } else if (name == SeekRequestedSignal) {
            const qlonglong offset = queued.value(i++).toLongLong();
            const int whence = queued.value(i++).toInt();
            emit seekRequested(offset, whence);
        } else if (name == WorkerFinishedSignal) {
            emit remoteWorkerFinished();
        }
    }
}

void LibArchiveWrapperPrivate::onDataBlockRequested()
{
    try {
        // The block is read straight into its streamed form, a byte array's length and bytes, in
        // a buffer kept from block to block: copying and allocating a block again for each step
        // would cost this side more than the helper's whole extraction.
        const int lengthSize = int(sizeof(quint32));
        // Back to full size each time, as the previous block may have shrunk the buffer: 4 bytes
        // for the length and 1048576 for the data.
        m_blockArgument.resize(lengthSize + int(DataBlockSize));
        const qint64 read = m_archive.readData(m_blockArgument.data() + lengthSize, DataBlockSize);
        if (read > 0) {
            // QDataStream stores a byte array as a big-endian 32-bit length and then its bytes, so
            // "abc" becomes 00 00 00 03 61 62 63. It goes through sendCommand() directly, because
            // callRemoteMethod() would stream the array again and add a second length.
            qToBigEndian(quint32(read), m_blockArgument.data());
            m_blockArgument.resize(lengthSize + int(read));
            sendCommand(AddDataBlock, m_blockArgument);
            return;
        }
        if (read < 0) {
            const QString text = m_archive.m_file.errorString();
            qCWarning(lcInstallerInstallLog) << text;
            // The helper takes the end of the data for the end of the archive, so a read error in
            // the middle must fail the extraction here even when the helper reports success.
            if (m_archive.m_file.isOpen())
                m_clientError = tr("Cannot read archive \"%1\": %2").arg(m_archive.m_file.fileName(), text);
        }
        // Reached at the end of the file and after a read error alike: the worker needs some
        // answer, or it would wait until its time-out.
        callRemoteMethod(SetClientDataAtEnd);
    } catch (const Error &error) {
        failRemoteExtraction(error.messageText());
    }
}

// Moves the file the next block is read from. In a file of 1000 bytes, offset -22 from the end
// answers 978. A failed seek is answered too, with the negative code of seekData(), so that the
// worker is not left waiting.
void LibArchiveWrapperPrivate::onSeekRequested(qlonglong offset, int whence)
{
    try {
        const qint64 position = m_archive.seekData(offset, whence);
        if (!m_archive.m_file.isOpen() || m_archive.m_file.isSequential())
            qCWarning(lcInstallerInstallLog) << m_archive.m_file.errorString();
        callRemoteMethod(SetFilePosition, qint64(position));
    } catch (const Error &error) {
        failRemoteExtraction(error.messageText());
    }
}

// -- LibArchiveWrapper

LibArchiveWrapper::LibArchiveWrapper(QObject *parent)
    : AbstractArchive(parent)
    , d(new LibArchiveWrapperPrivate(ArchiveHelperConnection::create()))
{
    connectSignals();
}

LibArchiveWrapper::LibArchiveWrapper(const QString &filename, QObject *parent)
    : AbstractArchive(parent)
    , d(new LibArchiveWrapperPrivate(filename, ArchiveHelperConnection::create()))
{
    connectSignals();
}

LibArchiveWrapper::~LibArchiveWrapper() = default;

void LibArchiveWrapper::connectSignals()
{
    connect(d.get(), &LibArchiveWrapperPrivate::currentEntryChanged, this,
            &LibArchiveWrapper::currentEntryChanged);
    connect(d.get(), &LibArchiveWrapperPrivate::completedChanged, this, &LibArchiveWrapper::completedChanged);
    // Only the archive in this process tells the bytes it has handled.
    connect(d.get(), &LibArchiveWrapperPrivate::dataProgressChanged, this,
            &LibArchiveWrapper::dataProgressChanged);
}

bool LibArchiveWrapper::open(QIODevice::OpenMode mode)
{
    return d->open(mode);
}

void LibArchiveWrapper::close()
{
    d->close();
}

void LibArchiveWrapper::setFilename(const QString &filename)
{
    d->setFilename(filename);
}

// Not a plain getter: it may open the connection and send a request to the helper.
QString LibArchiveWrapper::errorString() const
{
    return d->errorString();
}

AbstractArchive::ArchiveError LibArchiveWrapper::error() const
{
    return d->error();
}

bool LibArchiveWrapper::extract(const QString &dirPath)
{
    // The 0 makes the members be counted first, which costs an additional pass over the headers.
    return d->extract(dirPath, 0);
}

bool LibArchiveWrapper::extract(const QString &dirPath, quint64 totalFiles)
{
    return d->extract(dirPath, totalFiles);
}

bool LibArchiveWrapper::create(const QStringList &data)
{
    return d->create(data);
}

QVector<ArchiveEntry> LibArchiveWrapper::list()
{
    return d->list();
}

bool LibArchiveWrapper::isSupported()
{
    return d->isSupported();
}

void LibArchiveWrapper::setCompressionLevel(CompressionLevel level)
{
    d->setCompressionLevel(level);
}

void LibArchiveWrapper::cancel()
{
    d->cancel();
}

} // namespace Ombrix
