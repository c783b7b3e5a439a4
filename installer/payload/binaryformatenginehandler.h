#ifndef OMBRIX_BINARYFORMATENGINEHANDLER_H
#define OMBRIX_BINARYFORMATENGINEHANDLER_H

#include "binaryformat.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <private/qabstractfileengine_p.h>

namespace Ombrix {

// The process-wide handler of "installer://" names (the scheme in any case): hands out a
// BinaryFormatEngine over the registered resource collections. It registers itself with Qt's file
// layer on first use of instance() and stays until the process ends. Never throws.
class BinaryFormatEngineHandler : public QAbstractFileEngineHandler
{
public:
    BinaryFormatEngineHandler(); // use instance()
    ~BinaryFormatEngineHandler() override;

    static BinaryFormatEngineHandler *instance();

    // Called by Qt for every file name; the caller owns the engine.
    QAbstractFileEngine *create(const QString &fileName) const override;

    // Stores each collection under its name, replacing one of that name.
    void registerResources(const QList<ResourceCollection> &collections);
    // Makes the file at path readable as fileName, "installer://collection/resource".
    void registerResource(const QString &fileName, const QString &path);
    // Whether fileName is read from a file given to registerResource() (a downloaded archive), rather
    // than from a registered collection (the installer's own payload).
    bool isRegisteredFile(const QString &fileName) const;
    void clear();

private:
    Q_DISABLE_COPY(BinaryFormatEngineHandler)
    mutable QMutex m_mutex; // create() runs in whatever thread makes a file object
    QHash<QByteArray, ResourceCollection> m_collections;
    QSet<QPair<QByteArray, QByteArray>> m_registeredFiles; // collection and resource names
};

} // namespace Ombrix

#endif // OMBRIX_BINARYFORMATENGINEHANDLER_H
