#ifndef OMBRIX_PACKAGEMANAGERCOREDATA_H
#define OMBRIX_PACKAGEMANAGERCOREDATA_H

#include "settings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Ombrix {

// The variable store of a run: named string values, user variables winning over the predefined ones,
// and the installer configuration that lookups fall back to. Placeholders are names between two at
// signs ("@TargetDir@"). Only the constructor throws (the configuration reader's Ombrix::Error).
class PackageManagerCoreData
{
public:
    PackageManagerCoreData() = default;
    // Reads ":/metadata/installer-config/config.xml"; isInstaller decides the target directory.
    PackageManagerCoreData(const QHash<QString, QString> &variables, bool isInstaller);
    // The installer configuration of the registered payload resources,
    // ":/metadata/installer-config/config.xml"; throws Ombrix::Error.
    static Settings payloadConfiguration();

    void clear();

    // Overwrites existing entries.
    void setUserDefinedVariables(const QHash<QString, QString> &variables);
    // Leaves an existing entry untouched.
    void addNewVariable(const QString &key, const QString &value);
    void addDynamicPredefinedVariables();

    Settings &settings();
    const Settings &settings() const;
    QStringList keys() const;

    bool contains(const QString &key) const;
    // False, and nothing changed, when the table already holds exactly this value under key.
    bool setValue(const QString &key, const QString &normalizedValue);
    // The variable, else the configuration's value, else defaultValue. "TargetDir" falls back to the
    // configuration also when the variable is empty, and a leading "~/" stands for the home directory.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant(), int format = 0) const;
    // The name of a variable holding exactly value; configuration keys are not searched.
    QString key(const QString &value) const;

    // One left-to-right pass; at signs pair in order, inserted values are not scanned again and
    // unknown names vanish.
    QString replaceVariables(const QString &str) const;
    QByteArray replaceVariables(const QByteArray &str) const;

private:
    QVariant lookup(const QString &key, const QVariant &defaultValue, bool insideTargetDir) const;
    QString replace(const QString &str, bool insideTargetDir) const;

    Settings m_settings;
    QHash<QString, QString> m_variables;
};

} // namespace Ombrix

#endif // OMBRIX_PACKAGEMANAGERCOREDATA_H
