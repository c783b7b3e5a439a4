#ifndef OMBRIX_CONSUMEOUTPUTOPERATION_H
#define OMBRIX_CONSUMEOUTPUTOPERATION_H

#include "updateoperation.h"

#include <QCoreApplication>

namespace Ombrix {

// "ConsumeOutput" key, program [, arguments...]: runs the program (locally, with the installer's own
// environment) and stores its trimmed standard output as the core's variable key. A program that
// prints nothing, cannot start or does not finish in time is tried three times and leaves the
// variable empty with a warning, without failing. Blocks its thread; never throws.
class ConsumeOutputOperation : public Operation
{
    Q_DECLARE_TR_FUNCTIONS(Ombrix::ConsumeOutputOperation)

public:
    explicit ConsumeOutputOperation(OperationHost *core = nullptr);

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

private:
    enum class Attempt { Output, Crashed };
    Attempt runOnce(const QString &program, const QStringList &arguments, QByteArray *output,
                    QString *failure);
};

} // namespace Ombrix

#endif // OMBRIX_CONSUMEOUTPUTOPERATION_H
