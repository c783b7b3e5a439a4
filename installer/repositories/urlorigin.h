#ifndef OMBRIX_URLORIGIN_H
#define OMBRIX_URLORIGIN_H

class QUrl;

namespace Ombrix {

// Whether two URLs share scheme, host and port (the scheme's default port when none is given):
// credentials given for one are offered to the other only then. Pure; cannot fail.
bool isSameOrigin(const QUrl &first, const QUrl &second);

} // namespace Ombrix

#endif // OMBRIX_URLORIGIN_H
