/*
 * Anchors the abstract host's virtual destructor in one translation unit.
 */
#include "operationhost.h"

namespace Ombrix {

OperationHost::~OperationHost() = default;

} // namespace Ombrix
