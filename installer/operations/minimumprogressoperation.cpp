/*
 * Signals the progress value 1.0 from both perform and undo, so a listener gets the same value in
 * either direction; backup and test have no work.
 */
#include "minimumprogressoperation.h"

namespace Ombrix {

MinimumProgressOperation::MinimumProgressOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("MinimumProgress"));
}

void MinimumProgressOperation::backup() { }

bool MinimumProgressOperation::performOperation()
{
    emit progressChanged(1.0);
    return true;
}

bool MinimumProgressOperation::undoOperation()
{
    emit progressChanged(1.0);
    return true;
}

bool MinimumProgressOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
