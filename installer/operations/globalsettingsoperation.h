#ifndef OMBRIX_GLOBALSETTINGSOPERATION_H
#define OMBRIX_GLOBALSETTINGSOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

#include <memory>

namespace Ombrix {

class QSettingsWrapper;

// "GlobalConfig" writes one value into a settings store: file, key, value (a settings file);
// organization, application, key, value (the user's settings); or scope, organization, application,
// key, value ("SystemScope" for the system-wide settings). The earlier value is kept in "oldvalue";
// undo puts it back (or removes a key that did not exist) unless the value was changed since.
// Reports through the error fields.
class GlobalSettingsOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::GlobalSettingsOperation)

public:
    explicit GlobalSettingsOperation(OperationHost *core = nullptr);
    ~GlobalSettingsOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    // The store named by the perform arguments, with key and value; null on a wrong argument count.
    std::unique_ptr<QSettingsWrapper> setup(QString *key, QString *newValue);
};

} // namespace Ombrix

#endif // OMBRIX_GLOBALSETTINGSOPERATION_H
