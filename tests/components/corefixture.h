#ifndef OMBRIX_COREFIXTURE_H
#define OMBRIX_COREFIXTURE_H

#include "component.h"
#include "componentfixture.h"
#include "localpackagehub.h"
#include "packagemanagercore.h"
#include "packagemanagercore_p.h"

#include <QTemporaryDir>
#include <QtTest>

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A core in a chosen mode with root (in updater mode: updater) components described in a compact form:
// "Name[Key=Value;Key=Value]"; the keys "Checked" and "UpdateAvailable" set the check state and the
// update flag instead of values. A component whose "CurrentState" is "Installed" is also entered in the
// record of installed packages, with its "LocalDependencies" and "AutoDependOn". The fixture owns the
// components and takes them out of the core before they go.
class CoreFixture
{
public:
    explicit CoreFixture(const QString &mode)
        : m_updater(mode == QLatin1String("updater"))
    {
        if (mode == QLatin1String("installer"))
            core.setInstaller();
        else if (mode == QLatin1String("updater"))
            core.setUpdater();
        else
            core.setPackageManager();
    }

    ~CoreFixture()
    {
        // Only the fixture's own: components the core made itself (a fetch) are the core's to delete.
        Ombrix::PackageManagerCorePrivate *d = Ombrix::PackageManagerCorePrivate::get(&core);
        for (const auto &component : m_components) {
            d->m_rootComponents.removeAll(component.get());
            d->m_updaterComponents.removeAll(component.get());
        }
    }

    Ombrix::Component *add(const QString &description)
    {
        const int open = description.indexOf(QLatin1Char('['));
        const QString name = open < 0 ? description : description.left(open);
        QHash<QString, QString> values;
        if (open >= 0) {
            const QString inner = description.mid(open + 1, description.size() - open - 2);
            for (const QString &pair : inner.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const int equals = pair.indexOf(QLatin1Char('='));
                values.insert(pair.left(equals), pair.mid(equals + 1));
            }
        }
        const bool checked = values.take(QStringLiteral("Checked")) == QLatin1String("true");
        const bool update = values.take(QStringLiteral("UpdateAvailable")) == QLatin1String("true");
        Ombrix::Component *component = makeComponent(&core, name, values);
        if (checked)
            component->setCheckState(Qt::Checked);
        m_components.emplace_back(component);
        if (m_updater)
            core.appendUpdaterComponent(component); // marks an update available
        else
            core.appendRootComponent(component);
        component->setUpdateAvailable(update);
        if (component->isInstalled())
            addInstalledRecord(component);
        return component;
    }

    void addAll(const QStringList &descriptions)
    {
        for (const QString &description : descriptions)
            add(description);
    }

    Ombrix::Component *component(const QString &name) const
    {
        for (const auto &component : m_components) {
            if (component->name() == name)
                return component.get();
        }
        return nullptr;
    }

    QList<Ombrix::Component *> components(const QStringList &names) const
    {
        QList<Ombrix::Component *> result;
        for (const QString &name : names)
            result.append(component(name));
        return result;
    }

    // From a name to the names of the components that automatically depend on it.
    QHash<QString, QStringList> autoDependencyHash() const
    {
        QHash<QString, QStringList> hash;
        for (const auto &component : m_components) {
            for (const QString &name : component->autoDependencies())
                hash[name].append(component->name());
        }
        return hash;
    }

    // From a name to the installed names that depend on it.
    QHash<QString, QStringList> localDependencyHash() const
    {
        QHash<QString, QStringList> hash;
        for (const auto &component : m_components) {
            if (!component->isInstalled())
                continue;
            const QStringList dependencies = component->localDependencies();
            for (const QString &name : Ombrix::PackageManagerCore::parseNames(dependencies))
                hash[name].append(component->name());
        }
        return hash;
    }

    QStringList localVirtualComponents() const
    {
        QStringList names;
        for (const auto &component : m_components) {
            if (component->isInstalled() && component->isVirtual())
                names.append(component->name());
        }
        return names;
    }

    Ombrix::PackageManagerCore core;

private:
    // The record lives in a file, as the core reads it again whenever it was not read without error.
    void addInstalledRecord(Ombrix::Component *component)
    {
        const auto &hub = Ombrix::PackageManagerCorePrivate::get(&core)->m_localPackageHub;
        if (hub->fileName().isEmpty())
            hub->setFileName(m_recordDir.filePath(QStringLiteral("components.xml")));
        ZelUpdater::LocalPackage package;
        package.name = component->name();
        package.version = component->value(QStringLiteral("InstalledVersion"));
        package.title = component->name();
        package.dependencies = component->localDependencies();
        package.autoDependOn = component->autoDependencies();
        package.forcedInstallation = component->forcedInstallation();
        package.isVirtual = component->isVirtual();
        package.checkable = true;
        hub->addPackage(package);
        hub->setApplicationName(QStringLiteral("Fixture"));
        hub->setApplicationVersion(QStringLiteral("1.0.0"));
        QVERIFY(hub->writeToDisk());
        hub->refresh();
    }

    QTemporaryDir m_recordDir;

    const bool m_updater;
    std::vector<std::unique_ptr<Ombrix::Component>> m_components;
};

#endif // OMBRIX_COREFIXTURE_H
