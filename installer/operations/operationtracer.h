#ifndef OMBRIX_OPERATIONTRACER_H
#define OMBRIX_OPERATIONTRACER_H

#include "updateoperation.h"

namespace Ombrix {

// Writes the installation-log lines that accompany one step of an operation. Lives on the stack for
// the step; does not own the operation. "MinimumProgress" operations are never traced. Secrets in the
// arguments are masked (see maskSecrets).
class AbstractOperationTracer
{
public:
    explicit AbstractOperationTracer(Operation *operation);
    virtual ~AbstractOperationTracer();

    virtual void trace(const QString &state) = 0;

protected:
    void writeStartLines(const QString &format, const QString &state) const;

    Operation *m_operation = nullptr;

private:
    Q_DISABLE_COPY(AbstractOperationTracer)
};

// For steps run one by one: the start lines, and "Done" when the step ends.
class OperationTracer : public AbstractOperationTracer
{
public:
    explicit OperationTracer(Operation *operation);
    ~OperationTracer() override;

    void trace(const QString &state) override;
};

// For steps of the concurrent runner: the start lines and "Started".
class ConcurrentOperationTracer : public AbstractOperationTracer
{
public:
    explicit ConcurrentOperationTracer(Operation *operation);

    void trace(const QString &state) override;
};

// The text with "****" in place of the value of every variable of the host whose name contains
// "password" (any letter case), and the credentials of every URL masked (maskUrlCredentials). The
// host (the core) may be null.
QString maskSecrets(const QString &text, const OperationHost *core);

} // namespace Ombrix

#endif // OMBRIX_OPERATIONTRACER_H
