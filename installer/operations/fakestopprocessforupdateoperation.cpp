/*
 * Does nothing when performed; the work is in undo, which takes one comma-separated list of
 * process names and fails with an error naming those still running. It stops none of them itself.
 */
#include "fakestopprocessforupdateoperation.h"

namespace Ombrix {

FakeStopProcessForUpdateOperation::FakeStopProcessForUpdateOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("FakeStopProcessForUpdate"));
}

void FakeStopProcessForUpdateOperation::backup() { }

bool FakeStopProcessForUpdateOperation::performOperation()
{
    return true;
}

bool FakeStopProcessForUpdateOperation::undoOperation()
{
    // Clears any error left by an earlier call, since the success path below sets none.
    setError(NoError, QString(QLatin1String("")));
    if (!checkArgumentCount(1))
        return false;
    const OperationHost *const core = packageManager();
    if (!core) {
        setError(OperationError, tr("Cannot get package manager core."));
        return false;
    }

    // Empty parts are dropped, so "a,,b" yields a and b.
    QStringList running = arguments().first().split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Runs backwards so that removeAt(i) shifts only names already checked.
    for (int i = running.count() - 1; i >= 0; --i) {
        if (!core->isProcessRunning(running.at(i)))
            running.removeAt(i);
    }

    if (running.isEmpty())
        return true;
    if (running.count() == 1) {
        setError(OperationError,
                 tr("This process should be stopped before continuing: %1").arg(running.first()));
        return false;
    }
    QString list;
    // Builds one bulleted line per name; the bullet is given by code point, independent of source
    // encoding.
    for (const QString &name : qAsConst(running))
        list += QLatin1String("\n   ") + QChar(0x2022) + QLatin1Char(' ') + name;
    setError(OperationError, tr("These processes should be stopped before continuing: %1").arg(list));
    return false;
}

bool FakeStopProcessForUpdateOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
