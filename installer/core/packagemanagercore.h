#ifndef OMBRIX_PACKAGEMANAGERCORE_H
#define OMBRIX_PACKAGEMANAGERCORE_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ombrix {

class PackageManagerCorePrivate;
class Settings;

// The one central object of a run: its status and its variables, and one operation run at once by
// name. Owns its engine, which holds the run's state. Lives on the application thread.
class PackageManagerCore : public QObject
{
    Q_OBJECT
    Q_DECLARE_PRIVATE(PackageManagerCore)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum Status {
        Success = 0,
        Failure = 1,
        Running = 2,
        Canceled = 3,
        Unfinished = 4,
        ForceUpdate = 5,
        EssentialUpdated = 6
    };
    Q_ENUM(Status)

    // An empty engine: no configuration read, no variables.
    PackageManagerCore();
    ~PackageManagerCore() override;

    Status status() const;
    QString error() const;

    // The variable, else the configuration's key, else defaultValue; format has no effect.
    Q_INVOKABLE QString value(const QString &key, const QString &defaultValue = QString(),
                              int format = 0) const;
    Q_INVOKABLE QString key(const QString &value) const;
    Q_INVOKABLE bool containsValue(const QString &key) const;
    // Stores value with its placeholders replaced; emits valueChanged only on a change.
    Q_INVOKABLE void setValue(const QString &key, const QString &value);
    // The names of the run's variables (configuration keys not included).
    QStringList variableKeys() const;

    QString replaceVariables(const QString &str) const;
    QByteArray replaceVariables(const QByteArray &str) const;
    QStringList replaceVariables(const QStringList &str) const;

    const Settings &settings() const;

    // Files to delete when the maintenance tool next starts.
    void addFilesForDelayedDeletion(const QStringList &files);
    QStringList filesForDelayedDeletion() const;

    // Backs up, performs and, when performing fails, undoes one operation at once; nothing recorded.
    Q_INVOKABLE bool performOperation(const QString &name, const QStringList &arguments);
    Q_INVOKABLE bool operationExists(const QString &name);

signals:
    void statusChanged(Ombrix::PackageManagerCore::Status status);
    void valueChanged(const QString &key, const QString &value);

private:
    Q_DISABLE_COPY(PackageManagerCore)

    const std::unique_ptr<PackageManagerCorePrivate> d_ptr;
};

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERCORE_H
