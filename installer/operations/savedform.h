#ifndef OMBRIX_SAVEDFORM_H
#define OMBRIX_SAVEDFORM_H

#include <QString>
#include <QStringList>
#include <QVector>

namespace ZelUpdater {

// One stored value of an operation: its name, the name of its type (null for an invalid value; a
// static string of the type system) and its text, either the text form or base64 of the stream form.
struct SavedFormValue
{
    QString name;
    const char *typeName = nullptr;
    QString text;
};

// What an operation saves, as plain data: the arguments with paths relocated, and the stored values
// encoded, in the order they are written. The text writer (SavedOperationWriter) writes it, and the
// tests build their document form from it, so that the two never differ. hasValues tells
// whether the "values" element is written at all: it is, even empty, while the operation holds any
// value it may save.
struct SavedForm
{
    QStringList arguments;
    bool hasValues = false;
    QVector<SavedFormValue> values;
};

} // namespace ZelUpdater

#endif // OMBRIX_SAVEDFORM_H
