/*
 * Carries command-line options over to a freshly created core and parses the lists that some of
 * them hold. applySettings is the entry: it runs a fixed table of steps that share one signature,
 * each returning an empty string to go on or a message that ends the start. A failing step undoes
 * nothing, so whatever earlier steps set on the core stays set. Some switches are static members
 * of PackageManagerCore and therefore hold for the whole process, not just for the core passed in.
 */
#include "startup.h"

#include "binarycontent.h"
#include "commandlineparser.h"
#include "filedownloaderfactory.h"
#include "globals.h"
#include "operationtracer.h"
#include "packagemanagercore.h"
#include "packagemanagerproxyfactory.h"
#include "settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaEnum>
#include <QNetworkProxyFactory>

namespace StartUp {

namespace {

// Cannot fail; it returns a string only to fit the step signature. no-proxy wins over the system
// configuration, and when neither applies both the configured proxy type and the downloader's
// current proxy factory are left alone.
QString applyProxy(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("no-proxy")))
        core->settings().setProxyType(Ombrix::Settings::NoProxy);
    else if (QNetworkProxyFactory::usesSystemConfiguration())
        core->settings().setProxyType(Ombrix::Settings::SystemProxy);
    else
        return QString();
    // Reached only after one of the branches has set a type, so the core is asked for its factory
    // with the new type already in the settings.
    ZelUpdater::FileDownloaderFactory::setProxyFactory(core->proxyFactory());
    return QString();
}

QString applyCachePath(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("cache-path"))) {
        const QString path = parser.value(QStringLiteral("cache-path"));
        // An option given without a value is an error, while an option not given at all keeps the
        // cache path already in the settings.
        if (path.isEmpty())
            return QObject::tr("Empty value for option 'cache-path'.");
        core->settings().setLocalCachePath(path);
    }
    // Runs with or without the option, and has to follow setLocalCachePath so that the reset
    // happens with the path from the command line in place.
    core->resetLocalCache(true);
    if (parser.isSet(QStringLiteral("show-virtual-components")))
        Ombrix::PackageManagerCore::setVirtualComponentsVisible(true);
    return QString();
}

// The three blocks are independent and not an else-if chain. With both start-updater and
// start-uninstaller given, the marker is set twice and the uninstaller's call comes last, whatever
// the order on the command line. An installer is refused in each block before its marker is set.
QString applyStartMode(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("start-updater")) || parser.isSet(QStringLiteral("updater"))) {
        if (core->isInstaller())
            return QObject::tr("Cannot start installer binary as updater.");
        core->setUserSetBinaryMarker(Ombrix::UpdaterMarker);
    }
    if (parser.isSet(QStringLiteral("start-package-manager"))) {
        if (core->isInstaller())
            return QObject::tr("Cannot start installer binary as package manager.");
        core->setUserSetBinaryMarker(Ombrix::PackageManagerMarker);
    }
    if (parser.isSet(QStringLiteral("start-uninstaller"))) {
        if (core->isInstaller())
            return QObject::tr("Cannot start installer binary as uninstaller.");
        core->setUserSetBinaryMarker(Ombrix::UninstallerMarker);
    }
    return QString();
}

// Handles the options in this fixed order, not in the order typed. The last three share
// setTemporaryRepositories and differ only in its two flags: false, false for add-temp-repository;
// true, false for set-temp-repository; false, true for install-compressed-repository.
QString applyRepositories(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("add-repository"))) {
        const QStringList list = repositories(parser.value(QStringLiteral("add-repository")));
        // Because repositories() drops empty parts, a value such as "," ends up here just like an
        // empty one.
        if (list.isEmpty())
            return QObject::tr("Empty repository list for option 'addRepository'.");
        core->addUserRepositories(list);
    }
    if (parser.isSet(QStringLiteral("add-temp-repository"))) {
        const QStringList list = repositories(parser.value(QStringLiteral("add-temp-repository")));
        if (list.isEmpty())
            return QObject::tr("Empty repository list for option 'addTempRepository'.");
        core->setTemporaryRepositories(list, false, false);
    }
    if (parser.isSet(QStringLiteral("set-temp-repository"))) {
        const QStringList list = repositories(parser.value(QStringLiteral("set-temp-repository")));
        if (list.isEmpty())
            return QObject::tr("Empty repository list for option 'setTempRepository'.");
        core->setTemporaryRepositories(list, true, false);
    }
    if (parser.isSet(QStringLiteral("install-compressed-repository"))) {
        const QStringList list = repositories(parser.value(QStringLiteral("install-compressed-repository")));
        if (list.isEmpty())
            return QObject::tr("Empty repository list for option 'installCompressedRepository'.");
        // Checks the whole list before the core gets any of it: with "a.7z,b.7z" and only b.7z
        // missing, neither is handed over by this option.
        for (const QString &file : list) {
            if (!QFileInfo::exists(file))
                return QObject::tr("The file %1 does not exist.").arg(file);
        }
        core->setTemporaryRepositories(list, false, true);
    }
    return QString();
}

QString applyInstallationSwitches(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("no-size-checking")))
        core->setCheckAvailableSpace(false);
    // These static setters are called on every start, so a missing option writes false instead of
    // keeping an earlier value. The size check above differs: it is only ever switched off here.
    Ombrix::PackageManagerCore::setNoForceInstallation(
        parser.isSet(QStringLiteral("no-force-installations")));
    Ombrix::PackageManagerCore::setNoDefaultInstallation(
        parser.isSet(QStringLiteral("no-default-installations")));
    // Either source is enough: the command line can turn this on but cannot turn off what the
    // settings ask for.
    Ombrix::PackageManagerCore::setCreateLocalRepositoryFromBinary(
        parser.isSet(QStringLiteral("create-local-repository")) || core->settings().createLocalRepository());
    if (parser.isSet(QStringLiteral("max-concurrent-operations"))) {
        bool ok = false;
        // toInt returns 0 for text it cannot parse, so only ok tells "abc" from a typed "0". A
        // number too large for an int also clears ok.
        const int count = parser.value(QStringLiteral("max-concurrent-operations")).toInt(&ok);
        if (!ok)
            return QObject::tr("Invalid value for 'max-concurrent-operations'.");
        Ombrix::PackageManagerCore::setMaxConcurrentOperations(count);
    }
    if (parser.isSet(QStringLiteral("accept-licenses")))
        core->setAutoAcceptLicenses();
    if (parser.isSet(QStringLiteral("confirm-command")))
        core->setAutoConfirmCommand();
    return QString();
}

// Called by applySettings for a command-line instance only, after the other steps have succeeded.
// The general answers are set first and the answers for single message boxes afterwards; if
// several general options are given, each call is made, in the order below.
QString applyAutomaticAnswers(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("accept-messages")))
        core->autoAcceptMessageBoxes();
    if (parser.isSet(QStringLiteral("reject-messages")))
        core->autoRejectMessageBoxes();
    if (parser.isSet(QStringLiteral("default-answer")))
        core->acceptMessageBoxDefaultButton();
    if (parser.isSet(CommandLineOptions::scMessageAutomaticAnswerLong)) {
        // Empty parts are skipped, so "a=Yes,,b=No" gives two answers, and a value made only of
        // commas is reported as missing arguments.
        const QStringList answers = parser.value(CommandLineOptions::scMessageAutomaticAnswerLong)
                                        .split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (answers.isEmpty())
            return QObject::tr("Arguments missing for option %1")
                .arg(CommandLineOptions::scMessageAutomaticAnswerLong);
        const QString error = setMessageBoxAutomaticAnswers(core, answers);
        if (!error.isEmpty())
            return error;
    }
    if (parser.isSet(QStringLiteral("file-query"))) {
        const QStringList answers
            = parser.value(QStringLiteral("file-query")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // An entry without '=' is passed over silently, unlike a message answer, where it stops
        // the start with an error.
        for (const QString &answer : answers) {
            if (answer.contains(QLatin1Char('=')))
                core->setFileDialogAutomaticAnswer(answer.section(QLatin1Char('='), 0, 0),
                                                   answer.section(QLatin1Char('='), 1, 1));
        }
    }
    return QString();
}

} // namespace

// Splits at commas without trimming blanks. The log shows each entry after maskSecrets, while the
// returned list keeps the entries as typed, since callers need the full text.
QStringList repositories(const QString &list)
{
    const QStringList entries = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        qCDebug(Ombrix::lcInstallerInstallLog).noquote()
            << "Adding custom repository:" << Ombrix::maskSecrets(entry, nullptr);
    }
    return entries;
}

// Collects the key=value arguments; a positional argument without '=' is ignored. When a key is
// repeated, QHash::insert replaces the value, so the last one counts.
QHash<QString, QString> userArguments(const CommandLineParser &parser)
{
    QHash<QString, QString> arguments;
    const QStringList positional = parser.positionalArguments();
    for (const QString &argument : positional) {
        if (argument.contains(QLatin1Char('=')))
            arguments.insert(argument.section(QLatin1Char('='), 0, 0),
                             argument.section(QLatin1Char('='), 1, 1));
    }
    return arguments;
}

// Translates button names through Qt's meta-object, so the accepted names are the enum's own, case
// included. "overwrite=Yes" becomes identifier "overwrite" and key "QMessageBox::Yes", which
// yields 16384 (0x4000). Answers are set one by one: if the third is malformed, the first two are
// already on the core when the message is returned.
QString setMessageBoxAutomaticAnswers(Ombrix::PackageManagerCore *core, const QStringList &answers)
{
    const QMetaObject &metaObject = QMessageBox::staticMetaObject;
    const QMetaEnum buttons = metaObject.enumerator(metaObject.indexOfEnumerator("StandardButtons"));
    for (const QString &answer : answers) {
        if (!answer.contains(QLatin1Char('=')))
            return QObject::tr("Incorrect arguments for %1")
                .arg(CommandLineOptions::scMessageAutomaticAnswerLong);
        const QString identifier = answer.section(QLatin1Char('='), 0, 0);
        const QString button = QLatin1String("QMessageBox::") + answer.section(QLatin1Char('='), 1, 1);
        bool ok = false;
        // The ok flag is what reports an unknown name, as the returned number alone is not meant
        // to be used then.
        const int value = buttons.keyToValue(button.toLatin1().constData(), &ok);
        if (!ok)
            return QObject::tr("Invalid button value %1 ").arg(button);
        core->setMessageBoxAutomaticAnswer(identifier, value);
    }
    return QString();
}

// A script option takes precedence over the configured script. A configured "control.qs" becomes
// ":/metadata/installer-config/control.qs", a Qt resource path that can be opened only while the
// meta resources are registered.
QString controlScript(const CommandLineParser &parser, const Ombrix::PackageManagerCore *core)
{
    if (parser.isSet(QStringLiteral("script"))) {
        const QString path = parser.value(QStringLiteral("script"));
        if (!QFileInfo::exists(path))
            qCDebug(Ombrix::lcInstallerInstallLog) << "Script file does not exist.";
        return path;
    }
    const QString configured = core->settings().controlScript();
    // The test for empty keeps an unset script from turning into the bare directory path.
    return configured.isEmpty() ? QString() : QLatin1String(":/metadata/installer-config/") + configured;
}

QString applySettings(const CommandLineParser &parser, Ombrix::PackageManagerCore *core)
{
    using Step = QString (*)(const CommandLineParser &, Ombrix::PackageManagerCore *);
    // The array order is the order of execution and decides which message the user sees when
    // several options are wrong: a bad cache-path is reported before an empty repository list.
    const Step steps[]
        = {applyProxy, applyCachePath, applyStartMode, applyRepositories, applyInstallationSwitches};
    for (Step step : steps) {
        const QString error = step(parser, core);
        if (!error.isEmpty())
            return error;
    }
    // The answer options are not even looked at for a graphical start, so mistakes in them go
    // unreported here.
    return core->isCommandLineInstance() ? applyAutomaticAnswers(parser, core) : QString();
}

} // namespace StartUp
