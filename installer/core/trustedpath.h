#ifndef OMBRIX_TRUSTEDPATH_H
#define OMBRIX_TRUSTEDPATH_H

#include <QString>

namespace Ombrix {

// Whether a process running as the administrator may rely on a file or directory that another user
// could have prepared: false when the path (or a link at it) is owned by a user other than the
// administrator and the process's own, or when it is writable by its group or by everybody. Always
// true for a process that does not run as the administrator, and for a path that does not exist.
// While the privileged helper serves the file system calls, the helper's rights decide and the
// checks are its own (the process's own user then counts as trusted too).
// reason, when given, receives why it was refused. Never throws.
bool isTrustedPath(const QString &path, QString *reason = nullptr);

} // namespace Ombrix

#endif // OMBRIX_TRUSTEDPATH_H
