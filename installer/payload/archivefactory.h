#ifndef OMBRIX_ARCHIVEFACTORY_H
#define OMBRIX_ARCHIVEFACTORY_H

#include "abstractarchive.h"
#include "genericfactory.h"

#include <QPair>
#include <QStringList>
#include <QVector>

namespace Ombrix {

// The process-wide registry of archive handlers, chosen by the file name's complete suffix (compared
// without regard to case). The caller owns what create() returns; null means no handler.
class ArchiveFactory : public GenericFactory<AbstractArchive, QString, const QString &, QObject *>
{
    Q_DISABLE_COPY(ArchiveFactory)

public:
    static ArchiveFactory &instance();

    // Registers a backend under a name with the suffixes it handles, replacing an earlier one.
    template<typename T>
    void registerArchive(const QString &name, const QStringList &types)
    {
        registerProduct<T>(name);
        setSupportedTypes(name, types);
    }

    AbstractArchive *create(const QString &filename, QObject *parent = nullptr) const;

    static QStringList supportedTypes();
    static bool isSupportedType(const QString &filename);

    // Everything after the first dot of the file name itself (not of its directories).
    static QString completeSuffix(const QString &filename);

    ArchiveFactory();

private:
    void setSupportedTypes(const QString &name, const QStringList &types);

    // Backend name and its suffixes, in registration order.
    QVector<QPair<QString, QStringList>> m_supportedTypes;
};

} // namespace Ombrix

#endif // OMBRIX_ARCHIVEFACTORY_H
