#ifndef OMBRIX_CREATEDESKTOPENTRYOPERATION_H
#define OMBRIX_CREATEDESKTOPENTRYOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "CreateDesktopEntry" file name, contents: writes a desktop entry ("[Desktop Entry]" and the given
// "key=value" lines, mode 0755) into the first usable XDG applications directory, or at an absolute
// path. The lines are written as given after variable substitution: a path in "Exec=" that may
// hold spaces (a substituted @TargetDir@) must be quoted by the caller as desktop entries quote
// arguments ("Exec=\"@TargetDir@/bin/app\""). An entry it replaces is moved aside (onto a copy
// backup made) and put back by undo; the entry written is known by the stamp of its content
// ("writtenDesktopEntry"), so that undo takes back only this installation's entry, also from a home
// copied away and back, and several installations writing the same entry each keep theirs (see
// takeBackWrittenFile()). While a road replaces components, undo leaves what it removes to the undo
// trash. Reports failures through the error fields; undo only logs warnings. The chosen directory
// is kept in the value "directory", so a later run undoes the same file.
class CreateDesktopEntryOperation : public ZelUpdater::UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::CreateDesktopEntryOperation)

public:
    explicit CreateDesktopEntryOperation(OperationHost *core = nullptr);
    ~CreateDesktopEntryOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

    // The entry's absolute path; for a relative name chooses and records the applications directory.
    QString absoluteFileName();

private:
    QString m_backupError;
};

} // namespace Ombrix

#endif // OMBRIX_CREATEDESKTOPENTRYOPERATION_H
