// Component queries of the core: lookups by name, requirement parsing and dependency questions.

#include "packagemanagercore.h"

#include "globals.h"
#include "packagemanagercore_p.h"

#include <QMessageBox>

namespace Ombrix {

QList<Component *> PackageManagerCore::components(ComponentTypes mask, const QString &regexp) const
{
    Q_UNUSED(mask)
    Q_UNUSED(regexp)
    return QList<Component *>();
}

Component *PackageManagerCore::componentByName(const QString &identifier) const
{
    Q_UNUSED(identifier)
    return nullptr;
}

Component *PackageManagerCore::componentByName(const QString &identifier,
                                               const QList<Component *> &components)
{
    Q_UNUSED(identifier)
    Q_UNUSED(components)
    return nullptr;
}

void PackageManagerCore::parseNameAndVersion(const QString &requirement, QString *name, QString *version)
{
    if (requirement.isEmpty()) {
        if (name)
            name->clear();
        if (version)
            version->clear();
        return;
    }
    int pos = requirement.indexOf(QLatin1Char(':'));
    if (pos < 0)
        pos = requirement.indexOf(QLatin1Char('-'));
    if (pos < 0) {
        if (name)
            *name = requirement;
        if (version)
            version->clear();
        return;
    }
    if (name)
        *name = requirement.left(pos);
    if (version)
        *version = requirement.mid(pos + 1);
}

QStringList PackageManagerCore::parseNames(const QStringList &requirements)
{
    QStringList names;
    names.reserve(requirements.size());
    for (const QString &requirement : requirements) {
        QString name;
        parseNameAndVersion(requirement, &name, nullptr);
        names.append(name);
    }
    return names;
}

QString PackageManagerCore::checkableName(const QString &name)
{
    if (name.contains(QLatin1Char('-')) && !name.contains(QLatin1Char(':')))
        return name + QLatin1Char(':');
    return name;
}

void PackageManagerCore::appendRootComponent(Component *component)
{
    Q_D(PackageManagerCore);
    d->clearNameCache();
    d->m_rootComponents.append(component);
    emit componentAdded(component);
}

void PackageManagerCore::appendUpdaterComponent(Component *component)
{
    Q_D(PackageManagerCore);
    d->clearNameCache();
    d->m_updaterComponents.append(component);
    emit componentAdded(component);
}

QList<Component *> PackageManagerCore::dependees(const Component *component) const
{
    Q_UNUSED(component)
    return QList<Component *>();
}

QStringList PackageManagerCore::localDependenciesToComponent(const Component *component) const
{
    Q_UNUSED(component)
    return QStringList();
}

bool PackageManagerCore::isDependencyForRequestedComponent(const Component *component) const
{
    Q_UNUSED(component)
    return false;
}

QWidget *PackageManagerCore::userInterfaceWidget(Component *component, const QString &name) const
{
    Q_UNUSED(component)
    Q_UNUSED(name)
    return nullptr;
}

void PackageManagerCore::languageChanged()
{
}

void PackageManagerCore::autoAcceptMessageBoxes()
{
}

void PackageManagerCore::autoRejectMessageBoxes()
{
}

void PackageManagerCore::acceptMessageBoxDefaultButton()
{
}

void PackageManagerCore::setMessageBoxAutomaticAnswer(const QString &identifier, int button)
{
    Q_UNUSED(identifier)
    Q_UNUSED(button)
}

void PackageManagerCore::showWriteError(const QString &text)
{
    askUser(BoxKind::Critical, QStringLiteral("WriteError"), tr("Error writing Maintenance Tool"), text,
            QMessageBox::Ok, QMessageBox::Ok);
}

int PackageManagerCore::askUser(BoxKind kind, const QString &identifier, const QString &title,
                                const QString &text, int buttons, int defaultButton) const
{
    Q_UNUSED(kind)
    Q_UNUSED(identifier)
    Q_UNUSED(title)
    Q_UNUSED(text)
    Q_UNUSED(buttons)
    return defaultButton;
}

// Engine side of the component lists

void PackageManagerCorePrivate::clearNameCache()
{
    m_componentByNameHash.clear();
    m_dependeesIndexValid = false;
}

void PackageManagerCorePrivate::indexDependencies(Component *component)
{
    Q_UNUSED(component)
    m_dependeesIndexValid = false;
}

void PackageManagerCorePrivate::rebuildDependencyIndex() const
{
    m_dependeesByName.clear();
    m_dependeesIndexValid = true;
}

} // namespace Ombrix
