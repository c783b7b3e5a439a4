#ifndef OMBRIX_COMPONENTCHECKER_H
#define OMBRIX_COMPONENTCHECKER_H

#include <QStringList>

namespace Ombrix {

class Component;

// Inspects a component's metadata for settings that contradict each other or the tree and returns
// one plain English warning per finding. Changes nothing and never throws.
class ComponentChecker
{
public:
    // Empty for a null component or one without a core.
    static QStringList checkComponent(Component *component);
};

} // namespace Ombrix

#endif // OMBRIX_COMPONENTCHECKER_H
