#ifndef OMBRIX_LINEREPLACEOPERATION_H
#define OMBRIX_LINEREPLACEOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "LineReplace" file, search, replacement line: replaces every whole line that, without its
// surrounding white space, starts with the search text. The file is rewritten atomically with "\n"
// line ends; a failure leaves the old file. Nothing is undone. Reports through the error fields.
class LineReplaceOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::LineReplaceOperation)

public:
    explicit LineReplaceOperation(OperationHost *core = nullptr);
    ~LineReplaceOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_LINEREPLACEOPERATION_H
