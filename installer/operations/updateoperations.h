#ifndef OMBRIX_UPDATEOPERATIONS_H
#define OMBRIX_UPDATEOPERATIONS_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace ZelUpdater {

// The seven basic file operations. Each backs up what its perform overwrites or removes, and undo
// restores it. A backup that fails for something that exists makes the following perform fail with
// nothing changed, and the undo of such an operation leaves the file system alone.

// "Copy" source, destination (a file path or an existing directory).
class CopyOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::CopyOperation)

public:
    explicit CopyOperation(Ombrix::OperationHost *core = nullptr);
    ~CopyOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

    QString sourcePath() const;
    // The second argument, or the source's file name inside it when it is an existing directory.
    QString destinationPath() const;

protected:
    // Leaves out the backup, which lives only until the operation is destroyed.
    QStringList unsavedValueNames() const override;

private:
    QString m_backupError;
};

// "Move" source, destination file.
class MoveOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::MoveOperation)

public:
    explicit MoveOperation(Ombrix::OperationHost *core = nullptr);
    ~MoveOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    QString m_backupError;
};

// "Delete" file.
class DeleteOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::DeleteOperation)

public:
    explicit DeleteOperation(Ombrix::OperationHost *core = nullptr);
    ~DeleteOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

protected:
    // Leaves out the backup, which lives only until the operation is destroyed.
    QStringList unsavedValueNames() const override;

private:
    QString m_backupError;
};

// "Mkdir" directory: creates it with its missing parents; undo removes what was created.
class MkdirOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::MkdirOperation)

public:
    explicit MkdirOperation(Ombrix::OperationHost *core = nullptr);
    ~MkdirOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

// "Rmdir" directory: removes an empty directory; undo creates it again.
class RmdirOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::RmdirOperation)

public:
    explicit RmdirOperation(Ombrix::OperationHost *core = nullptr);
    ~RmdirOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;
};

// "AppendFile" file, text. Undo puts the backup copy back while the file is as perform left it, and
// otherwise takes out only the added text, so that later edits survive.
class AppendFileOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::AppendFileOperation)

public:
    explicit AppendFileOperation(Ombrix::OperationHost *core = nullptr);
    ~AppendFileOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    QString m_backupError;
};

// "PrependFile" file, text; undo as for "AppendFile".
class PrependFileOperation : public UpdateOperation
{
    Q_DECLARE_TR_FUNCTIONS(ZelUpdater::PrependFileOperation)

public:
    explicit PrependFileOperation(Ombrix::OperationHost *core = nullptr);
    ~PrependFileOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    QString m_backupError;
};

} // namespace ZelUpdater

#endif // OMBRIX_UPDATEOPERATIONS_H
