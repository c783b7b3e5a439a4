/*
 * Anchors the host interface by defining its virtual destructor out of line.
 */
#include "componenthost.h"

namespace Ombrix {

ComponentHost::~ComponentHost() = default;

} // namespace Ombrix
