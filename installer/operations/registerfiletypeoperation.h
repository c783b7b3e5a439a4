#ifndef OMBRIX_REGISTERFILETYPEOPERATION_H
#define OMBRIX_REGISTERFILETYPEOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// "RegisterFileType": known by its name, but file types cannot be registered on this system, so
// perform and undo always fail with a fixed text.
class RegisterFileTypeOperation
    : public QObject
    , public ZelUpdater::UpdateOperation
{
    Q_OBJECT
    Q_DISABLE_COPY(RegisterFileTypeOperation)

public:
    explicit RegisterFileTypeOperation(OperationHost *core = nullptr);
    ~RegisterFileTypeOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_REGISTERFILETYPEOPERATION_H
