#ifndef OMBRIX_SAVEDVALUE_H
#define OMBRIX_SAVEDVALUE_H

#include <QByteArray>
#include <QVariant>

namespace Ombrix {

// Decodes one value of a saved operation from the variant form of the Qt 5.15 data stream. The data
// comes from a file any user may have damaged, so only the types the operations themselves store are
// accepted (text, text list, byte array, bool, the integer types, double, and lists and maps of
// them, an invalid variant too), every stored count and length is checked against the bytes that
// remain before anything is allocated, nesting is bounded, and the value must use up the data
// exactly. Returns false, leaving value untouched, for anything else. Never throws.
bool readSavedVariant(const QByteArray &data, QVariant *value);

// Whether values of the type (a QMetaType::Type) are among those readSavedVariant() accepts.
bool isSavedType(int type);

} // namespace Ombrix

#endif // OMBRIX_SAVEDVALUE_H
