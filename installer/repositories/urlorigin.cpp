#include "urlorigin.h"

#include <QUrl>

namespace Ombrix {

namespace {

int defaultPort(const QString &scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("ftp"))
        return 21;
    return 80;
}

} // namespace

bool isSameOrigin(const QUrl &first, const QUrl &second)
{
    const QString scheme = first.scheme().toLower();
    return scheme == second.scheme().toLower()
        && first.host().compare(second.host(), Qt::CaseInsensitive) == 0
        && first.port(defaultPort(scheme)) == second.port(defaultPort(scheme));
}

} // namespace Ombrix
