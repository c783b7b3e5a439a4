#ifndef OMBRIX_REPLACEOPERATION_H
#define OMBRIX_REPLACEOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "Replace" file, search, replacement [, "string" | "regex"]: replaces every occurrence of a text or
// every match of a regular expression in a text file. The file is rewritten atomically, with its line
// ends as they were; a failure leaves the old file. Nothing is undone. Reports through the error
// fields.
class ReplaceOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::ReplaceOperation)

public:
    explicit ReplaceOperation(OperationHost *core = nullptr);
    ~ReplaceOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_REPLACEOPERATION_H
