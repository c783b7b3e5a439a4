/*
 * Serves one settings object from two places: the privileged helper over a connection, or the
 * settings held here. Apart from format() and scope(), the public methods first ask
 * createSocket(); on true they send one command and take the helper's result, otherwise they make
 * the same call on m_settings. Nothing here copies state between the two sides, so a group, array
 * or fallback choice made on one is unknown to the other. A forwarded call that throws does not go
 * on to the local settings.
 */
#include "qsettingswrapper.h"

#include "permissionsettings.h"

namespace Ombrix {

QSettingsWrapper::QSettingsWrapper(const QString &organization, const QString &application, QObject *parent)
    : QSettingsWrapper(QSettings::NativeFormat, UserScope, organization, application, parent)
{ }

QSettingsWrapper::QSettingsWrapper(Scope scope, const QString &organization, const QString &application,
                                   QObject *parent)
    : QSettingsWrapper(QSettings::NativeFormat, scope, organization, application, parent)
{ }

// The scope is cast by number, so the values of Scope must stay equal to those of
// QSettings::Scope.
QSettingsWrapper::QSettingsWrapper(QSettings::Format format, Scope scope, const QString &organization,
                                   const QString &application, QObject *parent)
    : RemoteObject(QLatin1String(Protocol::QSettings), parent)
    , m_applicationName(application)
    , m_organizationName(organization)
    , m_scope(scope)
    , m_format(format)
    , m_settings(
          std::make_unique<PermissionSettings>(format, QSettings::Scope(scope), organization, application))
{ }

QSettingsWrapper::QSettingsWrapper(const QString &fileName, QSettings::Format format, QObject *parent)
    : RemoteObject(QLatin1String(Protocol::QSettings), parent)
    , m_fileName(fileName)
    , m_format(format)
    , m_settings(std::make_unique<PermissionSettings>(fileName, format))
{
    // Read back in the body because m_settings is declared last and so is built after the other
    // members; createSocket() sends these values together with the path.
    m_applicationName = m_settings->applicationName();
    m_organizationName = m_settings->organizationName();
    m_scope = m_settings->scope();
}

// The local settings write and adjust their file first; the base then closes the connection, after
// which the helper does the same for its settings.
QSettingsWrapper::~QSettingsWrapper()
{
    m_settings.reset();
}

bool QSettingsWrapper::createSocket() const
{
    // The cast lets const getters open the connection. The application comes before the
    // organization in this list, the reverse of the constructors' order.
    return const_cast<QSettingsWrapper *>(this)->connectToServer(
        {m_applicationName, m_organizationName, m_scope, m_format, m_fileName});
}

QSettings::Format QSettingsWrapper::format() const
{
    // Fixed at construction, so the local settings can answer even in helper mode.
    return m_settings->format();
}

QSettingsWrapper::Scope QSettingsWrapper::scope() const
{
    return Scope(m_settings->scope());
}

QSettings::Status QSettingsWrapper::status() const
{
    // The status crosses the connection as an int and is cast back. It covers only the side that
    // answers.
    if (createSocket())
        return QSettings::Status(call<int>(Protocol::QSettingsStatus));
    return m_settings->status();
}

QStringList QSettingsWrapper::allKeys() const
{
    if (createSocket())
        return call<QStringList>(Protocol::QSettingsAllKeys);
    return m_settings->allKeys();
}

QString QSettingsWrapper::applicationName() const
{
    if (createSocket())
        return call<QString>(Protocol::QSettingsApplicationName);
    return m_settings->applicationName();
}

// Begin, end and the calls between them belong in one mode. Example: beginGroup("a") is served
// locally and helper mode then comes on; setValue("b", 1) reaches the helper as "b" in its own
// current group, not as "a/b".
void QSettingsWrapper::beginGroup(const QString &prefix)
{
    // The command has no result to hand on; the QString only gives call() a type to read.
    if (createSocket())
        call<QString>(Protocol::QSettingsBeginGroup, prefix);
    else
        m_settings->beginGroup(prefix);
}

int QSettingsWrapper::beginReadArray(const QString &prefix)
{
    if (createSocket())
        return call<int>(Protocol::QSettingsBeginReadArray, prefix);
    return m_settings->beginReadArray(prefix);
}

// With the default size of -1 QSettings works out the count: after setArrayIndex(0) to
// setArrayIndex(2), endArray() stores 3.
void QSettingsWrapper::beginWriteArray(const QString &prefix, int size)
{
    if (createSocket())
        call<QString>(Protocol::QSettingsBeginWriteArray, prefix, size);
    else
        m_settings->beginWriteArray(prefix, size);
}

QStringList QSettingsWrapper::childGroups() const
{
    if (createSocket())
        return call<QStringList>(Protocol::QSettingsChildGroups);
    return m_settings->childGroups();
}

QStringList QSettingsWrapper::childKeys() const
{
    if (createSocket())
        return call<QStringList>(Protocol::QSettingsChildKeys);
    return m_settings->childKeys();
}

void QSettingsWrapper::clear()
{
    if (createSocket())
        call<QString>(Protocol::QSettingsClear);
    else
        m_settings->clear();
}

bool QSettingsWrapper::contains(const QString &key) const
{
    if (createSocket())
        return call<bool>(Protocol::QSettingsContains, key);
    return m_settings->contains(key);
}

void QSettingsWrapper::endArray()
{
    if (createSocket())
        call<QString>(Protocol::QSettingsEndArray);
    else
        m_settings->endArray();
}

void QSettingsWrapper::endGroup()
{
    if (createSocket())
        call<QString>(Protocol::QSettingsEndGroup);
    else
        m_settings->endGroup();
}

bool QSettingsWrapper::fallbacksEnabled() const
{
    if (createSocket())
        return call<bool>(Protocol::QSettingsFallbacksEnabled);
    return m_settings->fallbacksEnabled();
}

QString QSettingsWrapper::fileName() const
{
    if (createSocket())
        return call<QString>(Protocol::QSettingsFileName);
    return m_settings->fileName();
}

QString QSettingsWrapper::group() const
{
    if (createSocket())
        return call<QString>(Protocol::QSettingsGroup);
    return m_settings->group();
}

bool QSettingsWrapper::isWritable() const
{
    // Depends on the rights of the side that answers, so it can change with helper mode.
    if (createSocket())
        return call<bool>(Protocol::QSettingsIsWritable);
    return m_settings->isWritable();
}

QString QSettingsWrapper::organizationName() const
{
    if (createSocket())
        return call<QString>(Protocol::QSettingsOrganizationName);
    return m_settings->organizationName();
}

void QSettingsWrapper::remove(const QString &key)
{
    // An empty key goes through unchanged; QSettings takes it as all keys of the current group.
    if (createSocket())
        call<QString>(Protocol::QSettingsRemove, key);
    else
        m_settings->remove(key);
}

void QSettingsWrapper::setArrayIndex(int index)
{
    if (createSocket())
        call<QString>(Protocol::QSettingsSetArrayIndex, index);
    else
        m_settings->setArrayIndex(index);
}

void QSettingsWrapper::setFallbacksEnabled(bool enabled)
{
    if (createSocket())
        call<QString>(Protocol::QSettingsSetFallbacksEnabled, enabled);
    else
        m_settings->setFallbacksEnabled(enabled);
}

void QSettingsWrapper::setValue(const QString &key, const QVariant &value)
{
    if (createSocket())
        call<QString>(Protocol::QSettingsSetValue, key, value);
    else
        m_settings->setValue(key, value);
}

void QSettingsWrapper::sync()
{
    // Values set locally before helper mode came on are not written by the helper's sync.
    if (createSocket())
        call<QString>(Protocol::QSettingsSync);
    else
        m_settings->sync();
}

QVariant QSettingsWrapper::value(const QString &key, const QVariant &defaultValue) const
{
    // The default travels with the key, so one exchange settles the answer even when the key is
    // absent.
    if (createSocket())
        return call<QVariant>(Protocol::QSettingsValue, key, defaultValue);
    return m_settings->value(key, defaultValue);
}

} // namespace Ombrix
