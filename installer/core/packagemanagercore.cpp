#include "packagemanagercore.h"

#include "packagemanagercore_p.h"
#include "updateoperationfactory.h"

namespace Ombrix {

PackageManagerCore::PackageManagerCore()
    : d_ptr(new PackageManagerCorePrivate(this))
{
    qRegisterMetaType<Ombrix::PackageManagerCore::Status>("Ombrix::PackageManagerCore::Status");
}

PackageManagerCore::~PackageManagerCore() = default;

PackageManagerCore::Status PackageManagerCore::status() const
{
    Q_D(const PackageManagerCore);
    return d->m_status;
}

QString PackageManagerCore::error() const
{
    Q_D(const PackageManagerCore);
    return d->m_error;
}

QString PackageManagerCore::value(const QString &key, const QString &defaultValue, int format) const
{
    Q_D(const PackageManagerCore);
    return d->m_data.value(key, defaultValue, format).toString();
}

QString PackageManagerCore::key(const QString &value) const
{
    Q_D(const PackageManagerCore);
    return d->m_data.key(value);
}

bool PackageManagerCore::containsValue(const QString &key) const
{
    Q_D(const PackageManagerCore);
    return d->m_data.contains(key);
}

void PackageManagerCore::setValue(const QString &key, const QString &value)
{
    Q_D(PackageManagerCore);
    const QString normalized = d->replaceVariables(value);
    if (d->m_data.setValue(key, normalized))
        emit valueChanged(key, normalized);
}

QStringList PackageManagerCore::variableKeys() const
{
    Q_D(const PackageManagerCore);
    return d->m_data.keys();
}

QString PackageManagerCore::replaceVariables(const QString &str) const
{
    Q_D(const PackageManagerCore);
    return d->replaceVariables(str);
}

QByteArray PackageManagerCore::replaceVariables(const QByteArray &str) const
{
    Q_D(const PackageManagerCore);
    return d->replaceVariables(str);
}

QStringList PackageManagerCore::replaceVariables(const QStringList &str) const
{
    Q_D(const PackageManagerCore);
    QStringList result;
    result.reserve(str.size());
    for (const QString &text : str)
        result.append(d->replaceVariables(text));
    return result;
}

const Settings &PackageManagerCore::settings() const
{
    Q_D(const PackageManagerCore);
    return d->m_data.settings();
}

void PackageManagerCore::addFilesForDelayedDeletion(const QStringList &files)
{
    Q_D(PackageManagerCore);
    d->m_filesForDelayedDeletion.append(files);
}

QStringList PackageManagerCore::filesForDelayedDeletion() const
{
    Q_D(const PackageManagerCore);
    return d->m_filesForDelayedDeletion;
}

bool PackageManagerCore::performOperation(const QString &name, const QStringList &arguments)
{
    ZelUpdater::UpdateOperationFactory &factory = ZelUpdater::UpdateOperationFactory::instance();
    if (!factory.containsProduct(name))
        return false;
    const std::unique_ptr<Operation> operation(factory.create(name, this));
    if (!operation)
        return false;

    operation->setArguments(replaceVariables(arguments));
    operation->backup();
    if (!PackageManagerCorePrivate::performOperationThreaded(operation.get())) {
        PackageManagerCorePrivate::performOperationThreaded(operation.get(), Operation::Undo);
        return false;
    }
    return true;
}

bool PackageManagerCore::operationExists(const QString &name)
{
    return ZelUpdater::UpdateOperationFactory::instance().containsProduct(name);
}

} // namespace Ombrix
