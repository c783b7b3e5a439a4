/*
 * Answers a request to register a file type with a fixed failure: perform and undo refuse with the
 * same text and change no files.
 */
#include "registerfiletypeoperation.h"

namespace Ombrix {

RegisterFileTypeOperation::RegisterFileTypeOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("RegisterFileType"));
}

RegisterFileTypeOperation::~RegisterFileTypeOperation() = default;

void RegisterFileTypeOperation::backup() { }

bool RegisterFileTypeOperation::performOperation()
{
    setError(OperationError, tr("Registering file types is only supported on Windows."));
    return false;
}

bool RegisterFileTypeOperation::undoOperation()
{
    // Undo sets only the error text, whereas perform also passes an error code.
    setErrorString(tr("Registering file types is only supported on Windows."));
    return false;
}

bool RegisterFileTypeOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
