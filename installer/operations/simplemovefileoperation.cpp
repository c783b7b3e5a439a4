/*
 * Moves one file by renaming it, after clearing the target path, and on undo renames it back. Both
 * directions take source and target from the arguments before the undo marker; arguments after the
 * marker turn the undo into a no-op. Each move is announced through outputTextChanged().
 */
#include "simplemovefileoperation.h"

#include "fileutils.h"
#include "installeroperationutils.h"

#include <QDir>
#include <QFile>

namespace Ombrix {

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

SimpleMoveFileOperation::SimpleMoveFileOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("SimpleMoveFile"));
}

SimpleMoveFileOperation::~SimpleMoveFileOperation() = default;

void SimpleMoveFileOperation::backup() { }

bool SimpleMoveFileOperation::performOperation()
{
    // Guarantees the two entries that at() reads below.
    if (!checkArgumentCount(2))
        return false;
    const QStringList args = parsePerformOperationArguments();
    const QString &source = args.at(0);
    const QString &target = args.at(1);
    if (source.isEmpty() || target.isEmpty()) {
        setError(OperationError,
                 tr("None of the arguments can be empty: source \"%1\", target \"%2\".")
                     .arg(native(source), native(target)));
        return false;
    }

    // A link at the target, dangling or not, is removed itself: a move across file systems copies,
    // and that copy must not be written to wherever the link points.
    if (pathExists(target) && !QFile::remove(target)) {
        setError(
            OperationError,
            tr("Cannot move file from \"%1\" to \"%2\", because the target path exists and is not removable.")
                .arg(native(source), native(target)));
        return false;
    }
    QFile file(source);
    // QFile::rename() does not overwrite an existing file, so the target has to be gone by now.
    // Where a plain rename is impossible, it copies the file and removes the source.
    if (!file.rename(target)) {
        setError(OperationError,
                 tr("Cannot move file \"%1\" to \"%2\": %3")
                     .arg(native(source), native(target), file.errorString()));
        return false;
    }
    emit outputTextChanged(tr("Moving file \"%1\" to \"%2\".").arg(native(source), native(target)));
    return true;
}

bool SimpleMoveFileOperation::undoOperation()
{
    // After a failed or canceled run this list is empty even if undo arguments were given, so the
    // file is then moved back.
    if (!parseUndoOperationArguments().isEmpty())
        return true;
    const QStringList args = parsePerformOperationArguments();
    // value() gives an empty string for a missing argument, where at() would be out of range; undo
    // does not check the count first.
    const QString source = args.value(0);
    const QString target = args.value(1);
    QFile::rename(target, source);
    emit outputTextChanged(tr("Moving file \"%1\" to \"%2\".").arg(native(target), native(source)));
    return true;
}

bool SimpleMoveFileOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
