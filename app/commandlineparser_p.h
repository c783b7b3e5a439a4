#ifndef OMBRIX_COMMANDLINEPARSER_P_H
#define OMBRIX_COMMANDLINEPARSER_P_H

class CommandLineParser;

// Private companion of CommandLineParser: the hook through which a build may add further options.
// Owned by its parser.
class CommandLineParserPrivate
{
public:
    explicit CommandLineParserPrivate(CommandLineParser *parser)
        : q(parser)
    { }

    // Adds no options in this build.
    void addExtensionsOptions() { }

private:
    CommandLineParser *const q;
};

#endif // OMBRIX_COMMANDLINEPARSER_P_H
