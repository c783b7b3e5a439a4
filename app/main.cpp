/*
 * Parses the command line once and picks one of three roads by it. Help, version and contradictory
 * input end in helpRoad(), start-server goes to its own road, and the rest goes through
 * normalRoad(), which reports unknown options, sets verbosity and proxy and then calls
 * runCommand(). There a command word leads to a headless run and its absence to the graphical one.
 * The parser lives in main() and is handed on as a constant reference, and each road's return
 * value becomes the exit status.
 */
#include "commandlineinterface.h"
#include "commandlineparser.h"
#include "errors.h"
#include "interruptionpoint.h"
#include "loggingutils.h"
#include "ombrixbase.h"
#include "selfrestarter.h"
#include "startserverroad.h"
#include "utils.h"
#include "versioninfo.h"

#include <QCoreApplication>
#include <QNetworkProxyFactory>
#include <QThreadPool>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

void writeLine(FILE *stream, const QString &text)
{
    // Encoded for the user's locale. The flush below keeps lines sent to standard output and
    // standard error in their order when both go to the same terminal.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Before any application object: scale for high DPI unless the user chose a scaling already, and
// never leave the global pool with a single thread (operations wait on it from pool threads).
void prepareProcess()
{
    // A variable that is set but empty counts as the user's choice as well. Qt reads the attribute
    // when the application object is built, so setting it later would have no effect.
    if (!qEnvironmentVariableIsSet("QT_AUTO_SCREEN_SCALE_FACTOR")
        && !qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
        && !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    }
    if (QThread::idealThreadCount() == 1)
        QThreadPool::globalInstance()->setMaxThreadCount(2);
}

QStringList commandWordsGiven(const CommandLineParser &parser)
{
    QStringList words;
    const QStringList positional = parser.positionalArguments();
    for (const QString &word : positional) {
        // A repeated word counts once, but the short and the long form of one command are two
        // words. The match covers each positional argument, so a command word given as an operand
        // counts too.
        if (CommandLineOptions::scCommandLineInterfaceOptions.contains(word) && !words.contains(word))
            words.append(word);
    }
    return words;
}

// Empty when the options and command words fit together, else the message for the user.
QString inputError(const CommandLineParser &parser)
{
    static const QList<QStringList> groups
        = {{QStringLiteral("start-updater"), QStringLiteral("start-package-manager"),
            QStringLiteral("start-uninstaller"), QStringLiteral("updater")},
           {QStringLiteral("system-proxy"), QStringLiteral("no-proxy")},
           {QStringLiteral("accept-messages"), QStringLiteral("reject-messages"),
            QStringLiteral("default-answer")},
           {QStringLiteral("start-server"), QStringLiteral("start-client")}};
    QString error;
    for (const QStringList &group : groups) {
        // The list is empty unless two or more options of the group are set. The first group in
        // conflict gives the message and the remaining groups are not looked at.
        const QStringList conflicting = Ombrix::checkMutualOptions(parser, group);
        if (!conflicting.isEmpty()) {
            error = QCoreApplication::translate("main", "The following options are mutually exclusive: %1.")
                        .arg(conflicting.join(QLatin1String(", ")));
            break;
        }
    }
    const QStringList words = commandWordsGiven(parser);
    // A fault in the command words replaces a message about options from above, so the user gets
    // one message at a time. For "install list" it says that 2 commands were provided; for "foo
    // install" it quotes foo, the first positional argument.
    if (words.size() > 1) {
        error = QCoreApplication::translate("main", "%1 commands provided, only one can be used at a time.")
                    .arg(words.size());
    } else if (words.size() == 1 && parser.positionalArguments().constFirst() != words.constFirst()) {
        error
            = QCoreApplication::translate(
                  "main", "Found command but it is not given as the first positional argument. \"%1\" given.")
                  .arg(parser.positionalArguments().constFirst());
    }
    return error;
}

int helpRoad(int argc, char *argv[], const CommandLineParser &parser, const QString &error)
{
    QCoreApplication app(argc, argv);
    // Version is asked first, so it wins over help and over an input error, and the run then ends
    // with 0.
    if (parser.isSet(QStringLiteral("version"))) {
        const QStringList lines = VersionInfo::versionLines();
        for (const QString &line : lines)
            writeLine(stdout, line);
        return 0;
    }
    writeLine(stdout, parser.helpText());
    if (!error.isEmpty())
        writeLine(stderr, error);
    // Asked-for help succeeds even when the input was contradictory; help shown only because of an
    // error gives 1.
    return parser.isSet(QStringLiteral("help")) ? 0 : 1;
}

void applyVerbosity(const CommandLineParser &parser)
{
    const QStringList names = parser.optionNames();
    for (const QString &name : names) {
        // The parser lists names as they were typed, so both forms have to be compared.
        if (name == CommandLineOptions::scVerboseShort || name == CommandLineOptions::scVerboseLong) {
            Ombrix::LoggingHandler::instance().setVerbose(true);
            Ombrix::LoggingHandler::instance().setSourceLocationsShown(true);
        }
    }
    // A command word turns on verbose output by itself, but the source locations still need the
    // option.
    if (!commandWordsGiven(parser).isEmpty())
        Ombrix::LoggingHandler::instance().setVerbose(true);
}

bool positionalIs(const CommandLineParser &parser, QLatin1String shortName, QLatin1String longName)
{
    // Position does not matter here: inputError() has already turned away a command word that is
    // not the first positional argument, and more than one of them.
    const QStringList positional = parser.positionalArguments();
    return positional.contains(shortName) || positional.contains(longName);
}

// Whether a graphical start can reach a screen: Qt's default platform (X11 or Wayland) needs a
// display, and without one it aborts; a platform chosen by name (offscreen, vnc...) is taken at its word.
bool displayAvailable(const CommandLineParser &parser)
{
    // The option goes before the environment variable, which is read only when the option is
    // missing or empty.
    QString platform = parser.value(QStringLiteral("platform"));
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Compared by prefix, so that a name such as wayland-egl, or xcb followed by parameters, still
    // has to have a display.
    if (!platform.isEmpty() && !platform.startsWith(QLatin1String("xcb"))
        && !platform.startsWith(QLatin1String("wayland"))) {
        return true;
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int runCommand(int argc, char *argv[], const CommandLineParser &parser)
{
    using namespace CommandLineOptions;
    using Command = int (CommandLineInterface::*)();
    const struct
    {
        QLatin1String shortName;
        QLatin1String longName;
        Command command;
    } commands[]
        = {{scListShort, scListLong, &CommandLineInterface::listInstalledPackages},
           {scSearchShort, scSearchLong, &CommandLineInterface::searchAvailablePackages},
           {scUpdateShort, scUpdateLong, &CommandLineInterface::updatePackages},
           {scInstallShort, scInstallLong, &CommandLineInterface::installPackages},
           {scRemoveShort, scRemoveLong, &CommandLineInterface::uninstallPackages},
           {scPurgeShort, scPurgeLong, &CommandLineInterface::removeInstallation},
           {scCreateOfflineShort, scCreateOfflineLong, &CommandLineInterface::createOfflineInstaller},
           {scClearCacheShort, scClearCacheLong, &CommandLineInterface::clearLocalCache}};

    Command command = nullptr;
    // Handled apart from the table because this command can also be given as an option. Being set
    // first, it wins: with the option checkupdates and the word install, only the check runs.
    if (positionalIs(parser, scCheckUpdatesShort, scCheckUpdatesLong)
        || parser.isSet(QStringLiteral("checkupdates"))) {
        command = &CommandLineInterface::checkUpdates;
    }
    for (const auto &entry : commands) {
        if (!command && positionalIs(parser, entry.shortName, entry.longName))
            command = entry.command;
    }
    // A signal before the commit point canceled the run, whatever the command made of that.
    if (command) {
        // Built only once a command is found, so the graphical application further down is never
        // created beside it.
        CommandLineInterface interface(argc, argv);
        const int result = (interface.*command)();
        interface.takePendingSignals();
        // Asked before the cancellation: a finished removal gives 0 even when a signal came in,
        // while otherwise a signal replaces the command's own result.
        if (interface.removalFinished())
            return 0;
        return interface.canceledBySignal() ? int(Ombrix::PackageManagerCore::Canceled) : result;
    }
    // Commands have returned by now, so these lines appear on the graphical start only.
    if (Ombrix::LoggingHandler::instance().isVerbose()) {
        const QStringList lines = VersionInfo::buildLines();
        for (const QString &line : lines)
            writeLine(stdout, line);
    }
    // Has to come before OmbrixBase is built, since Qt ends the process itself when its platform
    // finds no display, and this message would never be seen.
    if (!displayAvailable(parser)) {
        writeLine(stderr,
                  QCoreApplication::translate(
                      "main",
                      "The graphical installer needs a display, and there is none (DISPLAY is not set). "
                      "Start it in a desktop session, or run it headless with a command such as "
                      "install, update, remove or list: --help lists them all."));
        return 1;
    }
    OmbrixBase gui(argc, argv);
    const int result = gui.run();
    return gui.canceledBySignal() ? int(Ombrix::PackageManagerCore::Canceled) : result;
}

// The parser's message about an option given last without its value, empty when there is none.
QString missingValueError(const CommandLineParser &parser, bool parsed)
{
    if (parsed)
        return QString();
    const QStringList unknown = parser.unknownOptionNames();
    QString unknownText;
    // Rebuilds the parser's own wording for unknown options through the same translation, so that
    // the two texts can be compared. With the single unknown option foo, both read "Unknown option
    // 'foo'." in the untranslated text.
    if (unknown.size() == 1)
        unknownText = HelpFormatter::qtText("Unknown option '%1'.").arg(unknown.constFirst());
    else if (unknown.size() > 1)
        unknownText = HelpFormatter::qtText("Unknown options: %1.").arg(unknown.join(QLatin1String(", ")));
    const QString error = parser.errorText();
    // Equal texts mean that the failure was only about unknown options, which normalRoad() has
    // already reported. A different text is about something else and is passed on.
    return error == unknownText ? QString() : error;
}

int normalRoad(int argc, char *argv[], const CommandLineParser &parser, bool parsed)
{
    // The handlers below turn any exception into a line on standard error and the status 1, so
    // main() still gets to its last interruption point.
    try {
        applyVerbosity(parser);
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            writeLine(stderr,
                      QCoreApplication::translate("main", "Unknown option: ")
                          + unknown.join(QLatin1String(", ")));
        // Like an unknown option, a missing value is said and the run goes on without the option's value.
        const QString missingValue = missingValueError(parser, parsed);
        if (!missingValue.isEmpty())
            writeLine(stderr, missingValue);
        // inputError() has ruled out both options together. With neither, the proxy setting of Qt
        // stays untouched.
        if (parser.isSet(QStringLiteral("system-proxy")))
            QNetworkProxyFactory::setUseSystemConfiguration(true);
        else if (parser.isSet(QStringLiteral("no-proxy")))
            QNetworkProxyFactory::setUseSystemConfiguration(false);

        // Declared ahead of the call, so it outlives the application object that runCommand()
        // creates, also when an exception unwinds the stack.
        SelfRestarter restarter(argc, argv);
        return runCommand(argc, argv, parser);
    } catch (const Ombrix::Error &error) {
        writeLine(stderr, error.messageText());
    } catch (const std::exception &error) {
        writeLine(stderr, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        writeLine(stderr, QCoreApplication::translate("main", "Unknown exception caught."));
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    prepareProcess();

    CommandLineParser parser;
    // Option errors are not fatal here: unknown options are listed and ignored on the normal road.
    const bool parsed = parser.parse(Ombrix::parseCommandLineArgs(argc, argv));

    // Worked out before help is looked at, so a request for help with contradictory options shows
    // both the help and the message.
    const QString error = inputError(parser);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")) || !error.isEmpty())
        return helpRoad(argc, argv, parser, error);
    // Branches off before normalRoad(), so the verbosity, proxy and restart steps there are not
    // part of this road. Help and version have been served already and win over it.
    if (parser.isSet(QStringLiteral("start-server")))
        return StartServerRoad::run(argc, argv, parser);
    const int status = normalRoad(argc, argv, parser, parsed);
    // Everything of the run is gone here, the log written and the undo trash emptied.
    Ombrix::interruptionPoint("exiting");
    return status;
}
