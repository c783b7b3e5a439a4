#ifndef OMBRIX_SETTINGSOPERATION_H
#define OMBRIX_SETTINGSOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "Settings" path=, method=, key=, value=: changes one key of an INI file ("set", "remove",
// "add_array_value", "remove_array_value"), creating the file's directory (recorded in "createddir").
// Undo reverts "set" and "add_array_value" and deletes a file left without keys, with the directories
// created for it. Placeholders stay in the stored arguments and are replaced on each run. Reports
// through the error fields; undo never fails once its arguments are valid.
class SettingsOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::SettingsOperation)

public:
    explicit SettingsOperation(OperationHost *core = nullptr);
    ~SettingsOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    bool checkArguments();
    QString replaced(const QString &text) const;
    void removeEmptyFile(const QString &path);
};

} // namespace Ombrix

#endif // OMBRIX_SETTINGSOPERATION_H
