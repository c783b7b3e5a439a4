// Ordering the operations a maintenance tool stores by the dependencies of their components.

#include "component.h"
#include "errors.h"
#include "graph.h"
#include "packagemanagercore_p.h"

namespace Ombrix {

QList<Operation *>
PackageManagerCorePrivate::sortOperationsBasedOnComponentDependencies(const QList<Operation *> &operationList)
{
    Q_Q(PackageManagerCore);
    QList<Operation *> result;
    QHash<QString, QList<Operation *>> byComponent;
    QStringList componentOrder; // first appearance, for the operations of unknown components
    for (Operation *operation : operationList) {
        const QString name = operation->value(QStringLiteral("component")).toString();
        if (name.isEmpty()) {
            result.append(operation);
            continue;
        }
        if (!byComponent.contains(name))
            componentOrder.append(name);
        byComponent[name].append(operation);
    }

    Graph<QString> graph;
    const QList<Component *> components = q->components(PackageManagerCore::All);
    for (Component *component : components) {
        graph.addNode(component->name());
        const QStringList dependencies = PackageManagerCore::parseNames(component->dependencies());
        for (const QString &dependency : dependencies)
            graph.addEdge(component->name(), dependency);
    }
    const QList<QString> sorted = graph.sort();
    if (graph.hasCycle()) {
        throw Error(PackageManagerCore::tr("Dependency cycle between components \"%1\" and \"%2\" detected.")
                        .arg(graph.cycle().first, graph.cycle().second));
    }
    for (const QString &name : sorted)
        result.append(byComponent.take(name));
    // Operations of components the tree does not know are kept, in their input order.
    for (const QString &name : qAsConst(componentOrder))
        result.append(byComponent.take(name));
    return result;
}

} // namespace Ombrix
