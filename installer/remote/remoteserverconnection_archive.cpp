#include "remoteserverconnection.h"

#include "abstractarchivesignalreceiver.h"
#include "globals.h"
#include "libarchivearchive.h"
#include "remoteserverreply.h"

#include <QDataStream>

// The served archive of a connection. During an extraction the helper never reads the archive file:
// the client streams its own copy, block by block, as the worker asks for it. The worker writes with
// the same secure disk writer as a local extraction: every member below the target, nothing through a
// link, no "..", owners not restored.

namespace Ombrix {

namespace {

// How long a poll waits for news of a running extraction before it answers with an empty list, and
// how long it gathers progress before it answers with it.
const int SignalWaitTimeout = 100;
const int ProgressBatchTimeout = 20;

} // namespace

void RemoteServerConnection::createArchive()
{
    m_archiveSignals = nullptr;
    m_archive = std::make_unique<LibArchiveArchive>();
    m_archiveSignals = new AbstractArchiveSignalReceiver(m_archive.get());
}

void RemoteServerConnection::sendArchiveSignals(RemoteServerReply &reply)
{
    if (m_archiveSignals)
        reply.send(m_archiveSignals->takeSignals(SignalWaitTimeout, ProgressBatchTimeout));
}

void RemoteServerConnection::handleArchive(RemoteServerReply &reply, const QString &command,
                                           QDataStream &stream)
{
    LibArchiveArchive *archive = m_archive.get();
    if (command == QLatin1String("AbstractArchive::open")) {
        reply.send(archive->open(readFlags<QIODevice::OpenMode>(stream, OpenModeBits, "open mode")));
    } else if (command == QLatin1String("AbstractArchive::close")) {
        archive->close();
    } else if (command == QLatin1String("AbstractArchive::setFilename")) {
        QString fileName;
        stream >> fileName;
        archive->setFilename(fileName);
    } else if (command == QLatin1String("AbstractArchive::errorString")) {
        // The kind follows the text, where a client that reads only the text does not see it.
        reply.send(qMakePair(archive->errorString(), qint32(archive->error())));
    } else if (command == QLatin1String("AbstractArchive::extract")) {
        QString dirPath;
        quint64 totalFiles = 0;
        stream >> dirPath >> totalFiles;
        m_archiveSignals->setExtracting();
        archive->workerExtract(dirPath, totalFiles);
    } else if (command == QLatin1String("AbstractArchive::create")) {
        const QStringList files = readStringList(stream, "files");
        reply.send(archive->create(files));
    } else if (command == QLatin1String("AbstractArchive::list")) {
        reply.send(archive->list());
    } else if (command == QLatin1String("AbstractArchive::isSupported")) {
        reply.send(archive->isSupported());
    } else if (command == QLatin1String("AbstractArchive::setCompressionLevel")) {
        archive->setCompressionLevel(
            readEnum(stream, AbstractArchive::Non, AbstractArchive::Ultra, "compression level"));
    } else if (command == QLatin1String("AbstractArchive::addDataBlock")) {
        QByteArray block;
        stream >> block;
        archive->workerAddDataBlock(block);
    } else if (command == QLatin1String("AbstractArchive::setClientDataAtEnd")) {
        archive->workerSetDataAtEnd();
    } else if (command == QLatin1String("AbstractArchive::setFilePosition")) {
        qint64 position = 0;
        stream >> position;
        archive->workerSetFilePosition(position);
    } else if (command == QLatin1String("AbstractArchive::workerStatus")) {
        reply.send(qint32(archive->workerStatus()));
    } else if (command == QLatin1String("AbstractArchive::cancel")) {
        archive->workerCancel();
    } else {
        qCDebug(lcServer) << "Unknown AbstractArchive command:" << command;
    }
}

} // namespace Ombrix
