// The maintenance tool's settings file and "network.xml", and the files left for delayed deletion.

#include "packagemanagercore_p.h"

#include "errors.h"
#include "fileutils.h"
#include "globals.h"
#include "networksettingsfile.h"
#include "permissionsettings.h"
#include "privatefilewriter.h"
#include "qsettingswrapper.h"
#include "repository.h"
#include "secretstore.h"
#include "settings.h"
#include "systemcalls.h"
#include "trustedpath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace Ombrix {

namespace {

// Matches the three key names exactly, case included. writeMaintenanceConfigFiles() skips a
// matching key, so its value stays out of "Variables" in the settings file.
bool isRunProgramKey(const QString &key)
{
    return key == QLatin1String("RunProgram") || key == QLatin1String("RunProgramArguments")
        || key == QLatin1String("RunProgramDescription");
}

// The repository as the settings file keeps it: no user info in the URL, no password.
Repository withoutSecrets(const Repository &repository, SecretStore *store)
{
    // Edits go to a copy; the caller's repository keeps its user info and password for further use
    // in this process.
    Repository stored = repository;
    const QUrl url = repository.url();
    if (stored.username().isEmpty())
        stored.setUsername(url.userName());
    // A password set on the repository wins over one in the URL. With both fields empty and user
    // info "u:p", the copy gets the user name "u" and "p" goes to the store.
    const QString password = stored.password().isEmpty() ? url.password() : stored.password();
    stored.setUrl(url.adjusted(QUrl::RemoveUserInfo));
    stored.setPassword(QString());
    // The key is built from the URL after its user info is removed, plus the final user name.
    // readMaintenanceConfigFiles() builds its key from the same two stored values, so a change to
    // either here would make the saved password impossible to find.
    if (!password.isEmpty())
        store->writePassword(SecretStore::repositoryKey(stored.url().toString(), stored.username()),
                             password);
    return stored;
}

// Names this program gives files it could not delete at once: the file utilities' temporary names
// ("<name>.tmp.<5 letters or digits>.<number>") and names reserved in the temporary directory
// ("<name>.<6 letters or digits>").
bool isDelayedDeletionName(const QString &path)
{
    static const QRegularExpression utilityName(QStringLiteral("^.+\\.tmp\\.[A-Za-z0-9]{5}\\.[0-9]+$"));
    static const QRegularExpression reservedName(QStringLiteral("^.+\\.[A-Za-z0-9]{6}$"));
    // Requiring the cleaned form rejects "..", doubled slashes and a trailing slash.
    // "/opt/x/../a.tmp.abcde.1" cleans to "/opt/a.tmp.abcde.1", differs from the input and is
    // refused.
    if (path.isEmpty() || QDir::isRelativePath(path) || QDir::cleanPath(path) != path)
        return false;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (utilityName.match(name).hasMatch())
        return true;
    // Six letters or digits after a dot also fit ordinary names such as "notes.backup", so this
    // pattern counts only for files directly inside the temporary directory. The longer ".tmp."
    // pattern above is accepted in any directory.
    return QDir::cleanPath(QDir::tempPath()) == path.left(slash) && reservedName.match(name).hasMatch();
}

// The settings library keeps what it wrote in a process-wide cache and does not report every short
// write (a full disk); so the file is parsed afresh under a second name of the same file.
bool writtenAsExpected(const QString &fileName, const QVariantMap &variables, int repositoryCount,
                       const QStringList &delayedDeletion)
{
    // The random part gives each check its own name, which the settings cache has not seen before.
    // The name is in the same directory because a hard link cannot cross file systems.
    const QString checkName
        = fileName + QLatin1String(".check.") + QUuid::createUuid().toString(QUuid::Id128);
    if (Ombrix::SystemCalls::link(QFile::encodeName(fileName).constData(),
                                  QFile::encodeName(checkName).constData())
        != 0)
        return false;
    // Set up after link() succeeded, so a failed call removes nothing. It is declared before the
    // settings object and therefore runs after that object is destroyed.
    const QScopeGuard removeLink([&checkName] { QFile::remove(checkName); });
    const QSettingsWrapper written(checkName, QSettings::IniFormat);
    // Variables and delayed deletions are compared by value, repositories by count.
    return written.status() == QSettings::NoError
        && written.value(QStringLiteral("Variables")).toMap() == variables
        && written.value(QStringLiteral("DefaultRepositories")).toList().size() == repositoryCount
        && written.value(QStringLiteral("FilesForDelayedDeletion")).toStringList() == delayedDeletion;
}

} // namespace

// Saves what readMaintenanceConfigFiles() loads later. The settings file is required and a failure
// throws; the network file comes second and a failure there is just logged, with the settings file
// already committed.
void PackageManagerCorePrivate::writeMaintenanceConfigFiles()
{
    const QString target = targetDir();
    const MaintenanceToolFiles files = toolFiles();
    const QString iniPath = files.settingsFile();
    SecretStore store;

    PrivateFileWriter iniFile(iniPath);
    // Starts as an error so that a failed prepare() goes straight to the throw below without a
    // commit.
    QSettings::Status status = QSettings::AccessError;
    if (iniFile.prepare()) {
        // Written by the privileged helper while it is active.
        QSettingsWrapper cfg(iniFile.newFileName(), QSettings::IniFormat);
        QVariantMap variables;
        const QStringList keys = m_data.keys();
        for (const QString &key : keys) {
            if (isRunProgramKey(key) || isCredentialKey(key))
                continue;
            QVariant value = m_data.value(key);
            // Swaps the target directory for the relocatable marker, so the stored values do not
            // depend on where the installation lies. Reading passes the same two arguments the
            // other way round; keep both calls in step.
            if (value.canConvert<QString>())
                value = replacePath(value.toString(), target, scRelocatable, true);
            variables.insert(key, value);
        }
        cfg.setValue(QStringLiteral("Variables"), variables);

        QVariantList repositories;
        // With saving switched off an empty list is written, which the reader takes as "keep the
        // current defaults".
        if (m_data.settings().saveDefaultRepositories()) {
            const QSet<Repository> defaults = m_data.settings().defaultRepositories();
            for (const Repository &repository : defaults)
                repositories.append(QVariant::fromValue(withoutSecrets(repository, &store)));
        }
        cfg.setValue(QStringLiteral("DefaultRepositories"), repositories);
        cfg.setValue(QStringLiteral("FilesForDelayedDeletion"), m_filesForDelayedDeletion);
        // Forces the values out to the file. The status and the re-read below would otherwise
        // describe a file that is not written yet.
        cfg.sync();
        status = cfg.status();
        // The check works on the new file before commit(), so content that does not read back
        // correctly is not committed.
        if (status == QSettings::NoError
            && !writtenAsExpected(iniFile.newFileName(), variables, repositories.size(),
                                  m_filesForDelayedDeletion)) {
            status = QSettings::AccessError;
        }
    }
    // The order matters: commit() runs only if the status is good.
    if (status != QSettings::NoError || !iniFile.commit()) {
        const QString reason = status == QSettings::FormatError
            ? PackageManagerCore::tr("Format error")
            : (iniFile.errorString().isEmpty() ? PackageManagerCore::tr("Access error")
                                               : iniFile.errorString());
        throw Error(
            PackageManagerCore::tr("Cannot write installer configuration to %1: %2").arg(iniPath, reason));
    }

    QString networkError;
    if (!NetworkSettingsFile::write(files.networkFile(), m_data.settings(), &store, &networkError)) {
        qCWarning(lcInstallerInstallLog).noquote()
            << PackageManagerCore::tr("Cannot write installer configuration to %1: %2")
                   .arg(files.networkFile(), networkError);
    }
}

// Restores variables, default repositories and the delayed deletion list, then the network
// settings. Values already set in this process take precedence over stored variables, with one
// exception below.
void PackageManagerCorePrivate::readMaintenanceConfigFiles(const QString &targetDir)
{
    const QString iniPath
        = MaintenanceToolFiles::settingsFileIn(targetDir, m_data.settings().maintenanceToolIniFile());
    const QString networkPath = MaintenanceToolFiles::networkFileIn(targetDir);
    // The directory and both files are checked before anything is read, so a refusal leaves the
    // present settings untouched instead of half replaced.
    for (const QString &path : {targetDir, iniPath, networkPath}) {
        QString reason;
        if (!isTrustedPath(path, &reason)) {
            qCWarning(lcInstallerInstallLog).noquote()
                << QStringLiteral("Not reading the maintenance settings: %1 cannot be trusted, %2.")
                       .arg(QDir::toNativeSeparators(path), reason);
            return;
        }
    }

    SecretStore store;
    const QSettingsWrapper cfg(iniPath, QSettings::IniFormat);
    const QVariantMap variables = cfg.value(QStringLiteral("Variables")).toMap();
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        // A variable that already has a value keeps it: with "a" in memory and "b" in the file,
        // "a" stays. "StartMenuDir" is the exception and takes the stored value.
        if (it.key() != QLatin1String("StartMenuDir") && !m_data.value(it.key()).isNull())
            continue;
        m_data.setValue(it.key(), replacePath(it.value().toString(), scRelocatable, targetDir, true));
    }

    QSet<Repository> repositories;
    const QVariantList storedRepositories = cfg.value(QStringLiteral("DefaultRepositories")).toList();
    for (const QVariant &variant : storedRepositories) {
        Repository repository = variant.value<Repository>();
        // withoutSecrets() leaves the password empty in the file, so it is fetched from the store
        // here. Without a user name there is no lookup. This has to happen before the insert, as
        // elements of a QSet cannot be changed in place.
        if (repository.password().isEmpty() && !repository.username().isEmpty()) {
            repository.setPassword(store.readPassword(
                SecretStore::repositoryKey(repository.url().toString(), repository.username())));
        }
        repositories.insert(repository);
    }
    // An empty list means none were saved, and the defaults already in the settings remain.
    if (!repositories.isEmpty())
        m_data.settings().setDefaultRepositories(repositories);

    m_filesForDelayedDeletion = cfg.value(QStringLiteral("FilesForDelayedDeletion")).toStringList();
    NetworkSettingsFile::read(networkPath, &m_data.settings(), &store);
}

// Deletes the files listed by an earlier run. Entries that are refused, already gone or
// directories drop out of the list; a file that could not be unlinked goes back in and is saved by
// the next writeMaintenanceConfigFiles().
void PackageManagerCorePrivate::processFilesForDelayedDeletion()
{
    // Taking the list out of the member lets the loop append failures to the member without
    // changing the list it walks.
    const QStringList files = std::exchange(m_filesForDelayedDeletion, QStringList());
    for (const QString &path : files) {
        // The paths come from a file on disk, so the name has to fit before anything is deleted.
        if (!isDelayedDeletionName(path)) {
            qCWarning(lcInstallerInstallLog).noquote()
                << QStringLiteral("Ignoring \"%1\" in FilesForDelayedDeletion: not a name this "
                                  "program leaves for deletion.")
                       .arg(path);
            continue;
        }
        const QByteArray native = QFile::encodeName(path);
        struct stat info;
        // lstat() looks at a link itself: a dangling link is still found, and a link to a
        // directory does not count as a directory.
        if (Ombrix::SystemCalls::lstat(native.constData(), &info) != 0)
            continue; // already gone
        if (S_ISDIR(info.st_mode)) {
            qCWarning(lcInstallerInstallLog).noquote()
                << QStringLiteral("Ignoring \"%1\" in FilesForDelayedDeletion: a directory.").arg(path);
            continue;
        }
        // unlink(2) removes a link itself, never what it points to.
        if (Ombrix::SystemCalls::unlink(native.constData()) != 0) {
            qCWarning(lcInstallerInstallLog).noquote() << QLatin1String("Cannot delete file ") + path
                    + QLatin1String(": ") + QString::fromLocal8Bit(std::strerror(errno));
            m_filesForDelayedDeletion.append(path);
        }
    }
}

} // namespace Ombrix
