#include "componentchecker.h"

#include "component.h"

namespace Ombrix {

QStringList ComponentChecker::checkComponent(Component *component)
{
    Q_UNUSED(component)
    return QStringList();
}

} // namespace Ombrix
