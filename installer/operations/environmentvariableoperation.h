#ifndef OMBRIX_ENVIRONMENTVARIABLEOPERATION_H
#define OMBRIX_ENVIRONMENTVARIABLEOPERATION_H

#include "updateoperation.h"

namespace Ombrix {

// "EnvironmentVariable" name, value [, two further arguments that are ignored]: sets the name in the
// process-wide table of temporary environment variables that programs started later in the run get.
// Undo restores the former value unless a later operation changed it again. Nothing is written to
// the user's or the system's environment. Returns false with an error; never throws.
class EnvironmentVariableOperation : public Operation
{
public:
    explicit EnvironmentVariableOperation(OperationHost *core = nullptr);

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_ENVIRONMENTVARIABLEOPERATION_H
