/*
 * Builds environments for elevated programs in two ways: elevatedEnvironment() copies only listed
 * variables, while withoutLoaderVariables() copies all but the unwanted ones. Both replace the
 * caller's PATH with elevatedPath().
 */
#include "elevatedenvironment.h"

namespace Ombrix {

QString elevatedPath()
{
    return QStringLiteral("/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin");
}

QProcessEnvironment elevatedEnvironment(const QProcessEnvironment &environment)
{
    static const QStringList kept
        = {QStringLiteral("HOME"),    QStringLiteral("USER"),       QStringLiteral("LOGNAME"),
           QStringLiteral("LANG"),    QStringLiteral("LANGUAGE"),   QStringLiteral("TERM"),
           QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY"), QStringLiteral("WAYLAND_DISPLAY"),
           QStringLiteral("TZ")};
    QProcessEnvironment clean;
    const QStringList names = environment.keys();
    for (const QString &name : names) {
        // Names are matched exactly, apart from the LC_ family. A variable the caller lacks is
        // left out, not set empty.
        if (kept.contains(name) || name.startsWith(QLatin1String("LC_")))
            clean.insert(name, environment.value(name));
    }
    clean.insert(QStringLiteral("PATH"), elevatedPath());
    return clean;
}

QStringList withoutLoaderVariables(const QStringList &environment)
{
    QStringList clean;
    for (const QString &entry : environment) {
        // The "=" keeps names that merely begin with PATH; dropping each PATH entry leaves just
        // the one appended below.
        if (!entry.startsWith(QLatin1String("LD_")) && !entry.startsWith(QLatin1String("PATH=")))
            clean.append(entry);
    }
    clean.append(QLatin1String("PATH=") + elevatedPath());
    return clean;
}

} // namespace Ombrix
