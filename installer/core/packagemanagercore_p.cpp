#include "packagemanagercore_p.h"

#include "globals.h"

#include <QDebug>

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

} // namespace Ombrix
