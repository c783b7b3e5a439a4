#include "binaryformatenginehandler.h"

#include "binaryformatengine.h"

namespace Ombrix {

Q_GLOBAL_STATIC(BinaryFormatEngineHandler, s_handler)

BinaryFormatEngineHandler::BinaryFormatEngineHandler() = default;

BinaryFormatEngineHandler::~BinaryFormatEngineHandler() = default;

BinaryFormatEngineHandler *BinaryFormatEngineHandler::instance()
{
    return s_handler();
}

QAbstractFileEngine *BinaryFormatEngineHandler::create(const QString &fileName) const
{
    if (!fileName.startsWith(QLatin1String("installer://"), Qt::CaseInsensitive))
        return nullptr;
    QMutexLocker locker(&m_mutex);
    const QHash<QByteArray, ResourceCollection> collections = m_collections; // shares the data
    // The engine is built outside the lock, which is needed only for the hash copy; a later
    // registration detaches the handler's hash and leaves this copy as it was.
    locker.unlock();
    return new BinaryFormatEngine(collections, fileName);
}

void BinaryFormatEngineHandler::registerResources(const QList<ResourceCollection> &collections)
{
    QMutexLocker locker(&m_mutex);
    for (const ResourceCollection &collection : collections)
        m_collections.insert(collection.name(), collection);
}

void BinaryFormatEngineHandler::registerResource(const QString &fileName, const QString &path)
{
    const QPair<QByteArray, QByteArray> parts = BinaryFormatEngine::splitName(fileName);
    QMutexLocker locker(&m_mutex);
    // A downloaded archive takes the place of a payload resource of the same name, so that the
    // collection lists every name once and every reader opens the downloaded file.
    ResourceCollection collection(parts.first);
    const QList<QSharedPointer<Resource>> existing = m_collections.value(parts.first).resources();
    for (const QSharedPointer<Resource> &resource : existing) {
        if (resource->name() != parts.second)
            collection.appendResource(resource);
    }
    collection.appendResource(QSharedPointer<Resource>::create(path, parts.second));
    m_collections.insert(parts.first, collection);
    m_registeredFiles.insert(parts);
}

bool BinaryFormatEngineHandler::isRegisteredFile(const QString &fileName) const
{
    if (!fileName.startsWith(QLatin1String("installer://"), Qt::CaseInsensitive))
        return false;
    const QPair<QByteArray, QByteArray> parts = BinaryFormatEngine::splitName(fileName);
    QMutexLocker locker(&m_mutex);
    return m_registeredFiles.contains(parts);
}

void BinaryFormatEngineHandler::clear()
{
    QMutexLocker locker(&m_mutex);
    m_collections.clear();
    m_registeredFiles.clear();
}

} // namespace Ombrix
