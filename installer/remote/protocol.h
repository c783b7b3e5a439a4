#ifndef OMBRIX_PROTOCOL_H
#define OMBRIX_PROTOCOL_H

namespace Ombrix {
namespace Protocol {

// How the privileged helper is started: Debug expects a helper already listening on a fixed socket,
// Production starts one of its own.
enum class Mode { Debug, Production };
// Whom the helper runs as.
enum class StartAs { User, SuperUser };

} // namespace Protocol
} // namespace Ombrix

#endif // OMBRIX_PROTOCOL_H
