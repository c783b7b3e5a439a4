/*
 * Holds the installer's configuration in one multi-hash from key to variant and fills it from an
 * XML file. fromFileAndPrefix() walks the children of the root element, stores their content,
 * turns a reader error into an exception and then adds defaults for what the file left out.
 * Getters read the value stored last for a key, while repository and category lists keep several
 * values under one key and become sets when read. The update methods rebuild such a list from a
 * group of changes and report whether anything changed. A separate flag lets the temporary
 * repositories stand in for the others.
 */
#include "settings.h"

#include "errors.h"
#include "globals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace Ombrix {

namespace {

// Apart from Prefix, the keys from here to RepositoryCategories are also element names of the
// configuration file and are listed in configurationElements(). Renaming one therefore changes
// which files can be read.
const QString scPrefix = QStringLiteral("Prefix");
const QString scName = QStringLiteral("Name");
const QString scVersion = QStringLiteral("Version");
const QString scTitle = QStringLiteral("Title");
const QString scPublisher = QStringLiteral("Publisher");
const QString scProductUrl = QStringLiteral("ProductUrl");
const QString scTargetDir = QStringLiteral("TargetDir");
const QString scAdminTargetDir = QStringLiteral("AdminTargetDir");
const QString scInstallerApplicationIcon = QStringLiteral("InstallerApplicationIcon");
const QString scInstallerWindowIcon = QStringLiteral("InstallerWindowIcon");
const QString scLogo = QStringLiteral("Logo");
const QString scWatermark = QStringLiteral("Watermark");
const QString scBanner = QStringLiteral("Banner");
const QString scBackground = QStringLiteral("Background");
const QString scPageListPixmap = QStringLiteral("PageListPixmap");
const QString scStartMenuDir = QStringLiteral("StartMenuDir");
const QString scMaintenanceToolName = QStringLiteral("MaintenanceToolName");
const QString scMaintenanceToolIniFile = QStringLiteral("MaintenanceToolIniFile");
const QString scMaintenanceToolAlias = QStringLiteral("MaintenanceToolAlias");
const QString scRemoveTargetDir = QStringLiteral("RemoveTargetDir");
const QString scLocalCacheDir = QStringLiteral("LocalCacheDir");
const QString scPersistentLocalCache = QStringLiteral("PersistentLocalCache");
const QString scRunProgram = QStringLiteral("RunProgram");
const QString scRunProgramArguments = QStringLiteral("RunProgramArguments");
const QString scRunProgramDescription = QStringLiteral("RunProgramDescription");
const QString scDependsOnLocalInstallerBinary = QStringLiteral("DependsOnLocalInstallerBinary");
const QString scAllowSpaceInPath = QStringLiteral("AllowSpaceInPath");
const QString scAllowNonAsciiCharacters = QStringLiteral("AllowNonAsciiCharacters");
const QString scDisableAuthorizationFallback = QStringLiteral("DisableAuthorizationFallback");
const QString scDisableCommandLineInterface = QStringLiteral("DisableCommandLineInterface");
const QString scWizardStyle = QStringLiteral("WizardStyle");
const QString scStyleSheet = QStringLiteral("StyleSheet");
const QString scTitleColor = QStringLiteral("TitleColor");
const QString scWizardDefaultWidth = QStringLiteral("WizardDefaultWidth");
const QString scWizardDefaultHeight = QStringLiteral("WizardDefaultHeight");
const QString scWizardMinimumWidth = QStringLiteral("WizardMinimumWidth");
const QString scWizardMinimumHeight = QStringLiteral("WizardMinimumHeight");
const QString scWizardShowPageList = QStringLiteral("WizardShowPageList");
const QString scProductImages = QStringLiteral("ProductImages");
const QString scRepositorySettingsPageVisible = QStringLiteral("RepositorySettingsPageVisible");
const QString scTargetConfigurationFile = QStringLiteral("TargetConfigurationFile");
// Serves as an element name; the repositories read from such an element are stored under
// Repositories or inside a category.
const QString scRemoteRepositories = QStringLiteral("RemoteRepositories");
const QString scTranslations = QStringLiteral("Translations");
const QString scUrlQueryString = QStringLiteral("UrlQueryString");
const QString scControlScript = QStringLiteral("ControlScript");
const QString scCreateLocalRepository = QStringLiteral("CreateLocalRepository");
const QString scInstallActionColumnVisible = QStringLiteral("InstallActionColumnVisible");
const QString scSupportsModify = QStringLiteral("SupportsModify");
const QString scAllowUnstableComponents = QStringLiteral("AllowUnstableComponents");
const QString scSaveDefaultRepositories = QStringLiteral("SaveDefaultRepositories");
const QString scRepositoryCategories = QStringLiteral("RepositoryCategories");

// Keys that only code writes.
const QString scProxyType = QStringLiteral("ProxyType");
const QString scFtpProxy = QStringLiteral("FtpProxy");
const QString scHttpProxy = QStringLiteral("HttpProxy");
const QString scLocalCachePath = QStringLiteral("LocalCachePath");
const QString scRepositories = QStringLiteral("Repositories");
const QString scUserRepositories = QStringLiteral("UserRepositories");
const QString scTemporaryRepositories = QStringLiteral("TemporaryRepositories");
const QString scRepositoryCategoryDisplayName = QStringLiteral("RepositoryCategoryDisplayName");

// Read only through the reader's defaults.
const QString scUninstallerName = QStringLiteral("UninstallerName");
// Neither this name nor UninstallerName is in configurationElements(). Strict mode therefore
// rejects the elements, while Relaxed mode warns and stores them, and they then serve as fallbacks
// for the maintenance tool's name and ini file.
const QString scUninstallerIniFile = QStringLiteral("UninstallerIniFile");

// A resource path without a suffix, because installerApplicationIcon() appends systemIconSuffix()
// and so arrives at ":/installer.png".
const QString scInstallerIcon = QStringLiteral(":/installer");

// A number of font units in pixels; 0, like any length that is not a number, when the result is no
// int (1e10em, nan, inf).
int fontUnitsToInt(const QString &number, int unitPixels)
{
    // At a font height of 15 pixels, "2em" arrives here as "2" and gives 2 * 15 = 30. Text that is
    // no number counts as 0.
    const double pixels = number.toDouble() * unitPixels;
    // Written as a negated less-than so that NaN, for which the comparison is false, is caught as
    // well. The bound has to be checked before rounding, since converting a double outside the
    // range of int is undefined.
    if (!(std::fabs(pixels) < double(std::numeric_limits<int>::max())))
        return 0;
    return qRound(pixels);
}

// Turns "30", "30px", "2em" or "1.5ex" into pixels. Fractions work for em and ex alone: "12.5px"
// leaves "12.5", which toInt() refuses, and the result is 0. An absent setting arrives as empty
// text and gives 0 too. The em and ex cases ask for the application font and so need a running
// QGuiApplication.
int lengthToInt(const QVariant &variant)
{
    QString length = variant.toString().trimmed();
    if (length.endsWith(QLatin1String("em"), Qt::CaseInsensitive)) {
        length.chop(2);
        return fontUnitsToInt(length, QFontMetrics(QGuiApplication::font()).height());
    }
    if (length.endsWith(QLatin1String("ex"), Qt::CaseInsensitive)) {
        length.chop(2);
        // With an x-height of 7 pixels, "1.5ex" comes to 10.5 and is rounded to 11.
        return fontUnitsToInt(length, QFontMetrics(QGuiApplication::font()).xHeight());
    }
    if (length.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
        length.chop(2);
    return length.toInt();
}

// The order of the list decides which of several equal values survives. QMultiHash::values() puts
// the newest first, so the value added last wins. This shows where equality ignores a field: the
// category name and compressed flag of equal repositories come from the newest, and so do the
// tooltip, enabled flag and contents of categories with the same display name.
template<typename T>
QSet<T> variantListToSet(const QVariantList &list)
{
    QSet<T> set;
    for (const QVariant &variant : list) {
        const T value = variant.value<T>();
        // The first of equal values stays.
        if (!set.contains(value))
            set.insert(value);
    }
    return set;
}

// Applies the changes in a fixed order, replacements, removals, additions, and finds repositories
// by URL alone. With A stored, the changes "replace A by B", "remove B" and "add A" run like this:
// B takes the place of A, B is removed, A is added again, and the result is true although the URLs
// are the same as before.
bool apply(const Settings::RepositoryUpdates &updates, QMultiHash<QUrl, Repository> *reposByUrl)
{
    bool changed = false;
    const auto replacements = updates.values(QStringLiteral("replace"));
    for (const auto &replacement : replacements) {
        if (reposByUrl->contains(replacement.first.url())) {
            // This removes every entry with the URL, so several that differ in flags or
            // credentials give way to the single replacement. Removing has to come before
            // inserting: a replacement may keep the URL and change other fields, and would
            // otherwise be removed again at once.
            reposByUrl->remove(replacement.first.url());
            reposByUrl->insert(replacement.second.url(), replacement.second);
            changed = true;
        }
    }
    const auto removals = updates.values(QStringLiteral("remove"));
    for (const auto &removal : removals) {
        if (reposByUrl->contains(removal.first.url())) {
            reposByUrl->remove(removal.first.url());
            changed = true;
        }
    }
    const auto additions = updates.values(QStringLiteral("add"));
    for (const auto &addition : additions) {
        // An addition whose URL is already present is dropped, even if its other fields differ.
        // Additions and removals use the first repository of the pair and ignore the second.
        if (!reposByUrl->contains(addition.first.url())) {
            reposByUrl->insert(addition.first.url(), addition.first);
            changed = true;
        }
    }
    return changed;
}

} // namespace

// The data behind Settings. The QSharedData base supplies the reference count that Qt's shared
// data pointers work with. The list methods take the key as a parameter, so default, user and
// temporary repositories share the same code.
class Settings::Private : public QSharedData
{
public:
    // Reading one value gives the one stored last; values() gives them newest first.
    QMultiHash<QString, QVariant> m_data;
    // Kept outside the hash, so value() and containsValue() do not show it. While it is set,
    // repositories() returns the temporary repositories alone.
    bool m_replacementRepos = false;

    void setValue(const QString &key, const QVariant &value)
    {
        // Inserting into a multi-hash adds a value beside the older ones. Without this removal
        // values() would still return them.
        m_data.remove(key);
        m_data.insert(key, value);
    }

    // Does not look at what is already stored. A repository added twice is held twice and
    // collapses to one when variantListToSet() reads the list.
    void addRepositories(const QString &key, const QSet<Repository> &repositories)
    {
        for (const Repository &repository : repositories)
            m_data.insert(key, QVariant::fromValue(repository));
    }

    void setRepositories(const QString &key, const QSet<Repository> &repositories)
    {
        m_data.remove(key);
        addRepositories(key, repositories);
    }

    // Resolves a file name from the settings against the prefix given to fromFileAndPrefix(). With
    // the prefix "/data", "logo.png" becomes "/data/logo.png", while "/img/logo.png" stays as it
    // is. Qt counts resource paths such as ":/installer.png" as absolute, so they get no prefix
    // either. An unset or empty value gives an empty string, not the bare prefix with a suffix.
    QString absolutePathFromKey(const QString &key, const QString &suffix = QString()) const
    {
        const QString value = m_data.value(key).toString();
        if (value.isEmpty())
            return QString();
        const QString path = value + suffix;
        if (QFileInfo(path).isAbsolute())
            return path;
        return m_data.value(scPrefix).toString() + QLatin1Char('/') + path;
    }

    // Works on a copy of the list grouped by URL and writes it back if apply() reports a change;
    // otherwise the stored list stays untouched. A replacement by an identical repository still
    // counts as a change.
    Settings::UpdateOutcome updateRepositories(const QString &key, const Settings::RepositoryUpdates &updates)
    {
        if (updates.isEmpty())
            return Settings::NoChangesApplied;

        // A multi-hash, so that repositories which share a URL but differ in other fields all
        // survive an update that does not touch that URL.
        QMultiHash<QUrl, Repository> reposByUrl;
        const QVariantList values = m_data.values(key);
        for (const QVariant &variant : values) {
            const Repository repository = variant.value<Repository>();
            reposByUrl.insert(repository.url(), repository);
        }
        if (!apply(updates, &reposByUrl))
            return Settings::NoChangesApplied;

        const QList<Repository> updated = reposByUrl.values();
        // Going through a set collapses equal repositories, and the order in which the list is
        // stored afterwards is that of the set, which is unspecified.
        setRepositories(key, QSet<Repository>(updated.cbegin(), updated.cend()));
        return Settings::ChangesApplied;
    }
};

Settings::Settings()
    : d(new Private)
{ }

// Copying, assigning and destroying are defined below Private because releasing the data behind d
// needs its complete type.
Settings::Settings(const Settings &other) = default;
Settings &Settings::operator=(const Settings &other) = default;
Settings::~Settings() = default;

QString Settings::systemIconSuffix()
{
    return QStringLiteral(".png");
}

// Returns the raw variant. What was read from a plain element is text, while setters and the
// reader's boolean defaults store typed values, so a caller has to convert the result.
QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return d->m_data.value(key, defaultValue);
}

QVariantList Settings::values(const QString &key, const QVariantList &defaultValues) const
{
    const QVariantList list = d->m_data.values(key);
    // The given defaults stand in for an absent key as a whole; they are not merged with stored
    // values.
    return list.isEmpty() ? defaultValues : list;
}

// After fromFileAndPrefix() this is true as well for keys that were filled with defaults, so it
// does not tell whether the file had the element.
bool Settings::containsValue(const QString &key) const
{
    return d->m_data.contains(key);
}

QString Settings::logo() const
{
    return d->absolutePathFromKey(scLogo);
}

QString Settings::title() const
{
    return d->m_data.value(scTitle).toString();
}

QString Settings::publisher() const
{
    return d->m_data.value(scPublisher).toString();
}

QString Settings::url() const
{
    return d->m_data.value(scProductUrl).toString();
}

QString Settings::watermark() const
{
    return d->absolutePathFromKey(scWatermark);
}

QString Settings::banner() const
{
    return d->absolutePathFromKey(scBanner);
}

QString Settings::background() const
{
    return d->absolutePathFromKey(scBackground);
}

QString Settings::pageListPixmap() const
{
    return d->absolutePathFromKey(scPageListPixmap);
}

QString Settings::installerApplicationIcon() const
{
    // The stored value is a name without its extension: "app" is looked up as "app.png". The
    // window icon below gets no suffix, so its value has to include one.
    return d->absolutePathFromKey(scInstallerApplicationIcon, systemIconSuffix());
}

QString Settings::installerWindowIcon() const
{
    return d->absolutePathFromKey(scInstallerWindowIcon);
}

QString Settings::styleSheet() const
{
    return d->absolutePathFromKey(scStyleSheet);
}

QString Settings::titleColor() const
{
    return d->m_data.value(scTitleColor).toString();
}

QString Settings::wizardStyle() const
{
    return d->m_data.value(scWizardStyle).toString();
}

int Settings::wizardDefaultWidth() const
{
    // The width of 800 applies while the key is absent and the page list is shown. A value that is
    // present wins even if lengthToInt() makes 0 of it.
    if (!d->m_data.contains(scWizardDefaultWidth))
        return wizardShowPageList() ? 800 : 0;
    return lengthToInt(d->m_data.value(scWizardDefaultWidth));
}

int Settings::wizardDefaultHeight() const
{
    return lengthToInt(d->m_data.value(scWizardDefaultHeight));
}

int Settings::wizardMinimumWidth() const
{
    return lengthToInt(d->m_data.value(scWizardMinimumWidth));
}

int Settings::wizardMinimumHeight() const
{
    return lengthToInt(d->m_data.value(scWizardMinimumHeight));
}

bool Settings::wizardShowPageList() const
{
    // The fallback applies while the key is absent. Text from the file goes through
    // QVariant::toBool(), which takes empty text, "0" and "false" in any letter case as false and
    // other text as true. An empty WizardShowPageList element thus hides the list, and "no" shows
    // it. The other getters here that end in toBool() follow the same rule.
    return d->m_data.value(scWizardShowPageList, true).toBool();
}

QMap<QString, QVariant> Settings::productImages() const
{
    return d->m_data.value(scProductImages).toMap();
}

void Settings::setProductImages(const QMap<QString, QVariant> &images)
{
    d->m_data.insert(scProductImages, images);
}

QString Settings::applicationName() const
{
    return d->m_data.value(scName).toString();
}

QString Settings::version() const
{
    return d->m_data.value(scVersion).toString();
}

QString Settings::runProgram() const
{
    return d->m_data.value(scRunProgram).toString();
}

QStringList Settings::runProgramArguments() const
{
    return d->m_data.value(scRunProgramArguments).toStringList();
}

void Settings::setRunProgramArguments(const QStringList &arguments)
{
    d->setValue(scRunProgramArguments, arguments);
}

QString Settings::runProgramDescription() const
{
    return d->m_data.value(scRunProgramDescription).toString();
}

QString Settings::startMenuDir() const
{
    return d->m_data.value(scStartMenuDir).toString();
}

QString Settings::targetDir() const
{
    return d->m_data.value(scTargetDir).toString();
}

QString Settings::adminTargetDir() const
{
    return d->m_data.value(scAdminTargetDir).toString();
}

// Handed out as text, not as a boolean. The reader stores "true" when the element is absent,
// whereas an element that is present but empty gives empty text.
QString Settings::removeTargetDir() const
{
    return d->m_data.value(scRemoveTargetDir).toString();
}

QString Settings::maintenanceToolName() const
{
    return d->m_data.value(scMaintenanceToolName).toString();
}

QString Settings::maintenanceToolIniFile() const
{
    return d->m_data.value(scMaintenanceToolIniFile).toString();
}

QString Settings::maintenanceToolAlias() const
{
    return d->m_data.value(scMaintenanceToolAlias).toString();
}

QString Settings::configurationFileName() const
{
    return d->m_data.value(scTargetConfigurationFile).toString();
}

QString Settings::controlScript() const
{
    return d->m_data.value(scControlScript).toString();
}

bool Settings::dependsOnLocalInstallerBinary() const
{
    return d->m_data.value(scDependsOnLocalInstallerBinary, false).toBool();
}

bool Settings::allowSpaceInPath() const
{
    return d->m_data.value(scAllowSpaceInPath, true).toBool();
}

bool Settings::allowNonAsciiCharacters() const
{
    return d->m_data.value(scAllowNonAsciiCharacters, false).toBool();
}

bool Settings::disableAuthorizationFallback() const
{
    return d->m_data.value(scDisableAuthorizationFallback, false).toBool();
}

bool Settings::disableCommandLineInterface() const
{
    return d->m_data.value(scDisableCommandLineInterface, false).toBool();
}

bool Settings::createLocalRepository() const
{
    return d->m_data.value(scCreateLocalRepository, false).toBool();
}

bool Settings::installActionColumnVisible() const
{
    return d->m_data.value(scInstallActionColumnVisible, false).toBool();
}

bool Settings::supportsModify() const
{
    return d->m_data.value(scSupportsModify, true).toBool();
}

bool Settings::allowUnstableComponents() const
{
    // The fallback of true is for settings that did not come from fromFileAndPrefix(): that method
    // stores false when the file leaves the element out.
    return d->m_data.value(scAllowUnstableComponents, true).toBool();
}

void Settings::setAllowUnstableComponents(bool allow)
{
    d->setValue(scAllowUnstableComponents, allow);
}

bool Settings::saveDefaultRepositories() const
{
    return d->m_data.value(scSaveDefaultRepositories, true).toBool();
}

void Settings::setSaveDefaultRepositories(bool save)
{
    d->setValue(scSaveDefaultRepositories, save);
}

bool Settings::repositorySettingsPageVisible() const
{
    return d->m_data.value(scRepositorySettingsPageVisible, true).toBool();
}

void Settings::setRepositorySettingsPageVisible(bool visible)
{
    d->setValue(scRepositorySettingsPageVisible, visible);
}

QStringList Settings::translations() const
{
    return d->m_data.value(scTranslations).toStringList();
}

void Settings::setTranslations(const QStringList &translations)
{
    d->setValue(scTranslations, translations);
}

QString Settings::localCacheDir() const
{
    // A version 3 UUID is computed from its input, so the same application name gives the same
    // directory in each run, and a different name gives another one. The result has the form
    // "ombrix/" followed by the UUID and is relative; localCachePath() puts it below the user's
    // cache location.
    const QString uuid
        = QUuid::createUuidV3(QUuid(), applicationName().toUtf8()).toString(QUuid::WithoutBraces);
    const QString fallback = QLatin1String("ombrix") + QLatin1Char('/') + uuid;
    return d->m_data.value(scLocalCacheDir, fallback).toString();
}

void Settings::setLocalCacheDir(const QString &dir)
{
    d->setValue(scLocalCacheDir, dir);
}

QString Settings::localCachePath() const
{
    // Used unless a full path has been stored. Once setLocalCachePath() has been called,
    // localCacheDir() no longer influences the result.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QLatin1Char('/') + localCacheDir();
    return d->m_data.value(scLocalCachePath, fallback).toString();
}

void Settings::setLocalCachePath(const QString &path)
{
    d->setValue(scLocalCachePath, path);
}

bool Settings::persistentLocalCache() const
{
    return d->m_data.value(scPersistentLocalCache, true).toBool();
}

void Settings::setPersistentLocalCache(bool enable)
{
    d->setValue(scPersistentLocalCache, enable);
}

Settings::ProxyType Settings::proxyType() const
{
    // The enum is kept in the variant as an int, which is why both the getter and the setter
    // convert. An absent key means NoProxy.
    return ProxyType(d->m_data.value(scProxyType, NoProxy).toInt());
}

void Settings::setProxyType(ProxyType type)
{
    d->setValue(scProxyType, int(type));
}

QNetworkProxy Settings::ftpProxy() const
{
    // Gives a default-constructed proxy if none was stored. proxyType() is not consulted, so a
    // stored proxy is returned whatever type is selected.
    return d->m_data.value(scFtpProxy).value<QNetworkProxy>();
}

void Settings::setFtpProxy(const QNetworkProxy &proxy)
{
    d->setValue(scFtpProxy, QVariant::fromValue(proxy));
}

QNetworkProxy Settings::httpProxy() const
{
    return d->m_data.value(scHttpProxy).value<QNetworkProxy>();
}

void Settings::setHttpProxy(const QNetworkProxy &proxy)
{
    d->setValue(scHttpProxy, QVariant::fromValue(proxy));
}

QString Settings::repositoryCategoryDisplayName() const
{
    const QString name = d->m_data.value(scRepositoryCategoryDisplayName).toString();
    // The fallback is translated at each call and not stored, so it follows a change of the
    // installed translation. Storing an empty name brings the fallback back.
    return name.isEmpty() ? QCoreApplication::translate("Settings", "Categories") : name;
}

void Settings::setRepositoryCategoryDisplayName(const QString &name)
{
    d->setValue(scRepositoryCategoryDisplayName, name);
}

QSet<Repository> Settings::defaultRepositories() const
{
    // Equal entries collapse here, not when they are added. Two entries for one URL that differ in
    // user name, for example, are both returned.
    return variantListToSet<Repository>(d->m_data.values(scRepositories));
}

void Settings::setDefaultRepositories(const QSet<Repository> &repositories)
{
    d->setRepositories(scRepositories, repositories);
}

void Settings::addDefaultRepositories(const QSet<Repository> &repositories)
{
    d->addRepositories(scRepositories, repositories);
}

Settings::UpdateOutcome Settings::updateDefaultRepositories(const RepositoryUpdates &updates)
{
    return d->updateRepositories(scRepositories, updates);
}

QSet<Repository> Settings::userRepositories() const
{
    return variantListToSet<Repository>(d->m_data.values(scUserRepositories));
}

void Settings::setUserRepositories(const QSet<Repository> &repositories)
{
    d->setRepositories(scUserRepositories, repositories);
}

void Settings::addUserRepositories(const QSet<Repository> &repositories)
{
    d->addRepositories(scUserRepositories, repositories);
}

Settings::UpdateOutcome Settings::updateUserRepositories(const RepositoryUpdates &updates)
{
    return d->updateRepositories(scUserRepositories, updates);
}

QSet<Repository> Settings::temporaryRepositories() const
{
    return variantListToSet<Repository>(d->m_data.values(scTemporaryRepositories));
}

// Starts the list anew and passes the flag on. An empty set with replace leaves repositories()
// with nothing to return, because the flag hides the default and user repositories even then.
void Settings::setTemporaryRepositories(const QSet<Repository> &repositories, bool replace)
{
    d->m_data.remove(scTemporaryRepositories);
    addTemporaryRepositories(repositories, replace);
}

void Settings::addTemporaryRepositories(const QSet<Repository> &repositories, bool replace)
{
    // The latest call decides: after a call with replace, another one without it makes the default
    // and user repositories visible again, while the temporary ones collected so far remain.
    d->m_replacementRepos = replace;
    d->addRepositories(scTemporaryRepositories, repositories);
}

QSet<Repository> Settings::repositories() const
{
    if (d->m_replacementRepos)
        return temporaryRepositories();
    // The lists are joined in order of precedence, since the first of equal repositories stays. A
    // default and a user repository with the same URL are not equal, because the default flag is
    // compared, so both are returned.
    return variantListToSet<Repository>(d->m_data.values(scRepositories)
                                        + d->m_data.values(scUserRepositories)
                                        + d->m_data.values(scTemporaryRepositories));
}

bool Settings::hasReplacementRepos() const
{
    return d->m_replacementRepos;
}

QSet<RepositoryCategory> Settings::repositoryCategories() const
{
    // Categories are equal by display name, and the newest is met first. If "Tools" is added
    // disabled and later enabled, the enabled one is returned.
    return variantListToSet<RepositoryCategory>(d->m_data.values(scRepositoryCategories));
}

// Gives the categories sorted by display name. No entry overwrites another here, because the set
// already holds one category for each name.
QMap<QString, RepositoryCategory> Settings::organizedRepositoryCategories() const
{
    QMap<QString, RepositoryCategory> map;
    const QSet<RepositoryCategory> categories = repositoryCategories();
    for (const RepositoryCategory &category : categories)
        map.insert(category.displayname(), category);
    return map;
}

void Settings::setRepositoryCategories(const QSet<RepositoryCategory> &categories)
{
    d->m_data.remove(scRepositoryCategories);
    addRepositoryCategories(categories);
}

// Adds beside what is stored, even under a name that exists; repositoryCategories() then returns
// the one added last.
void Settings::addRepositoryCategories(const QSet<RepositoryCategory> &categories)
{
    for (const RepositoryCategory &category : categories)
        d->m_data.insert(scRepositoryCategories, QVariant::fromValue(category));
}

// Carries a replaced repository over into the categories that contain it. Entries under "remove"
// and "add" have no effect here, and of several under "replace" just the one that value() returns
// is applied.
Settings::UpdateOutcome Settings::updateRepositoryCategories(const RepositoryUpdates &updates)
{
    if (updates.isEmpty())
        return NoChangesApplied;

    const QSet<RepositoryCategory> current = repositoryCategories();
    QList<RepositoryCategory> categories(current.cbegin(), current.cend());
    // Without a "replace" entry this is a pair of default-constructed repositories. They match
    // nothing in categories read from the file, whose repositories carry the default flag.
    const QPair<Repository, Repository> replacement = updates.value(QStringLiteral("replace"));

    bool changed = false;
    for (RepositoryCategory &category : categories) {
        QSet<Repository> repositories = category.repositories();
        // This compares whole repositories, unlike apply(), which goes by URL. The first of the
        // pair must therefore agree in flags, credentials, display name and checksum, or the
        // category is passed over.
        if (!repositories.contains(replacement.first))
            continue;
        repositories.remove(replacement.first);
        repositories.insert(replacement.second);
        // The set replaces the contents of the category; merely adding it would leave the old
        // repository in place.
        category.setRepositories(repositories, true);
        changed = true;
    }
    if (!changed)
        return NoChangesApplied;

    // Display names were not touched, so the categories remain distinct and none is lost on the
    // way back into a set.
    setRepositoryCategories(QSet<RepositoryCategory>(categories.cbegin(), categories.cend()));
    return ChangesApplied;
}

// -- reading config.xml

namespace {

// The elements that may stand directly below the root. In Strict mode a name missing from this
// list ends the reading, so a new setting needs an entry here as well as a key.
const QStringList &configurationElements()
{
    static const QStringList elements {scName,
                                       scVersion,
                                       scTitle,
                                       scPublisher,
                                       scProductUrl,
                                       scTargetDir,
                                       scAdminTargetDir,
                                       scInstallerApplicationIcon,
                                       scInstallerWindowIcon,
                                       scLogo,
                                       scWatermark,
                                       scBanner,
                                       scBackground,
                                       scPageListPixmap,
                                       scStartMenuDir,
                                       scMaintenanceToolName,
                                       scMaintenanceToolIniFile,
                                       scMaintenanceToolAlias,
                                       scRemoveTargetDir,
                                       scLocalCacheDir,
                                       scPersistentLocalCache,
                                       scRunProgram,
                                       scRunProgramArguments,
                                       scRunProgramDescription,
                                       scDependsOnLocalInstallerBinary,
                                       scAllowSpaceInPath,
                                       scAllowNonAsciiCharacters,
                                       scDisableAuthorizationFallback,
                                       scDisableCommandLineInterface,
                                       scWizardStyle,
                                       scStyleSheet,
                                       scTitleColor,
                                       scWizardDefaultWidth,
                                       scWizardDefaultHeight,
                                       scWizardMinimumWidth,
                                       scWizardMinimumHeight,
                                       scWizardShowPageList,
                                       scProductImages,
                                       scRepositorySettingsPageVisible,
                                       scTargetConfigurationFile,
                                       scRemoteRepositories,
                                       scTranslations,
                                       scUrlQueryString,
                                       scControlScript,
                                       scCreateLocalRepository,
                                       scInstallActionColumnVisible,
                                       scSupportsModify,
                                       scAllowUnstableComponents,
                                       scSaveDefaultRepositories,
                                       scRepositoryCategories};
    return elements;
}

// Strict: the message becomes the reader's error, which ends every loop. Relaxed: a warning only.
void raiseError(QXmlStreamReader &reader, const QString &message, Settings::ParseMode parseMode)
{
    if (parseMode == Settings::Strict) {
        reader.raiseError(message);
        return;
    }
    // The reader's device need not be a file; for another device the name in the warning stays
    // empty.
    const auto *file = qobject_cast<const QFile *>(reader.device());
    const QString fileName = file ? file->fileName() : QString();
    qCWarning(lcInstallerInstallLog).noquote()
        << QLatin1String("Ignoring following settings reader error in ") + fileName + QLatin1String(", line ")
            + QString::number(reader.lineNumber()) + QLatin1String(", column ")
            + QString::number(reader.columnNumber()) + QLatin1String(": ") + message;
}

QString unexpectedElement(const QString &name)
{
    return QString::fromLatin1("Unexpected element \"%1\".").arg(name);
}

QString unexpectedAttribute(const QString &name)
{
    return QString::fromLatin1("Unexpected attribute for element \"%1\".").arg(name);
}

// Checks the name and then the attributes of the element at the reader. Returns whether its content
// may be read. An element with an unknown name is left unread; in Relaxed mode it is skipped whole, so
// that its end tag does not end the loop it stands in.
bool checkElement(QXmlStreamReader &reader, const QStringList &names, Settings::ParseMode parseMode)
{
    const QString name = reader.name().toString();
    const bool known = names.contains(name);
    if (!known)
        raiseError(reader, unexpectedElement(name), parseMode);
    // An attribute does not make a known element unreadable in Relaxed mode: it is reported, and
    // the content is read all the same.
    if (!reader.attributes().isEmpty())
        raiseError(reader, unexpectedAttribute(name), parseMode);
    // In Strict mode the error is already set and ends the caller's loop, so there is nothing to
    // skip.
    if (!known && !reader.hasError())
        reader.skipCurrentElement();
    return known && !reader.hasError();
}

// Leaves the reader on the element's end tag. Child elements are dropped together with their text
// instead of causing an error, and white space is kept as written.
QString readText(QXmlStreamReader &reader)
{
    return reader.readElementText(QXmlStreamReader::SkipChildElements);
}

// Reads a list given as child elements, as plain text or as a mix of both. Text is split at white
// space, so "de fr" gives the two entries "de" and "fr", whereas an Argument element holding "a b"
// gives the single entry "a b". An entry that contains spaces therefore needs its own element. On
// return the reader stands on the end tag of the list.
QStringList readArgumentAttributes(QXmlStreamReader &reader, Settings::ParseMode parseMode,
                                   const QString &tagName)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QStringList arguments;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            // Attributes are checked first, so an entry with the right name is left out as well if
            // it has any.
            if (!reader.attributes().isEmpty()) {
                raiseError(reader, unexpectedAttribute(name), parseMode);
            } else if (name != tagName) {
                raiseError(reader, unexpectedElement(name), parseMode);
            } else {
                // Called without SkipChildElements, so a nested element is a reader error in both
                // modes. The break leaves the switch and passes over the skipping below, which is
                // meant for rejected entries.
                arguments.append(reader.readElementText());
                break;
            }
            if (reader.hasError())
                return arguments;
            // An entry the list cannot take is left out; the entries after it still count.
            reader.skipCurrentElement();
            break;
        }
        case QXmlStreamReader::Characters:
            // The white space used to indent child elements arrives here as well and must not
            // count as text.
            if (!reader.isWhitespace())
                arguments += reader.text().toString().split(whiteSpace, Qt::SkipEmptyParts);
            break;
        // The end tags of child elements are consumed where those are read or skipped, so an end
        // tag met here is that of the list itself.
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::Invalid:
            return arguments;
        default:
            break;
        }
    }
    return arguments;
}

// Maps image names to URLs. Unknown elements are skipped without a warning in both modes. The map
// is sorted by image name, so the order in the file is lost.
QVariantMap readProductImages(QXmlStreamReader &reader)
{
    QVariantMap images;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("ProductImage")) {
            reader.skipCurrentElement();
            continue;
        }
        // Declared inside the loop so that a ProductImage without a Url gets an empty one and not
        // that of its predecessor.
        QString image;
        QString url;
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("Image"))
                image = readText(reader);
            else if (reader.name() == QLatin1String("Url"))
                url = readText(reader);
            else
                reader.skipCurrentElement();
        }
        // A later entry for the same image overwrites the earlier one.
        images.insert(image, url);
    }
    return images;
}

// Starts from an enabled repository without a URL, so leaving out the Enabled element means
// enabled. A child that appears twice overwrites the earlier value. The URL is not checked here; a
// repository without a usable one is returned too, and its isValid() is false.
Repository readRepository(QXmlStreamReader &reader, bool isDefault, Settings::ParseMode parseMode)
{
    static const QStringList names {QStringLiteral("Url"), QStringLiteral("Username"),
                                    QStringLiteral("Password"), QStringLiteral("DisplayName"),
                                    QStringLiteral("Enabled")};
    Repository repository(QUrl(), isDefault);
    while (reader.readNextStartElement()) {
        if (!checkElement(reader, names, parseMode))
            continue;
        // A view into the reader's own buffer, so the name must be compared before readText()
        // moves the reader on.
        const QStringRef name = reader.name();
        if (name == QLatin1String("Url")) {
            repository.setUrl(QUrl(readText(reader), QUrl::TolerantMode));
        } else if (name == QLatin1String("Username")) {
            repository.setUsername(readText(reader));
        } else if (name == QLatin1String("Password")) {
            repository.setPassword(readText(reader));
        } else if (name == QLatin1String("DisplayName")) {
            repository.setDisplayName(readText(reader));
        } else {
            // The Enabled element wants an integer: "1" enables, while "0" disables, and so does
            // text that is no integer, "true" included.
            bool isInteger = false;
            const int enabled = readText(reader).toInt(&isInteger);
            repository.setEnabled(isInteger && enabled != 0);
        }
    }
    return repository;
}

// Reads one RemoteRepositories element. The category's name, preselection and tooltip go through the
// out-parameters; without them (the top-level element) those children are read and dropped.
QSet<Repository> readRepositories(QXmlStreamReader &reader, bool isDefault, Settings::ParseMode parseMode,
                                  QString *displayName = nullptr, bool *preselected = nullptr,
                                  QString *tooltip = nullptr)
{
    static const QStringList names {QStringLiteral("Repository"), QStringLiteral("DisplayName"),
                                    QStringLiteral("Tooltip"), QStringLiteral("Preselected")};
    QSet<Repository> repositories;
    while (reader.readNextStartElement()) {
        if (!checkElement(reader, names, parseMode))
            continue;
        const QStringRef name = reader.name();
        if (name == QLatin1String("Repository")) {
            Repository repository = readRepository(reader, isDefault, parseMode);
            // Repositories get the name that has been read so far, so DisplayName has to stand
            // before the Repository elements it is meant for.
            if (displayName && !displayName->isEmpty())
                repository.setCategoryName(*displayName);
            // Of equal repositories the first stays. The category name does not take part in the
            // comparison.
            if (!repositories.contains(repository))
                repositories.insert(repository);
        } else if (name == QLatin1String("DisplayName")) {
            const QString text = readText(reader);
            if (displayName)
                *displayName = text;
        } else if (name == QLatin1String("Tooltip")) {
            const QString text = readText(reader);
            if (tooltip)
                *tooltip = text;
        } else {
            const QString text = readText(reader);
            // The text has to be exactly "true"; "1" or "True" leaves the category unselected.
            // This differs from Enabled of a repository, which takes numbers.
            if (preselected)
                *preselected = (text == QLatin1String("true"));
        }
    }
    return repositories;
}

} // namespace

// Reads the file in one pass, checks the reader once at the end and then fills in defaults. Throws
// Error if the file cannot be opened, if the reader has met an error, or if Name or Version is
// missing or empty. In Relaxed mode unknown elements and unexpected attributes cause warnings
// instead of errors, but malformed XML, a wrong root element and repeated settings are still
// fatal.
Settings Settings::fromFileAndPrefix(const QString &path, const QString &prefix, ParseMode parseMode)
{
    const QString overrideConfig = QStringLiteral(":/overrideconfig.xml");
    // A configuration built into the program's resources takes precedence over the given path.
    QFile file(QFileInfo::exists(overrideConfig) ? overrideConfig : path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QCoreApplication::translate("Settings", "Cannot open settings file %1 for reading: %2")
                        .arg(path, file.errorString()));
    }

    QXmlStreamReader reader(&file);
    // A wrong root is an error in both modes. An empty or unreadable document leaves the reader
    // with an error of its own; either way the loop below does not run and the check after it
    // throws.
    if (reader.readNextStartElement() && reader.name() != QLatin1String("Installer")) {
        reader.raiseError(
            QString::fromLatin1("Unexpected element \"%1\" as root element.").arg(reader.name().toString()));
    }

    Settings s;
    // Stored under a key like the other settings, because absolutePathFromKey() looks the prefix
    // up there.
    s.d->m_data.insert(scPrefix, prefix);

    // Each branch of the loop must leave the reader on the end tag of its element. A branch that
    // stopped earlier would make the loop take nested elements for settings or end it too soon.
    while (reader.readNextStartElement()) {
        // A copy, since reader.name() is a view that does not outlast the next read, and the last
        // branch needs the name after the text has been read.
        const QString name = reader.name().toString();
        // This check and the next do not leave the loop. In Strict mode the error makes the reads
        // below return nothing and ends the loop; in Relaxed mode the element is processed
        // although it was reported.
        if (!configurationElements().contains(name))
            raiseError(reader, unexpectedElement(name), parseMode);
        if (!reader.attributes().isEmpty())
            raiseError(reader, unexpectedAttribute(name), parseMode);
        // Raised on the reader directly, so it is fatal in Relaxed mode too.
        if (s.d->m_data.contains(name))
            reader.raiseError(QString::fromLatin1("Element \"%1\" has been defined before.").arg(name));

        if (name == scTranslations) {
            s.setTranslations(readArgumentAttributes(reader, parseMode, QStringLiteral("Translation")));
        } else if (name == scRunProgramArguments) {
            s.setRunProgramArguments(readArgumentAttributes(reader, parseMode, QStringLiteral("Argument")));
        } else if (name == scProductImages) {
            s.setProductImages(readProductImages(reader));
        } else if (name == scRemoteRepositories) {
            // Stored under Repositories, where defaultRepositories() looks, and flagged as default
            // repositories.
            s.addDefaultRepositories(readRepositories(reader, true, parseMode));
        } else if (name == scRepositoryCategories) {
            QSet<RepositoryCategory> categories;
            QString groupTitle;
            while (reader.readNextStartElement()) {
                // A category is written as a RemoteRepositories element too, this time with its
                // own name, tooltip and preselection. Its repositories are kept in the category
                // and are not added to the default repositories.
                if (reader.name() == scRemoteRepositories) {
                    QString displayName;
                    QString tooltip;
                    bool preselected = false;
                    const QSet<Repository> repositories
                        = readRepositories(reader, true, parseMode, &displayName, &preselected, &tooltip);
                    RepositoryCategory category;
                    category.setDisplayName(displayName);
                    category.setTooltip(tooltip);
                    category.setEnabled(preselected);
                    category.setRepositories(repositories);
                    // Categories are compared by display name, so of several with the same name
                    // the first in the file stays. Two without a DisplayName both have the empty
                    // name, and the second is dropped.
                    if (!categories.contains(category))
                        categories.insert(category);
                } else if (reader.name() == QLatin1String("RepositoryCategoryDisplayname")) {
                    groupTitle = readText(reader);
                } else {
                    reader.skipCurrentElement();
                }
            }
            s.addRepositoryCategories(categories);
            if (!groupTitle.isEmpty())
                s.setRepositoryCategoryDisplayName(groupTitle);
        } else {
            // Plain settings are stored as text under the element's name and converted by the
            // getters. In Relaxed mode unknown elements end up here too, so value() can return
            // them.
            s.d->setValue(name, readText(reader));
        }
    }

    // Checked before the settings are, so that a broken file is reported with its position and not
    // as a missing Name or Version.
    if (reader.hasError()) {
        throw Error(QString::fromLatin1("Error in %1, line %2, column %3: %4")
                        .arg(path, QString::number(reader.lineNumber()),
                             QString::number(reader.columnNumber()), reader.errorString()));
    }

    if (s.d->m_data.value(scName).toString().isEmpty())
        throw Error(QString::fromLatin1("Missing or empty <Name> tag in %1.").arg(file.fileName()));
    if (s.d->m_data.value(scVersion).toString().isEmpty())
        throw Error(QString::fromLatin1("Missing or empty <Version> tag in %1.").arg(file.fileName()));

    Private &data = *s.d;
    // The two icon defaults lead to the same file, ":/installer.png". Here the suffix is left off
    // because installerApplicationIcon() appends it; the window icon's getter does not, so that
    // default is stored complete.
    if (!data.m_data.contains(scInstallerApplicationIcon))
        data.setValue(scInstallerApplicationIcon, scInstallerIcon);
    if (!data.m_data.contains(scInstallerWindowIcon))
        data.setValue(scInstallerWindowIcon, QString(scInstallerIcon + systemIconSuffix()));
    if (!data.m_data.contains(scRemoveTargetDir))
        data.setValue(scRemoveTargetDir, QStringLiteral("true"));
    // Tested for empty text, not for a missing key, so an empty element gets the default as well.
    // With neither this element nor UninstallerName in the file, the name becomes
    // "maintenancetool".
    if (data.m_data.value(scMaintenanceToolName).toString().isEmpty()) {
        data.setValue(scMaintenanceToolName,
                      data.m_data.value(scUninstallerName, QStringLiteral("maintenancetool")).toString());
    }
    if (data.m_data.value(scTargetConfigurationFile).toString().isEmpty())
        data.setValue(scTargetConfigurationFile, QStringLiteral("components.xml"));
    // Must come after the tool's name has been settled, since the last fallback is built from it:
    // "maintenancetool" gives "maintenancetool.ini".
    if (data.m_data.value(scMaintenanceToolIniFile).toString().isEmpty()) {
        data.setValue(
            scMaintenanceToolIniFile,
            data.m_data.value(scUninstallerIniFile, QString(s.maintenanceToolName() + QLatin1String(".ini")))
                .toString());
    }
    const QList<QPair<QString, bool>> booleanDefaults {
        {scDependsOnLocalInstallerBinary, false}, {scRepositorySettingsPageVisible, true},
        {scCreateLocalRepository, false},         {scInstallActionColumnVisible, false},
        {scAllowUnstableComponents, false},       {scSaveDefaultRepositories, true}};
    // The values are stored, not left to the getters' fallbacks, so containsValue() and value()
    // show them too. An element present in the file keeps its text, even if that is empty, and
    // then counts as false.
    for (const auto &booleanDefault : booleanDefaults) {
        if (!data.m_data.contains(booleanDefault.first))
            data.setValue(booleanDefault.first, booleanDefault.second);
    }
    return s;
}

} // namespace Ombrix
