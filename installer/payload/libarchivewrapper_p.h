#ifndef OMBRIX_LIBARCHIVEWRAPPER_P_H
#define OMBRIX_LIBARCHIVEWRAPPER_P_H

#include "libarchivearchive.h"

#include <QDataStream>
#include <QReadWriteLock>

#include <memory>

namespace Ombrix {

// One archive object's connection to the privileged helper: each request is one packet out and one
// reply packet back, and the helper serves one archive per connection. The helper client supplies
// it (it registers how connections are made when it is created); without one, or while helper mode
// is off, every call takes the local road.
class ArchiveHelperConnection
{
public:
    virtual ~ArchiveHelperConnection() = default;

    using Factory = ArchiveHelperConnection *(*)();
    static void setFactory(Factory factory);
    // A new connection owned by the caller, or null when no helper client registered a factory.
    static ArchiveHelperConnection *create();

    // Connects and authorizes when helper mode is on; false while it is off.
    virtual bool connectToServer() = 0;
    // Helper mode is on and the connection stands. Never connects.
    virtual bool isConnectedToServer() const = 0;
    // Sends the command with its streamed arguments, waits until everything is written and returns
    // the data of the one reply packet. Throws Ombrix::Error when the connection fails.
    virtual QByteArray sendCommand(const QString &command, const QByteArray &arguments) = 0;
};

// The working part of LibArchiveWrapper. Owns a local LibArchiveArchive, which does all local work
// and whose QFile is the source of the bytes streamed to the helper during a remote extraction. A
// read-write lock keeps each request and its reply together on the connection.
class LibArchiveWrapperPrivate : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the connection.
    explicit LibArchiveWrapperPrivate(ArchiveHelperConnection *connection = nullptr);
    explicit LibArchiveWrapperPrivate(const QString &filename, ArchiveHelperConnection *connection = nullptr);
    ~LibArchiveWrapperPrivate() override;

    bool open(QIODevice::OpenMode mode);
    void close();
    void setFilename(const QString &filename);
    QString errorString();
    AbstractArchive::ArchiveError error();
    bool extract(const QString &dirPath, quint64 totalFiles);
    bool create(const QStringList &data);
    QVector<ArchiveEntry> list();
    bool isSupported();
    void setCompressionLevel(AbstractArchive::CompressionLevel level);
    ExtractWorker::Status workerStatus();

signals:
    void currentEntryChanged(const QString &filename);
    void completedChanged(qulonglong completed, qulonglong total);
    void dataProgressChanged(qulonglong done, qulonglong total);
    void dataBlockRequested();
    void seekRequested(qlonglong offset, int whence);
    void remoteWorkerFinished();

public slots:
    void cancel();

private slots:
    void processSignals();
    void onDataBlockRequested();
    void onSeekRequested(qlonglong offset, int whence);

private:
    bool connectToServer();
    bool isConnectedToServer() const;

    template<typename... Args>
    QByteArray callRemoteMethod(const QString &command, const Args &...args);
    // Sends one request with its streamed arguments under the lock; returns the reply's data.
    QByteArray sendCommand(const QString &command, const QByteArray &arguments);
    template<typename T, typename... Args>
    T callRemoteMethodWithReply(const QString &command, const Args &...args);
    // Ends a running remote extraction as failed.
    void failRemoteExtraction(const QString &text);

    QReadWriteLock m_lock;
    LibArchiveArchive m_archive;
    const std::unique_ptr<ArchiveHelperConnection> m_connection;
    bool m_extracting = false;
    // The streamed form of the data block being sent; its buffer is kept for the next.
    QByteArray m_blockArgument;
    // A failure on this side of a remote extraction; the helper knows nothing of it.
    QString m_clientError;
};

} // namespace Ombrix

#endif // OMBRIX_LIBARCHIVEWRAPPER_P_H
