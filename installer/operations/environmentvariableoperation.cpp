/*
 * Performing keeps the value the name had with the operation and then overwrites the table entry;
 * undo compares before it writes the kept value back.
 */
#include "environmentvariableoperation.h"

#include "environment.h"

namespace Ombrix {

namespace {
const QString OldValue = QStringLiteral("oldvalue");
}

EnvironmentVariableOperation::EnvironmentVariableOperation(OperationHost *core)
    : UpdateOperation(core)
{
    setName(QStringLiteral("EnvironmentVariable"));
}

void EnvironmentVariableOperation::backup() { }

bool EnvironmentVariableOperation::performOperation()
{
    if (!checkArgumentCount(2, 4))
        return false;
    const QStringList args = arguments();
    ZelUpdater::Environment &environment = ZelUpdater::Environment::instance();
    // Read before the table changes, since afterwards the lookup would already give the new value.
    setValue(OldValue, environment.value(args.at(0)));
    environment.setTemporaryValue(args.at(0), args.at(1));
    return true;
}

bool EnvironmentVariableOperation::undoOperation()
{
    const QStringList args = arguments();
    if (args.count() < 2 || args.count() > 4)
        return false;
    // If the step changed A from 1 to 2, undo writes 1 only while A still reads 2; after a later
    // 3, it stays 3.
    ZelUpdater::Environment &environment = ZelUpdater::Environment::instance();
    // A later change of the same name wins.
    if (environment.value(args.at(0)) == args.at(1))
        environment.setTemporaryValue(args.at(0), value(OldValue).toString());
    return true;
}

bool EnvironmentVariableOperation::testOperation()
{
    return true;
}

} // namespace Ombrix
