#include "binaryformatengine.h"

#include "errors.h"
#include "fileio.h"

#include <QFile>
#include <QRegularExpression>

namespace Ombrix {

namespace {

const int SchemeLength = 12; // "installer://"

// The "/"-separated parts of a name without its trailing empty parts.
QStringList trimmedParts(const QString &name)
{
    QStringList parts = name.split(QLatin1Char('/'));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

class StringListIterator : public QAbstractFileEngineIterator
{
public:
    StringListIterator(const QStringList &entries, QDir::Filters filters, const QStringList &nameFilters)
        : QAbstractFileEngineIterator(filters, nameFilters)
        , m_entries(entries)
    { }

    QString next() override
    {
        if (!hasNext())
            return QString();
        ++m_index;
        return currentFilePath();
    }

    bool hasNext() const override { return m_index < m_entries.count() - 1; }

    QString currentFileName() const override
    {
        return (m_index >= 0 && m_index < m_entries.count()) ? m_entries.at(m_index) : QString();
    }

private:
    QStringList m_entries;
    // -1 stands before the first entry: next() has to be called once before currentFileName()
    // gives a name.
    int m_index = -1;
};

} // namespace

BinaryFormatEngine::BinaryFormatEngine(const QHash<QByteArray, ResourceCollection> &collections,
                                       const QString &fileName)
    : m_collections(collections)
{
    setFileName(fileName);
}

BinaryFormatEngine::~BinaryFormatEngine() = default;

QPair<QByteArray, QByteArray> BinaryFormatEngine::splitName(const QString &fileName)
{
    QString path = fileName.mid(SchemeLength);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QStringList parts = path.split(QLatin1Char('/'));
    return qMakePair(parts.value(0).toUtf8(), parts.value(1).toUtf8());
}

void BinaryFormatEngine::setFileName(const QString &file)
{
    m_fileName = file;
    const QPair<QByteArray, QByteArray> parts = splitName(file);
    // A named default: a collection made without a name draws a random one, which is slow.
    m_collection = m_collections.value(parts.first, ResourceCollection(parts.first));
    // entryList() and fileFlags() use this name to tell the root, where it is empty, from a
    // collection.
    m_collection.setName(parts.first);
    m_resource = m_collection.resourceByName(parts.second);
}

bool BinaryFormatEngine::open(QIODevice::OpenMode mode)
{
    // Whatever the mode, the resource opens for reading only. This fails while another engine has
    // the same shared resource open.
    Q_UNUSED(mode)
    if (!m_resource)
        return false;
    if (!m_resource->open()) {
        setError(QFile::OpenError, m_resource->errorString());
        return false;
    }
    return true;
}

bool BinaryFormatEngine::close()
{
    if (!m_resource)
        return false;
    const bool wasOpen = m_resource->isOpen();
    m_resource->close();
    return wasOpen;
}

qint64 BinaryFormatEngine::size() const
{
    return m_resource ? m_resource->size() : 0;
}

qint64 BinaryFormatEngine::pos() const
{
    return m_resource ? m_resource->pos() : 0;
}

bool BinaryFormatEngine::seek(qint64 pos)
{
    return m_resource ? m_resource->seek(pos) : false;
}

qint64 BinaryFormatEngine::read(char *data, qint64 maxlen)
{
    return m_resource ? m_resource->read(data, maxlen) : -1;
}

bool BinaryFormatEngine::copy(const QString &newName)
{
    // The resource is opened last, so the earlier exits leave nothing to close. Opening puts it at
    // position 0, where copyData() needs it.
    if (!m_resource || QFile::exists(newName) || !m_resource->open())
        return false;
    QFile target(newName);
    // NewOnly: a file that appears after the check above is left alone as well.
    bool copied = target.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (copied) {
        try {
            Resource::copyData(m_resource.data(), &target);
            // QFile buffers writes, so an error may show only when the rest is flushed; without
            // this result a full disk could pass as success.
            copied = target.flush();
        } catch (const Error &) {
            copied = false;
        }
        target.close();
        if (!copied) // a truncated archive must not pass for the real one
            target.remove();
    }
    m_resource->close();
    return copied;
}

QStringList BinaryFormatEngine::entryList(QDir::Filters filters, const QStringList &filterNames) const
{
    if (m_resource)
        return QStringList();

    QStringList entries;
    if ((filters & QDir::Files) && !m_collection.name().isEmpty()) {
        const QList<QSharedPointer<Resource>> resources = m_collection.resources();
        for (const QSharedPointer<Resource> &resource : resources)
            entries.append(utf8UpToNul(resource->name()));
    } else if ((filters & QDir::Dirs) && m_collection.name().isEmpty()) {
        for (const ResourceCollection &collection : m_collections)
            entries.append(QString::fromUtf8(collection.name()));
    }
    // An entry without a name could not be addressed: its path would be that of the directory
    // itself.
    entries.removeAll(QString());

    if (filterNames.isEmpty())
        return entries;
    QVector<QRegularExpression> patterns;
    for (const QString &filter : filterNames) {
        // Case is ignored and the whole name must match: "*.7z" takes "DATA.7Z" but not
        // "data.7z.sha1".
        patterns.append(QRegularExpression(
            QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(filter)),
            QRegularExpression::CaseInsensitiveOption));
    }
    QStringList matching;
    for (const QString &entry : qAsConst(entries)) {
        for (const QRegularExpression &pattern : qAsConst(patterns)) {
            if (pattern.match(entry).hasMatch()) {
                matching.append(entry);
                // One match is enough; going on would list an entry twice when two filters fit it.
                break;
            }
        }
    }
    return matching;
}

QAbstractFileEngine::FileFlags BinaryFormatEngine::fileFlags(FileFlags type) const
{
    FileFlags flags;
    if ((type & FileType) && m_resource)
        flags |= FileType;
    if ((type & DirectoryType) && !m_resource)
        flags |= DirectoryType;
    if ((type & ExistsFlag) && (m_resource || !m_collection.name().isEmpty()))
        flags |= ExistsFlag;
    return flags;
}

QString BinaryFormatEngine::fileName(FileName file) const
{
    switch (file) {
    case DefaultName:
    case AbsoluteName:
    case CanonicalName:
        return m_fileName;
    case BaseName: {
        const QStringList parts = trimmedParts(m_fileName);
        return parts.value(parts.count() - 1);
    }
    case PathName:
    case AbsolutePathName:
    case CanonicalPathName: {
        QStringList parts = trimmedParts(m_fileName);
        if (!parts.isEmpty())
            parts.removeLast();
        while (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        return parts.join(QLatin1Char('/'));
    }
    default:
        return QString();
    }
}

QAbstractFileEngine::Iterator *BinaryFormatEngine::beginEntryList(QDir::Filters filters,
                                                                  const QStringList &filterNames)
{
    // The entries are already filtered here; the filters go along only for the iterator's base
    // class. The caller owns the iterator.
    return new StringListIterator(entryList(filters, filterNames), filters, filterNames);
}

} // namespace Ombrix
