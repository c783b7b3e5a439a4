#ifndef OMBRIX_COMPONENTREQUIREMENT_H
#define OMBRIX_COMPONENTREQUIREMENT_H

#include <QString>
#include <QStringList>

namespace Ombrix {

// The texts that name a component in "Dependencies", "AutoDependOn" and the like: a name, optionally
// followed by ":" (or the first "-") and a version requirement. Pure text functions; nothing fails.
namespace ComponentRequirement {

// Splits a requirement into its name and version requirement (either may be null to skip it).
void parseNameAndVersion(const QString &requirement, QString *name, QString *version);
// The names of the requirements, in their order.
QStringList parseNames(const QStringList &requirements);
// The name as a requirement without version: a name holding "-" but no ":" gets a trailing ":".
QString checkableName(const QString &name);

} // namespace ComponentRequirement

} // namespace Ombrix

#endif // OMBRIX_COMPONENTREQUIREMENT_H
