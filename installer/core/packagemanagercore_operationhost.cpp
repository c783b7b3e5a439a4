// The core as its operations see it: the parts of OperationHost the core does not have already.

#include "packagemanagercore.h"

namespace Ombrix {

bool PackageManagerCore::isFailedOrCanceled() const
{
    const Status current = status();
    return current == Failure || current == Canceled;
}

QMetaObject::Connection PackageManagerCore::connectFailedOrCanceled(QObject *context,
                                                                    std::function<void()> stopped)
{
    return connect(this, &PackageManagerCore::statusChanged, context,
                   [stopped = std::move(stopped)](PackageManagerCore::Status status) {
                       if (status == Failure || status == Canceled)
                           stopped();
                   });
}

QVariant PackageManagerCore::installerValue() const
{
    // Registered under the name queued signals use for the core.
    qRegisterMetaType<PackageManagerCore *>("Ombrix::PackageManagerCore*");
    return QVariant::fromValue(const_cast<PackageManagerCore *>(this));
}

} // namespace Ombrix
