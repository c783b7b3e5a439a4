#ifndef OMBRIX_SELFRESTARTOPERATION_H
#define OMBRIX_SELFRESTARTOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "SelfRestart": asks a maintenance tool (package manager or updater) to start itself again when it
// quits; undo puts back the request that was in place before. Takes no arguments. Returns false with
// an error; never throws.
class SelfRestartOperation : public Operation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::SelfRestartOperation)

public:
    explicit SelfRestartOperation(OperationHost *core = nullptr);

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_SELFRESTARTOPERATION_H
