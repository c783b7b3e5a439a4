#ifndef OMBRIX_SAVEDOPERATIONWRITER_H
#define OMBRIX_SAVEDOPERATIONWRITER_H

#include "savedform.h"

#include <QString>

namespace ZelUpdater {

class UpdateOperation;

// Writes the saved form of operations as XML text straight from UpdateOperation::savedForm(),
// without a document: the very text QDomDocument::toString(1) gives for the form's document (one
// space of indent per level, a line end after every element, the document writer's escaping), except
// that a value's attributes always come in the order name, type, where the document's order is that
// of a hash. The tests build that document to compare. Keeps its buffer between calls, so that writing many
// operations allocates little; the returned text stays valid until the next call. Not thread-safe; never
// fails.
class SavedOperationWriter
{
public:
    const QString &text(const UpdateOperation &operation);

    static void write(const SavedForm &form, QString *out);

private:
    QString m_text;
};

} // namespace ZelUpdater

#endif // OMBRIX_SAVEDOPERATIONWRITER_H
