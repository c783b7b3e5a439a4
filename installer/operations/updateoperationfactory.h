#ifndef OMBRIX_UPDATEOPERATIONFACTORY_H
#define OMBRIX_UPDATEOPERATIONFACTORY_H

#include "genericfactory.h"
#include "updateoperation.h"

namespace ZelUpdater {

// The process-wide registry of operations by name. Knows the seven file operations from the start;
// the installer registers its own at start-up, on the application thread, before any lookup.
class UpdateOperationFactory : public GenericFactory<UpdateOperation, QString, Ombrix::OperationHost *>
{
public:
    static UpdateOperationFactory &instance();

    UpdateOperationFactory();
    ~UpdateOperationFactory() override;
};

} // namespace ZelUpdater

#endif // OMBRIX_UPDATEOPERATIONFACTORY_H
