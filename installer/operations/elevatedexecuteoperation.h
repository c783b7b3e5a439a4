#ifndef OMBRIX_ELEVATEDEXECUTEOPERATION_H
#define OMBRIX_ELEVATEDEXECUTEOPERATION_H

#include "updateoperation.h"

#include <QObject>

#include <memory>

namespace Ombrix {

// "Execute" [options] program [arguments] [&] [UNDOEXECUTE [options] program [arguments] [&]]: runs
// a program as an installation step and another one when the step is undone. The options ({codes},
// workingdirectory=, errormessage=, showStandardError, a trailing "&") are read from the stored
// arguments before their placeholders are replaced, so a replaced value is always a plain argument.
// Programs are started directly, never through a shell; one that runs elevated (the value "admin")
// gets a clean environment. Blocks the calling thread until the program ends (a detached one is not
// waited for); cancelOperation() may come from any thread. Returns false with an error; never throws.
class ElevatedExecuteOperation
    : public QObject
    , public Operation
{
    Q_OBJECT

public:
    explicit ElevatedExecuteOperation(OperationHost *core = nullptr);
    ~ElevatedExecuteOperation() override;

    void backup() override;
    bool performOperation() override;
    bool undoOperation() override;
    bool testOperation() override;

signals:
    void cancelProcess();
    void outputTextChanged(const QString &text);

public slots:
    void cancelOperation();

private slots:
    void readProcessOutput();

private:
    class Private;
    const std::unique_ptr<Private> d;
};

} // namespace Ombrix

#endif // OMBRIX_ELEVATEDEXECUTEOPERATION_H
