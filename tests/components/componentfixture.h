#ifndef OMBRIX_COMPONENTFIXTURE_H
#define OMBRIX_COMPONENTFIXTURE_H

#include "component.h"
#include "packagemanagercore.h"

#include <QHash>
#include <QString>

// Builds small component trees for the component tests. Components made here without a parent
// belong to the caller (or to the core once appended as a root component).
inline Ombrix::Component *makeComponent(Ombrix::PackageManagerCore *core, const QString &name,
                                        const QHash<QString, QString> &values = {})
{
    auto *component = new Ombrix::Component(core);
    component->setValue(QStringLiteral("Name"), name);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        component->setValue(it.key(), it.value());
    return component;
}

inline Ombrix::Component *makeChild(Ombrix::Component *parent, const QString &name,
                                    const QHash<QString, QString> &values = {})
{
    Ombrix::Component *child = makeComponent(parent->packageManagerCore(), name, values);
    parent->appendComponent(child);
    return child;
}

inline QStringList names(const QList<Ombrix::Component *> &components)
{
    QStringList result;
    for (const Ombrix::Component *component : components)
        result.append(component->name());
    return result;
}

#endif // OMBRIX_COMPONENTFIXTURE_H
