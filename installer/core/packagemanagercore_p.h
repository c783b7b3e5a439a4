#ifndef OMBRIX_PACKAGEMANAGERCORE_P_H
#define OMBRIX_PACKAGEMANAGERCORE_P_H

#include "packagemanagercore.h"
#include "packagemanagercoredata.h"
#include "updateoperation.h"

#include <QObject>

namespace Ombrix {

// The engine behind PackageManagerCore: all state of the run. Owned by the core; application thread.
class PackageManagerCorePrivate : public QObject
{
    Q_OBJECT
    Q_DECLARE_PUBLIC(PackageManagerCore)

public:
    explicit PackageManagerCorePrivate(PackageManagerCore *core);
    ~PackageManagerCorePrivate() override;

    static PackageManagerCorePrivate *get(PackageManagerCore *core);

    // Replaces the error text (an empty one clears it); emits statusChanged only on a change.
    void setStatus(int status, const QString &error = QString());
    bool statusCanceledOrFailed() const;

    QString replaceVariables(const QString &str) const;
    QByteArray replaceVariables(const QByteArray &str) const;

    // Runs the step on a global pool thread while the caller's thread keeps handling its events.
    static bool performOperationThreaded(Operation *operation,
                                         Operation::OperationType type = Operation::Perform);

    PackageManagerCore *const q_ptr;
    PackageManagerCore::Status m_status = PackageManagerCore::Unfinished;
    QString m_error;
    PackageManagerCoreData m_data;
    QStringList m_filesForDelayedDeletion;

private:
    Q_DISABLE_COPY(PackageManagerCorePrivate)
};

// One step of an operation run on its own, traced in the installation log; false for an unknown type.
bool runOperation(Operation *operation, Operation::OperationType type);

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERCORE_P_H
