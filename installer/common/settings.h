#ifndef OMBRIX_SETTINGS_H
#define OMBRIX_SETTINGS_H

#include "repository.h"
#include "repositorycategory.h"

#include <QMap>
#include <QMetaType>
#include <QMultiHash>
#include <QPair>
#include <QSet>
#include <QSharedDataPointer>
#include <QStringList>
#include <QVariant>

class QNetworkProxy;

namespace Ombrix {

// The installer configuration: every key of config.xml plus what the run adds (proxies, cache path,
// user and temporary repositories). An implicitly shared value: copies share one private part and a
// setter detaches first, so a change never shows through another copy. Only fromFileAndPrefix throws.
class Settings
{
public:
    enum ParseMode { Strict = 0, Relaxed = 1 };
    enum ProxyType { NoProxy = 0, SystemProxy = 1, UserDefinedProxy = 2 };
    enum UpdateOutcome { ChangesApplied = 0, NoChangesApplied = 1 };

    // Action name ("replace", "remove", "add") to a pair of repositories (first, second).
    using RepositoryUpdates = QMultiHash<QString, QPair<Repository, Repository>>;

    Settings();
    Settings(const Settings &other);
    Settings &operator=(const Settings &other);
    ~Settings();

    // Reads a configuration file; relative file names resolve against prefix. Reads the resource
    // ":/overrideconfig.xml" instead of path when the process has one. Throws Ombrix::Error.
    static Settings fromFileAndPrefix(const QString &path, const QString &prefix,
                                      ParseMode parseMode = Strict);

    static QString systemIconSuffix();

    // The value stored last under key, or defaultValue.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // All values under key, newest first, or defaultValues.
    QVariantList values(const QString &key, const QVariantList &defaultValues = QVariantList()) const;
    bool containsValue(const QString &key) const;

    QString logo() const;
    QString title() const;
    QString publisher() const;
    QString url() const;
    QString watermark() const;
    QString banner() const;
    QString background() const;
    QString pageListPixmap() const;
    QString installerApplicationIcon() const;
    QString installerWindowIcon() const;
    QString styleSheet() const;
    QString titleColor() const;
    QString wizardStyle() const;

    // Pixel sizes; "em" and "ex" need the graphical application's default font.
    int wizardDefaultWidth() const;
    int wizardDefaultHeight() const;
    int wizardMinimumWidth() const;
    int wizardMinimumHeight() const;
    bool wizardShowPageList() const;

    QMap<QString, QVariant> productImages() const;
    void setProductImages(const QMap<QString, QVariant> &images);

    QString applicationName() const;
    QString version() const;

    QString runProgram() const;
    QStringList runProgramArguments() const;
    void setRunProgramArguments(const QStringList &arguments);
    QString runProgramDescription() const;

    QString startMenuDir() const;
    QString targetDir() const;
    QString adminTargetDir() const;
    QString removeTargetDir() const;

    QString maintenanceToolName() const;
    QString maintenanceToolIniFile() const;
    QString maintenanceToolAlias() const;

    QString configurationFileName() const;
    QString controlScript() const;

    bool dependsOnLocalInstallerBinary() const;
    bool allowSpaceInPath() const;
    bool allowNonAsciiCharacters() const;
    bool disableAuthorizationFallback() const;
    bool disableCommandLineInterface() const;
    bool createLocalRepository() const;
    bool installActionColumnVisible() const;
    bool supportsModify() const;

    bool allowUnstableComponents() const;
    void setAllowUnstableComponents(bool allow);

    bool saveDefaultRepositories() const;
    void setSaveDefaultRepositories(bool save);

    bool repositorySettingsPageVisible() const;
    void setRepositorySettingsPageVisible(bool visible);

    QStringList translations() const;
    void setTranslations(const QStringList &translations);

    // The stored directory name, else "ombrix/" and a name-based UUID of the product name.
    QString localCacheDir() const;
    void setLocalCacheDir(const QString &dir);
    // The stored path, else localCacheDir() below the user's generic cache location.
    QString localCachePath() const;
    void setLocalCachePath(const QString &path);

    bool persistentLocalCache() const;
    void setPersistentLocalCache(bool enable);

    ProxyType proxyType() const;
    void setProxyType(ProxyType type);
    QNetworkProxy ftpProxy() const;
    void setFtpProxy(const QNetworkProxy &proxy);
    QNetworkProxy httpProxy() const;
    void setHttpProxy(const QNetworkProxy &proxy);

    // The stored title of the categories, else the translated "Categories".
    QString repositoryCategoryDisplayName() const;
    void setRepositoryCategoryDisplayName(const QString &name);

    // Repository sets. Reading a set takes the newest of equal members.
    QSet<Repository> defaultRepositories() const;
    void setDefaultRepositories(const QSet<Repository> &repositories);
    void addDefaultRepositories(const QSet<Repository> &repositories);
    UpdateOutcome updateDefaultRepositories(const RepositoryUpdates &updates);

    QSet<Repository> userRepositories() const;
    void setUserRepositories(const QSet<Repository> &repositories);
    void addUserRepositories(const QSet<Repository> &repositories);
    UpdateOutcome updateUserRepositories(const RepositoryUpdates &updates);

    QSet<Repository> temporaryRepositories() const;
    void setTemporaryRepositories(const QSet<Repository> &repositories, bool replace);
    void addTemporaryRepositories(const QSet<Repository> &repositories, bool replace);

    // The temporary repositories alone when they replace all others; else default, user and
    // temporary repositories in that order of precedence.
    QSet<Repository> repositories() const;
    bool hasReplacementRepos() const;

    QSet<RepositoryCategory> repositoryCategories() const;
    QMap<QString, RepositoryCategory> organizedRepositoryCategories() const;
    void setRepositoryCategories(const QSet<RepositoryCategory> &categories);
    void addRepositoryCategories(const QSet<RepositoryCategory> &categories);
    // Applies only the "replace" pair put in last, to the categories holding an equal repository.
    UpdateOutcome updateRepositoryCategories(const RepositoryUpdates &updates);

private:
    class Private;
    QSharedDataPointer<Private> d;
};

} // namespace Ombrix

Q_DECLARE_METATYPE(Ombrix::Settings)

#endif // OMBRIX_SETTINGS_H
