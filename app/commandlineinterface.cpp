/*
 * Runs one command of a headless process: the command method calls initialize(), checks where
 * needed that the binary is of the right kind (installer or maintenance tool), hands the work to
 * m_core and returns the exit code. initialize() has to come first, because it brings up the core
 * and fills m_positionalArguments, which later steps read as package names or as a regular
 * expression. installPackages() in an installer and createOfflineInstaller() also settle the
 * target directory before the work starts. refuse() and guarded() turn a refusal or a core error
 * into a log line and exit code 1.
 */
#include "commandlineinterface.h"

#include "component.h"
#include "globals.h"
#include "init.h"
#include "localpackagehub.h"
#include "loggingutils.h"
#include "scriptengine.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

CommandLineInterface::CommandLineInterface(int &argc, char *argv[])
    : SDKApp<QCoreApplication>(argc, argv)
{
    Ombrix::init();
}

CommandLineInterface::~CommandLineInterface()
{
    // Has to precede the event flush below: deletions posted while the core is torn down are then
    // still delivered, and the application object they need exists until this body ends.
    deleteCore();
    // No event loop runs after the command: what a canceled download left for deletion goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each path that returns false has logged its reason, so a command only has to return 1. The
// control script is loaded outside guarded(), so an Ombrix::Error it raises passes through the
// command to its caller.
bool CommandLineInterface::initialize()
{
    QString error;
    if (!init(error)) {
        if (startRefused())
            qCCritical(Ombrix::lcInstallerInstallLog).noquote() << error;
        else
            qCWarning(Ombrix::lcInstallerInstallLog).noquote() << error;
        return false;
    }
    if (m_core->settings().disableCommandLineInterface()) {
        qCWarning(Ombrix::lcInstallerInstallLog)
            << "Command line interface support disabled from installer configuration by vendor!";
        return false;
    }
    m_positionalArguments = m_parser.positionalArguments();
    // Key=value words go before the command word is cut off, so their place on the command line
    // does not matter: "Key=1 install pkg.a" and "install pkg.a Key=1" both leave just "pkg.a".
    m_positionalArguments.erase(
        std::remove_if(m_positionalArguments.begin(), m_positionalArguments.end(),
                       [](const QString &word) { return word.contains(QLatin1Char('=')); }),
        m_positionalArguments.end());
    if (!m_positionalArguments.isEmpty())
        m_positionalArguments.removeFirst();
    else
        qCDebug(Ombrix::lcInstallerInstallLog)
            << "Command line interface initialized but no command argument found.";

    const QString script = controlScript();
    if (!script.isEmpty()) {
        m_core->controlScriptEngine()->loadInContext(QStringLiteral("Controller"), script, QString());
        qCDebug(Ombrix::lcInstallerInstallLog).noquote()
            << QStringLiteral("Loaded control script \"%1\"").arg(script);
    }
    return true;
}

int CommandLineInterface::refuse(const QString &message) const
{
    qCWarning(Ombrix::lcInstallerInstallLog).noquote() << message;
    return 1;
}

// Runs one core operation and passes its result on as the exit code; the callers cast the core's
// status to int. Only Ombrix::Error is turned into 1 here, other exceptions go on to the caller.
template<typename Call>
int CommandLineInterface::guarded(Call call)
{
    try {
        return call();
    } catch (const Ombrix::Error &error) {
        qCCritical(Ombrix::lcInstallerInstallLog).noquote() << error.messageText();
    }
    return 1;
}

// Settles the target directory from --root or from the core's own value. TargetDir is written only
// after both checks have passed, so on false this method has not set it, and the command must
// stop.
bool CommandLineInterface::setTargetDir()
{
    QString targetDir;
    if (m_parser.isSet(QStringLiteral("root"))) {
        targetDir = m_parser.value(QStringLiteral("root"));
    } else {
        targetDir = m_core->value(QStringLiteral("TargetDir"));
        qCDebug(Ombrix::lcInstallerInstallLog).noquote()
            << QStringLiteral("No target directory specified, using default value: \"%1\"").arg(targetDir);
    }
    if (!m_core->installationAllowedToDirectory(targetDir)) {
        // A directory refused outright was said as an error; one that was only asked about (a
        // non-empty directory without an installation) was not, whoever declined the question.
        const QDir directory(targetDir);
        // A missing directory, or one holding the maintenance tool, cannot be the declined
        // question, so no second message is logged for it.
        if (directory.exists()
            && !QFileInfo::exists(directory.filePath(m_core->settings().maintenanceToolName())))
            qCCritical(Ombrix::lcInstallerInstallLog).noquote()
                << tr("Nothing was installed: the target directory \"%1\" is not empty, and using it was not "
                      "confirmed.")
                       .arg(QDir::toNativeSeparators(targetDir));
        return false;
    }
    // The run ends here: an error, not a warning.
    const QString warning = m_core->targetDirWarning(targetDir);
    if (!warning.isEmpty()) {
        qCCritical(Ombrix::lcInstallerInstallLog).noquote() << warning;
        return false;
    }
    m_core->setValue(QStringLiteral("TargetDir"), targetDir);
    return true;
}

// A query with an expression that cannot be compiled would match nothing and look like an empty
// result: it is refused instead.
QString CommandLineInterface::expressionError(const QString &pattern)
{
    // An empty pattern compiles, so a command given no expression passes this check.
    const QRegularExpression expression(pattern);
    if (expression.isValid())
        return QString();
    return tr("Invalid regular expression \"%1\": %2").arg(pattern, expression.errorString());
}

// Splits at each comma, then each entry at its one "=": "DisplayName=^A, Version=2" maps
// DisplayName to "^A" and Version to "2", blanks trimmed. An expression can therefore hold neither
// a comma nor an equals sign. A key given twice keeps its last expression.
QHash<QString, QString> CommandLineInterface::parsePackageFilters(const QString &value)
{
    QHash<QString, QString> filters;
    const QStringList entries = value.split(QLatin1Char(','));
    for (const QString &entry : entries) {
        const QString key = entry.section(QLatin1Char('='), 0, 0).trimmed();
        const QString expression = entry.section(QLatin1Char('='), 1).trimmed();
        if (entry.count(QLatin1Char('=')) != 1 || key.isEmpty() || expression.isEmpty()) {
            qCWarning(Ombrix::lcInstallerInstallLog).noquote()
                << QStringLiteral("Ignoring unknown entry \"%1\" in package filter arguments. Please use "
                                  "syntax \"element=regex,...\".")
                       .arg(entry);
            continue;
        }
        filters.insert(key, expression);
    }
    return filters;
}

int CommandLineInterface::checkUpdates()
{
    if (!initialize())
        return 1;
    if (m_core->isInstaller())
        return refuse(tr("Cannot check updates with installer."));
    m_core->setUpdater();
    if (!m_core->fetchRemotePackagesTree()) {
        qCWarning(Ombrix::lcInstallerInstallLog).noquote() << m_core->error();
        return 1;
    }
    const QList<Ombrix::Component *> components = m_core->components(Ombrix::PackageManagerCore::Root);
    if (components.isEmpty()) {
        qCWarning(Ombrix::lcInstallerInstallLog) << "There are currently no updates available.";
        return 0;
    }
    Ombrix::LoggingHandler::instance().printUpdateInformation(components);
    return 0;
}

int CommandLineInterface::listInstalledPackages()
{
    if (!initialize()) {
        // Scripts still read a listing: nothing is installed any more.
        if (isLeftAlone())
            Ombrix::LoggingHandler::instance().printLocalPackageInformation({});
        return 1;
    }
    if (m_core->isInstaller())
        return refuse(tr("Cannot list installed packages with installer."));
    // value(0) is an empty string when no expression was given, so no size check is needed here or
    // in the call below.
    const QString invalid = expressionError(m_positionalArguments.value(0));
    if (!invalid.isEmpty())
        return refuse(invalid);
    m_core->setPackageManager();
    m_core->listInstalledPackages(m_positionalArguments.value(0));
    return 0;
}

int CommandLineInterface::searchAvailablePackages()
{
    if (!initialize())
        return 1;
    if (!m_core->isInstaller())
        m_core->setPackageManager();
    const QHash<QString, QString> filters = m_parser.isSet(CommandLineOptions::scFilterPackagesLong)
        ? parsePackageFilters(m_parser.value(CommandLineOptions::scFilterPackagesLong))
        : QHash<QString, QString>();
    // The package expression and each filter expression are compiled before the core is asked, and
    // the first bad one ends the command. The order of filters.values() is arbitrary, so with two
    // bad filters either may be the one reported.
    const QStringList expressions = QStringList {m_positionalArguments.value(0)} + filters.values();
    for (const QString &expression : expressions) {
        const QString invalid = expressionError(expression);
        if (!invalid.isEmpty())
            return refuse(invalid);
    }
    return m_core->listAvailablePackages(m_positionalArguments.value(0), filters) ? 0 : 1;
}

int CommandLineInterface::updatePackages()
{
    if (!initialize())
        return 1;
    if (m_core->isInstaller())
        return refuse(tr("Cannot update packages with installer."));
    return guarded([this] { return int(m_core->updateComponentsSilently(m_positionalArguments)); });
}

// Three cases: with package names both kinds of binary install the selection; without names an
// installer installs the defaults and a maintenance tool is refused.
int CommandLineInterface::installPackages()
{
    if (!initialize())
        return 1;
    if (m_core->isInstaller() && !setTargetDir())
        return 1;
    if (!m_positionalArguments.isEmpty())
        return guarded(
            [this] { return int(m_core->installSelectedComponentsSilently(m_positionalArguments)); });
    if (!m_core->isInstaller())
        return refuse(tr("Cannot perform default installation with maintenance tool."));
    return guarded([this] { return int(m_core->installDefaultComponentsSilently()); });
}

int CommandLineInterface::uninstallPackages()
{
    if (!initialize())
        return 1;
    if (m_core->isInstaller())
        return refuse(tr("Cannot uninstall packages with installer."));
    m_core->setPackageManager();
    return guarded([this] { return int(m_core->uninstallComponentsSilently(m_positionalArguments)); });
}

int CommandLineInterface::removeInstallation()
{
    if (!initialize())
        return 1;
    if (m_core->isInstaller())
        return refuse(tr("Cannot uninstall packages with installer."));
    m_core->setUninstaller();
    // Takes no package names: words after the command are not looked at.
    return guarded([this] { return int(m_core->removeInstallationSilently()); });
}

int CommandLineInterface::createOfflineInstaller()
{
    if (!initialize())
        return 1;
    if (!m_core->isInstaller() || m_core->isOfflineOnly())
        return refuse(tr("Offline installer can only be created with an online installer."));
    // This refusal comes before setTargetDir(), which can lead to a question about a non-empty
    // directory: a call without packages ends before any question.
    if (m_positionalArguments.isEmpty())
        return refuse(tr("Missing components argument."));
    if (!setTargetDir())
        return 1;
    if (m_parser.isSet(QStringLiteral("offline-installer-name"))) {
        m_core->setOfflineBinaryName(m_parser.value(QStringLiteral("offline-installer-name")));
    } else {
        qCDebug(Ombrix::lcInstallerInstallLog).noquote()
            << QStringLiteral("No filename specified for the generated installer, using default name: \"%1\"")
                   .arg(m_core->offlineBinaryName());
    }
    return guarded([this] { return int(m_core->createOfflineInstaller(m_positionalArguments)); });
}

int CommandLineInterface::clearLocalCache()
{
    if (!initialize())
        return 1;
    if (!m_core->clearLocalCache())
        return 1;
    qCDebug(Ombrix::lcInstallerInstallLog) << "Cache cleared successfully!";
    return 0;
}
