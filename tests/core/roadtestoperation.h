#ifndef OMBRIX_ROADTESTOPERATION_H
#define OMBRIX_ROADTESTOPERATION_H

#include "updateoperation.h"

#include <QFile>

// A test step whose perform creates the file named by its second argument and fails with the error
// code given as its first argument (0: succeeds); its undo removes the file.
class TraceOperation : public Ombrix::Operation
{
public:
    explicit TraceOperation(Ombrix::OperationHost *core)
        : Ombrix::Operation(core)
    {
        setName(QStringLiteral("Trace"));
    }

    void backup() override { }
    bool performOperation() override
    {
        QFile file(arguments().value(1));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const int code = arguments().value(0).toInt();
        if (code != 0)
            setError(code, QStringLiteral("failed with %1").arg(code));
        return code == 0;
    }
    bool undoOperation() override
    {
        QFile::remove(arguments().value(1));
        return true;
    }
    bool testOperation() override { return true; }
};

#endif // OMBRIX_ROADTESTOPERATION_H
