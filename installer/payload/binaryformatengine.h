#ifndef OMBRIX_BINARYFORMATENGINE_H
#define OMBRIX_BINARYFORMATENGINE_H

#include "binaryformat.h"

#include <QHash>
#include <private/qabstractfileengine_p.h>

namespace Ombrix {

// The file engine behind one "installer://collection/resource" name: reads, measures, copies and
// lists the registered resource collections through QFile, QFileInfo and QDir. A name that points to
// no resource is a directory; writing, removing, renaming and the like are not supported. Reports
// through the file engine's results and never throws.
class BinaryFormatEngine : public QAbstractFileEngine
{
public:
    BinaryFormatEngine(const QHash<QByteArray, ResourceCollection> &collections, const QString &fileName);
    ~BinaryFormatEngine() override;

    // The collection part and the resource part of an "installer://" name, as UTF-8: the first and
    // second "/"-separated parts after the scheme, without trailing slashes.
    static QPair<QByteArray, QByteArray> splitName(const QString &fileName);

    bool open(QIODevice::OpenMode mode) override; // always for reading
    bool close() override;
    qint64 size() const override;
    qint64 pos() const override;
    bool seek(qint64 pos) override;
    // Copies the resource to a new file; false when the target exists or the copy fails, in which
    // case no partial target is left behind.
    bool copy(const QString &newName) override;
    QStringList entryList(QDir::Filters filters, const QStringList &filterNames) const override;
    FileFlags fileFlags(FileFlags type = FileInfoAll) const override;
    QString fileName(FileName file = DefaultName) const override;
    void setFileName(const QString &file) override;
    Iterator *beginEntryList(QDir::Filters filters, const QStringList &filterNames) override;
    qint64 read(char *data, qint64 maxlen) override;

private:
    QString m_fileName;
    ResourceCollection m_collection {QByteArray()};
    QSharedPointer<Resource> m_resource;
    QHash<QByteArray, ResourceCollection> m_collections;
};

} // namespace Ombrix

#endif // OMBRIX_BINARYFORMATENGINE_H
