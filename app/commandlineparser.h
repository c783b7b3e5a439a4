#ifndef OMBRIX_COMMANDLINEPARSER_H
#define OMBRIX_COMMANDLINEPARSER_H

#include "helpformatter.h"

#include <QCommandLineParser>
#include <QFlags>
#include <QHash>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace CommandLineOptions {

extern const QLatin1String scVerboseShort;
extern const QLatin1String scVerboseLong;
extern const QLatin1String scFilterPackagesLong;
extern const QLatin1String scMessageAutomaticAnswerLong;

extern const QLatin1String scInstallShort;
extern const QLatin1String scInstallLong;
extern const QLatin1String scCheckUpdatesShort;
extern const QLatin1String scCheckUpdatesLong;
extern const QLatin1String scUpdateShort;
extern const QLatin1String scUpdateLong;
extern const QLatin1String scRemoveShort;
extern const QLatin1String scRemoveLong;
extern const QLatin1String scListShort;
extern const QLatin1String scListLong;
extern const QLatin1String scSearchShort;
extern const QLatin1String scSearchLong;
extern const QLatin1String scCreateOfflineShort;
extern const QLatin1String scCreateOfflineLong;
extern const QLatin1String scPurgeShort;
extern const QLatin1String scPurgeLong;
extern const QLatin1String scClearCacheShort;
extern const QLatin1String scClearCacheLong;

// The 18 command words, short and long form of each command in turn.
extern const QStringList scCommandLineInterfaceOptions;

} // namespace CommandLineOptions

class CommandLineParserPrivate;

// The program's one command-line vocabulary: the options, hidden options, positional arguments and the
// command list of the help text, with a context (command-line only, masked value) per option name.
// Built whole by its constructor; queries go to the held QCommandLineParser. Never fails; not
// thread-safe (one parser per reader).
class CommandLineParser
{
public:
    enum OptionContextFlag { CommandLineOnly = 0x1, MaskedValue = 0x2 };
    Q_DECLARE_FLAGS(OptionContextFlags, OptionContextFlag)

    CommandLineParser();
    ~CommandLineParser();

    bool addOptionWithContext(const QCommandLineOption &option, OptionContextFlags flags);
    OptionContextFlags optionContextFlags(const QString &name) const;

    // The process arguments (program path first) with the values of masked options and the
    // credentials of URLs replaced by "******". Needs an application object.
    QStringList arguments() const;
    // The same for any argument list.
    QStringList maskArguments(const QStringList &args) const;
    // Overwrites the values of masked options in the process's own argument memory with "*", so they
    // cannot be read from the process list once parsed. Call it after every reader of the raw
    // arguments has taken its copy.
    void scrubMaskedValues(int argc, char **argv) const;

    bool isSet(const QString &name) const { return m_parser.isSet(name); }
    QString value(const QString &name) const { return m_parser.value(name); }
    QStringList values(const QString &name) const { return m_parser.values(name); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }
    QStringList optionNames() const { return m_parser.optionNames(); }
    QStringList unknownOptionNames() const { return m_parser.unknownOptionNames(); }
    // The help text wrapped to the terminal's width (80 columns when standard output is not one).
    QString helpText() const { return helpText(HelpFormatter::terminalWidth()); }
    QString helpText(int width) const;
    QString errorText() const { return m_parser.errorText(); }
    bool parse(const QStringList &arguments) { return m_parser.parse(arguments); }

private:
    Q_DISABLE_COPY(CommandLineParser)
    friend class CommandLineParserPrivate;

    void addOption(const QCommandLineOption &option);
    // Records an option the held parser accepted: in the help text and among the known names.
    void addKnownOption(const QCommandLineOption &option);
    void addOptions();
    void addHiddenOptions();
    void addPositionalArguments();
    // Per argument (program path first), where its masked part starts (0: the whole argument), or -1:
    // the values that the held parser reads for masked options.
    QVector<int> maskedValueStarts(const QStringList &args) const;

    QCommandLineParser m_parser;
    HelpFormatter m_help;
    const std::unique_ptr<CommandLineParserPrivate> d;
    QHash<QString, OptionContextFlags> m_optionContextFlagsNameHash;
    // Every option name the held parser knows, and whether its option takes a value.
    QHash<QString, bool> m_optionTakesValue;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CommandLineParser::OptionContextFlags)

namespace Ombrix {

// The names of options that are set on parser, in the order of options, when two or more of them
// are set; otherwise an empty list.
QStringList checkMutualOptions(const CommandLineParser &parser, const QStringList &options);

} // namespace Ombrix

#endif // OMBRIX_COMMANDLINEPARSER_H
