#ifndef OMBRIX_COPYDIRECTORYOPERATION_H
#define OMBRIX_COPYDIRECTORYOPERATION_H

#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// "CopyDirectory" source, target [, "forceOverwrite"]: copies a directory tree into an existing
// directory, below the target's base as the source lies below its own (a path ending in "/" is its
// own base, any other path has its parent as base). Symbolic links are recreated, pointing into the
// copy when they pointed into the copied area. Existing files are only replaced with
// "forceOverwrite", and never written through a link; a replaced file is moved aside to a backup
// beside it, which undo puts back and which goes when the operation is destroyed (the stored
// operation never names it). Every file and link created is recorded in "files" (most recent first,
// stored even when perform fails), and undo removes them, through the road's undo trash while one is
// open, with the directories they leave empty. Undo can run twice. Reports through the error fields.
class CopyDirectoryOperation
    : public QObject
    , public ZelUpdater::UpdateOperation
{
    Q_OBJECT
    Q_DISABLE_COPY(CopyDirectoryOperation)

public:
    explicit CopyDirectoryOperation(OperationHost *core = nullptr);
    ~CopyDirectoryOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

signals:
    void outputTextChanged(const QString &progress);

protected:
    // Leaves out the backups of replaced files, which go with the operation.
    QStringList unsavedValueNames() const override;

private:
    bool checkDirectories(const QStringList &args);
    bool copyEntries(const QString &sourceBase, const QString &targetBase, bool overwrite,
                     QStringList *created);
    bool copyFile(const QString &source, const QString &destination, bool overwrite);
    bool moveAside(const QString &destination);
    bool restoreReplaced();
};

} // namespace Ombrix

#endif // OMBRIX_COPYDIRECTORYOPERATION_H
