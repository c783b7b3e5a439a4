#include "packagemanagercore_p.h"

#include "globals.h"
#include "operationtracer.h"

#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace Ombrix {

PackageManagerCorePrivate::PackageManagerCorePrivate(PackageManagerCore *core)
    : q_ptr(core)
{ }

PackageManagerCorePrivate::~PackageManagerCorePrivate() = default;

PackageManagerCorePrivate *PackageManagerCorePrivate::get(PackageManagerCore *core)
{
    return core->d_func();
}

void PackageManagerCorePrivate::setStatus(int status, const QString &error)
{
    m_error = error;
    if (!error.isEmpty())
        qCWarning(lcInstallerInstallLog).noquote() << error;
    if (m_status == status)
        return;
    m_status = PackageManagerCore::Status(status);
    emit q_ptr->statusChanged(m_status);
}

bool PackageManagerCorePrivate::statusCanceledOrFailed() const
{
    return m_status == PackageManagerCore::Canceled || m_status == PackageManagerCore::Failure;
}

QString PackageManagerCorePrivate::replaceVariables(const QString &str) const
{
    return m_data.replaceVariables(str);
}

QByteArray PackageManagerCorePrivate::replaceVariables(const QByteArray &str) const
{
    return m_data.replaceVariables(str);
}

bool PackageManagerCorePrivate::performOperationThreaded(Operation *operation, Operation::OperationType type)
{
    QFutureWatcher<bool> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    const QFuture<bool> future = QtConcurrent::run(&runOperation, operation, type);
    watcher.setFuture(future);
    if (!future.isFinished())
        loop.exec();
    return future.result();
}

bool runOperation(Operation *operation, Operation::OperationType type)
{
    OperationTracer tracer(operation);
    switch (type) {
    case Operation::Backup:
        tracer.trace(QStringLiteral("backup"));
        operation->backup();
        return true;
    case Operation::Perform:
        tracer.trace(QStringLiteral("perform"));
        return operation->performOperation();
    case Operation::Undo:
        tracer.trace(QStringLiteral("undo"));
        return operation->undoOperation();
    }
    return false;
}

} // namespace Ombrix
