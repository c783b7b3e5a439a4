#ifndef OMBRIX_INIT_H
#define OMBRIX_INIT_H

namespace Ombrix {

// Makes the installer's operations known to the process-wide operation registry by name and routes
// every log message through the logging handler. Called once per process, first thing after the
// application object exists, on the application thread. Never throws.
void init();

} // namespace Ombrix

#endif // OMBRIX_INIT_H
