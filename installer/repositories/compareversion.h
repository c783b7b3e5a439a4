#ifndef OMBRIX_COMPAREVERSION_H
#define OMBRIX_COMPAREVERSION_H

#include <QString>

namespace ZelUpdater {

// Orders two version texts: -1 when first is lower, 0 when they count as equal, 1 when it is higher.
// Parts are separated by ".", "-" or "_"; numeric parts compare as numbers, others as texts; an extra
// numeric part ranks higher, an extra word part (a pre-release suffix) lower; a part "x" is a
// wildcard that ends the comparison as equal. Lenient: never fails. Reentrant.
int compareVersion(const QString &first, const QString &second);

} // namespace ZelUpdater

#endif // OMBRIX_COMPAREVERSION_H
