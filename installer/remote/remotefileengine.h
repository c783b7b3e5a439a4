#ifndef OMBRIX_REMOTEFILEENGINE_H
#define OMBRIX_REMOTEFILEENGINE_H

#include "remoteobject.h"
#include "systemcalls.h"

#include <private/qabstractfileengine_p.h>
#include <private/qfsfileengine_p.h>

namespace Ombrix {

// The file engine of one file object while helper mode is on: every engine call is done by the
// helper on a file engine of its own, over this engine's own connection; a call that cannot reach
// the helper is served by the local engine for the same name. After a reconnect the engine names its
// file again; a file that was open when the connection broke is not reopened (its position is lost)
// and the call fails with Ombrix::Error. Owned by Qt's file object; used on that object's thread.
// A connection that breaks during a call throws Ombrix::Error.
class RemoteFileEngine
    : public RemoteObject
    , public QAbstractFileEngine
{
    Q_OBJECT
    Q_DISABLE_COPY(RemoteFileEngine)

public:
    RemoteFileEngine();
    ~RemoteFileEngine() override;

    bool open(QIODevice::OpenMode mode) override;
    bool close() override;
    bool flush() override;
    bool syncToDisk() override;
    qint64 size() const override;
    qint64 pos() const override;
    bool seek(qint64 offset) override;
    bool isSequential() const override;
    bool remove() override;
    bool copy(const QString &newName) override;
    bool rename(const QString &newName) override;
    bool renameOverwrite(const QString &newName) override;
    bool link(const QString &newName) override;
    bool mkdir(const QString &dirName, bool createParentDirectories) const override;
    bool rmdir(const QString &dirName, bool recurseParentDirectories) const override;
    bool setSize(qint64 size) override;
    bool caseSensitive() const override;
    bool isRelativePath() const override;
    QStringList entryList(QDir::Filters filters, const QStringList &filterNames) const override;
    FileFlags fileFlags(FileFlags type = FileInfoAll) const override;
    bool setPermissions(uint perms) override;
    QString fileName(FileName file = DefaultName) const override;
    uint ownerId(FileOwner owner) const override;
    QString owner(FileOwner owner) const override;
    QDateTime fileTime(FileTime time) const override;
    void setFileName(const QString &file) override;
    int handle() const override;
    Iterator *beginEntryList(QDir::Filters filters, const QStringList &filterNames) override;
    Iterator *endEntryList() override;
    qint64 read(char *data, qint64 maxlen) override;
    qint64 readLine(char *data, qint64 maxlen) override;
    qint64 write(const char *data, qint64 len) override;
    bool extension(Extension extension, const ExtensionOption *option = nullptr,
                   ExtensionReturn *output = nullptr) override;
    bool supportsExtension(Extension extension) const override;

    bool atEnd() const;
    QFile::FileError error() const;
    QString errorString() const;

    // Whether a call from this thread is talking to the helper now (no engine is made for the files
    // that the exchange itself touches).
    static bool isInExchange();

    // Makes the named file system call in the helper, on this engine's file where it is one of the
    // descriptor calls (see SystemCallServer::serve). False when the helper does not serve this engine;
    // an exchange that breaks answers -1 with EIO.
    bool systemCall(const char *name, const QByteArray &first, const QByteArray &second, qint64 number,
                    SystemCalls::Result *result);
    // The next open() in the helper opens with these open(2) flags (a link at the name is never
    // followed, and only a regular file opens) and creates the file with permissions.
    void setOpenFlags(int flags, mode_t permissions);
    // The errno of the last open() in the helper.
    int openError() const { return m_openError; }

private:
    bool connectEngine() const;
    bool openWithFlags(int flags, QIODevice::OpenMode mode);
    qint64 readBlock(const char *command, char *data, qint64 maxlen);

    template<typename T, typename... Args>
    T call(const char *command, const Args &...arguments) const;

    QFSFileEngine m_localEngine;
    QString m_fileName;
    QIODevice::OpenMode m_openMode = QIODevice::NotOpen;
    bool m_hadConnection = false;
    int m_openFlags = -1;
    mode_t m_openPermissions = 0;
    int m_openError = 0;
};

// The listing of a directory fetched from the helper when it began.
class RemoteFileEngineIterator : public QAbstractFileEngineIterator
{
public:
    RemoteFileEngineIterator(QDir::Filters filters, const QStringList &nameFilters,
                             const QStringList &entries);

    QString next() override;
    bool hasNext() const override;
    QString currentFileName() const override;

private:
    int m_index = -1;
    const QStringList m_entries;
};

// Registered with Qt while it exists: gives plain paths (not empty, no URL, no resource path) a
// RemoteFileEngine while helper mode is on, and leaves every other name to Qt. Keeps no state; Qt
// may call it from any thread.
class RemoteFileEngineHandler : public QAbstractFileEngineHandler
{
public:
    RemoteFileEngineHandler() = default;
    QAbstractFileEngine *create(const QString &fileName) const override;
};

} // namespace Ombrix

#endif // OMBRIX_REMOTEFILEENGINE_H
