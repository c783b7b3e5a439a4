/*
 * Resolves a function name through Qt's meta-object system at run time and calls it on the calling
 * thread.
 */
#include "coreaccess.h"

#include "packagemanagercore.h"

#include <QMetaMethod>
#include <QMetaObject>

namespace Ombrix {

bool askCore(const PackageManagerCore *core, const char *function)
{
    if (!core)
        return false;
    const QByteArray signature = QByteArray(function) + "()";
    const int index = core->metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return false;
    const QMetaMethod method = core->metaObject()->method(index);
    // The return slot below is a bool, so a function of another return type is refused before it
    // is called.
    if (method.returnType() != QMetaType::Bool)
        return false;
    bool result = false;
    method.invoke(const_cast<PackageManagerCore *>(core), Qt::DirectConnection, Q_RETURN_ARG(bool, result));
    return result;
}

} // namespace Ombrix
