#ifndef OMBRIX_ELEVATEDENVIRONMENT_H
#define OMBRIX_ELEVATEDENVIRONMENT_H

#include <QProcessEnvironment>
#include <QStringList>

namespace Ombrix {

// The environment of programs run with administrator rights: the caller's user, locale and display
// only, with a fixed search path. Pure functions.

// The search path an elevated program gets instead of the caller's.
QString elevatedPath();

// The variables of environment kept for an elevated program (user, locale, display, time zone) and
// the fixed search path.
QProcessEnvironment elevatedEnvironment(const QProcessEnvironment &environment);

// An environment given as "NAME=value" entries without the loader's variables (LD_*) and with the
// fixed search path; the helper gives this to every program it starts.
QStringList withoutLoaderVariables(const QStringList &environment);

} // namespace Ombrix

#endif // OMBRIX_ELEVATEDENVIRONMENT_H
