#ifndef OMBRIX_INTERRUPTIONPOINT_H
#define OMBRIX_INTERRUPTIONPOINT_H

namespace Ombrix {

// A named moment of a run at which the interruption tests stop it, to kill it there. When the
// environment variable "OMBRIX_INTERRUPTION_POINT" names the moment and "OMBRIX_INTERRUPTION_FIFO"
// names an existing FIFO, the calling thread reads that FIFO until its writer closes it, the first
// time the moment is reached in the process; otherwise, and for anything that is not a FIFO, it
// returns at once. Never throws; any thread.
void interruptionPoint(const char *moment);

} // namespace Ombrix

#endif // OMBRIX_INTERRUPTIONPOINT_H
