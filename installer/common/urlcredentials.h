#ifndef OMBRIX_URLCREDENTIALS_H
#define OMBRIX_URLCREDENTIALS_H

#include <QString>

namespace Ombrix {

// The text shown in place of the credentials of a URL.
QString urlCredentialsMask();

// The text with the user information of every URL in it replaced by urlCredentialsMask(): everything
// between "://" and the last "@" of the authority (which ends at the first "/", "?", "#" or blank), so
// a password that itself holds an "@" is masked whole. The one masking of URLs for every log line and
// argument list. Never fails.
QString maskUrlCredentials(const QString &text);

} // namespace Ombrix

#endif // OMBRIX_URLCREDENTIALS_H
