/*
 * Holds the named values of a run and resolves @name@ references in text. Values come from two
 * stores: the variables, which are asked first, and the settings read from the embedded
 * configuration. The constructor fills the variables in a fixed order, because predefined values
 * only fill gaps and some texts refer to names added before them. lookup() and replace() call each
 * other to resolve a configured target directory, with a flag that stops it from expanding itself.
 */
#include "packagemanagercoredata.h"

#include "utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Ombrix {

namespace {

QString targetDirKey()
{
    return QStringLiteral("TargetDir");
}

} // namespace

Settings PackageManagerCoreData::payloadConfiguration()
{
    // The leading ":/" names a Qt resource, so the resource collection with the configuration must
    // be registered before this object is built.
    const QString path = QStringLiteral(":/metadata/installer-config/config.xml");
    return Settings::fromFileAndPrefix(path, QFileInfo(path).absolutePath(), Settings::Relaxed);
}

PackageManagerCoreData::PackageManagerCoreData(const QHash<QString, QString> &variables, bool isInstaller)
{
    // Must come first: addNewVariable keeps what is there, so a TargetDir or Title passed in by
    // the user survives all the defaults below.
    setUserDefinedVariables(variables);
    addDynamicPredefinedVariables();
    addNewVariable(QStringLiteral("InstallerDirPath"), QCoreApplication::applicationDirPath());
    addNewVariable(QStringLiteral("InstallerFilePath"), QCoreApplication::applicationFilePath());
    addNewVariable(QStringLiteral("os"), QStringLiteral("x11"));

    // Loaded before the lines below, which both copy from the settings and resolve names through
    // them.
    m_settings = payloadConfiguration();

    addNewVariable(QStringLiteral("ProductName"), m_settings.applicationName());
    addNewVariable(QStringLiteral("ProductVersion"), replaceVariables(m_settings.version()));
    addNewVariable(QStringLiteral("Title"), replaceVariables(m_settings.title()));
    addNewVariable(QStringLiteral("Publisher"), m_settings.publisher());
    addNewVariable(QStringLiteral("Url"), m_settings.url());
    addNewVariable(QStringLiteral("Logo"), m_settings.logo());
    addNewVariable(QStringLiteral("Watermark"), m_settings.watermark());
    addNewVariable(QStringLiteral("Banner"), m_settings.banner());
    addNewVariable(QStringLiteral("PageListPixmap"), m_settings.pageListPixmap());
    const QString description = m_settings.runProgramDescription();
    // Without a description no variable is created, so a lookup goes on to the settings and the
    // caller's default instead of stopping at an empty variable.
    if (!description.isEmpty())
        addNewVariable(QStringLiteral("RunProgramDescription"), description);
    if (isInstaller) {
        // The configured directory may name itself; that inner reference reads as empty.
        addNewVariable(targetDirKey(), replace(m_settings.targetDir(), true));
        addNewVariable(QStringLiteral("TargetConfigurationFile"), m_settings.configurationFileName());
        addNewVariable(QStringLiteral("StartMenuDir"), m_settings.startMenuDir());
    } else {
        // An installed tool takes the directory it runs from as its target, not the configured
        // one.
        addNewVariable(targetDirKey(), QCoreApplication::applicationDirPath());
    }
    // Added after TargetDir, so a reference to it resolves to the variable set just above.
    addNewVariable(QStringLiteral("RemoveTargetDir"), replaceVariables(m_settings.removeTargetDir()));
}

void PackageManagerCoreData::clear()
{
    // Drops the predefined variables too; only the constructor adds those, so they do not come
    // back by themselves.
    m_variables.clear();
    m_settings = Settings();
}

void PackageManagerCoreData::setUserDefinedVariables(const QHash<QString, QString> &variables)
{
    // Overwrites existing entries, unlike addNewVariable.
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        m_variables.insert(it.key(), it.value());
}

void PackageManagerCoreData::addNewVariable(const QString &key, const QString &value)
{
    // Presence counts, not content: a name already set to an empty text is kept empty.
    if (!m_variables.contains(key))
        m_variables.insert(key, value);
}

void PackageManagerCoreData::addDynamicPredefinedVariables()
{
    const QString root = QDir::rootPath();
    const QString home = QDir::homePath();
    const QString applications = QStringLiteral("/opt");
    const QString version = QStringLiteral("4.6.1");
    // Keys are case-sensitive, so both spellings have to be entered.
    addNewVariable(QStringLiteral("rootDir"), root);
    addNewVariable(QStringLiteral("homeDir"), home);
    addNewVariable(QStringLiteral("RootDir"), root);
    addNewVariable(QStringLiteral("HomeDir"), home);
    addNewVariable(QStringLiteral("ApplicationsDir"), applications);
    addNewVariable(QStringLiteral("ApplicationsDirUser"), applications);
    addNewVariable(QStringLiteral("ApplicationsDirX86"), applications);
    addNewVariable(QStringLiteral("ApplicationsDirX64"), applications);
    addNewVariable(QStringLiteral("FrameworkVersion"), version);
    addNewVariable(QStringLiteral("OBX_VERSION_STR"), version);
}

Settings &PackageManagerCoreData::settings()
{
    return m_settings;
}

const Settings &PackageManagerCoreData::settings() const
{
    return m_settings;
}

QStringList PackageManagerCoreData::keys() const
{
    return m_variables.keys();
}

bool PackageManagerCoreData::contains(const QString &key) const
{
    return m_variables.contains(key) || m_settings.containsValue(key);
}

bool PackageManagerCoreData::setValue(const QString &key, const QString &normalizedValue)
{
    // Tells a missing key from an empty one: setting a new key to an empty text reports a change
    // the first time and none the second.
    const auto it = m_variables.constFind(key);
    if (it != m_variables.constEnd() && *it == normalizedValue)
        return false;
    m_variables.insert(key, normalizedValue);
    return true;
}

QVariant PackageManagerCoreData::value(const QString &key, const QVariant &defaultValue, int format) const
{
    Q_UNUSED(format)
    return lookup(key, defaultValue, false);
}

QString PackageManagerCoreData::key(const QString &value) const
{
    // Linear search. When several names share a value, as rootDir and RootDir do by default, the
    // iteration order decides which one is returned.
    for (auto it = m_variables.cbegin(); it != m_variables.cend(); ++it) {
        if (it.value() == value)
            return it.key();
    }
    return QString();
}

QString PackageManagerCoreData::replaceVariables(const QString &str) const
{
    return replace(str, false);
}

QByteArray PackageManagerCoreData::replaceVariables(const QByteArray &str) const
{
    // A name is read up to its first NUL byte.
    return replaceDelimitedNames(str, '@', [this](const QByteArray &name) {
        return value(QString::fromLocal8Bit(name.constData())).toString().toLocal8Bit();
    });
}

QVariant PackageManagerCoreData::lookup(const QString &key, const QVariant &defaultValue,
                                        bool insideTargetDir) const
{
    if (key == targetDirKey()) {
        QString dir = m_variables.value(key);
        if (dir.isEmpty()) {
            // A configured target directory that names itself sees itself as empty.
            if (insideTargetDir)
                return QString();
            // The flag ends the recursion. With "@TargetDir@/app" configured and no variable set,
            // the inner lookup returns an empty text and the result is "/app"; without the flag,
            // lookup and replace would call each other endlessly.
            dir = replace(m_settings.value(key, defaultValue).toString(), true);
        }
        // Expanded on reading, so the stored variable keeps its "~/". With the home /home/user,
        // "~/apps" gives "/home/user/apps"; both characters are cut, since a remaining slash would
        // make the path absolute and bypass the home directory.
        if (dir.startsWith(QLatin1String("~/")))
            return QDir::home().absoluteFilePath(dir.mid(2));
        return dir;
    }
    const auto it = m_variables.constFind(key);
    // Here an empty variable does hide the settings, in contrast to TargetDir above.
    if (it != m_variables.constEnd())
        return *it;
    return m_settings.value(key, defaultValue);
}

QString PackageManagerCoreData::replace(const QString &str, bool insideTargetDir) const
{
    return replaceDelimitedNames(str, QLatin1Char('@'), [this, insideTargetDir](const QString &name) {
        return lookup(name, QVariant(), insideTargetDir).toString();
    });
}

} // namespace Ombrix
