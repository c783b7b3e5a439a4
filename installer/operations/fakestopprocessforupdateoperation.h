#ifndef OMBRIX_FAKESTOPPROCESSFORUPDATEOPERATION_H
#define OMBRIX_FAKESTOPPROCESSFORUPDATEOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// "FakeStopProcessForUpdate" names: recorded for an installed component, never performed. Its undo
// fails, naming them, while any of the comma-separated processes still runs, so that an update or
// removal waits until the user has closed them. Returns false with an error; never throws.
class FakeStopProcessForUpdateOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    explicit FakeStopProcessForUpdateOperation(OperationHost *core = nullptr);

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

} // namespace Ombrix

#endif // OMBRIX_FAKESTOPPROCESSFORUPDATEOPERATION_H
