#ifndef OMBRIX_GRAPH_H
#define OMBRIX_GRAPH_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

namespace Ombrix {

// A small directed graph whose edges point from a node to the nodes it depends on; sort() gives the
// nodes so that every node comes after all nodes it depends on. A plain value, not thread-safe.
// A cycle is reported through hasCycle() and cycle(), never by throwing.
template<typename T>
class Graph
{
public:
    void addNode(const T &node) { m_graph.insert(node, QSet<T>()); }

    void addEdge(const T &from, const T &to) { m_graph[from].insert(to); }

    QSet<T> edges(const T &node) const { return m_graph.value(node); }

    QList<T> sort()
    {
        m_hasCycle = false;
        m_cycle = QPair<T, T>();
        m_visited.clear();
        m_result.clear();
        m_done.clear();
        for (auto it = m_graph.cbegin(); it != m_graph.cend(); ++it)
            visit(it.key());
        return m_result;
    }

    bool hasCycle() const { return m_hasCycle; }
    // The node the search entered last and the node it met again on its own path.
    QPair<T, T> cycle() const { return m_cycle; }

private:
    void visit(const T &node)
    {
        if (m_hasCycle)
            return;
        if (!m_visited.contains(node)) {
            m_visited.insert(node);
            m_cycle.first = node;
            const QSet<T> dependencies = m_graph.value(node);
            for (const T &dependency : dependencies)
                visit(dependency);
            if (m_hasCycle)
                return;
            m_result.append(node);
            m_done.insert(node);
        } else if (!m_done.contains(node)) {
            m_hasCycle = true;
            m_cycle.second = node;
        }
    }

    QHash<T, QSet<T>> m_graph;
    QSet<T> m_visited;
    QSet<T> m_done;
    QList<T> m_result;
    bool m_hasCycle = false;
    QPair<T, T> m_cycle;
};

} // namespace Ombrix

#endif // OMBRIX_GRAPH_H
