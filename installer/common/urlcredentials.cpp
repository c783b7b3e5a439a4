#include "urlcredentials.h"

#include <QRegularExpression>

namespace Ombrix {

QString urlCredentialsMask()
{
    return QStringLiteral("******");
}

QString maskUrlCredentials(const QString &text)
{
    // The authority part is greedy up to its last "@": the user information is everything before it.
    static const QRegularExpression credentials(QStringLiteral("([A-Za-z][A-Za-z0-9+.-]*://)[^\\s/?#]*@"));
    QString result = text;
    result.replace(credentials, QLatin1String("\\1") + urlCredentialsMask() + QLatin1Char('@'));
    return result;
}

} // namespace Ombrix
