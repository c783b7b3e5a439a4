/*
 * Splits requirement texts at their first separator and builds names that survive that split
 * unchanged.
 */
#include "componentrequirement.h"

namespace Ombrix {

namespace ComponentRequirement {

void parseNameAndVersion(const QString &requirement, QString *name, QString *version)
{
    if (requirement.isEmpty()) {
        if (name)
            name->clear();
        if (version)
            version->clear();
        return;
    }
    // The colon is tried first so that a name may hold hyphens: "my-lib:1.2" gives "my-lib" and
    // "1.2". Without a colon the first hyphen splits, so "lib-1.2" gives "lib" and "1.2".
    int pos = requirement.indexOf(QLatin1Char(':'));
    if (pos < 0)
        pos = requirement.indexOf(QLatin1Char('-'));
    if (pos < 0) {
        if (name)
            *name = requirement;
        if (version)
            version->clear();
        return;
    }
    if (name)
        *name = requirement.left(pos);
    if (version)
        *version = requirement.mid(pos + 1);
}

QStringList parseNames(const QStringList &requirements)
{
    QStringList names;
    names.reserve(requirements.size());
    for (const QString &requirement : requirements) {
        QString name;
        parseNameAndVersion(requirement, &name, nullptr);
        names.append(name);
    }
    return names;
}

QString checkableName(const QString &name)
{
    // "my-lib" alone would split into "my" and "lib"; as "my-lib:" it parses to the full name and
    // an empty version.
    if (name.contains(QLatin1Char('-')) && !name.contains(QLatin1Char(':')))
        return name + QLatin1Char(':');
    return name;
}

} // namespace ComponentRequirement

} // namespace Ombrix
