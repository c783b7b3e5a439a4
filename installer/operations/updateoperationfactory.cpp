/*
 * Fills the registry of file operations when it is built, pairing each class with the name its own
 * constructor also sets, and hands out the shared instance.
 */
#include "updateoperationfactory.h"

#include "updateoperations.h"

#include <QGlobalStatic>

namespace ZelUpdater {

// Built on first access under Qt's own locking; the accessor gives null once the object is
// destroyed at exit.
Q_GLOBAL_STATIC(UpdateOperationFactory, globalOperationFactory)

UpdateOperationFactory &UpdateOperationFactory::instance()
{
    return *globalOperationFactory();
}

UpdateOperationFactory::UpdateOperationFactory()
{
    registerProduct<CopyOperation>(QStringLiteral("Copy"));
    registerProduct<MoveOperation>(QStringLiteral("Move"));
    registerProduct<DeleteOperation>(QStringLiteral("Delete"));
    registerProduct<MkdirOperation>(QStringLiteral("Mkdir"));
    registerProduct<RmdirOperation>(QStringLiteral("Rmdir"));
    registerProduct<AppendFileOperation>(QStringLiteral("AppendFile"));
    registerProduct<PrependFileOperation>(QStringLiteral("PrependFile"));
}

UpdateOperationFactory::~UpdateOperationFactory() = default;

} // namespace ZelUpdater
