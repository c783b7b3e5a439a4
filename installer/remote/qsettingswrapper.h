#ifndef OMBRIX_QSETTINGSWRAPPER_H
#define OMBRIX_QSETTINGSWRAPPER_H

#include "remoteobject.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace Ombrix {

class PermissionSettings;

// A settings file with the interface of QSettings that is read and written by the privileged helper
// while helper mode is active, and by a local PermissionSettings otherwise; each call decides anew.
// Group, array and fallback state live on the side that serves the call. Owns its local settings and
// its connection. One thread at a time. A connection that breaks during a call throws Ombrix::Error.
class QSettingsWrapper : public RemoteObject
{
    Q_OBJECT
    Q_DISABLE_COPY(QSettingsWrapper)

public:
    enum Scope { UserScope, SystemScope };

    explicit QSettingsWrapper(const QString &organization, const QString &application = QString(),
                              QObject *parent = nullptr);
    QSettingsWrapper(Scope scope, const QString &organization, const QString &application = QString(),
                     QObject *parent = nullptr);
    QSettingsWrapper(QSettings::Format format, Scope scope, const QString &organization,
                     const QString &application = QString(), QObject *parent = nullptr);
    QSettingsWrapper(const QString &fileName, QSettings::Format format, QObject *parent = nullptr);
    ~QSettingsWrapper() override;

    QStringList allKeys() const;
    QString applicationName() const;
    void beginGroup(const QString &prefix);
    int beginReadArray(const QString &prefix);
    void beginWriteArray(const QString &prefix, int size = -1);
    QStringList childGroups() const;
    QStringList childKeys() const;
    void clear();
    bool contains(const QString &key) const;
    void endArray();
    void endGroup();
    bool fallbacksEnabled() const;
    QString fileName() const;
    QSettings::Format format() const;
    QString group() const;
    bool isWritable() const;
    QString organizationName() const;
    void remove(const QString &key);
    Scope scope() const;
    void setArrayIndex(int index);
    void setFallbacksEnabled(bool enabled);
    void setValue(const QString &key, const QVariant &value);
    QSettings::Status status() const;
    void sync();
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;

private:
    // Connects with the "Create" arguments of this file; false when the local settings serve.
    bool createSocket() const;

    template<typename T, typename... Args>
    T call(const char *command, const Args &...arguments) const
    {
        return callRemoteMethod<T>(QLatin1String(command), arguments...);
    }

    QString m_fileName;
    QString m_applicationName;
    QString m_organizationName;
    int m_scope = UserScope;
    int m_format = QSettings::NativeFormat;
    std::unique_ptr<PermissionSettings> m_settings;
};

} // namespace Ombrix

#endif // OMBRIX_QSETTINGSWRAPPER_H
