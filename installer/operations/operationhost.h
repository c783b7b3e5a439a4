#ifndef OMBRIX_OPERATIONHOST_H
#define OMBRIX_OPERATIONHOST_H

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QObject;

namespace Ombrix {

// What an operation may ask of the run that made it: the run's values and variables, its mode,
// whether it failed or was canceled, administrator rights and the files left for delayed deletion.
// The package manager core implements it; operations hold it without owning it, and a null host means
// an operation made on its own (no values, no rights, nothing relocated). Called on the thread that
// performs the operation, which for the values and the status may be a worker thread, as the core
// allows. Failures are as the core reports them: gainAdminRights() throws Ombrix::Error when the
// elevation fails; nothing else throws.
class OperationHost
{
public:
    virtual ~OperationHost();

    // The run's value of key (a variable or a configuration key), defaultValue when it has none.
    virtual QString value(const QString &key, const QString &defaultValue = QString(),
                          int format = 0) const = 0;
    // Stores value with its placeholders replaced.
    virtual void setValue(const QString &key, const QString &value) = 0;
    virtual bool containsValue(const QString &key) const = 0;
    // The name of the variable whose value is value, empty when none.
    virtual QString key(const QString &value) const = 0;
    // The names of the run's variables (configuration keys not included).
    virtual QStringList variableKeys() const = 0;
    // The text with every "@name@" placeholder of a known value replaced.
    virtual QString replaceVariables(const QString &str) const = 0;

    virtual bool isMaintainer() const = 0;
    virtual bool isOfflineOnly() const = 0;
    virtual bool isProcessRunning(const QString &name) const = 0;
    // The path of the maintenance tool's base binary, placeholders unreplaced.
    virtual QString ombrixBaseBinary() const = 0;

    // True while the run's status is failure or canceled: it is rolling back or stopping.
    virtual bool isFailedOrCanceled() const = 0;
    // Calls stopped in context's thread each time the run's status becomes failure or canceled,
    // until context is destroyed or the returned connection is broken.
    virtual QMetaObject::Connection connectFailedOrCanceled(QObject *context, std::function<void()> stopped)
        = 0;

    virtual bool gainAdminRights() = 0;
    virtual void dropAdminRights() = 0;
    // Files to delete when the maintenance tool next starts.
    virtual void addFilesForDelayedDeletion(const QStringList &files) = 0;

    // The host as operations show it to their readers: their value "installer".
    virtual QVariant installerValue() const = 0;
};

} // namespace Ombrix

#endif // OMBRIX_OPERATIONHOST_H
