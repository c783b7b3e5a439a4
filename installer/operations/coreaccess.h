#ifndef OMBRIX_COREACCESS_H
#define OMBRIX_COREACCESS_H

namespace Ombrix {

class PackageManagerCore;

// Asks the core a yes-or-no question by the name of one of its invokable functions without
// arguments ("isMaintainer", "isOfflineOnly"). False without a core or when the core does not offer
// the function. Application thread or a thread the caller waits for; never throws.
bool askCore(const PackageManagerCore *core, const char *function);

} // namespace Ombrix

#endif // OMBRIX_COREACCESS_H
