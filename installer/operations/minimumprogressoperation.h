#ifndef OMBRIX_MINIMUMPROGRESSOPERATION_H
#define OMBRIX_MINIMUMPROGRESSOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// "MinimumProgress": reports its component's share of the progress as done when it is performed or
// undone, so that a component without steps of its own still moves the progress bar. Takes no
// arguments, changes nothing and never fails. The core is not owned.
class MinimumProgressOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    explicit MinimumProgressOperation(OperationHost *core = nullptr);

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

signals:
    void progressChanged(double progress);
};

} // namespace Ombrix

#endif // OMBRIX_MINIMUMPROGRESSOPERATION_H
