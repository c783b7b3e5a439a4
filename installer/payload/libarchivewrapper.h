#ifndef OMBRIX_LIBARCHIVEWRAPPER_H
#define OMBRIX_LIBARCHIVEWRAPPER_H

#include "abstractarchive.h"

#include <memory>

namespace Ombrix {

class LibArchiveWrapperPrivate;

// The archive object the archive factory hands out. While the privileged helper is active the helper
// extracts and creates, fed with this process's archive bytes; otherwise everything runs locally on a
// LibArchiveArchive. The choice is made anew on every call. Reports like every AbstractArchive; a
// broken helper connection while a reply is awaited throws Ombrix::Error.
class LibArchiveWrapper : public AbstractArchive
{
    Q_OBJECT

public:
    explicit LibArchiveWrapper(QObject *parent = nullptr);
    explicit LibArchiveWrapper(const QString &filename, QObject *parent = nullptr);
    ~LibArchiveWrapper() override;

    bool open(QIODevice::OpenMode mode) override;
    void close() override;
    void setFilename(const QString &filename) override;
    QString errorString() const override;
    ArchiveError error() const override;

    bool extract(const QString &dirPath) override;
    bool extract(const QString &dirPath, quint64 totalFiles) override;
    bool create(const QStringList &data) override;
    QVector<ArchiveEntry> list() override;
    bool isSupported() override;

    void setCompressionLevel(CompressionLevel level) override;

public slots:
    void cancel() override;

private:
    void connectSignals();

    const std::unique_ptr<LibArchiveWrapperPrivate> d;
};

} // namespace Ombrix

#endif // OMBRIX_LIBARCHIVEWRAPPER_H
