/*
 * Sets the process-wide restart request held by SelfRestarter and keeps its former state in the
 * operation's own values. backup() has to run before performOperation(), which overwrites that
 * state; undoOperation() reads it back.
 */
#include "selfrestartoperation.h"

#include "selfrestarter.h"

namespace Ombrix {

namespace {
const QString PreviousSelfRestart = QStringLiteral("PreviousSelfRestart");
}

SelfRestartOperation::SelfRestartOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("SelfRestart"));
}

void SelfRestartOperation::backup()
{
    setValue(PreviousSelfRestart, SelfRestarter::restartOnQuit());
}

bool SelfRestartOperation::performOperation()
{
    // The host is tested first because the next check calls through it.
    if (!packageManager()) {
        setError(OperationError, tr("Installer object needed in operation %1 is empty.").arg(name()));
        return false;
    }
    if (!packageManager()->isMaintainer()) {
        setError(OperationError, tr("Self Restart: Only valid within updater or package manager mode."));
        return false;
    }
    if (!arguments().isEmpty()) {
        setError(InvalidArguments, tr("Self Restart: Invalid arguments"));
        return false;
    }
    SelfRestarter::setRestartOnQuit(true);
    return SelfRestarter::restartOnQuit();
}

bool SelfRestartOperation::undoOperation()
{
    // Without a stored value the variant is invalid and toBool() gives false, so undo then clears
    // the request.
    SelfRestarter::setRestartOnQuit(value(PreviousSelfRestart).toBool());
    return true;
}

bool SelfRestartOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
