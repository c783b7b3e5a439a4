// Values, script services, automatic answers and options of the core.

#include "packagemanagercore.h"

#include "compareversion.h"
#include "componentoptions.h"
#include "globals.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "packagemanagercore_p.h"
#include "settings.h"
#include "sysinfo.h"
#include "utils.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>

namespace Ombrix {

namespace {

// One value per process, not per PackageManagerCore: the accessors further down read and write it
// without going through the private object, so a change is seen by every core in the process.
bool sCreateLocalRepositoryFromBinary = false;
// Kept exactly as the setter receives it, with no range check: a negative count is stored and
// handed back as well. It is 0 until somebody sets it.
int sMaxConcurrentOperations = 0;

} // namespace

// Values and variables

QString PackageManagerCore::value(const QString &key, const QString &defaultValue, int format) const
{
    // The default reaches the lookup only when no variable has this name, so a variable set to an
    // empty text yields that empty text and not the default. TargetDir differs: there an empty
    // variable counts as missing. The format is passed on, but PackageManagerCoreData::value
    // ignores it.
    Q_D(const PackageManagerCore);
    return d->m_data.value(key, defaultValue, format).toString();
}

QStringList PackageManagerCore::values(const QString &key, const QStringList &defaultValue) const
{
    // A variable holds a single string, which QVariant turns into a list of one entry; it is not
    // split at any separator.
    Q_D(const PackageManagerCore);
    return d->m_data.value(key, defaultValue).toStringList();
}

QString PackageManagerCore::key(const QString &value) const
{
    // Searches the variables alone. A value that exists just in the settings is not found,
    // although value() would return it for its key.
    Q_D(const PackageManagerCore);
    return d->m_data.key(value);
}

bool PackageManagerCore::containsValue(const QString &key) const
{
    // Also true for a name that only the settings know, so a key can be contained here and still
    // be absent from variableKeys().
    Q_D(const PackageManagerCore);
    return d->m_data.contains(key);
}

void PackageManagerCore::setValue(const QString &key, const QString &value)
{
    Q_D(PackageManagerCore);
    // Replaced before it is stored, so the variable keeps the text as resolved at this moment and
    // does not follow later changes of the names it mentioned. The comparison with the old value
    // uses the replaced text too, and valueChanged carries it; setting the same result twice emits
    // nothing the second time.
    const QString normalized = d->replaceVariables(value);
    if (d->m_data.setValue(key, normalized))
        emit valueChanged(key, normalized);
}

QStringList PackageManagerCore::variableKeys() const
{
    Q_D(const PackageManagerCore);
    return d->m_data.keys();
}

QString PackageManagerCore::replaceVariables(const QString &str) const
{
    Q_D(const PackageManagerCore);
    return d->replaceVariables(str);
}

QByteArray PackageManagerCore::replaceVariables(const QByteArray &str) const
{
    Q_D(const PackageManagerCore);
    return d->replaceVariables(str);
}

QStringList PackageManagerCore::replaceVariables(const QStringList &str) const
{
    Q_D(const PackageManagerCore);
    // One result per entry, in the same order: an entry that becomes empty stays in the list, so
    // positions still match the input.
    QStringList result;
    result.reserve(str.size());
    for (const QString &text : str)
        result.append(d->replaceVariables(text));
    return result;
}

// Both overloads hand out a reference into the core's data, not a copy. Changes made through the
// non-const one show at once in later value() calls that fall through to the settings.
const Settings &PackageManagerCore::settings() const
{
    Q_D(const PackageManagerCore);
    return d->m_data.settings();
}

Settings &PackageManagerCore::settings()
{
    Q_D(PackageManagerCore);
    return d->m_data.settings();
}

// Script services

QString PackageManagerCore::environmentVariable(const QString &name) const
{
    if (name.isEmpty())
        return QString();
    const QByteArray value = qgetenv(name.toLatin1().constData());
    // An unset variable gives a null string and a set but empty one an empty, non-null string;
    // isEmpty() is true for both, and isNull() tells them apart.
    return value.isNull() ? QString() : QString::fromUtf8(value);
}

bool PackageManagerCore::versionMatches(const QString &version, const QString &requirement)
{
    // Splits a leading run of <, = and > from the version: ">=1.2" gives ">=" and "1.2". Without
    // such a run the whole requirement is the version and "=" is assumed. Nothing is trimmed, so a
    // space after the operator becomes part of the required version.
    static const QRegularExpression compEx(QStringLiteral("^([<=>]+)(.*)$"));
    const QRegularExpressionMatch match = compEx.match(requirement);
    const QString comparator = match.hasMatch() ? match.captured(1) : QStringLiteral("=");
    const QString required = match.hasMatch() ? match.captured(2) : requirement;

    const bool allowEqual = comparator.contains(QLatin1Char('='));
    const bool allowLess = comparator.contains(QLatin1Char('<'));
    const bool allowMore = comparator.contains(QLatin1Char('>'));
    // Equality is a comparison of the two texts, so the requirement "1.2" accepts exactly "1.2".
    // Ordering is left to compareVersion below.
    if (allowEqual && version == required)
        return true;
    // The required version goes first, so a positive result is read as the version lying below it.
    // For version 1.5 and requirement "<2.0" the comparison of 2.0 with 1.5 has to be positive to
    // match.
    const int comparison = ZelUpdater::compareVersion(required, version);
    return (allowLess && comparison > 0) || (allowMore && comparison < 0);
}

QString PackageManagerCore::findPath(const QString &name, const QStringList &paths)
{
    // The order of the paths is the priority: the first directory with a match ends the search.
    // The name is a wildcard filter, and since entries are unsorted, several matches in one
    // directory leave open which is returned. Without a match the result is empty.
    for (const QString &path : paths) {
        const QDir dir(path);
        const QStringList entries
            = dir.entryList(QStringList(name), QDir::Files | QDir::Hidden, QDir::Unsorted);
        if (!entries.isEmpty())
            return dir.absoluteFilePath(entries.first());
    }
    return QString();
}

QString PackageManagerCore::findLibrary(const QString &name, const QStringList &paths)
{
    QStringList findPaths = paths;
    // The system directories stand in only for an empty list; paths given by the caller replace
    // them and are not added to them.
    if (findPaths.isEmpty()) {
        findPaths = QStringList {QStringLiteral("/lib"),           QStringLiteral("/usr/lib"),
                                 QStringLiteral("/usr/local/lib"), QStringLiteral("/lib64"),
                                 QStringLiteral("/usr/lib64"),     QStringLiteral("/usr/local/lib64")};
    }
    // Every path is searched for a shared library before any is searched for a static one, so a
    // libz.so in the last directory wins over a libz.a in the first. The trailing wildcard also
    // accepts versioned names such as libz.so.1.
    const QString shared = findPath(QStringLiteral("lib%1.so*").arg(name), findPaths);
    if (!shared.isEmpty())
        return shared;
    return findPath(QStringLiteral("lib%1.a").arg(name), findPaths);
}

bool PackageManagerCore::executeDetached(const QString &program, const QStringList &arguments,
                                         const QString &workingDirectory) const
{
    // Program, arguments and working directory may all contain variables. They are resolved before
    // logging, so the log shows what is really started, including the full argument list.
    const QString adjustedProgram = replaceVariables(program);
    const QStringList adjustedArguments = replaceVariables(arguments);
    const QString adjustedWorkingDir = replaceVariables(workingDirectory);
    qCDebug(lcInstallerInstallLog) << "run application as detached process:" << adjustedProgram
                                   << adjustedArguments << adjustedWorkingDir;
    return Ombrix::startDetached(adjustedProgram, adjustedArguments, adjustedWorkingDir);
}

bool PackageManagerCore::isProcessRunning(const QString &name) const
{
    // The process list is fetched anew for each call, so asking for many names in a loop repeats
    // that work.
    return PackageManagerCorePrivate::isProcessRunning(name, ZelUpdater::runningProcesses());
}

bool PackageManagerCore::fileExists(const QString &filePath) const
{
    // True for directories as well as files, and false for a symbolic link whose target is
    // missing. Variables in the path are not replaced here.
    return QFileInfo::exists(filePath);
}

bool PackageManagerCore::directoryWritable(const QString &path) const
{
    return PackageManagerCorePrivate::directoryWritable(path);
}

QString PackageManagerCore::toNativeSeparators(const QString &path) const
{
    return QDir::toNativeSeparators(path);
}

QString PackageManagerCore::fromNativeSeparators(const QString &path) const
{
    return QDir::fromNativeSeparators(path);
}

// File-dialog answers

void PackageManagerCore::setFileDialogAutomaticAnswer(const QString &identifier, const QString &value)
{
    // A second answer for the same identifier replaces the first.
    m_fileDialogAutomaticAnswers.insert(identifier, value);
}

void PackageManagerCore::removeFileDialogAutomaticAnswer(const QString &identifier)
{
    m_fileDialogAutomaticAnswers.remove(identifier);
}

bool PackageManagerCore::containsFileDialogAutomaticAnswer(const QString &identifier) const
{
    return m_fileDialogAutomaticAnswers.contains(identifier);
}

QHash<QString, QString> PackageManagerCore::fileDialogAutomaticAnswers() const
{
    // Returned by value: changing the result leaves the stored answers alone.
    return m_fileDialogAutomaticAnswers;
}

void PackageManagerCore::setAutoAcceptLicenses()
{
    // Takes no argument, so it can switch the option on but not off again; setAutoConfirmCommand
    // works the same way.
    d_func()->m_autoAcceptLicenses = true;
}

void PackageManagerCore::setAutoConfirmCommand()
{
    d_func()->m_autoConfirmCommand = true;
}

// Process-wide options

bool PackageManagerCore::virtualComponentsVisible()
{
    return ComponentOptions::virtualComponentsVisible();
}

void PackageManagerCore::setVirtualComponentsVisible(bool visible)
{
    ComponentOptions::setVirtualComponentsVisible(visible);
}

QFont PackageManagerCore::virtualComponentsFont()
{
    return ComponentOptions::virtualComponentsFont();
}

void PackageManagerCore::setVirtualComponentsFont(const QFont &font)
{
    ComponentOptions::setVirtualComponentsFont(font);
}

void PackageManagerCore::resetVirtualComponentsFont()
{
    ComponentOptions::resetVirtualComponentsFont();
}

bool PackageManagerCore::noForceInstallation()
{
    return ComponentOptions::noForceInstallation();
}

void PackageManagerCore::setNoForceInstallation(bool value)
{
    ComponentOptions::setNoForceInstallation(value);
}

bool PackageManagerCore::noDefaultInstallation()
{
    return ComponentOptions::noDefaultInstallation();
}

void PackageManagerCore::setNoDefaultInstallation(bool value)
{
    ComponentOptions::setNoDefaultInstallation(value);
}

bool PackageManagerCore::createLocalRepositoryFromBinary()
{
    return sCreateLocalRepositoryFromBinary;
}

void PackageManagerCore::setCreateLocalRepositoryFromBinary(bool create)
{
    sCreateLocalRepositoryFromBinary = create;
}

int PackageManagerCore::maxConcurrentOperations()
{
    return sMaxConcurrentOperations;
}

void PackageManagerCore::setMaxConcurrentOperations(int count)
{
    sMaxConcurrentOperations = count;
}

// Per-run options

void PackageManagerCore::setCheckAvailableSpace(bool check)
{
    d_func()->m_checkAvailableSpace = check;
}

bool PackageManagerCore::needsHardRestart() const
{
    return d_func()->m_needsHardRestart;
}

void PackageManagerCore::setNeedsHardRestart(bool needsHardRestart)
{
    d_func()->m_needsHardRestart = needsHardRestart;
}

bool PackageManagerCore::foundEssentialUpdate() const
{
    return d_func()->m_foundEssentialUpdate;
}

void PackageManagerCore::setFoundEssentialUpdate(bool foundEssentialUpdate)
{
    // Has to be set before updateBody() ends: the flag decides there whether a successful update
    // reports EssentialUpdated or Success.
    d_func()->m_foundEssentialUpdate = foundEssentialUpdate;
}

void PackageManagerCore::setCompleteUninstallation(bool complete)
{
    // Read at the very start of runPackageUpdater(), which then hands over to the uninstaller
    // before any update step; setting it during the run is too late.
    d_func()->m_completeUninstall = complete;
}

void PackageManagerCore::setDependsOnLocalInstallerBinary()
{
    d_func()->m_dependsOnLocalInstallerBinary = true;
}

bool PackageManagerCore::localInstallerBinaryUsed()
{
    return true;
}

bool PackageManagerCore::isVerbose() const
{
    return LoggingHandler::instance().isVerbose();
}

void PackageManagerCore::setVerbose(bool on)
{
    // Verbosity belongs to the shared LoggingHandler and not to this core, so it changes the
    // logging of the whole process.
    LoggingHandler::instance().setVerbose(on);
}

// Paths and lists of the run

void PackageManagerCore::setOmbrixBaseBinary(const QString &path)
{
    // Stored as given, with variables unresolved, and ombrixBaseBinary() returns that same raw
    // text.
    d_func()->m_ombrixBaseBinaryUnreplaced = path;
}

QString PackageManagerCore::ombrixBaseBinary() const
{
    return d_func()->m_ombrixBaseBinaryUnreplaced;
}

void PackageManagerCore::setOfflineBaseBinary(const QString &path)
{
    d_func()->m_offlineBaseBinaryUnreplaced = path;
}

QString PackageManagerCore::installerBinaryPath() const
{
    return d_func()->installerBinaryPath();
}

QString PackageManagerCore::maintenanceToolName() const
{
    return d_func()->maintenanceToolName();
}

void PackageManagerCore::setOfflineBinaryName(const QString &name)
{
    // Goes through setValue, so variables in the name are resolved and valueChanged may be
    // emitted, unlike the offline base binary above, which is a plain member.
    setValue(QStringLiteral("OfflineBinaryName"), name);
}

QString PackageManagerCore::offlineBinaryName() const
{
    return d_func()->offlineBinaryName();
}

QMap<QString, ZelUpdater::LocalPackage> PackageManagerCore::localInstalledPackages()
{
    return d_func()->localInstalledPackages();
}

QList<ZelUpdater::Update *> PackageManagerCore::remotePackages()
{
    return d_func()->remotePackages();
}

void PackageManagerCore::addFilesForDelayedDeletion(const QStringList &files)
{
    // Adds to the list across calls and keeps duplicates, whereas setAllowedRunningProcesses
    // replaces its whole list.
    d_func()->m_filesForDelayedDeletion.append(files);
}

QStringList PackageManagerCore::filesForDelayedDeletion() const
{
    return d_func()->m_filesForDelayedDeletion;
}

void PackageManagerCore::setAllowedRunningProcesses(const QStringList &processes)
{
    d_func()->m_allowedRunningProcesses = processes;
}

QStringList PackageManagerCore::allowedRunningProcesses() const
{
    return d_func()->m_allowedRunningProcesses;
}

void PackageManagerCore::addResourcesForOfflineGeneration(const QString &rcPath)
{
    d_func()->m_offlineGeneratorResourceCollections.append(rcPath);
}

void PackageManagerCore::setDownloadCredentials(const QString &component, const QString &userName,
                                                const QString &password)
{
    d_func()->m_downloadCredentials.insert(component, qMakePair(userName, password));
}

QPair<QString, QString> PackageManagerCore::downloadCredentials(const QString &component) const
{
    // A component without stored credentials yields a pair of empty strings, which cannot be told
    // apart from credentials stored empty.
    return d_func()->m_downloadCredentials.value(component);
}

} // namespace Ombrix
