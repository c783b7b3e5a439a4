#ifndef OMBRIX_CREATELINKOPERATION_H
#define OMBRIX_CREATELINKOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "CreateLink" link path, target path: creates a symbolic link to the absolute target, with the
// link's missing directories; undo removes the link itself (the directories stay). A link already at
// the path counts as success; a file there makes perform fail. Reports through the error fields.
class CreateLinkOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::CreateLinkOperation)

public:
    explicit CreateLinkOperation(OperationHost *core = nullptr);
    ~CreateLinkOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_CREATELINKOPERATION_H
