#ifndef OMBRIX_ABSTRACTARCHIVE_H
#define OMBRIX_ABSTRACTARCHIVE_H

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Ombrix {

// One archive member as a listing returns it. Its stream form carries neither isSymbolicLink nor
// compressedSize; a permissionFlags of -1 matches any value in comparisons.
struct ArchiveEntry
{
    QString path;
    QDateTime modificationTime;
    bool isDirectory = false;
    bool isSymbolicLink = false;
    quint64 compressedSize = 0;
    quint64 uncompressedSize = 0;
    quint32 permissions = 0;
    qint32 permissionFlags = 0;
};

bool operator==(const ArchiveEntry &lhs, const ArchiveEntry &rhs);
bool operator!=(const ArchiveEntry &lhs, const ArchiveEntry &rhs);

QDataStream &operator<<(QDataStream &out, const ArchiveEntry &entry);
QDataStream &operator>>(QDataStream &in, ArchiveEntry &entry);

// The interface every archive handler offers: listing, testing, extracting and creating one archive
// file. Implementations report failures through their results, errorString() and error().
class AbstractArchive : public QObject
{
    Q_OBJECT

public:
    enum CompressionLevel { Non = 0, Fastest = 1, Fast = 3, Normal = 5, Maximum = 7, Ultra = 9 };
    Q_ENUM(CompressionLevel)
    // What the last failure was. DamagedArchive: the archive's own bytes could not be read or
    // decompressed (it is damaged or ends early); a failure of the target, of reading the file or
    // of the call itself is an OtherError.
    enum ArchiveError { NoError = 0, OtherError = 1, DamagedArchive = 2 };
    Q_ENUM(ArchiveError)

    explicit AbstractArchive(QObject *parent = nullptr);
    ~AbstractArchive() override = 0;

    virtual bool open(QIODevice::OpenMode mode) = 0;
    virtual void close() = 0;
    // The name may be an "installer://" resource path.
    virtual void setFilename(const QString &filename) = 0;

    virtual QString errorString() const;
    virtual ArchiveError error() const;

    virtual bool extract(const QString &dirPath) = 0;
    // totalFiles is the number of members; progress is reported against it and 0 is refused.
    virtual bool extract(const QString &dirPath, quint64 totalFiles) = 0;
    virtual bool create(const QStringList &data) = 0;
    virtual QVector<ArchiveEntry> list() = 0;
    virtual bool isSupported() = 0;

    virtual void setCompressionLevel(CompressionLevel level);
    CompressionLevel compressionLevel() const;

signals:
    void currentEntryChanged(const QString &filename);
    void completedChanged(qulonglong completed, qulonglong total);
    // The bytes handled so far of a total, emitted as their whole percentage grows: while extracting,
    // the archive's bytes read of its size; while creating, the members' bytes added of their sum.
    // Implementations that cannot tell do not emit it.
    void dataProgressChanged(qulonglong done, qulonglong total);

public slots:
    virtual void cancel() = 0;

protected:
    // An empty text clears the failure; any other is an OtherError.
    void setErrorString(const QString &text);
    void setError(ArchiveError error, const QString &text);

private:
    QString m_errorString;
    ArchiveError m_error = NoError;
    CompressionLevel m_compressionLevel = Normal;
};

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::ArchiveEntry)

#endif // OMBRIX_ABSTRACTARCHIVE_H
