/*
 * Builds the command line of the program and keeps its sensitive values out of logs and the
 * process arguments. Options go to the held parser, to the help formatter and to a table of names
 * that says whether a value follows; options with context flags also enter a second table. The
 * constructor fills all of these, and the masking depends on them: maskedValueStarts() walks the
 * arguments as the parser would and finds where masked values begin, and maskArguments() or
 * scrubMaskedValues() hide them in a copy or in argv. The command words are not options and appear
 * only as constants and in the description.
 */
#include "commandlineparser.h"

#include "commandlineparser_p.h"
#include "globals.h"

#include "urlcredentials.h"

#include <QCoreApplication>

#include <cstring>

namespace CommandLineOptions {

const QLatin1String scVerboseShort("d");
const QLatin1String scVerboseLong("verbose");
// This and the next constant spell the same names that addOptions() gives as plain text
// ("filter-packages", "auto-answer"); a rename has to change both places, or a lookup by the
// constant finds no option.
const QLatin1String scFilterPackagesLong("filter-packages");
const QLatin1String scMessageAutomaticAnswerLong("auto-answer");

// The command names are typed as bare words, without dashes. "rm" is here the short form of remove
// and in addOptions() the short name of --reject-messages; the leading dashes keep the two apart.
const QLatin1String scInstallShort("in");
const QLatin1String scInstallLong("install");
const QLatin1String scCheckUpdatesShort("ch");
const QLatin1String scCheckUpdatesLong("check-updates");
const QLatin1String scUpdateShort("up");
const QLatin1String scUpdateLong("update");
const QLatin1String scRemoveShort("rm");
const QLatin1String scRemoveLong("remove");
const QLatin1String scListShort("li");
const QLatin1String scListLong("list");
const QLatin1String scSearchShort("se");
const QLatin1String scSearchLong("search");
const QLatin1String scCreateOfflineShort("co");
const QLatin1String scCreateOfflineLong("create-offline");
const QLatin1String scPurgeShort("pr");
const QLatin1String scPurgeLong("purge");
const QLatin1String scClearCacheShort("cc");
const QLatin1String scClearCacheLong("clear-cache");

// Has to stay below the constants it is built from: objects within one source file are initialised
// from top to bottom. A new command needs both its names here as well as a line in
// buildDescription().
const QStringList scCommandLineInterfaceOptions
    = {scInstallShort, scInstallLong,     scCheckUpdatesShort,  scCheckUpdatesLong,  scUpdateShort,
       scUpdateLong,   scRemoveShort,     scRemoveLong,         scListShort,         scListLong,
       scSearchShort,  scSearchLong,      scCreateOfflineShort, scCreateOfflineLong, scPurgeShort,
       scPurgeLong,    scClearCacheShort, scClearCacheLong};

} // namespace CommandLineOptions

using namespace CommandLineOptions;

namespace {

// Of fixed length, so the log does not show how long the hidden value was.
const QString scMask = QStringLiteral("******");

// Translates first and fills in the names afterwards, so the translation is looked up by the text
// with its %1 and %2. QT_TRANSLATE_NOOP at the call only marks the text for extraction; its
// context has to be the one used here, "CommandLineParser".
QString commandLine(const char *format, const QString &shortName, const QString &longName)
{
    return QCoreApplication::translate("CommandLineParser", format).arg(shortName, longName);
}

// Gives the introduction and one indented line per command. Each piece is translated alone, and
// the indent stays outside the translated text. The lines carry their own line break, except the
// last one, so a command added after it needs that break put in first.
QString buildDescription()
{
    const QString indent = QStringLiteral("  ");
    QString text = QCoreApplication::translate(
        "CommandLineParser",
        "\nOmbrix supports both GUI and headless mode. The installation operations can be invoked "
        "with the following commands and options. Note that the options marked with \"CLI\" are "
        "available in the headless mode only.\n");
    text += QCoreApplication::translate("CommandLineParser", "\nCommands:\n");
    text += indent
        + commandLine(QT_TRANSLATE_NOOP("CommandLineParser",
                                        "%1, %2 - install default or selected packages - <pkg ...>\n"),
                      scInstallShort, scInstallLong);
    text += indent
        + commandLine(QT_TRANSLATE_NOOP("CommandLineParser",
                                        "%1, %2 - show available updates information on maintenance tool\n"),
                      scCheckUpdatesShort, scCheckUpdatesLong);
    text += indent
        + commandLine(QT_TRANSLATE_NOOP("CommandLineParser",
                                        "%1, %2 - update all or selected packages - <pkg ...>\n"),
                      scUpdateShort, scUpdateLong);
    text += indent
        + commandLine(
                QT_TRANSLATE_NOOP("CommandLineParser",
                                  "%1, %2 - uninstall packages and their child components - <pkg ...>\n"),
                scRemoveShort, scRemoveLong);
    text += indent
        + commandLine(QT_TRANSLATE_NOOP("CommandLineParser",
                                        "%1, %2 - list currently installed packages - <regexp>\n"),
                      scListShort, scListLong);
    text += indent
        + commandLine(
                QT_TRANSLATE_NOOP("CommandLineParser", "%1, %2 - search available packages - <regexp>\n"),
                scSearchShort, scSearchLong);
    text += indent + indent
        + QCoreApplication::translate("CommandLineParser", "Note: The --%1 option can be used to specify\n")
              .arg(scFilterPackagesLong);
    text += indent + indent
        + QCoreApplication::translate("CommandLineParser", "additional filters for the search operation\n");
    text += indent
        + commandLine(
                QT_TRANSLATE_NOOP("CommandLineParser",
                                  "%1, %2 - create offline installer from selected packages - <pkg ...>\n"),
                scCreateOfflineShort, scCreateOfflineLong);
    text += indent
        + commandLine(QT_TRANSLATE_NOOP("CommandLineParser",
                                        "%1, %2 - clear contents of the local metadata cache\n"),
                      scClearCacheShort, scClearCacheLong);
    text += indent
        + commandLine(
                QT_TRANSLATE_NOOP("CommandLineParser",
                                  "%1, %2 - uninstall all packages and remove entire program directory"),
                scPurgeShort, scPurgeLong);
    return text;
}

// Built at the first call and kept, so the text stays in the language that was active then. The
// constructor needs it twice, for the parser and for the help formatter.
const QString &applicationDescription()
{
    static const QString description = buildDescription();
    return description;
}

// The help text is translated at the call, so translators have to be installed before a
// CommandLineParser is made. An empty value name makes the option a switch that takes no value.
// Options whose help needs an argument or an addition are built directly instead, since this takes
// only fixed text.
QCommandLineOption option(const QStringList &names, const char *help, const QString &valueName = QString())
{
    return QCommandLineOption(names, QCoreApplication::translate("CommandLineParser", help), valueName);
}

// A name of two or more letters, such as "ar" or "mco", is matched after two dashes: a word with
// one dash is read letter by letter.
QStringList names(const char *shortName, const char *longName)
{
    return {QLatin1String(shortName), QLatin1String(longName)};
}

} // namespace

CommandLineParser::CommandLineParser()
    : d(std::make_unique<CommandLineParserPrivate>(this))
{
    m_parser.setApplicationDescription(applicationDescription());
    m_help.setDescription(applicationDescription());
    // addHelpOption() has already put the option into the parser, so only the help and the value
    // table are filled here; going through addOption() would be refused as a duplicate and leave
    // it out of both.
    addKnownOption(m_parser.addHelpOption());
    // The parser's help option brings this one along; it has no option object of its own.
    m_help.addOption(QCommandLineOption(
        QStringLiteral("help-all"), HelpFormatter::qtText("Displays help including Qt specific options.")));
    addOptions();
    addHiddenOptions();
    d->addExtensionsOptions();
    addPositionalArguments();
}

CommandLineParser::~CommandLineParser() = default;

QString CommandLineParser::helpText(int width) const
{
    return m_help.text(QCoreApplication::arguments().value(0), width);
}

// The parser refuses an option when one of its names is already taken. The help and the value
// table then stay as they were, so the option registered first keeps its entry.
void CommandLineParser::addOption(const QCommandLineOption &option)
{
    if (m_parser.addOption(option))
        addKnownOption(option);
}

// Records for each name whether a value follows, by the rule QCommandLineParser itself uses: an
// option takes a value when its value name is not empty. maskedValueStarts() relies on this to
// know which arguments are values; a wrong entry would shift the reading of what follows.
void CommandLineParser::addKnownOption(const QCommandLineOption &option)
{
    m_help.addOption(option);
    const bool takesValue = !option.valueName().isEmpty();
    const QStringList optionNames = option.names();
    for (const QString &name : optionNames)
        m_optionTakesValue.insert(name, takesValue);
}

void CommandLineParser::addOptions()
{
    const OptionContextFlags none;
    // Options without flags take the plain route, the others also enter the flag table.
    // MaskedValue is what keeps a value out of the log; CommandLineOnly goes with the "[CLI]" mark
    // in the help text, and the two have to be changed together.
    const auto add = [this](const QCommandLineOption &option, OptionContextFlags flags) {
        if (flags)
            addOptionWithContext(option, flags);
        else
            addOption(option);
    };

    add(option(names("v", "version"),
               QT_TRANSLATE_NOOP("CommandLineParser", "Displays version information.")),
        none);
    add(QCommandLineOption({scVerboseShort, scVerboseLong},
                           QCoreApplication::translate(
                               "CommandLineParser",
                               "Verbose mode. Prints out more information. Adding -%1 or --%2 more than "
                               "once increases verbosity.")
                               .arg(scVerboseShort, scVerboseLong)),
        none);
    add(QCommandLineOption(names("g", "logging-rules"),
                           QCoreApplication::translate(
                               "CommandLineParser",
                               "Enables logging according to passed rules. Comma separated logging rules "
                               "have the following syntax: loggingCategory=true/false. Passing empty "
                               "logging rules enables all logging categories. The following rules enable "
                               "a single category: obx.*=false, obx.category=true. The following logging "
                               "categories are available:\n")
                               + Ombrix::loggingCategories().join(QLatin1Char('\n')),
                           QStringLiteral("rules")),
        none);
    // Repository URLs may carry credentials: their values never reach the log.
    add(option(
            names("ar", "add-repository"),
            QT_TRANSLATE_NOOP("CommandLineParser",
                              "Add a local or remote repository to the list of user defined repositories."),
            QStringLiteral("URI,...")),
        MaskedValue);
    add(option(names("at", "add-temp-repository"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "Add a local or remote repository to the list of temporary available repositories."),
               QStringLiteral("URI,...")),
        MaskedValue);
    add(option(
            names("st", "set-temp-repository"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Set a local or remote repository as temporary repository, it is the only one used during "
                "fetch.\nNote: URI must be prefixed with the protocol, i.e. file:///, https://, http:// or "
                "ftp://."),
            QStringLiteral("URI,...")),
        MaskedValue);
    add(option(names("sp", "system-proxy"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "Use system proxy on Windows and Linux. This option has no effect on macOS. (Default)")),
        none);
    add(option(names("np", "no-proxy"), QT_TRANSLATE_NOOP("CommandLineParser", "Do not use system proxy.")),
        none);
    add(option(
            names("su", "start-updater"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Start application in updater mode. This will override the internal marker that is used to "
                "distinguish which kind of binary is currently running.")),
        none);
    add(option(
            names("sm", "start-package-manager"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Start application in package manager mode. This will override the internal marker that is "
                "used to distinguish which kind of binary is currently running.")),
        none);
    add(option(
            names("sr", "start-uninstaller"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Start application in uninstaller mode. This will override the internal marker that is used "
                "to distinguish which kind of binary is currently running.")),
        none);
    add(option(names("t", "root"),
               QT_TRANSLATE_NOOP("CommandLineParser", "[CLI] Set installation root directory."),
               QStringLiteral("directory")),
        CommandLineOnly);
    add(option(names("oi", "offline-installer-name"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "[CLI] Set custom filename for the generated offline installer. Without this the original "
                   "filename is used with an added \"_offline-yyyy-MM-dd\" suffix."),
               QStringLiteral("filename")),
        CommandLineOnly);
    add(option(names("p", "platform"),
               QT_TRANSLATE_NOOP("CommandLineParser", "Use the specified platform plugin."),
               QStringLiteral("plugin")),
        none);
    add(option(names("nf", "no-force-installations"),
               QT_TRANSLATE_NOOP("CommandLineParser",
                                 "Allow deselecting components that are marked as forced.")),
        none);
    add(option(names("nd", "no-default-installations"),
               QT_TRANSLATE_NOOP("CommandLineParser", "Deselects components that are marked as default.")),
        none);
    add(option(names("ns", "no-size-checking"),
               QT_TRANSLATE_NOOP("CommandLineParser",
                                 "Disable checking of free space for installation target.")),
        none);
    add(option(names("sv", "show-virtual-components"),
               QT_TRANSLATE_NOOP("CommandLineParser",
                                 "Show virtual components in installer and package manager.")),
        none);
    add(option(names("i", "install-compressed-repository"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "Installs VAXO or 7z file. The VAXO (Board Support Package) file must be a .7z file which "
                   "contains a valid repository."),
               QStringLiteral("URI,...")),
        none);
    add(option(
            names("cl", "create-local-repository"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Create a local repository inside the installation directory. This option has no effect on "
                "online installers.")),
        none);
    // CommandLineInterface::parsePackageFilters() splits the value: commas part the entries, and
    // an entry needs exactly one equals sign with text on both sides.
    add(option(
            names("fp", "filter-packages"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "[CLI] Comma separated list of additional key-value pair filters used to query packages with "
                "the search command. The keys can be any of the possible package information elements, like "
                "\"DisplayName\" and \"Description\"."),
            QStringLiteral("element=regex,...")),
        CommandLineOnly);
    add(option(names("cp", "cache-path"),
               QT_TRANSLATE_NOOP("CommandLineParser",
                                 "Sets the path used for local metadata cache. The path must be writable by "
                                 "the current user."),
               QStringLiteral("path")),
        none);
    add(option(
            names("am", "accept-messages"),
            QT_TRANSLATE_NOOP("CommandLineParser", "[CLI] Accepts all message queries without user input.")),
        CommandLineOnly);
    add(option(
            names("rm", "reject-messages"),
            QT_TRANSLATE_NOOP("CommandLineParser", "[CLI] Rejects all message queries without user input.")),
        CommandLineOnly);
    add(option(names("aa", "auto-answer"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "[CLI] Automatically answers the message queries with the message identifier and button "
                   "value. Several identifier=value pairs can be given separated with comma, for example "
                   "--auto-answer message.id=Ok,message.id2=Cancel."),
               QStringLiteral("identifier=value")),
        CommandLineOnly);
    add(option(
            names("da", "default-answer"),
            QT_TRANSLATE_NOOP("CommandLineParser",
                              "[CLI] Automatically answers to message queries with their default values.")),
        CommandLineOnly);
    add(option(names("al", "accept-licenses"),
               QT_TRANSLATE_NOOP("CommandLineParser", "[CLI] Accepts all licenses without user input.")),
        CommandLineOnly);
    add(option(
            {QStringLiteral("file-query")},
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "[CLI] Automatically sets the QFileDialog values getExistingDirectory() or getOpenFileName() "
                "requested by install script. Several identifier=value pairs can be given separated with "
                "comma, for example --file-query filedialog.id=C:/Temp,filedialog.id2=C:/Temp2"),
            QStringLiteral("identifier=value")),
        CommandLineOnly);
    add(option(names("c", "confirm-command"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "[CLI] Confirms starting of installation, update or removal of components without user "
                   "input.")),
        CommandLineOnly);
    add(option(names("s", "script"),
               QT_TRANSLATE_NOOP("CommandLineParser", "Execute the script given as argument."),
               QStringLiteral("file")),
        none);
    // The server's socket name and key grant access to the privileged helper: never logged.
    add(option(
            names("ss", "start-server"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Starts the application as headless process waiting for commands to execute. Mode can be "
                "DEBUG or PRODUCTION. In DEBUG mode, the option values can be omitted. Note: The server will "
                "not shutdown on his own, you need to quit the process by hand."),
            QStringLiteral("mode, socketname, key")),
        MaskedValue);
    add(option(names("sc", "start-client"),
               QT_TRANSLATE_NOOP(
                   "CommandLineParser",
                   "Starts the application to debug the client-server communication. If a value is omitted, "
                   "the client will use a default instead. Note: The server process is not started by the "
                   "client application in that case, you need to start it on your own."),
               QStringLiteral("socketname, key")),
        MaskedValue);
    add(option(
            names("q", "tandrel-port"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Give a port where Tandrel can connect to. If no port is given, attach to tandrel not done. "
                "Note: To enable Tandrel support you first need to build OBX with TANDREL_PATH parameter "
                "where TANDREL_PATH is pointing to your Tandrel installation folder: <path_to_qt>/bin/qmake "
                "-r TANDREL_PATH=<pat_to_tandrel>"),
            QStringLiteral("port number")),
        none);
    add(option(
            names("mco", "max-concurrent-operations"),
            QT_TRANSLATE_NOOP(
                "CommandLineParser",
                "Specifies the maximum number of threads used to perform concurrent operations in the "
                "unpacking phase of components. Set to a positive number, or 0 (default) to let the "
                "application determine the ideal thread count from the amount of logical processor cores in "
                "the system."),
            QStringLiteral("threads")),
        none);
}

// These options are parsed like the others but have no description, and the flag keeps them out of
// the help. They still pass through addOption(), so the two with a path are known to take a value,
// and their path is not read as an option when arguments are masked.
void CommandLineParser::addHiddenOptions()
{
    const auto hidden = [this](const char *name, const QString &valueName = QString()) {
        QCommandLineOption option(QLatin1String(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        addOption(option);
    };
    hidden("cleanup-update", QStringLiteral("path"));
    hidden("cleanup-update-only", QStringLiteral("path"));
    hidden("updater");
    hidden("checkupdates");
}

// Describes the arguments for the help only: QCommandLineParser does not check positional
// arguments against these entries. CommandLineInterface::initialize() sorts them, taking out words
// with an equals sign and treating the first word left as the command.
void CommandLineParser::addPositionalArguments()
{
    const auto add = [this](const QString &name, const QString &description, const QString &syntax) {
        m_parser.addPositionalArgument(name, description, syntax);
        m_help.addArgument(name, description, syntax);
    };
    add(QStringLiteral("Command"),
        QCoreApplication::translate("CommandLineParser",
                                    "Command to be run by installer. Note that this feature may be disabled "
                                    "by vendor."),
        QStringLiteral("command"));
    add(QStringLiteral("Args"),
        QCoreApplication::translate("CommandLineParser",
                                    "Extra arguments for command, each separated by space."),
        QStringLiteral("<args>"));
    add(QStringLiteral("InstallerValue"),
        QCoreApplication::translate("CommandLineParser",
                                    "Key-value pair to be set internally by the framework."),
        QStringLiteral("<key=value>"));
}

// The flags are entered only once the parser has accepted the option, so a refused duplicate
// cannot change the flags of the option that holds the name. They are kept under each name: --ar
// and --add-repository are both masked.
bool CommandLineParser::addOptionWithContext(const QCommandLineOption &option, OptionContextFlags flags)
{
    if (!m_parser.addOption(option))
        return false;
    addKnownOption(option);
    const QStringList optionNames = option.names();
    for (const QString &name : optionNames)
        m_optionContextFlagsNameHash.insert(name, flags);
    return true;
}

// An unknown name gives empty flags, the same answer as an option registered without any, so
// unknown options count as not masked.
CommandLineParser::OptionContextFlags CommandLineParser::optionContextFlags(const QString &name) const
{
    return m_optionContextFlagsNameHash.value(name);
}

QStringList CommandLineParser::arguments() const
{
    return maskArguments(QCoreApplication::arguments());
}

// Gives one entry per argument: the character at which a masked value begins, or -1 when none
// does. "--ar=repo" gives 5, the place after the equals sign, while "--ar" followed by "repo"
// gives -1 and 0. The program name at index 0 is not examined.
QVector<int> CommandLineParser::maskedValueStarts(const QStringList &args) const
{
    // The walk reads the arguments as the held parser does in its default modes: "--" ends the
    // options, "--name" takes the next argument (whatever it begins with) or its own text after "=",
    // and a single-dash word is a cluster of one-letter options. Exactly what the parser takes as the
    // value of a masked option is masked.
    QVector<int> starts(args.size(), -1);
    const auto takesValue = [this](const QString &name) { return m_optionTakesValue.value(name); };
    // Marks the value only when the option is masked and there is something to hide: "--ar=" has 5
    // characters and a start of 5, so it stays at -1.
    const auto value = [this, &starts, &args](const QString &name, int index, int start) {
        if (optionContextFlags(name).testFlag(MaskedValue) && args.at(index).size() > start)
            starts[index] = start;
    };
    // The value of an option that ends its argument: the text after the argument's first "=", else
    // the next argument.
    const auto trailingValue = [&](const QString &name, int &index) {
        // The index is the loop's own variable. Moving it on for unmasked options too keeps a
        // value from being read as an option: in "--script --ar" the second word is the file name,
        // and the word after it is not taken for a repository.
        const int equals = args.at(index).indexOf(QLatin1Char('='));
        if (equals >= 0)
            value(name, index, equals + 1);
        else if (index + 1 < args.size())
            value(name, ++index, 0);
    };
    bool optionsEnded = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &argument = args.at(i);
        // Positional words, a lone "-" and empty arguments are passed over, as is what follows
        // "--", where no options are read.
        if (optionsEnded || argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            continue;
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            // Only the first equals sign ends the name: "--ar=a=b" gives the name "ar" and the
            // value "a=b".
            const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
            if (takesValue(name))
                trailingValue(name, i);
        } else {
            QString name;
            bool valueFound = false;
            // Reads letter by letter until an option takes the rest. In "-dq8080", d is a switch
            // and q takes a value, which starts at 3; in "-dq=8080" it starts at 4; in "-dq" the
            // loop ends with q and the next argument is its value. Letters that are no option are
            // skipped.
            for (int pos = 1; pos < argument.size(); ++pos) {
                name = argument.mid(pos, 1);
                const auto known = m_optionTakesValue.constFind(name);
                if (known == m_optionTakesValue.constEnd())
                    continue;
                const bool equalsFollows
                    = pos + 1 < argument.size() && argument.at(pos + 1) == QLatin1Char('=');
                if (*known) {
                    // The rest of the word, after an optional "=", is the value.
                    if (pos + 1 < argument.size()) {
                        value(name, i, equalsFollows ? pos + 2 : pos + 1);
                        // Set for unmasked options too, so that the code after the loop does not
                        // take the next argument as a second value.
                        valueFound = true;
                    }
                    break;
                }
                // An equals sign after a switch ends the cluster: in "-d=q" the q is not read as
                // an option.
                if (equalsFollows)
                    break;
            }
            // The last letter read may still take its value after the word's first "=" or from the
            // next argument.
            if (!valueFound && takesValue(name))
                trailingValue(name, i);
        }
    }
    return starts;
}

// The result has as many entries as the input, in the same order. A marked argument keeps its text
// up to the value: "--ar=repo" becomes "--ar=******", and a separate "repo" becomes just the mask.
// Arguments without a marked value still go through maskUrlCredentials(), since a URL may stand in
// another place.
QStringList CommandLineParser::maskArguments(const QStringList &args) const
{
    const QVector<int> starts = maskedValueStarts(args);
    QStringList result;
    for (int i = 0; i < args.size(); ++i) {
        if (starts.at(i) < 0)
            result.append(Ombrix::maskUrlCredentials(args.at(i)));
        else
            result.append(args.at(i).left(starts.at(i)) + scMask);
    }
    return result;
}

// Overwrites the masked values in argv itself, which cannot be undone, so the options have to be
// parsed first. The strings have to be writable and end in a null byte.
void CommandLineParser::scrubMaskedValues(int argc, char **argv) const
{
    // Built from argv rather than from QCoreApplication::arguments(), so that entry i of the
    // starts belongs to argv[i].
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QVector<int> starts = maskedValueStarts(args);
    for (int i = 0; i < argc; ++i) {
        if (starts.at(i) < 0)
            continue;
        // The offset counts characters: skip the bytes of those characters in the local encoding.
        char *value = argv[i] + args.at(i).left(starts.at(i)).toLocal8Bit().size();
        // Each byte is replaced and the length stays the same, because the buffer cannot grow and
        // the terminating null has to stay in place: "--ar=repo" becomes "--ar=****".
        std::memset(value, '*', std::strlen(value));
    }
}

namespace Ombrix {

// Gives the options of the list that are set when at least two of them are, and otherwise an empty
// list: with "a", "b" and "c" asked and "a" and "c" set, the result is "a", "c"; with only "a" set
// it is empty. A name listed twice counts twice.
QStringList checkMutualOptions(const CommandLineParser &parser, const QStringList &options)
{
    QStringList set;
    for (const QString &option : options) {
        if (parser.isSet(option))
            set.append(option);
    }
    return set.size() > 1 ? set : QStringList();
}

} // namespace Ombrix
