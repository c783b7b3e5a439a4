#ifndef OMBRIX_CREATESHORTCUTOPERATION_H
#define OMBRIX_CREATESHORTCUTOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "CreateShortcut" target, link location [, target arguments] with the optional settings
// "workingDirectory=", "iconPath=", "iconId=" and "description=": on this system only prepares the
// link location. Perform creates its missing directories (recorded deepest first in "createddirs" by
// backup) and moves a file lying there aside, onto the copy backup made of it; undo puts that file
// back while the link location is free, never removes a file there (none is ever created), and
// removes the created directories while they are empty. Reports failures through the error fields;
// undo only logs warnings.
class CreateShortcutOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::CreateShortcutOperation)

public:
    explicit CreateShortcutOperation(OperationHost *core = nullptr);
    ~CreateShortcutOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    // Takes the optional settings out of the argument list, once per object.
    void ensureOptionalArgumentsRead();
    QString linkLocation() const;
    void backupExistingFile();

    bool m_optionalArgumentsRead = false;
    QString m_iconId;
    QString m_iconPath;
    QString m_workingDirectory;
    QString m_description;
    QString m_backupError;
};

} // namespace Ombrix

#endif // OMBRIX_CREATESHORTCUTOPERATION_H
