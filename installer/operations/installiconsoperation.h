#ifndef OMBRIX_INSTALLICONSOPERATION_H
#define OMBRIX_INSTALLICONSOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// "InstallIcons" source directory [, vendor prefix]: moves an icon tree into the "icons" directory of
// the first usable XDG data directory, optionally renaming every file with the vendor prefix, and
// removes the source tree. Every step is recorded as it happens ("files", "backupfiles",
// "createddirectories", "directory", and the content stamps "writtenfiles"), so undo (run by perform
// itself on a failure) moves this installation's icons back, restores replaced icons and removes
// created directories; icons shared with other installations stay theirs (see
// takeBackWrittenFile()). While a road replaces components, undo leaves the icons to the undo trash
// rather than moving them back into the source, from where a rollback puts them in place again.
// Perform reports failures through the error fields; undo only logs warnings. Stops early, with
// success, when the core's run is canceled or failed.
class InstallIconsOperation
    : public QObject
    , public ZelUpdater::UpdateOperation
{
    Q_OBJECT
    Q_DISABLE_COPY(InstallIconsOperation)

public:
    explicit InstallIconsOperation(OperationHost *core = nullptr);
    ~InstallIconsOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

    // The absolute icons directory; chosen and recorded in "directory" on the first call.
    QString targetDirectory();

signals:
    void outputTextChanged(const QString &progress);

private:
    bool isRunAborted() const;
    bool installDirectory(const QString &destination);
    bool installFile(const QString &source, const QString &destination);
    bool backupExisting(const QString &destination);
    bool failAndUndo(int error, const QString &text);
    void appendToValue(const QString &name, const QStringList &entries, bool prepend = false);
};

} // namespace Ombrix

#endif // OMBRIX_INSTALLICONSOPERATION_H
