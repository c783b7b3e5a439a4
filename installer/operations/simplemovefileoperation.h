#ifndef OMBRIX_SIMPLEMOVEFILEOPERATION_H
#define OMBRIX_SIMPLEMOVEFILEOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// "SimpleMoveFile" source, target: renames a file, replacing (and not keeping) whatever lies at the
// target, a link itself rather than what it points to; undo renames it back. Reports through the
// error fields; undo never fails.
class SimpleMoveFileOperation
    : public QObject
    , public ZelUpdater::UpdateOperation
{
    Q_OBJECT
    Q_DISABLE_COPY(SimpleMoveFileOperation)

public:
    explicit SimpleMoveFileOperation(OperationHost *core = nullptr);
    ~SimpleMoveFileOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

signals:
    void outputTextChanged(const QString &progress);
};

} // namespace Ombrix

#endif // OMBRIX_SIMPLEMOVEFILEOPERATION_H
